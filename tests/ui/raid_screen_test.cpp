/*
 * Checks the screen that UI_OPEN_RAID_SCREEN builds: the grid of stage cells, the banner with fuel
 * and commander, and the buttons towards the check and the formation screen. Tests overlay the
 * RaidTest world, call OpenScreen and read nodes, bound events and timers. World and storage have
 * to be set first, because cells, scroll offset and countdown are worked out on opening; the fuel
 * tick reads the world again later. Choices are passed on through globals such as CURRENT_PASSID
 * and IN_BATTEL_FIELD, and trigger switches pick between handlers of the same event.
 */
#include "headless/scene/player_input.h"
#include "host/timers.h"
#include "tests/ui/raid_fixture.h"

namespace sortie::headless::raid {
namespace {

constexpr Text kBanner = "Main_InterfaceForm_TuxiUpBanner";
constexpr Text kRecovery = "TuxRecovery_Label";

class RaidScreen : public RaidTest {
 protected:
  // The second chapter's mode is given to further ones until there are that many.
  static void AddChapters(Id total) {
    // Chapters 1 and 2 already count, so two fewer than the total are added: 101 to 110 for a
    // total of 12. A total of 2 or less adds none.
    for (Id chapter = 101; chapter <= 98 + total; ++chapter) {
      World(Concat(R"({"chapters": {")", chapter, R"(": {"mode": "B_EXPANSION"}}})"));
    }
  }
  static void ShowFuel(Fund fund, double amount, double speed) {
    World(Concat(R"({"raid_fuel": )", fund, R"(, "funds": {")", fund, R"(": {"amount": )", amount,
                 R"(, "bound": 1000, "add_speed": )", speed, R"(}},
          "texts": {"AssaultText009": "{1}h", "AssaultTextAir003": "air {1}h"}})"));
    OpenScreen();
  }
};

TEST_F(RaidScreen, OpensOnTheFirstStageAndLeavesNothingBehind) {
  SetStage(R"("demands": [{"quest": 70, "value": 5}, {"quest": 71}])");
  Holder(0, "AboveBottomFrame", "root");
  global::SKIP_BATTLE_BOOL.Set(true);
  OpenScreen();
  EXPECT_FALSE(Look("AboveBottomFrame").visible);
  EXPECT_FALSE(global::SKIP_BATTLE_BOOL.Bool());
  EXPECT_EQ(global::CURRENT_PASSID.Int(), 11);
  EXPECT_EQ(Look(kControls + "_tuxizongfendikuang_Scroe").text, "12");
  EXPECT_EQ(Look(kBanner + "_ProcessBarDoll1_Text").text, "0/0");
  EXPECT_EQ(Look(kAssault).data["Chapter_ID"], 1);
  EXPECT_EQ(Pos(kAssault), (Point2D{1128000, 324000}));
  EXPECT_EQ(Look(Stage(1) + "_IMG").picture, "story");
  EXPECT_EQ(Look(Stage(2) + "_IMG").picture, "");
  Wait(17500);
  EXPECT_EQ(Pos("Main_InterfaceForm_assaultBGIMG").x, -10000);

  Click("btn_guanka_biandui");
  EXPECT_TRUE(global::HAVE_FIELD_BOOL.Bool());
  Click(kAssault);
  // One press has to take down the whole screen even after the assault button was used: the nodes,
  // the back-key entries and HAVE_FIELD_BOOL go, and the frame hidden on opening returns.
  PressBackKey();
  EXPECT_THAT(Look("Main_InterfaceForm").children, IsEmpty());
  EXPECT_THAT(Service<BackKey>().stack, IsEmpty());
  EXPECT_TRUE(Look("AboveBottomFrame").visible);
  EXPECT_FALSE(global::HAVE_FIELD_BOOL.Bool());
  EXPECT_THAT(Events(UI_RAID_SCREEN_CLOSED), SizeIs(1));
}

TEST_F(RaidScreen, UntilAStageIsChosenOnlyToneArmsTheAssault) {
  for (const double tone : {99, 100}) {
    SetTone(102, tone);
    // A StageNumber that matches no cell leaves CURRENT_PASSID at -1. The tone of card 102 then
    // decides, with 100 enough and 99 refused.
    OpenScreen({{"StageNumber", "no such button"}});
    EXPECT_EQ(global::CURRENT_PASSID.Int(), -1);
    EXPECT_FALSE(Look(kPanel + "_Word3").visible);
    EXPECT_EQ(ClickEvent(kAssault), tone < 100 ? MOUSE_RAID_ASSAULT_REFUSED : MOUSE_RAID_ASSAULT);
  }
}

TEST_F(RaidScreen, TheGridGrowsByRowsAndScrollsToTheRememberedStage) {
  // Four cells make a row of 125000, and the height does not fall below 420000: 13 chapters need 4
  // rows, 500000. Past cell 12 the offsets fit -125000 times (rows - 3 - cell / 4 rounded down),
  // with 0 as the limit. With 40 chapters, cell 27 gives 10 - 3 - 6 = 1 step and cell 28 gives
  // none, although both are in one row.
  const struct {
    Id chapters, remembered;
    double height;
    std::optional<double> offset;
  } cases[] = {{12, 12, 420000, {}},       {13, 13, 500000, 0},        {17, 10, 625000, {}},
               {40, 13, 1250000, -500000}, {40, 27, 1250000, -125000}, {40, 28, 1250000, 0}};
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    Restart();
    AddChapters(row.chapters);
    // The key ends in AREA_CODE and account as the fixture's world gives them, so it must change
    // along with them. What is kept is the cell's node name, encrypted.
    SetStorageKeyValue("AssaultContinue_A1_1001", EncryptDataToHexString(Stage(row.remembered)));
    OpenScreen();
    EXPECT_EQ(Look(kGrid).settings["content size"], (BoxList{550000, row.height}));
    EXPECT_EQ(Look(kGrid).settings["SetScrollViewContentOffset"],
              row.offset ? Box(BoxList{1, *row.offset}) : Box());
    EXPECT_EQ(GetUIObjectFather("TuXi_CurrentStage_Choose"), Stage(row.remembered));
    EXPECT_EQ(Pos(Stage(10)), (Point2D{153000, row.height - 357000}));
  }
  EXPECT_EQ(Look(Stage(9) + "_IMG_NameLabel").text, "R-09");
  EXPECT_EQ(Look(Stage(10) + "_IMG_NameLabel").text, "R-10");
}

TEST_F(RaidScreen, TheReturnFromTheFormationScreenMayOpenTheCheckAgain) {
  OpenScreen({{"StageNumber", Stage(2)}});
  Settle();
  EXPECT_EQ(global::CURRENT_PASSID.Int(), 21);
  EXPECT_FALSE(Exists(kCheck));
  // The presence of AutoCheck counts, not its value: even false opens the check, 100 ms after the
  // screen.
  OpenScreen({{"StageNumber", Stage(1)}, {"AutoCheck", false}});
  Wait(99);
  EXPECT_FALSE(Exists(kCheck));
  Wait(1);
  EXPECT_EQ(Look(kCard + "_Title").text, "One");
}

TEST_F(RaidScreen, ACellShowsItsLockOrItsProgress) {
  // Craft 1 stands at 12 of 13 and shows the lock, even with an unmet quest beside it. Quest 70 at
  // 12 of 30 shows the star count instead, while quest 71 at 3 of 30 leaves the stage open. A
  // demand on craft 2 without a value leaves the cell bare.
  const std::pair<Text, TextList> cases[] = {
      {"", {"_NameLabel", "_New"}},
      {R"("clears": 1, "stars": 2)", {"_NameLabel", "_Star_1", "_Star_2", "_Star_3"}},
      {R"("demands": [{"craft": 1, "value": 13}, {"quest": 70, "value": 30}])", {"_Mask", "_Lock"}},
      {R"("demands": [{"craft": 2}])", {}},
      {R"("demands": [{"quest": 71, "value": 30}])", {"_NameLabel", "_New"}},
      {R"("demands": [{"quest": 70, "value": 30}])", {"_Mask", "_EmptyStar", "_EmptyLabel"}},
  };
  const std::string picture = Stage(1) + "_IMG";
  for (const auto& [stage, expected] : cases) {
    Restart();
    SetStage(stage);
    OpenScreen();
    TextList shown;
    for (const std::string& node : GetNodeAllChildren(Stage(1), true)) {
      if (node.starts_with(picture + "_")) shown.push_back(node.substr(picture.size()));
    }
    EXPECT_EQ(shown, expected) << stage;
  }
  EXPECT_EQ(Look(picture + "_EmptyLabel").text, "30");
  EXPECT_THAT(Tint(picture + "_EmptyLabel"), ElementsAre(255, 0, 0));

  // Laid over the last case without Restart, so the empty list is needed to drop that case's unmet
  // demand.
  SetStage(R"("demands": [], "clears": 1, "stars": 2, "perfect_clears": 1)");
  Require(Talent("CY_LL_7"));
  OpenScreen();
  EXPECT_EQ(Look(picture + "_Star_2").picture, "kjtx-007");
  // The step is 22000, the width of kjtx-008, although the second star is kjtx-007 with a width of
  // 20000.
  EXPECT_EQ(Pos(picture + "_Star_3").x, 18000 + 2 * 22000);
  EXPECT_TRUE(Exists(Stage(1) + "_PerfectIcon"));
  EXPECT_EQ(GetUIObjectFather(kGrid + "bottom_triangle1"), Stage(1));
  EXPECT_FALSE(Exists(kGrid + "bottom_triangle2"));
}

TEST_F(RaidScreen, ATalentSumLeavesOutNegativeValuesAndLockedCellsShowTheirMarkers) {
  // 12 and 15 make 27, so 27 is met and 30 is not. Counting the -5 would give 22 and fail both.
  for (const auto& [code, unmet] : {std::pair{"CY_LL_30", true}, {"CY_LL_27", false}}) {
    Restart();
    World(R"({"cards": {"101": {"traits": {"12": 12}}, "102": {"traits": {"12": -5}},
                        "103": {"owned": true, "traits": {"12": 15}}},
              "formations": {"2": {"cards": [101, 102, 103]}}})");
    Require(Talent(code));
    SetStage(R"("demands": [{"craft": 1, "value": 13}], "perfect_clears": 1)");
    OpenScreen();
    EXPECT_TRUE(Exists(Stage(1) + "_IMG_Lock"));
    EXPECT_TRUE(Exists(Stage(1) + "_PerfectIcon"));
    EXPECT_EQ(Exists(kGrid + "bottom_triangle1"), unmet) << code;
  }
}

TEST_F(RaidScreen, AChapterOfTwoMarkersHasTwoCells) {
  // A_EXPANSION is named twice, so chapter 1 fills two cells with the same level and chapter 2
  // moves on to the third.
  World(R"({"styles": {"5005": {"items": [{"mode": "VOL_TEXT", "filter": "B_EXPANSION"},
    {"mode": "VOL_TEXT", "filter": "A_EXPANSION"}, {"mode": "VOL_TEXT", "filter": "A_EXPANSION"}]}}})");
  OpenScreen();
  EXPECT_EQ(Look(Stage(1)).data["StageNumber"], 11);
  EXPECT_EQ(Look(Stage(2)).data["StageNumber"], 11);
  EXPECT_EQ(Look(Stage(3)).data["StageNumber"], 21);
  EXPECT_FALSE(Exists(Stage(4)));
}

TEST_F(RaidScreen, TheMessengerComesWithTheModesScoreInWhichAZeroGivesWay) {
  const struct {
    int scores[3];
    bool shown;
  } cases[] = {{{90, 84, 95}, false}, {{90, 95, 0}, false}, {{80, 0, 85}, true}};
  // The results fit a running minimum over the chapters of mode M in which a 0 is replaced by the
  // next score. 80, 0, 85 runs through 80 and 0 to 85, which meets the 85 asked; 90, 95, 0 ends at
  // 0, and 90, 84, 95 stays at 84.
  for (const auto& [scores, shown] : cases) {
    World(Concat(
        R"({"chapters": {"7": {"mode": "M", "levels": [1]}, "8": {"mode": "M", "levels": [2]},
                                  "9": {"mode": "M", "levels": [3]}},
      "levels": {"1": {"score": )",
        scores[0], R"(}, "2": {"score": )", scores[1], R"(}, "3": {"score": )", scores[2], R"(}},
      "cooldowns": {"6": {"left": 45}}, "funds": {"410": {"picture": {"9": "letter"}}},
      "rules": {"1": {"tags": [97, 500], "awards": [{"fund": 1}], "demands": [{"quest": 3, "value": 85}]},
                "2": {"tags": [97, 500], "awards": [{"fund": 2}, {"fund": 410}], "demands": [{"cooldown": 6}]},
                "3": {"tags": [97, 501], "awards": [{"fund": 3}]}}})"));
    OpenScreen();
    EXPECT_EQ(Look(Stage(1)).data.Has("huobi"), shown) << scores[1];
  }
  // The last case is still on screen. Rule 2 supplies fund 410 and, through cooldown 6, the time
  // of 45; rule 3 has tag 501, which stage 11 lacks.
  EXPECT_EQ(Look(Stage(1)).data["huobi"], 410);
  EXPECT_EQ(Look(Stage(1)).data["Time"], 45);
  EXPECT_EQ(Look(Stage(1) + "_MassagerIcon").picture, "letter");
  EXPECT_EQ(Look(Stage(1) + "_MassagerIcon").state, kGreyed);
  EXPECT_FALSE(Exists(Stage(2) + "_MassagerIcon"));
}

TEST_F(RaidScreen, AnOverlayStandsWhileTheFirstStageCannotBePaid) {
  const std::string overlay = kScreen + "_EmptyBG";
  SetStage(R"("costs": [{"fund": 405}])");
  Send(UI_RAID_BLOCKING_OVERLAY);
  EXPECT_THAT(Dropped(), IsEmpty());

  OpenScreen({{"StageNumber", ""}});
  EXPECT_FALSE(Look(overlay).takes_touches);
  EXPECT_EQ(Look(overlay + "_FlightIMG").picture, "kjtx-012");
  // While the overlay stands the button has no event, not even the refusing one, so a click does
  // nothing.
  EXPECT_EQ(ClickEvent(kAssault), MOUSE_NONE);
  Click(kAssault);
  EXPECT_FALSE(Exists(kCheck));
  EXPECT_THAT(Events(MOUSE_RAID_ASSAULT_REFUSED), IsEmpty());

  // There is no air raid yet, and so nothing to pay.
  Send(UI_RAID_BLOCKING_OVERLAY, {{"IF_AIR_CRAFT", true}});
  EXPECT_FALSE(Exists(overlay));
  EXPECT_EQ(ClickEvent(kAssault), MOUSE_RAID_ASSAULT_REFUSED);

  World(
      R"({"styles": {"9": {"tags": [5050], "items": [{"mode": "VOL_TEXT", "filter": "A_EXPANSION"}]}}})");
  Send(UI_RAID_BLOCKING_OVERLAY, {{"IF_AIR_CRAFT", true}});
  EXPECT_EQ(Look(overlay + "_FlightIMG").picture, "tsts-01");
}

TEST_F(RaidScreen, TheFormationEntryForwardsWhatItsButtonCarries) {
  const Params carried{{"NoCondition", 1}, {"MainBattle", 2}, {"CheckLock", 3}, {"Field", 4}};
  for (const bool dormant : {false, true}) {
    Restart();
    // One of the two triggers is on in each round, so the click sends a single
    // UI_OPEN_FORMATION_SCREEN. Trigger 39 forwards NoCondition and MainBattle, pops the back
    // button and removes the junior form; 18 does none of this.
    SwitchTrigger("ui/AssaultUI", 18, dormant);
    SwitchTrigger("ui/AssaultUI", 39, !dormant);
    Holder(0, "Main_InterfaceForm_Junior_FormationInfoBG", "root");
    ClickNew(MOUSE_RAID_FORMATION, carried);
    const Params sent = Only(Events(UI_OPEN_FORMATION_SCREEN)).params;
    EXPECT_EQ(sent["Type"], "Enter");
    EXPECT_EQ(sent["CheckLock"], 3);
    EXPECT_TRUE(sent.Has("StageNumber"));
    EXPECT_FALSE(sent.Has("NoAttack"));
    EXPECT_EQ(global::IN_BATTEL_FIELD.Int(), 4);
    EXPECT_EQ(sent.Has("NoCondition"), !dormant);
    EXPECT_EQ(sent.Has("MainBattle"), !dormant);
    EXPECT_EQ(Events(UI_POP_BACK_BUTTON).empty(), dormant);
    EXPECT_EQ(Exists("Main_InterfaceForm_Junior_FormationInfoBG"), dormant);
  }
}

TEST_F(RaidScreen, AKeyThatTheButtonLacksKeepsWhatAnEarlierSendLeft) {
  ClickNew(MOUSE_RAID_FORMATION, {{"NoAttack", true}, {"Field", 4}});
  global::IN_BATTEL_FIELD.Set(9);
  ForgetTimeline();
  ClickNew(MOUSE_RAID_FORMATION, {{"StageNumber", "x"}});
  const Params sent = Only(Events(UI_OPEN_FORMATION_SCREEN)).params;
  EXPECT_EQ(sent["NoAttack"], true);
  EXPECT_EQ(sent["Field"], 4);
  // Field 4 is still among the parameters sent, but the global is not written when the button
  // lacks Field, so 9 stays.
  EXPECT_EQ(global::IN_BATTEL_FIELD.Int(), 9);
}

TEST_F(RaidScreen, TheChapterFinderAnswersOnlyTheMouseEventEvenWhenSwitchedOn) {
  SwitchTrigger("ui/AssaultUI", 15, false);
  SwitchTrigger("ui/AssaultUI", 14);
  // Chapter 1 now has a mode with the _SIM_ prefix and is passed over; chapter 2 is taken ahead of
  // 3.
  World(R"({"chapters": {"1": {"mode": "_SIM_B_EXPANSION"}, "3": {"mode": "C_EXPANSION"}}})");
  Send(UI_FIND_RAID_CHAPTER);
  ClickNew(MOUSE_OPEN_RAID_SCREEN);
  EXPECT_EQ(Only(Events(UI_SHOW_CHAPTER)).params["Chapter_ID"], 2);
}

TEST_F(RaidScreen, TheBannerCountsTheHoursToTheNextFuelPoint) {
  // A point is 100. At 250 with 25 an hour, 50 are missing, which takes 2 hours; 230 with 30 an
  // hour takes 2.33 and shows 3. The label rounds up, while the timer gets the rounded-down hours
  // plus one: 3 in both cases. Full fuel or a speed of 0 leaves no label and no timer.
  const struct {
    double amount, speed;
    Text fuel, recovery;
    double timer_hours;
  } cases[] = {{250, 25, "2/10", "2h", 3}, {230, 30, "2/10", "3h", 3}, {0, 100, "0/10", "1h", 2},
               {500, 40, "5/10", "3h", 3}, {99, 100, "0/10", "1h", 1}, {1000, 25, "10/10", "", 0},
               {1200, 25, "12/10", "", 0}, {250, 0, "2/10", "", 0}};
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    Restart();
    ShowFuel(405, row.amount, row.speed);
    EXPECT_EQ(Look(kBanner + "_ProcessBarDoll1_Text").text, row.fuel);
    EXPECT_EQ(GetLabelText(kRecovery), row.recovery);
    EXPECT_EQ(GetTimerLeftTime("Assault_Oil_Timer"), row.timer_hours * 3600000);
  }
}

TEST_F(RaidScreen, TheTickFollowsTheFuelUntilItIsFullOrStopsComing) {
  for (const Text end : {R"("amount": 1000)", R"("add_speed": 0)"}) {
    ShowFuel(406, 250, 25);
    World(R"({"funds": {"406": {"amount": 300}}})");
    Wait(59999);
    EXPECT_EQ(Look(kRecovery).text, "2h");
    Wait(1);
    // The tick comes a minute after opening and sees the new amount: 100 missing at 25 an hour is
    // 4 hours. For fund 406 it uses the air text, which the first label did not.
    EXPECT_EQ(Look(kRecovery).text, "air 4h");
    World(Concat(R"({"funds": {"406": {)", end, "}}}"));
    Wait(60000);
    EXPECT_FALSE(Exists(kRecovery));
    // The tick takes the label away but does not redraw the amount, so the text from opening
    // stays.
    EXPECT_EQ(Look(kBanner + "_ProcessBarDoll1_Text").text, "2/10");
  }
}

TEST_F(RaidScreen, ABannerBuiltAgainStartsItsCountdownAfresh) {
  ShowFuel(405, 250, 25);
  Wait(120000);
  EXPECT_EQ(GetTimerLeftTime("Assault_Oil_Timer"), 3 * 3600000 - 120000);
  Send(UI_RAID_BUILD_BANNER);
  EXPECT_EQ(GetTimerLeftTime("Assault_Oil_Timer"), 3 * 3600000);
}

TEST_F(RaidScreen, TheBannerShowsTheCommanderAndTheMoney) {
  constexpr Text kHead = "UpBanner_BattleForm_PlayerHead";
  World(R"({"funds": {"8": {"amount": 12345}},
            "crafts": {"1": {"max_level": 60, "exp": 29, "level_exp": 100}},
            "rules": {"1": {"achievement": "INVISIBLE", "name": "CHANGE_UNIFORM"}}})");
  OpenScreen();
  EXPECT_EQ(Look(kHead).picture, "zjm-088");
  // 29 / 100 * 100 comes out just under 29 in floating point and is cut down to 28.
  EXPECT_EQ(Look(kHead + "_ProcessBar_ExpNum").text, "28%");
  EXPECT_EQ(Look(kHead + "_Text").text, "12");
  EXPECT_EQ(Look(kBanner + "_ProcessBarDiamond_Text").text, "12345");

  // The picture is found in steps: craft 43502 has trend 2, that trend has tag 9, and the style
  // with tag 9 holds the HEAD_PIC item. A level_exp of 0 has to give 0% without dividing by it.
  World(
      R"({"crafts": {"1": {"level_exp": 0}, "43502": {"trend": 2}}, "craft_trends": {"2": {"tags": [9]}},
            "styles": {"9": {"tags": [9], "items": [{"mode": "HEAD_PIC", "picture": "mine"}]}}})");
  OpenScreen();
  EXPECT_EQ(Look(kHead).picture, "mine");
  EXPECT_EQ(Look(kHead + "_ProcessBar_ExpNum").text, "0%");
}

}  // namespace
}  // namespace sortie::headless::raid
