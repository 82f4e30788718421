/*
 * Asks the requests about buildings, talents, the harbour and work, and checks which crafts,
 * funds, rules or formations they report. Each test describes a world as JSON whose rows differ in
 * one respect, so the answer shows which condition ruled a row out. World calls build on one
 * another, and time passes only through Wait.
 */
#include <set>

#include "tests/invoke/invoke_test.h"

namespace sortie::headless {
namespace {

using InvokeBuildings = InvokeTest;

TEST_F(InvokeBuildings, ABuildingStoresTheVisibleFundsThatItProduces) {
  World(
      R"({"crafts": {"9": {"level": 1, "stores": [1, 2, 3, 4], "properties": {"71": 5, "72": [0, 5]}}},
    "funds": {"1": {"speed_property": 71}, "2": {"speed_property": 72}, "3": {"speed_property": 71, "type": 8},
              "4": {"speed_property": 71, "type": 6}}})");
  // Fund 2 depends on a property that starts with 0, and funds 3 and 4 have types 8 and 6. Fund 1
  // is the one left.
  EXPECT_THAT(AskIn(INVOKE_BUILDING_STORED_FUNDS, 50020, 9).List(50021), ElementsAre(1));
}

// The second box names the fund. Fund 1 has something stored, fund 2 is already at its bound of 9,
// and fund 3 has nothing stored.
TEST_F(InvokeBuildings, GatheringIsNormalFullOrEmpty) {
  World(R"({"funds": {"1": {"stored": 5}, "2": {"stored": 5, "amount": 9, "bound": 9}, "3": {}}})");
  EXPECT_EQ(AskBoxes(INVOKE_GATHER_CAPACITY_STATE, 50022, {2, 1})[50023], "NORMAL");
  EXPECT_EQ(AskBoxes(INVOKE_GATHER_CAPACITY_STATE, 50022, {2, 2})[50023], "FULL");
  EXPECT_EQ(AskBoxes(INVOKE_GATHER_CAPACITY_STATE, 50022, {2, 3})[50023], "EMPTY");
}

TEST_F(InvokeBuildings, OnlyUnbuiltIdleBuildingsWithMetDemandsAreBuildable) {
  World(
      R"({"styles": {"358001": {"items": [{"sub_tag": 21}, {"sub_tag": 22}, {"sub_tag": 23}, {"sub_tag": 24}, {"sub_tag": 25}]}},
    "crafts": {"11": {"tags": [21], "upgrades": [1]}, "12": {"tags": [22], "upgrades": [1, 1], "level": 1},
               "13": {"tags": [23], "upgrades": [2]}, "14": {"tags": [24], "upgrades": [3]}},
    "rules": {"2": {"left": 5}, "3": {"demands": [{"craft": 1}]}}})");
  // Craft 11 is the one counted: 12 already has a level, the rule of 13 is still running, that of
  // 14 has an unmet demand, and no craft carries tag 25.
  EXPECT_EQ(Request(INVOKE_BUILDABLE_MAIN_CITY_COUNT)[50031], 1);
}

TEST_F(InvokeBuildings, TalentUpgradesAreSoughtDownwardFromTheGeneration) {
  // Of the three crafts only the first, which changes the first property, is ready.
  constexpr Text kWorld =
      R"({"cards": {"7": {"generation": 2, "trends": {"4": 5}, "talents": {"4": {"1": 9, "5": 9}}}},
    "faculties": {"9": {"properties": [71, 72, 73]}},
    "crafts": {"11": {"tags": [1401], "upgrades": [1], "properties": {"71": 1}}, "12": {"upgrades": [2], "properties": {"72": 1}},
               "13": {"upgrades": [3], "properties": {"73": 1}}}})";
  // Each row changes one thing in the world above and gives the expected answer. The last two
  // block rule 1, the upgrade of craft 11, with a cost that cannot be paid and with a demand for a
  // craft that is not built.
  const std::pair<Text, bool> kChanges[] = {
      {"{}", true},
      {R"({"cards": {"7": {"trends": {"4": 1}}}})", false},
      {R"({"cards": {"7": {"generation": 4}}})", false},
      {R"({"cards": {"7": {"generation": 5}}, "crafts": {"13": {"tags": [1401]}}})", true},
      {R"({"rules": {"3": {"left": 5}}})", false},
      {R"({"rules": {"3": {"left": -5}}})", true},
      {R"({"rules": {"2": {"left": -5}}})", false},
      {R"({"rules": {"1": {"costs": [{"fund": 1}]}}})", false},
      {R"({"rules": {"1": {"demands": [{"craft": 1}]}}})", false}};
  for (const auto& [change, ready] : kChanges) {
    // World calls add up, so without a fresh start each row would also carry the changes of the
    // rows before it.
    Restart();
    World(kWorld);
    World(change);
    EXPECT_EQ(AskIn(INVOKE_TALENT_CRAFT_UPGRADE_READY, 50032, IdList{7, 4})[50033], ready)
        << change;
  }
}

TEST_F(InvokeBuildings, TheHarbourReportsItsFreeRefreshOrTheCooldownThatHoldsIt) {
  const auto available = [] { return Request(INVOKE_HARBOUR_FREE_UNLOCK_AVAILABLE)[50036]; };
  World(
      R"({"crafts": {"18505": {"level": 1, "upgrades": [1, 2], "rules": [3, 4, 5, 6]}}, "cooldowns": {"8": {"left": 20}},
    "funds": {"1": {"amount": 1}},
    "rules": {"2": {"left": 10}, "3": {"tags": [500], "costs": [{"fund": 1}]}, "4": {"tags": [500], "costs": [{"cooldown": 8}]},
              "5": {"tags": [500], "costs": [{"counter": 1}]}}})");
  // At level 1 the next upgrade, rule 2, is still running, and no cooldown is stored.
  EXPECT_EQ(available(), false);
  EXPECT_EQ(global::GLOBAL_HARBOUR_COOLDOWN.Get(), Box());

  // The blocked refresh that has no cooldown leaves the stored one alone.
  World(R"({"crafts": {"18505": {"level": 2}}})");
  EXPECT_EQ(available(), false);
  EXPECT_EQ(global::GLOBAL_HARBOUR_COOLDOWN.Get(), 8);
  Wait(20'000);
  // Cooldown 8 has run out after its 20 seconds. Until then rule 3 did not help, although fund 1
  // could pay for it, because a refresh that costs a fund is not a free one.
  EXPECT_EQ(available(), true);
}

TEST_F(InvokeBuildings, WorkFormationsComeFromTheTagsOfTheWorkRules) {
  World(
      R"({"crafts": {"18506": {"rules": [1, 2]}}, "rules": {"1": {"tags": [22, 9]}, "2": {"tags": [21, 22]}},
    "formations": {"11": {"tags": [21], "cards": [7, 7]}, "12": {"tags": [21, 22], "cards": [8]}}})");
  // The tags keep the order in which the rules name them, with 22 listed once and 9 left out, and
  // 1176050 comes last.
  EXPECT_THAT(Ask(INVOKE_WORK_FORMATION_TAGS).Ids(), ElementsAre(22, 21, 1176050));
  const Answer answer = AskIn(INVOKE_WORK_FORMATIONS_OF_CARD, 50000, 7);
  // The first list has an entry for each time card 7 stands in a formation, hence 11 twice. The
  // second follows the tags: 22 brings 12, then 21 adds 11 without repeating 12.
  EXPECT_THAT(answer[50000].Ids(), ElementsAre(11, 11));
  EXPECT_THAT(answer[50002].Ids(), ElementsAre(12, 11));
}

TEST_F(InvokeBuildings, WorkGoodsAreSortedByState) {
  // Returns the three lists in slot order, so that one comparison covers them all.
  const auto goods = [] {
    const Answer answer = Request(INVOKE_WORK_GOODS_RULES_BY_STATE);
    return std::vector{answer[50002].Ids(), answer[50003].Ids(), answer[50004].Ids()};
  };
  // With no world the first list holds a single 0 instead of being empty.
  EXPECT_THAT(goods(), ElementsAre(IdList{0}, IdList{}, IdList{}));
  World(R"({"crafts": {"18506": {"rules": [1, 2]}}, "formations": {"11": {"tags": [21, 22]}},
    "cooldowns": {"8": {"left": 10}, "31": {"tags": [21], "left": 99}, "33": {"tags": [23], "left": 99}, "34": {"tags": [23], "left": 99}},
    "rules": {"1": {"tags": [500, 21, 22, 23], "costs": [{"cooldown": 8}]}, "2": {"tags": [500, 21], "costs": [{"fund": 1}]},
              "11": {"tags": [21], "left": 10}, "12": {"tags": [22], "left": 0}, "13": {"offered_by": [31, 33]},
              "14": {"offered_by": [34], "demands": [{"craft": 1}]}}})");
  // Rule 13 is on offer, 12 has no time left and 11 is still running. Rule 14 is missing because
  // its demand is unmet.
  EXPECT_THAT(goods(), ElementsAre(IdList{13}, IdList{12}, IdList{11}));
  Wait(10'000);
  // Rule 11 has now finished and joins 12. Cooldown 8 ended at the same moment, and rule 13 is no
  // longer listed.
  EXPECT_THAT(goods(), ElementsAre(IdList{}, IdList{11, 12}, IdList{}));
}

TEST_F(InvokeBuildings, WorkNeedsAnOpenRuleAndEveryUnlockingAchievement) {
  World(
      R"({"crafts": {"18506": {"rules": [1]}}, "rules": {"1": {"demands": [{"craft": 1}, {"fund": 1}]}}})");
  EXPECT_EQ(Ask(INVOKE_WORK_UNLOCKED), false);
  World(R"({"crafts": {"1": {"level": 1}}})");
  // Fund 1 is demanded as well but is never supplied, so the craft alone opens the rule. The unmet
  // achievement added next closes work again.
  EXPECT_EQ(Ask(INVOKE_WORK_UNLOCKED), true);
  World(R"({"rules": {"2": {"achievement": "UNLOCK_DAGONG", "demands": [{"quest": 1}]}}})");
  EXPECT_EQ(Ask(INVOKE_WORK_UNLOCKED), false);
}

TEST_F(InvokeBuildings, FlagsPickAmongTheRulesThatTheyPayFor) {
  EXPECT_EQ(Ask(INVOKE_RANDOM_FLAG_PRODUCE_RULE), 0);
  // Two flags name fund 5, which pays the 2 that rule 1 asks for, while a single flag names fund 6
  // and rule 2 needs 2 of it. The 100 of fund 1 is not held, yet that does not rule out rule 1.
  World(R"({"globals": {"FIRST_FLAG": 4, "SECOND_FLAG": 5, "THIRD_FLAG": 6, "FORTH_FLAG": 5},
    "funds": {"5": {"tags": [25, 91]}, "6": {"tags": [26]}},
    "rules": {"1": {"tags": [25, 26, 91, 92], "costs": [{"fund": 1, "value": 100}, {"fund": 5, "value": 2}]},
              "2": {"tags": [25], "costs": [{"fund": 1, "value": 100}, {"fund": 6, "value": 2}]},
              "3": {"tags": [25, 91, 92, 93]}, "4": {"tags": [26]}, "5": {"tags": [25]}}})");
  std::set<Id> picked;
  // The choice is random, so one draw proves little. If both rules are equally likely, forty draws
  // miss one of them about twice in 2^40 runs.
  for (int draw = 0; draw < 40; ++draw) picked.insert(Ask(INVOKE_RANDOM_FLAG_PRODUCE_RULE).Int());
  EXPECT_THAT(picked, ElementsAre(1, 5));
}

}  // namespace
}  // namespace sortie::headless
