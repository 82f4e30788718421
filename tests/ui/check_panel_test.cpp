/*
 * Checks the panel that a player sees before a raid stage, both for real stages and for the dummy
 * battle, a simulation copy of a stage. Tests describe stage, cards and formation as JSON laid
 * over the fixture's world, enter through a click that carries a control, and read the nodes,
 * events and globals that result. Much of the state lives in globals and in stored keys, so it
 * passes from one entry to the next unless Restart is called, and several tests depend on that. A
 * card's tone is judged as a percentage of 200, and below 50 it counts as tired.
 */
#include "headless/scene/player_input.h"
#include "tests/ui/raid_fixture.h"

namespace sortie::headless::raid {
namespace {

constexpr Text kAttack = "_assault_AttackBG";
constexpr Text kFormation = "btn_guanka_zhengbei";
const std::string kScore = kHolder + "_Score";

// Enters the panel by a control. The heads and skill buttons are numbered from 1 in the order of
// the formation.
class RaidCheckPanel : public RaidTest {
 protected:
  // From one of the host's own screens, for stage 11 unless the control says otherwise.
  static void Enter(const Params& more = {}) {
    // Values in more win over the default stage. The main forms are built anew each time, so a
    // test can enter again without a restart.
    Params control{{"PassID", 11}};
    control.Merge(more);
    CreateMainForms();
    ClickNew(MOUSE_RAID_ASSAULT, control);
  }
  // Fills formation 2 with 101 to 106. The order matters to the tests: 106 is in the sixth place,
  // which has rules of its own.
  static void FieldSixCards() {
    World(R"({"cards": {"103": {}, "104": {}, "105": {}, "106": {}},
              "formations": {"2": {"cards": [101, 102, 103, 104, 105, 106]}}})");
  }
  static std::string Head(int slot) { return Concat(kCard, "_HeadBottom", slot); }
  static std::string SkillButton(int slot) { return Concat(kCard, "_SkillBottom", slot); }
};

// Reaches the panel through the dummy button of the raid screen instead of a control. Level 31 is
// the simulation copy of stage 11.
class RaidDummyBattle : public RaidCheckPanel {
 protected:
  // The price is 30 of the given fund, so the default amount just covers it. The second cost, of
  // value 0, must not count as a shortfall.
  static void Prepare(Fund fund = 8, double owned = 30) {
    World(Concat(R"({"levels": {"31": {"costs": [{"fund": )", fund,
                 R"(, "value": 30}, {"fund": 2, "value": 0}]}},
      "funds": {")",
                 fund, R"(": {"name": "Scrip", "diamond_price": 3, "amount": )", owned, "}}}"));
    OpenScreen();
    Click(kDummyButton);
  }
};

TEST_F(RaidCheckPanel, EachEntryCheckTurnsThePlayerBackWithItsReason) {
  const struct {
    Text world;
    Params control;
    UiMessageId answer;
    Text key;
    Box value;
  } cases[] = {
      {"{}", {{"PassID", 0}}, UI_SHOW_TOAST, "Client_Hint", "no stage"},
      {R"({"formations": {"2": {"cards": []}}})",
       {},
       UI_SHOW_WARNING_TOAST,
       "Client_Hint",
       "nobody"},
      {R"({"cards": {"102": {"tone": 129}}, "levels": {"11": {"tone": 30}}})",
       {{"Friend_Pass", false}},
       UI_TIRED_CARD_NOTICE,
       "Card_ID",
       102},
      {R"({"globals": {"IN_SEMAPHORE_BOOL": true}})",
       {},
       UI_SHOW_WARNING_TOAST,
       "Client_Hint",
       "first"},
  };
  // The demands are in force in every row. In the second one the single warning still says
  // "nobody", so the empty formation is answered first and the demands are not reached. In the
  // third, 129 of 200 is 64 percent and 30 is 15, which leaves 49, one below the limit.
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    Restart();
    World(R"({"texts": {"MonteCarlo002": "no stage", "CustomHint008": "nobody"}})");
    Require(R"({"mode": "RAID_XQ", "text": "first", "filter": "CY_YY_0", "demands": [{"fund": 1}]},
               {"mode": "RAID_XQ", "text": "second", "demands": [{"fund": 1}]})");
    World(row.world);
    Enter(row.control);
    EXPECT_EQ(Only(Events(row.answer)).params[row.key], row.value);
    EXPECT_FALSE(Exists(kScreen));
  }
  // A refused entry leaves the flag standing, whereas the entry below, which opens the panel,
  // clears it.
  EXPECT_TRUE(global::IN_SEMAPHORE_BOOL.Bool());

  // Both percentages lose their fraction: 65 less 15.
  World(
      R"({"funds": {"1": {"amount": 1}}, "cards": {"102": {"tone": 130}}, "levels": {"11": {"tone": 31}}})");
  Enter({{"Semaphore_Bool", true}});
  EXPECT_TRUE(Exists("Main_InterfaceForm_BaseBG"));
  EXPECT_FALSE(global::IN_SEMAPHORE_BOOL.Bool());
}

TEST_F(RaidCheckPanel, OpensOnTheControlsStageInPlaceOfTheLineupScreen) {
  World(R"({"levels": {"21": {"prologue": [1, 2]}}, "globals": {"MOSKILL_SELECTED_ARRAY": [1]},
    "dramas": {"1": {"entries": [{"mode": "PLOT_DESC", "text": "a"}, {"mode": "PLOT_DESC", "text": "b"}, {"text": "c"}]}}})");
  // These two nodes stand for the lineup screen. With them up, the battle background is taken away
  // and BaseBG is missing, though the plain entry in the test above has it.
  Holder(0, "Main_InterfaceForm_lineupditu", "root");
  Holder(0, "Main_InterfaceForm_BattleBG_chuji", "root");
  Enter({{"StageNumber_Int", 21}, {"StageNumber", "button"}});
  EXPECT_FALSE(Exists("Main_InterfaceForm_BattleBG_chuji"));
  EXPECT_FALSE(Exists("Main_InterfaceForm_BaseBG"));
  EXPECT_THAT(global::MOSKILL_SELECTED_ARRAY.List(), IsEmpty());
  EXPECT_EQ(Look(kCard + "_Title").text, "Two");
  // Of the two descriptions in the drama the last is shown, and the entry without a mode is passed
  // over.
  EXPECT_EQ(Look(kCard + "_Word").text, "b");
  EXPECT_EQ(Only(Calls("SetCurChapterLevel")).args, BoxList{21});
  EXPECT_THAT(Events(UI_DRAW_ENEMY_INFO), SizeIs(1));

  Click(kFormation);
  const Params sent = Only(Events(UI_OPEN_FORMATION_SCREEN)).params;
  EXPECT_EQ(sent["StageNumber"], "button");
  EXPECT_EQ(sent["AutoCheck"], true);
}

TEST_F(RaidCheckPanel, TheSixthCardIsNeverTooTiredAndMayBeAFriends) {
  FieldSixCards();
  // 99 of 200 is 49 percent once the fraction is dropped, which is tired. The attack goes through
  // because the sixth place is not checked; its red mark appears and has faded after three
  // seconds.
  SetTone(106, 99);
  Enter();
  EXPECT_EQ(ClickEvent(kAttack), MOUSE_ATTACK_LEVEL);
  EXPECT_EQ(Look(kFormation).data["Friend_Index"], 7);
  EXPECT_EQ(Pos(Head(6)), (Point2D{640000, 218000}));
  EXPECT_FALSE(Exists(Head(5) + "_RedBottom"));
  Wait(3000);
  EXPECT_EQ(Look(Head(6) + "_RedBottom").opacity, 0);

  SetTone(105, 99);
  Enter();
  Click(kAttack);
  EXPECT_EQ(Only(Events(UI_TIRED_CARD_NOTICE)).params["Card_ID"], 105);

  SetTone(105, 100);
  SetTone(106, 100);
  // A friend's pass gives the sixth place to the friend, so the player's own sixth head and skill
  // button are not drawn and the index becomes 6 instead of 7.
  Enter({{"Friend_Pass", 77}, {"StageNumber", 5}});
  EXPECT_EQ(ClickEvent(kFormation), 40710);
  EXPECT_EQ(Look(kFormation).data["Friend_Pass"], 77);
  EXPECT_EQ(Look(kFormation).data["Current_Pass"], 5);
  EXPECT_EQ(Look(kFormation).data["Friend_Index"], 6);
  EXPECT_TRUE(Exists(SkillButton(5)));
  EXPECT_FALSE(Exists(Head(6)) || Exists(SkillButton(6)));
}

TEST_F(RaidCheckPanel, TheEntryCountsEveryCardAndTheLevelsWithheldTone) {
  FieldSixCards();
  SetTone(106, 99);
  // With Semaphore_Bool the tone is checked at the entry, for the sixth card too. A plain Enter
  // skips that check and leaves it to the attack button.
  Enter({{"Semaphore_Bool", true}});
  EXPECT_EQ(Only(Events(UI_TIRED_CARD_NOTICE)).params["Card_ID"], 106);

  // 60 less 15 is tired at the entry; the attack button withholds nothing.
  SetTone(106, 200);
  SetTone(102, 120);
  SetStage(R"("tone": 30)");
  Enter({{"Semaphore_Bool", true}});
  // There was no restart, so this counts the notice of the first entry as well.
  EXPECT_THAT(Events(UI_TIRED_CARD_NOTICE), SizeIs(2));
  EXPECT_FALSE(Exists(kCheck));
  // Card 102 is at 60 percent, above the limit of 50 when nothing is taken off, so the same card
  // that was refused at the entry may attack.
  Enter();
  EXPECT_EQ(ClickEvent(kAttack), MOUSE_ATTACK_LEVEL);
}

TEST_F(RaidCheckPanel, TheSkipToggleIsEarnedAndRemembered) {
  const struct {
    int score;
    bool semaphore;
    Text package;
    Level last_skipped;
    Text stored;
    bool shown, on;
  } cases[] = {
      {91, true, "", 11, "On", false, false},
      {100, false, "", 11, "On", false, false},
      {92, true, "", 21, "", true, false},
      {92, true, "", 11, "", true, true},
      {0, false, "SKIP_BATTLE:ON", 21, "On", true, true},
      {92, true, "", 11, "On", true, true},
  };
  // The toggle is shown for a score of 92 or more together with the semaphore, or whenever the
  // package turns it on. Once shown, it is on if this stage was the last one skipped or "On" is
  // stored. A hidden toggle clears the flag that was set beforehand.
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    Restart();
    SetStage(Concat(R"("score": )", row.score));
    World(Concat(R"({"package": ")", row.package, R"("})"));
    SetStorageKeyValue("SkipFight", row.stored);
    global::SKIP_BATTLE_BOOL.Set(true);
    global::LAST_SKIP_CHAPTER.Set(row.last_skipped);
    Enter(row.semaphore ? Params{{"Semaphore_Bool", true}} : Params{});
    EXPECT_EQ(Exists(kCard + "_bottonone"), row.shown);
    EXPECT_EQ(global::SKIP_BATTLE_BOOL.Bool(), row.on);
    // Being on takes a single press, also in the last row, where both reasons hold; a second press
    // would switch it off again.
    EXPECT_THAT(Events(MOUSE_SKIP_TOGGLE), SizeIs(row.on));
  }
}

TEST_F(RaidCheckPanel, TheScorePlateShowsStarsOrAFriendsGrade) {
  Enter({{"Friend_Pass", 1}});
  EXPECT_EQ(Look(kScore + "_Word").picture, "jddt-038");
  EXPECT_THAT(Look(kScore).children, SizeIs(1));

  SetStage(R"("clears": 1, "stars": 2, "score": 95)");
  TagStage("25226050");
  Enter();
  EXPECT_EQ(Look(kScore + "_Star_2").picture, "kjtx-040");
  EXPECT_EQ(Look(kScore + "_Star_3").picture, "kjtx-041");
  // Only a stage that the control names counts as an air stage.
  Enter({{"PassID", 0}});
  EXPECT_EQ(Pos(kScore + "_Star_2"), (Point2D{50000, 70000}));

  // A SCORE item gives the limit for the letter that follows it. Stage 11 has 95, enough for S,
  // but the chapter also holds level 10 with 60, and the grade shown for it is B.
  World(
      R"({"chapters": {"1": {"levels": [10, 11]}}, "levels": {"10": {"score": 60}}, "texts": {"chapter017": "best"},
    "styles": {"51": {"tags": [51], "items": [{"mode": "SCORE", "ratio": 60}, {"mode": "LETTER_RESULT", "picture": "B"},
                                               {"mode": "SCORE", "ratio": 90}, {"mode": "LETTER_RESULT", "picture": "S"}]}}})");
  Enter({{"Friend_Pass", 1}});
  EXPECT_EQ(Look(kScore + "_Word").picture, "B");
  EXPECT_EQ(Look(kScore + "_Text").text, "best");
}

TEST_F(RaidCheckPanel, TheFieldPlatesShowTheTerrainAndItsRanges) {
  const std::string plate = kCard + "_FeildBottom";
  // Joins the two numbers of a plate. Both are empty when the terrain has no skills, which leaves
  // just the dash.
  const auto range = [&](int number) {
    return Look(Concat(plate, number, "_NumIcon1")).text + "-" +
           Look(Concat(plate, number, "_NumIcon2")).text;
  };
  Enter();
  EXPECT_EQ(Look(plate + "1_Icon").picture, "pvp-036");
  EXPECT_FALSE(Exists(plate + "1_Artexone"));
  EXPECT_EQ(range(2), "-");

  World(R"({"fields": {"4": {"skills": [1, 2, 3, 4], "style": [
      {"mode": "TERRAIN_ICON", "picture": "first"}, {"mode": "TERRAIN_ICON", "picture": "last"},
      {"mode": "TERRAIN_TEXT_ICON", "picture": "wet"}, {"mode": "TERRAIN_TEXT_ICON", "picture": "land"}]}},
    "skills": {"1": {"tags": [3309], "description": "300,0,800|more,words"}, "2": {"tags": [3310], "description": "5,0,1"},
               "3": {"description": "900,800,700"}, "4": {"tags": [3309], "description": "1,2,3,|"}}})");
  Enter();
  EXPECT_EQ(Look(plate + "1_Icon").picture, "last");
  EXPECT_EQ(Look(plate + "1_Artexone").picture, "wet");
  // The third number comes first and then the first one, and the text after the bar is ignored:
  // "300,0,800|more,words" gives 800-300. Skill 4 carries the same tag 3309, but the first skill
  // with it is taken.
  EXPECT_EQ(range(2), "800-300");
  EXPECT_EQ(range(3), "1-5");
  EXPECT_FALSE(Look(plate + "4").visible);

  World(R"({"package": "INVERT_TERRAIN_TEXT:ON"})");
  // The dummy panel has a single range plate and reads it from the third skill, which has no tag:
  // "900,800,700" gives 700-900. The package setting picks the second text icon instead of the
  // first.
  Send(UI_DUMMY_CHECK_PANEL);
  EXPECT_EQ(Look(plate + "1_Artexone").picture, "land");
  EXPECT_EQ(range(2), "700-900");
  EXPECT_EQ(Pos(plate + "2").x, 550000);
  EXPECT_FALSE(Exists(plate + "3"));
}

// Follows a chain from the card's trains over their craft and its tag to a style that names a
// counter. Card 101 stands at trend 2, which train 1 accepts and train 2 does not, so it has
// tracks but neither winch nor stove. Mud still shows because winch is missing, cold because stove
// is, and fog has no counter to miss.
TEST_F(RaidCheckPanel, EachUnmetCounterShowsTheDebuffThatItBelongsTo) {
  World(R"({"fields": {"4": {"style": [{"mode": "ENV_ITEM", "sub_style": 40}]}},
    "styles": {"40": {"tags": [601], "items": [
        {"mode": "ANTI", "picture": "fog"},
        {"mode": "ANTI", "picture": "mud", "sub_style": [{"mode": "INDEX_FUNCTION", "picture": "tracks"},
                                                         {"mode": "INDEX_FUNCTION", "picture": "winch"}]},
        {"mode": "ANTI", "picture": "cold", "sub_style": [{"mode": "INDEX_FUNCTION", "picture": "stove"}]}]},
      "41": {"tags": [41], "items": [{"mode": "INDEX_FUNCTION", "picture": "tracks"}]},
      "42": {"tags": [42], "items": [{"mode": "INDEX_FUNCTION", "picture": "stove"}]}},
    "crafts": {"8": {"tags": [41]}, "9": {"tags": [42]}},
    "trains": {"1": {"trends": [2], "demands": [{"craft": 8}]}, "2": {"trends": [3], "demands": [{"craft": 9}]}},
    "cards": {"101": {"tags": [601], "trends": {"5": 2}, "trains": {"5": [1, 2]}}, "102": {"tags": [602]}}})");
  Enter();
  const std::string band = Head(1) + "_BlackBottom";
  EXPECT_THAT(Look(band).children, SizeIs(3));
  EXPECT_EQ(Look(band + "_Attri1").picture, "mud");
  EXPECT_EQ(Look(band + "_Attri2").picture, "cold");
  EXPECT_EQ(Look(band + "_FieldAttri1").picture, "tracks");
  // Card 102 does not carry the tag 601 of the environment's style, so none of its debuffs apply.
  EXPECT_THAT(Look(Head(2) + "_BlackBottom").children, IsEmpty());
}

TEST_F(RaidCheckPanel, UsableSkillsAreChosenAllAtFirstAndThenAsBefore) {
  FieldSixCards();
  for (const Card card : {101, 102, 103}) {
    World(Concat(R"({"cards": {")", card,
                 R"(": {"talents": {"17": {"1": 5}}, "faculty_levels": {"17": 1}}}})"));
  }
  World(R"({"faculties": {"5": {"skills": [6]}}, "skills": {"6": {"icon": "rally"}},
    "levels": {"11": {"decisions": {"3": [1]}}}, "decisions": {"1": {"costs": [{"fund": 1}]}},
    "models": {"106": {"style": [{"mode": "MEDAL", "ratio": 1}]}}, "pictures": {"jy-043": [90000, 90000]}})");
  Enter();
  // Nothing was chosen before, so the usable skills are all taken. 103 has the skill too, but the
  // decision on the third place costs a fund that the player lacks, which greys its button.
  EXPECT_THAT(global::MAGIC_SKILL_CARD_ARRAY.Ids(), ElementsAre(101, 102));
  EXPECT_EQ(Look(SkillButton(1) + "_SkillIcon").picture, "rally");
  EXPECT_EQ(Look(SkillButton(3)).state, kGreyed);
  EXPECT_THAT(Look(SkillButton(4)).events, IsEmpty());
  // All the buttons go by the last head's frame.
  EXPECT_EQ(Pos(SkillButton(2)), (Point2D{45000 + 122000, 123000}));

  // An earlier choice is kept as far as it can be: 103 is greyed and 999 is not in the formation,
  // which leaves 102.
  global::MAGIC_SKILL_CARD_ARRAY.Set(IdList{102, 103, 999});
  Enter();
  EXPECT_THAT(global::MAGIC_SKILL_CARD_ARRAY.Ids(), ElementsAre(102));
  // A card chosen twice is pressed twice, and so chosen and let go again.
  global::MAGIC_SKILL_CARD_ARRAY.Set(IdList{101, 101});
  // The entries above pressed skill buttons as well, so their events have to go before the presses
  // are counted.
  ForgetTimeline();
  Enter();
  EXPECT_THAT(Events(MOUSE_SKILL_CHOICE), SizeIs(2));
  EXPECT_THAT(global::MAGIC_SKILL_CARD_ARRAY.Ids(), IsEmpty());
  Click(kBackground + "_back_BT");
  EXPECT_THAT(global::MAGIC_SKILL_CARD_ARRAY.Ids(), IsEmpty());
  EXPECT_FALSE(Exists(kCheck));
}

// The dummy battle replaces the current stage with its copy while its panel is open, so closing
// must put stage 11 and chapter 3 back, or the raid screen would carry on with level 31.
TEST_F(RaidDummyBattle, ClosingItsPanelBringsTheStageBack) {
  FieldSixCards();
  global::CURRENT_FORMATION_PARAM.Set(49513);
  Prepare();
  EXPECT_EQ(global::CURRENT_PASSID.Int(), 31);
  EXPECT_THAT(Events(CARD_SET_CURRENT_LEVEL), SizeIs(1));  // The stage click's.
  EXPECT_EQ(Look(kCard + "_Title").text, "Drill");
  EXPECT_EQ(Look(kFormation).picture, "jddt-027");
  EXPECT_FALSE(Look(kFormation).data.Has("Friend_Index"));
  EXPECT_TRUE(Exists(SkillButton(6)));
  EXPECT_FALSE(Exists(kHolder + kStrip));

  PressBackKey();
  EXPECT_FALSE(Exists(kCheck));
  // The panel has taken its own entry off the back stack, which leaves the one of the raid screen
  // beneath it.
  EXPECT_THAT(Service<BackKey>().stack, ElementsAre(kControls + "_back_BT"));
  EXPECT_EQ(global::CURRENT_PASSID.Int(), 11);
  EXPECT_EQ(global::CURRENT_CHAPTER_ID.Int(), 3);

  // A stage without a simulation copy.
  global::CURRENT_FORMATION_PARAM.Set(49504);
  Click(Stage(2));
  Click(kDummyButton);
  EXPECT_EQ(Look(kAttack).data["PassID"], 0);
  EXPECT_EQ(Look(kFormation).picture, "");
}

TEST_F(RaidDummyBattle, OnlyAShortfallOfRaidMoneyOpensTheDialog) {
  // A marker that the dialog must leave as it is, since a dummy battle has no production rule to
  // store there.
  global::LACKMONEY_PRODUCE.Set(77);
  // Both rounds hold 28 of 30 and neither starts the battle. The single dialog expected below
  // comes from fund 8; fund 1 is short by the same amount and opens none. The price offered is the
  // 2 missing at 3 each, which makes 6.
  for (const Fund fund : {1, 8}) {
    World(R"({"texts": {"LackMoneyInfo001": "No {1}", "LackMoneyInfo002": "{1} more {2}"}})");
    Prepare(fund, 28);
    EXPECT_EQ(Look(kAttack + "_Num").colour, "IC_024");
    Click(kAttack);
  }
  EXPECT_THAT(Events(UI_RAID_FLY_BY), IsEmpty());
  const Params dialog = Only(Events(UI_LACK_MONEY_DIALOG)).params;
  EXPECT_EQ(dialog["Title"], "No Scrip");
  EXPECT_EQ(dialog["Text"], "2 more Scrip");
  EXPECT_EQ(global::LACKMONEY_PRICE.Int(), 6);
  EXPECT_EQ(global::LACKMONEY_LOCATION.String(), "DUMMY_BATTLE");
  EXPECT_EQ(global::LACKMONEY_PRODUCE.Int(), 77);
}

TEST_F(RaidDummyBattle, APlaneFliesByIntoTheBattle) {
  constexpr Text kPlane = "Main_InterfaceForm_Senior_assaultBG_Blackditu_plane";
  Prepare();
  EXPECT_EQ(Look(kAttack + "_Num").colour, "SC_058");
  Click(kAttack);
  EXPECT_THAT(Times(Sounds("tuxifeiji")), ElementsAre(0));
  EXPECT_EQ(Look(kPlane).opacity, 200);
  Wait(1000);
  EXPECT_EQ(Look(kPlane).opacity, 255);
  EXPECT_EQ(Pos(kPlane), (Point2D{480000, 270000}));
  // Runs the flight to its end: the wait box comes up at 1500 while the plane is still on its way,
  // and the end is reported at 2000, after which the whole backdrop is gone.
  Settle();
  EXPECT_FALSE(Exists("Main_InterfaceForm_Senior_assaultBG"));
  EXPECT_THAT(Times(Events(UI_SHOW_WAIT_BOX)), ElementsAre(1500));
  EXPECT_EQ(Only(Events(UI_FLY_BY_OVER)).time, 2000);
  EXPECT_EQ(Only(Events(UI_FLY_BY_OVER)).params["Dummy_Battle"], true);
}

// The flag of a dummy battle outlives the battle, so it has to be cleared by whatever comes next,
// either a click on another stage or a direct entry. If it stayed, leaving the next panel could
// bring back the wrong stage.
TEST_F(RaidDummyBattle, OneThatWasFoughtLeavesNoTraceOnTheNextStage) {
  for (const bool by_stage_click : {true, false}) {
    Prepare();
    Click(kAttack);
    Settle();
    // Without this the checks below would pass even if the dummy battle had not set the flag at
    // all.
    ASSERT_TRUE(global::BOOL_DUMMY_BATTLE.Bool());
    if (by_stage_click) {
      Click(Stage(2));
      EXPECT_FALSE(global::BOOL_DUMMY_BATTLE.Bool());
    }
    Enter({{"PassID", 21}});
    EXPECT_FALSE(global::BOOL_DUMMY_BATTLE.Bool());
    Click(kBackground + "_back_BT");
    EXPECT_EQ(global::CURRENT_PASSID.Int(), 21);
    // There is no restart between the rounds, so the stored key is emptied by hand and the second
    // round does not find a value from the first.
    SetStorageKeyValue("AssaultContinue_A1_1001", "");
  }
}

}  // namespace
}  // namespace sortie::headless::raid
