// One card: its equipment slots, how it is produced, and its scores.
#include "host/cards.h"

#include <cmath>

#include "host/crafts.h"
#include "host/funds.h"
#include "invoke/serving.h"
#include "kit/styles.h"
#include "protocol/game_ids.h"
#include "protocol/globals.h"

namespace sortie::invoke {
namespace {

// The order is significant: EquipableTalentSlots pairs each category with the card's slot tag at
// the same index and replies with that index plus 1.
constexpr FacultyCategory kSlotCategories[] = {7, 8, 9, 10, 11, 12, 13, 14};
constexpr FacultyCategory kPassiveSkillCategory = 18;
constexpr Style kSlotTagStyle = 64398001;
constexpr Tag kProductionFundTag = 1406;
// ProductionFundIndex replies with a place in this list, so reordering it changes the answers. The
// same holds for the set tags below and EquipmentSetInfo.
constexpr Fund kProductionFunds[] = {3101, 3102, 3103, 3104, 3105, 3106};
constexpr Tag kSetTags[] = {2955, 2956, 2957, 2958, 2959, 2960, 2961};
constexpr double kTopScore = 6;

bool FundHasTag(Fund fund, Tag tag) { return !GetRoleFundTags(fund, {tag}).empty(); }

// The purpose tag separates the trains of one slot: the opening test asks for those that equip,
// ReleasableTrainTypes for those that release.
IdList SlotTrains(Tag slot_tag, Tag purpose) {
  return Where(GetCapsuleTrainFromTag(slot_tag),
               [purpose](Train train) { return !GetCapsuleTrainTags(train, {purpose}).empty(); });
}

bool SlotIsOpen(Card card, Tag slot_tag) {
  const IdList trains = SlotTrains(slot_tag, kEquipTrainTag);
  if (trains.empty()) return false;
  const ResourceList demands =
      GetCapsuleTrainDemandForExist(card, trains.front(), kCardKind, kMetOrNot);
  // The first train's card demand gives the generation at which the slot opens. With a demand of
  // 3, a card of generation 3 passes and one of generation 2 does not. No demand gives 0, which
  // counts as closed.
  const Id opens_at = demands.empty() ? 0 : GetCardGenerateFromResourceStruct(demands.front());
  return opens_at != 0 && GetCardGeneration(card) >= opens_at;
}

bool OwnsItemFor(Tag slot_tag) {
  for (const Style style : GetArrangedStyleFromTag(slot_tag)) {
    const StyleItem fitting{style, 1};
    if (fitting.ModeCode() != "EQUIP_TAG") continue;
    // The first style with an EQUIP_TAG item decides. If none of its items is owned the answer is
    // false, and later styles are not tried.
    return std::ranges::any_of(GetRoleFundFromTag(fitting.SubTag()),
                               [](Fund item) { return getFundValue(item) > 0; });
  }
  return false;
}

// The tags of the trends in the slots that hold something.
IdList EquippedTags(Card card) {
  IdList trends;
  for (const FacultyCategory category : kSlotCategories) {
    const Id trend = GetCurCardTalentCategoryTrend(card, category);
    // The default trend marks an empty slot, so it is left out before the tags are gathered.
    if (trend != kDefaultTrend) trends.push_back(trend);
  }
  return Gather(trends, [](Id trend) { return GetTalentCategoryTrendTags(trend); });
}

// A rule is listed once for each of its awards that names the card.
IdList ProductionRules(Card card) {
  IdList rules;
  for (const ProduceRule rule : Gather(GetCapsuleTypeTags(card), GetProduceRuleFromTag)) {
    // Exchanges also award cards but are not counted as production.
    if (RuleHasTag(rule, kExchangeTag)) continue;
    for (const ResourceStruct& award : GetProduceLineAward(rule, kCardKind)) {
      if (GetCapsuleFromResourceStruct(award) == card) rules.push_back(rule);
    }
  }
  return rules;
}

IdList ConsumedFunds(ProduceRule rule) {
  IdList funds;
  for (const ResourceStruct& cost : GetProduceLineConsume(rule, kFundKind, kMetOrNot)) {
    funds.push_back(GetFundFromResourceStruct(cost));
  }
  return funds;
}

// One cost in a tagged fund that was ever obtained is enough, whether or not the cost can be paid
// now. An unmet commander level rules the rule out, while other unmet craft demands do not.
bool WithinReach(ProduceRule rule) {
  const auto obtained = [](Fund fund) {
    return FundHasTag(fund, kProductionFundTag) && CheckFundEverGet(fund);
  };
  const auto commander_level = [](const ResourceStruct& demand) {
    return GetCraftFromResourceStruct(demand) == kCommanderCraft;
  };
  return std::ranges::any_of(ConsumedFunds(rule), obtained) &&
         std::ranges::none_of(GetProduceLineDemand(rule, kCraftKind, kUnmetOnly), commander_level);
}

double SquaredLevels(Card card, FacultyCategory category) {
  const IdList tags = GetTalentCategoryTrendTags(GetCurCardTalentCategoryTrend(card, category));
  // The item in a slot is found through the last tag of its trend, and then the first fund under
  // that tag.
  const IdList items = tags.empty() ? IdList{} : GetRoleFundFromTag(tags.back());
  if (items.empty() || items.front() == kNoFund) return 0;
  double sum = 0;
  for (const StyleItem mark : ItemsOf(FundStyles(items.front()), "EQULEVEL")) {
    // A senior item adds 2 to each mark before squaring, so a mark of 3 contributes 25 instead of
    // 9.
    const double level = mark.Ratio() + (AskIsSenior(items.front()) ? 2 : 0);
    sum += level * level;
  }
  return sum;
}

// An item that is reached through two tags counts twice.
Id CountEquipped(Card card, const IdList& set_tags) {
  return std::ranges::count_if(EquippedTags(card), [&set_tags](Tag tag) {
    const IdList items = GetRoleFundFromTag(tag);
    return !items.empty() && !GetRoleFundTags(items.front(), set_tags).empty();
  });
}

}  // namespace

void EquipableTalentSlots() {
  const Card card = Input(slot::kCard).Int();
  const IdList tags = GetCapsuleTypeTags(card, GetArrangedStyleTags(kSlotTagStyle));
  IdList slots;
  // The shorter of the two lists sets the bound, so a card with fewer slot tags than categories is
  // not read past its end.
  for (std::size_t index = 0; index < std::min(tags.size(), std::size(kSlotCategories)); ++index) {
    // A slot is listed when it is empty, open at the card's generation and has a fitting item in
    // stock.
    if (GetCurCardTalentCategoryTrend(card, kSlotCategories[index]) == kDefaultTrend &&
        SlotIsOpen(card, tags[index]) && OwnsItemFor(tags[index])) {
      slots.push_back(static_cast<Id>(index) + 1);
    }
  }
  ReplyBoxes(slot::kEquipableSlots, slots);
}

void CardArmamentFund() {
  Fund armament = kNoFund;
  for (const Fund fund :
       Gather(GetCapsuleTypeTags(Input(slot::kFirst).Int()), GetRoleFundFromTag)) {
    // There is no break, so the last matching fund is the one replied; without a match it stays
    // kNoFund.
    if (FundHasTag(fund, kCostumeTag)) armament = fund;
  }
  Reply(slot::kSecond, armament);
}

void FundCardRarity() {
  const IdList cards =
      Gather(GetRoleFundTags(Input(slot::kFundRarity).Int()), GetCapsuleTypeFromTag);
  // The last card that the fund's tags lead to gives the rarity, read at generation 1. A fund that
  // leads to no card gets 0.
  Reply(slot::kFundRarity, cards.empty() ? 0 : GetCardGenerationRare(cards.back(), 1));
}

void ReleasableTrainTypes() {
  const Card card = Input().Int();
  const auto can_run = [card](Train train) {
    return GetCapsuleTrainDemandForExist(card, train, kAnyKind, kUnmetOnly).empty() &&
           !GetCapsuleTrainAwards(train, kFundKind).empty();
  };
  IdList releasable;
  for (const Tag tag : GetCapsuleTypeTags(card)) {
    if (LastItem(FirstStylesOfTags({tag}), "EQU").Ratio() <= 0) continue;
    const IdList trains = Where(SlotTrains(tag, kReleaseTrainTag), can_run);
    // The last train that can run stands for its tag, and it is listed only if its first fund
    // award names a real fund.
    if (!trains.empty() && GetFundFromResourceStruct(
                               First(GetCapsuleTrainAwards(trains.back(), kFundKind))) != kNoFund) {
      releasable.push_back(trains.back());
    }
  }
  // The result goes to the global param without a reply. It is written even when empty, which
  // clears the list of the card before.
  global::ITEM_RELEASE_TRAIN_ARRAY.Set(releasable);
}

void NoTalentResetItems() {
  Reply(Gather(EquippedTags(Input().Int()), GetRoleFundFromTag).empty());
}

void NoObtainedProductionFund() {
  // Also true for a card without any production rule.
  Reply(std::ranges::none_of(ProductionRules(Input().Int()), WithinReach));
}

void ProductionFundIndex() {
  Fund examined = kNoFund;
  for (const ProduceRule rule : ProductionRules(Input().Int())) {
    for (const Fund fund : ConsumedFunds(rule)) {
      // Set before the test, so a rule without a tagged fund leaves its last cost here. The break
      // ends only the inner loop, and so the last rule that consumes a fund decides the answer.
      examined = fund;
      if (FundHasTag(fund, kProductionFundTag)) break;
    }
  }
  Reply(PositionOf(kProductionFunds, examined));
}

void EnemyEquipmentScore() {
  const Card card = Input().Int();
  double squares = 0;
  for (const FacultyCategory category : kSlotCategories) squares += SquaredLevels(card, category);
  // Nothing equipped scores 0. This must come before the slot count, which would otherwise give
  // such a card the top score when it has no slots.
  if (squares == 0) return Reply(0);
  const Id slots = GetArraySize(ItemsOf(FirstStylesOfTags(GetCapsuleTypeTags(card)), "EQU"));
  if (slots == 0) return Reply(kTopScore);
  // Takes the root of the mean square over the slots. A sum of 100 over 4 slots gives 5, halved
  // and rounded down 2, and so a score of 3. From a root of 10 upwards the score stays at 6.
  Reply(std::min(std::floor(std::sqrt(squares / slots) / 2) + 1, kTopScore));
}

void CardSkillScore() {
  const Card card = Input().Int();
  // The passive skill weighs double: levels 4 and 10 give 24.
  const double levels = CardFacultySkillLv(card, kActiveSkillCategory) +
                        2 * CardFacultySkillLv(card, kPassiveSkillCategory);
  if (levels <= 0) return Reply(0);
  // Every 5 levels add a point, so 24 gives 5 and 25 gives 6. At 30 the formula would give 7,
  // hence the fixed top score.
  Reply(levels == 30 ? kTopScore : std::floor(levels / 5) + 1);
}

void EquipmentSetInfo() {
  const IdList sets =
      GetRoleFundTags(Input(slot::kFirst).Int(), {std::begin(kSetTags), std::end(kSetTags)});
  // The card in the third input is read only when the item belongs to a set and the second input
  // asks for a count; otherwise the count is 0.
  const bool counting = !sets.empty() && Input(slot::kSecond).Bool();
  ReplyAll({{kPrimarySlot, !sets.empty()},
            {slot::kFirst, counting ? CountEquipped(Input(slot::kThird).Int(), sets) : 0},
            {slot::kSecond, PositionOf(kSetTags, First(sets))}});
}

}  // namespace sortie::invoke
