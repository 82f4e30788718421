/*
 * Plays ground-shell shots on a headless stage and checks the recorded timeline: sprites, moves,
 * sounds, cues and the pacing values left for the battle. Fire puts a shot on the board and Duel
 * plays a full duel, after which queries such as Shown, Times and Written read what was recorded.
 * State builds up between shots, so a test calls Restart before each independent case and applies
 * its World overrides after that. The first tests cover four shells that share one code path with
 * different data, and the last three switch triggers to cover sabot playbacks that ignore or alter
 * those rules.
 */
#include "base/lists.h"
#include "protocol/globals.h"
#include "tests/support/shot_test.h"

namespace sortie::headless {
namespace {

using enum EffectType;

// The fixture plays this module's triggers, and PlayAsSabot switches triggers by number inside the
// same module.
constexpr Text kModule = "CompetitionSkillOne";
constexpr Text kBackdrop = "TankBattleUI_ImageBase_BlackBase";

constexpr EffectId kSquashHead = EFFECT_SHOT_HESH;
constexpr EffectId kShapedCharge = EFFECT_SHOT_HEAT;
constexpr EffectId kHardCore = EFFECT_SHOT_APCR;
constexpr EffectId kRocket = EFFECT_SHOT_GROUND_ROCKET;

// A duel fires at 5950, and a flat shell leaves the muzzle at 6430.
class GroundShells : public ShotTest {
 protected:
  GroundShells() : ShotTest(kModule) {}

  // CURRENT_SKILLID has to match the key of the skill that carries the tags, so the two 5s must
  // change together.
  static void TagSkillInBuildFour() {
    World(R"({"skills": {"5": {"tags": [145001, 145111, 145112]}},
              "globals": {"CURRENT_SKILLID": 5}, "package": "MIRVA_VER:4"})");
  }
  static void GiveTankTheLaser() { World(R"({"cards": {"7003": {"appearances": [101]}}})"); }

  // A dormant playback takes the place of the live sabot's.
  void PlayAsSabot(int trigger) {
    // The steps are stored before Restart because they have to outlive it: later plain Restart
    // calls in the same test still get the swapped playback. The trigger is captured by value
    // since the lambda runs after this method has returned. World overrides belong after this
    // call, as the callers do it.
    prepare = [trigger] {
      SwitchTrigger(kModule, 105, false);
      SwitchTrigger(kModule, trigger);
    };
    Restart();
  }
};

TEST_F(GroundShells, BoardShotsShareOneBackdropUntilADuel) {
  Fire(kSquashHead, kCommon, kTank, kEnemyTank);
  Fire(kHardCore, kRoundChange, kTank, kEnemyTank);
  // Two shots in different modes must yield a single CreateLayer call, so the second shot reuses
  // the layer that the first one made at 10.
  const Entry layer = Only(Calls("CreateLayer", kBackdrop));
  EXPECT_EQ(layer.time, 10);
  EXPECT_THAT(layer.args, ElementsAre("TankBattleUI_ImageBase", "IC_014", 1280000, 720000));
  EXPECT_EQ(Look(kBackdrop).anchor, (Point2D{0, 0}));

  // Bool_AOE makes the rocket's duel a follow-up that merely clears the sky, so the backdrop
  // survives it. The shaped charge has no such shortcut: the same flag still gives a full duel,
  // and that removes the backdrop.
  Duel(kRocket, kTank, kEnemyTank, {{"Bool_AOE", true}});
  EXPECT_TRUE(Exists(kBackdrop));
  Duel(kShapedCharge, kTank, kEnemyTank, {{"Bool_AOE", true}});
  EXPECT_FALSE(Exists(kBackdrop));
}

TEST_F(GroundShells, EachHasItsOwnLookOnTheBoardWhoeverFiresIt) {
  // Each row holds the data that sets one shell apart. The rocket is the odd one, since its
  // feature shot flies a different sprite from its common shot.
  const struct {
    EffectId effect;
    Text fire_frame, shell, feature_shell, spark;
    double flash_y;
    Millis shell_gone, area_hit_moment;
  } kShells[] = {
      {kSquashHead, "openfire_suijia", "flycannon_suijia", "flycannon_suijia", "sjd-001", 460000,
       2590, 3100},
      {kShapedCharge, "openfire_pojia", "flycannon_pojia", "flycannon_pojia", "pjd-001", 431000,
       2590, 3075},
      {kHardCore, "openfire_yingxin", "flycannon_yingxin", "flycannon_yingxin", "yxd-001", 460000,
       2610, 3075},
      {kRocket, "openfire_liezhihuojian", "flycannon_liezhihuojian", "flycannon_gaobao", "gbd-001",
       460000, 2590, 3100},
  };
  for (const auto& shell : kShells) {
    SCOPED_TRACE(shell.effect);
    Restart();
    Units(R"({"7": {"AIRCRAFT": 1}})");
    Fire(shell.effect, kCommon, kEnemyTank, kTank);
    EXPECT_EQ(Shown("paoji").at(0).position, (Point2D{500000, shell.flash_y}));
    EXPECT_EQ(Shown(shell.shell).at(0).until, shell.shell_gone);
    // The first shot had no ricochet, so the single spark must come from this one.
    Fire(shell.effect, kCommon, kEnemyTank, kTank, {{"Ricochet_Bool", true}});
    EXPECT_THAT(Created(shell.spark), SizeIs(1));

    Restart();
    // A feature shot puts the flash at one fixed place for all four shells, unlike flash_y above.
    // The two-target array is what area_hit_moment is measured with.
    Fire(shell.effect, kFeature, kTank, kEnemyTank,
         {{"Ricochet_Bool", true}, {"TargetRole_Array", IdList{7, 8}}});
    EXPECT_EQ(Shown("paoji").at(0).position, (Point2D{200000, 60000}));
    EXPECT_THAT(Times(Created(shell.feature_shell)), ElementsAre(2900));
    EXPECT_THAT(Created(shell.spark), SizeIs(1));
    EXPECT_EQ(Written(), (Pacing{shell.area_hit_moment, 10, 3075}));
    EXPECT_EQ(Only(Events(FX_DIALOGUE_BUBBLE)).params["Fire_Frame"], shell.fire_frame);
  }
}

TEST_F(GroundShells, NoSpeedAndNoFramesGiveFiniteTimes) {
  // A speed of zero and an empty frame list are values that a division could turn into an endless
  // time. The empty list has to give 1000 here instead.
  World(R"({"globals": {"FACE_SHOT_SPEED": 0}, "frame_lists": {"flycannon_suijia": 0}})");
  Duel(kSquashHead, kTank, kEnemyTank);
  EXPECT_EQ(Only(CallsOn("flycannon_suijia", "PlayListFrame")).args[0], 1000);
  // Set to 10 before the shot so that the 700 expected below cannot be a value left over from
  // earlier.
  SetStepDuration(10);
  Fire(kSquashHead, kCommon, kTank, kEnemyTank);
  EXPECT_EQ(Written(), (Pacing{2360, 700, 2260}));
}

TEST_F(GroundShells, FollowUpInADuelOnlyClearsTheSky) {
  // These two shells treat a duel with Bool_AOE as the tail of the duel before it, so each pass
  // needs an ordinary duel first to supply the main target and the target list.
  for (const EffectId effect : {kSquashHead, kRocket}) {
    Restart();
    Duel(effect, kTank, kEnemyTank, {{"hit_result", "Miss"}, {"TargetRole_Array", IdList{7, 8}}});
    EXPECT_FALSE(Only(Events(FX_SKY_BG_REMOVE)).params.Has("Type"));
    // Drops the first duel's cues, so that what Cued returns below belongs to the follow-up alone.
    ForgetTimeline();
    Duel(effect, kTank, 8, {{"Bool_AOE", true}, {"hit_result", "FALL"}});

    EXPECT_THAT(Cued(), ElementsAre(testing::Pair(Now(), FX_SKY_BG_REMOVE)));
    // HIT_TIME is left as the negated sum of hit moment and step duration, so adding all three
    // gives zero.
    EXPECT_EQ(HitMoment() + StepDuration() + global::HIT_TIME.Number(), 0);
    // The result comes from the follow-up, while the main role and the array still hold the first
    // duel's target and ids, although the follow-up was aimed at 8.
    EXPECT_EQ(global::AOE_HIT_RESULT.Get(), "FALL");
    EXPECT_EQ(global::AOE_MAIN_ROLE.Get(), kEnemyTank);
    EXPECT_THAT(global::ENCRYPT_AOE_ARRAY.Ids(), ElementsAre(7, 8));

    // A delayed message joins whichever queue is selected. If the follow-up left the battle's
    // queue selected, the cleanup would delete this message and no speed lines would appear.
    SendMessageForCompetitionEffectDelay(5, FX_SPEED_LINES);
    CleanupQueuePRI(battle::kBattleQueue);
    Settle();
    EXPECT_THAT(Events(FX_SPEED_LINES), SizeIs(1)) << "the battle's queue stayed selected";
  }

  // For these two the flag changes nothing: the duel runs in full with both close-ups, and no main
  // role is stored.
  for (const EffectId effect : {kShapedCharge, kHardCore}) {
    Restart();
    Duel(effect, kTank, kEnemyTank, {{"Bool_AOE", true}});
    EXPECT_THAT(Events(FX_CLOSEUP_ENTER), SizeIs(2));
    EXPECT_THAT(Events(FX_SKY_BG_REMOVE), SizeIs(1));
    EXPECT_EQ(global::AOE_MAIN_ROLE.Int(), 0);
  }
}

TEST_F(GroundShells, DuelsEndOnTime) {
  // Against an aircraft the shells share the rocket timing {9900, 8500, 8600, 2800}, whichever one
  // is fired. The hard core differs on "Far": it keeps its own shot, and each of its times is the
  // ground row's plus 1170, such as 7280 becoming 8450. Its "Miss" goes back to the shared timing.
  ExpectDuels({
      {kSquashHead, kTank, kEnemyTank, 9, "Far", {7330, 7530, 7330, 2800}, 7030, 7330},
      {kSquashHead, kPlane, kEnemyPlane, 9, "Far", {9900, 8500, 8600, 2800}, 8000, 8600},
      {kShapedCharge, kEnemyTank, kTank, 10, "Close", {7130, 7330, 7130, 2800}, 6930, 7130},
      {kHardCore, kTank, kEnemyTank, 9, "Common", {7230, 7530, 7330, 2800}, 7030, 7230},
      {kHardCore, kTank, kEnemyTank, 10, "Miss", {6730, 7030, 6930, 2800}, 6430, 6730},
      {kHardCore, kTank, kEnemyTank, 9, "Far", {7280, 7580, 7380, 2800}, 7080, 7280},
      {kHardCore, kTank, kEnemyPlane, 9, "Far", {8450, 8750, 8550, 2800}, 8250, 8450},
      {kHardCore, kTank, kEnemyPlane, 9, "Miss", {9900, 8500, 8600, 2800}, 8000, 8600},
      {kRocket, kTank, kEnemyTank, 10, "Common", {9100, 9200, 9300, 2800}, 8700, 9300},
      {kRocket, kTank, kEnemyTank, 9, "Miss", {9100, 9300, 9100, 2800}, 8900, 9100},
      {kRocket, kEnemyTank, kPlane, 9, "Common", {9900, 8500, 8600, 2800}, 8000, 8600},
  });
}

TEST_F(GroundShells, FlatShellsFlyTheirOwnCourses) {
  // flight is a duration and gone a point in time. The squash head leaves at 6430, flies 900 and
  // vanishes on arrival at 7330. The hard core would need until 6430 + 1100 = 7530 but is removed
  // at 7330, 200 before its move ends.
  const struct {
    EffectId effect;
    Text name, sound, result;
    double muzzle_x;
    Millis flight, gone;
    double end_x, dust_x;
  } kFlights[] = {
      {kSquashHead, "suijia", "fire_hesh", "Common", 400000, 900, 7330, 1080000, 0},
      {kSquashHead, "suijia", "fire_hesh", "Far", 400000, 900, 7330, 820000, 900000},
      {kShapedCharge, "pojia", "fire_heat", "Miss", 550000, 1100, 7530, 1330000, 0},
      {kHardCore, "yingxin", "fire_apcr", "Common", 470000, 1100, 7330, 1480000, 0},
      {kHardCore, "yingxin", "fire_apcr", "Far", 470000, 1000, 7230, 490000, 915000},
  };
  for (const auto& shot : kFlights) {
    SCOPED_TRACE(Concat(shot.name, " ", shot.result));
    Restart();
    Duel(shot.effect, kTank, kEnemyTank, {{"hit_result", shot.result}});
    const std::string shell = Concat("flycannon_", shot.name);
    EXPECT_THAT(Times(Sounds(shot.sound)), ElementsAre(5950));
    EXPECT_THAT(Shown(Concat("openfire_", shot.name)),
                ElementsAre(Drawn{5950, 6430, {shot.muzzle_x, 340000}, {240, 240}}));
    EXPECT_THAT(Shown(shell), ElementsAre(Drawn{6430, shot.gone, {260000, 350000}, {240, 240}}));
    EXPECT_THAT(MovesOf(shell), ElementsAre(AccelerateTo(shot.flight, {shot.end_x, 350000}, 200)));
    // The "Far" rows stop short, and their dust rises beyond the shell's end point: 900000 against
    // 820000 for the squash head. The other rows expect 0.
    EXPECT_EQ(Last(Shown("dusty")).position.x, shot.dust_x);
  }
}

TEST_F(GroundShells, OnlyTheHardCoreKnowsLateTurnsAndTheLaser) {
  for (const EffectId effect : {kSquashHead, kShapedCharge, kHardCore, kRocket}) {
    SCOPED_TRACE(effect);
    Restart();
    GiveTankTheLaser();
    SetTurn(10);
    Duel(effect, kTank, kEnemyTank);
    for (const FxMessageId cue :
         {FX_DUEL_BG_SLOW_MOVE_RIGHT, FX_CLOSEUP_EXIT, FX_DUEL_BG_SLOW_MOVE_LEFT}) {
      // Equality covers both sides at once: in turn 10 the hard core must send none of these three
      // cues, and the other shells must send each of them.
      EXPECT_EQ(Events(cue).empty(), effect == kHardCore);
    }
    if (effect == kHardCore) {
      // The beam starts 20 after the usual 6430 and is gone at 7350, while the boom follows 200
      // later.
      EXPECT_THAT(Shown("jiguangfashezhong_lbd"),
                  ElementsAre(Drawn{6450, 7350, {-300000, 350000}, {50, 100}}));
      EXPECT_THAT(Times(Sounds("laser_boom")), ElementsAre(7550));
    } else {
      EXPECT_THAT(Sounds("laser_fire"), IsEmpty());
    }
  }
}

TEST_F(GroundShells, TheLaserBurstsUnlessItPassesAndNeverSparks) {
  // "Far" bursts 100 earlier than "Common". "Miss" and "Close" both count as passing the target,
  // so they expect no burst.
  const std::pair<Text, std::vector<Millis>> kBursts[] = {
      {"Far", {7450}}, {"Common", {7550}}, {"Miss", {}}, {"Close", {}}};
  for (const auto& [result, bursts] : kBursts) {
    SCOPED_TRACE(result);
    Restart();
    GiveTankTheLaser();
    Duel(kHardCore, kTank, kEnemyTank, {{"hit_result", result}, {"Ricochet_Bool", true}});
    // The laser suppresses the ricochet's spark but not its sound, so the two are checked apart.
    EXPECT_THAT(Sounds("ricochet"), SizeIs(1));
    EXPECT_THAT(Created("yxd-001"), IsEmpty());
    EXPECT_EQ(Times(Created("jiguangbaozha_lbd")), bursts);
  }
}

TEST_F(GroundShells, AllFireRocketsAtAnAircraftInOneColumn) {
  // The shell decides just the x of the column; the times, heights and scales checked below are
  // common to all four.
  const std::pair<EffectId, double> kColumns[] = {
      {kSquashHead, 905000}, {kShapedCharge, 755000}, {kHardCore, 835000}, {kRocket, 505000}};
  for (const auto& [effect, x] : kColumns) {
    Restart();
    // Four frames make the burst last 600, from 9100 to 9700, which is 150 a frame.
    World(R"({"frame_lists": {"duikongpao_baozha": 4}})");
    Duel(effect, kEnemyTank, kPlane);
    const std::vector<Drawn> flashes = Shown("openfire_huojian");
    ASSERT_THAT(flashes, SizeIs(6));
    EXPECT_EQ(flashes[0], (Drawn{6500, 7250, {x, 510000}, {-240, 240}}));
    EXPECT_EQ(flashes[5], (Drawn{9100, 9850, {x, 780000}, {-190, 240}}));
    EXPECT_THAT(Sounds("fire_rp"), SizeIs(6));
    // The burst takes over one frame before the low flash ends, and is never mirrored.
    EXPECT_THAT(Shown("duikongpao_baozha"),
                ElementsAre(Drawn{9100, 9700, {x, 360000}, {85, 85}, 0, 400}));
  }
  Restart();
  // With a single flash frame the burst starts at 8500 instead of 9100, which shows that its start
  // follows the flash's frame count.
  World(R"({"frame_lists": {"openfire_huojian": 1}})");
  Duel(kRocket, kEnemyTank, kPlane);
  EXPECT_EQ(Shown("duikongpao_baozha").at(0).from, 8500);
}

TEST_F(GroundShells, SkillTagsDecorateEachShellInItsOwnPlaces) {
  const struct {
    EffectId effect;
    Point2D ballistic_cap, piercing_cap, tracer;
    double scale;
  } kShells[] = {
      {kSquashHead, {100000, 50000}, {132000, 50000}, {182000, 50000}, 100},
      {kShapedCharge, {223000, 72000}, {173000, 72000}, {238000, 72000}, 90},
      {kHardCore, {317000, 108000}, {277000, 108000}, {317000, 108000}, 90},
      {kRocket, {152000, 58000}, {115000, 58000}, {165000, 58000}, 100},
  };
  // Three decorations are placed independently for each shell, so moving one shell's tracer must
  // not shift its caps or another shell's.
  for (const auto& shell : kShells) {
    SCOPED_TRACE(shell.effect);
    Restart();
    TagSkillInBuildFour();
    Duel(shell.effect, kTank, kEnemyTank);
    EXPECT_EQ(Shown("fengmao").at(0).position, shell.ballistic_cap);
    EXPECT_EQ(Shown("beimao").at(0).position, shell.piercing_cap);
    EXPECT_EQ(Shown("yeguang").at(0).position, shell.tracer);
    EXPECT_EQ(Shown("yeguang").at(0).scale.x, shell.scale);
  }
}

TEST_F(GroundShells, GenericShotIsAQuickSilentHitOnTheBoard) {
  PlayAsSabot(67);
  // Both globals get recognisable values beforehand, so the checks can tell an untouched
  // SKILL_TYPE_EFFECT from one that the shot rewrote.
  World(R"({"globals": {"SKILL_TYPE_EFFECT": "MO", "HIT_TIME": 5}})");
  Fire(EFFECT_SHOT_APDS, kCommon, kEnemyTank, kTank,
       {{"hit_result", "Far"}, {"Bool_BlockHit", true}});
  EXPECT_EQ(Written(), (Pacing{2485, 10, 2385}));
  EXPECT_EQ(Shown("flycannon_tuoke").at(0).until, 2485);
  EXPECT_EQ(Shown("tocannon").at(0).scale, (Point2D{80, -80}));
  EXPECT_EQ(Shown("tocannondis").at(0).scale, (Point2D{-80, 80}));
  EXPECT_EQ(Cued(), (Cues{{10, FX_BLACK_BACKDROP}}));
  EXPECT_EQ(global::SKILL_TYPE_EFFECT.Get(), "MO");
  EXPECT_EQ(global::AOE_HIT_RESULT.String(), "");

  // The dormant playback stays active here because the stored preparation runs again.
  Restart();
  Fire(EFFECT_SHOT_APDS, kFeature, kTank, kEnemyTank,
       {{"Ricochet_Bool", true}, {"Bool_AOE", true}});
  // This shot borrows the shaped charge's flash sprite, and it creates a spark without the
  // ricochet sound. Its bubble carries no Fire_Frame, unlike those of the four shells.
  EXPECT_THAT(Shown("openfire_pojia"),
              ElementsAre(Drawn{2500, 2980, {200000, 60000}, {80, 80}, 90}));
  EXPECT_EQ(Written(), (Pacing{3155, 10, 3155}));
  EXPECT_THAT(Created("cjdt-001"), SizeIs(1));
  EXPECT_THAT(Sounds("ricochet"), IsEmpty());
  EXPECT_FALSE(Only(Events(FX_DIALOGUE_BUBBLE)).params.Has("Fire_Frame"));
}

TEST_F(GroundShells, GenericDuelWaitsOutThePoseAndEndsOnItsOwnTarget) {
  PlayAsSabot(67);
  TagSkillInBuildFour();
  SetTurn(10);
  // The ricochet, block, tag and late-turn settings are all supplied to prove that this playback
  // ignores them: no sound, spark or cap appears, and the slow-move cues still go out in turn 10.
  Duel(EFFECT_SHOT_APDS, kTank, kEnemyPlane,
       {{"hit_result", "Close"},
        {"Ricochet_Bool", true},
        {"Bool_BlockHit", true},
        {"Main_Role", 8}});

  EXPECT_EQ(Cued(), (Cues{{1000, FX_ATTACKER_HIGHLIGHT_OBVERSE},
                          {1000, FX_DIALOGUE_BUBBLE},
                          {2500, FX_DUEL_BG_SLOW_MOVE_RIGHT},
                          {2800, FX_CLOSEUP_ENTER},
                          {2800, FX_WEAPON_PANEL_SHOW},
                          {8360, FX_CLOSEUP_EXIT},
                          {8360, FX_SPEED_LINES},
                          {8360, FX_DUEL_BG_SCROLL_LEFT},
                          {8960, FX_CLOSEUP_ENTER},
                          {9260, FX_DUEL_BG_SLOW_MOVE_LEFT}}));
  // The closing close-up must name the duel's own target even though Main_Role says 8.
  EXPECT_EQ(Last(Events(FX_CLOSEUP_ENTER)).params["Role_Index"], kEnemyPlane);
  EXPECT_THAT(Shown("openfire_tuoke"),
              ElementsAre(Drawn{7800, 8360, {400000, 340000}, {240, 240}}));
  // The flash ends at 8360 and the flight takes 900, which gives the 9260 at which the duel ends.
  EXPECT_THAT(MovesOf("flycannon_tuoke"), ElementsAre(AccelerateTo(900, {1160000, 350000}, 200)));
  EXPECT_EQ(Written(), (Pacing{9260, 9460, 9260, 2800}));
  EXPECT_THAT(Calls("PlaySoundEffectDelay"), IsEmpty());
  EXPECT_THAT(Created("tkd-001"), IsEmpty());
  EXPECT_THAT(Created("fengmao"), IsEmpty());
}

TEST_F(GroundShells, OlderSabotTreatsAnAircraftAsAGroundUnit) {
  PlayAsSabot(90);
  // Aircraft take part in both rows, yet the times stay near those of a flat shell at a ground
  // unit and not the rockets' 9900.
  ExpectDuels({
      {EFFECT_SHOT_APDS, kTank, kEnemyPlane, 9, "Common", {7410, 7610, 7410, 2800}, 7110, 7410},
      {EFFECT_SHOT_APDS, kEnemyPlane, kPlane, 10, "Miss", {7210, 7410, 7210, 2800}, 7010, 7210},
  });
  // These are the cues of the last row, whose 7010 is the time of the closing close-up.
  EXPECT_THAT(Times(Events(FX_CLOSEUP_ENTER)), ElementsAre(2800, 2800, 7010));
  EXPECT_THAT(Events(FX_SKY_BG_REMOVE), IsEmpty());

  Restart();
  // Unlike the playback under trigger 67, this one honours both the skill tags and the laser,
  // whose boom comes at 7350, 200 before the hard core's.
  TagSkillInBuildFour();
  GiveTankTheLaser();
  Duel(EFFECT_SHOT_APDS, kTank, kEnemyPlane);
  EXPECT_EQ(Shown("fengmao").at(0).position, (Point2D{139000, 137000}));
  EXPECT_THAT(Times(Sounds("laser_boom")), ElementsAre(7350));
}

}  // namespace
}  // namespace sortie::headless
