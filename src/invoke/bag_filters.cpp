// The filters of the item bag. Unlike a card filter, an empty selection lets nothing pass.
#include "host/cards.h"
#include "host/funds.h"
#include "invoke/serving.h"
#include "kit/paged_lists.h"
#include "protocol/globals.h"

namespace sortie::invoke {
namespace {

constexpr Id kOrdinaryItems = 1;
constexpr Id kSeniorItems = 2;

void FilterBag(const GlobalKey& selection, bool (*passes)(Fund item, const IdList& selected)) {
  BoxList items = OpenBagList(Input());
  const IdList selected = selection.Ids();
  std::erase_if(items, [&](const Box& item) { return !passes(item.Int(), selected); });
  global::FUND_MAX_COUNT.Set(items.size());
  Reply(PackBagList(items));
}

bool HasSelectedTag(Fund item, const IdList& tags) {
  return std::ranges::any_of(GetRoleFundTags(item),
                             [&tags](Tag tag) { return Contains(tags, tag); });
}

// An item's attributes are those of the card that one of its tags leads to.
bool HasSelectedAttribute(Fund item, const IdList& attributes) {
  return std::ranges::any_of(GetRoleFundTags(item), [&attributes](Tag tag) {
    const IdList cards = GetCapsuleTypeFromTag(tag);
    return !cards.empty() && std::ranges::any_of(attributes, [&cards](Id attribute) {
      return GetCardGenerateAttribute(cards.front(), 1, 1, attribute) != 0;
    });
  });
}

bool IsOfSelectedGrade(Fund item, const IdList& grades) {
  return Contains(grades, AskIsSenior(item) ? kSeniorItems : kOrdinaryItems);
}

}  // namespace

void FilterBagByAttributeType() { FilterBag(global::FILTER_EQ_ATT_TYPE, HasSelectedAttribute); }
void FilterBagBySlotType() { FilterBag(global::FILTER_EQ_SLOT_TYPE, HasSelectedTag); }
void FilterBagByLevel() { FilterBag(global::FILTER_EQ_LEVEL, HasSelectedTag); }
void FilterBagBySeniorType() { FilterBag(global::FILTER_SENIOR_TYPES, IsOfSelectedGrade); }

}  // namespace sortie::invoke
