// The mission screen, from its tabs to a received award.
#include "headless/scene/player_input.h"
#include "host/funds.h"
#include "host/timers.h"
#include "kit/forms.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/ui_messages.h"
#include "tests/support/traffic.h"

namespace sortie::headless {
namespace {

constexpr Text kModule = "ui/AwardUI";
const std::string kScreen = "Main_InterfaceForm_Junior_MissonBG";
const std::string kTab = kScreen + "_Blackditu_FunctionBT_";
const std::string kRow = kScreen + "MissonBottom";
const std::string kPanel = "Main_InterfaceForm_Junior_InfoBG_AwardInfo";
constexpr Text kUp = "AwardListUI_CommonDialog_Button_Up";
constexpr Text kDown = "AwardListUI_CommonDialog_Button_Down";

// Tags 10, 20 and 30 can be categories. Counter 1 stands at 3, and no stage is cleared.
constexpr Text kWorld = R"({
    "screen": [960000, 540000],
    "pictures": {"*": [60000, 60000], "tm-001": [0, 0], "dj-001": [400000, 460000], "tall": [61000, 61000]},
    "assistant": {"4": {"41060": ["FINISH"], "41070": ["FINISH"]}},
    "styles": {
      "10": {"tags": [10], "items": [{"mode": "OTHER"}, {"mode": "SUCCESS", "text": "Ten"}, {"mode": "SUCCESS"}]},
      "20": {"tags": [20], "items": [{"mode": "SUCCESS", "text": "Twenty"}]},
      "30": {"tags": [30], "items": [{"mode": "SUCCESS", "text": "Thirty"}]},
      "8": {"tags": [8], "items": [{"mode": "EQULEVEL", "ratio": 2}, {"mode": "EQUTYPE", "picture": "a"},
                                   {"mode": "EQUTYPE", "picture": "b"}]},
      "50": {"tags": [5007], "items": [{"mode": "STORY", "filter": "ONE", "picture": "volume"},
                                       {"mode": "STORY", "filter": "TWO", "picture": "other"}]}},
    "counters": {"1": {"progress": 3}},
    "crafts": {"1": {"level": 1, "max_level": 9, "level_exp": 1000}},
    "funds": {"1": {"picture": "coin", "bound": 9000}, "5": {"type": 5, "picture": "tall", "tags": [90, 8]},
              "6": {"name": "Bolt", "type": 5, "picture": "small"}},
    "chapters": {"1": {"mode": "ONE", "background": "ford", "levels": [11, 12]}, "2": {"levels": [21]}},
    "levels": {"11": {"demands": [{"fund": 1, "value": 99}]}, "12": {"demands": [{"quest": 11}]}, "21": {}},
    "cards": {"1": {"name": "Ada", "rarity": 3, "race": 1, "appearances": [1, 101]},
              "3": {"name": "Manual", "deploy_tag": 3, "race": 1}},
    "appearances": {"101": {"name": "Ada II", "rarity": 4}},
    "models": {"1": {"style": [{"mode": "Head_Square", "picture": "first"}]},
               "101": {"style": [{"mode": "Head_Square", "picture": "second"}]},
               "3": {"style": [{"mode": "Head_Square", "picture": "book"}]}},
    "races": {"1": {"style": [{"mode": "CLASS_SMALL_ICON", "picture": "class"}]}},
    "rarities": {"3": {"picture": {"1": "badge", "6": "frame"}}},
    "texts": {"TaskInfo001": "First", "TaskInfo002": "Last", "AwardInfo003": "Busy", "AwardInfo007": "Award",
              "AwardJiangli001": "Prize", "TimeText002": "{1}h", "WorkFinish003": " left"}})";

// Counter 1 stands at 3 of 8, so a mission with this demand is still running.
constexpr Text kUnfinished = R"("demands": [{"counter": 1, "value": 8}])";
// Fund 1 counts as money, craft 1 as experience, and the two funds of type 5 as items. Craft 2 has
// no value and shows up nowhere. Card 1 must come last, because the row shows the last card; its
// generation 2 selects appearance 101.
constexpr Text kMixedAwards =
    R"("awards": [{"fund": 1, "value": 400}, {"card": 3}, {"craft": 1, "value": 50},
    {"craft": 2}, {"fund": 5, "value": 2}, {"fund": 6, "value": 7}, {"card": 1, "generation": 2}])";

class Missions : public HostTest {
 protected:
  Missions() : HostTest({"invoke", "city", "ui/AwardUI"}, kWorld) { CreateMainForms(); }

  // Its name is its id.
  static void Mission(Id id, Text tags, Text more = "", Text kind = "AWARD") {
    // The text in more is raw JSON members without a leading comma. The comma is added only when
    // something follows, as JSON allows no trailing one. A mission without demands counts as
    // finished.
    World(Concat(R"({"rules": {")", id, R"(": {"name": ")", id, R"(", "achievement": ")", kind,
                 R"(", "tags": [)", tags, "]", more.empty() ? "" : ",", more, "}}}"));
  }
  static void Open() {
    Send(MOUSE_OPEN_MISSION);
    // The list message comes 200 ms after the opening, so without this there would be no rows to
    // look at.
    Settle();
  }
  static void Receive(int slot) {
    Click(Concat(kRow, slot));
    Click(kPanel + "_SellButton");
    Settle();
  }
  static void UseOldTrigger(int old, int live) {
    SwitchTrigger(kModule, old);
    SwitchTrigger(kModule, live, false);
  }

  static TextList Titles() {
    TextList titles;
    // Looks for a fifth slot although a page holds four rows, so that a row too many would fail
    // the comparison.
    for (int slot = 1; slot <= 5; ++slot) {
      if (Exists(Concat(kRow, slot))) titles.push_back(Look(Concat(kRow, slot, "_Title")).text);
    }
    return titles;
  }
  static std::string Page() {
    const std::string slash = kScreen + "_Blackditu_Middle";
    return Concat(Look(slash + "_Left").text, Look(slash).text, Look(slash + "_Right").text);
  }
  static bool Green(int tab) { return Look(Concat(kTab, tab, "_GreenSpot")).visible; }
};

TEST_F(Missions, TheScreenOpensOnTheFirstGreenTab) {
  // Tabs follow the first mission that brings them: 20 from mission 1, whose tag 7 is no category,
  // then 10 from mission 3. Mission 4 is a DEMO_BATTLE and brings no tab 30, yet it is listed
  // under 10, and being finished it turns that tab green.
  Mission(1, "7, 20", kUnfinished);
  Mission(2, "20", R"("fetched": true)");
  Mission(3, "10, 20", kUnfinished);
  Mission(4, "30, 10", "", "DEMO_BATTLE");
  Open();
  EXPECT_THAT(Look(kScreen).data["Button_Function"].Ids(), ElementsAre(20, 10));
  EXPECT_EQ(Look(kTab + "2_Text").text, "Ten");
  EXPECT_EQ(Pos(kTab + "1").y - Pos(kTab + "2").y, 65000);
  EXPECT_FALSE(Green(1));
  EXPECT_TRUE(Green(2));
  EXPECT_EQ(Look(kTab + "1").picture, "kpxx-039");
  EXPECT_EQ(Look(kTab + "2").picture, "kpxx-038");
  EXPECT_EQ(Look(kTab + "2_Text").colour, "SC_059");
  EXPECT_THAT(Titles(), ElementsAre("4", "3"));
  EXPECT_THAT(Times(Events(UI_MISSION_LIST)), ElementsAre(200, 200));
  EXPECT_THAT(Times(Removals(kJuniorForm + "_BaseLayer")), ElementsAre(400, 400));

  Send(UI_MISSION_LOADING);
  EXPECT_EQ(Look(kScreen + "_Blackditu_Fraps").opacity, 150);

  // With 56 on and 58 off, the finished DEMO_BATTLE mission no longer turns its tab green; it
  // takes mission 5, of kind AWARD, to do so. The screen then opens on the first tab, 20, even
  // though the second is green.
  UseOldTrigger(56, 58);
  Open();
  EXPECT_FALSE(Green(2));
  Mission(5, "10");
  Open();
  EXPECT_TRUE(Green(2));
  EXPECT_EQ(global::CURRENT_STYLE.Get(), 20);
}

TEST_F(Missions, PagesHoldFourRowsWithTheFinishedMissionsFirst) {
  Mission(1, "10", kUnfinished);
  // The repeated tag puts mission 2 into the list twice, which makes five rows and so two pages.
  // Within the finished and the unfinished group the missions keep their order, leaving 3 for the
  // second page.
  Mission(2, "10, 10");
  Mission(3, "10", kUnfinished);
  Mission(4, "10");
  Mission(5, "20", R"("fetched": true)");
  Open();
  EXPECT_THAT(Titles(), ElementsAre("2", "2", "4", "1"));
  EXPECT_EQ(Page(), "1/2");
  EXPECT_EQ(Pos(kRow + "1").y - Pos(kRow + "4").y, 375000);
  EXPECT_EQ(Look(kRow + "3").picture, "cj-004");
  EXPECT_EQ(Look(kRow + "4").picture, "cj-003");
  EXPECT_THAT(Look(kRow + "4").events, IsEmpty());
  EXPECT_FALSE(Exists(kRow + "1_AwardWord"));

  // The first click goes up from page 1 and gets the toast First, the second turns the page, and
  // the third gets Last. Neither refused click moves the page.
  for (const Text button : {kUp, kDown, kDown}) Click(button);
  EXPECT_THAT(Titles(), ElementsAre("3"));
  EXPECT_EQ(Page(), "2/2");
  const Entries toasts = Events(UI_SHOW_TOAST);
  ASSERT_THAT(toasts, SizeIs(2));
  EXPECT_EQ(toasts[0].params["Client_Hint"], "First");
  EXPECT_EQ(toasts[1].params["Client_Hint"], "Last");

  Click(kTab + "2");
  Settle();
  // The one mission of this tab is already fetched, so no row is drawn. The page text keeps what
  // was last written, while CURRENT_PAGE goes back to 1, so the two must not be taken for one
  // another.
  EXPECT_THAT(Titles(), IsEmpty());
  EXPECT_EQ(Page(), "2/2");
  EXPECT_EQ(global::CURRENT_PAGE.Get(), 1);
  EXPECT_EQ(global::CURRENT_MAX_PAGE.Get(), 2);
}

TEST_F(Missions, ARowShowsItsAmountsAndThenItsLastCard) {
  Mission(1, "10", kMixedAwards);
  Mission(2, "10", R"("icon": "medal")", "DEMO_BATTLE");
  Open();
  const std::string slot = kRow + "1_TextBottom";
  // The icon scale depends on the picture: tall is 61000 high and shrinks to 40, while coin and
  // small, at 60000, get 65. The experience icon has 80.
  const std::tuple<Text, Text, double> kAmounts[] = {
      {"400", "coin", 65}, {"50", "zjm-006", 80}, {"2", "tall", 40}, {"7", "small", 65}};
  for (int place = 0; const auto& [amount, icon, scale] : kAmounts) {
    ++place;
    EXPECT_EQ(Look(Concat(slot, place, "_AwardWordNum", place)).text, amount);
    EXPECT_EQ(Look(Concat(slot, place, "_AwardIcon")).picture, icon);
    EXPECT_EQ(Look(Concat(slot, place, "_AwardIcon")).scale_x, scale);
  }
  EXPECT_EQ(Pos(slot).x - Pos(slot + "1").x, 440000);
  EXPECT_EQ(Look(slot + "_CardName").text, "Ada II");
  EXPECT_EQ(Look(kRow + "1IconBottomIcon_HeadMapping").picture, "second");
  EXPECT_EQ(Look(kRow + "2Icon").picture, "medal");
  const Params& kept = Look(kRow + "1").data;
  EXPECT_THAT(kept["Money"].List(), SizeIs(3));
  EXPECT_THAT(kept["Card"].List(), SizeIs(2));
  EXPECT_EQ(kept["Exp"], 50);

  // This branch leaves out the DEMO_BATTLE mission and gives the row an extra word for its award.
  // The icon small now gets 40 as well.
  UseOldTrigger(63, 65);
  Open();
  EXPECT_THAT(Titles(), ElementsAre("1"));
  EXPECT_EQ(Look(kRow + "1_AwardWord").text, "Prize");
  EXPECT_EQ(Look(slot + "4_AwardIcon").scale_x, 40);
}

TEST_F(Missions, CountedMissionsShowABarWhenTheyHaveACounter) {
  // Types 9 to 11 draw a bar if the demand suits them: type 11 takes a tally but no counter.
  // Progress is capped at the goal, so 3 of 2 reads 2/2 and 100 percent, while 3 of 8 gives 37.5.
  const std::tuple<int, Text, Text, double> kCases[] = {
      {9, R"({"counter": 1, "value": 8})", "3/8", 37.5},
      {9, R"({"counter": 1, "value": 2})", "2/2", 100},
      {10, R"({"quest": 11, "value": 4})", "0/4", 0},
      {11, R"({"tally": 1, "value": 2})", "2/2", 100},
      {11, R"({"counter": 1, "value": 8})", "", 0},
      {3, R"({"counter": 1, "value": 8})", "", 0},
      {1, R"({"counter": 1, "value": 8})", "", 0},
  };
  for (const auto& [type, demand, text, percent] : kCases) {
    // The craft stands at level 1, so the demand for 9 keeps the mission unfinished even in rows
    // where the counter has reached its goal; otherwise there would be no running row to check.
    Mission(1, "10",
            Concat(R"("scale_type":)", type, R"(, "demands": [{"craft": 1, "value": 9},)", demand,
                   "]"));
    Open();
    EXPECT_EQ(Look(kRow + "1_Jinxingzhong").text, "Busy");
    EXPECT_FALSE(Exists(kRow + "1_QianwangButton"));
    ASSERT_EQ(Exists(kRow + "1_Jingdutiao"), !text.empty()) << type;
    if (text.empty()) continue;
    EXPECT_EQ(Look(kRow + "1_jinduNum").text, text);
    EXPECT_EQ(Look(kRow + "1_Jingdutiao").percent, percent);
  }
}

TEST_F(Missions, StageMissionsLeadToTheirNextChapter) {
  // The first uncleared stage picks the chapter: 12 leads to chapter 1 although 21 belongs to
  // chapter 2. Stage 12 needs stage 11 and is locked, so its picture comes from the STORY style
  // whose filter matches the chapter's mode. Stage 11 asks for money, and that does not lock it.
  const std::tuple<bool, Text, Text, bool> kCases[] = {
      {false, R"({"quest": 11}, {"quest": 12})", "ford", false},
      {false, R"({"quest": 12}, {"quest": 21})", "volume", true},
      {true, R"({"quest": 12}, {"quest": 21})", "", false},
  };
  const std::string button = kRow + "1_QianwangButton";
  for (const auto& [old, stages, picture, locked] : kCases) {
    // The switch stays in force for the rest of the loop, so rows for the old branch must come
    // last.
    if (old) UseOldTrigger(63, 65);
    Mission(1, "10", Concat(R"("scale_type": 3, "demands": [)", stages, "]"));
    Open();
    EXPECT_EQ(Look(button).data["Chapter_ID"], 1);
    EXPECT_EQ(Look(button).events.at(kClick), 14712);
    EXPECT_EQ(Look(button + "_Mask_MaskMapping").picture, picture);
    EXPECT_EQ(Look(button + "_MaskIconMask").picture, locked ? "jy-037" : "jy-036");
    EXPECT_EQ(Look(kRow + "1_CostIcon").colour, locked ? "SC_127" : "SC_031");
    EXPECT_EQ(Exists(button + "_Mask_MaskMapping_Clock"), locked);
    EXPECT_FALSE(Exists(kRow + "1_Jinxingzhong"));
  }
}

TEST_F(Missions, ThePopupSortsTheAwardIntoMoneyItemsAndCards) {
  Mission(1, "10", kMixedAwards);
  Open();
  Click(kRow + "1");
  const std::string strip = kPanel + "_MoneyBase";
  EXPECT_EQ(Look(strip + "_MoneyNum1").text, "400");
  EXPECT_EQ(Look(strip + "_MoneyIcon2").picture, "zjm-006");
  EXPECT_EQ(Pos(strip + "_MoneyNum2").x - Pos(strip + "_MoneyNum1").x, 108000);

  const std::string item = kPanel + "_Bottom";
  // Tag 8 of fund 5 gives the item its level, S2 from the ratio, and two type icons, stacked one
  // above the other. Fund 6 has no tags, so its box shows neither.
  EXPECT_EQ(Look(item + "1").picture, "sd-021");
  EXPECT_EQ(Look(item + "1_LevelIcon1").text, "S2");
  EXPECT_EQ(Pos(item + "1_ItemType_2").y - Pos(item + "1_ItemType_1").y, 22000);
  EXPECT_EQ(Pos(item + "1_ItemType_2").x, Pos(item + "1_ItemType_1").x);
  EXPECT_EQ(Look(item + "2_ItemNumText").text, "7");
  EXPECT_FALSE(Exists(item + "2_LevelIcon2"));
  EXPECT_EQ(Pos(item + "2").x, 247500);
  EXPECT_EQ(Events(UI_DRAW_ITEM_FRAME).at(1).params["Father"], item + "2");

  const std::string card = kPanel + "_HeadSquareBottom";
  EXPECT_EQ(Look(card + "1").picture, "jy-026");
  EXPECT_EQ(Look(card + "1_IconBase_TankType").picture, "class");
  EXPECT_FALSE(Exists(card + "1_Rarity"));
  EXPECT_EQ(Look(card + "2").picture, "frame");
  // The popup takes the card's base name and picture, not those of generation 2 as the row does.
  EXPECT_EQ(Look(card + "2_TitleText").text, "Ada");
  EXPECT_EQ(Look(card + "2_HeadSquare").picture, "first");
  EXPECT_THAT(Look(card + "2_BlackBottom_textTR").children, SizeIs(2));
  // Two card frames stand 35000 apart, centred on the popup.
  EXPECT_EQ(Pos(card + "2").x - Pos(card + "1").x, 60000 + 35000);
  // The popup is 400000 wide, so centres 95000 apart lie at 152500 and 247500, and their sum is
  // the full width.
  EXPECT_EQ(Pos(card + "1").x + Pos(card + "2").x, 400000);

  PressBackKey();
  UseOldTrigger(64, 66);
  ForgetTimeline();
  Click(kRow + "1");
  EXPECT_THAT(Events(UI_PUSH_BACK_BUTTON), IsEmpty());
  EXPECT_FALSE(Exists(item + "2_ItemNumText"));
  EXPECT_THAT(Look(card + "2_BlackBottom_textTR").children, SizeIs(3));
}

TEST_F(Missions, ThePopupCentresALoneAmountAndClosesFromOutside) {
  Mission(1, "10", R"("awards": [{"fund": 1, "value": 400}])");
  Mission(2, "10", R"("awards": [{"craft": 1, "value": 50}])");
  Open();
  Click(kRow + "1");
  EXPECT_EQ(Pos(kPanel + "_MoneyBase_MoneyNum1").x, 30000);
  Tap({290000, 270000});
  EXPECT_TRUE(Exists(kPanel));
  ForgetTimeline();
  // The tap lands on the page button, but the popup takes it: the one message sent is that of the
  // closing, and no page is turned.
  Tap(MiddleOf(Look(kDown)));
  EXPECT_FALSE(Exists(kPanel));
  EXPECT_THAT(SentToUi(), ElementsAre(41001));

  Click(kRow + "2");
  EXPECT_FALSE(Exists(kPanel + "_MoneyBase"));
}

TEST_F(Missions, ReceivingKeepsTheCategoryAndFromTheSecondTimeThePage) {
  Mission(1, "20");
  // Seven missions fill two pages, 2 to 5 and 6 to 8. Receiving 6 returns to page 1 in the same
  // category; receiving 7 after that stays on page 2, where 8 is left.
  for (Id id = 2; id <= 8; ++id) Mission(id, "10", R"("awards": [{"fund": 1, "value": 100}])");
  Open();
  Click(kTab + "2");
  Settle();
  Click(kDown);
  Receive(1);
  EXPECT_EQ(getFundValue(1), 100);
  EXPECT_EQ(global::CURRENT_STYLE.Get(), 10);
  EXPECT_EQ(Page(), "1/2");

  Click(kDown);
  Receive(1);
  EXPECT_THAT(Titles(), ElementsAre("8"));
  EXPECT_EQ(Page(), "2/2");

  // Taking 8 leaves four missions and a single page, so the remembered page 2 no longer exists and
  // the screen falls back to page 1.
  Receive(1);
  EXPECT_THAT(Titles(), ElementsAre("2", "3", "4", "5"));
  EXPECT_EQ(Page(), "1/1");
  EXPECT_EQ(global::CURRENT_PAGE.Get(), 1);
  EXPECT_EQ(Events(UI_SHOW_WAIT_BOX).size(), Events(UI_HIDE_WAIT_BOX).size());

  PressBackKey();
  EXPECT_FALSE(Exists(kScreen));
  EXPECT_THAT(Service<BackKey>().stack, IsEmpty());
}

// A completion refreshes the list only if the screen is open and the rule is the one asked for.
// Before Open the right rule is ignored, afterwards rule 2 is, and so is a mere status change.
TEST_F(Missions, OnlyTheAskedRuleRefreshesAndOnlyAnOpenScreen) {
  Mission(1, "10");
  global::CURRENT_TASK_PRODUCE_LINE.Set(1);
  Send(UI_PRODUCE_LINE_COMPLETED, {{"CurrentLine", 1}});
  EXPECT_THAT(SentToUi(), IsEmpty());
  Open();
  ForgetTimeline();
  Send(UI_PRODUCE_LINE_COMPLETED, {{"CurrentLine", 2}});
  Send(UI_PRODUCE_LINE_STATUS_CHANGED, {{"CurrentLine", 1}});
  EXPECT_THAT(SentToUi(), IsEmpty());
}

TEST_F(Missions, TheNoviceIsLedToTheAwardAndThenOut) {
  // Empty lists replace the FINISH entries of both guide steps, so the guide runs here; in the
  // other tests it has already been completed.
  World(R"({"assistant": {"4": {"41060": [], "41070": []}}})");
  Mission(1, "10");
  Open();
  EXPECT_EQ(Pos("NoviceGuide"), (Point2D{530000, 445000}));
  EXPECT_EQ(Look("NoviceGuide").data["X_Guide"], 830000);
  EXPECT_EQ(Events(UI_SHOW_GUIDE).at(0).time, 700);
  ForgetTimeline();
  PressBackKey();
  EXPECT_THAT(SentToUi(), ElementsAre(36602, 41001, 37006, 31020, 37018));

  Open();
  Receive(1);
  EXPECT_FALSE(Green(1));
  // Once the award is received the guide moves to the way out. A tap there closes the screen,
  // reports step 41070 as finished and removes the guide.
  EXPECT_EQ(Pos("NoviceGuide"), (Point2D{884000, 85000}));
  ForgetTimeline();
  Tap({884000, 85000});
  EXPECT_THAT(SentToUi(), ElementsAre(36602, 41001, 37004, 37007, 31020, 37018));
  EXPECT_EQ(Only(Events(UI_FINISH_GUIDE_STEP)).params["Encrypt_Data"], 41070);
  EXPECT_FALSE(Exists("NoviceGuide"));
}

TEST_F(Missions, TheEventBannerListsTheCampaignsOnceSwitchedOn) {
  const std::string banner = "Main_InterfaceFormBG_BG_BunnerButton";
  Holder(0, "Main_InterfaceFormBG_BG_BG_2", kMainForm);
  for (const int trigger : {67, 68, 69}) SwitchTrigger(kModule, trigger);
  // The triggers alone are not enough: with no campaign in the world the message draws no banner.
  Send(UI_CAMPAIGN_BANNER);
  EXPECT_FALSE(Exists(banner));

  World(R"({
      "campaigns": {"1": {"tags": [701, 61, 62], "left": 7200}, "2": {"tags": [701], "left": 3600},
                    "3": {"tags": [701, 61], "left": 3600}},
      "styles": {
        "61": {"tags": [61], "items": [{"mode": "EVENT_TITLE", "text": "Early"}, {"mode": "TITLE", "picture": "fair"}]},
        "62": {"tags": [62], "items": [{"mode": "EVENT_TITLE", "text": "Late"}, {"mode": "EVENT_TITLE", "text": "Never"},
                                       {"mode": "EVENT_TYPE", "text": "FAIR"}]}}})");
  Send(UI_CAMPAIGN_BANNER);
  Click(banner);
  // Campaign 1 has 7200 seconds left, which the text {1}h turns into 2h before the ending is
  // added.
  EXPECT_EQ(Look("_Bunner1_EndTimeText").text, "2h left");
  // Style 62 has two EVENT_TITLE entries, and the first one is taken.
  EXPECT_EQ(Look("_Bunner2_Title").text, "Late");
  EXPECT_EQ(Pos("_Bunner2"), (Point2D{207000, 170000}));
  EXPECT_EQ(Look("_Bunner3_Title").text, "Early");
  EXPECT_EQ(Look("_Bunner3").data["Type"], "FAIR");
  EXPECT_EQ(Pos("_Bunner3"), (Point2D{17000, 110000}));

  Wait(600);
  EXPECT_EQ(Look(banner + "_Secondstar").scale_x, 35);
  EXPECT_EQ(Look(banner + "_Secondstar").rotation, -15);
  PressBackKey();
  EXPECT_THAT(Look(kSeniorForm).children, IsEmpty());
  // The timer outlives the closed list. It runs for 864000000 ms, or ten days, less the 600 ms
  // waited above.
  EXPECT_EQ(GetTimerLeftTime("Evnet_Home_TimerFAIR"), 863999400);
}

}  // namespace
}  // namespace sortie::headless
