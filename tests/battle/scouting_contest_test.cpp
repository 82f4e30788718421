/*
 * Checks the board displays around scouting: the contest bar, the exposure bars and the terrain
 * markers. A contest runs in steps of 1200 ms, each adding one pair of scouts to the running
 * totals, and after the last step it removes its panel and asks for the exposure bars to be built.
 * Unit values have to be set before SetUpBoard lays out the bases. Terrain messages merely change
 * a list, which appears on the board at the next redraw message.
 */
#include "tests/battle/board_fixture.h"

namespace sortie::headless {
namespace {

const std::string kShade = "TankBattleUI_ImageBase_VsSpyBG_Blackditu";
const std::string kGlow = kShade + "_guangxiaotucheng";

class ScoutingContest : public BoardTest {
 protected:
  // The two lists run in parallel, one value for each scout entry. A unit may appear twice, and
  // its values are then added.
  static void Start(const IdList& scouts, const IdList& values) {
    global::OBSERVE_ROLE_ARRAY.Set(scouts);
    global::OBSERVE_ROLEDAMAGE_ARRAY.Set(values);
    Send(FX_SCOUTING_CONTEST, {{"Num", 3}, {"Time", 1200}});
  }
};

// The steps pair 1 with 7, 2 with 8 and 3 with 9. Unit 1 brings 20 + 10 = 30 against 10, which is
// 75 percent. Unit 2 does not scout, so the second step gives 30 of 50, or 60, and the third 40 of
// 70, rounded down to 57.
TEST_F(ScoutingContest, BarFollowsTheRunningShares) {
  // The pairs keep the host's order although the bases stand the other way round.
  Units(R"({"1": {"order": 9, "MAXMP": 5}})");
  SetUpBoard();
  Start({1, 7, 8, 3, 9, 1}, {20, 10, 10, 10, 10, 10});

  for (const double share : {75, 60, 57}) {
    // The bar is highlighted while it moves and back to normal at the end of the 1200 ms step,
    // hence the two samples. The glow follows by 6000 for each percent from the middle, so 75 puts
    // it at 790000.
    Wait(1000);
    EXPECT_EQ(Look(kShade + "_Charge").state, kHighlighted);
    Wait(200);
    EXPECT_NEAR(Look(kShade + "_Charge").percent, share, 1e-9);
    EXPECT_NEAR(Look(kShade + "_Charge2").percent, 100 - share, 1e-9);
    EXPECT_NEAR(Pos(kGlow).x, 640000 + (share - 50) * 6000, 1e-6);
    EXPECT_EQ(Look(kShade + "_Charge").state, kNormal);
  }
  EXPECT_FALSE(Look("RoleNameBase_1_FootIcon_1").visible);

  Settle();
  // Three steps end at 3600. The panel goes 1000 later and the build message follows after another
  // 200.
  EXPECT_THAT(TimesFromStart(Removals("TankBattleUI_ImageBase_VsSpyBG")), ElementsAre(4600));
  EXPECT_THAT(TimesFromStart(Events(FX_EXPOSURE_BARS_BUILD)), ElementsAre(4800));
  EXPECT_TRUE(Look("RoleNameBase_1_FootIcon_1").visible);
  EXPECT_FALSE(Exists("RoleNameBase_8_LightProcessBar"));
}

// Unit 7 goes first, against unit 1, which takes no part. Units 2 and 3 have lost their partners
// and share the second step, so two steps suffice and the build comes at 2400 + 1200 = 3600.
TEST_F(ScoutingContest, UnitsWithoutAPartnerGoTogether) {
  Units(R"({"8": null, "9": null})");
  SetUpBoard();
  global::OBSERVE_ATTRI_LIMIT.Set(50);
  // The target list is indexed by unit number minus one: the third item belongs to unit 3 and the
  // seventh to unit 7. Each item pairs its targets with the amounts they are exposed by.
  World(
      R"({"globals": {"OBSERVE_TARGET_LIST": [[], [], [[7], [20]], [], [], [], [[2, 3], [10, 60]]]}})");
  Start({7, 2, 3}, {10, 10, 20});

  Wait(850);
  EXPECT_EQ(Pos("RoleNameBase_1_ObserveBase"), (Point2D{340000, 240000}));
  EXPECT_EQ(Pos("RoleNameBase_7_ObserveBase"), (Point2D{940000, 240000}));
  Wait(50);
  EXPECT_FALSE(Exists("RoleNameBase_1_ObserveBase"));
  // Against the limit of 50, unit 2 gets 10, which is 20 percent, while the 60 for unit 3 passes
  // the limit and switches its bar to zc-016. A temporary icon covers the old one for 550 ms
  // before the picture underneath is changed.
  ExpectPlaced({{"RoleNameBase_2_LightIcon_Temp", "zc-012", {10000, 12000}}});
  EXPECT_EQ(Look("RoleNameBase_2_LightProcessBar").percent, 20);
  EXPECT_EQ(Look("RoleNameBase_3_LightProcessBar").picture, "zc-016");
  EXPECT_EQ(Look("RoleNameBase_2_LightIcon").picture, "zc-013");
  Wait(550);
  EXPECT_EQ(Look("RoleNameBase_2_LightIcon").picture, "zc-012");
  EXPECT_FALSE(Exists("RoleNameBase_2_LightIcon_Temp"));
  Wait(950);
  // The second step adds 10 + 20 for units 2 and 3 against the 10 of unit 7, so the share is 30 of
  // 40.
  EXPECT_NEAR(Look(kShade + "_Charge").percent, 75, 1e-9);

  Settle();
  EXPECT_THAT(TimesFromStart(ActionsOn(kShade + "_Charge")), ElementsAre(850, 2050));
  EXPECT_THAT(TimesFromStart(Sounds("zhenchajiaoliang")), ElementsAre(600, 600, 1800, 1800));
  EXPECT_THAT(TimesFromStart(Sounds("dianliang")), ElementsAre(900, 900, 2100));
  EXPECT_THAT(TimesFromStart(Events(FX_EXPOSURE_BARS_BUILD)), ElementsAre(3600));
}

TEST_F(ScoutingContest, ShareIsRoundedDownAndDecidesTheGlows) {
  struct Case {
    Id own, enemy;
    double share;
    bool own_glow, enemy_glow;
  };
  for (const bool older : {false, true}) {
    // 29 of 100 shows as 28 because 0.29 * 100 lies just below 29 in floating point and is then
    // cut off. With no values at all the bar stays at 50. A side loses its glow at 20 percent but
    // still has it at 28.
    for (const Case& row : {Case{29, 71, 28, true, true}, Case{0, 0, 50, true, true},
                            Case{1, 4, 20, false, true}, Case{4, 1, 80, true, false}}) {
      SCOPED_TRACE(row.share);
      Restart();
      if (older) UseTwin(266, 295);
      Start({1, 7}, {row.own, row.enemy});
      Wait(1200);
      EXPECT_NEAR(Look(kShade + "_Charge").percent, row.share, 1e-9);
      EXPECT_EQ(Look(kGlow + "_ourguangxiao").visible, row.own_glow);
      EXPECT_EQ(Look(kGlow + "_enemyguangxiao").visible, row.enemy_glow);
      Settle();
      // The older twin shows the same shares and glows but does not send the build message.
      EXPECT_THAT(Events(FX_EXPOSURE_BARS_BUILD), SizeIs(older ? 0 : 1));
    }
  }
}

using ExposureBars = BoardTest;

// An update that arrives before the bars exist has no effect. Building shows 250 of 200 as 125
// percent, and only the next update caps it at 100 and changes the picture. A fall to 25 gives
// 12.5 percent and restores the first picture.
TEST_F(ExposureBars, AreBuiltUncappedAndCappedByUpdates) {
  Units(R"({"1": {"REVEAL": 250}, "2": {"MAXMP": 1}, "8": {"MAXMP": 1}})");
  SetUpBoard();
  global::OBSERVE_ATTRI_LIMIT.Set(200);
  Send(FX_EXPOSURE_UPDATE, {{"CompetitionRole", 1}});
  EXPECT_THAT(Dropped(), IsEmpty());

  Send(FX_EXPOSURE_BARS_BUILD);
  ExpectPlaced({{"_ObserveProcessBar1", "zc-015", {116000, 94000}, {50, 50}, 10},
                {"_ObserveProcessBulb2", "zc-013", {20000, 110000}, {50, 50}, 10},
                {"_ObserveProcessBar7", "zc-015", {116000, -19000}, {50, 50}, 10},
                {"_ObserveProcessBar8", "zc-015", {116000, -29000}, {50, 50}, 10}});
  EXPECT_EQ(GetUIObjectFather("_ObserveProcessBar1"), "RoleNameBase_1_RoleBackBase");
  EXPECT_EQ(Look("_ObserveProcessBar1").percent, 125);

  Send(FX_EXPOSURE_UPDATE, {{"CompetitionRole", 1}});
  EXPECT_EQ(Look("_ObserveProcessBar1").percent, 100);
  EXPECT_EQ(Look("_ObserveProcessBar1").picture, "zc-016");
  Settle();
  EXPECT_THAT(TimesFromStart(Removals("_ObserveProcessBulb1_Temp")), ElementsAre(550));

  Units(R"({"1": {"REVEAL": 25}})");
  Send(FX_EXPOSURE_UPDATE, {{"CompetitionRole", 1}});
  EXPECT_EQ(Look("_ObserveProcessBar1").percent, 12.5);
  EXPECT_EQ(Look("_ObserveProcessBar1").picture, "zc-015");
}

// A limit of 0 must not be used as a divisor, so the bars stay at 0 percent. The amount is still
// summed in Current_Num: 30 + 50 = 80.
TEST_F(ExposureBars, StayEmptyWithoutALimit) {
  Units(R"({"1": {"REVEAL": 30}})");
  SetUpBoard();
  global::OBSERVE_ATTRI_LIMIT.Set(0);
  const Text scout_bar = "RoleNameBase_1_LightProcessBar";
  for (const Id value : {30, 50}) {
    Send(FX_SCOUT_BAR_FILL, {{"ProcessBar", scout_bar}, {"Num", value}});
  }
  Send(FX_EXPOSURE_BARS_BUILD);
  Send(FX_EXPOSURE_UPDATE, {{"CompetitionRole", 1}});
  EXPECT_EQ(Look(scout_bar).percent, 0);
  EXPECT_EQ(Look(scout_bar).data["Current_Num"], 80);
  EXPECT_EQ(Look("_ObserveProcessBar1").percent, 0);
}

class TerrainMarkers : public BoardTest {
 protected:
  static void Add(Unit unit, Status status) {
    Send(FX_TERRAIN_STATUS_ADDED, {{"target_role", unit}, {"StatusID", status}});
  }
  static void Remove(Unit unit, Status status) {
    Send(FX_TERRAIN_STATUS_REMOVED, {{"target_role", unit}, {"StatusID", status}});
  }
};

// Slots lie 32000 apart in the order of adding. Status 3 gets no marker, so the second 12 takes
// the third slot rather than a fourth.
TEST_F(TerrainMarkers, FollowTheListAtEachRedraw) {
  SetUpBoard();
  for (const Status status : {12, 13, 3, 12}) Add(1, status);
  EXPECT_FALSE(Exists("RoleNameBase_1_Layer"));
  Send(FX_TERRAIN_ARROWS);
  ExpectPlaced({{"RoleNameBase_1_Layer2", "fire", {32000, 6000}, {0, 0}},
                {"RoleNameBase_1_Layer3", "mud", {64000, 6000}, {0, 0}},
                {"RoleNameBase_1_Layer3_RedArrow", "xjn-003", {24000, 6000}, {0, 0}}});

  // Removing 12 drops both of its entries, and 13 moves up to the first slot. Status 3 is still
  // listed at the end, yet no layer is drawn for it.
  Remove(1, 12);
  Send(FX_TERRAIN_ARROWS);
  EXPECT_THAT(GetNodeAllChildren("RoleNameBase_1_Layer", false), SizeIs(1));
  EXPECT_EQ(Look("RoleNameBase_1_Layer1").picture, "fire");

  Remove(1, 13);
  Send(FX_TERRAIN_ARROWS);
  EXPECT_FALSE(Exists("RoleNameBase_1_Layer"));
}

TEST_F(TerrainMarkers, MakeRoomForInfantryAndNeedAListedBase) {
  Units(R"({"2": {"MAXMP": 1}, "8": {"MAXMP": 1}, "16": {}})");
  SetUpBoard();
  for (const Unit unit : {1, 2, 7, 8, 12, 16}) Add(unit, 12);
  Send(FX_TERRAIN_ARROWS);
  // A MAXMP value pushes the layer outwards: 16000 up for unit 2 and 10000 down for unit 8. Unit
  // 12 is not even recorded, and unit 16 gets no layer.
  for (const auto& [unit, y] : {std::pair{1, 114000.0}, {2, 130000}, {7, -62000}, {8, -72000}}) {
    EXPECT_EQ(Pos(Concat("RoleNameBase_", unit, "_Layer")), (Point2D{6000, y}));
  }
  EXPECT_THAT(GetGlobelParam("ROLE_FIELD_DEBUFF_12").List(), IsEmpty());
  EXPECT_FALSE(Exists("RoleNameBase_16_Layer"));
}

}  // namespace
}  // namespace sortie::headless
