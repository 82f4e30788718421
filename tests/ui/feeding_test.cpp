/*
 * Plays through the feeding screen with clicks, back key presses, messages and waits, then checks
 * the nodes, events and globals that result. The fixture's JSON world holds the funds, rules and
 * cooldowns, and World lays more JSON over it. The main path opens the screen, picks an item from
 * the bag into the slot, feeds it, taps the result for its awards and taps again to return to the
 * slot. The helpers follow that order, and their waits matter because items and taps answer only
 * after a delay. While the event cools down, another button leads to a confirmation, or to a panel
 * of sources if the oil is short.
 */
#include <set>

#include "base/lists.h"
#include "headless/scene/player_input.h"
#include "host/texts.h"
#include "host/timers.h"
#include "kit/forms.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"
#include "tests/support/host_test.h"

namespace sortie::headless {
namespace {

const std::string kScreen = "Main_InterfaceForm_feeding_event_aircraft";
// These names are built from one another as the program starts, in the order they are written. A
// name must stay below those it uses, or it would be joined from a string that is not yet
// constructed.
const std::string kPanel = "Main_InterfaceForm_Feedingevent_layer_aircraft_Award_Base_IMG";
const std::string kSlot = kPanel + "_FeedItem_Button";
const std::string kFeed = kPanel + "_Feeding_Button";
const std::string kCooldown = kPanel + "_FeedingCD_Button";
const std::string kBag = "Main_InterfaceForm_Senior_FeedingEvent_ItemBase_Image";
const std::string kTypeButton = kBag + "_BlockLayer_FeedingItem_Type_Base_Type_Button_1";
const std::string kGrid = kBag + "_BlockLayer_ItemBagBottom_ScrollBox";
const std::string kResult = "Main_InterfaceForm_FeedingSuccess_Base";
const std::string kTap = kResult + "_CloseBT";
const std::string kFigure = kResult + "_Aipuxilong_Base_IMG";
const std::string kBubble = kResult + "_Bubble_Base_IMG";
const std::string kSources = "Main_InterfaceForm_Senior_Mask";
const std::string kRow = "ItemLootBottom_Method";

// Two rules feed bolts (41), the later for 2 of the 4 owned. Nothing feeds the one nut (42).
class Feeding : public HostTest {
 protected:
  // Funds 41 and 42 reach the bag because they are owned and carry the tags 81, 82 and 4713. The
  // next three each miss one condition: 43 has amount 0, 44 lacks 4713 and 45 lacks 82. Tag 3771
  // ties cooldown 402 to rule 3, which costs 5 oil, exactly what the player owns, and takes 999
  // off the cooldown.
  Feeding()
      : HostTest({"invoke", "city", "ui/BuildingUI"}, R"({
    "screen": [960000, 640000],
    "pictures": {"*": [100000, 80000], "kpxx-041": [800000, 400000]},
    "storage": {"Sound": "On"},
    "funds": {
      "41": {"name": "Bolts", "amount": 4, "tags": [81, 82, 4713, 90, 410], "picture": {"9": "bolts"}},
      "42": {"name": "Nut", "amount": 1, "tags": [81, 82, 4713], "picture": {"5": "nut-icon"}},
      "43": {"amount": 0, "tags": [81, 82, 4713]},
      "44": {"amount": 1, "tags": [81, 82]},
      "45": {"amount": 1, "tags": [81, 1, 4713]},
      "50": {"name": "Oil", "amount": 5, "picture": "oil"}},
    "styles": {
      "410": {"tags": [410], "items": [{"mode": "EQULEVEL", "ratio": 2}, {"mode": "EQUTYPE", "picture": "iron"},
                                       {"mode": "EQUTYPE", "picture": "small"}]},
      "231": {"items": [{"sub_tag": 900}, {"sub_tag": 900}]}},
    "models": {"11326": {"dialogue": {"900": ["1", "2", "3", "4", "5"], "901": ["unlisted"]}}},
    "cooldowns": {"402": {"tags": [3771]}},
    "rules": {
      "1": {"tags": [4713], "costs": [{"fund": 41, "value": 9}]},
      "2": {"tags": [4713, 900, 4708], "costs": [{"fund": 50, "value": 0}, {"fund": 41, "value": 2}],
            "awards": [{"fund": 50, "value": 3}]},
      "3": {"tags": [3771], "costs": [{"fund": 50, "value": 5}], "awards": [{"cooldown": 402, "value": -999}]}},
    "texts": {"FeedEvent_007": "{1} x{2}", "FeedEvent_008": "Pick one", "TimeText003": "{1}m", "TimeText004": "{1}s"}})") {
    CreateMainForms();
  }

  // The forms have to be created again after a restart, as in the constructor. Tests that loop
  // over cases call this so that one case's World changes do not leak into the next.
  void Restart() {
    HostTest::Restart();
    CreateMainForms();
  }

  static std::string BagItem(Id number) { return Concat(kGrid, "_ItemBottom", number); }
  static std::string Award(Id number) { return Concat(kBubble, "_item", number); }
  static const TextList& BackStack() { return Service<BackKey>().stack; }

  // Leaves the bag open with its items still undrawn; they appear one by one as time passes.
  static void OpenBag() {
    ClickNew(MOUSE_OPEN_FEEDING_EVENT);
    Click(kSlot);
  }
  // Settle has to come before the click, because a bag item that is not drawn yet does not respond
  // to one.
  static void PickBolts() {
    OpenBag();
    Settle();
    Click(BagItem(1));
  }
  // Up to the tap that shows the awards.
  static void FeedForAwards() {
    // The result ignores taps until 1000 ms have passed, so a shorter wait would lose the tap and
    // show no awards.
    Click(kFeed);
    Wait(1000);
    Click(kTap);
  }
  // The awards have a delay of their own: 2000 ms must pass before the tap that leaves them
  // counts.
  static void TapOn() {
    Wait(2000);
    Click(kTap);
  }
  // The cooldown is set before the screen opens, so the screen comes up with the cooldown button
  // in place of the feed button.
  static void OpenWhileCooling() {
    World(R"({"cooldowns": {"402": {"left": 61}}})");
    ClickNew(MOUSE_OPEN_FEEDING_EVENT);
  }
  // The oil runs short, and has these items in its style.
  static void OpenSources(Text items) {
    // Rule 3 costs 5 oil, so an amount of 4 makes the click on the cooldown button open the
    // sources instead of the confirmation. Tag 500 joins the oil to its style. `items` is pasted
    // between the brackets as it is, so it must be JSON objects parted by commas, or empty.
    World(Concat(R"({"funds": {"50": {"amount": 4, "tags": [500]}},
                     "styles": {"500": {"tags": [500], "items": [)",
                 items, "]}}}"));
    OpenWhileCooling();
    Click(kCooldown);
  }
  // `item` is pasted in as JSON too. It may be empty, for a way that leads nowhere, or hold
  // several objects parted by commas.
  static std::string Way(Text item) {
    return Concat(R"({"mode": "GETWAY", "sub_style": [)", item, "]}");
  }
};

TEST_F(Feeding, TheScreenOpensEmptyAndOnlyTheHostClosesItsPanels) {
  ClickNew(MOUSE_OPEN_FEEDING_EVENT);
  EXPECT_EQ(Look(kSlot + "_FeedItem_Add_IMG").picture, "kpxx-025");
  // The slot is still empty, so feeding gives the hint of FeedEvent_008 and nothing more.
  Click(kFeed);
  EXPECT_EQ(Only(Events(UI_SHOW_TOAST)).params["Client_Hint"], "Pick one");

  Click(kPanel + "_Magnifier_Button");
  Click("Main_InterfaceForm_VelmorantisBG_BigBottom_IknowButton");
  EXPECT_FALSE(Exists("Main_InterfaceForm_VelmorantisBG"));
  Click(kSlot);
  // The back key closes one layer at a time, the bag first and then the screen. The empty stack at
  // the end shows that both took their own entries away.
  PressBackKey();
  EXPECT_FALSE(Exists(kBag));
  PressBackKey();
  EXPECT_FALSE(Exists(kScreen));
  EXPECT_THAT(BackStack(), IsEmpty());
}

TEST_F(Feeding, EveryScreenCoversTheFormWhateverTheSizeOfItsPicture) {
  OpenBag();
  // Sending the result message directly brings up the result without picking and feeding an item
  // first.
  Send(UI_FEEDING_RESULT, {{"CurrentLine", 2}});
  const std::string layer = "Main_InterfaceForm_Feedingevent_layer_aircraft";
  // The form is 960000 wide, so a cover that spans it has its middle at 480000. The pictures are
  // given sizes of 100000 and 800000, so a cover placed by its picture's size would be likely to
  // miss that point.
  for (const std::string& cover : {layer, kBag + "_BlockLayer", kTap})
    EXPECT_EQ(MiddleOf(Look(cover)).x, 480000) << cover;
}

TEST_F(Feeding, TheBagDrawsItsFeedableItemsOneByOne) {
  OpenBag();
  EXPECT_EQ(Look(kTypeButton).picture, "kpxx-038");
  EXPECT_THAT(global::BAG_ITEM_LIST.Ids(), ElementsAre(41, 42));
  // Nothing is drawn at this moment, so the click must neither pick the item nor close the bag.
  Click(BagItem(1));
  EXPECT_TRUE(Exists(kBag));
  Settle();
  // The first item comes after 75 ms and the second 35 ms later. Drawing uses up BAG_ITEM_LIST,
  // which is why the list is empty at the end.
  EXPECT_THAT(Times(Events(UI_FEEDING_BAG_ITEM_FRAME)), ElementsAre(75, 110));
  EXPECT_EQ(Events(UI_DRAW_ITEM_FRAME).back().params["Father"], BagItem(2) + "_ItemColor");
  EXPECT_EQ(Look(BagItem(1) + "_ItemColor").picture, "sd-021");
  EXPECT_EQ(Look(BagItem(1) + "_ItemColor_ItemText").text, "4");
  EXPECT_EQ(Look(BagItem(1) + "_ItemColor_ItemType_2").picture, "small");
  EXPECT_EQ(Look(BagItem(2) + "_ItemColor_Item").picture, "nut-icon");
  // A single item shows no count, whereas the 4 bolts do.
  EXPECT_FALSE(Exists(BagItem(2) + "_ItemColor_ItemText"));
  EXPECT_THAT(global::BAG_ITEM_LIST.List(), IsEmpty());
}

TEST_F(Feeding, TheGridGrowsWithTheBag) {
  // The view is 378000 high, and a row 80000 with a gap of 14000.
  const std::pair<Id, double> cases[] = {{24, 378000}, {25, 456000}, {30, 550000}, {256, 4028000}};
  // There are six items to a row, and once the bag holds more than 24 the content has count / 6 +
  // 1 rows, rounded down. For 25 that is 5 rows, 5 * 94000 - 14000 = 456000. For 30 it is 6 rows
  // and 550000, so a full last row still adds an empty one. With 24 the content keeps the height
  // of the view and dragging is locked.
  for (const auto& [count, content_height] : cases) {
    Restart();
    // Funds 41 and 42 are in the bag already, so the loop adds count - 2 more. Starting at 103
    // makes the item at place n fund 100 + n, which the last check relies on.
    for (Id fund = 103; fund <= 100 + count; ++fund)
      World(Concat(R"({"funds": {")", fund, R"(": {"amount": 1, "tags": [81, 82, 4713]}}})"));
    OpenBag();
    EXPECT_EQ(Pos(BagItem(8)), (Point2D{124000, content_height - 94000}));
    EXPECT_EQ(Calls("LockScrollViewDrag").size(), count == 24);
    EXPECT_EQ(global::BOOL_BAG_ITEM_OVERLIST.Bool(), count == 256);
    Settle();
    EXPECT_EQ(Look(BagItem(count)).data["ItemMoney"], 100 + count);
  }
}

TEST_F(Feeding, ChoosingTheTypeAgainNeverReadsPastTheList) {
  // At 50 the first chain has not begun and cannot be cancelled; at 80 it can.
  const std::pair<Millis, std::vector<Millis>> cases[] = {{50, {75, 110}}, {80, {75, 155, 190}}};
  // A chain started at 50 would draw first at 50 + 75 = 125, but the first chain has drawn both
  // items by 110, so nothing is left for it. At 80 one item has been drawn; the chain is cancelled
  // and the new one draws both, at 80 + 75 = 155 and 190.
  for (const auto& [again, drawn] : cases) {
    Restart();
    OpenBag();
    Wait(again);
    Click(kTypeButton);
    Settle();
    EXPECT_EQ(Times(Events(UI_DRAW_ITEM_FRAME)), drawn);
  }
}

TEST_F(Feeding, APickTakesTheLastRuleIfThePlayerCanPayForIt) {
  // World merges into what is there: only the amount of fund 41 changes, while its name and tags
  // stay. One bolt is less than the 2 that rule 2 asks, so the click leaves the bag open and shows
  // the price.
  World(R"({"funds": {"41": {"amount": 1}}})");
  PickBolts();
  EXPECT_EQ(Look(kBag + "_Notice_Label").text, "Bolts x2");
  // No rule has a cost in fund 42, so the notice gives 0 and the nut cannot be picked.
  Click(BagItem(2));
  EXPECT_EQ(Look(kBag + "_Notice_Label").text, "Nut x0");

  // The demand on craft 1 is not met. That does not prevent the pick, which looks at the cost
  // alone, but the feed click then sends no order, and no hint either.
  World(R"({"funds": {"41": {"amount": 2}}, "rules": {"2": {"demands": [{"craft": 1}]}}})");
  Click(BagItem(1));
  EXPECT_FALSE(Exists(kBag));
  EXPECT_THAT(BackStack(), ElementsAre("Main_InterfaceForm_Feedingevent_layer_aircraft_BackBT"));
  EXPECT_EQ(Look(kSlot).data["produce_line"], 2);
  EXPECT_EQ(Look(kSlot + "_Cost_Label").text, "2");
  EXPECT_EQ(Look(kSlot + "_ItemLevelMapping").text, "S2");
  Click(kFeed);
  EXPECT_THAT(Events(CITY_CREATE_PRODUCE_LINE), IsEmpty());
  EXPECT_THAT(Events(UI_SHOW_TOAST), IsEmpty());
}

TEST_F(Feeding, TheItemIsSwallowedBeforeTheTapWakes) {
  PickBolts();
  Click(kFeed);
  const std::string plate = kResult + "_FeedItem_Button";
  const Point2D start = Pos(plate);
  EXPECT_EQ(Look(plate + "_FeedItem_Add_IMG").picture, "bolts");
  EXPECT_THAT(Sounds("qianghua"), SizeIs(1));
  // One millisecond before the delay ends the tap must still do nothing. The next one completes
  // it, and by then the item has reached its final place.
  Wait(999);
  Click(kTap);
  EXPECT_THAT(Events(MOUSE_FEEDING_SHOW_AWARDS), IsEmpty());
  Wait(1);
  EXPECT_EQ(Pos(plate), (Point2D{start.x - 200000, start.y - 120000}));
  EXPECT_EQ(Look(plate + "_ItemLevelMapping_ItemType_1").opacity, 255);
  EXPECT_EQ(Look(plate + "_ItemLevelMapping_ItemType_2").opacity, 0);
  EXPECT_TRUE(Exists(kResult + "WordPic"));
}

TEST_F(Feeding, WordsVoiceFaceAndStarsFollowTheSameDraw) {
  const TextList faces{"xnhd-013", "xnhd-014", "xnhd-015", "xnhd-016", "xnhd-004"};
  std::set<Id> drawn;
  // The line is drawn at random, so the test repeats until all five have come up. The limit of 200
  // keeps it from running on if one never does.
  for (int feed = 0; feed < 200 && drawn.size() < faces.size(); ++feed) {
    ForgetTimeline();
    Send(UI_FEEDING_RESULT, {{"CurrentLine", 2}});
    Wait(1000);
    const Params voice = Only(Events(UI_PLAY_VOICE)).params;
    const Id line = voice["Ran_Index"].Int();
    drawn.insert(line);
    EXPECT_EQ(voice["Attri_Label"], 900);
    EXPECT_EQ(Look(kBubble + "_LineLabel").text, Concat(line));
    EXPECT_EQ(Look(kFigure).picture, getValue(faces, line));
    EXPECT_THAT(Created("djbb-016"), SizeIs(line > 2 ? 20 : 0));
  }
  EXPECT_THAT(drawn, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Feeding, WithoutALineOrAVoiceNothingIsSpoken) {
  const struct {
    Text world;
    bool has_words;
  } cases[] = {
      {R"({"rules": {"2": {"tags": [901]}}})", false},
      {R"({"rules": {"2": {"tags": [902]}}, "styles": {"231": {"items": [{"sub_tag": 902}]}}})",
       false},
      {R"({"storage": {"Voice": "Off"}})", true},
  };
  // Tag 901 has a dialogue but is not listed in style 231, and 902 is listed but has no dialogue;
  // both leave the bubble without words and the figure with its fallback face. With the voice off
  // the words remain, but neither voice nor stars follow.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.world);
    Restart();
    World(row.world);
    Send(UI_FEEDING_RESULT, {{"CurrentLine", 2}});
    Wait(1000);
    EXPECT_EQ(!Look(kBubble + "_LineLabel").text.empty(), row.has_words);
    EXPECT_THAT(Events(UI_PLAY_VOICE), IsEmpty());
    EXPECT_THAT(Created("djbb-016"), IsEmpty());
    EXPECT_TRUE(row.has_words || Look(kFigure).picture == "xnhd-004");
  }
}

TEST_F(Feeding, ALoneAwardFliesToTheCentreUnderTheBanner) {
  PickBolts();
  FeedForAwards();
  EXPECT_FALSE(Exists(kBubble) || Exists(kResult + "WordPic"));
  // A lone award starts off centre and takes 500 ms to reach x = 480000, the middle of the form.
  EXPECT_EQ(Pos(Award(1)), (Point2D{730000, 185000}));
  EXPECT_EQ(Look(Award(1) + "_chenghao").text + Look(Award(1) + "_shuzhi").text, "X3");
  Wait(500);
  EXPECT_EQ(Pos(Award(1)), (Point2D{480000, 335000}));
  EXPECT_EQ(Pos(kResult + "_Getbottom"), (Point2D{630000, 470000}));
  // This makes 1999 ms since the awards appeared, so the tap comes too early and the screen must
  // still be there for the checks that follow.
  Wait(1499);
  Click(kTap);
  Wait(1);
  EXPECT_EQ(Pos(kResult + "_Getbottom_GetGou").x, 702000 + 2190000);
  EXPECT_EQ(Pos(Award(1)).y, 332000);
}

TEST_F(Feeding, AwardsCloseRanksAndTheSpecialOnesAreAnnounced) {
  World(R"({
    "funds": {"61": {"tags": [3508]}, "62": {"tags": [84, 3508, 600], "picture": {"5": "coat"}}},
    "cards": {"7": {"tags": [600]}, "8": {"tags": [600]}},
    "models": {"7": {"style": [{"mode": "Head_Square", "picture": "head-7"}]},
               "8": {"style": [{"mode": "Head_Square", "picture": "head-8"}]}},
    "rules": {"2": {"awards": [{"fund": 4156}, {"fund": 4200}, {"fund": 61}, {"fund": 62}, {"fund": 50},
                               {"fund": 42}, {"fund": 41}]}}})");
  PickBolts();
  // Drops the frames drawn for the bag, so that the count below starts with the feed.
  ForgetTimeline();
  FeedForAwards();
  EXPECT_FALSE(Exists(Award(1)));
  // Award 1 is not shown and the others move up, though they keep their numbers. Five fit in a row
  // 123000 apart: award 6 stands at 466000 + 4 * 123000 = 958000, and award 7 begins the second
  // row.
  EXPECT_EQ(Pos(Award(2)), (Point2D{466000, 256000}));
  EXPECT_EQ(Pos(Award(6)), (Point2D{958000, 256000}));
  EXPECT_EQ(Pos(Award(7)), (Point2D{466000, 98000}));
  EXPECT_EQ(Look(Award(4) + "_Item").picture, "coat");
  // Cards 7 and 8 both share tag 600 with fund 62, and the later one gives the face.
  EXPECT_EQ(Look(Award(4) + "_Item_Wuzhuang").picture, "head-8");
  EXPECT_EQ(Look(Award(7) + "_ItemType").picture, "small");
  EXPECT_EQ(Look(Award(7) + "_shuzhi").text, "");
  EXPECT_THAT(Events(UI_DRAW_ITEM_FRAME), SizeIs(5));
  TapOn();
  EXPECT_THAT(Events(UI_SHOW_T60_DESC), SizeIs(1));
  EXPECT_EQ(Only(Events(UI_SHOW_SKIN_ITEM)).params["item"], 62);
  EXPECT_EQ(Look(kSlot).data["item"], 41);
}

TEST_F(Feeding, TheItemReturnsToTheSlotUntilTooFewRemain) {
  PickBolts();
  FeedForAwards();
  TapOn();
  EXPECT_FALSE(Exists(kResult));
  EXPECT_EQ(Look(kSlot).data["item"], 41);
  // Each feed uses 2 of the 4 bolts. After the first, 2 are left and the slot keeps the item;
  // after the second, none are, and the slot goes back to its empty picture.
  FeedForAwards();
  TapOn();
  EXPECT_FALSE(Look(kSlot).data.Has("item") || Look(kSlot).data.Has("produce_line"));
  EXPECT_EQ(Look(kSlot + "_FeedItem_Add_IMG").picture, "kpxx-025");
  EXPECT_EQ(global::EAT_LAST_ITEM.Int(), 4294967295);
}

TEST_F(Feeding, TheContinueAsksForTheLatestRuleAtTheCostOfThePick) {
  PickBolts();
  // Rule 7 arrives after the pick. It becomes the slot's next rule because it is now the last that
  // feeds bolts, yet its cost of 99 is not looked up: the slot still shows 2 and still takes the
  // item.
  World(R"({"rules": {"7": {"tags": [4713], "costs": [{"fund": 41, "value": 99}]}}})");
  FeedForAwards();
  TapOn();
  EXPECT_EQ(Look(kSlot).data["produce_line"], 7);
  EXPECT_EQ(Look(kSlot + "_Cost_Label").text, "2");
}

TEST_F(Feeding, TheCooldownButtonShowsThePriceIfThereIsOne) {
  const std::pair<Text, Text> cases[] = {{"{}", "IC_003"},
                                         {R"({"funds": {"50": {"amount": 4}}})", "IC_024"},
                                         {R"({"rules": {"3": {"costs": []}}})", ""},
                                         {R"({"rules": {"3": {"tags": []}}})", ""}};
  // Rule 3 costs 5 oil. The player can pay with 5, but with 4 the price takes the colour of a
  // shortage. A rule without costs, or no rule with tag 3771, leaves the button without a price.
  for (const auto& [world, colour] : cases) {
    SCOPED_TRACE(world);
    Restart();
    World(world);
    OpenWhileCooling();
    EXPECT_FALSE(Exists(kFeed));
    EXPECT_EQ(Exists(kCooldown + "_Cost_Icon"), !colour.empty());
    EXPECT_EQ(Exists(kCooldown + "_Cost_Label") ? Look(kCooldown + "_Cost_Label").colour : "",
              colour);
    // 61 seconds are 1 * 60 + 1, written with the two time texts, while the timer counts the same
    // span in milliseconds.
    EXPECT_EQ(Look(kCooldown + "_Time_Label").text, "1m1s");
    EXPECT_EQ(GetTimerLeftTime("Feed_Timer"), 61000);
  }
}

TEST_F(Feeding, OnlyAYesClearsTheCooldown) {
  const std::string confirm = kScreen + "_confirm_base";
  OpenWhileCooling();
  Click(kCooldown);
  PressBackKey();
  EXPECT_FALSE(Exists(confirm));
  EXPECT_THAT(Events(CITY_CREATE_PRODUCE_LINE), IsEmpty());
  Click(kCooldown);
  Click(confirm + "_btn_yes");
  EXPECT_EQ(Only(Events(CITY_CREATE_PRODUCE_LINE)).params["ProduceLine"], 3);
  EXPECT_THAT(BackStack(), SizeIs(1));

  // An unmet demand stops the click before it gets to the confirmation or the sources.
  World(R"({"rules": {"3": {"demands": [{"craft": 1}]}}})");
  Click(kCooldown);
  EXPECT_FALSE(Exists(confirm) || Exists(kSources));
}

TEST_F(Feeding, AShortCostShowsItsItemAndEveryRecipe) {
  World(
      R"({"package": "ATTRI_EXTRA_MODE:ON", "cards": {"7": {"tags": [500], "attributes": {"8": 6}}},
            "rules": {"11": {"tags": [71, 1500]}, "12": {"tags": [71, 1801]}, "13": {"tags": [71, 72]}}})");
  OpenSources(Way("") +
              R"(, {"mode": "MADEFROM", "sub_tag": 71}, {"mode": "MADEFROM", "sub_tag": 72})");
  EXPECT_EQ(Look(kSources + "_Bottom_Title").text, "Oil");
  EXPECT_THAT(Calls("SetScaleFitContentSize", kSources + "_Bottom_AttriBase3_AttriText"),
              SizeIs(1));
  // Rules 11 to 13 share tag 71, and the row takes 12. Tag 72 leads to rule 13 alone, and that row
  // carries no rule.
  EXPECT_EQ(Look(kRow + "vavavav").data["ProduceLine"], 12);
  EXPECT_FALSE(Look(kRow + "vavavav2").data.Has("ProduceLine"));
  // The two recipes stand above the first way, and each pushes it down by 72000.
  EXPECT_EQ(Pos(kRow + "1").y, 268000 - 2 * 72000);
  PressBackKey();
  EXPECT_FALSE(Exists(kSources));
  EXPECT_THAT(BackStack(), SizeIs(1));

  OpenSources(JoinSplitString(TextList(5, Way("")), ","));
  // Five rows of 80000 with four gaps of 24000 make the content 496000 high, and the first row
  // sits at its top.
  EXPECT_EQ(Pos(kRow + "1").y, 5 * 80000 + 4 * 24000);
}

TEST_F(Feeding, TheTalentBoxMakesRoomForEachRowOfAttributes) {
  const std::string card = kSources + "_Bottom";
  // Each call starts afresh, so the heights can be compared and the card of the latest call stays
  // open for the checks after it.
  const auto talent_box = [&](Text attributes) {
    Restart();
    World(Concat(R"({"cards": {"7": {"tags": [500], "attributes": )", attributes, "}}}"));
    OpenSources("");
    return Pos(card + "_DescriptionBottom").y;
  };
  const double beside_one = talent_box(R"({"8": -5})");
  // Lines are named by their place in the table of attributes.
  EXPECT_EQ(Look(card + "_AttriBase3_AttriNum").text, "-5");
  EXPECT_EQ(Look(card + "_AttriBase3_AttriNum").colour, "IC_024");
  // An attribute of 0 gets no line, so this card has the same single row as the one before.
  EXPECT_EQ(talent_box(R"({"2": 1, "8": 0})"), beside_one);
  EXPECT_FALSE(Exists(card + "_AttriBase3"));
  // Two attributes share a row of 32000. Three need 2 rows, one more than the first card; nine
  // need 5, four more; none needs no row, and the box moves back up.
  EXPECT_EQ(talent_box(R"({"2": 1, "0": 1, "8": 1})"), beside_one - 32000);
  EXPECT_EQ(
      talent_box(R"({"2": 1, "0": 1, "8": 1, "3": 1, "4": 1, "9": 1, "5": 1, "6": 1, "7": 1})"),
      beside_one - 4 * 32000);
  EXPECT_EQ(talent_box("{}"), beside_one + 32000);
}

TEST_F(Feeding, EachWayCarriesWhatTheHostNeedsToFollowIt) {
  // With no level for craft 18508 the hint asks to build it. Once it has level 1, the hint names
  // the 6 that the demand asks for.
  constexpr Text kLocked = R"({"mode": "GENERATE_FUNC", "demands": [{"craft": 9, "value": 6}]})";
  const struct {
    Text way;
    Id event;
    Text label, key;
    Box value;
    Text world = "{}";
  } cases[] = {
      {R"({"mode": "GENERATE_FUNC", "filter": "3,40", "text": "Make"})", 20400, "Make",
       "Base_Formula", IdList{3, 40}},
      {kLocked, 9002, "", "Error_Hint", "Build Forge 1"},
      {kLocked, 9002, "", "Error_Hint", "Level 6", R"({"crafts": {"18508": {"level": 1}}})"},
      {R"({"mode": "GACHA", "filter": "2"})", 14711, "", "InitPage", 2},
      {R"({"mode": "GACHA"}, {"mode": "PORT", "ratio": 4, "text": "Port"})", 14709, "Port", "PORT",
       4},
      {R"({"mode": "VOL_EXPANSION", "ratio": 8})", 12931, "", "EnterInt", 8},
      {R"({"mode": "FEED", "sub_tag": 66})", 15609, "", "tag", 66},
      {R"({"mode": "LOOT", "filter": "VOL02", "ratio": 2})", 14712, "2-2 Dune", "Chapter_ID", 3},
      {R"({"mode": "LOOT", "filter": "VOL25", "ratio": 1})", 14712, "Far", "VolumeBool", false},
      {R"({"mode": "LOOT", "filter": "VOL_SPECIAL", "ratio": 1})", 14712, "T-1 Ice", "Chapter_ID",
       2},
      {R"({"mode": "LOOT", "filter": "VOL_SPECIAL", "ratio": 1})", 14712, "S-1 Ice", "Chapter_ID",
       2, R"({"package": "SPECIAL_VOL_WORD:S"})"},
      {R"({"mode": "LOOT", "filter": "VOL02"})", 14712, "Book2 Sands", "Chapter_ID", 1},
      {R"({"mode": "LOOT", "filter": "LOST"})", 14712, "Extra Myth", "Chapter_ID", {}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.way);
    Restart();
    World(R"({
      "crafts": {"18508": {"name": "Forge"}},
      "chapters": {"1": {"mode": "VOL02"}, "2": {"mode": "VOL_SPECIAL", "name": "Ice"},
                   "3": {"mode": "VOL02", "name": "Dune"}, "4": {"mode": "VOL25", "name": "Far"}},
      "styles": {
        "5001": {"items": [{"mode": "STORY", "filter": "VOL01"}, {"mode": "STORY", "filter": "VOL02"},
                           {"mode": "VOL_TEXT", "filter": "VOL02", "text": "Sands"}, {"mode": "STORY"}]},
        "5003": {"items": [{"mode": "VOL_TEXT", "filter": "LOST", "text": "Myth"}]}},
      "texts": {"ScienceInfo009": "Build {1} {2}", "TankEnhance005": "Level {1}", "ChapterSelect005": "Book",
                "ItemIllustration006": "Extra"}})");
    // The case's own data goes on last, so that it adds to the shared world, such as a level for
    // the craft named above.
    World(row.world);
    OpenSources(Way(row.way));
    // If a way lists two items, as the GACHA and PORT case does, the later one decides the event
    // and the data.
    EXPECT_EQ(Look(kRow + "1").events.at(kClick), row.event);
    EXPECT_EQ(Look(kRow + "1_Text").text, row.label);
    EXPECT_EQ(Look(kRow + "1").data[row.key], row.value);
  }

  // Only chapters 1 and 3 belong to VOL02, so ratio 2 found chapter 3 but ratio 3 finds none. The
  // row is then masked, without a label or a click.
  OpenSources(Way(R"({"mode": "LOOT", "filter": "VOL02", "ratio": 3})"));
  EXPECT_TRUE(Exists(kRow + "1_BT_Mask_MaskMapping"));
  EXPECT_FALSE(Exists(kRow + "1_Text"));
  EXPECT_THAT(Look(kRow + "1").events, IsEmpty());
}

}  // namespace
}  // namespace sortie::headless
