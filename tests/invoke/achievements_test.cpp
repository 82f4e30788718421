/*
 * Asks the achievement and guide requests about worlds given as JSON and checks their answers.
 * What decides an answer is the state of the rules, whether their demands are met and whether they
 * are already fetched, together with the assistant's stored records. Some requests also write such
 * a record, so the tests look at the stores after asking.
 */
#include "headless/stores.h"
#include "tests/invoke/invoke_test.h"

namespace sortie::headless {
namespace {

using InvokeAchievements = InvokeTest;

TEST_F(InvokeAchievements, AStyleIsListedForEachItemThatIsFreeMetOrFetched) {
  World(
      R"({"rules": {"1": {"tags": [21]}, "2": {"tags": [22], "demands": [{"craft": 1}], "fetched": true},
                      "3": {"tags": [23], "demands": [{"craft": 1}]}},
    "styles": {"7": {"tags": [9], "items": [{"mode": "ACHIEVEMENT_TAG"}, {"mode": "ACHIEVEMENT_TAG", "sub_tag": 21}]},
               "8": {"tags": [9], "items": [{"mode": "ACHIEVEMENT_TAG", "sub_tag": 23}, {"mode": "X"}]},
               "6": {"tags": [9], "items": [{"mode": "ACHIEVEMENT_TAG", "sub_tag": 22}]}}})");
  // Style 7 appears twice, once for its item without a sub_tag and once for rule 1, which has no
  // demands. Style 6 counts because its rule is fetched, though its demand is unmet. Style 8 has
  // an unmet rule and an item of another mode. The order is that of the world.
  EXPECT_THAT(AskIn(INVOKE_ACHIEVEMENT_STYLES_FOR_TAG, 50013, 9).List(50010), ElementsAre(7, 7, 6));
  EXPECT_EQ(Ask(INVOKE_TAG_HAS_READY_RULE, 21), true);
  EXPECT_EQ(Ask(INVOKE_TAG_HAS_READY_RULE, 22), false);
}

TEST_F(InvokeAchievements, ANoviceStepIsOpenUntilItsRecordSaysFinish) {
  World(R"({"assistant": {"4": {"41010": ["FINISH"], "41020": [1, "FINISH"]}}})");
  EXPECT_EQ(Ask(INVOKE_NOVICE_GUIDE_OPEN, 41010), false);
  // A "FINISH" that comes after another value does not close the step.
  EXPECT_EQ(Ask(INVOKE_NOVICE_GUIDE_OPEN, 41020), true);
  EXPECT_THAT(GetAssistantCustomData(4, 49511), IsEmpty());

  EXPECT_EQ(Ask(INVOKE_NOVICE_GUIDE_OPEN, 41050), true);
  // Asking about a step that has no record stores a 0 under 49511 as a side effect, but commits
  // nothing.
  EXPECT_THAT(GetAssistantCustomData(4, 49511), ElementsAre(0));
  EXPECT_THAT(Calls("CommitAssistantCustomData"), IsEmpty());
}

// Rule 1 is already on record, 2 is fetched and 3 is unmet, which leaves 5 and 4. Each request
// announces one of them and adds it to the committed record, so the third finds nothing.
TEST_F(InvokeAchievements, DueAwardsAreAnnouncedOneAtATimeAndOnlyOnce) {
  World(R"({"assistant": {"4": {"41230": [1]}}, "rules": {
    "1": {"tags": [2605]}, "2": {"tags": [2605], "fetched": true}, "3": {"tags": [2605], "demands": [{"craft": 1}]},
    "5": {"tags": [2605]}, "4": {"tags": [2605]}}})");
  for (const bool announced : {true, true, false})
    EXPECT_EQ(Ask(INVOKE_RECORD_NEW_ACHIEVEMENT_AWARD), announced);
  EXPECT_THAT(Service<Stores>().committed_assistant[4][41230], ElementsAre(1, 5, 4));
}

TEST_F(InvokeAchievements, AHiddenAchievementNeedsOneMetRuleOfItsName) {
  World(R"({"rules": {
    "1": {"achievement": "INVISIBLE", "name": "CHANGE_UNIFORM", "fetched": true},
    "2": {"achievement": "INVISIBLE", "name": "CHANGE_UNIFORM", "demands": [{"craft": 1}]},
    "3": {"achievement": "INVISIBLE", "name": "XMAS_2016", "demands": [{"craft": 1}]},
    "4": {"achievement": "AWARD", "name": "XMAS_2016"}}})");
  // One met rule is enough: rule 1 has no demands, and the unmet rule 2 of the same name does not
  // spoil it. For XMAS_2016, rule 4 would be met but is no INVISIBLE achievement, so the answer
  // waits for craft 1.
  EXPECT_EQ(Ask(INVOKE_UNIFORM_CHANGE_UNLOCKED), true);
  EXPECT_EQ(Ask(INVOKE_ACHIEVEMENT_DEMAND_MET, "XMAS_2016"), false);
  World(R"({"crafts": {"1": {"level": 1}}})");
  EXPECT_EQ(Ask(INVOKE_ACHIEVEMENT_DEMAND_MET, "XMAS_2016"), true);
}

}  // namespace
}  // namespace sortie::headless
