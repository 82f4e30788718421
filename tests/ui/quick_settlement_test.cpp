/*
 * Drives the panel that UI_QUICK_SETTLEMENT builds after a battle and checks its layout, its
 * awards and where its button leads. A test lays data over the fixture's world with World,
 * AwardFunds, AwardCards, EatCards or the globals, then calls Show and reads back nodes, clicks
 * and recorded events. Setup has to precede Show, since the panel is built from the state found
 * then. Tables call Restart where rows must not inherit each other's world, and UseDormant where
 * an older handler should answer instead. Auto battles can skip the panel and run on timers, so
 * their tests also move the clock.
 */
#include "base/lists.h"
#include "kit/forms.h"
#include "tests/ui/settlement_fixture.h"

namespace sortie::headless {
namespace {

const std::string kPanel = "Main_InterfaceForm_InfoBG_AwardInfo";
const std::string kCard = kPanel + "_HeadSquareBottom";
const std::string kContinue = kPanel + "_Continue";
// A score of 92 lets the auto battle finish without a panel. ContinueLeadsWhereTheBattleCameFrom
// overlays 91 and a GATHER_MARK_NT chapter, and there the panel appears with exit 70801.
constexpr Text kAutoBattle =
    R"({"globals": {"AUTO_BATTLE_BOOL": true}, "levels": {"11": {"score": 92}}})";

class QuickSettlement : public SettlementTest {
 protected:
  static void Show() {
    CreateMainForms();
    Send(UI_QUICK_SETTLEMENT);
  }
};

TEST_F(QuickSettlement, TheGradeFollowsTheBuildAndTheLanguage) {
  // Anchors 100 and 0 at the same x make the word end where the letter starts, at 305000 in the
  // second row. In the ENG build Arabic swaps the two anchors (third row); in the ATTRI_EXTRA_MODE
  // build it does not (fifth row).
  const struct {
    Text package;
    bool arabic, wide, dormant;
    double word_x, word_anchor, letter_x, letter_anchor;
  } cases[] = {
      {"", true, false, false, 224000, 50, 326000, 50},
      {"BATTLE_ENDSTYLE:ENG", false, false, false, 305000, 100, 305000, 0},
      {"BATTLE_ENDSTYLE:ENG", true, true, false, 215000, 0, 215000, 100},
      {"ATTRI_EXTRA_MODE:ON", false, true, false, 335000, 100, 335000, 0},
      {"ATTRI_EXTRA_MODE:ON", true, false, false, 245000, 100, 245000, 0},
      {"ATTRI_EXTRA_MODE:ON", true, false, true, 124000, 50, 226000, 50},
      {"BATTLE_ENDSTYLE:ENG", true, false, true, 124000, 50, 242000, 100},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    Restart();
    World(Concat(R"({"package": ")", row.package, R"("})"));
    if (row.wide) World(R"({"pictures": {"truly": [356001, 1]}})");
    // The first argument is the trigger to wake, the second the live one it replaces. Trigger 135
    // puts the centred layout 100000 further left: the word at 124000 instead of 224000.
    if (row.dormant) UseDormant(135, 157);
    global::IS_ARABIC_BOOL.Set(row.arabic);
    Show();
    const SceneNode& word = Look(kPanel + "_Text1");
    const SceneNode& letter = Look(kPanel + "_Text3");
    // A score above the table takes its last grade, and the letter in that position.
    EXPECT_EQ(word.picture, "truly");
    EXPECT_EQ(letter.picture, "B");
    EXPECT_THAT((std::vector{word.x, word.anchor.x, letter.x, letter.anchor.x}),
                ElementsAre(row.word_x, row.word_anchor, row.letter_x, row.letter_anchor));
    // The extra text goes with a letter anchored at 50. The last row has a centred word but a
    // letter at 100, and so no extra text.
    EXPECT_EQ(Exists(kPanel + "_Text2"), row.letter_anchor == 50);
  }
}

TEST_F(QuickSettlement, ADefeatShowsAdviceAndStillClosesTheBattle) {
  World(R"({"last_battle": {"score": 20}, "globals": {"BEFORE_LV": 3, "BATTLE_HIDE_ARRAY": ["map"],
                                                      "DISCONNECT_LOCATION": "IN_BATTLE"}})");
  AwardFunds({{1, 5}});
  Holder(0, "map", "root").Hide();
  Show();
  Settle();
  EXPECT_EQ(global::BATTLE_RESULT_NUM.Number(), 20);
  // Fund 1 was awarded, but a defeat builds no money row; the award list is emptied all the same.
  EXPECT_FALSE(Exists(kPanel + "_MoneyBase"));
  EXPECT_TRUE(Look("map").visible);
  EXPECT_THAT(Times(Events(UI_SHOW_LEVEL_UP_TOAST)), ElementsAre(0, 50));
  EXPECT_EQ(global::DISCONNECT_LOCATION.String(), "");
  EXPECT_THAT(global::BATTLE_AWARD_MONEY.List(), IsEmpty());
  Click(kContinue);
  EXPECT_THAT(Events(MOUSE_SETTLEMENT_HOME), SizeIs(1));
  EXPECT_FALSE(Exists(kPanel));
}

TEST_F(QuickSettlement, MoneyIsLaidOutByItsCount) {
  // last is the number given to fund 1, which closes each list. Funds 4 and 5 take no number, so
  // it is 1 in the first row although three funds came in; behind funds 2 and 3 it becomes 3.
  const struct {
    Amounts funds;
    Text last;
    Point2D number, icon;
  } cases[] = {
      {{{4, 9}, {5, 9}, {1, 9}}, "1", {50000, 24000}, {50000, 24000}},
      {{{2, 9}, {1, 9}}, "2", {182000, 24000}, {182000, 25000}},
      {{{2, 9}, {3, 9}, {1, 9}}, "3", {74000, 10000}, {74000, 11000}},
  };
  World(R"({"funds": {"1": {"amount": 900}}})");
  for (const auto& [funds, last, number, icon] : cases) {
    AwardFunds(funds);
    Show();
    EXPECT_EQ(Pos(kPanel + "_MoneyBase_MoneyNum" + last), number);
    EXPECT_EQ(Pos(kPanel + "_MoneyBase_MoneyIcon" + last), icon);
    EXPECT_TRUE(Exists(kPanel + "_MoneyBase_MoneyIcon" + last + "RedBottom"));
  }
}

TEST_F(QuickSettlement, ItemsKeepTheirNumbersAndShrinkWhenMany) {
  // Numbers go by position in the list. Fund 4101 has amount 0, so number 1 stays unused and is
  // not passed on; the addition then lands on Bottom6, and five frames are drawn, for 2 to 6.
  AwardFunds({{4101, 0}, {301, 2}, {302, 1}, {4102, 1}, {301, 1}});
  global::PASS_ADDITION_AWARD_SYMBOL.Set(1);
  SetAwards(global::PASS_ADDITION_AWARD_ARRAY, kFundKind, {{1, 5}});
  Show();
  EXPECT_FALSE(Exists(kPanel + "_Bottom1"));
  EXPECT_EQ(Look(kPanel + "_Bottom6").scale_x, 75);
  EXPECT_EQ(Look(kPanel + "_Bottom2").picture, "sd-021");
  EXPECT_EQ(Look(kPanel + "_Bottom2_LevelIcon2").text, "S3");
  EXPECT_EQ(Pos(kPanel + "_Bottom2_ItemType_1"), (Point2D{12000, 1000}));
  EXPECT_EQ(Look(kPanel + "_Bottom3_CostIcon_Wuzhuang").parent->name, kPanel + "_Bottom3");
  EXPECT_EQ(ClickOf(kPanel + "_Bottom3"), MOUSE_COSTUME_CARD_PREVIEW);
  EXPECT_THAT(Events(UI_DRAW_ITEM_FRAME), SizeIs(5));
  EXPECT_THAT(Events(UI_XMAS_ITEM_AWARDED), IsEmpty());
  EXPECT_THAT(Events(UI_MAROON_ITEM_AWARDED), SizeIs(1));
}

TEST_F(QuickSettlement, TheFirstDormantPanelDrawsEveryItemButNoAddition) {
  UseDormant(135, 157);
  AwardFunds({{4101, 0}, {302, 1}, {4102, 1}});
  global::PASS_ADDITION_AWARD_SYMBOL.Set(1);
  // The same addition gives the live panel its sixth item. Here the three funds end at Bottom3,
  // and Bottom4 must not exist.
  SetAwards(global::PASS_ADDITION_AWARD_ARRAY, kFundKind, {{1, 5}});
  AwardCards({102});
  Show();
  EXPECT_EQ(Pos(kPanel + "_Line"), (Point2D{170000, 98000}));
  EXPECT_EQ(Look(kPanel + "_Bottom1_ItemText").text, "0");
  EXPECT_EQ(Pos(kPanel + "_Bottom2").x - Pos(kPanel + "_Bottom1").x, 135000);
  EXPECT_EQ(Look(kPanel + "_Bottom2_CostIcon_Wuzhuang").parent->name, kPanel + "_Bottom2_CostIcon");
  EXPECT_FALSE(Exists(kPanel + "_Bottom4"));
  EXPECT_EQ(Look(kCard + "1_BlackBottom_TankType").picture, "");
  // The live panel does the reverse with funds 4101 and 4102: no UI_XMAS_ITEM_AWARDED and one
  // UI_MAROON_ITEM_AWARDED.
  EXPECT_THAT(Events(UI_XMAS_ITEM_AWARDED), SizeIs(1));
  EXPECT_THAT(Events(UI_MAROON_ITEM_AWARDED), IsEmpty());
}

TEST_F(QuickSettlement, ACardBothAwardedAndEatenHasTwoFrames) {
  World(R"({"cards": {"103": {"exp": 90}}, "globals": {"PASS_ADDITION_AWARD_SYMBOL": 1}})");
  // Awarded cards come first: 101 in square 1, 103 in square 2. Then come the eaten ones, where
  // the repeated 103 shares square 3, 104 takes 4 and the addition's 102 takes 5.
  AwardCards({101, 103});
  EatCards({103, 103, 104});
  EatCards({102}, global::PASS_ADDITION_AWARDEATCARD_ARRAY);
  SetAwards(global::BATTLE_EATED_CARDEXP, kCardExpKind, {{103, 10}});
  SetAwards(global::BATTLE_ADDITION_EATED_CARDEXP, kCardExpKind, {{103, 5}});
  Show();
  EXPECT_THAT(PicturesUnder(kCard + "1_BlackBottom_textTR"),
              ElementsAre(kLitStar, kUnlitStar, kUnlitStar));
  EXPECT_EQ(Look(kCard + "2_EXP").text, "340");
  EXPECT_FALSE(Exists(kCard + "2_IconBase"));
  // 10 from the battle's list plus 5 from the addition's.
  EXPECT_EQ(Look(kCard + "3_EXP").text, "15");
  EXPECT_EQ(Look(kCard + "3_IconBase_TankLevel").text, "3");
  EXPECT_EQ(Pos(kCard + "4_ExpfullBase"), (Point2D{45000, 80000}));
  EXPECT_EQ(Look(kCard + "5_HeadSquare").picture, "");
  EXPECT_EQ(Look(kCard + "5_BlackBottom_TankType").picture, "own-class");
  // 103, both awarded and eaten, is left out, while 102 from the addition's eaten list is in.
  EXPECT_THAT(Only(Events(UI_SHOW_CARDS_ACQUIRED)).params["Card_Array"].Ids(),
              ElementsAre(101, 102));
}

TEST_F(QuickSettlement, ContinueLeadsWhereTheBattleCameFrom) {
  constexpr int kLive = 157, kFirst = 135, kSecond = 149;
  constexpr Text kRecord = R"({"globals": {"BATTLE_ATTACK_TYPE": "PVPREP"}})";
  constexpr Text kRanked = R"({"globals": {"BATTLE_ATTACK_TYPE": "PVP"}})";
  constexpr Text kMonteCarlo = R"({"chapters": {"1": {"mode": "CEREMONY_CARD2"}}})";
  constexpr Text kCooldown = R"({"cooldowns": {"6": {"tags": [11], "left": 60}}})";
  constexpr Text kUnmastered = R"({"levels": {"11": {"score": 91}}})";
  constexpr Text kBelowEveryGrade = R"({"last_battle": {"score": 5}})";
  constexpr Text kGathering = R"({"chapters": {"1": {"mode": "GATHER_MARK_NT"}},
    "levels": {"11": {"tone": 20}}, "cards": {"102": {"tone": 120}}})";
  constexpr Text kTired = R"({"cards": {"102": {"tone": 119}}})";
  constexpr Text kCostly = R"({"levels": {"11": {"costs": [{"fund": 1, "value": 501}]}}})";
  const struct {
    int trigger;
    std::vector<Text> worlds;
    Id event;
    double x;
  } cases[] = {
      {kLive, {kRecord}, 14931, 226000},
      {kLive, {kAutoBattle, kRecord}, 70801, 226000},
      {kLive, {kAutoBattle, kUnmastered, kGathering}, 70801, 226000},
      {kLive, {kAutoBattle, kBelowEveryGrade}, 70801, 226000},
      {kLive, {kMonteCarlo}, 30209, 226000},
      {kLive, {kMonteCarlo, kCooldown}, 11700, 226000},
      {kLive, {kGathering}, 11700, 176000},
      {kLive, {kGathering, kTired}, 11700, 226000},
      {kLive, {kGathering, kCostly}, 11700, 226000},
      {kFirst, {kRecord}, 11700, 126000},
      {kFirst, {kAutoBattle, kMonteCarlo}, 11700, 126000},
      {kSecond, {kAutoBattle, kGathering}, 11700, 176000},
      // The older panels know no auto-battle exit.
      {kFirst, {kAutoBattle, kRanked}, 14931, 126000},
      {kSecond, {kAutoBattle, kRecord}, 14931, 226000},
      {kSecond, {kAutoBattle, kMonteCarlo}, 30209, 226000},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    Restart();
    // The order matters, because a later world overrides an earlier one: kTired lowers the tone of
    // 120 from kGathering to 119, and that alone takes the second button away and moves Continue
    // from 176000 to 226000.
    for (const Text world : row.worlds) World(world);
    if (row.trigger != kLive) UseDormant(row.trigger, kLive);
    Show();
    EXPECT_EQ(ClickOf(kContinue), row.event);
    EXPECT_EQ(Pos(kContinue).x, row.x);
    EXPECT_EQ(Exists(kPanel + "_Attack_Again"), row.x == 176000);
  }
}

TEST_F(QuickSettlement, AnAutoBattlePopsItsAwardsUpLastFirst) {
  World(kAutoBattle);
  AwardFunds({{1, 5}, {4, 5}, {302, 1}});
  AwardCards({102});
  EatCards({103, 103});
  Show();
  EXPECT_FALSE(Exists(kPanel));
  EXPECT_TRUE(global::AUTO_BATTLE_RESULET.Bool());
  WaitUntil(6000);
  // The awards come in three beats 800 ms apart, at 600, 1400 and 2200, with one sound per beat
  // and the eaten card first. The blocking button goes 2400 ms after the last beat.
  EXPECT_EQ(Only(Created("dress")).time, 2200);
  EXPECT_EQ(Only(Created("head-101")).time, 2200);
  EXPECT_EQ(Only(Created("silver")).time, 1400);
  EXPECT_EQ(Only(Created("head-103")).time, 600);
  EXPECT_THAT(Sounds("jiqiang_onehit"), SizeIs(3));
  EXPECT_EQ(Only(Removals("Temp_Block_Button_ForAuto")).time, 4600);
  EXPECT_THAT(Look(kMainForm).children, IsEmpty());
  EXPECT_EQ(First(Times(Events(*ParseSelector("TIMER 6500")))), 1000);
  EXPECT_THAT(Events(UI_AUTO_BATTLE_CHAPTER_END), IsEmpty());
  EXPECT_THAT(global::BATTLE_AWARD_MONEY.List(), SizeIs(3));
}

TEST_F(QuickSettlement, AnAutoBattleStopsAtTheChaptersEnd) {
  World(kAutoBattle);
  // With level 12 as the current one the chapter is over, so no timer is started for another
  // battle and the end is announced at 7000 ms.
  World(R"({"globals": {"CURRENT_PASSID": 12, "MAGIC_SKILL_CARD_ARRAY": [101]}})");
  Show();
  Settle();
  EXPECT_EQ(Only(Events(UI_AUTO_BATTLE_CHAPTER_END)).time, 7000);
  EXPECT_THAT(Calls("StartOneTimer"), IsEmpty());
  EXPECT_THAT(global::MAGIC_SKILL_CARD_ARRAY.List(), IsEmpty());
}

}  // namespace
}  // namespace sortie::headless
