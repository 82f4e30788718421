/*
 * Checks the panels that open from the ring around a building, namely upgrade, information,
 * acceleration and cancelling, together with the dialog shown when money is short. A test lays a
 * JSON world over the default one, taps the mint and clicks a ring entry, and then reads the scene
 * nodes, the sent events, the toast and the back stack. The fixtures differ mainly in how they
 * build node names and how they open their panel. Where an opener forgets the timeline, later
 * event checks count only what the test does after opening. Worlds add up until a Restart, so the
 * order of the calls matters.
 */
#include "tests/ui/base_screen_fixture.h"
#include "ui/purchase.h"

namespace sortie::headless {
namespace {

// 5012 repeats the values of 5011, and 5013 has them the other way round.
constexpr Text kGroupedFunds =
    R"({"crafts": {"18503": {"stores": [13, 5011, 5012, 5013, 5014], "properties": {"71": [500, 800], "72": [60, 90], "73": 7}}},
  "funds": {"13": {"bound_property": 73}, "5011": {"bound_property": 71, "speed_property": 72}, "5012": {"bound_property": 71, "speed_property": 72},
            "5013": {"bound_property": 72, "speed_property": 71}, "5014": {"bound_property": 73}}})";
// Fund 20 has a type but no name, 21 has a name and a type, and 3201 has both properties. The
// upgrade panel leaves out the first two, while the information panel still gives 21 a place.
constexpr Text kOddFunds =
    R"({"crafts": {"18503": {"stores": [20, 21, 3201, 1]}}, "funds": {"20": {"type": 8, "bound_property": 71},
  "21": {"name": "Beds", "type": 6, "bound_property": 71}, "3201": {"name": "Ore", "bound_property": 71, "speed_property": 72}}})";

// Opens the upgrade panel from a fresh start, so one test can open it several times without the
// earlier world showing through.
class UpgradePanel : public BaseScreenTest {
 protected:
  static std::string Frame(Text part) {
    return "Main_InterfaceForm_LevelUpBottom_BlueBottom" + part;
  }
  // The world has to be in place before the click, because the panel is filled as it opens.
  // Forgetting the timeline last drops the events of the opening, so that checks such as SizeIs(1)
  // count the player's next action alone.
  void Open(Text world = "{}") {
    Restart();
    Tap(kMint, world);
    Click(Ring("_LevelUp"));
    ForgetTimeline();
  }
};

TEST_F(UpgradePanel, ShowsPriceTimeAndGains) {
  Open();
  EXPECT_EQ(Look("Main_InterfaceForm_LevelUpBottom").colour, "SC_146");
  EXPECT_EQ(Look("Main_InterfaceForm_LevelUpBottom").z, 500);
  EXPECT_EQ(Look(Frame("_LevelUpTitle")).text, "Mint to 2");
  EXPECT_EQ(Look(Frame("_CostIcon_CostNum")).text, "100");
  EXPECT_EQ(Look(Frame("_TimeCostProgressBar_TimeCostText")).text, "10m");
  EXPECT_EQ(Look(Frame("_LevelUpText111")).text, "Silver cap");
  EXPECT_EQ(Look(Frame("_LevelUpText111_CostIcon")).picture, "silver");
  // The gain is the next level's storage less the present one, 800 - 500 = 300, while the hourly
  // output is shown as its present value of 60.
  EXPECT_EQ(Look(Frame("_LevelUpText311")).text, "+300");
  EXPECT_EQ(Look(Frame("_LevelUpText1Hour12")).text, "/h");
  EXPECT_EQ(Look(Frame("_LevelUpText212")).text, "60");
  EXPECT_EQ(global::CURRENT_STRUCTURE_PRODUCELINE.Int(), 301);
  PressBackKey();
  EXPECT_FALSE(Exists(Frame("")));
  EXPECT_THAT(BackStack(), SizeIs(1));

  // The price is 100, so 99 is the largest amount that still falls short. The number changes
  // colour and the icon's data names the fund that is missing.
  Open(R"({"funds": {"1": {"amount": 99}}})");
  EXPECT_EQ(Look(Frame("_CostIcon_CostNum")).colour, "IC_024");
  EXPECT_EQ(Look(Frame("_CostIcon")).data["NeedMore"], "Silver");

  // Level 0 means the mint is not built yet: the title changes, the price icon takes no clicks and
  // there are no gain rows.
  Open(R"({"crafts": {"18503": {"level": 0}}})");
  EXPECT_EQ(Look(Frame("_LevelUpTitle")).text, "Build Mint");
  EXPECT_THAT(Look(Frame("_CostIcon")).events, IsEmpty());
  EXPECT_FALSE(Exists(Frame("_LevelUpText111")));
}

TEST_F(UpgradePanel, ATouchOnTheFrameKeepsItAndOneBesideItCloses) {
  Open();
  // The qualified name reaches the free function that taps a point. A plain Tap here would find
  // the fixture's own, which takes a building and a world.
  headless::Tap(MiddleOf(Look(Frame("_Mapping"))));
  EXPECT_TRUE(Exists(Frame("")));
  headless::Tap({1000, 1000});
  EXPECT_FALSE(Exists(Frame("")));
}

// Repeats are found by property values, not by fund id: 5012 adds no row of its own, while 5013,
// with the same two properties swapped, counts as another group.
TEST_F(UpgradePanel, GainRowsLeaveOutRepeatsAndFundsThatAreNotGathered) {
  Open(kGroupedFunds);
  EXPECT_EQ(Look(Frame("_LevelUpText111")).text, "First cap");
  EXPECT_EQ(Look(Frame("_LevelUpText112")).text, "Parts");
  EXPECT_EQ(Look(Frame("_LevelUpText123")).text, "Other cap");
  EXPECT_EQ(Look(Frame("_LevelUpText223")).text, "7");

  Open(kOddFunds);
  // Ore and Silver are third and fourth in the list of stores. The middle digit keeps that place,
  // while the last one counts the rows drawn, so they come out as 131 and 142.
  EXPECT_EQ(Look(Frame("_LevelUpText131")).text, "Ore");
  EXPECT_FALSE(Exists(Frame("_LevelUpText131_CostIcon")));
  EXPECT_EQ(Look(Frame("_LevelUpText142")).text, "Silver cap");
}

TEST_F(UpgradePanel, TheUnlockStripShowsOnlyWhatIsNew) {
  const std::string view = Frame("_UnlockBottom_ScrollWord");
  // The mint is at level 1 and the panel looks ahead to level 2. The bare id 18503 is unlocked
  // already and is left out, while 18501 begins at level 2 and is shown.
  Open(R"({"crafts": {"18503": {"unlocks": [18503, {"id": 18501, "from": 2}]}}})");
  ASSERT_THAT(GetNodeAllChildren(view, false), ElementsAre(view + "_UnlockStructure1"));
  EXPECT_EQ(Look(view + "_UnlockStructure1").picture, "host");

  Open(
      R"({"crafts": {"18503": {"unlocks": [{"id": 2, "from": 2}, {"id": 3, "from": 2}, {"id": 4, "from": 2}, {"id": 5, "from": 2}, {"id": 6, "from": 2}]}}})");
  // Five new entries are wider together than the view, so the content has to be larger than the
  // view for the strip to scroll.
  EXPECT_GT(Look(view).settings["content size"].Numbers()[0], Look(view).size.x);
}

// Shows the order of the confirm: gather first, then check demands, room and money, and start the
// line only when nothing stands in the way. With a bound of 100 a price of 100 can still be saved
// up, so a shortfall is reported; with 99 it never fits, and the answer is that there is no room.
TEST_F(UpgradePanel, ConfirmGathersThenStartsOrSaysWhyNot) {
  const struct {
    Text world;
    Text warning, toast;
    IdList messages;
  } kCases[] = {
      {"{}", "", "", {41001, 36607}},
      {R"({"funds": {"1": {"amount": 60, "bound": 100}}})", "", "", {41001, 32}},
      {R"({"rules": {"301": {"costs": [{"fund": 1000, "value": 4}]}}})", "", "", {41001, 32}},
      {R"({"funds": {"1": {"amount": 60, "bound": 99}}})",
       "No room for 100 Silver",
       "No room for 100 Silver",
       {41001, 34400}},
      {R"({"rules": {"301": {"demands": [{"craft": 18501, "value": 2}]}}})",
       "Needs [Command] at [2]",
       "Needs [Command] at [2]",
       {34400}},
      {R"({"rules": {"301": {"demands": [{"quest": 1}]}}})", "", "Needs [] at []", {34400}},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.world);
    Open(row.world);
    // The warning is on the panel before any click. A demand for a quest leaves it empty and is
    // answered by the toast alone, with blanks for the craft and the level.
    EXPECT_EQ(GetLabelText(Frame("_RedBottom_RequireText")), row.warning);
    Click(Frame("_CostIcon"));
    EXPECT_EQ(Messages(), row.messages);
    // In this table the panel is gone exactly where the messages begin with 41001, and it stays
    // open when the upgrade is refused for its demands.
    EXPECT_EQ(Exists(Frame("")), row.messages.front() != 41001);
    // Gathering goes out once in every row, even in those where the upgrade is then refused.
    EXPECT_THAT(Events(CITY_GATHER_FUNDS), SizeIs(1));
    EXPECT_EQ(Events(CITY_CREATE_PRODUCE_LINE).size(), row.messages.back() == 36607 ? 1u : 0u);
    if (!row.toast.empty()) {
      EXPECT_EQ(Toast(), row.toast);
    }
  }
}

using LackMoney = BaseScreenTest;

TEST_F(LackMoney, EachPlaceAsksForWhatIsMissing) {
  using enum ui::Purchase;
  for (const auto& [purchase, location, rule] : {std::tuple{kUpgrade, "LVUP_BUILDING", 7},
                                                 {kHarbourGood, "HARBOUR_BUY", 7},
                                                 {kHarbourRefresh, "HARBOUR_REFRESH", 7},
                                                 {kHarbourBuyAll, "HARBOUR_BUYALL_REFRESH", 7},
                                                 {kDummyBattle, "DUMMY_BATTLE", 55}}) {
    Restart();
    // 55 is a marker left by an earlier purchase. Four of the places overwrite it with rule 7, but
    // the dummy battle leaves it alone, which is why its row expects 55.
    global::LACKMONEY_PRODUCE.Set(55);
    EXPECT_FALSE(ui::CheckPurchase(purchase, {1, 140}, 7));
    Settle();
    EXPECT_EQ(global::LACKMONEY_LOCATION.String(), location);
    EXPECT_EQ(global::LACKMONEY_PRODUCE.Int(), rule);
    // The price is 140 and 40 are missing. The dialog offers those 40 for 20, so the offer covers
    // the shortfall and not the whole price.
    EXPECT_EQ(global::LACKMONEY_NUM.Int(), 40);
    EXPECT_EQ(global::LACKMONEY_PRICE.Int(), 20);
    EXPECT_EQ(Only(Events(UI_LACK_MONEY_DIALOG)).params["Text"], "40 Silver short");
  }
}

TEST_F(LackMoney, ABusyLineOffersToFinishTheUpgradeInItsWay) {
  World(R"({"rules": {"301": {"left": 150}}})");
  // The Price of 99 in the message is not used. The dialog works out its own from the 150 seconds
  // left on the line, which gives 3.
  Send(UI_PRODUCE_LINE_NOT_ENOUGH, {{"Craft", 18503}, {"NeedLine_ID", 101}, {"Price", 99}});
  const Params dialog = Only(Events(UI_LACK_MONEY_DIALOG)).params;
  EXPECT_THAT((BoxList{dialog["Title"], dialog["Price"], dialog["Craft"], dialog["NeedLine_ID"]}),
              ElementsAre("Busy", 3, 18503, 101));
  Steps(
      R"([{"expect_globals": {"LACKMONEY_LOCATION": "PRODUCE_NEED", "LACKMONEY_CRAFT": 18503, "LACKMONEY_PRODUCE": 101, "LACKMONEY_PRICE": 3}}])");
}

// Opens the information panel on whatever world is already there. Its Open does not restart, so a
// second call in a test adds to the first world.
class BuildingInfo : public BaseScreenTest {
 protected:
  static std::string Frame(Text part) { return "Main_InterfaceForm_CheckBottom_BlueBottom" + part; }
  static std::string Place(int number, Text part) {
    return Frame(Concat("_AttriBottom", number, part));
  }
  static void Open(Text world) {
    Tap(kMint, world);
    Click(Ring("_See"));
  }
};

TEST_F(BuildingInfo, FillsFourPlacesWithStorageAndOutput) {
  Open(kOddFunds);
  EXPECT_EQ(Look(Frame("_DescriptionBottom_Text")).text, "Coins.");
  EXPECT_EQ(Look(Place(1, "_MoneyName")).text, "Beds[room]");
  EXPECT_EQ(Look(Place(2, "_LevelUpTucheng2_MoneyName")).text, "Ore");
  // Silver takes two places, 3 for its storage of 500 and 4 for its output of 60, because it has
  // both properties.
  EXPECT_EQ(Look(Place(3, "_MoneyName")).text, "Silver[store]");
  EXPECT_EQ(Look(Place(3, "_MoneyNum")).text, "500");
  EXPECT_EQ(Look(Place(4, "_MoneyNum")).text, "60");

  // This is laid over kOddFunds. The added speed gives Beds a second place, which pushes Silver's
  // storage from 3 to 4 and leaves its output without one. The Arabic setting also turns round the
  // label and puts the hour mark to the left of the name.
  Open(R"({"globals": {"IS_ARABIC_BOOL": true}, "funds": {"21": {"speed_property": 72}}})");
  EXPECT_EQ(Look(Place(1, "_MoneyName")).text, "[room]Beds");
  EXPECT_EQ(Look(Place(4, "_MoneyName")).text, "[store] Silver");
  EXPECT_LT(Pos(Place(2, "_LevelUpTucheng2_Hour")).x,
            Pos(Place(2, "_LevelUpTucheng2_MoneyName")).x);
  EXPECT_THAT(Calls("CreateLayer", Place(5, "*")), IsEmpty());

  Press("Main_InterfaceForm_CheckBottom_TransparentBottom");
  EXPECT_FALSE(Exists(Frame("")));
}

TEST_F(BuildingInfo, GroupsFundsAndListsWhatIsStoredAtTheTopLevel) {
  Open(kGroupedFunds);
  EXPECT_EQ(Look(Place(1, "_MoneyName")).text, "First");
  EXPECT_EQ(Look(Place(2, "_CostIcon")).picture, "sbtb-024");
  EXPECT_EQ(Look(Place(3, "_MoneyName")).text, "Other");
  // Five funds are listed, but after grouping they fill three places, so the fourth stays empty.
  EXPECT_THAT(Look(Place(4, "")).children, IsEmpty());

  // The new list replaces the stores of kGroupedFunds. At level 2 the second value of property 71
  // is read, hence 800.
  Open(R"({"crafts": {"18503": {"level": 2, "stores": [{"id": 1, "until": 2}]}}})");
  EXPECT_EQ(Look(Place(1, "_MoneyNum")).text, "800");
}

TEST_F(BuildingInfo, ANewBuildingHasEmptyPlacesAndAGeneratorListsWhatItStores) {
  Open(R"({"crafts": {"18503": {"level": 0}}})");
  EXPECT_EQ(Look(Frame("_LevelBottom_LevelText")).text, "0");
  EXPECT_EQ(Look(Frame("_DescriptionBottom_Text")).text, "Coins.");
  for (int place = 1; place <= 4; ++place) EXPECT_THAT(Look(Place(place, "")).children, IsEmpty());

  Restart();
  // Silver is stored at this level only, and so is not in the list of the next.
  Tap(kFactory,
      R"({"crafts": {"18508": {"max_level": 5, "stores": [{"id": 1, "until": 1}], "upgrades": [800, 801], "properties": {"71": 500}}}})");
  Click(Ring("_See"));
  EXPECT_EQ(Look(Place(1, "_MoneyNum")).text, "500");
}

class AcceleratePanel : public BaseScreenTest {
 protected:
  static std::string Frame(Text part = "") {
    // The space after "border" is part of the node names, so a part is joined on behind it.
    return "Main_InterfaceForm_Junior_ditufound_bottom_border " + part;
  }
  static void Open(Text entry, Text world = "{}") {
    // The line has to be running before the tap, since the ring offers acceleration for a line
    // under way. The caller's world comes after it and can override it.
    World(R"({"rules": {"301": {"left": 150}}})");
    Tap(kMint, world);
    Click(Ring(entry));
    ForgetTimeline();
  }
  static void ExpectAccelerated(Id way) {
    const Params command = Only(Events(CITY_ACCELERATE_PRODUCE_BY_RULE)).params;
    EXPECT_EQ(command["ProduceLine"], 301);
    EXPECT_EQ(command["ProduceAccRule"], way);
    EXPECT_THAT(Events(UI_LACK_MONEY_DIALOG), IsEmpty());
    EXPECT_FALSE(Exists(Frame()));
    EXPECT_THAT(BackStack(), SizeIs(1));
  }
};

TEST_F(AcceleratePanel, CountsDownAndPricesAgainAtTheConfirm) {
  Open("_Complete3");
  // The upgrade takes 10 minutes, so with 150 of 600 seconds left the bar stands at 450 / 600 = 75
  // percent. The price is one tool for every 10 seconds, 15 in all.
  EXPECT_EQ(Look(Frame("_StageBar")).percent, 75);
  EXPECT_EQ(Look(Frame("_Word2")).text, "15Tools");
  Wait(1000);
  EXPECT_EQ(Look(Frame("_Time")).text, "2m29s");

  // One second has passed, so 149 seconds still cost 15 tools and 14 are too few: the panel stays
  // open and no dialog appears. Nine seconds later 140 seconds cost 14, and the same click goes
  // through.
  World(R"({"funds": {"9": {"amount": 14}}})");
  Click(Frame("_Finish"));
  EXPECT_TRUE(Exists(Frame()));
  Wait(9000);
  Click(Frame("_Finish"));
  ExpectAccelerated(3);
}

TEST_F(AcceleratePanel, OnlyATouchBesideTheFrameClosesIt) {
  Open("_Complete3");
  headless::Tap(MiddleOf(Look(Frame("_StageBar"))));
  EXPECT_TRUE(Exists(Frame()));
  EXPECT_THAT(Events(CITY_ACCELERATE_PRODUCE_BY_RULE), IsEmpty());
  headless::Tap({1000, 1000});
  EXPECT_FALSE(Exists(Frame()));
}

TEST_F(AcceleratePanel, AtTheTopLevelItTakesTheRuleThatTheRingOffered) {
  Open("_Complete1", R"({"crafts": {"18503": {"level": 2, "rules": [301]}}})");
  EXPECT_EQ(Look(Frame("_goldnum")).text, "3");
  Click(Frame("_Finish"));
  ExpectAccelerated(1);
}

TEST_F(AcceleratePanel, AShortfallOpensTheLackMoneyDialog) {
  // The fund is short from the moment the panel opens, and the confirm then leads to the dialog:
  // 15 - 11 = 4 tools, offered for 8.
  Open("_Complete3", R"({"funds": {"9": {"amount": 11}}})");
  EXPECT_EQ(Look(Frame("_goldnum")).colour, "IC_024");
  Click(Frame("_Finish"));
  EXPECT_THAT(Messages(), ElementsAre(32, 41001));
  EXPECT_FALSE(Exists(Frame()));
  Steps(
      R"([{"expect_globals": {"LACKMONEY_LOCATION": "DEVELOP_ACC", "LACKMONEY_MONEY": 9, "LACKMONEY_NUM": 4,
    "LACKMONEY_PRICE": 8, "LACKMONEY_PRODUCE": 301, "LACKMONEY_PRODUCEACCRULE": 3}}])");
}

TEST_F(AcceleratePanel, MissingDiamondsGetAHint) {
  // Diamonds are what the dialog would charge, so a lack of them, here 2 of 3, gets a hint on the
  // panel instead and sends nothing.
  Open("_Complete1", R"({"funds": {"1000": {"amount": 2}}})");
  Click(Frame("_Finish"));
  EXPECT_EQ(Look(Frame("_HintBottom_Title")).text, "No Diamonds");
  EXPECT_THAT(Look(Frame("_HintBottom_ShopIcon")).events, IsEmpty());
  EXPECT_THAT(Messages(), IsEmpty());
  PressBackKey();
  EXPECT_FALSE(Exists(Frame()));
}

TEST_F(AcceleratePanel, AFundGainedMeanwhilePaysForIt) {
  for (const Id way : {1, 3}) {
    Restart();
    // The panel opens with both funds empty. Paying works all the same, because the confirm looks
    // at the funds again, and LACKMONEY_LOCATION must stay unset.
    Open(Concat("_Complete", way), R"({"funds": {"9": {"amount": 0}, "1000": {"amount": 0}}})");
    World(R"({"funds": {"9": {"amount": 15}, "1000": {"amount": 3}}})");
    Click(Frame("_Finish"));
    ExpectAccelerated(way);
    EXPECT_EQ(global::LACKMONEY_LOCATION.String(), "");
  }
}

TEST_F(AcceleratePanel, ARuleThatEndedMeanwhileHasNoCountdown) {
  // Open is not used here, because the line has to end between the tap that draws the ring and the
  // click on its entry.
  Tap(kMint, R"({"rules": {"301": {"left": 150}}})");
  World(R"({"rules": {"301": {"idle": true}}})");
  ForgetTimeline();
  Click(Ring("_Complete1"));
  EXPECT_FALSE(Look(Frame("_StageBar")).visible);
  EXPECT_THAT(Calls("StartOneTimer"), IsEmpty());
}

TEST_F(AcceleratePanel, TheOlderPanelChargesDiamonds) {
  UseOlder(33, 145);
  Open("_Complete3");
  EXPECT_EQ(Look(Frame("_Word2")).text, "3Diamonds");
  EXPECT_EQ(Look(Frame("_Word3")).text, "Finish");
  EXPECT_THAT(Look(Frame("_Finish")).data.Items(), ElementsAre(Params::Item{"Produce_Line", 301}));
  EXPECT_THAT(BackStack(), SizeIs(1));
}

class CancelPanels : public BaseScreenTest {
 protected:
  static std::string First(Text part) {
    return "Main_InterfaceForm_Senior_CancelMask_BlueBottom" + part;
  }
  static std::string Second(Text part) {
    return "Main_InterfaceForm_Senior_ConfirmCancelMask" + part;
  }
  static void Open() {
    Tap(kMint, R"({"rules": {"301": {"left": 150}}})");
    Click(Ring("_Cancel"));
  }
};

TEST_F(CancelPanels, OnlyTheTypedWordCancels) {
  // Case does not matter, but the whole word does: a beginning of it, its letters in another order
  // and an empty box do not cancel. The panel closes in all five rows, so the event is what tells
  // them apart.
  for (const auto& [word, cancels] :
       {std::pair{"yes", true}, {"YeS", true}, {"ye", false}, {"sey", false}, {"", false}}) {
    SCOPED_TRACE(word);
    Restart();
    Open();
    Click(First("_ConfirmButton"));
    EXPECT_FALSE(Exists(First("")));
    EXPECT_EQ(Look(Second("_BlueBottom_Structure")).picture, "mint");
    Type(Second("_YESInputBox"), word);
    Click(Second("_BlueBottom_YESConfirmButton"));
    EXPECT_FALSE(Exists(Second("")));
    EXPECT_THAT(BackStack(), SizeIs(1));
    EXPECT_EQ(Events(CITY_REMOVE_PRODUCE_RULE).size(), cancels ? 1u : 0u);
  }
}

TEST_F(CancelPanels, OnlyTheBackKeyLeavesEitherPanelAndItCancelsNothing) {
  Open();
  // Unlike the upgrade and acceleration panels, these two ignore a touch beside them.
  headless::Tap({1000, 1000});
  EXPECT_TRUE(Exists(First("")));
  PressBackKey();
  EXPECT_FALSE(Exists(First("")));
  Click(Ring("_Cancel"));
  Click(First("_ConfirmButton"));
  // The right word is typed before leaving, which shows that the back key does not act as a
  // confirm.
  Type(Second("_YESInputBox"), "yes");
  headless::Tap({1000, 1000});
  EXPECT_TRUE(Exists(Second("")));
  PressBackKey();
  EXPECT_FALSE(Exists(Second("")));
  EXPECT_TRUE(Exists(kLayer));
  EXPECT_THAT(Events(CITY_REMOVE_PRODUCE_RULE), IsEmpty());
}

TEST_F(CancelPanels, TheOlderPanelCancelsAtOnce) {
  // Two pairs of triggers are exchanged, after which the first panel sends the removal itself and
  // the second is not needed.
  UseOlder(114, 144);
  UseOlder(29, 162);
  Open();
  EXPECT_GT(Pos(First("_ConfirmButton")).x, Pos(First("_CancelButton")).x);
  Click(First("_ConfirmButton"));
  EXPECT_EQ(Only(Events(CITY_REMOVE_PRODUCE_RULE)).params["Produce_Line"], 301);
  EXPECT_FALSE(Exists(First("")));
  EXPECT_THAT(BackStack(), SizeIs(1));
}

TEST_F(CancelPanels, TheOlderHandlersMoveThePanelClearOfTheKeyboard) {
  SwitchTrigger("ui/BuildingUI", 165);
  Open();
  Click(First("_ConfirmButton"));
  Type(Second("_YESInputBox"), "y");
  // Typing under trigger 165 puts the panel above its resting height of 300000, and typing again
  // with 166 switched on brings it back exactly there.
  EXPECT_GT(Pos(Second("_BlueBottom")).y, 300000);
  SwitchTrigger("ui/BuildingUI", 166);
  Type(Second("_YESInputBox"), "y");
  EXPECT_EQ(Pos(Second("_BlueBottom")).y, 300000);
}

}  // namespace
}  // namespace sortie::headless
