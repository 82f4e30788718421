/*
 * Checks the map of the base: the buildings with their badges and demands, the countdown of an
 * upgrade, the guide for a novice, and the bubbles and list for work in progress. A test lays down
 * the world, opens the map or taps a plot, and then changes the world and lets a second pass or
 * sends UI_REFRESH_BASE_MAP, since one of these carries the change to the screen. Messages gives
 * the ids sent to the host in order, so opening and closing are compared as whole sequences. The
 * older map runs through the same fixture after UseOlder.
 */
#include "tests/ui/base_screen_fixture.h"

namespace sortie::headless {
namespace {

using BaseMap = BaseScreenTest;

TEST_F(BaseMap, DrawsABuildingForEachMarkedPlot) {
  OpenMap();
  EXPECT_THAT(Messages(), ElementsAre(34870, 41000, 34878, 39713));
  // This is the largest unsigned 32-bit number, so it would not survive being held in a signed
  // 32-bit integer.
  EXPECT_EQ(global::DEVELOP_FORMULA_FUND.Int(), 4294967295);
  EXPECT_EQ(Look(kLayer + "_BaseConstructionsTextBottom_BaseConstructionsText").text, "Base");

  // Plates are placed relative to the tap area: the name 56000 lower in y, the level 48000 lower
  // in x and 28000 in y.
  EXPECT_EQ(Pos(TouchArea(kMint)), (Point2D{200000, 400000}));
  EXPECT_EQ(Pos(Building(kMint, "_TextBottom")), (Point2D{200000, 344000}));
  EXPECT_EQ(Pos(Building(kMint, "_LevelBottom")), (Point2D{152000, 372000}));
  EXPECT_EQ(Look(Building(kMint, "_LevelBottom_LevelText")).text, "1");
  EXPECT_EQ(Look(Building(kMint)).scale_x, 50);
  EXPECT_EQ(Look(Building(kHostPlot)).scale_x, 60);
  EXPECT_TRUE(Exists(Building(kAirfield)));
  EXPECT_FALSE(Exists(Building(7)));

  // Rule 900 now has an unmet demand, so the airfield must vanish on the refresh. The German label
  // uses font size 32 at half scale, which fills the room of the 16 on the older map.
  World(R"({"rules": {"900": {"demands": [{"craft": 1}]}}, "globals": {"IS_GERMAN_BOOL": true}})");
  Send(UI_REFRESH_BASE_MAP);
  EXPECT_FALSE(Exists(Building(kAirfield)));
  EXPECT_EQ(Look(Building(kMint, "_TextBottom_Text")).font_size, 32);
  EXPECT_EQ(Look(Building(kMint, "_TextBottom_Text")).scale_y, 50);
}

// Arrow, build badge and bar exclude each other, and a building at its top level has none of them.
// The fill is the share of time that has passed: 9 of 10 seconds left give 10, and 150 left of 600
// give 75. A hidden bar has a fill too.
TEST_F(BaseMap, BadgesTellWhatCanBeStarted) {
  const struct {
    Text world;
    bool arrow, can_build, bar;
    double fill;
  } kCases[] = {
      {"{}", true, false, false, 100},
      {R"({"funds": {"1": {"amount": 99}}})", false, false, false, 100},
      {R"({"rules": {"301": {"demands": [{"craft": 1}]}}})", false, false, false, 100},
      {R"({"rules": {"301": {"left": 150}}})", false, false, true, 75},
      {R"({"crafts": {"18503": {"level": 0}}})", false, true, false, 0},
      {R"({"crafts": {"18503": {"level": 0}}, "rules": {"300": {"seconds": 10, "left": 9}}})",
       false, false, true, 10},
      {R"({"crafts": {"18503": {"level": 2}}})", false, false, false, 0},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.world);
    Restart();
    World(row.world);
    OpenMap();
    EXPECT_EQ(Exists(Building(kMint, "_TextBottom_LevelUp")), row.arrow);
    EXPECT_EQ(Exists(Building(kMint, "_RedBottom")), row.can_build);
    EXPECT_EQ(Look(OnMap("_StructureProgressBar", kMint)).visible, row.bar);
    EXPECT_DOUBLE_EQ(Look(OnMap("_StructureProgressBar", kMint)).percent, row.fill);
  }
}

// The mint and the port are both unbuilt and locked. The mint names the craft and level it waits
// for, while the port waits for a quest and gets an empty text and no box.
TEST_F(BaseMap, ALockedBuildingNamesOnlyItsOwnDemand) {
  Tap(kMint, R"({"crafts": {"18503": {"level": 0}, "18505": {"level": 0}},
    "rules": {"300": {"demands": [{"craft": 18501, "value": 3}]}, "500": {"demands": [{"quest": 1}]}}})");
  EXPECT_EQ(Look(Building(kMint)).picture, "gjd-013");
  EXPECT_EQ(Look(Building(kMint, "_Text")).text, "Command Lv3");
  EXPECT_EQ(Pos(Building(kMint, "_Text")), (Point2D{50000, 98000}));
  EXPECT_EQ(Look(TouchArea(kMint) + "_TextBottom_Text").text, "Mint");
  EXPECT_FALSE(Exists(Building(kMint, "_LevelBottom")));
  // These keys must be absent, not just empty, on a building that is not built yet. LevelUpButton
  // is still kept.
  for (const Text key : {"AutoControl", "Marker", "Call_Out", "Collect_Money",
                         "HarvestBubbleButton", "Money_Bubble"}) {
    EXPECT_FALSE(Look(TouchArea(kMint)).data.Has(key)) << key;
  }
  EXPECT_EQ(Node(TouchArea(kMint)).Kept("LevelUpButton"), Building(kMint));
  EXPECT_EQ(Look(Building(kPort, "_Text")).text, "");
  EXPECT_EQ(Node(TouchArea(kPort)).Kept("ERROR"), "");
  EXPECT_FALSE(Exists(Building(kPort, "_Box")));

  EXPECT_EQ(Look(Ring("_LevelUp")).state, kGreyed);
  // A greyed button still takes the click and answers with the demand that is missing.
  Click(Ring("_LevelUp"));
  EXPECT_EQ(Only(Events(UI_SHOW_WARNING_TOAST)).params["Client_Hint"], "Needs [Command] at [3]");
}

// Two upgrades run, and the later one, 301, gets the countdown. Its label stays empty until the
// first tick turns 62 seconds into 61. After the second tick 60 of 600 are left, so the bar stands
// at 90.
TEST_F(BaseMap, TheLastRunningUpgradeIsCountedDownAndWatched) {
  World(R"({"rules": {"101": {"seconds": 50, "left": 40}, "301": {"left": 62}}})");
  OpenMap();
  const std::string label = OnMap("_StructureProgressBar", kMint, "_TimeText");
  EXPECT_EQ(Look(label).text, "");
  Wait(1000);
  EXPECT_EQ(Look(label).text, "1m1s");
  Wait(1000);
  EXPECT_DOUBLE_EQ(Look(OnMap("_StructureProgressBar", kMint)).percent, 90);
  EXPECT_EQ(Look(OnMap("_StructureProgressBar", kHostPlot, "_TimeText")).text, "");

  Send(UI_PRODUCE_LINE_STATUS_CHANGED, {{"CurrentLine", 101}});
  EXPECT_THAT(Events(UI_REFRESH_BASE_MAP), IsEmpty());
  Send(UI_PRODUCE_LINE_STATUS_CHANGED, {{"CurrentLine", 301}});
  EXPECT_THAT(Events(UI_REFRESH_BASE_MAP), SizeIs(1));
  EXPECT_FALSE(Exists(Ring()));
}

// With a length of 0 there is no share to compute, so the bars of the map and of the confirm form
// must get 0 instead of the result of a division by zero.
TEST_F(BaseMap, ARunOfNoLengthLeavesItsBarsEmpty) {
  Tap(kMint, R"({"rules": {"301": {"seconds": 0, "left": 30}}})");
  Click(Ring("_Complete1"));
  Wait(1000);
  for (const Entry& fill : Calls("SetProcessBarValue")) EXPECT_EQ(fill.args[0], 0) << fill.subject;
}

// The form and a running countdown are open when the screen closes. Three more seconds pass
// without a label being written, which shows that the timers are gone.
TEST_F(BaseMap, ClosingStopsTheTimersAndTellsTheHost) {
  Tap(kMint, R"({"rules": {"301": {"left": 150}}})");
  Click(Ring("_Complete1"));
  ForgetTimeline();
  Send(UI_CLOSE_BASE_SCREEN);
  Wait(3000);
  EXPECT_THAT(Messages(), ElementsAre(35303, 41001, 36607, 36605, 36603, 31003, 34879, 37013));
  EXPECT_EQ(Only(Events(UI_BASE_CLOSED_FOLLOW_UP)).time, 100);
  EXPECT_THAT(Calls("SetLabelText"), IsEmpty());
  EXPECT_FALSE(Exists(kLayer));
  EXPECT_EQ(global::CURRENT_BUILDING_ID.Int(), 0);

  Send(UI_PRODUCE_LINE_STATUS_CHANGED, {{"CurrentLine", 301}});
  EXPECT_THAT(Events(UI_REFRESH_BASE_MAP), IsEmpty());
  OpenMap();
  EXPECT_FALSE(Exists(Ring()));
}

// A line with 0 left is finished and shows "Done" at the factory. Work in progress at the port
// hides its bubble, box and mark at the next tick.
TEST_F(BaseMap, TheHarbourAndTheGeneratorsShowTheirOwnState) {
  World(
      R"({"crafts": {"18505": {"rules": [550]}}, "rules": {"550": {"tags": [500]}, "810": {"tags": [3301], "left": 0}}})");
  OpenMap();
  EXPECT_TRUE(Look(Building(kPort, "_New")).visible);
  EXPECT_EQ(Pos(Building(kPort, "_New")), (Point2D{80000, 168000}));
  EXPECT_EQ(Look(Building(kFactory, "_MoneyBase_Text")).text, "Done");
  EXPECT_EQ(Look(Building(kAirfield, "_MoneyBase")).picture, "zjm-087");
  EXPECT_EQ(Pos(Building(kAirfield, "_MoneyBase")), (Point2D{50000, 125000}));

  World(R"({"rules": {"501": {"left": 9}, "910": {"tags": [3305], "left": 9}}})");
  Wait(1000);
  for (const Text piece : {"_MoneyBase", "_Box", "_New"})
    EXPECT_FALSE(Look(Building(kPort, piece)).visible);
  // Here the refresh is what rebuilds the generators: a running line leaves the airfield without a
  // bubble, and level 0 does the same for the factory.
  Send(UI_REFRESH_BASE_MAP);
  EXPECT_FALSE(Exists(Building(kAirfield, "_MoneyBase")));
  World(R"({"crafts": {"18508": {"level": 0}}})");
  Send(UI_REFRESH_BASE_MAP);
  EXPECT_FALSE(Exists(Building(kFactory, "_MoneyBase")));
}

// Without a cooldown no timer is bound. With 120 seconds left the text "2 min" is still sent, but
// the timeline records that call as dropped.
TEST_F(BaseMap, TheCooldownStripIsLeftToTheHost) {
  OpenMap();
  EXPECT_THAT(Calls("BindTimerToUINode"), IsEmpty());
  World(R"({"cooldowns": {"1": {"left": 120}}})");
  Send(UI_REFRESH_BASE_MAP);
  const Entry words =
      Only(Calls("SetLabelText", kLayer + "_BaseConstructionsBottom_SkyNetTime_Text"));
  EXPECT_EQ(words.args[0], "2 min");
  EXPECT_TRUE(words.dropped);
}

TEST_F(BaseMap, TheNoviceIsLedFromTheMapToTheConfirm) {
  Tap(kHostPlot, R"({"assistant": {"4": {"41210": [0]}}})");
  Click(Ring("_LevelUp"));
  Wait(200);
  const Entries guides = Events(UI_SHOW_GUIDE);
  // The count is asserted, not just expected, because the lines below index three guides. They
  // come in order from the map to the ring's button and on to the cost in the confirm form.
  ASSERT_THAT(Times(guides), ElementsAre(200, 200, 200));
  const auto place = [](const Entry& guide) {
    return BoxList{guide.params["Father"], guide.params["X_Finger"], guide.params["X_Guide"],
                   guide.params["Type_Guide"]};
  };
  EXPECT_THAT(place(guides[0]), ElementsAre(kLayer, 470000, 870000, "RIGHT"));
  EXPECT_THAT(place(guides[1]), ElementsAre(Ring("_LevelUp"), 42000, 130000, "NULL"));
  EXPECT_THAT(place(guides[2]), ElementsAre("Main_InterfaceForm_LevelUpBottom_BlueBottom_CostIcon",
                                            57000, 130000, "NULL"));
  EXPECT_EQ(Only(Events(UI_NOVICE_STEP_NOTICE)).params["Encrypt_Data"], 41210);
}

// The German flag changes neither the title nor the font here, and the formula fund stays 0.
// Compared with the newer map, 41000 is missing on opening, and 35303 and 41001 on closing.
TEST_F(BaseMap, TheOlderMapKnowsNoGeneratorsAndNoBackKey) {
  UseOlder(146, 150);
  UseOlder(147, 151);
  World(R"({"globals": {"IS_GERMAN_BOOL": true}})");
  OpenMap();
  EXPECT_EQ(Look(kLayer + "_BaseConstructionsTextBottom_BaseConstructionsText").text, "根据地");
  EXPECT_EQ(Look(Building(kMint, "_TextBottom_Text")).font_size, 16);
  EXPECT_FALSE(Exists(Building(kFactory)));
  EXPECT_EQ(global::DEVELOP_FORMULA_FUND.Int(), 0);
  Click(kLayer + "_BaseConstructionsReturnButton");
  EXPECT_THAT(Messages(), ElementsAre(34870, 34878, 39713, 36607, 36605, 36603, 34871, 34879));
}

class WorkBubbles : public BaseScreenTest {
 protected:
  // Three kinds of work, each with one job on its line.
  WorkBubbles() {
    // Rule 600 carries the tags 61 to 63, and each of the rules 601 to 603 has one of them. Tests
    // change single fields of these on top, as World calls merge.
    World(R"({"crafts": {"18506": {"rules": [600]}}, "rules": {"600": {"tags": [500, 61, 62, 63]},
      "601": {"tags": [61], "icon": "job", "seconds": 60, "left": 90, "count": 2},
      "602": {"tags": [62], "left": 50}, "603": {"tags": [63], "seconds": 50, "left": 50}}})");
  }
};

// The first job is two rounds of 60 seconds with 90 left, so 30 of 120 have passed and the bar
// stands at 25. The third entry starts a new line, 90000 back in x and 45000 lower in y.
TEST_F(WorkBubbles, RunningWorkIsListedInTwoColumns) {
  OpenMap();
  EXPECT_FALSE(Exists("ServiceInfoBottom"));
  EXPECT_EQ(Pos("ServiceCountDownBottom_Bottom2"), (Point2D{98000, 138000}));
  EXPECT_EQ(Pos("ServiceCountDownBottom_Bottom3"), (Point2D{8000, 93000}));
  EXPECT_EQ(Look("ServiceCountDownBottom_Bottom1_Text").text, "1m30s");
  EXPECT_EQ(Look("ServiceCountDownBottom_Bottom1_StageBar").percent, 25);
  EXPECT_EQ(Look("ServiceCountDownBottom_Bottom2_StageBar").percent, 0);

  // Once all three lines are idle, the next tick replaces the countdown list with the bubble that
  // shows what could be started.
  World(R"({"rules": {"601": {"idle": true}, "602": {"idle": true}, "603": {"idle": true}}})");
  Wait(1000);
  EXPECT_FALSE(Exists("ServiceCountDownBottom"));
  EXPECT_EQ(Look("ServiceInfoBottom_Icon2").picture, "gjd-023");
}

// Three ticks pass over an unchanged state, and the icon must still have been created just once.
TEST_F(WorkBubbles, TheBubbleIsBuiltOnceForAState) {
  World(R"({"rules": {"602": {"left": 0}}})");
  OpenMap();
  Wait(3000);
  EXPECT_EQ(Only(Created("dg-008")).subject, "ServiceInfoBottom_Icon1");
  EXPECT_EQ(Pos("ServiceInfoBottom"), (Point2D{100000, 160000}));

  // The finished job is gone, but locked work keeps the bubble up. Marking rule 650 as fetched
  // removes this last reason.
  World(
      R"({"rules": {"602": {"idle": true}, "650": {"achievement": "UNLOCK_DAGONG", "demands": [{"craft": 1}]}}})");
  Wait(1000);
  EXPECT_TRUE(Exists("ServiceInfoBottom"));
  World(R"({"rules": {"650": {"fetched": true}}})");
  Wait(1000);
  EXPECT_FALSE(Exists("ServiceInfoBottom"));
}

// The older bubble is built on opening and again at each tick, whether or not anything changed,
// and its icon has no number.
TEST_F(WorkBubbles, TheOlderBubbleIsBuiltEverySecond) {
  UseOlder(140, 141);
  World(R"({"rules": {"602": {"left": 0}}})");
  OpenMap();
  Wait(2000);
  EXPECT_THAT(Times(Created("dg-008")), ElementsAre(0, 1000, 2000));
  EXPECT_TRUE(Exists("ServiceInfoBottom_Icon"));
}

}  // namespace
}  // namespace sortie::headless
