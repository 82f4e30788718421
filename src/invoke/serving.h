// What the handlers share: the request being served, and the routines behind more than one of them.
#pragma once

#include <algorithm>

#include "base/lists.h"
#include "base/serial_params.h"
#include "host/production.h"
#include "invoke/requests.h"
#include "kit/buildings.h"
#include "protocol/invoke_ids.h"
#include "protocol/invoke_slots.h"

namespace sortie::invoke {

inline Box Input(Id key = kPrimarySlot) { return getCurrentInvokeParamPrimary(key); }

inline void Reply(Id key, const Box& value) { setCurrentInvokeReturn(Slots({{key, value}})); }
inline void Reply(const Box& value) { Reply(kPrimarySlot, value); }
inline void ReplyAll(std::initializer_list<std::pair<Id, Box>> values) {
  setCurrentInvokeReturn(Slots(values));
}
// One box an id, all under the key.
inline void ReplyBoxes(Id key, const IdList& ids) {
  SerialParamTable answer;
  setSerialParamTableItem(answer, key, BoxList(ids.begin(), ids.end()));
  setCurrentInvokeReturn(answer);
}

inline bool AskIsSenior(Fund fund) {
  return Request(INVOKE_IS_SENIOR_FUND, Slots({{slot::kItem, fund}}))[slot::kSenior].Bool();
}

template <class Test>
IdList Where(IdList ids, Test test) {
  std::erase_if(ids, [&test](Id id) { return !test(id); });
  return ids;
}

// The lists that `query` gives for each id, one after another.
template <class Query>
IdList Gather(const IdList& ids, Query query) {
  IdList all;
  for (const Id id : ids) std::ranges::copy(query(id), std::back_inserter(all));
  return all;
}

// Whether the card would start the level being prepared below half of its tone. `expense` lists
// the tone that a level takes.
bool TooTired(Card card, ResourceList (*expense)(Level level, Card card));

// How many of the selected entries a card needs to pass a filter.
enum class Needs { kAll, kAny };
void FilterByShell(Needs needs);
void FilterByTalent(Needs needs);
void FilterByAnti(Needs needs);

}  // namespace sortie::invoke
