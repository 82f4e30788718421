// The base's buildings, what they produce and the work that they offer.
#include "base/numbers.h"
#include "host/cards.h"
#include "host/crafts.h"
#include "host/formations.h"
#include "host/funds.h"
#include "invoke/serving.h"
#include "kit/styles.h"
#include "protocol/game_ids.h"
#include "protocol/globals.h"

namespace sortie::invoke {
namespace {

// In AnyUpgradeReady a craft without this tag can't give the answer true, but its upgrade can
// still end the walk when it is not idle.
constexpr Tag kTalentCraftTag = 1401;

// Looks at the first level-up rule alone. A craft without such rules, or with no time left on the
// first, does not count as upgrading.
bool IsUpgrading(Craft craft) {
  const IdList rules = LevelUpRules(craft);
  return !rules.empty() && GetProduceRuleLeftTime(rules.front()) > 0;
}

// Walks the properties down from the card's generation, until it meets an upgrade that is not idle.
bool AnyUpgradeReady(const IdList& properties, Id generation) {
  const Id count = GetArraySize(properties);
  // Positions count from 1, and a generation beyond the list shortens the walk from below. With 3
  // properties, generation 2 visits 2 and 1, generation 4 visits 3 and 2, and generation 6 visits
  // none.
  for (Id position = std::min(generation, count); position > std::max<Id>(generation - count, 0);
       --position) {
    for (const Craft craft : GetCraftsCanChangeProperty(getValue(properties, position))) {
      const IdList rules = LevelUpRules(craft);
      if (rules.empty()) continue;
      const ProduceRule upgrade = rules.front();
      // Any time other than 0 ends the whole search, even if a lower position would be ready.
      // TalentCraftUpgradeReady has already ruled out positive times, so for that caller this
      // stops at negative ones.
      if (GetProduceRuleLeftTime(upgrade) != 0) return false;
      // A craft that fails one of these tests is passed over and the walk goes on, unlike the time
      // test above, which ends it.
      if (DemandsMet(upgrade) && !GetRoleCraftTags(craft, {kTalentCraftTag}).empty() &&
          GetProduceLineConsume(upgrade, kFundKind, kUnmetOnly).empty()) {
        return true;
      }
    }
  }
  return false;
}

// Free means that the rule has no fund cost at all, not merely one that can be paid. A cooldown
// may still hold the rule back, which the callers check for themselves.
IdList FreeRefreshRules(Craft building) {
  return Where(GetCraftTotoalEffectedProduceRuleList(building), [](ProduceRule rule) {
    return RuleHasTag(rule, kRefreshTag) &&
           GetProduceLineConsume(rule, kFundKind, kMetOrNot).empty();
  });
}

// A harbour without a current rule counts as not idle, so an empty list must be told apart from a
// rule with no time left.
bool HarbourIsIdle() {
  const IdList rules = CurrentRules(kHarbour);
  return !rules.empty() && GetProduceRuleLeftTime(rules.front()) == 0;
}

// The tags of the work building's rules that name a formation type, each once.
IdList WorkTags() {
  IdList tags;
  for (const ProduceRule rule : GetCraftTotoalEffectedProduceRuleList(kWorkBuilding)) {
    for (const Tag tag : GetProduceRuleTags(rule)) {
      if (!GetFormationTypeFromTag(tag).empty()) AddOnce(tags, tag);
    }
  }
  return tags;
}

// For each of its tags a refresh offers the work under way, or else what its cooldowns selected.
IdList GoodsOffered(ProduceRule refresh) {
  // True while at least one cooldown of the refresh is unmet.
  const bool cooling = !GetProduceLineConsume(refresh, kCooldownKind, kUnmetOnly).empty();
  IdList goods;
  // Adds the first rule, if there is one, and tells whether it did, so that the condition below
  // can offer and test in one step.
  const auto offer_first = [&goods](const IdList& rules) {
    if (!rules.empty()) goods.push_back(rules.front());
    return !rules.empty();
  };
  for (const Tag tag : GetProduceRuleTags(refresh)) {
    // The order of the tests matters. The refresh tag is skipped before any lookup, work under way
    // is offered whether or not the refresh is cooling, and the cooldown groups are reached only
    // when a cooling refresh has no work under way for this tag.
    if (tag == kRefreshTag || offer_first(GetProduceProgressFromTag(tag, true)) || !cooling)
      continue;
    for (const Cooldown group : GetCooldownFromTag(tag, true))
      offer_first(GetProduceDependedCooldownGroup(group));
  }
  return goods;
}

// Two of the rule's tags and one of its costs, the money, may be foreign to the flags.
bool FlagsMatch(ProduceRule rule, const IdList& flags, const IdList& flag_tags) {
  // Counts the rule's tags that none of the flags brought in; up to two of them are accepted.
  const auto foreign_tags = std::ranges::count_if(
      GetProduceRuleTags(rule), [&](Tag tag) { return !Contains(flag_tags, tag); });
  const auto uncovered = [&flags](const ResourceStruct& cost) {
    const Fund fund = GetFundFromResourceStruct(cost);
    // A cost is covered when the flags name its fund at least as often as its value. Flags 7, 7,
    // 9, 9 cover a cost of two 7s but not of three. Money is never covered, so it uses up the one
    // exception allowed below.
    return fund == kMoney || std::ranges::count(flags, fund) < GetValueFromResourceStruct(cost);
  };
  return foreign_tags <= 2 &&
         std::ranges::count_if(GetProduceLineConsume(rule, kFundKind, kMetOrNot), uncovered) <= 1;
}

}  // namespace

void BuildingStoredFunds() {
  const Craft building = Input(slot::kBuilding).Int();
  ReplyBoxes(slot::kStoredFunds, ProducedFunds(building, GetCraftBuildingToStorkFund(building)));
}

void GatherCapacityState() {
  switch (GatherStateOf(Box(getCurrentInvokeParams(slot::kGatherFunds)).Ids())) {
    case GatherState::kCollectable:
      return Reply(slot::kGatherState, "NORMAL");
    case GatherState::kFull:
      return Reply(slot::kGatherState, "FULL");
    case GatherState::kEmpty:
      return Reply(slot::kGatherState, "EMPTY");
  }
}

void BuildableMainCityCount() {
  Reply(slot::kBuildableCount, std::ranges::count_if(ItemsOf(kBaseMapStyle), [](StyleItem plot) {
          return CanBeBuilt(First(GetRoleCraftFromTag(plot.SubTag())));
        }));
}

void TalentCraftUpgradeReady() {
  const IdList inputs = Input(slot::kCardTalent).Ids();
  const Card card = First(inputs);
  // The second input is optional; a card sent alone is examined in the level category.
  const FacultyCategory category = inputs.size() > 1 ? inputs[1] : kLevelCategory;
  const Id trend = GetCurCardTalentCategoryTrend(card, category);
  const IdList properties = GetPropertiesEffectsTrendFaculty(card, category, trend, false);
  // The tests run from left to right, so a default trend answers false without looking at any
  // craft, and one running upgrade among the properties is enough to rule out the rest.
  Reply(slot::kUpgradeReady,
        trend != kDefaultTrend &&
            std::ranges::none_of(Gather(properties, GetCraftsCanChangeProperty), IsUpgrading) &&
            AnyUpgradeReady(properties, GetCardGeneration(card)));
}

void HarbourFreeUnlockAvailable() {
  // A busy harbour is answered at once and leaves the global cooldown as it was.
  if (!HarbourIsIdle()) return Reply(slot::kFreeRefresh, false);
  bool available = false;
  for (const ProduceRule refresh : FreeRefreshRules(kHarbour)) {
    // One refresh with nothing unmet settles the answer, but the loop goes on, since a later
    // refresh that must wait can still publish its cooldown. If several wait, the last one with a
    // cooldown stays in the global param.
    if (GetProduceLineConsume(refresh, kAnyKind, kUnmetOnly).empty()) {
      available = true;
      continue;
    }
    const ResourceList cooldowns = GetProduceLineConsume(refresh, kCooldownKind, kMetOrNot);
    if (!cooldowns.empty())
      global::GLOBAL_HARBOUR_COOLDOWN.Set(GetCooldownFromResourceStruct(cooldowns.front()));
  }
  Reply(slot::kFreeRefresh, available);
}

void WorkFormationsOfCard() {
  const Card card = Input().Int();
  IdList types;
  for (const FormationType type : Gather(WorkTags(), GetFormationTypeFromTag)) AddOnce(types, type);
  // Repeats a type once for each place that the card holds in its formation. If the list is 5, 8,
  // 5, card 5 yields the type twice and card 9 not at all.
  const IdList holding = Gather(types, [card](FormationType type) {
    return IdList(std::ranges::count(GetCapsuleListInFormation(type, 1), card), type);
  });
  ReplyAll({{kPrimarySlot, holding}, {slot::kFirst, types}});
}

void WorkFormationTags() {
  IdList tags = WorkTags();
  // The general tag comes last, whether or not a rule carries it, so the reply is never empty.
  tags.push_back(kGeneralWorkTag);
  Reply(tags);
}

void WorkGoodsRulesByState() {
  const IdList goods = Gather(FreeRefreshRules(kWorkBuilding), GoodsOffered);
  IdList free, finished, running;
  // The base screen takes this 0 for free work, which a refresh would bring.
  if (goods.empty()) free.push_back(0);
  // Goods whose craft levels are not met appear in none of the three lists. They don't bring the 0
  // either, because that depends on the goods before this filter.
  for (const ProduceRule good : Where(goods, CraftLevelsMet)) {
    // A rule that occupies no production line is free. For the others the time left decides: above
    // 0 is running, 0 or less is finished.
    if (GetProduceLineBeingOccupyByRule(good).empty()) {
      free.push_back(good);
    } else {
      (GetProduceRuleLeftTime(good) > 0 ? running : finished).push_back(good);
    }
  }
  ReplyAll({{slot::kFirst, free}, {slot::kSecond, finished}, {slot::kThird, running}});
}

// Needs at least one work rule with its craft levels met. The second test holds by itself when no
// rule is listed under UNLOCK_DAGONG.
void WorkUnlocked() {
  Reply(std::ranges::any_of(GetCraftTotoalEffectedProduceRuleList(kWorkBuilding), CraftLevelsMet) &&
        std::ranges::all_of(ListAchievemtProduceRules("UNLOCK_DAGONG", false), DemandsMet));
}

void RandomFlagProduceRule() {
  // The same fund may stand in several flags and is kept each time, because FlagsMatch compares
  // how often it occurs with the cost.
  const IdList flags{global::FIRST_FLAG.Int(), global::SECOND_FLAG.Int(), global::THIRD_FLAG.Int(),
                     global::FORTH_FLAG.Int()};
  IdList flag_tags;
  for (const Fund flag : flags) {
    if (const IdList tags = GetRoleFundTags(flag); !tags.empty()) AddOnce(flag_tags, tags.front());
  }
  if (flag_tags.empty()) return Reply(0);
  // Candidates come from the first flag tag alone, so a rule that fits the other flags but lacks
  // this tag is not considered.
  const IdList rules = Where(GetProduceRuleFromTag(flag_tags.front()),
                             [&](ProduceRule rule) { return FlagsMatch(rule, flags, flag_tags); });
  // With no matching rule the answer is 0, and PickRandom is not called on an empty list.
  Reply(rules.empty() ? 0 : PickRandom(rules));
}

}  // namespace sortie::invoke
