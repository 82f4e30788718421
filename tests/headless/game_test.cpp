/*
 * Checks the game-side getters against tables that World fills from JSON. Each test states a
 * world, may change it with further World calls or let time pass with Wait, and then compares what
 * the getters return. Later World calls update the rows already read, so the order of calls within
 * a test matters.
 */
#include "headless/scenario/input.h"
#include "host/cards.h"
#include "host/crafts.h"
#include "host/funds.h"
#include "host/production.h"
#include "host/shop.h"
#include "tests/support/host_test.h"

namespace sortie::headless {
namespace {

struct GameTables : HostTest {
  GameTables() : HostTest({"invoke"}) {}
};

// Fund 9 stays ahead of 3 although the second text names 3 first, and it keeps its tags while its
// amount drops to 0. It still counts as once owned, because the first text gave it 5. A misspelt
// key is refused, and so is a cost that names its value before its fund.
TEST_F(GameTables, ReadingARowAgainKeepsItsPlaceAndItsOtherKeys) {
  World(R"({"funds": {"9": {"tags": [1, 2], "amount": 5}, "3": {"tags": [2]}}})");
  EXPECT_THAT(GetRoleFundFromTag(2), ElementsAre(9, 3));
  World(R"({"funds": {"3": {"tags": [1]}, "9": {"amount": 0}}})");
  EXPECT_THAT(GetRoleFundFromTag(1), ElementsAre(9, 3));
  EXPECT_THAT(GetRoleFundTags(9, {2, 7}), ElementsAre(2));
  EXPECT_TRUE(CheckFundEverGet(9));
  EXPECT_THROW(World(R"({"funds": {"9": {"amuont": 1}}})"), BadInput);
  EXPECT_THROW(World(R"({"rules": {"1": {"costs": [{"value": 1, "fund": 1}]}}})"), BadInput);
}

TEST_F(GameTables, DemandsAreJudgedAgainstThePlayerAndSurviveBoxing) {
  World(
      R"({"funds": {"1": {"amount": 10}}, "levels": {"5": {"score": 60}}, "cooldowns": {"2": {"left": 3}},
    "cards": {"7": {"owned": true}}, "rules": {"1": {"demands": [{"fund": 1, "value": 10}, {"fund": 1, "limit": 9},
      {"quest": 5, "value": 61}, {"cooldown": 2}, {"card": 7}, {"card": 7, "generation": 2}]}}})");
  // Owning 10 meets the first demand but breaks the limit of 9, a score of 60 misses 61, the
  // cooldown is still running, and card 7 is owned but not at generation 2. That leaves four
  // unmet, indexed below in the order of the text.
  const ResourceList unmet = GetProduceLineDemand(1, kAnyKind, kUnmetOnly);
  ASSERT_THAT(unmet, SizeIs(4));
  EXPECT_EQ(GetToplimitFromResourceStruct(unmet[0]), 9);
  EXPECT_EQ(GetChapterLevelFromResourceStruct(unmet[1]), 5);
  EXPECT_EQ(GetOwnedValueAccordingResourceStruct(unmet[1], kQuestKind), 60);
  EXPECT_EQ(GetFundFromResourceStruct(unmet[2]), kNoFund);
  EXPECT_EQ(EncryptdataToResourceData(ResourceDataToEncryptdata(unmet[3])), unmet[3]);
  EXPECT_THAT(GetProduceLineDemand(1, kFundKind, kMetOrNot), SizeIs(2));
}

TEST_F(GameTables, RunsAndCampaignsFollowTheClock) {
  World(R"({"crafts": {"4": {"upgrades": [1]}}, "rules": {"1": {"tags": [3301], "left": 2}},
            "campaigns": {"3": {"tags": [701], "left": 2}}})");
  // The tables give the time left in seconds while Wait takes milliseconds. After 1999 one
  // millisecond remains, which is reported as a whole second; at exactly 2000 both the run and the
  // campaign are over.
  Wait(1999);
  EXPECT_EQ(GetBuildingLeftLvUpTime(4), 1);
  EXPECT_THAT(GetCampaignByTag(701, true), ElementsAre(3));
  Wait(1);
  EXPECT_THAT(GetProduceProgressFromTag(3301, false), IsEmpty());
  EXPECT_THAT(GetProduceProgressFromTag(3301, true), ElementsAre(1));
  EXPECT_THAT(GetCampaignByTag(701, true), IsEmpty());
}

TEST_F(GameTables, ExperienceLeadsUpToTheCapAndBackDown) {
  World(R"({"cards": {"7": {"level_exp": [10, 20, 30], "max_level": 5, "level": 3, "exp": 5}}})");
  EXPECT_EQ(GetAbsorbeCapsuleExp(7), 135);
  // A loss of 1 already drops the card to level 2, so its 5 exp do not cushion it. A gain of 29
  // stays at level 3 and 30, the third entry of level_exp, reaches 4. Extreme values stop at level
  // 1 and at the cap of 5.
  for (const auto& [gain, level] :
       {std::pair{-99, 1}, {-20, 2}, {-1, 2}, {29, 3}, {30, 4}, {999, 5}}) {
    EXPECT_EQ(GetOwnedCardExceptFacultyLevelOnEarnExp(7, kLevelCategory, gain), level) << gain;
  }
}

// Two upgrades make 2 the highest level, so at level 2 the need is 0 even though level_exp has a
// third entry.
TEST_F(GameTables, ACraftNeedsNoExperienceAtTheLevelOfItsLastUpgrade) {
  World(R"({"crafts": {"4": {"upgrades": [11, 12], "level_exp": [100, 200, 300], "level": 1}}})");
  EXPECT_EQ(GetCraftMaxExp(4), 100);
  World(R"({"crafts": {"4": {"level": 2}}})");
  EXPECT_EQ(GetCraftMaxLv(4), 2);
  EXPECT_EQ(GetCraftMaxExp(4), 0);
}

// With no trend chosen the model is the card's own id. Trend 20 at 10 leads through talent value 1
// to look 1 and model 71, and trend 19 at 2 leads to look 2 and model 72.
TEST_F(GameTables, ASkinIsWornOverTheMarriageModel) {
  World(
      R"({"cards": {"7": {"talents": {"20": {"10": 1}, "19": {"2": 2}}, "looks": {"1": {"model": 71}, "2": {"model": 72}}}}})");
  EXPECT_EQ(GetCardModelId(7), 7);
  World(R"({"cards": {"7": {"trends": {"20": 10}}}})");
  EXPECT_EQ(GetCardModelId(7), 71);
  World(R"({"cards": {"7": {"trends": {"19": 2}}}})");
  EXPECT_EQ(GetCardModelId(7), 72);
}

}  // namespace
}  // namespace sortie::headless
