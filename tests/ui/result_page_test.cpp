/*
 * Checks the result page and the grade stamp that follows it. Sending UI_SETTLEMENT_RESULT slides
 * the rows in, fills two HP bars and then sends UI_SETTLEMENT_GRADE; GradeStamp sends that second
 * message itself and follows it up to UI_SETTLEMENT_AWARDS. Both work from globals that must be
 * set beforehand: BATTLE_RESULT_NUM holds the score, BATTLE_RESULT the outcome, and parallel lists
 * describe the cards. Expected times are counted from the message, so a test moves the clock to a
 * given moment before it reads positions.
 */
#include "protocol/relay_events.h"
#include "tests/ui/settlement_fixture.h"

namespace sortie::headless {
namespace {

const std::string kOwnRow = "Settlement_benfang_LAdikuang_";
const std::string kEnemyRow = "Settlement_difang_LAdikuang_";
const std::string kHeaderName = "Settlement_dingbuBG_changjingBG_Name";

class ResultPage : public SettlementTest {
 protected:
  ResultPage() {
    // The lists are in different orders, so a lookup by position would fail. Enemy 101 is first in
    // RIGHT_OUTLOOK but second in ENEMY_OUTLOOK, which makes its level 9 and its name Scout. Card
    // 102 fights but is not in LEFT_OUTLOOK. LEFT keeps 100 of 400 HP and RIGHT 100 of 200.
    World(R"({"globals": {
      "CARD_ARRAY_INBATTLE": [101, 102, 103],
      "GIRL_ARRAY_BEFOREPVE": [10, 7, 3], "GIRLEXP_ARRAY_BEFOREPVE": [80, 0, 0],
      "LEFT_OUTLOOK": [103, 101], "LEFT_HP": [100, 300], "LEFT_HPREMAIN": [100, 0],
      "RIGHT_OUTLOOK": [101, 102], "RIGHT_HP": [100, 100], "RIGHT_HPREMAIN": [0, 100],
      "ENEMY_OUTLOOK": [555, 101], "ENEMY_LV": [8, 9], "ENEMY_NAME": ["Other", "Scout"],
      "ENEMY_GEN": [2, 1]}})");
  }
  static void Show() { Send(UI_SETTLEMENT_RESULT); }
};

TEST_F(ResultPage, RowsSlideInBarsFillAndTheStampFollowsTheFullerBar) {
  Show();
  EXPECT_EQ(global::DISCONNECT_LOCATION.String(), "END_BATTLE");
  EXPECT_EQ(Look(kHeaderName).text, "Lowlands");
  EXPECT_THAT(Calls("SetScaleFitContentSize"), IsEmpty());
  WaitUntil(500);
  // At 500 ms the first own row is at 290000 while the second is still at 60000, so the rows do
  // not move together.
  EXPECT_EQ(Pos(kOwnRow + "1"), (Point2D{290000, 335000}));
  EXPECT_EQ(Pos(kOwnRow + "2"), (Point2D{60000, 281000}));
  EXPECT_EQ(Pos(kEnemyRow + "2"), (Point2D{340000, 279000}));

  WaitUntil(4000);
  // The values fit steps of 1.5 every 15 ms. The enemy's bar shows the 300 of 400 that LEFT lost,
  // and reaches 75 in 50 steps or 750 ms; the other heads for 50 and stops after 33 steps, at
  // 49.5. The stamp waits for the longer fill, hence 1700 + 750 below.
  EXPECT_EQ(Look("Settlement_benfang_xuetiaodi_jindutiao").percent, 49.5);
  EXPECT_EQ(Look("Settlement_difang_xuetiaodi_jindutiao").percent, 75);
  EXPECT_EQ(Pos("Settlement_difang_xuetiaodi"), (Point2D{70000, 38000}));
  EXPECT_EQ(Only(Events(UI_SETTLEMENT_GRADE)).time, 1700 + 750);
  EXPECT_EQ(Only(Sounds("stage_win")).time, 0);
  const Entry voice = Only(Events(UI_PLAY_VOICE));
  EXPECT_EQ(voice.time, 4000);
  EXPECT_EQ(voice.params["Attri_Label"], 1019);
}

TEST_F(ResultPage, GradesTheScoreAndHandsOverEvenWithoutAnyHp) {
  // A score of 10 is already LOSE and 51 is WIN. At 5 no outcome is found, and the sound is still
  // stage_win, because stage_lose goes with LOSE.
  const struct {
    double score;
    Text result;
    Text sound;
  } cases[] = {{5, "", "stage_win"},
               {10, "LOSE", "stage_lose"},
               {50, "LOSE", "stage_lose"},
               {51, "WIN", "stage_win"},
               {100, "WIN", "stage_win"}};
  for (const auto& [score, result, sound] : cases) {
    SCOPED_TRACE(score);
    // Restart also drops what the constructor laid down. Without HP lists there is nothing to
    // fill, and the grade follows at 1700 without the extra 750 of the first test.
    Restart();
    global::BATTLE_RESULT_NUM.Set(score);
    Show();
    Wait(1700);
    EXPECT_EQ(global::BATTLE_RESULT.String(), result);
    EXPECT_THAT(Sounds(sound), SizeIs(1));
    EXPECT_EQ(Only(Events(UI_SETTLEMENT_GRADE)).time, 1700);
  }
}

TEST_F(ResultPage, TheFirstBattleEndsInADramaInstead) {
  // With this world the page is not built, so BATTLE_RESULT and DISCONNECT_LOCATION must keep the
  // values given here. The two DEMO_BATTLE rules are sent on one after the other, 50 ms apart.
  World(R"({"assistant": {"4": {"41010": [0]}},
            "rules": {"71": {"achievement": "DEMO_BATTLE"}, "72": {"achievement": "DEMO_BATTLE"}},
            "globals": {"DISCONNECT_LOCATION": "BATTLE_DISCONNECT", "BATTLE_RESULT": "earlier"}})");
  Show();
  Wait(100);
  EXPECT_FALSE(Exists("Settlement"));
  EXPECT_EQ(global::BATTLE_RESULT.String(), "earlier");
  EXPECT_EQ(global::DISCONNECT_LOCATION.String(), "BATTLE_DISCONNECT");
  EXPECT_EQ(global::DISCONNECT_MUSIC.String(), "bgm_map_v1");
  EXPECT_EQ(Only(Events(UI_FINISH_GUIDE_STEP)).params["Encrypt_Data"], 41010);
  EXPECT_EQ(Only(Events(UI_PLAY_DRAMA)).params["NEXT_INFO"], 37011);
  EXPECT_THAT(Times(Events(CITY_CREATE_PRODUCE_LINE_ALT)), ElementsAre(0, 50));
  EXPECT_THAT(ParamOfEach(Events(CITY_CREATE_PRODUCE_LINE_ALT), "ProduceLine"),
              ElementsAre(71, 72));
}

TEST_F(ResultPage, OwnRowsTakeNothingFromTheRowAbove) {
  Show();
  // The 80 taken off is the first entry of GIRLEXP_ARRAY_BEFOREPVE, what the card had before the
  // battle.
  EXPECT_EQ(global::CURRENT_PASS_EXP.Number(), 200 + 30 - 80);
  EXPECT_EQ(Look(kOwnRow + "1").picture, "row-4");
  // Card 101 is found second in LEFT_OUTLOOK, where LEFT_HPREMAIN is 0, and this greys its row.
  EXPECT_EQ(Look(kOwnRow + "1_IconFightstar3").state, kGreyed);
  EXPECT_EQ(Look("Settlement_benfang_LV_1").colour, "IC_017");
  EXPECT_EQ(Look("Settlement_benfang_ourbattleshuxing_1").picture, "light");
  EXPECT_THAT(PicturesUnder(kOwnRow + "1_Icon_textTR"),
              ElementsAre(kLitStar, kLitStar, kUnlitStar));
  EXPECT_EQ(Look(kOwnRow + "1_Tired_TheSecond").scale_x, 50);
  EXPECT_TRUE(Exists(kOwnRow + "1_LvUp"));

  // Not in the battle's lists, without a side icon, and at an unknown marriage level.
  EXPECT_EQ(Look(kOwnRow + "2").state, kNormal);
  EXPECT_EQ(Look(kOwnRow + "2_Icon").picture, "");
  EXPECT_THAT(PicturesUnder(kOwnRow + "2_Icon_textTR"), IsEmpty());
  EXPECT_EQ(Look("Settlement_benfang_ourbattleshuxing_2").picture, "own-class");
  EXPECT_FALSE(Exists(kOwnRow + "2_Tired_TheSecond"));
  EXPECT_FALSE(Exists(kOwnRow + "2_LvUp"));

  EXPECT_FALSE(Exists(kOwnRow + "3_Icon"));
}

TEST_F(ResultPage, MedalsAndTheSpecialTagChooseTheFrame) {
  // Trend 19 at 100 outranks tag 752: the second row has both and gets hz-011, not the zdjs-057 of
  // the tag alone.
  const std::pair<Text, Text> cases[] = {
      {R"({"trends": {"20": 10}})", "zdjs-055"},
      {R"({"trends": {"19": 100}, "tags": [752]})", "hz-011"},
      {R"({"tags": [752]})", "zdjs-057"},
  };
  for (const auto& [card, frame] : cases) {
    // Sets both trends back, since World keeps what the row before left. Tags are not set back, so
    // a row without tag 752 has to stand before those with it.
    World(R"({"cards": {"101": {"trends": {"19": 1, "20": 1}}}})");
    World(Concat(R"({"cards": {"101": )", card, "}}"));
    Show();
    EXPECT_EQ(Look(kOwnRow + "1").picture, frame) << card;
  }
}

TEST_F(ResultPage, TheFriendTakesTheLastRowAndHidesTheLevelUps) {
  World(R"({"chapters": {"1": {"mode": "GATHER_MARK"}},
            "globals": {"FRIEND_RESOURCE_OUTLOOK": 102, "FRIEND_RESOURCE_LV": 33}})");
  // Five copies of 101, then six. The friend takes row 6 both times, so a sixth own card gives
  // way, and Tired_Array counts the five own rows.
  for (const IdList& cards : {IdList(5, 101), IdList(6, 101)}) {
    global::CARD_ARRAY_INBATTLE.Set(cards);
    Show();
    EXPECT_THAT(Look("Settlement_benfang").children, SizeIs(6));
    EXPECT_EQ(Look(kOwnRow + "6").picture, "zdjs-056");
    EXPECT_EQ(Look("Settlement_benfang_LV_6").text, "33");
    EXPECT_THAT(Look("Settlement_benfang").data["Tired_Array"].List(), SizeIs(5));
    EXPECT_FALSE(Exists(kOwnRow + "6_Icon"));
    EXPECT_FALSE(Exists(kOwnRow + "1_LvUp"));
  }
}

TEST_F(ResultPage, EnemyRowsAreNamedByTheHostsLists) {
  World(R"({"globals": {"BATTLE_ATTACK_TYPE": "PVP", "PVP_ENEMY_NAME": "Duelist",
                        "ENEMY_APPEARANCE_SKILL": [[2001, 0]]}})");
  Show();
  EXPECT_EQ(Look(kHeaderName).text, "Duelist");
  // The opponent's name is fitted to its space; the stage name in the first test is not.
  EXPECT_THAT(Calls("SetScaleFitContentSize", kHeaderName), SizeIs(1));
  EXPECT_EQ(global::CURRENT_PASS_EXP.Number(), 0);
  EXPECT_EQ(Look("Settlement_difang_head_1").picture, "bust-bridal");
  EXPECT_EQ(Look("Settlement_difang_head_1").state, kGreyed);
  EXPECT_EQ(Look("Settlement_difang_LV_1").text, "9");
  EXPECT_EQ(Look("Settlement_difang_name_1").text, "Scout");
  EXPECT_THAT(PicturesUnder(kEnemyRow + "1_Icon1_textTR1"), ElementsAre(kLitStar, kLitStar));
  // Enemy 101 has no HP left, which greys its head, but its stars keep their normal state.
  EXPECT_EQ(Look(kEnemyRow + "1_Icon1_textTR1Fightstar1").state, kNormal);

  // Not listed.
  EXPECT_FALSE(Exists("Settlement_difang_LV_2"));
  EXPECT_EQ(Look("Settlement_difang_name_2").text, "");
}

TEST_F(ResultPage, AReplayShowsTheRecordAgainstThePlayersDefence) {
  World(R"({"formations": {"3": {"cards": [102, 101]}},
            "globals": {"BATTLE_ATTACK_TYPE": "PVPREP", "RIGHT_OUTLOOK": [101, 102, 103]}})");
  Show();
  EXPECT_EQ(global::BATTLE_RESULT_NUM.Number(), 51);
  EXPECT_EQ(Look(kHeaderName).text, "Rival");
  EXPECT_EQ(Look(kOwnRow + "1").picture, "hz-011");
  EXPECT_EQ(Look("Settlement_benfang_head_1").picture, "bust-skin");
  EXPECT_EQ(Look("Settlement_benfang_LV_1").text, "44");
  EXPECT_THAT(PicturesUnder(kOwnRow + "1_Icon_textTR"), ElementsAre(kLitStar, kLitStar, kLitStar));
  EXPECT_FALSE(Exists(kOwnRow + "1_Tired"));
  EXPECT_EQ(Look("Settlement_benfang_xuetiaodi_tank").picture, "zdjs-005");

  // The formation's order is not the battle's.
  EXPECT_EQ(Look("Settlement_difang_name_1").text, "Aster");
  EXPECT_EQ(Look("Settlement_difang_LV_2").text, "7");
  EXPECT_THAT(PicturesUnder(kEnemyRow + "1_Icon1_textTR1"),
              ElementsAre(kLitStar, kLitStar, kUnlitStar));
  EXPECT_EQ(Look("Settlement_difang_name_3").text, "");
  EXPECT_THAT(global::ENEMY_GEN.Ids(), ElementsAre(1, 2));

  // An empty formation makes the page take its names elsewhere: row 3 is now Ration, and row 1 has
  // no level. ENEMY_GEN keeps what the first Show wrote.
  World(R"({"formations": {"3": {"cards": []}}})");
  Show();
  EXPECT_EQ(Look("Settlement_difang_name_3").text, "Ration");
  EXPECT_FALSE(Exists("Settlement_difang_LV_1"));
  EXPECT_THAT(global::ENEMY_GEN.Ids(), ElementsAre(1, 2));
}

TEST_F(ResultPage, ADefeatSpeaksItsLineAndGreysTheEnemysInsignia) {
  global::BATTLE_RESULT_NUM.Set(10);
  Show();
  Settle();
  const Entry voice = Only(Events(UI_PLAY_VOICE));
  EXPECT_EQ(voice.time, 4000);
  EXPECT_EQ(voice.params["Attri_Label"], 1020);

  const std::string icon = kEnemyRow + "1_Icon1";
  // The negative scale mirrors the icon. Its grey comes from the 0 HP of enemy 101; row 2 has 100
  // left and stays normal.
  EXPECT_EQ(Look(icon).scale_x, -100);
  EXPECT_EQ(Look(icon).state, kGreyed);
  EXPECT_EQ(Look(icon + "_TankRank1").state, kGreyed);
  EXPECT_EQ(Look(icon + "_TankRank1").scale_x, 70);
  EXPECT_EQ(Look(icon + "_textTR1Fightstar1").state, kNormal);
  EXPECT_EQ(Look("Settlement_difang_LV_1").colour, "IC_017");
  EXPECT_EQ(Pos("Settlement_benfang_enemybattleshuxing_1").x, 200000 - 23000);
  EXPECT_EQ(Pos("Settlement_difang_LV_1"), (Point2D{200000 - 27000, 2000}));
  EXPECT_EQ(Pos("Settlement_difang_name_1"), (Point2D{200000 + 10000, 40000 / 2}));
  EXPECT_EQ(Look(kEnemyRow + "2").state, kNormal);
}

// The record keeps the attacker's score; the defender's is what is left of 100.
TEST_F(ResultPage, ARecordIsScoredForItsDefender) {
  // The outcome turns over around the middle: 49 becomes 51, which is a win, and 51 becomes 49,
  // which is a defeat.
  const std::pair<double, double> cases[] = {{30, 70}, {49, 51}, {51, 49}};
  for (const auto& [assessed, score] : cases) {
    Restart();
    World(Concat(R"({"challenge_records": {"9": {"score": )", assessed,
                 R"(}}, "globals": {"BATTLE_ATTACK_TYPE": "PVPREP"}})"));
    Show();
    EXPECT_EQ(global::BATTLE_RESULT_NUM.Number(), score) << assessed;
  }
}

TEST_F(ResultPage, TheDormantPageKnowsNoTalentsOrMedals) {
  // Wakes trigger 102 in place of 145. The fixture's record, which the live page scores 51, ends
  // in LOSE here, the voice starts at 0 instead of 4000 ms, and ENEMY_GEN stays as the constructor
  // set it.
  UseDormant(102, 145);
  World(R"({"formations": {"3": {"cards": [102]}}, "globals": {"BATTLE_ATTACK_TYPE": "PVPREP"}})");
  Show();
  EXPECT_EQ(global::BATTLE_RESULT.String(), "LOSE");
  EXPECT_EQ(Only(Events(UI_PLAY_VOICE)).time, 0);
  EXPECT_THAT(Calls("SetScaleFitContentSize"), IsEmpty());
  EXPECT_EQ(Look(kOwnRow + "1").picture, "row-4");
  EXPECT_EQ(Look("Settlement_benfang_head_1").picture, "bust-101");
  EXPECT_THAT(PicturesUnder(kOwnRow + "1_Icon_textTR"), SizeIs(5));
  EXPECT_EQ(Pos("Settlement_benfang_ourbattleshuxing_1").x, 12000);
  EXPECT_EQ(Pos("Settlement_benfang_enemybattleshuxing_1").x, 173000);
  EXPECT_FALSE(Exists("Settlement_benfang_enemybattleshuxing_2"));
  EXPECT_THAT(global::ENEMY_GEN.Ids(), ElementsAre(2, 1));
}

class GradeStamp : public SettlementTest {
 protected:
  static void Stamp() {
    // The stamp's nodes hang from Settlement, which the result page builds in a real run, so a
    // bare holder has to be there before the message is sent.
    Holder(0, "Settlement", "competition");
    Send(UI_SETTLEMENT_GRADE);
  }
};

TEST_F(GradeStamp, AScoreAboveTheTableGetsTheBestGrade) {
  Stamp();
  WaitUntil(1050);
  EXPECT_EQ(Pos("Settlement_suduxian_meushizi1"), (Point2D{250000, 300000}));
  EXPECT_EQ(Pos("Settlement_suduxian_meushizi3"), (Point2D{530000, 640000}));
  EXPECT_THAT(Times(Sounds("got_mark")), ElementsAre(500, 600, 700));
  WaitUntil(4750);
  // From the letter on the steps keep their distance: zdjs-019 after 900 ms, the notice after
  // 1200, and the awards 1550 after the notice. The letter's own time fits 1100 plus 300 for each
  // word node, 2000 with three.
  EXPECT_EQ(Only(Created("S")).time, 2000);
  EXPECT_EQ(Only(Created("zdjs-019")).time, 2900);
  EXPECT_EQ(Pos("Settlement_suduxian_meushizi3"), (Point2D{796000, 577000}));
  EXPECT_EQ(Look("Settlement_suduxian_S").scale_x, 40);
  EXPECT_EQ(Pos("Settlement_suduxian"), (Point2D{1000000, 300000}));
  EXPECT_EQ(Only(Events(UI_SHOW_NOTICE_TEXT)).time, 3200);
  EXPECT_EQ(Only(Events(UI_SETTLEMENT_AWARDS)).time, 4750);
}

TEST_F(GradeStamp, LayoutFollowsTheBuildAndTheLanguage) {
  // In the ENG build Arabic swaps the two: the word goes to 350000 and the letter to 250000. The
  // older stamp, trigger 96, does not swap them and leaves the letter at 675000.
  const struct {
    Text package;
    bool arabic;
    bool dormant;
    double word_x, letter_x, corner_x;
    Millis letter_time;
  } cases[] = {
      {"", true, false, 350000, 675000, 790000, 1700},
      {"BATTLE_ENDSTYLE:ENG", false, false, 250000, 450000, 710000, 1400},
      {"BATTLE_ENDSTYLE:ENG", true, false, 350000, 250000, 710000, 1400},
      {"BATTLE_ENDSTYLE:ENG", true, true, 250000, 675000, 710000, 1400},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    Restart();
    World(Concat(R"({"package": ")", row.package, R"(", "globals": {"BATTLE_RESULT_NUM": 79}})"));
    global::IS_ARABIC_BOOL.Set(row.arabic);
    if (row.dormant) UseDormant(96, 144);
    Stamp();
    WaitUntil(row.letter_time);
    EXPECT_EQ(Only(Created("B")).time, row.letter_time);
    EXPECT_EQ(Pos("Settlement_suduxian_meushizi1").x, row.word_x);
    EXPECT_EQ(Pos("Settlement_suduxian_S").x, row.letter_x);
    // By 1200 ms after the letter the word has reached its corner, and the notice is due at that
    // same moment; the older stamp sends none.
    Wait(1200);
    EXPECT_EQ(Pos("Settlement_suduxian_meushizi1").x, row.corner_x);
    EXPECT_THAT(Events(UI_SHOW_NOTICE_TEXT), SizeIs(row.dormant ? 0 : 1));
  }
}

// Score 10 takes the first grade, which has a letter but no word art.
TEST_F(GradeStamp, AGradeWithoutWordArtStampsItsLetterAtOnce) {
  // The ENG build has a word node even for this grade, which delays the letter by 300 ms. A LOSE
  // brings no notice, so the awards follow 1200 ms after the letter in both rows.
  const struct {
    Text package;
    bool word_node;
    Millis letter, awards;
  } cases[] = {{"", false, 1100, 2300}, {"BATTLE_ENDSTYLE:ENG", true, 1400, 2600}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.package);
    Restart();
    World(Concat(R"({"package": ")", row.package,
                 R"(", "globals": {"BATTLE_RESULT_NUM": 10, "BATTLE_RESULT": "LOSE"}})"));
    Stamp();
    Settle();
    EXPECT_EQ(Exists("Settlement_suduxian_meushizi1"), row.word_node);
    EXPECT_EQ(Only(Created("D")).time, row.letter);
    EXPECT_EQ(Only(Created("zdjs-019")).time, row.letter + 900);
    EXPECT_EQ(Only(Events(UI_SETTLEMENT_AWARDS)).time, row.awards);
  }
}

// Below the first threshold, or with no thresholds at all, the grade is that of threshold 0.
TEST_F(GradeStamp, AScoreBelowTheTableTakesTheItemsOfThresholdZero) {
  // The comma at the end joins kZeroItems to the list. With the empty text in its place the list
  // holds the zero items alone and is still valid.
  constexpr Text kThresholds = R"({"mode": "SCORE", "ratio": 10, "filter": "LOSE"},
      {"mode": "SCORE", "ratio": 51, "filter": "WIN"},)";
  constexpr Text kZeroItems =
      R"({"mode": "LETTER_RESULT", "filter": "LETTER_RESULT_0", "picture": "Z"},
      {"mode": "SERIES", "filter": "SERIES_0", "picture": "zero"})";
  for (const Text thresholds : {kThresholds, Text()}) {
    SCOPED_TRACE(thresholds);
    Restart();
    World(Concat(R"({"globals": {"BATTLE_RESULT_NUM": 5}, "styles": {"1": {"items": [)", thresholds,
                 kZeroItems, "]}}}"));
    Stamp();
    Settle();
    EXPECT_EQ(Only(Created("zero")).time, 500);
    EXPECT_EQ(Only(Created("Z")).time, 1400);
    EXPECT_EQ(Only(Events(UI_SHOW_NOTICE_TEXT)).time, 2600);
    EXPECT_EQ(Only(Events(UI_SETTLEMENT_AWARDS)).time, 2600 + 1550);
  }
}

TEST_F(GradeStamp, OnlyAFirstClearIsAnnounced) {
  // The count already includes the battle just won, so 1 is a first clear and 2 is not. A cooldown
  // tagged with level 11 does not stop the notice, but one that level 12 demands does.
  const std::pair<Text, bool> cases[] = {
      {R"({"levels": {"11": {"clears": 1}}})", true},
      {R"({"levels": {"11": {"clears": 2}}})", false},
      {R"({"globals": {"BATTLE_RESULT": "LOSE"}})", false},
      {R"({"globals": {"BATTLE_ATTACK_TYPE": "PVP"}})", false},
      {R"({"chapters": {"1": {"mode": "CEREMONY_CARD2"}}})", false},
      {R"({"cooldowns": {"6": {"tags": [11], "left": 60}}})", true},
      {R"({"cooldowns": {"6": {"tags": [11], "left": 60}, "7": {"left": 60}},
           "levels": {"12": {"demands": [{"cooldown": 7}]}}})",
       false},
  };
  for (const auto& [world, announced] : cases) {
    Restart();
    World(world);
    Stamp();
    Settle();
    // The awards wait for the notice: 3200 + 1550 = 4750. Without one they come at 3200, when the
    // notice would have been sent.
    EXPECT_EQ(Only(Events(UI_SETTLEMENT_AWARDS)).time, announced ? 4750 : 3200) << world;
  }
}

}  // namespace
}  // namespace sortie::headless
