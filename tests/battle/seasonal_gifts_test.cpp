/*
 * Follows the gifts of a seasonal event from the battle hook that may release one to the node the
 * player can press or click. The hook checks the battle, the chapter and the open rules, then
 * sends the message of one kind of gift. Later cases send those messages directly and check
 * flight, picture and button. Random choices are tested by ranges, or by repeating the draw.
 */
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "tests/support/duel_test.h"

namespace sortie::headless {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing::Pair;

constexpr Text kThrown = "TankBattleUI_ImageBase_christmas_gifts_parabola_IMG";
constexpr Text kCarrier = "TankBattleUI_ImageBase_chrismasgift_IMG";

class BattleGifts : public DuelTest {
 protected:
  // Rule 1 opens the event, and the tags of the other rules give the kinds of gift. Rule 4 has a
  // demand that is not met, so its tags must not count. Chapter 2 exists only to be refused.
  BattleGifts()
      : DuelTest({"CompetitionSkillTwo", "invoke"}, R"({
          "globals": {"BATTLE_ATTACK_TYPE": "PVE", "CURRENT_CHAPTER_ID": 1},
          "chapters": {"1": {"mode": "STORY"}, "2": {"mode": "_SIM_STORY"}},
          "pictures": {"sbtx-008": [120000, 80000]},
          "rules": {
            "1": {"achievement": "INVISIBLE", "name": "XMAS_2016"},
            "2": {"tags": [742, 743, 744, 745]}, "3": {"tags": [742, 743, 744]},
            "4": {"tags": [742, 745], "demands": [{"craft": 1, "value": 9}]}, "5": {"tags": [745]}
          }})") {}

  static void Hook(Text occasion) {
    Send(FX_XMAS_HOOK, {{"chrismas_type", occasion}, {"target_role", 7}});
  }
};

// Each obstacle changes one condition of a setup that otherwise throws: the type of battle, the
// chapter, a replay, the event rule, or the rules with tags. In the last one only 743 and 745
// remain open, which is not enough for a ricochet gift.
TEST_F(BattleGifts, RicochetThrowsOneGiftOnlyInAStageBattleOfTheOpenEvent) {
  Hook("ricochet");
  EXPECT_EQ(Only(Events(FX_XMAS_GIFT_RICOCHET)).params["target_role"], 7);
  EXPECT_FALSE(Exists(kCarrier));

  for (const Text obstacle : {
           R"({"globals": {"BATTLE_ATTACK_TYPE": "PVP"}})",
           R"({"globals": {"CURRENT_CHAPTER_ID": 2}})",
           R"({"globals": {"BATTLE_REPLAY": true}})",
           R"({"rules": {"1": {"demands": [{"craft": 1, "value": 9}]}}})",
           R"({"rules": {"2": {"tags": [743]}, "3": {"demands": [{"craft": 1, "value": 9}]}}})",
       }) {
    Restart();
    World(obstacle);
    Hook("ricochet");
    EXPECT_FALSE(Exists(kThrown)) << obstacle;
  }
}

TEST_F(BattleGifts, EveryOpenRuleAddsToTheChanceOfItsKinds) {
  // About 200 of 300 are expected to fall, twice as many as come by plane. The bounds of 25 either
  // way are roughly three standard deviations. The sum of 300 shows that each hook sends exactly
  // one of the two.
  for (int hook = 0; hook < 300; ++hook) Hook("roleappear");
  const std::size_t falling = Events(FX_XMAS_GIFT_FALLING).size();
  EXPECT_THAT(falling, AllOf(Ge(175), Le(225)));
  EXPECT_THAT(Events(FX_XMAS_GIFT_PLANE), SizeIs(300 - falling));
  EXPECT_FALSE(Exists(kThrown));
}

// Unit 1 throws towards larger x and unit 7 towards smaller x, and sign folds both into one
// positive reach. A throw goes either about 50000 or between 500000 and 800000. Twenty rounds must
// show both kinds.
TEST_F(BattleGifts, ThrownGiftLeavesTheFigureFarOrShortAndStays) {
  int far_throws = 0;
  for (int round = 0; round < 20; ++round) {
    const Unit unit = round % 2 == 0 ? 1 : 7;
    const double sign = unit == 1 ? 1 : -1;
    const battle::CloseUp nodes = PlaceCloseUp(unit);
    Node(nodes.image).Pos(300000, 400000);
    Node(nodes.figure).Pos(2000, 5000);
    ForgetTimeline();
    const Millis start = Now();
    Send(FX_XMAS_GIFT_RICOCHET, {{"target_role", unit}});
    EXPECT_THAT(Pos(kThrown), IsAt(330000, 405000));
    Wait(3000);

    const SceneNode& gift = Look(kThrown);
    const double reach = sign * (gift.x - 330000);
    const bool far = reach > 50001;
    far_throws += far;
    EXPECT_THAT(reach, far ? AllOf(Ge(500000.0), Le(800000.0)) : AllOf(Ge(49999.0), Le(50001.0)));
    // The bend of the arc depends on the reach: a far throw uses 100 and a short one 150, mirrored
    // for unit 7. A short throw also starts a further action list 500 ms in.
    const Point2D bend = GetRelativelyPointFrom2Point(
        {330000, 505000}, {330000 + sign * 120000, 605000}, 150, sign * (far ? 100 : 150));
    const Entries lists = ActionsOn(kThrown);
    EXPECT_THAT(lists.front().actions,
                ElementsAre(ArcTo(3000, bend, {gift.x, 5000}, far ? 800 : 500)));
    EXPECT_EQ(lists.back().time - start, far ? 0 : 500);
    EXPECT_DOUBLE_EQ(gift.rotation, 800);
    EXPECT_DOUBLE_EQ(gift.scale_x, 70);
    EXPECT_THAT(gift.events, ElementsAre(Pair(kPress, MOUSE_XMAS_GIFT_RICOCHET)));
  }
  EXPECT_THAT(far_throws, AllOf(Ge(1), Le(19)));
}

// The start varies by 300000 around 640000, so the end is checked relative to it. The button is
// half the size of its picture: 120000 by 80000 becomes 60000 by 40000.
TEST_F(BattleGifts, FallingGiftSwingsDownAndIsGoneBeforeItLands) {
  Send(FX_XMAS_GIFT_FALLING);
  const Point2D start = Pos(kCarrier);
  EXPECT_THAT(start.x, AllOf(Ge(340000), Le(940000)));
  const SceneNode& button = Look("TankBattleUI_ImageBase_chrismasgift_button");
  EXPECT_EQ(button.size, (Point2D{60000, 40000}));
  EXPECT_THAT(button.events, ElementsAre(Pair(kClick, MOUSE_XMAS_GIFT_FALLING)));
  EXPECT_EQ(Look("TankBattleUI_ImageBase_chrismasgift_frame").picture, "christmasgift");
  WaitUntil(1000);
  EXPECT_DOUBLE_EQ(Look(kCarrier).rotation, 30);
  WaitUntil(7500);
  EXPECT_THAT(Pos(kCarrier), IsAt(start.x + 150000, 260000));
  WaitUntil(8000);
  EXPECT_FALSE(Exists(kCarrier));
}

// Both gifts use the same carrier node, so the second message takes over while the first gift is
// still falling. The plane's button is named after the carrier and reacts to a press instead of a
// click.
TEST_F(BattleGifts, PlaneTakesOverFromAFallingGiftAndLeavesItsCarrier) {
  Send(FX_XMAS_GIFT_FALLING);
  Send(FX_XMAS_GIFT_PLANE);
  const Point2D start = Pos(kCarrier);
  EXPECT_THAT(start.y, AllOf(Ge(210000), Le(510000)));
  EXPECT_THAT(Look(kCarrier + "_chrismasgift_button").events,
              ElementsAre(Pair(kPress, MOUSE_XMAS_GIFT_PLANE)));
  WaitUntil(9000);
  EXPECT_THAT(Pos(kCarrier), IsAt(1100000, start.y));
  // The gift leaves at a random moment between 4500 and 6500, but the emptied carrier flies on and
  // still exists at the end.
  EXPECT_THAT(Look(kCarrier).children, IsEmpty());
  EXPECT_THAT(Only(Removals(kCarrier + "_chrismasgift_frame")).time, AllOf(Ge(4500), Le(6500)));
  EXPECT_EQ(Only(Sounds("jet_plane")).time, 0);
}

}  // namespace
}  // namespace sortie::headless
