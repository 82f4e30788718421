/*
 * Checks the invokes that turn numbers and style entries into what a player sees: durations, item
 * levels, battle grades, stars, pictures and loading tips. Most of the worlds here are made of
 * styles, which are found through tags shared with a fund, trend or score. The expected values pin
 * down which entry wins when several fit, and this differs from one invoke to the next: sometimes
 * the first, sometimes the last, sometimes all in order.
 */
#include <set>

#include "tests/invoke/invoke_test.h"

namespace sortie::headless {
namespace {

using InvokeDisplay = InvokeTest;

TEST_F(InvokeDisplay, DurationsShowAtMostTwoUnits) {
  World(
      R"({"texts": {"TimeText001": "{1}D", "TimeText002": "{1}H", "TimeText003": "{1}M", "TimeText004": "{1}S",
                      "TimeText005": "{1}d", "TimeText006": "{1}h", "TimeText007": "{1}m", "TimeText008": "{1}s"}})");
  // The second unit is the one right below the first, not the next that is above zero: 3659 is 1
  // hour, 0 minutes and 59 seconds, so the zero is left out and the seconds are dropped. 90061
  // likewise stops after the hour. Negative values stay in seconds without being split.
  const std::tuple<int, Text, Text> kCases[] = {{-70, "-70s", "-70S"}, {59, "59s", "59S"},
                                                {60, "1m", "1M"},      {3599, "59m59s", "59M59S"},
                                                {3659, "1h", "1H"},    {3661, "1h1m", "1H1M"},
                                                {86400, "1d", "1D"},   {90061, "1d1h", "1D1H"}};
  for (const auto& [seconds, brief, full] : kCases) {
    EXPECT_EQ(Ask(INVOKE_DURATION_TEXT_SHORT, seconds), brief);
    EXPECT_EQ(Ask(INVOKE_DURATION_TEXT_LONG, seconds), full);
    EXPECT_EQ(AskIn(INVOKE_DURATION_TEXT_LONG_ALT, 50026, seconds)[50027], full);
  }
  // The parts run from seconds up to days: 97325 is 1 day, 3 hours, 2 minutes and 5 seconds. For
  // -61 the seconds keep the negative remainder -1, and the minutes go down to -2.
  EXPECT_EQ(Ask(INVOKE_DURATION_PARTS, 3600).Ids(), (IdList{0, 0, 1, 0}));
  EXPECT_EQ(Ask(INVOKE_DURATION_PARTS, 97325).Ids(), (IdList{5, 2, 3, 1}));
  EXPECT_EQ(Ask(INVOKE_DURATION_PARTS, -61).Ids(), (IdList{-1, -2, 0, 0}));
}

TEST_F(InvokeDisplay, AnItemIsDescribedByTheStylesOfAllItsTags) {
  // Style 1 belongs to the last tag of fund 5 although it has the lowest number, so that results
  // in tag order can be told from results in style order.
  World(R"({"funds": {"5": {"tags": [31, 90, 32]}, "6": {"tags": [33]}}, "styles": {
    "1": {"tags": [32], "items": [{"mode": "EQULEVEL", "ratio": 4}, {"mode": "EQUTYPE", "picture": "b"}, {"mode": "GETWAY", "sub_style": 8}]},
    "2": {"tags": [31], "items": [{"mode": "EQULEVEL", "ratio": 2}, {"mode": "GETWAY", "sub_style": 9}]},
    "3": {"tags": [31], "items": [{"mode": "EQUTYPE", "picture": "a"}, {"mode": "GETWAY", "sub_style": 9}]}}})");
  const Answer info = AskIn(INVOKE_EQUIPMENT_LEVEL_INFO, 50002, 5);
  // Tag 90 supplies the S. The level is 4 and not 2 because tag 32 comes after tag 31 and its
  // style overwrites the earlier level.
  EXPECT_EQ(info[50002], "S4");
  EXPECT_EQ(info[50004], 4);
  EXPECT_THAT(info[50003].Strings(), ElementsAre("a", "b"));
  // Fund 6 matches no style, so the level entries are absent from the answer rather than present
  // with a zero; the list at 50003 is the one key left.
  EXPECT_THAT(getSerialParamTableAllKeys(AskIn(INVOKE_EQUIPMENT_LEVEL_INFO, 50002, 6).table),
              ElementsAre(50003));
  // Styles 2 and 3 both point to 9, and the repeat is kept.
  EXPECT_THAT(AskIn(INVOKE_FUND_SOURCE_STYLES, 50002, 5)[50003].Ids(), ElementsAre(9, 9, 8));
  EXPECT_EQ(AskIn(INVOKE_IS_SENIOR_FUND, 50037, 5)[50038], true);
  EXPECT_EQ(AskIn(INVOKE_IS_SENIOR_FUND, 50037, 6)[50038], false);
}

TEST_F(InvokeDisplay, TheBattleGradeTakesTheHighestThresholdAndTheGradeTextCountsThem) {
  World(R"({"styles": {
    "1": {"tags": [51], "items": [{"mode": "SCORE", "ratio": 60, "filter": "f1"}, {"mode": "SCORE", "ratio": 0, "filter": "f2"},
                                  {"mode": "SCORE", "ratio": 60, "filter": "f3"}, {"mode": "SCORE", "ratio": 80, "filter": "f4"}]},
    "2": {"tags": [51], "items": [{"mode": "LETTER_RESULT", "picture": "p1", "text": "t1"}, {"mode": "LETTER_RESULT", "picture": "p2", "text": "t2"},
                                  {"mode": "LETTER_RESULT", "picture": "p3", "text": "t3"}]}}})");
  // At 60 the items f1 and f3 tie and the first wins. The picture is taken from the same position,
  // so f4 finds none among three. The text goes by how many thresholds are reached: one at 59
  // gives t1, three at 60 give t3, four at 80 go past the end. A score of 0 gets no text even
  // though the threshold 0 is reached.
  const std::tuple<int, Text, Text, Text> kCases[] = {{-1, "LOSE", "", ""},
                                                      {0, "f2", "p2", ""},
                                                      {59, "f2", "p2", "t1"},
                                                      {60, "f1", "p1", "t3"},
                                                      {80, "f4", "", ""}};
  for (const auto& [score, code, picture, text] : kCases) {
    const Answer grade = AskIn(INVOKE_BATTLE_GRADE_FOR_SCORE, 50011, score);
    EXPECT_EQ(grade[50034], code) << score;
    EXPECT_EQ(grade[50012], picture) << score;
    EXPECT_EQ(AskIn(INVOKE_GRADE_TEXT_FOR_SCORE, 50029, score)[50029], text) << score;
  }
}

TEST_F(InvokeDisplay, StarsFollowRarityUpToFour) {
  // Rarities 3 and 4 give one star less than their number, lower ones are held at 1, and 5 falls
  // out of the range and gives 0.
  for (const auto& [rarity, stars] : {std::pair{-3, 1}, {0, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 0}}) {
    EXPECT_EQ(Ask(INVOKE_STARS_FOR_VALUE, rarity), stars) << rarity;
  }
}

TEST_F(InvokeDisplay, TheLastClassMarkWins) {
  World(R"({"appearances": {"4": {"style": [
    {"mode": "MBT_MARK", "sub_style": [{"mode": "JDDT_MARK", "picture": "first"}]},
    {"mode": "MBT_MARK", "sub_style": [{"mode": "JDDT_MARK", "picture": "last"}, {"mode": "X", "picture": "x"}]},
    {"mode": "OTHER", "sub_style": [{"mode": "JDDT_MARK", "picture": "no mark"}]}]}}})");
  // Of the two MBT_MARK entries the later one overwrites the first. The entry under OTHER comes
  // later still, but its parent has the wrong mode.
  EXPECT_EQ(AskBoxes(INVOKE_APPEARANCE_ICON_FOR_CODE, 50000, {4, "JDDT_MARK"}).Primary(), "last");
  EXPECT_EQ(AskBoxes(INVOKE_APPEARANCE_ICON_FOR_CODE, 50000, {4, ""}).Primary(), "");
}

TEST_F(InvokeDisplay, HeadsComeFromTheFirstStyleOfEachTrendTag) {
  World(
      R"({"crafts": {"43502": {"trend": 3}}, "craft_trends": {"3": {"tags": [31, 32, 33]}}, "styles": {
    "1": {"tags": [31], "items": [{"mode": "HEAD_PIC", "picture": "old"}, {"mode": "HEAD_STEAM", "picture": "steam"}]},
    "2": {"tags": [32], "items": [{"mode": "HEAD_PIC", "picture": "new"}]},
    "3": {"tags": [32], "items": [{"mode": "HEAD_PIC", "picture": "second style"}]}}})");
  // Tag 32 replaces the picture found through tag 31, and style 2 is used there because it comes
  // before style 3. Tag 33 has no style and leaves the result alone.
  EXPECT_EQ(Ask(INVOKE_CRAFT_HEAD_PICTURE), "new");
  // Style 2 has no HEAD_STEAM item, so the value from tag 31 survives.
  EXPECT_EQ(Ask(INVOKE_CRAFT_HEAD_STEAM), "steam");
}

TEST_F(InvokeDisplay, LoadingTipsFitTheCommanderLevel) {
  World(R"({"styles": {"1000": {"items": [
    {"mode": "LOADINGTIPS", "position": [1, 5], "text": "up to"}, {"mode": "LOADINGTIPS", "position": [5, 9], "text": "from"},
    {"mode": "LOADINGTIPS", "position": [6, 9], "text": "later"}, {"mode": "X", "position": [1, 9], "text": "no tip"}]}}})");
  // Craft 1 has no level yet, and no LOADINGTIPS range begins below 1.
  EXPECT_EQ(Request(INVOKE_RANDOM_LOADING_TIP)[50025], "");
  World(R"({"crafts": {"1": {"level": 5}}})");
  std::set<std::string> tips;
  // At level 5 both ranges that touch 5 apply, since their ends are inclusive. The draw is random,
  // so it is repeated until a missing tip would be very unlikely; the set removes repeats and
  // sorts the texts.
  for (int draw = 0; draw < 40; ++draw)
    tips.insert(Request(INVOKE_RANDOM_LOADING_TIP)[50025].String());
  EXPECT_THAT(tips, ElementsAre("from", "up to"));
}

}  // namespace
}  // namespace sortie::headless
