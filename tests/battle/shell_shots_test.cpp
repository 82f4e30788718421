/*
 * Checks how four kinds of shell play out on a simulated board: when each effect appears and goes,
 * where it stands, which messages are cued and which shared globals are written. A test first
 * shapes the world, the units or the turn, then plays a shot on the board with Fire or a close-up
 * exchange with Duel, and finally compares the recorded timeline with exact times and positions.
 * Tests that play several cases call Restart between them, so that each case is judged on its own
 * board.
 */
#include "protocol/globals.h"
#include "tests/support/shot_test.h"

namespace sortie::headless {
namespace {

using enum EffectType;

constexpr EffectId kRocket = EFFECT_SHOT_ROCKET;
constexpr EffectId kExplosive = EFFECT_SHOT_HE;
constexpr EffectId kPiercing = EFFECT_SHOT_AP;
constexpr EffectId kSabot = EFFECT_SHOT_APDS;

class ShellShots : public ShotTest {
 protected:
  ShellShots() : ShotTest("CompetitionSkillOne") {}

  // Static, so the laser test can hand it to prepare as a plain function instead of calling it for
  // one board. A unit set to the second appearance, 555, plays the ordinary sabot sound again, as
  // the end of that test shows.
  static void GiveTankTheLaser() { World(R"({"cards": {"7003": {"appearances": [101, 555]}}})"); }
};

// Builds on HostTest rather than ShotTest, so that nothing the shot fixture sets up can come
// between the loaded module and the start values being read.
class ShellModule : public HostTest {
 protected:
  ShellModule() : HostTest({"CompetitionSkillOne"}) {}
};

TEST_F(ShellModule, GivesTheShotGlobalsTheirStartValues) {
  EXPECT_EQ(global::COMMON_CANNON_TIME.Get(), 200);
  EXPECT_EQ(global::FACE_SHOT_SPEED.Get(), 0);
  EXPECT_EQ(global::BATTLE_EFFECT_TYPE.Get(), "");
}

// The node name carries the unit's index, so the markers of units 1 and 7 exist side by side
// instead of replacing each other. The caption is looked up in the world's texts, which is why the
// text has to be in place before the messages go out.
TEST_F(ShellShots, BlockMarkerStandsTowardTheMiddleOfTheBoard) {
  World(R"({"texts": {"BattleStatistics016": "Blocked"}})");
  Send(FX_BLOCK_HIT_MARKER_ON_UNIT, {{"Role_Index", kTank}});
  Send(FX_BLOCK_HIT_MARKER_ON_UNIT, {{"Role_Index", kEnemyTank}});

  EXPECT_EQ(Pos("RoleNameBase_1_BlockHitBase"), (Point2D{200000, 280000}));
  EXPECT_EQ(Pos("RoleNameBase_7_BlockHitBase"), (Point2D{500000, 360000}));
  EXPECT_EQ(Look("RoleNameBase_7_BlockHitBase_Icon").picture, "zdjm-057");
  EXPECT_EQ(Look("RoleNameBase_7_BlockHitBase_Num").text, "Blocked");
}

// Both markers share one node name, and the removal goes by that name. The first is sent at 0 and
// due to go at 2500; the second, sent at 2000, has taken over the name by then. It still stands at
// (3, 4) at 2499 and is gone at 2500, after a stay of 500.
TEST_F(ShellShots, SecondBlockMarkerGoesWithTheFirstOnesRemoval) {
  constexpr Text kMarker = "TankBattleUI_ImageBase_BlockHitBase";
  Send(FX_BLOCK_HIT_MARKER_AT_POINT, {{"X", 1}, {"Y", 2}});
  Wait(2000);
  Send(FX_BLOCK_HIT_MARKER_AT_POINT, {{"X", 3}, {"Y", 4}});
  WaitUntil(2499);
  EXPECT_EQ(Pos(kMarker), (Point2D{3, 4}));
  WaitUntil(2500);
  EXPECT_FALSE(Exists(kMarker));
}

// A feature shot does not simply reuse the common look: rockets and explosives both fly
// flycannon_gaobao there, though their common shells differ, while piercing and sabot shells keep
// theirs. Two targets in TargetRole_Array still get a single shell, at 2900, and a single spark.
TEST_F(ShellShots, EachShellHasItsOwnLookOnTheBoard) {
  const struct {
    EffectId effect;
    Text fire_frame, shell, feature_shell, spark;
    Millis shell_gone, area_hit_moment;
  } kShells[] = {
      {kRocket, "openfire_huojian", "flycannon_liezhihuojian", "flycannon_gaobao", "gbd-001", 2590,
       3100},
      {kExplosive, "openfire_gaobao", "flycannon", "flycannon_gaobao", "gbd-001", 2590, 3100},
      {kPiercing, "openfire", "flycannon", "flycannon", "cjdt-001", 2610, 3075},
      {kSabot, "openfire_tuoke", "flycannon_tuoke", "flycannon_tuoke", "tkd-001", 2590, 3075},
  };
  for (const auto& shell : kShells) {
    SCOPED_TRACE(shell.effect);
    Restart();
    Fire(shell.effect, kCommon, kTank, kEnemyTank);
    EXPECT_EQ(Shown(shell.shell).at(0).until, shell.shell_gone);
    Fire(shell.effect, kCommon, kTank, kEnemyTank, {{"Ricochet_Bool", true}});
    EXPECT_THAT(Created(shell.spark), SizeIs(1));

    Restart();
    Fire(shell.effect, kFeature, kTank, kEnemyTank,
         {{"Ricochet_Bool", true}, {"TargetRole_Array", IdList{7, 8}}});
    EXPECT_THAT(Times(Created(shell.feature_shell)), ElementsAre(2900));
    EXPECT_THAT(Created(shell.spark), SizeIs(1));
    // Of the three figures, the hit moment alone depends on the shell: 3100 for rockets and
    // explosives, 3075 for the other two.
    EXPECT_EQ(Written(), (Pacing{shell.area_hit_moment, 10, 3075}));
    const Params bubble = Only(Events(FX_DIALOGUE_BUBBLE)).params;
    EXPECT_EQ(bubble["Fire_Frame"], shell.fire_frame);
    EXPECT_EQ(bubble["Modul_Type"], "Same_Three");
    EXPECT_EQ(bubble["Type"], "Attack");
  }
}

// Zero speed and an empty frame list both leave nothing to divide a time by. Without frames the
// shell passes the whole crossing time, 1000, to PlayListFrame instead of a share of it; in the
// salvo test below, where the list is not emptied, the second shell passes 200.
TEST_F(ShellShots, NoSpeedAndNoFramesGiveFiniteTimes) {
  World(R"({"globals": {"FACE_SHOT_SPEED": 0}, "frame_lists": {"flycannon_tuoke": 0}})");
  Duel(kSabot, kTank, kEnemyPlane);
  EXPECT_EQ(Only(CallsOn("flycannon_tuoke", "PlayListFrame")).args[0], 1000);
  SetStepDuration(10);
  Fire(kSabot, kCommon, kTank, kEnemyTank);
  EXPECT_EQ(Written(), (Pacing{2360, 700, 2260}));

  // The other shells that cross a ground duel loop at the whole crossing time too.
  for (const auto& [effect, shell] : {std::pair{kPiercing, "flycannon"},
                                      {kExplosive, "flycannon_gaobao"},
                                      {kRocket, "flycannon_huojian"}}) {
    SCOPED_TRACE(shell);
    Restart();
    // For the first pair this builds {"frame_lists": {"flycannon": 0}}, so the shell under test is
    // the one that loses its frames.
    World(Concat(R"({"frame_lists": {")", shell, R"(": 0}})"));
    Duel(effect, kTank, kEnemyTank);
    EXPECT_EQ(CallsOn(shell, "PlayListFrame").at(0).args[0], 1000);
  }
}

// A hit moment of 0 marks the rows where the follow-up is spared: nothing is cued, the main role
// stays 0 and the recorded Miss becomes Common. In the other rows the shot plays and the Miss
// stands. Of those, the feature and kNone rows record unit 7 as the main role, while the roll
// leaves it at 0.
TEST_F(ShellShots, OnlyRocketsAndExplosivesSpareTheirFollowUps) {
  const std::tuple<EffectId, Unit, EffectType, Millis, Unit> kCases[] = {
      {kRocket, kTank, kRoll, 0, 0},           {kRocket, kPlane, kRoll, 0, 0},
      {kExplosive, kTank, kRoll, 0, 0},        {kExplosive, kPlane, kRoll, 0, 0},
      {kExplosive, kTank, kFeature, 0, 0},     {kSabot, kTank, kRoll, 7410, 0},
      {kPiercing, kPlane, kFeature, 11050, 7}, {kSabot, kPlane, kNone, 11050, 7},
  };
  for (const auto& [effect, attacker, type, hit_moment, main_target] : kCases) {
    SCOPED_TRACE(Concat(effect, " by ", attacker));
    Restart();
    // Seeded after Restart and before Fire, so a Miss that is still there afterwards was left
    // alone by the shot.
    global::AOE_HIT_RESULT.Set("Miss");
    Fire(effect, type, attacker, kEnemyTank, {{"Bool_AOE", true}});
    EXPECT_EQ(HitMoment(), hit_moment);
    EXPECT_EQ(Cued().empty(), hit_moment == 0);
    EXPECT_EQ(global::AOE_MAIN_ROLE.Int(), main_target);
    EXPECT_EQ(global::AOE_HIT_RESULT.String(), hit_moment == 0 ? "Common" : "Miss")
        << "only a spared follow-up's hit outweighs the first target's miss";
  }

  // With AIRCRAFT set on unit 1, the tank's index, even a rocket follow-up is not spared: it flies
  // a shell, writes its pacing and leaves the recorded Miss in place.
  Restart();
  Units(R"({"1": {"AIRCRAFT": 1}})");
  global::AOE_HIT_RESULT.Set("Miss");
  Fire(kRocket, kFeature, kTank, kEnemyTank, {{"Bool_AOE", true}});
  EXPECT_THAT(Created("flycannon"), SizeIs(1));
  EXPECT_EQ(Written(), (Pacing{3125, 10, 3025}));
  EXPECT_EQ(global::AOE_HIT_RESULT.String(), "Miss");
}

// Shell, sides and result all shift the times, so one row can't be derived from another by a fixed
// offset. For the tank's explosive shell at the enemy plane, Close instead of Common brings the
// first pacing figure from 9750 to 8550, 1200 earlier, but the last column from 8950 to 8550, only
// 400 earlier.
TEST_F(ShellShots, DuelsEndOnTime) {
  ExpectDuels({
      {kRocket, kTank, kEnemyTank, 10, "Common", {8950, 9050, 9150, 2800}, 8550, 9150},
      {kRocket, kTank, kEnemyPlane, 9, "Close", {9900, 8500, 8600, 2800}, 8000, 8600},
      {kRocket, kPlane, kEnemyTank, 10, "Far", {12950, 12950, 10150, 0}, 8950, 10150},
      {kRocket, kPlane, kEnemyPlane, 10, "Common", {12750, 11750, 12750, 2000}, 8750, 9750},
      {kExplosive, kTank, kEnemyTank, 10, "Far", {8300, 8500, 8300, 2800}, 8000, 8300},
      {kExplosive, kTank, kEnemyTank, 9, "Miss", {8100, 8300, 8100, 2800}, 7900, 8100},
      {kExplosive, kTank, kEnemyPlane, 9, "Common", {9750, 9150, 8950, 2800}, 8650, 8950},
      {kExplosive, kTank, kEnemyPlane, 9, "Close", {8550, 8750, 8550, 2800}, 8350, 8550},
      {kExplosive, kPlane, kEnemyTank, 9, "Common", {9950, 11950, 9950, 2000}, 7950, 9150},
      {kExplosive, kPlane, kEnemyTank, 10, "Miss", {10050, 7350, 10050, 2800}, 6950, 7150},
      {kExplosive, kEnemyPlane, kPlane, 9, "Common", {10950, 10950, 10950, 2000}, 8950, 10150},
      {kPiercing, kTank, kEnemyTank, 9, "Common", {7170, 7370, 7170, 2800}, 6870, 7170},
      {kPiercing, kPlane, kEnemyPlane, 9, "Common", {12650, 12650, 12650, 2800}, 9650, 12450},
      {kSabot, kEnemyTank, kTank, 10, "Miss", {7210, 7410, 7210, 2800}, 7010, 7210},
      {kSabot, kTank, kEnemyPlane, 9, "Far", {9830, 10030, 9830, 2800}, 9530, 9830},
  });
}

// MIRVA_VER:4 moves the fengmao cap of piercing and sabot shells to the shared point (100000,
// 50000), while explosives and rockets have places of their own under the same entry. The two
// piercing rows differ in that cap alone, so the other decorations ignore the version. The row
// with A:B in front shows that the entry is also found behind another one.
TEST_F(ShellShots, SkillTagsDecorateEachShellInItsOwnPlaces) {
  const struct {
    EffectId effect;
    Text package;
    Point2D ballistic_cap, piercing_cap, tracer;
    double scale;
  } kShells[] = {
      {kPiercing, "MIRVA_VER:3", {169000, 69000}, {120000, 69000}, {170000, 69000}, 100},
      {kPiercing, "MIRVA_VER:4", {100000, 50000}, {120000, 69000}, {170000, 69000}, 100},
      {kSabot, "", {139000, 137000}, {70000, 137000}, {155000, 137000}, 90},
      {kSabot, "A:B|MIRVA_VER:4", {100000, 50000}, {70000, 137000}, {155000, 137000}, 90},
      {kExplosive, "MIRVA_VER:4", {137000, 87000}, {100000, 87000}, {150000, 87000}, 100},
      {kRocket, "MIRVA_VER:4", {152000, 58000}, {115000, 58000}, {165000, 58000}, 100},
  };
  for (const auto& shell : kShells) {
    SCOPED_TRACE(Concat(shell.effect, " ", shell.package));
    Restart();
    // The raw string stops inside an open JSON quote, which the last piece closes. CURRENT_SKILLID
    // has to name the skill that carries the tags, here 5.
    World(Concat(R"({"skills": {"5": {"tags": [145001, 145111, 145112]}},
                     "globals": {"CURRENT_SKILLID": 5}, "package": ")",
                 shell.package, "\"}"));
    Duel(shell.effect, kTank, kEnemyTank);
    EXPECT_EQ(Shown("fengmao").at(0).position, shell.ballistic_cap);
    EXPECT_EQ(Shown("fengmao").at(0).scale.x, 100);
    EXPECT_EQ(Shown("beimao").at(0).position, shell.piercing_cap);
    EXPECT_EQ(Shown("yeguang").at(0).position, shell.tracer);
    EXPECT_EQ(Shown("yeguang").at(0).scale.y, shell.scale);
  }
}

// The steps hang together: the flash ends at 6400 as the background starts to scroll, the shell
// appears with the second scroll cue at 7400, and its flight of 1100 ends at 8500, when the slow
// move is cued. The shell is removed 100 later.
TEST_F(ShellShots, ExplosiveIsLobbedAfterTheViewHasCrossed) {
  SetTurn(10);
  Duel(kExplosive, kTank, kEnemyTank, {{"hit_result", "Miss"}, {"Ricochet_Bool", true}});

  EXPECT_THAT(Shown("openfire_gaobao"),
              ElementsAre(Drawn{5950, 6400, {820000, 520000}, {240, 240}}));
  // The tilt is taken toward (1480000, 50000), not toward the move's end at (1730000, -150000).
  // The slopes are about -0.45 and -0.50, so the sprite does not point exactly along its path.
  const double tilt = 180 - GetAngleBetween2Point({0, 720000}, {1480000, 50000});
  EXPECT_THAT(Shown("flycannon_gaobao"),
              ElementsAre(Drawn{7400, 8600, {0, 720000}, {240, 240}, tilt}));
  EXPECT_THAT(MovesOf("flycannon_gaobao"),
              ElementsAre(AccelerateTo(1100, {1730000, -150000}, 200)));
  EXPECT_THAT(Times(Events(FX_DUEL_BG_SCROLL_LEFT)), ElementsAre(6400, 7400));
  EXPECT_THAT(Times(Events(FX_DUEL_BG_SLOW_MOVE_LEFT)), ElementsAre(8500));
  EXPECT_FALSE(Only(Events(FX_SKY_BG_REMOVE)).params.Has("Type"));
  EXPECT_THAT(Sounds("ricochet"), IsEmpty());
}

TEST_F(ShellShots, ExplosiveFiresTwoPairsAtAnAircraft) {
  Duel(kExplosive, kEnemyTank, kPlane);

  // Each flash lasts 450, and the second of a pair starts when the first ends, 60000 lower. The
  // second pair follows 1200 after the first. The enemy fires from the other side, hence the
  // negative x scale.
  EXPECT_THAT(Shown("openfire_gaobao"),
              ElementsAre(Drawn{5950, 6400, {160000, 720000}, {-240, 240}, -40},
                          Drawn{6400, 6850, {160000, 660000}, {-240, 240}, -40},
                          Drawn{7150, 7600, {265000, 450000}, {-240, 240}, -40},
                          Drawn{7600, 8050, {265000, 390000}, {-240, 240}, -40}));
  // Bursts belong to the second pair alone, 550 after each flash: 7150 + 550 = 7700 and 7600 + 550
  // = 8150. The sounds tell the pairs apart too, fire_he for the first and fire_rp for the second.
  EXPECT_THAT(Shown("duikongpao_baozha"),
              ElementsAre(Drawn{7700, 8600, {335000, 390000}, {85, 85}, 0, 400},
                          Drawn{8150, 9050, {335000, 330000}, {85, 85}, 0, 400}));
  EXPECT_THAT(Times(Sounds("fire_he")), ElementsAre(5950, 6400));
  EXPECT_THAT(Times(Sounds("fire_rp")), ElementsAre(7150, 7600));
}

TEST_F(ShellShots, LateFlakLeavesTheCloseUpAndTheSkysPaceButStillBursts) {
  SetTurn(10);
  Duel(kExplosive, kPlane, kEnemyPlane);

  EXPECT_EQ(Written(), (Pacing{10950, 10950, 10950, 2000}));
  // The turn makes the difference: the same duel without SetTurn(10) cues one sky speed-up, as the
  // raid test checks.
  for (const FxMessageId cue : {FX_CLOSEUP_EXIT, FX_SPEED_LINES, FX_SKY_BG_SPEED_UP,
                                FX_DUEL_BG_SLOW_MOVE_RIGHT, FX_DUEL_BG_SLOW_MOVE_LEFT}) {
    EXPECT_THAT(Events(cue), IsEmpty()) << cue;
  }
  EXPECT_THAT(Times(Events(FX_SKY_BG_CREATE)), ElementsAre(1650, 9350));
  EXPECT_THAT(Shown("dkp-01"),
              ElementsAre(Drawn{7350, 9150, {470000, 430000}, {100, 100}, 0, 400},
                          Drawn{7350, 9150, {270000, 280000}, {100, 100}, 0, 400}));
  EXPECT_THAT(Shown("duikongpao_baozha"), SizeIs(2));
}

TEST_F(ShellShots, SabotSharesTheScreenWithItsTargetInLateTurns) {
  SetTurn(10);
  Duel(kSabot, kTank, kEnemyTank, {{"hit_result", "Far"}, {"Ricochet_Bool", true}});

  const Entries close_ups = Events(FX_CLOSEUP_ENTER);
  // An ASSERT, because the next lines index the second entry. Both units get their close-up at
  // 2800.
  ASSERT_THAT(Times(close_ups), ElementsAre(2800, 2800, 7110));
  EXPECT_EQ(close_ups[1].params["Role_Index"], kEnemyTank);
  EXPECT_EQ(close_ups[1].params["Type"], "Attack");
  EXPECT_EQ(Only(Events(FX_WEAPON_PANEL_SHOW)).params["Role_Index"], kTank);
  EXPECT_THAT(Events(FX_CLOSEUP_EXIT), IsEmpty());
  // The shell lives exactly as long as its move, 7410 - 6510 = 900, so it goes as it arrives.
  EXPECT_THAT(Shown("flycannon_tuoke"),
              ElementsAre(Drawn{6510, 7410, {320000, 350000}, {240, 240}}));
  EXPECT_THAT(MovesOf("flycannon_tuoke"), ElementsAre(AccelerateTo(900, {770000, 350000}, 200)));
  EXPECT_EQ(Shown("dusty").at(0).position, (Point2D{840000, 530000}));
  EXPECT_THAT(Created("tkd-001"), SizeIs(1));
}

TEST_F(ShellShots, SabotSalvoCrossesASkyThatKeepsItsPace) {
  Duel(kSabot, kEnemyTank, kPlane);

  EXPECT_EQ(Shown("openfire_tuoke").at(2),
            (Drawn{7070, 7630, {1110000, 600000}, {-240, 240}, -45}));
  // The shells leave 550 apart. The third starts 400000 to the left of the first at the same
  // height and stays for 500, where the others stay for 2000.
  EXPECT_THAT(Shown("flycannon_tuoke"),
              ElementsAre(Drawn{8180, 10180, {-7055, -422741}, {-240, 240}, -75},
                          Drawn{8730, 10730, {-73616, -401754}, {-240, 240}, -60},
                          Drawn{9280, 9780, {-407055, -422741}, {-240, 240}, -60}));
  EXPECT_EQ(Only(CallsOn("flycannon_tuoke", "PlayListFrame", 1)).args[0], 200);
  // The square root of 3 is the tangent of 60 degrees, so the target point lies on a 60 degree
  // line through (200000, 350000), in keeping with this shell's tilt of -60.
  EXPECT_THAT(MovesOf("flycannon_tuoke", 1),
              ElementsAre(AccelerateTo(800, {1200000, 350000 + 1000000 * std::sqrt(3)}, 0)));
  EXPECT_THAT(Times(Events(FX_SKY_BG_CREATE)), ElementsAre(8180));
  EXPECT_THAT(Events(FX_SKY_BG_SPEED_UP), IsEmpty());
}

TEST_F(ShellShots, LaserUnitFiresABeamThatBurstsUnlessItPasses) {
  // Set before Restart, since prepare takes effect when a board is set up; it then holds for the
  // later restarts in this test as well.
  prepare = GiveTankTheLaser;
  Restart();
  Duel(kSabot, kTank, kEnemyTank, {{"hit_result", "Far"}, {"Ricochet_Bool", true}});
  EXPECT_THAT(Shown("jiguangfashe_lbd"), ElementsAre(Drawn{5950, 6450, {580000, 340000}}));
  EXPECT_THAT(Shown("jiguangfashezhong_lbd"),
              ElementsAre(Drawn{6450, 7350, {-300000, 350000}, {50, 100}}));
  EXPECT_THAT(Shown("jiguangbaozha_lbd"), ElementsAre(Drawn{7350, 8850, {640000, 360000}}));
  EXPECT_THAT(Times(Sounds("ricochet")), ElementsAre(7350));
  EXPECT_THAT(Created("tkd-001"), IsEmpty());

  Restart();
  Duel(kSabot, kTank, kEnemyTank, {{"hit_result", "Close"}});
  EXPECT_THAT(Sounds("laser_boom"), IsEmpty());

  Restart();
  // Against an aircraft the beam is fired three times, 500 apart, and the third is drawn at full
  // width instead of the 50 used against a tank.
  Duel(kSabot, kTank, kEnemyPlane);
  EXPECT_THAT(Times(Sounds("laser_fire")), ElementsAre(5950, 6450, 6950));
  EXPECT_EQ(Shown("jiguangfashezhong_lbd").at(2).scale, (Point2D{100, 100}));

  Restart();
  Units(R"({"1": {"appearance": 555}})");
  Duel(kSabot, kTank, kEnemyTank);
  EXPECT_THAT(Sounds("fire_apds"), SizeIs(1));
}

TEST_F(ShellShots, RaidsCarryMoreParamsAndAnimateThePlayLayersFigure) {
  Duel(kRocket, kEnemyPlane, kTank);

  EXPECT_TRUE(Created("zd-030").at(0).dropped);
  EXPECT_EQ(Only(Calls("PlayArmatureAction")).subject,
            "TankBattleUI_PlayBase_Base_9_Image_RuanMei");
  EXPECT_THAT(ActionsOn("TankBattleUI_ImageBase_Base_9_Image"), SizeIs(1));
  // The key is spelt direction when the sky is created and Direction when it is removed. Both
  // spellings are part of the messages, so neither can be changed on one side alone.
  const Params sky = Only(Events(FX_SKY_BG_CREATE)).params;
  EXPECT_EQ(sky["direction"], -1);
  EXPECT_FALSE(sky.Has("Direction"));
  EXPECT_EQ(Only(Events(FX_SKY_BG_REMOVE)).params["Direction"], -1);
  EXPECT_EQ(Events(FX_CLOSEUP_ENTER).at(1).params["move_time"], 2000);

  for (const auto& [effect, direction] : {std::pair{kRocket, 1}, {kExplosive, 2}}) {
    Restart();
    Duel(effect, kPlane, kEnemyPlane);
    EXPECT_EQ(Only(Events(FX_SKY_BG_SPEED_UP)).params["Direction"], direction);
    EXPECT_EQ(Only(Events(FX_SKY_BG_SPEED_UP)).params["Distance"], 5);
  }
}

}  // namespace
}  // namespace sortie::headless
