/*
 * Plays the banner that opens a round stage and samples its nodes at fixed times: pictures,
 * distance, planes, height and the marks that remain. The turn must be set before the message is
 * sent, since the phase follows from it. Distances and heights come from the descriptions of the
 * field's skills, picked by competition tag. WaitUntil takes absolute times, so the samples within
 * a case have to run forwards. The last case asks for the heights alone, through their own
 * message.
 */
#include "protocol/globals.h"
#include "protocol/ui_messages.h"
#include "tests/support/duel_test.h"

namespace sortie::headless {
namespace {

std::string OnPlay(Text suffix) { return battle::kPlayBase + suffix; }

class RoundStageBanner : public DuelTest {
 protected:
  // Skill 1 also lists three numbers but has no tag, so it must be passed over. Tag 228 marks the
  // heights and tag 227 the distances, and the part after the bar is not a number. The ranges 600
  // and 599 lie on either side of the 600 used in round 7.
  RoundStageBanner()
      : DuelTest({"AirCraft"}, R"({
          "pictures": {"jd-003": [1, 20000], "jd-026": [1, 40000]},
          "globals": {"CURRENT_FIELD": 3, "BATTLE_UNIT_REVERSE": ["RoleNameBase_1_RoleBackBase", "RoleNameBase_7_RoleBackBase"]},
          "units": {"1": {"RANGE": 600}, "7": {"RANGE": 599}},
          "texts": {"PVPInfo040": "Short", "PVPInfo041": "In range"},
          "fields": {"3": {"skills": [1, 2, 3]}},
          "skills": {"1": {"description": "1,2,3"},
                     "2": {"competition_tags": [228], "description": "30,20,10"},
                     "3": {"competition_tags": [227], "description": "900,600,300|Open plain"}}})") {
  }

  static void Announce(Id round) {
    SetTurn(round);
    Send(FX_ROUND_STAGE_BANNER);
  }
};

// The three distances belong to rounds 5 and 6, round 7, and rounds 8 and 9. With each 300 less
// distance, enemy_x falls by 160000.
TEST_F(RoundStageBanner, EachPhaseHasItsPicturesDistanceAndZoom) {
  const struct {
    Id round;
    Text badge, right_title, distance;
    double enemy_x, zoom, drop;
  } kCases[] = {{5, "zdjm-011", "jd-013", "900", 1040000, 100, 0},
                {6, "zdjm-011", "jd-013", "900", 1040000, 100, 0},
                {7, "zdjm-035", "jd-019", "600", 880000, 100, 70000},
                {8, "zdjm-037", "jd-031", "300", 720000, 110, 45000},
                {9, "zdjm-037", "jd-031", "300", 720000, 110, 45000}};
  for (const auto& phase : kCases) {
    SCOPED_TRACE(phase.round);
    Restart();
    global::FIELD_CAN_ZOOM.Set(1);
    // The view is read before the banner starts because the drop is measured against its resting
    // place.
    const Point2D view = Pos(frame::kMiddleView);
    Announce(phase.round);
    EXPECT_EQ(Look(frame::kPhaseButton).picture, phase.badge);
    WaitUntil(2800);
    EXPECT_EQ(Look(OnPlay("_FontDown_1")).picture, phase.right_title);
    EXPECT_EQ(Look(OnPlay("RangeNum")).text, phase.distance);
    // At 2800 the tank is a sixth of 1280000, about 213333, below enemy_x. For round 5 that means
    // 1040000 - 213333 = 826667.
    EXPECT_THAT(Pos(OnPlay("Enemytank")), IsAt(phase.enemy_x - 1280000.0 / 6, 34000));
    WaitUntil(8400);
    EXPECT_DOUBLE_EQ(Look(frame::kMiddleView).scale_x, phase.zoom);
    EXPECT_THAT(Pos(frame::kMiddleView), IsAt(view.x, view.y - phase.drop));
  }
}

TEST_F(RoundStageBanner, TitleGathersLeavesAndOnlyTheMarksStay) {
  Announce(7);
  WaitUntil(1400);
  EXPECT_THAT(Pos(OnPlay("_FontUp_1")), IsAt(630000, 135000));
  EXPECT_THAT(Pos(OnPlay("_FontDown_2")), IsAt(660000, 135000));
  EXPECT_THAT(Pos(OnPlay("_MidLine")), IsAt(1180000, 200000));
  WaitUntil(5200);
  EXPECT_THAT(Pos(OnPlay("_FontDown_1")), IsAt(1280000, 165000));
  WaitUntil(7200);
  // By 7200 the title and its layers are gone and only the range mark is left under the base. Its
  // number sits 20000 to the right of the icon and 6000 above it in y.
  EXPECT_THAT(Times(Calls("CreateLayer")), ElementsAre(100, 200, 6700, 6800));
  EXPECT_THAT(GetNodeAllChildren(battle::kPlayBase, false),
              ElementsAre(OnPlay("RangeIcon"), OnPlay("RangeIcon2"), OnPlay("RangeNum")));
  EXPECT_THAT(Pos(OnPlay("RangeIcon")), IsAt(24000, 665000));
  EXPECT_THAT(Pos(OnPlay("RangeNum")), IsAt(44000, 671000));
  EXPECT_DOUBLE_EQ(Look(OnPlay("RangeNum")).scale_y, 40);
  EXPECT_DOUBLE_EQ(Look(OnPlay("RangeNum")).opacity, 255);
  // The range mark registers twice to be hidden at the end of the battle. With aircraft the height
  // mark brings the number to four.
  EXPECT_THAT(Times(Events(FX_HIDE_AT_BATTLE_END)), ElementsAre(1200, 1200));
  EXPECT_THAT(Sounds("air_raid_cutin"), IsEmpty());
}

// Round 10 belongs to no phase. The clock still stands at 0 after settling, so nothing was even
// scheduled.
TEST_F(RoundStageBanner, RoundWithoutAPhaseShowsNothing) {
  Announce(10);
  Settle();
  EXPECT_EQ(Now(), 0);
  EXPECT_THAT(Sounds("change_turn"), IsEmpty());
}

// The planes climb in round 5 and fly level in rounds 7 and 9, with a steeper rotation each time.
// The enemy layer is the same picture mirrored by a scale of -100.
TEST_F(RoundStageBanner, AircraftBringThePlanesAndTheHeightMark) {
  const struct {
    Id round;
    Point2D start, end;
    double turn;
    Text height;
  } kCases[] = {{5, {-150000, 360000}, {1380000, 820000}, 0, "30"},
                {7, {-150000, 720000}, {1380000, 720000}, -25, "20"},
                {9, {-150000, 720000}, {1280000, 720000}, -55, "10"}};
  for (const auto& raid : kCases) {
    SCOPED_TRACE(raid.round);
    Restart();
    global::BOOL_AIR_IN_BATTLE.Set(true);
    // The raid sound is expected at 200 even with the sound setting off.
    SetStorageKeyValue("Sound", "Off");
    Announce(raid.round);
    WaitUntil(200);
    EXPECT_EQ(Pos(OnPlay("OurPlane")), raid.start);
    WaitUntil(4400);
    const SceneNode& enemy = Look(OnPlay("EnemyPlane"));
    EXPECT_THAT(enemy, IsAt(raid.end.x, raid.end.y));
    EXPECT_DOUBLE_EQ(enemy.rotation, raid.turn);
    EXPECT_EQ(Look(OnPlay("_BlackLayer_Enemy_Plane_Base")).scale_x, -100);
    Settle();
    EXPECT_EQ(Only(Sounds("air_raid_cutin")).time, 200);
    EXPECT_THAT(Sounds("change_turn"), IsEmpty());
    EXPECT_EQ(Look(OnPlay("HeightNum")).text, raid.height);
    EXPECT_THAT(Pos(OnPlay("HeightNum")), IsAt(44000, 671000));
    // The height takes the place the range has in a round without aircraft, and the range moves
    // 36000 down in y to make room: 671000 becomes 635000.
    EXPECT_THAT(Pos(OnPlay("RangeNum")), IsAt(44000, 635000));
    EXPECT_THAT(Events(FX_HIDE_AT_BATTLE_END), SizeIs(4));
  }
}

// Both marks are present, and they travel in opposite directions between 2200 and 3700. The range
// number goes from 475000 up to 575000, while the height number goes from 720000 down to 590000.
TEST_F(RoundStageBanner, RightToLeftMirrorsOnlyTheRangeMark) {
  global::IS_ARABIC_BOOL.Set(true);
  global::BOOL_AIR_IN_BATTLE.Set(true);
  Announce(5);
  WaitUntil(1200);
  EXPECT_THAT(Pos(OnPlay("RangeNum")), IsAt(-410000, 460000));
  WaitUntil(2200);
  EXPECT_THAT(Pos(OnPlay("RangeIcon2")), IsAt(740000, 460000));
  EXPECT_THAT(Pos(OnPlay("RangeNum")), IsAt(475000, 474000));
  EXPECT_THAT(Pos(OnPlay("HeightNum")), IsAt(720000, 574000));
  WaitUntil(3700);
  EXPECT_THAT(Pos(OnPlay("RangeNum")), IsAt(575000, 474000));
  EXPECT_THAT(Pos(OnPlay("HeightNum")), IsAt(590000, 574000));
}

// Reaching the distance exactly counts as in range: at 600, unit 1 with 600 passes and unit 7 with
// 599 falls short.
TEST_F(RoundStageBanner, VerdictsCompareTheRangeAndGoWhenTheDistanceIsNoNumber) {
  Announce(7);
  Settle();
  EXPECT_EQ(Look("RoleNameBase_1_RoleBackBase_RangeInfo").text, "In range");
  EXPECT_EQ(Look("RoleNameBase_7_RoleBackBase_RangeInfo").text, "Short");
  EXPECT_EQ(Look("RoleNameBase_7_RoleBackBase_RangeInfo").colour, "IC_024");

  // Only the description is replaced, so the skill keeps its tag. The third value is now a word,
  // which is shown as it stands, and the verdicts left by round 7 must be removed because there is
  // nothing to compare.
  World(R"({"skills": {"3": {"description": "900,600,near"}}})");
  Announce(8);
  Settle();
  EXPECT_FALSE(Exists("RoleNameBase_1_RoleBackBase_RangeInfo"));
  EXPECT_EQ(Look(OnPlay("RangeNum")).text, "near");
}

// A description counts only if exactly three values stand before the bar, and the first such skill
// wins. If none does, the last skill is used: a lone 700 is filled up with 500, and of 1,2,3,4 the
// first three are kept. Skill 3 is retagged to 228 so that both skills compete.
TEST_F(RoundStageBanner, FirstSkillWithThreeHeightsWinsOrElseTheLast) {
  const struct {
    Text first, second;
    TextList heights;
  } kCases[] = {{"300,600,900|a,b", "1,2,3", {"300", "600", "900"}},
                {"1,2,3,4", "400,500,600", {"400", "500", "600"}},
                {"100,200", "700", {"700", "500", "500"}},
                {"700", "1,2,3,4", {"1", "2", "3"}},
                {"700", "", {"", "500", "500"}}};
  for (const auto& [first, second, heights] : kCases) {
    World(Concat(R"({"skills": {"2": {"description": ")", first,
                 R"("}, "3": {"competition_tags": [228], "description": ")", second, R"("}}})"));
    Send(FX_FIELD_HEIGHTS);
    EXPECT_EQ(Box(Only(Events(UI_FIELD_HEIGHTS)).args), Box(heights));
    ForgetTimeline();
  }
  // Field 4 is given no skills here, so each height falls back to 500.
  global::CURRENT_FIELD.Set(4);
  Send(FX_FIELD_HEIGHTS);
  EXPECT_THAT(Only(Events(UI_FIELD_HEIGHTS)).args, ElementsAre("500", "500", "500"));
}

}  // namespace
}  // namespace sortie::headless
