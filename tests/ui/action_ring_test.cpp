/*
 * Drives the row of buttons that opens at a tapped building, and the bubble that offers its funds,
 * through the headless host. A test writes a world as JSON, taps a plot or opens the map, lets the
 * clock run with Wait, and then reads nodes, globals and recorded events. World calls merge: a
 * later one changes just the fields it names, so steps within a test build on each other and table
 * rows need Restart between them. ForgetTimeline comes before a step whose traffic is to be
 * counted alone.
 */
#include "tests/ui/base_screen_fixture.h"

namespace sortie::headless {
namespace {

class ActionRing : public BaseScreenTest {
 protected:
  struct Case {
    int plot;
    Text world;
    Text row;
  };

  // Joins the suffixes of the ring's children into one string, so a row checks both which buttons
  // exist and their order. Nested nodes, such as the price of _Complete1, do not show up in it.
  // UseOlder is applied again after each Restart, before the tap that builds the ring.
  void ExpectRows(std::initializer_list<Case> cases, bool older = false) {
    for (const Case& row : cases) {
      Restart();
      if (older) UseOlder(131, 137);
      Tap(row.plot, row.world);
      std::string buttons;
      // Each child's name has to begin with the ring's own name; substr throws on a shorter one.
      for (const std::string& button : GetNodeAllChildren(Ring(), false))
        buttons += button.substr(Ring().size());
      EXPECT_EQ(buttons, row.row) << row.world;
    }
  }
};

// Time left on rule 301 means its upgrade is running, which swaps LevelUp for the Complete buttons
// and Cancel.
constexpr Text kRunning = R"({"rules": {"301": {"left": 160}}})";
// Leaves fund 3201 as the mint's one store. The ring then drops Harvest, while the older ring
// keeps it.
constexpr Text kOutputOnly =
    R"({"crafts": {"18503": {"stores": [3201]}}, "funds": {"3201": {"speed_property": 72}}})";

// At level 2 the mint loses LevelUp, at level 0 the port loses RANDOM_STORE, and an unmet demand
// on rule 600 takes Work away from the works.
TEST_F(ActionRing, OffersWhatTheBuildingsStateAllows) {
  ExpectRows({
      {kMint, "{}", "_See_LevelUp_Harvest"},
      {kMint, kRunning, "_See_Complete1_Complete3_Cancel_Harvest"},
      {kMint, kOutputOnly, "_See_LevelUp"},
      {kMint, R"({"crafts": {"18503": {"level": 2, "rules": [301]}}})", "_See_Harvest"},
      {kPort, "{}", "_See_LevelUp_RANDOM_STORE"},
      {kPort, R"({"crafts": {"18505": {"level": 0}}})", "_See_LevelUp"},
      {kFactory, "{}", "_See_RANDOM_GENERATOR"},
      {kAirfield, "{}",
       "_See_AIRCRAFT_RANDOM_GENERATOR_AIRCRAFT_RANDOM_GENERATOR_Food_AIRCRAFT_RANDOM_GENERATOR_"
       "Delveopment"},
      {kAirfield, R"({"crafts": {"18509": {"level": 0}}})",
       "_See_AIRCRAFT_RANDOM_GENERATOR_Food_AIRCRAFT_RANDOM_GENERATOR_Delveopment"},
      {kWorks, R"({"crafts": {"18506": {"rules": [600]}}})", "_See_Work"},
      {kWorks,
       R"({"crafts": {"18506": {"rules": [600]}}, "rules": {"600": {"demands": [{"craft": 1}]}}})",
       "_See"},
  });
}

TEST_F(ActionRing, TheOlderRingOffersLess) {
  ExpectRows({{kMint, kRunning, "_See_Complete_Cancel_Harvest"},
              {kMint, kOutputOnly, "_See_LevelUp_Harvest"},
              {kMint, R"({"crafts": {"18503": {"level": 2}}})", "_See"},
              {kPort, "{}", "_See_LevelUp_RANDOM_STORE"},
              {kAirfield, R"({"crafts": {"18509": {"rules": [600]}}})", "_See"}},
             true);
}

// Five buttons stand 124000 apart around 500000. The first is therefore at 500000 - 2 * 124000 =
// 252000, and the third, Complete3, is the centre itself.
TEST_F(ActionRing, ButtonsStandInACentredRowUnderTheirPrices) {
  Tap(kMint, kRunning);
  EXPECT_EQ(Pos(Ring("_See")), (Point2D{252000, 62000}));
  EXPECT_EQ(Pos(Ring("_Complete3")), (Point2D{500000, 62000}));
  EXPECT_EQ(Look(Ring("_Complete3")).picture, "gjd-029");
  EXPECT_EQ(Look(Ring("_Complete1_goldnum")).text, "3");
  EXPECT_EQ(Look(Ring("_Complete1_goldnum")).colour, "");
  EXPECT_EQ(Look(Ring("_Complete3_goldnum")).text, "16");
  EXPECT_EQ(Look(Ring("_Complete3_goldnum")).colour, "IC_024");
  EXPECT_EQ(Look(Ring("_Complete3GoldIcon")).picture, "tools");
}

// At rest the host building has scale 60, so 84 at 100 ms is the middle of the bounce. Selecting
// the mint must give the host its full red back while the mint's own red is down to 127.
TEST_F(ActionRing, TheSelectionPulsesAndBouncesUntilTheMapIsRefreshed) {
  Tap(kHostPlot);
  Wait(100);
  EXPECT_DOUBLE_EQ(Look(Building(kHostPlot)).scale_x, 84);
  Click(TouchArea(kMint));
  Wait(300);
  EXPECT_EQ(Look(Building(kHostPlot)).red, 255);
  EXPECT_DOUBLE_EQ(Look(Building(kMint)).red, 127);
  EXPECT_EQ(global::CURRENT_BUILDING_ID.Int(), 18503);

  // Dropping the earlier traffic lets Only prove that the refresh itself acts on the building
  // once. The ring stays open across it.
  ForgetTimeline();
  Send(UI_REFRESH_BASE_MAP);
  EXPECT_TRUE(Exists(Ring("_LevelUp")));
  EXPECT_EQ(Only(ActionsOn(Building(kMint))).args[0], 18503);
}

TEST_F(ActionRing, OnlyTheHostsUpgradeCanLeadTheNovice) {
  Tap(kMint);
  EXPECT_THAT(Events(UI_CLEAR_GUIDE), SizeIs(1));
  ForgetTimeline();
  Click(TouchArea(kHostPlot));
  EXPECT_TRUE(Exists(Ring("_LevelUp")));
  EXPECT_THAT(Events(UI_CLEAR_GUIDE), IsEmpty());
  EXPECT_THAT(Events(UI_SHOW_GUIDE), IsEmpty());
}

// The first tap opens a ring on the host plot, so the click on the mint has to remove a ring and
// not merely fail to open one. Fund 1 is then gathered and the bubble hides at once.
TEST_F(ActionRing, ATapCollectsWhatIsReadyInsteadOfOpeningTheRing) {
  for (const bool older : {false, true}) {
    Restart();
    if (older) UseOlder(131, 137);
    Tap(kHostPlot, R"({"funds": {"1": {"stored": 40}}})");
    Click(TouchArea(kMint));
    EXPECT_FALSE(Exists(Ring()));
    EXPECT_FALSE(Look(Building(kMint, "_MoneyBase")).visible);
    EXPECT_EQ(Only(Events(CITY_GATHER_FUNDS)).params["Collect_Money_Array"], IdList{1});
    EXPECT_EQ(global::LAST_STRUCTURE_SELECTED.String(), Building(kMint));
    // The older ring collects without animating the building, hence no actions exactly when older
    // is true.
    EXPECT_EQ(ActionsOn(Building(kMint)).empty(), older);
  }
}

// Rules 651 and 652 both miss their demand, so the later text, "two", is kept. Rule 653 demands
// nothing and must not replace it.
TEST_F(ActionRing, LockedWorkTellsTheLastMissingAchievement) {
  Tap(kWorks, R"({"crafts": {"18506": {"rules": [600]}}, "rules": {
    "651": {"achievement": "UNLOCK_DAGONG", "description": "one", "demands": [{"craft": 1}]},
    "652": {"achievement": "UNLOCK_DAGONG", "description": "two", "demands": [{"craft": 1}]}, "653": {"achievement": "UNLOCK_DAGONG"}}})");
  EXPECT_EQ(Look(Ring("_Work")).events.at(kClick), 17902);
  EXPECT_EQ(Node(Ring("_Work")).Kept("ErrorString"), TextList{"two"});
  EXPECT_TRUE(Exists(Ring("_Work_Clock")));

  // Level 1 of craft 1 meets both demands; the button changes its click event and loses the clock.
  Tap(kWorks, R"({"crafts": {"1": {"level": 1}}})");
  EXPECT_EQ(Look(Ring("_Work")).events.at(kClick), 18001);
  EXPECT_FALSE(Exists(Ring("_Work_Clock")));
}

class BaseHarvest : public BaseScreenTest {
 protected:
  static const SceneNode& Bubble(int plot = kMint) { return Look(Building(plot, "_MoneyBase")); }
};

// Of the mint's four stores, 1 and 20 are kept for collection, and the icon is that of 20, the
// last. The host building has stores too, but none to collect, so it gets an empty list and no
// bubble.
TEST_F(BaseHarvest, TheBubbleShowsTheLastFundThatIsCollected) {
  World(
      R"({"crafts": {"18503": {"stores": [1, 20, 21, 22]}, "18501": {"stores": [1, 7], "properties": {"72": 5}}},
    "funds": {"20": {"type": 12, "speed_property": 72, "stored": 1, "bound": 9}, "21": {"type": 6, "speed_property": 72}, "7": {"speed_property": 72}}})");
  OpenMap();
  EXPECT_TRUE(Bubble().visible);
  EXPECT_EQ(Bubble().data["Collect_Bool"], true);
  EXPECT_EQ(Pos(Bubble().name), (Point2D{50000, 25000}));
  EXPECT_EQ(Look(Bubble().name + "_Icon").picture, "sbtb-024");
  EXPECT_EQ(Node(TouchArea(kMint)).Kept("Collect_Money"), (IdList{1, 20}));
  EXPECT_FALSE(Exists(Building(kHostPlot, "_MoneyBase")));
  EXPECT_EQ(Node(TouchArea(kHostPlot)).Kept("Collect_Money"), IdList{});
}

// Each Wait(1000) lets one tick pass, which carries the new world to the bubble and the open ring.
// A full store keeps the button enabled, but a click gives a toast and no gather.
TEST_F(BaseHarvest, TheTickKeepsBubbleAndButtonCurrent) {
  Tap(kMint);
  EXPECT_FALSE(Bubble().visible);
  EXPECT_EQ(Look(Ring("_Harvest_HarvestIcon")).state, kGreyed);

  World(R"({"funds": {"1": {"stored": 5, "amount": 1000}}})");
  Wait(1000);
  EXPECT_EQ(Bubble().picture, "zjm-060");
  EXPECT_EQ(Look(Ring("_Harvest")).state, kNormal);
  Click(Ring("_Harvest"));
  EXPECT_EQ(Toast(), "Silver full");
  EXPECT_TRUE(Bubble().visible);
  EXPECT_THAT(Events(CITY_GATHER_FUNDS), IsEmpty());

  // The 5 stored from the step before are still there; emptying the fund makes room for them. The
  // click hides the bubble and greys the button without waiting for a tick.
  World(R"({"funds": {"1": {"amount": 0}}})");
  Wait(1000);
  EXPECT_EQ(Bubble().picture, "zjm-023");
  Click(Ring("_Harvest"));
  EXPECT_EQ(Only(Events(CITY_GATHER_FUNDS)).params["Collect_Money_Array"], IdList{1});
  EXPECT_FALSE(Bubble().visible);
  EXPECT_EQ(Look(Ring("_Harvest")).state, kGreyed);

  // No tick runs between this change and the click, so the click has to read the stores itself.
  World(R"({"crafts": {"18503": {"stores": []}}})");
  ForgetTimeline();
  Click(Ring("_Harvest"));
  EXPECT_EQ(Toast(), "Nothing");
}

// With something stored and no room for it, a tap sends the gather, yet the bubble stays and the
// ring opens. Compare the tap that collects, after which there is no ring.
TEST_F(BaseHarvest, AFullBuildingOpensItsRingAndStillAsksForAGather) {
  Tap(kMint, R"({"funds": {"1": {"stored": 5, "amount": 1000}}})");
  EXPECT_THAT(Events(CITY_GATHER_FUNDS), SizeIs(1));
  EXPECT_EQ(Bubble().picture, "zjm-060");
  EXPECT_EQ(Look(Ring("_Harvest")).state, kNormal);
  EXPECT_EQ(global::CURRENT_HARVEST_BUBBLE_BUTTON.String(), Bubble().name);
}

// The tick also visits the works, whose fund 20 has nothing stored. Its result must not reach the
// ring, which belongs to the mint.
TEST_F(BaseHarvest, AnotherBuildingDoesNotGreyTheHarvestButton) {
  Tap(kMint,
      R"({"crafts": {"18506": {"stores": [20], "properties": {"72": 5}}}, "funds": {"20": {"speed_property": 72}}})");
  World(R"({"funds": {"1": {"stored": 5}}})");
  Wait(1000);
  EXPECT_EQ(Look(Ring("_Harvest")).state, kNormal);
  EXPECT_EQ(Look(Ring("_Harvest_HarvestIcon")).state, kNormal);
}

// One tick after opening, the older tick has hidden the bubbles of the mint at level 2 and of the
// factory, while the newer one leaves both showing. The newer tick is also the one that asks for
// the work bubbles to be refreshed.
TEST_F(BaseHarvest, OnlyTheOlderTickTouchesGeneratorsAndLooksPastTheTopLevel) {
  for (const bool older : {false, true}) {
    Restart();
    if (older) UseOlder(38, 138);
    World(
        R"({"crafts": {"18503": {"level": 2, "stores": [{"id": 1, "until": 2}]}, "18508": {"stores": [20], "properties": {"72": 5}}},
      "funds": {"1": {"stored": 5}, "20": {"speed_property": 72}}})");
    OpenMap();
    ForgetTimeline();
    Wait(1000);
    EXPECT_EQ(Bubble(kMint).visible, !older);
    EXPECT_EQ(Bubble(kFactory).visible, !older);
    EXPECT_EQ(Events(UI_REFRESH_WORK_BUBBLES).empty(), older);
  }
}

// Two funds arrive with a single amount: the first shows 25 and the second falls back to 0. The
// panel must exist beforehand, since the effects are drawn on it as well as on the building.
TEST_F(BaseHarvest, GatheredFundsRiseOneAfterAnother) {
  Tap(kMint);
  const std::string panel = "Main_InterfaceForm_Junior_NoAmmoCanReap";
  Holder(0, panel, "Main_InterfaceForm_Junior");
  Send(UI_BUILDING_FUNDS_GATHERED, {{"Money", IdList{9, 1}}, {"MoneyNum", IdList{25}}});
  Wait(2000);
  EXPECT_DOUBLE_EQ(Pos(Building(kMint, "_Icon1")).y - GetUIPos(Building(kMint), kY, true), 60000);
  EXPECT_EQ(Look(Building(kMint, "_HarvestDynamicEffect1")).text, "25");
  EXPECT_EQ(Look(panel + "_HarvestDynamicEffect2").text, "0");
  Wait(1000);
  // A rise of 2000 and a fade of 500 end in the removal at 2500; the second fund runs 350 behind,
  // so it goes at 2850.
  EXPECT_THAT(Times(Removals(Building(kMint, "_Icon*"))), ElementsAre(2500, 2850));
  EXPECT_THAT(Only(ActionsOn(panel + "_Icon2")).actions,
              ElementsAre(MoveBy(2000, 0, 120000), FadeOut(500)));
  EXPECT_EQ(Only(Sounds("gold_get")).time, 100);
  EXPECT_EQ(Only(Events(UI_HARVEST_REFRESH)).time, 200);
  EXPECT_EQ(Only(Events(UI_REAP_PANEL_GATHERED)).time, 500);
}

}  // namespace
}  // namespace sortie::headless
