/*
 * Checks the invokes that place a level within its chapter, judge whether a card is too tired, and
 * tell whether loot or the senior chapter is open. The fixture supplies six chapters whose modes
 * pair up through the prefixes _SIM_ and _BACKUPARMY_, and the tests add levels, styles, cards or
 * cooldowns on top. Some invokes take their level as an argument, while the tired check reads it
 * from CURRENT_PASSID, which must be set before the call.
 */
#include "tests/invoke/invoke_test.h"

namespace sortie::headless {
namespace {

struct InvokeChapters : InvokeTest {
  InvokeChapters()
      : InvokeTest(R"({"chapters": {
    "1": {"mode": "GATHER_MARK", "levels": [11, 12]}, "2": {"mode": "WEST", "levels": [21]},
    "3": {"mode": "GATHER_MARK", "levels": [31, 32]}, "4": {"mode": "_SIM_WEST"},
    "5": {"mode": "_SIM_WEST", "levels": [51, 52]}, "6": {"mode": "_BACKUPARMY_GATHER_MARK", "levels": [61]}}})") {
  }
};

TEST_F(InvokeChapters, LevelsKnowTheirPlaceAndTheirTwins) {
  // Level 21 is alone in its chapter and so both first and last. Its simulation is 51 from chapter
  // 5, because chapter 4 has the right mode but no levels. Levels 11 and 12 share 61, whereas 31
  // sits in the second GATHER_MARK chapter, for which there is no second backup chapter. Level 0
  // belongs to no chapter.
  const std::tuple<Level, bool, bool, Level, Level> kCases[] = {{11, true, false, 0, 61},
                                                                {12, false, true, 0, 61},
                                                                {21, true, true, 51, 0},
                                                                {31, true, false, 0, 0},
                                                                {0, false, false, 0, 0}};
  for (const auto& [level, first, last, simulation, backup] : kCases) {
    SCOPED_TRACE(level);
    EXPECT_EQ(Ask(INVOKE_IS_FIRST_LEVEL_OF_CHAPTER, level), first);
    EXPECT_EQ(Ask(INVOKE_IS_LAST_LEVEL_OF_CHAPTER, level), last);
    EXPECT_EQ(AskIn(INVOKE_SIMULATION_LEVEL_OF, 50000, level)[50014], simulation);
    EXPECT_EQ(AskIn(INVOKE_BACKUP_ARMY_LEVEL_OF, 50000, level)[50014], backup);
  }
}

TEST_F(InvokeChapters, VolumeAndChapterAreCounted) {
  World(
      R"({"styles": {"1": {"tags": [5001], "items": [{"mode": "VOL_TEXT", "filter": "WEST"}, {"mode": "X"},
    {"mode": "VOL_TEXT", "filter": "GATHER_MARK"}, {"mode": "VOL_TEXT", "filter": "GATHER_MARK"}]}}})");
  // The volume counts the VOL_TEXT items up to the first whose filter is the chapter's mode: WEST
  // is 1, X is skipped, GATHER_MARK is 2. Chapter 3 is the second of that mode, hence the second
  // 2.
  EXPECT_THAT(AskIn(INVOKE_STORY_VOLUME_AND_CHAPTER_OF_LEVEL, 50014, 32).List(50015),
              ElementsAre(2, 2));
  // The mode of chapter 6 equals none of the filters, so the volume comes out as 3, the number of
  // VOL_TEXT items.
  EXPECT_THAT(AskIn(INVOKE_STORY_VOLUME_AND_CHAPTER_OF_LEVEL, 50014, 61).List(50015),
              ElementsAre(3, 1));
}

TEST_F(InvokeChapters, TheLastLevelWithARunningLevelCooldownIsReported) {
  // Cooldown 3 lacks tag 11 and no level demands cooldown 4, so neither is reported although both
  // run longest.
  World(
      R"({"cooldowns": {"1": {"tags": [11], "left": 90}, "2": {"tags": [11], "left": 30}, "3": {"left": 500}, "4": {"tags": [11], "left": 500}},
    "levels": {"12": {"demands": [{"cooldown": 1}]}, "31": {"demands": [{"cooldown": 2}]}, "61": {"demands": [{"cooldown": 3}]}}})");
  const auto reported = [] {
    const Answer answer = Request(INVOKE_LEVEL_ON_COOLDOWN);
    return BoxList{answer[50014], answer[50018], answer[50019]};
  };
  // The answer holds the level, the seconds left and the chapter. Waits are in milliseconds: after
  // 30'000 cooldown 2 has run out and cooldown 1 still has 90 - 30 = 60 seconds.
  EXPECT_THAT(reported(), ElementsAre(31, 30, 3));
  Wait(30'000);
  EXPECT_THAT(reported(), ElementsAre(12, 60, 1));
  Wait(60'000);
  EXPECT_THAT(reported(), ElementsAre(-1, -1, -1));
}

TEST_F(InvokeChapters, ToneIsWithheldOnlyOnAFirstLevel) {
  World(R"({"levels": {"11": {"tone": 14}, "12": {"tone": 14}}})");
  // Level 12 compares the tone as it stands, and 100 is enough. On level 11 the level's 14 comes
  // off first: 114 leaves exactly 100 and still counts as tired, 116 leaves 102 and does not.
  const std::tuple<Level, int, bool> kCases[] = {
      {12, 99, true}, {12, 100, false}, {11, 114, true}, {11, 116, false}};
  for (const auto& [level, tone, tired] : kCases) {
    World(Concat(R"({"cards": {"7": {"owned": true, "tone": )", tone, "}}}"));
    global::CURRENT_PASSID.Set(level);
    EXPECT_EQ(Ask(INVOKE_CARD_TOO_TIRED_CHECK, 7), tired) << tone;
  }
}

TEST_F(InvokeChapters, TheOlderTiredCheckChargesOnlyTheFormationAndSparesNoStranger) {
  World(
      R"({"globals": {"CURRENT_PASSID": 11}, "levels": {"11": {"tone": 14}}, "formations": {"2": {"cards": [6, 9]}},
    "cards": {"6": {"owned": true, "tone": 100}, "7": {"owned": true, "tone": 100}, "8": {"tone": 0}}})");
  const auto tired = [] {
    return BoxList{Ask(INVOKE_CARD_TOO_TIRED_CHECK, 6), Ask(INVOKE_CARD_TOO_TIRED_CHECK, 7),
                   Ask(INVOKE_CARD_TOO_TIRED_CHECK, 8)};
  };
  // Cards 6 and 7 both drop to 100 - 14 = 86. Card 8 is not owned and so is not called tired, even
  // with a tone of 0.
  EXPECT_THAT(tired(), ElementsAre(true, true, false));
  // From here the same invoke id gives the older answers: card 7 is outside formation 2 and keeps
  // its 100, and card 8 is judged by its tone although it is not owned.
  SwitchToTwin(35, 13);
  EXPECT_THAT(tired(), ElementsAre(true, false, true));
}

TEST_F(InvokeChapters, LootIsNearlyOpenWithOneUnmetDemandBesideFunds) {
  World(
      R"({"levels": {"11": {"demands": [{"craft": 1}, {"quest": 9}]}, "12": {"demands": [{"craft": 1}, {"quest": 9}]},
    "31": {"demands": [{"craft": 1}, {"quest": 9}]}, "32": {"demands": [{"craft": 1}, {"fund": 1}]}}})");
  // The ratio picks a chapter by its place among those of the filter's mode. Place 1 is chapter 1,
  // where both levels lack two demands. Place 2 is chapter 3, where level 32 lacks craft 1 and a
  // fund, and the fund is not counted. Place 3 does not exist. Ratio 0 gives true as well.
  for (const auto& [ratio, open] : {std::pair{0, true}, {1, false}, {2, true}, {3, false}}) {
    World(
        Concat(R"({"styles": {"4": {"items": [{"mode": "LOOT", "filter": "GATHER_MARK", "ratio": )",
               ratio, "}]}}}"));
    EXPECT_EQ(AskIn(INVOKE_LOOT_CHAPTER_NEARLY_OPEN, 50002, 4)[50003], open) << ratio;
  }
}

TEST_F(InvokeChapters, TheSeniorGateNamesWhatIsMissing) {
  World(R"({"chapters": {"7": {"mode": "SENIOR_X", "levels": [70]}}})");
  // The mode SENIOR_X does not make chapter 7 the senior chapter, and without one the gate counts
  // as closed.
  EXPECT_EQ(Request(INVOKE_SENIOR_CHAPTER_GATE)[50002], true);
  World(R"({"chapters": {"8": {"mode": "_SENIOR", "levels": [81]}}, "quests": {"1": {"tags": [7]}},
            "texts": {"Messenger005": "level {1}", "Messenger006": "points {1}"}})");
  // An unmet fund closes the gate without a reason. Points come from the last demand on a quest
  // with tag 7, so 4 beats 3, and quest 2 leaves the number blank. An unmet craft 1 takes
  // precedence over the points, and craft 2 does not change the level shown.
  const std::tuple<Text, bool, Text> kCases[] = {
      {"[]", false, ""},
      {R"([{"fund": 1}])", true, ""},
      {R"([{"quest": 2, "value": 9}])", true, "points "},
      {R"([{"quest": 1, "value": 3}, {"quest": 1, "value": 4}, {"quest": 2, "value": 9}])", true,
       "points 4"},
      {R"([{"quest": 1}, {"craft": 1, "value": 20}, {"craft": 2, "value": 5}])", true, "level 20"}};
  for (const auto& [demands, closed, reason] : kCases) {
    World(Concat(R"({"levels": {"81": {"demands": )", demands, "}}}"));
    const Answer gate = Request(INVOKE_SENIOR_CHAPTER_GATE);
    EXPECT_EQ(gate[50002], closed) << demands;
    EXPECT_EQ(gate[50003], reason) << demands;
  }
}

}  // namespace
}  // namespace sortie::headless
