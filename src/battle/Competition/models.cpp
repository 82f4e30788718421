/*
 * Reads a competition model's configuration and turns it into message params, event data and
 * bookings. ModelParams asks the model being processed or, when built with a status, that status's
 * model, so the forwarding code serves both.
 */
#include "battle/Competition/models.h"

#include "base/text.h"
#include "host/params.h"
#include "host/skills.h"

namespace sortie::competition {
namespace {

constexpr EffectSlot kEffectSlots[] = {
    {40011, {40006, 40010, 40017}},
    {40019, {40022, 40023, 40024}},
    {40020, {40025, 40026, 40027}},
    {40021, {40028, 40029, 40030}},
};

}  // namespace

bool ModelParams::Has(Id param) const {
  return status_ ? GetStatusModelIsHasParam(*status_, param) : GetCompetitionModelIsHasParam(param);
}

Box ModelParams::Get(Id param) const {
  return status_ ? GetStatusModelParam(*status_, param) : GetCompetitionModelParam(param);
}

bool ModelParams::ForwardEffect(const EffectSlot& slot, int number, BoxList& data) const {
  const Box type = Get(slot.type);
  SetMessageParam(Concat("effect_type", number), type);
  data.push_back(type);
  // A type outside 1 to 3 has no resource param, so the type alone is forwarded.
  if (type.Int() < 1 || type.Int() > std::ssize(slot.resources)) return false;

  const Box resource = Get(slot.resources[type.Int() - 1]);
  SetMessageParam(Concat("effect_res", number), resource);
  data.push_back(resource);
  return true;
}

void ModelParams::ForwardEffects(BoxList& data) const {
  int number = 0;
  for (const EffectSlot& slot : kEffectSlots) {
    if (!Has(slot.type)) return;
    // An empty box stands in for the missing resource so that later slots keep their places: in a
    // list that began with two items, the second slot's type is at index 4 either way.
    if (!ForwardEffect(slot, number++, data)) data.emplace_back();
  }
}

void Book(Id param, const BoxList& data, Millis delay) {
  bespokeProcessCompetitionModel(delay, GetCompetitionModelParam(param).Int(), data);
}

}  // namespace sortie::competition
