/*
 * Plays the harbour shop in a headless host and checks the orders it sends, the messages it passes
 * and the nodes it draws. A test describes game data with World, enters the shop, acts through
 * clicks, messages or waiting, then reads back scene, event log and globals. World calls add up,
 * so a later one changes just the entries it names. Data comes before Enter because entering
 * already builds the list and may order a refresh. The first fixture serves countdown and refresh
 * panel, the second goods, marks and purchases.
 */
#include "tests/ui/harbour_fixture.h"
#include "ui/BuildingUI/buildings.h"

namespace sortie::headless {
namespace {

class HarbourShop : public HarbourTest {
 protected:
  static inline const std::string kCountdown = kShop + "_zhuyaobottom_Nexttime";
  static inline const std::string kRefresh = kShop + "_zhuyaobottom_Emergercy";
  static inline const std::string kPanel = "Main_InterfaceForm_Senior_EnergencyDeplBG1";
  static inline const std::string kGold = kPanel + "_MaskBG_ItemClickBottom_GoldBlend";
  static inline const std::string kSilver = kPanel + "_MaskBG_ItemClickBottom_SilverBlend";

  // The emergency line 20, and silver lines for 30, 10 and 20 silver; the dearest from level 5.
  static void AddPaidRefreshes() {
    World(R"({
      "crafts": {"18505": {"rules": [10, 20, {"id": 33, "from": 5}, 31, 32]}},
      "cooldowns": {"31": {"seconds": 99}},
      "rules": {
        "20": {"tags": [500], "costs": [{"fund": 8, "value": 3}]},
        "31": {"tags": [500], "costs": [{"fund": 1, "value": 10}, {"cooldown": 31}]},
        "32": {"tags": [500], "costs": [{"fund": 1, "value": 20}, {"cooldown": 32}]},
        "33": {"tags": [500], "costs": [{"fund": 1, "value": 30}, {"cooldown": 33}],
               "demands": [{"craft": 18505, "value": 5}]}}})");
  }

  static void OpenRefreshPanel() {
    AddPaidRefreshes();
    Enter();
    Click(kRefresh);
  }
};

// Rules 11 and 12 both cost nothing, yet a single order goes out, for the later one. The free rule
// 10 stands behind them but is not due, and 20 costs 3 of fund 8.
TEST_F(HarbourShop, EnteringRunsTheLastFreeRefreshThatIsDue) {
  AddPaidRefreshes();
  World(R"({"crafts": {"18505": {"rules": [11, 12, 10, 20]}},
            "rules": {"11": {"tags": [500]}, "12": {"tags": [500]}}})");
  Enter();
  EXPECT_THAT(Orders(), ElementsAre(12));
  EXPECT_EQ(Only(Events(UI_SHOW_WAIT_BOX)).params["Type"], "Connect");
  EXPECT_THAT(Events(UI_HARBOUR_LIST), SizeIs(1));
  EXPECT_THAT(BackStack(), ElementsAre(kShop + "_BackBT"));
  EXPECT_EQ(Events(UI_SHOW_SUB_CURRENCY_BAR).back().params["Layer"], 610);
}

TEST_F(HarbourShop, TheListCoversTheScreenWhateverTheSizeOfItsPicture) {
  Enter();
  EXPECT_EQ(MiddleOf(Look(kShop + "_Blackditu")).x, ScreenWidth() / 2);
}

TEST_F(HarbourShop, AnotherBuildingOpensNothing) {
  World(R"({"globals": {"CURRENT_BUILDING_ID": 18506, "BUY_HARBOUR_PRODUCELINE_ALL": [5]}})");
  Enter();
  EXPECT_THAT(Events(UI_SHOW_SUB_CURRENCY_BAR), IsEmpty());
  Send(UI_HARBOUR_LIST);
  EXPECT_FALSE(Exists(kShop));
  EXPECT_THAT(Events(UI_HIDE_WAIT_BOX), SizeIs(1));
  EXPECT_THAT(global::BUY_HARBOUR_PRODUCELINE_ALL.List(), IsEmpty());
}

TEST_F(HarbourShop, OnlyCompletedShopRulesWithoutAWorkTagReachTheList) {
  // The flags say whether a finished rule with these tags opens the list in the live branch (132
  // on) and in the dormant one (128 on). The last two rows tell them apart: 2206 shuts a rule out
  // of the dormant branch alone, and 777, shared by rule 6 and formation 9, out of the live one
  // alone.
  const struct {
    Text tags;
    bool live, dormant;
  } cases[] = {{"20", true, true},        {"500", true, true},
               {"21", false, false},      {"500, 1176050", false, false},
               {"20, 2206", true, false}, {"20, 777", false, true}};
  for (const auto& row : cases) {
    for (const bool dormant : {false, true}) {
      SCOPED_TRACE(Concat(row.tags, dormant ? " dormant" : ""));
      Restart();
      World(Concat(R"({"crafts": {"18506": {"rules": [6]}}, "formations": {"9": {"tags": [777]}},
                       "rules": {"6": {"tags": [777]}, "5": {"tags": [)",
                   row.tags, "]}}}"));
      SwitchTrigger(kModule, 128, dormant);
      SwitchTrigger(kModule, 132, !dormant);
      Send(UI_PRODUCE_LINE_STATUS_CHANGED, {{"CurrentLine", 5}});
      EXPECT_FALSE(Exists(kShop));
      Send(UI_PRODUCE_LINE_COMPLETED, {{"CurrentLine", 5}});
      EXPECT_EQ(Exists(kShop), dormant ? row.dormant : row.live);
    }
  }
}

// Parts that are zero are left out, so 3601 seconds read 1h1s. A full day leaves no hours, minutes
// or seconds, hence the empty text.
TEST_F(HarbourShop, TheCountdownKeepsItsSecondsAndHasNoDays) {
  const std::pair<int, Text> cases[] = {{59, "59s"},      {60, "1m"},     {61, "1m1s"},
                                        {3600, "1h"},     {3601, "1h1s"}, {3660, "1h1m"},
                                        {3661, "1h1m1s"}, {86400, ""}};
  for (const auto& [seconds, text] : cases) {
    // One second more than wanted, because the text is read after a tick: 3662 left becomes 3661
    // after 1000 ms, shown as 1h1m1s.
    World(Concat(R"({"cooldowns": {"1": {"left": )", seconds + 1, "}}}"));
    Enter();
    Wait(1000);
    EXPECT_EQ(Look(kCountdown).text, text);
  }
}

// The end comes in two steps. At 2000 ms the panel closes, the select-all flag falls and a wait
// box appears; the shop itself stands until 3000 ms, when it is removed and built anew.
TEST_F(HarbourShop, AtZeroTheShopReopensWithAFreeRefresh) {
  World(R"({"cooldowns": {"1": {"left": 2}}, "globals": {"NavalPort_SelectAll": true}})");
  OpenRefreshPanel();
  Wait(2000);
  EXPECT_FALSE(Exists(kPanel));
  EXPECT_EQ(Look(kCountdown).text, "");
  EXPECT_FALSE(global::NavalPort_SelectAll.Bool());
  EXPECT_THAT(Times(Events(UI_SHOW_WAIT_BOX)), ElementsAre(2000));
  Wait(2000);
  EXPECT_THAT(Times(Removals(kShop)), ElementsAre(3000));
  EXPECT_THAT(Orders(), ElementsAre(10));
  // The refresh at 3000 ms starts a wait of 7200 seconds, and one second later 7199 are left.
  EXPECT_EQ(Look(kCountdown).text, "1h59m59s");
}

TEST_F(HarbourShop, WithoutAFreeRefreshTheEmptyListNeverReopens) {
  Offer(1, kItem, 10);
  World(R"({"crafts": {"18505": {"rules": []}}})");
  Enter();
  Wait(5000);
  EXPECT_TRUE(Exists(kShop));
  EXPECT_FALSE(Exists(Cell(1)));
  EXPECT_THAT(Events(UI_HARBOUR_REOPEN), IsEmpty());
  // Nor does its panel send a refresh that does not exist.
  Click(kRefresh);
  // With no emergency line the price falls back to 0, but the click must not pass for a free
  // refresh: no order goes out, and shop and panel both keep their back-key entries.
  EXPECT_EQ(Look(kGold + "_Word").text, "0");
  EXPECT_FALSE(Exists(kPanel + "_MaskBG_MoneyBT"));
  EXPECT_FALSE(Exists(kSilver));
  Click(kGold);
  EXPECT_THAT(Orders(), IsEmpty());
  EXPECT_THAT(BackStack(), SizeIs(2));
}

TEST_F(HarbourShop, ClosingReturnsToTheBaseMapOrElseToTheMainInterface) {
  Enter();
  PressBackKey();
  EXPECT_FALSE(Exists(kShop));
  EXPECT_THAT(Events(UI_HIDE_SUB_CURRENCY_BAR), SizeIs(1));
  EXPECT_THAT(Events(UI_RETURN_MAIN_INTERFACE), SizeIs(1));

  const std::string harbour = building_ui::BuildingSprite(4);
  constexpr Text kBadge[] = {"_MoneyBase", "_Box", "_New"};
  Holder(0, building_ui::kBaseLayer, "root");
  for (const Text sprite : kBadge) Holder(0, harbour + std::string(sprite), "root");
  Enter();
  PressBackKey();
  EXPECT_THAT(Events(UI_HARBOUR_SHOP_CLOSED), SizeIs(2));
  EXPECT_THAT(Events(UI_RETURN_MAIN_INTERFACE), SizeIs(1));
  for (const Text sprite : kBadge)
    EXPECT_FALSE(Look(harbour + std::string(sprite)).visible) << sprite;
  EXPECT_THAT(BackStack(), IsEmpty());
}

TEST_F(HarbourShop, SilverRefreshesAreOfferedFromTheCheapest) {
  // Here used holds the silver lines on cooldown, line the one offered, needs a level asked for
  // instead, and left the number still ready. The offer moves on to the next dearer line after
  // those used: with 32 cooling down it is 33, not the cheaper 31, and with 33 cooling down there
  // is none although two are ready.
  const struct {
    int level;
    IdList used;
    Id line, needs, left;
  } cases[] = {
      {5, {}, 31, 0, 3},          {5, {31}, 32, 0, 2},    {5, {32}, 33, 0, 2}, {5, {33}, 0, 0, 2},
      {5, {31, 32, 33}, 0, 0, 0}, {2, {31, 32}, 0, 5, 0}, {2, {32}, 33, 0, 1},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    Restart();
    World(Concat(R"({"crafts": {"18505": {"level": )", row.level, "}}}"));
    for (const Id line : row.used)
      World(Concat(R"({"cooldowns": {")", line, R"(": {"left": 9}}})"));
    OpenRefreshPanel();
    const Params& offer = Look(kRefresh).data;
    EXPECT_THAT(
        (IdList{offer["DiamondProduce"].Int(), offer["SilverProduce"].Int(),
                offer["SilverProduceCraft"].Int(), offer["SilverProduceColdDownCount"].Int()}),
        ElementsAre(20, row.line, row.needs, row.left));
    // The mark on the refresh button follows the ready count, the silver button the offer. At
    // level 5 with 33 cooling down they part: the mark shows, but the panel has no silver button.
    EXPECT_EQ(Exists(kRefresh + "_SmallBottom"), row.left > 0);
    EXPECT_EQ(Exists(kSilver), row.line > 0 || row.needs > 0);
    EXPECT_EQ(Exists(kPanel + "_MaskBG_MoneyBT2"), row.line > 0);
    if (row.line > 0) {
      EXPECT_EQ(Look(kSilver + "_SmallBottom_Word").text, Concat(row.left));
    } else if (row.needs > 0) {
      EXPECT_EQ(Look(kSilver + "_Word1").text, "Level 5");
    }
  }
}

TEST_F(HarbourShop, APaidRefreshRebuildsTheListAMillisecondLater) {
  OpenRefreshPanel();
  EXPECT_EQ(Look(kPanel + "_MaskBG_MoneyBT_Text2").text, "3");
  ForgetTimeline();
  Click(kSilver);
  EXPECT_THAT(Orders(), ElementsAre(31));
  EXPECT_FALSE(Exists(kPanel) || Exists(kShop));
  EXPECT_EQ(Only(Events(UI_SHOW_NOTICE_TOAST)).params["Client_Hint"], "Refreshed");
  EXPECT_EQ(global::CURRENT_HARBOUR_PRODUCELINE.Int(), 0);
  Settle();
  EXPECT_THAT(Times(Events(UI_HARBOUR_LIST)), ElementsAre(1));
  EXPECT_EQ(Look(kRefresh).data["SilverProduce"], 32);
  EXPECT_THAT(BackStack(), ElementsAre(kShop + "_BackBT"));
}

// Nine silver cannot pay the cheapest line at 10, so its price turns IC_024 and the order is held
// back. The globals record which place and which rule ran short of money.
TEST_F(HarbourShop, ARefreshThatCostsTooMuchLeavesItsPanelOpen) {
  World(R"({"funds": {"1": {"amount": 9}}})");
  OpenRefreshPanel();
  EXPECT_EQ(Look(kGold + "_Word").colour, "");
  EXPECT_EQ(Look(kSilver + "_Word").colour, "IC_024");
  Click(kSilver);
  EXPECT_THAT(Orders(), IsEmpty());
  EXPECT_EQ(global::LACKMONEY_LOCATION.String(), "HARBOUR_REFRESH");
  EXPECT_EQ(global::LACKMONEY_PRODUCE.Int(), 31);
  PressBackKey();
  EXPECT_FALSE(Exists(kPanel));
  EXPECT_THAT(BackStack(), ElementsAre(kShop + "_BackBT"));
}

TEST_F(HarbourShop, TheOlderRefreshPanelHasNoPurseAndNoBackKey) {
  SwitchTrigger(kModule, 148, false);
  SwitchTrigger(kModule, 88);
  OpenRefreshPanel();
  EXPECT_TRUE(Exists(kSilver));
  EXPECT_THAT(Created("dhk-004"), IsEmpty());
  EXPECT_THAT(BackStack(), SizeIs(1));
}

class HarbourGoods : public HarbourTest {
 protected:
  static inline const std::string kSelectAll = kShop + "_SelectbottomBG";
  static inline const std::string kBuyAll = kShop + "_BuyAll_BT";
  static inline const std::string kTotal = kBuyAll + "_BuyAll_Money_Label";
  static inline const std::string kSure = kItemPopup + "_SureBG_SureButton";
  static inline const std::string kAward = kItemPopup + "_tank_awardsBG_jutiiconbottom";

  static void Toggle(Id number) { Click(Cell(number) + "_SignBG"); }
  static bool Sold(Id number) { return Exists(Cell(number) + "_Blacktuc_yishouwan"); }
  // The first click opens the confirmation only if something is marked, so callers mark goods
  // beforehand.
  static void BuyAll() {
    Click(kBuyAll);
    Click(kSure);
  }
};

TEST_F(HarbourGoods, ACellShowsWhatItsRuleAwards) {
  World(R"({"funds": {"42": {"name": "Rope", "tags": [85, 4100]}}})");
  // The awards decide the kind of good, and with it title, picture and click message. The first
  // fund need not be the one shown: 42 gives its name though 41 stands before it. Fund 41 with no
  // value, or a craft with none, makes no kind, and the cell stays without title, picture and
  // click (-1).
  const struct {
    Text awards, title;
    Id event;
  } goods[] = {
      {kRoleCard, "Bramble", 14205},
      {kExperienceCard, "Manual", 14218},
      {kItem, "Sights", 14206},
      {R"([{"fund": 41}, {"fund": 42}, {"fund": 49}])", "Rope", 14206},
      {R"([{"fund": 41}, {"craft": 18505, "value": 1}])", "Harbour XP", 14219},
      {R"([{"fund": 41}])", "", -1},
      {R"([{"fund": 49}, {"fund": 1}, {"craft": 18505}])", "", -1},
  };
  for (Id number = 1; const auto& good : goods) Offer(number++, good.awards, 100);
  // Good 1 is sold by rule 101, good 2 by 102 and so on; here good 2 gets a price in fuel and good
  // 3 loses its price.
  World(R"({"rules": {"102": {"costs": [{"fund": 8, "value": 4}]}, "103": {"costs": []}}})");
  Enter();
  for (Id number = 1; const auto& good : goods) {
    EXPECT_EQ(Look(Cell(number) + "_wupintitle").text, good.title);
    EXPECT_EQ(ClickOf(Cell(number)), good.event);
    EXPECT_EQ(Exists(Cell(number++) + "_jutiiconbottom"), good.event != -1);
  }
  EXPECT_THAT(Look(kSelectAll).data["UINames"].List(), SizeIs(7));

  const auto picture = [](Id number, Text suffix) {
    return Cell(number) + "_jutiiconbottom" + suffix;
  };
  EXPECT_EQ(Look(picture(1, "_IconBase_TankType")).picture, "class-1");
  EXPECT_EQ(Look(picture(1, "_IconBase_TankIcon")).picture, "mini-61");
  EXPECT_EQ(Look(picture(1, "_IconBase_TankIcon_TankRank")).picture, "rank-3");
  EXPECT_FALSE(Exists(picture(2, "_IconBase")));
  EXPECT_EQ(Look(picture(3, "_ItemColor")).picture, "sd-021");
  EXPECT_EQ(Look(picture(3, "_ItemColor")).data["ItemLevelMapping"], "S3");
  EXPECT_EQ(Look(picture(3, "_ItemColor_ItemText")).text, "3");
  // One of an item shows no amount, and only bag items have marks.
  EXPECT_THAT(Look(picture(4, "_ItemColor")).children, SizeIs(1));
  EXPECT_EQ(Look(picture(5, "_ItemColor_ItemText")).text, "1");

  EXPECT_EQ(Look(Cell(1) + "_Numofmoney").colour, "");
  EXPECT_EQ(Look(Cell(2) + "_Numofmoney").colour, "IC_024");
  EXPECT_EQ(Look(Cell(2) + "_GoldIcon").picture, "fuel");
  // A good without a cost holds 4294967295, the largest 32-bit unsigned number, which keeps it
  // apart from a good priced at 0.
  EXPECT_EQ(Look(Cell(3)).data["HarbourItemMoney"], 4294967295);
  // Seven cells stand in rows of three: 7 starts the third row under 1, 6 ends the second beside
  // 4, and y falls going down.
  EXPECT_EQ(Pos(Cell(7)).x, Pos(Cell(1)).x);
  EXPECT_EQ(Pos(Cell(6)).y, Pos(Cell(4)).y);
  EXPECT_LT(Pos(Cell(7)).y, Pos(Cell(4)).y);
  const SceneNode& grid = Look(kShop + "_TheSpecificChoiceofAmmunition_Bottom");
  EXPECT_GT(grid.settings["content size"].Numbers()[1], grid.size.y);
}

TEST_F(HarbourGoods, ALockOutranksBeingSoldAndAGoodStandsOnlyOnce) {
  for (Id number = 1; number <= 5; ++number) Offer(number, kItem, 10);
  // Cooldowns 301 and 302 make goods 1 and 2 sold, and 204 at zero withdraws good 4. Good 1 also
  // asks for level 4, and its cell shows that lock. Good 3 asks for 9 of fund 8, and this unmet
  // demand appears as sold, not as a lock.
  World(R"({"cooldowns": {"301": {"left": 9}, "302": {"left": 9}, "204": {"left": 0}},
            "rules": {"101": {"offered_by": [201, 205], "demands": [{"craft": 18505, "value": 4}]},
                      "103": {"demands": [{"fund": 8, "value": 9}]}}})");
  Enter();
  EXPECT_EQ(Look(Cell(1)).state, kGreyed);
  EXPECT_EQ(Look(Cell(1) + "_wupintitle").text, "Slot 1");
  EXPECT_EQ(Look(Cell(1) + "_jungangtiaojianword").text, "Harbour 4");
  EXPECT_THAT((std::vector{Sold(1), Sold(2), Sold(3)}), ElementsAre(false, true, true));
  EXPECT_FALSE(Exists(Cell(4)));
  EXPECT_THAT(Look(kSelectAll).data["UINames"].List(), IsEmpty());
}

// The purchase runs for a second, and meanwhile the popup of good 2 opens. When rule 101 ends, the
// cover must go to the cell that was bought, and both popups close.
TEST_F(HarbourGoods, APurchaseCoversItsOwnCellWhicheverPopupOpenedLast) {
  Offer(1, kItem, 60);
  Offer(2, kRoleCard, 40);
  Offer(3, kExperience, 41, 8);
  World(R"({"rules": {"101": {"seconds": 1}}})");
  Enter();
  Toggle(1);
  Toggle(2);
  Click(Cell(1));
  Click(kItemCard + "_Buy");
  EXPECT_EQ(global::BUY_HARBOUR_PRODUCELINE.Int(), 101);
  Click(Cell(2));
  Wait(1000);
  EXPECT_TRUE(Sold(1));
  EXPECT_FALSE(Sold(2));
  EXPECT_THAT(Look(Cell(1)).children, SizeIs(1));
  EXPECT_EQ(ClickOf(Cell(1)), -1);
  EXPECT_FALSE(Exists(kItemPopup) || Exists(kCardPopup));
  EXPECT_EQ(global::CURRENT_BUY_BUTTON.String(), "");
  EXPECT_EQ(global::BUY_HARBOUR_PRODUCELINE.Int(), 0);
  // 40 silver are left, and every price is held against them.
  EXPECT_EQ(Look(Cell(2) + "_Numofmoney").colour, "IC_003");
  // The purse held 100 and paid 60. This price of 41 is in fund 8, yet it is compared with the 40
  // silver and found one short.
  EXPECT_EQ(Look(Cell(3) + "_Numofmoney").colour, "IC_024");
  EXPECT_EQ(Look(kTotal).text, "40");

  global::BUY_HARBOUR_PRODUCELINE.Set(999);
  global::CURRENT_BUY_BUTTON.Set(Cell(2));
  Send(UI_HARBOUR_LINE_DONE, {{"CurrentLine", 999}});
  EXPECT_FALSE(Sold(2));
}

TEST_F(HarbourGoods, ARefusedPurchaseKeepsThePopupsBackKey) {
  // Fund and amount choose the answer: 500 silver gets the dialog, one silver more just a toast,
  // and fund 1000 its own message. LACKMONEY_LOCATION is filled for the dialog alone.
  const struct {
    double price;
    Fund fund;
    UiMessageId answer;
  } cases[] = {{500, 1, UI_LACK_MONEY_DIALOG}, {501, 1, UI_SHOW_TOAST}, {1, 1000, UI_LACK_DIAMOND}};
  for (const auto& row : cases) {
    Restart();
    Offer(1, kExperienceCard, row.price, row.fund);
    Enter();
    Click(Cell(1));
    Click(kCardPopup + "_Buy");
    EXPECT_THAT(Events(UI_ACQUISITION_REFRESH), SizeIs(1));
    EXPECT_THAT(Events(row.answer), SizeIs(1));
    EXPECT_EQ(global::LACKMONEY_LOCATION.String(), row.price == 500 ? "HARBOUR_BUY" : "");
    EXPECT_THAT(Orders(), IsEmpty());
    Click(kCardPopup + "_Nobuy");
    EXPECT_THAT(BackStack(), ElementsAre(kShop + "_BackBT"));
  }
}

TEST_F(HarbourGoods, TheTotalFollowsTheMarks) {
  Offer(1, kItem, 100);
  Offer(2, kItem, 1);
  Enter();
  Toggle(1);
  // A sum of 100 against a purse of 100 is still affordable; the next mark makes it 101 and
  // changes the colour.
  EXPECT_EQ(Look(kTotal).colour, "IC_003");
  EXPECT_FALSE(global::NavalPort_SelectAll.Bool());
  Toggle(2);
  EXPECT_EQ(Look(kTotal).text, "101");
  EXPECT_EQ(Look(kTotal).colour, "SC_073");
  EXPECT_EQ(Look(kSelectAll + "_signbottom").picture, "kpxx-046");
  Toggle(1);
  EXPECT_FALSE(global::NavalPort_SelectAll.Bool());
  Toggle(2);
  EXPECT_EQ(Look(kTotal).text, "");
  EXPECT_EQ(Look(kBuyAll).data["costmoney"], 1);

  Toggle(2);
  Click(kSelectAll);
  // Good 2 was marked first, yet the names come in cell order: select-all writes the list afresh
  // instead of adding to it.
  EXPECT_THAT(global::NavalPort_SelectedName.Strings(),
              ElementsAre(Cell(1) + "_SignBG", Cell(2) + "_SignBG"));
  Click(kSelectAll);
  EXPECT_EQ(Look(Cell(2) + "_SignBG_signbottom").picture, "tm-001");
  EXPECT_EQ(Look(kBuyAll).data["costmoney"], 0);
  EXPECT_TRUE(Look(kTotal).visible);
  EXPECT_FALSE(Look(kBuyAll + "_BuyAll_Money_Icon").visible);
  Click(kBuyAll);
  EXPECT_EQ(Only(Events(UI_SHOW_TOAST)).params["Client_Hint"], "Mark one");
  EXPECT_FALSE(Exists(kSure));
}

TEST_F(HarbourGoods, AFreeGoodHidesTheTotalButSelectAllLeavesItAlone) {
  Offer(1, kItem, 0);
  Enter();
  Click(kSelectAll);
  // Select-all with a sum of 0 leaves the label visible and empty, while a single mark writes 0
  // and hides it, so the two ways of marking treat a zero total differently.
  EXPECT_TRUE(Look(kTotal).visible && Look(kTotal).text.empty());
  Click(kSelectAll);
  Toggle(1);
  EXPECT_TRUE(!Look(kTotal).visible && Look(kTotal).text == "0");
}

TEST_F(HarbourGoods, TheResultListsWhatTheBuyAllBrought) {
  // Ten goods are marked, but good 2 has no kind, so nine orders bring the result and the sum is
  // 90. Awards keep their cell numbers: slot 2 stays empty and good 5 is still slot 5.
  Offer(1, kRoleCard, 10);
  Offer(2, R"([{"fund": 41}])", 10);
  Offer(3, kExperienceCard, 10);
  Offer(4, kExperience, 10);
  for (Id number = 5; number <= 10; ++number) Offer(number, kItem, 10);
  Enter();
  Click(kSelectAll);
  BuyAll();
  // The good of no kind names no rule, and must not hold up the others.
  EXPECT_THAT(Orders(), SizeIs(9));
  EXPECT_THAT(Only(Events(UI_HARBOUR_BUY_ALL_RESULT)).params["ProduceLines"].List(), SizeIs(9));
  EXPECT_EQ(getValue(global::HARBOUR_AWARDS_INFO.List(), 5), Box(BoxList{"ITEM", 41, 3, 10}));
  EXPECT_EQ(Look(kAward + "_1_wupintitle").text, "Bramb..");
  EXPECT_FALSE(Exists(kAward + "_2"));
  EXPECT_EQ(Look(kAward + "_3_Text").text, "500");
  EXPECT_EQ(Look(kAward + "4_ItemText").text, "1");
  EXPECT_EQ(Look(kAward + "_5_Bottom").picture, "sd-020");
  EXPECT_EQ(Look(kAward + "_5_Bottom_MoneyIcon").picture, "sights-large");
  EXPECT_EQ(Look(kAward + "_5_ItemLevelMapping").text, "S3");
  EXPECT_EQ(Pos(kAward + "_9").y, Pos(kAward + "_3").y);
  EXPECT_EQ(Pos(kAward + "_10").x, Pos(kAward + "_3").x);
  EXPECT_EQ(Look(kItemPopup + "_xiaodikuang_CostMoneySum_Label_BuyAll_Money_Label").text, "90");
  EXPECT_FALSE(Sold(1));

  Send(UI_HARBOUR_BUY_ALL_RESULT);
  EXPECT_THAT(Created("kpxx-041"), SizeIs(1));
  PressBackKey();
  EXPECT_TRUE(Sold(1) && Sold(10));
  EXPECT_THAT(global::HARBOUR_AWARDS_INFO.List(), IsEmpty());
  EXPECT_THAT(BackStack(), ElementsAre(kShop + "_BackBT"));
}

TEST_F(HarbourGoods, AStrangersCompletionIsPassedOnAndNotCounted) {
  Offer(1, kItem, 10);
  Offer(2, kItem, 10);
  // Rule 7 is already running and ends after one second, in the middle of the buy-all. Counting it
  // would bring the result four seconds early, since 102 is done at once and 101 takes until 5000
  // ms.
  World(R"({"rules": {"101": {"seconds": 5}, "7": {"left": 1}}})");
  Enter();
  Toggle(2);
  Toggle(1);
  BuyAll();
  EXPECT_THAT(Orders(), ElementsAre(102, 101));
  Wait(4999);
  EXPECT_EQ(Only(Events(UI_PRODUCE_LINE_COMPLETED)).params["CurrentLine"], 7);
  EXPECT_FALSE(Exists(kItemPopup));
  Wait(1);
  EXPECT_TRUE(Exists(kItemPopup));
}

TEST_F(HarbourGoods, ABuyAllShortOfMoneyKeepsItsMarks) {
  Offer(1, kItem, 130);
  Enter();
  Toggle(1);
  BuyAll();
  EXPECT_FALSE(Exists(kSure));
  EXPECT_THAT(Orders(), IsEmpty());
  EXPECT_EQ(global::LACKMONEY_LOCATION.String(), "HARBOUR_BUYALL_REFRESH");
  // The price is 130 and the purse holds 100. The refusal closes the confirmation but keeps the
  // mark, so the next click opens it again.
  EXPECT_EQ(global::LACKMONEY_NUM.Int(), 30);
  Click(kBuyAll);
  PressBackKey();
  EXPECT_FALSE(Exists(kSure));
  EXPECT_THAT(global::NavalPort_SelectedName.List(), SizeIs(1));
}

}  // namespace
}  // namespace sortie::headless
