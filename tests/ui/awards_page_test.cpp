/*
 * Checks the page that closes a battle: its rows, bars, item slots and cards, the moments at which
 * they appear, the reports it sends and the buttons that lead away from it. Globals, funds and
 * cards set beforehand describe the battle, and UI_SETTLEMENT_AWARDS then builds the page. Tests
 * of the finished page use Show; those that look in the middle of an animation use Open and move
 * the clock themselves. Opening clears the timeline but not the world, so counts belong to the
 * latest page while the battle carries over until Restart. Recorded times are absolute and match
 * the page's age just for a first page at time zero.
 */
#include "protocol/fx_messages.h"
#include "tests/ui/settlement_fixture.h"

namespace sortie::headless {
namespace {

// A card's number, starting at 1, follows this prefix, and its parts follow the number.
const std::string kCard = "Settlement_CardLayer_CardBase_";
const std::string kMoneyRows = "Settlement_huobidikuang_huobi";

class AwardsPage : public SettlementTest {
 protected:
  // The holder comes first because the page is drawn under "Settlement". The timeline is cleared
  // after that and before the message, so that it holds the page's own traffic.
  static void Open() {
    Holder(0, "Settlement", "competition");
    ForgetTimeline();
    Send(UI_SETTLEMENT_AWARDS);
  }
  static void Show() {
    Open();
    Settle();
  }
  static BoxList Reports() {
    return ParamOfEach(Events(UI_REPORT_ACHIEVEMENT), "achievement_name");
  }
  // Each button of the exit row as "name event offset".
  static TextList Exits() {
    TextList exits;
    // Names are tried in this fixed order and missing buttons are skipped, so the list does not
    // depend on the order of creation. Offsets count from the middle of the screen: x 640000 reads
    // as 140000.
    for (const Text name : {"summary", "again", "home", "next", "back"}) {
      const std::string node = "Settlement_" + name;
      if (Exists(node))
        exits.push_back(Concat(name, " ", ClickOf(node), " ", Pos(node).x - 500000));
    }
    return exits;
  }
};

// The tiredness is hidden when the rows are built and shows once they have moved aside. Building
// the result also has to clear the flag that says a battle is running.
TEST_F(AwardsPage, TheResultRowsMakeRoomAndShowTheirTiredness) {
  global::CARD_ARRAY_INBATTLE.Set(IdList{101});
  global::IN_BATTELE_BOOL.Set(true);
  Send(UI_SETTLEMENT_RESULT);
  EXPECT_FALSE(Look("Settlement_benfang_LAdikuang_1_Tired").visible);
  Settle();
  EXPECT_TRUE(Look("Settlement_benfang_LAdikuang_1_Tired").visible);
  EXPECT_EQ(Pos("Settlement_benfang").x, -180000);
  EXPECT_EQ(Pos("Settlement_difang_ScrollBase").x, 1010000);
  EXPECT_FALSE(global::IN_BATTELE_BOOL.Bool());
}

// The end value is 100 for each level gained plus the 50 at which the bar now stands. From level 4
// to 5 that is 150, and from 0 to 5 it is 550. A dummy battle leaves the bar at 50, and at the top
// level it runs from 0 to 100.
TEST_F(AwardsPage, EveryLevelGainedIsAFullBar) {
  const struct {
    Text world;
    double start, end;
    std::size_t reports;
  } cases[] = {
      {R"({"globals": {"LV_BEFORE_BATTLE": 4}})", 40, 150, 2},
      {R"({"globals": {"LV_BEFORE_BATTLE": 14}, "crafts": {"1": {"level": 15}}})", 40, 150, 1},
      {R"({"globals": {"LV_BEFORE_BATTLE": 0}})", 40, 550, 1},
      // A result that is not a victory still reports the level.
      {R"({"globals": {"LV_BEFORE_BATTLE": 4, "BATTLE_RESULT": ""}})", 40, 150, 1},
      {R"({"globals": {"LV_BEFORE_BATTLE": 4, "BOOL_DUMMY_BATTLE": true}})", 50, 50, 1},
      {R"({"globals": {"LV_BEFORE_BATTLE": 4, "ADDEXP_BEFORE_BATTLE": 0},
           "crafts": {"1": {"max_level": 5}}})",
       0, 100, 2},
  };
  for (const auto& [world, start, end, reports] : cases) {
    SCOPED_TRACE(world);
    Restart();
    // The shared values go in first so that a row can override them, as the last one does with
    // ADDEXP_BEFORE_BATTLE.
    World(R"({"globals": {"EXP_BEFORE_BATTLE": 61, "ADDEXP_BEFORE_BATTLE": 150}})");
    World(world);
    Open();
    // At 300 ms the bar still stands at its start while the label already names the end, so both
    // can be read at one moment.
    Wait(300);
    EXPECT_EQ(Look("Settlement_EXPdikuang_EXP").percent, start);
    EXPECT_EQ(Look("Settlement_EXPdikuang_NUM").text, Concat(end, "%"));
    EXPECT_THAT(Reports(), SizeIs(reports));
  }
}

// Fund 3 brought 0 and gets no row, and 301 is an item that goes to a slot. Fund 1, last in the
// list, therefore takes the second money row. With 900 in stock it is marked as nearly full.
TEST_F(AwardsPage, StageMoneyRisesBeforeTheCardsCome) {
  AwardFunds({{2, 40}, {3, 0}, {301, 1}, {1, 250}});
  AwardCards({101});
  World(R"({"funds": {"1": {"amount": 900}}})");
  Show();
  EXPECT_EQ(Look(kMoneyRows + "Num2").text, "+250");
  EXPECT_EQ(Pos(kMoneyRows + "Num2"), (Point2D{188000, -38000 + 60000 + 40000}));
  EXPECT_EQ(Pos(kMoneyRows + "2").x, 190000);
  EXPECT_EQ(Look(kMoneyRows + "2RedBottom_FullWord").text, "Nearly full");
  EXPECT_FALSE(Look("Settlement_huobidikuang1").visible);
  EXPECT_EQ(Only(Created("frame-4")).time, 800);
  // The slot comes at 500, before the cards, and must find its layer.
  EXPECT_EQ(Only(Created("sd-021")).time, 500);
  EXPECT_TRUE(Exists("_daoju1"));
}

// Unlike a stage, a ranked defeat keeps a row for fund 2 even at 0, while fund 5 at 0 is left out.
// That puts the loss of fund 1 in row 2 and fund 3 in row 3. Item 301 is awarded but no item layer
// is drawn.
TEST_F(AwardsPage, ARankedDefeatShowsThePlunder) {
  World(R"({"globals": {"BATTLE_ATTACK_TYPE": "PVP", "BATTLE_RESULT": "LOSE"},
            "funds": {"1": {"amount": 1000}}})");
  AwardFunds({{2, 0}, {5, 0}, {1, -70}, {301, 1}, {3, 8}});
  Show();
  EXPECT_EQ(Look(kMoneyRows + "Num1").text, "0");
  EXPECT_EQ(Look(kMoneyRows + "Num2").text, "-70");
  EXPECT_EQ(Look(kMoneyRows + "Num3").text, "+8");
  EXPECT_EQ(Look(kMoneyRows + "2RedBottom_FullWord").text, "Full");
  // The back key is unlocked one millisecond before the two back buttons are pushed; the order
  // matters as much as the times.
  EXPECT_EQ(Only(Events(UI_BACK_KEY_UNLOCK)).time, 299);
  EXPECT_THAT(Times(Events(UI_PUSH_BACK_BUTTON)), ElementsAre(300, 300));
  EXPECT_FALSE(Exists("Settlement_ItemLayer"));
  EXPECT_THAT(Reports(), IsEmpty());
}

// The result stays LOSE for all three pages. The advice button appears for a stage and for a
// replay, and disappears while step 41010 is open, though the text node itself remains.
TEST_F(AwardsPage, AdviceWaitsForTheFirstNoviceStep) {
  global::BATTLE_RESULT.Set("LOSE");
  Show();
  EXPECT_EQ(ClickOf("Settlement_textName_QHkuang1"), 11008);
  global::BATTLE_ATTACK_TYPE.Set("PVPREP");
  Show();
  EXPECT_TRUE(Exists("Settlement_textName_QHkuang1"));
  EXPECT_FALSE(Exists("Settlement_zhanbaimeizitouxiang"));
  World(R"({"assistant": {"4": {"41010": [0]}}})");
  Show();
  EXPECT_TRUE(Exists("Settlement_textName"));
  EXPECT_FALSE(Exists("Settlement_textName_QHkuang1"));
}

// The 99 awarded here must not appear: a replay takes its figures from the record, one frame for
// each side, and gives no warning about full stores.
TEST_F(AwardsPage, AReplayListsTheRecordsPlunderInTwoFrames) {
  global::BATTLE_ATTACK_TYPE.Set("PVPREP");
  AwardFunds({{3, 99}});
  Show();
  EXPECT_THAT(Look("Settlement_huobidikuang1_huobi").children, SizeIs(2));
  EXPECT_EQ(Look("Settlement_huobidikuang1_huobiNum1").text, "+0");
  EXPECT_EQ(Look("Settlement_huobidikuang2_huobiNum1").text, "+30");
  EXPECT_FALSE(Exists("Settlement_huobidikuang1_huobi1RedBottom"));
}

// The nine reports differ in their goal, "max", and the last carries the 7 held of fund 401 as its
// "min".
TEST_F(AwardsPage, ARankedVictoryIsReportedAndPricesTheNextChallenge) {
  World(R"({"globals": {"BATTLE_ATTACK_TYPE": "PVP"}, "funds": {"401": {"amount": 7}}})");
  Show();
  const Entries reports = Events(UI_REPORT_ACHIEVEMENT);
  EXPECT_THAT(ParamOfEach(reports, "max"), ElementsAre(1, 3, 5, 10, 20, 30, 40, 50, 60));
  EXPECT_EQ(reports.back().params["min"], 7);
  EXPECT_THAT(ParamOfEach(Events(UI_EXIT_BY_TYPE), "ExitType"),
              ElementsAre("ScrambleSettlementFindEnemy", "SettlementBase"));
  EXPECT_EQ(Look("Settlement_next_Num").text, "120");
  EXPECT_EQ(Look("Settlement_next_Num").colour, "SC_058");

  // Until craft 1 reaches level 6, the price comes from rule 1; from then on it comes from rule 2.
  // Of the two costs in a rule the larger is shown: 600 against 1, then 3 iron against 2.
  World(R"({"rules": {
    "1": {"tags": [65], "demands": [{"craft": 1, "value": 9}], "costs": [{"fund": 1, "value": 600}, {"fund": 2, "value": 1}]},
    "2": {"tags": [65], "demands": [{"craft": 1, "value": 6}], "costs": [{"fund": 1, "value": 2}, {"fund": 2, "value": 3}]}}})");
  Show();
  EXPECT_EQ(Look("Settlement_next_Num").text, "600");
  EXPECT_EQ(Look("Settlement_next_Num").colour, "IC_024");
  World(R"({"crafts": {"1": {"level": 6}}})");
  Show();
  EXPECT_EQ(Look("Settlement_next_Num").text, "3");
  EXPECT_EQ(Look("Settlement_next_Icon").picture, "iron");
}

// Card 101 is both won and fed, and is drawn as won. Card 103 was fed twice, so it has one place
// with 100 + 60 = 160. Card 104 has no entry in the experience list and shows the full mark
// instead of a number. The frame at the end is the role card.
TEST_F(AwardsPage, CardsAreDrawnOnceAndRoleCardsRevealed) {
  AwardCards({101, 102});
  EatCards({101, 103, 103, 104});
  SetAwards(global::BATTLE_EATED_CARDEXP, kCardExpKind, {{103, 100}, {101, 9}, {103, 60}});
  global::WUZHUANG_TO_AWARD_CARD.Set(IdList{101});
  Show();
  EXPECT_THAT(PicturesUnder("Settlement_CardLayer"),
              ElementsAre("frame-4", "frame-3", "jy-026", "jy-026", "frame-4"));
  EXPECT_EQ(Pos(kCard + "2").x - Pos(kCard + "1").x, 120000);
  EXPECT_THAT(PicturesUnder(kCard + "1_IconBase_textTR"),
              ElementsAre(kLitStar, kLitStar, kUnlitStar));
  EXPECT_EQ(Pos(kCard + "1_IconBase_TankType").x, 3000);
  EXPECT_EQ(Pos(kCard + "2_IconBase_TankType").x, 0);
  EXPECT_EQ(Look(kCard + "2_Head").picture, "");
  EXPECT_EQ(Look(kCard + "3_EXP").text, "160");
  EXPECT_EQ(ClickOf(kCard + "3"), MOUSE_SETTLEMENT_CARD_DETAIL);
  EXPECT_TRUE(Exists(kCard + "4_ExpfullBase"));
  EXPECT_FALSE(Look(kCard + "4_EXP").visible);

  // The role card is revealed after the won cards, which is why 101 stands in the list twice. Its
  // global is emptied, so a later page does not reveal it again.
  const Entry reveal = Only(Events(UI_SHOW_CARDS_ACQUIRED));
  EXPECT_EQ(reveal.time, 200);
  EXPECT_THAT(reveal.params["Card_Array"].Ids(), ElementsAre(101, 102, 101));
  EXPECT_THAT(global::WUZHUANG_TO_AWARD_CARD.List(), IsEmpty());
}

TEST_F(AwardsPage, AFedCardShowsWhatItGainedAsFeed) {
  // Levels need 100 each, and the card is 90 into level 3: within the level, one and two down.
  World(R"({"cards": {"103": {"exp": 90, "absorb_share": 0.5}}})");
  EatCards({103});
  // Half of what was eaten is absorbed, so 10, 120 and 280 read as 5, 60 and 140. No Restart is
  // needed, as each round sets a new amount and opens a new page.
  for (const double eaten : {10, 120, 280}) {
    SetAwards(global::BATTLE_EATED_CARDEXP, kCardExpKind, {{103, eaten}});
    Show();
    EXPECT_EQ(Look(kCard + "1_EXP").text, Concat(eaten / 2));
  }
}

// An addition's slot and card are first drawn face down. The slot turns at 1300 and the card after
// it, so the test stops the clock on both sides of each turn.
TEST_F(AwardsPage, TheLevelsAdditionComesCoveredAndTurnsOver) {
  global::PASS_ADDITION_AWARD_SYMBOL.Set(2);
  AwardCards({103}, global::PASS_ADDITION_AWARDCARD_ARRAY);
  EatCards({103}, global::PASS_ADDITION_AWARDEATCARD_ARRAY);
  SetAwards(global::PASS_ADDITION_AWARD_ARRAY, kFundKind, {{301, 2}, {1, 5}});
  Open();
  // One millisecond before the turn the slot shows its back and has no click event, so the item
  // cannot be opened early.
  WaitUntil(1299);
  EXPECT_EQ(Look("_daoju1_Icon").picture, "djtb-097");
  EXPECT_EQ(ClickOf("_daoju1"), MOUSE_NONE);
  WaitUntil(1300);
  EXPECT_EQ(Look("_daoju1").picture, "sd-021");
  EXPECT_EQ(Look("_daoju1_Icon").picture, "cannon");
  EXPECT_THAT(Times(Events(UI_DRAW_ITEM_FRAME)), ElementsAre(700, 700));
  EXPECT_EQ(Only(Events(UI_ITEM_AWARD_NOTICE)).params["Item"], 301);

  // Before its turn the card consists of the cover alone. By 1900 the cover is removed and the
  // scale is back at 100, with head and icon base in place.
  WaitUntil(1699);
  EXPECT_THAT(PicturesUnder(kCard + "2"), ElementsAre("djtb-097"));
  WaitUntil(1900);
  EXPECT_FALSE(Exists(kCard + "2_Icon"));
  EXPECT_EQ(Look(kCard + "2").scale_x, 100);
  EXPECT_EQ(Look(kCard + "1_EXP").text, "290");
  EXPECT_FALSE(Exists(kCard + "1_Text"));
  EXPECT_EQ(Look(kCard + "2_EXP").text, "100");
  EXPECT_EQ(Pos(kCard + "2_Head"), (Point2D{35000, 27000}));
  EXPECT_EQ(Pos(kCard + "2_IconBase"), (Point2D{35000, -11000}));
}

// Slots follow the order of the awards, so 301 is in slot 2 and 302 in slot 3, where a click
// previews the costume of card 101. Item 4101 comes twice, yet each of the two item events is sent
// once.
TEST_F(AwardsPage, ItemsCarryTheirMarksAndOpenTheirPopups) {
  AwardFunds({{4102, 1}, {301, 2}, {302, 1}, {4101, 1}, {4101, 1}});
  Show();
  EXPECT_EQ(Look("_daoju2_Icon").picture, "cannon-9");
  EXPECT_EQ(Look("_daoju2_ItemLevelMapping").text, "S3");
  EXPECT_EQ(Look("_daoju2_ItemType").picture, "gun");
  EXPECT_EQ(Only(ActionsOn("_daoju2_ItemName")).time, 1700);
  EXPECT_EQ(ClickOf("_daoju2"), MOUSE_ITEM_INFO);
  EXPECT_EQ(ClickOf("_daoju3"), MOUSE_COSTUME_CARD_PREVIEW);
  EXPECT_EQ(Look("_daoju3").data["CardID"], 101);
  EXPECT_EQ(Pos("_daoju3_Icon_Wuzhuang"), (Point2D{63000, 36000}));
  EXPECT_THAT(Events(UI_XMAS_ITEM_AWARDED), SizeIs(1));
  EXPECT_EQ(Only(Events(UI_MAROON_ITEM_AWARDED)).params["Main_Form"], "Settlement");
}

// Bag slots at 120 % (120000 wide) and the addition slot at 100 %, centred on 500000.
TEST_F(AwardsPage, AdditionSlotsFollowTheBagItemsInOneRow) {
  // Fund 1 is money and takes no slot. The bag items 4102 and 301 fill slots 1 and 2, and the
  // addition fills slot 3, even though its fund 2 is money as well.
  AwardFunds({{4102, 1}, {1, 5}, {301, 1}});
  global::PASS_ADDITION_AWARD_SYMBOL.Set(1);
  SetAwards(global::PASS_ADDITION_AWARD_ARRAY, kFundKind, {{2, 3}});
  Open();
  WaitUntil(1299);
  EXPECT_EQ(Look("_daoju3_Icon").picture, "djtb-098");
  Settle();
  EXPECT_EQ(Look("_daoju2_Icon").picture, "cannon-9");
  EXPECT_EQ(Look("_daoju3_Icon").picture, "iron");
  EXPECT_FALSE(Exists("_daoju4"));
  // The row is 388000 wide and starts at 306000, which puts the three centres at 366000, 510000
  // and 644000. The last slot is narrower, hence 50000 in place of 60000.
  const double left = 500000 - (120000 + 24000 + 120000 + 24000 + 100000) / 2;
  EXPECT_THAT((std::vector{Pos("_daoju1").x, Pos("_daoju2").x, Pos("_daoju3").x}),
              ElementsAre(left + 60000, left + 120000 + 24000 + 60000,
                          left + 2 * (120000 + 24000) + 50000));
}

// The flag is set for the first page and not reset by the test. That the second page reveals the
// card shows that the first one cleared the flag, after a victory and after a defeat.
TEST_F(AwardsPage, AReplayedBattleWithholdsOnlyItsOwnLoot) {
  AwardCards({101});
  for (const Text replayed : {"WIN", "LOSE"}) {
    global::NO_ITEM_LOOT.Set(true);
    global::BATTLE_RESULT.Set(replayed);
    Show();
    EXPECT_THAT(Events(UI_SHOW_CARDS_ACQUIRED), IsEmpty());
    global::BATTLE_RESULT.Set("WIN");
    Show();
    EXPECT_THAT(Events(UI_SHOW_CARDS_ACQUIRED), SizeIs(1)) << replayed;
  }
}

// Each case lays its worlds over a stage victory, whose way on is "next". An open cooldown or
// another event takes away the special chapter's own way back, and a defeat adds "home" beside it.
// "pushed" counts the back buttons announced to the host, which need not equal the buttons drawn.
TEST_F(AwardsPage, EveryOutcomeHasItsWayOut) {
  constexpr Text kLost = R"({"globals": {"BATTLE_RESULT": "LOSE"}})";
  constexpr Text kDummy = R"({"globals": {"BOOL_DUMMY_BATTLE": true}})";
  constexpr Text kRanked = R"({"globals": {"BATTLE_ATTACK_TYPE": "PVP"}})";
  constexpr Text kRecord = R"({"globals": {"BATTLE_ATTACK_TYPE": "PVPREP"}})";
  constexpr Text kCut = R"({"globals": {"DISCONNECT_LOCATION": "BATTLE_DISCONNECT"}})";
  constexpr Text kMonteCarlo = R"({"chapters": {"1": {"mode": "CEREMONY_CARD"}}})";
  constexpr Text kSecondEvent = R"({"globals": {"CURRENT_PWEVENT_STR": "EVENT_2"}})";
  constexpr Text kCooldown = R"({"cooldowns": {"6": {"tags": [11], "left": 60}}})";
  constexpr Text kAwardDue = R"({"rules": {"8": {"tags": [2605]}}})";
  const struct {
    std::vector<Text> worlds;
    TextList exits;
    std::size_t pushed;
  } cases[] = {
      {{}, {"next 11700 140000"}, 0},
      {{kDummy}, {"back 30710 140000"}, 1},
      {{kAwardDue}, {"home 11017 140000"}, 1},
      {{kMonteCarlo}, {"back 30209 140000"}, 0},
      {{kMonteCarlo, kCooldown}, {"next 11700 140000"}, 0},
      {{kMonteCarlo, kSecondEvent}, {"next 11700 140000"}, 0},
      {{kMonteCarlo, kCooldown, kLost}, {"home 11017 140000", "back 30209 280000"}, 1},
      {{kLost, kDummy}, {"back 30710 140000"}, 1},
      // The second back button takes the dummy's place.
      {{kLost, kDummy, kRanked}, {"back 14931 280000"}, 2},
      {{kLost, kDummy, kMonteCarlo}, {"back 30209 280000"}, 1},
      {{kLost, kRanked}, {"home 11017 140000", "back 14931 280000"}, 2},
      {{kLost, kRecord}, {"back 14925 140000"}, 0},
      {{kRanked, kCut}, {"next 14906 0", "back 14931 280000"}, 1},
      {{kDummy, kCut}, {"back 30710 140000"}, 1},
  };
  for (const auto& row : cases) {
    // The trace is the index of the row, since several worlds together have no short name.
    SCOPED_TRACE(&row - cases);
    Restart();
    for (const Text world : row.worlds) World(world);
    Show();
    TextList exits = row.exits;
    // Summary and again lead every row except after a disconnection, so the table lists just the
    // buttons that differ.
    if (std::ranges::count(row.worlds, kCut) == 0) {
      exits.insert(exits.begin(), {"summary 11702 -140000", "again 11701 0"});
    }
    EXPECT_EQ(Exits(), exits);
    EXPECT_THAT(Events(UI_PUSH_BACK_BUTTON), SizeIs(row.pushed));
    // The place of the disconnection is cleared whether or not there was one, so it does not
    // affect the next page.
    EXPECT_EQ(global::DISCONNECT_LOCATION.String(), "");
  }
}

// The level before the battle was 4, which leads to the toast for level 5. With a novice step open
// the page hides its summary button and shows two guides.
TEST_F(AwardsPage, HandsOverWithToastsAndTheGuide) {
  World(R"({"assistant": {"4": {"41050": [0], "41000": []}}, "rules": {"8": {"tags": [2605]}},
            "globals": {"CURRENT_PASSID": 12, "BEFORE_LV": 4, "VOICE_TIME": 700,
                        "BATTLE_HIDE_ARRAY": ["map"]}})");
  // The map starts out hidden; its name in BATTLE_HIDE_ARRAY is what makes the page show it again.
  Holder(0, "map", "root").Hide();
  Show();
  EXPECT_FALSE(Look("Settlement_summary").visible);
  EXPECT_TRUE(global::HOME_CHANGE.Bool());
  EXPECT_TRUE(Look("map").visible);
  EXPECT_THAT(ParamOfEach(Events(UI_SHOW_GUIDE), "Type_Guide"), ElementsAre("NULL", "RIGHT"));
  EXPECT_THAT(Events(UI_CLEAR_GUIDE), SizeIs(2));
  EXPECT_THAT(ParamOfEach(Events(UI_SHOW_LEVEL_UP_TOAST), "Client_Hint"),
              ElementsAre("Fuel refilled", "Level 5"));
  EXPECT_EQ(Only(Events(FX_VOICE_UNLOAD)).time, 2200);
  // The second page follows without Restart, so the empty list proves that the toasts belong to
  // one battle and are not repeated.
  Show();
  EXPECT_THAT(Events(UI_SHOW_LEVEL_UP_TOAST), IsEmpty());
}

// The same world is shown twice, first on the current page and then on the dormant one. The
// dormant page ignores the dummy battle, the addition and the achievement rule, and words the
// experience differently.
TEST_F(AwardsPage, TheDormantPageKnowsNoDummiesAdditionsOrReports) {
  World(R"({"rules": {"9": {"achievement": "INVISIBLE", "name": "CHANGE_UNIFORM"}},
            "globals": {"BOOL_DUMMY_BATTLE": true, "PASS_ADDITION_AWARD_SYMBOL": 1,
                        "BATTLE_AWARD_EXP": 25, "VOICE_TIME": 700}})");
  AwardFunds({{301, 1}});
  AwardCards({101}, global::PASS_ADDITION_AWARDCARD_ARRAY);
  Show();
  EXPECT_EQ(Look("Settlement_tuceng3_textLV").text, "+25 xp");
  EXPECT_EQ(Look("Settlement_EXPdikuangDT_Image").picture, "pvp-080");

  UseDormant(143, 148);
  // The first page has already moved the clock, so the unload has to be measured from here.
  const Millis start = Now();
  Show();
  EXPECT_EQ(Look("Settlement_tuceng3_textLV").text, "+25EXP!");
  EXPECT_EQ(Pos("Settlement_tuceng3_textLV").x, 128000);
  EXPECT_EQ(Look("Settlement_EXPdikuang_Image").picture, "pvp-080");
  EXPECT_EQ(Look("_daoju1_Icon").picture, "cannon");
  // The one card in this world belongs to the addition, so an empty layer shows that the addition
  // was passed over.
  EXPECT_THAT(Look("Settlement_CardLayer").children, IsEmpty());
  EXPECT_EQ(ClickOf("Settlement_next"), MOUSE_SETTLEMENT_CONTINUE);
  EXPECT_THAT(Reports(), IsEmpty());
  EXPECT_EQ(Only(Events(FX_VOICE_UNLOAD)).time, start + 2500);
}

}  // namespace
}  // namespace sortie::headless
