/*
 * Fires the general, piercing and aircraft shots and checks drawings, cues and the pacing they
 * hand on. A common or round-change shot plays on the board between the unit bases, a feature shot
 * follows a dialogue and perhaps a cut-in, and a duel moves over one or two full screens. Which
 * one plays depends on the effect type, the attacker, the target, the turn and the triggers. The
 * pacing, the area result and the area targets are globals that outlive a shot, so tests call
 * Restart between independent shots and leave it out where a follow-up must see the first one's
 * state.
 */
#include "protocol/globals.h"
#include "tests/support/shot_test.h"

namespace sortie::headless {
namespace {

using enum EffectType;

constexpr EffectId kGeneral = EFFECT_GENERAL_SHOT;
constexpr EffectId kPiercing = EFFECT_SHOT_AP_APCR;
constexpr EffectId kAircraft = EFFECT_SHOT_FROM_AIRCRAFT;

// From unit 1's centre, (200000, 60000), to unit 7's, (500000, 460000).
constexpr double kAngle = 53.1301;

class GeneralShots : public ShotTest {
 protected:
  GeneralShots() : ShotTest("AirCraft") {}

  // Whether something scheduled now would go with the battle's queue.
  static bool BattleQueueIsSelected() {
    Holder(1, "probe", battle::kImageBase);
    CleanupQueuePRI("Competition");
    Settle();
    return !Exists("probe");
  }
};

TEST_F(GeneralShots, EveryPlayResetsTheLastShotAndKeepsTheAttacksFirstResult) {
  // Values that an earlier shot could have left. The empty area result marks an attack without a
  // result so far.
  World(R"({"globals": {"SKILL_TYPE_EFFECT": "MO", "HIT_TIME": 2800, "AOE_HIT_RESULT": ""}})");
  Fire(kGeneral, kNone, kTank, kEnemyTank, {{"hit_result", "Miss"}});
  // The second shot sends no result and must not disturb the first one's "Miss".
  Fire(kAircraft, kNone, kPlane, kEnemyTank);

  EXPECT_EQ(Written(), (Pacing{1000, 10, 0, 0}));
  EXPECT_THAT(Cued(), IsEmpty());
  EXPECT_EQ(global::SKILL_TYPE_EFFECT.String(), "");
  EXPECT_EQ(global::AOE_HIT_RESULT.String(), "Miss");
  EXPECT_FALSE(BattleQueueIsSelected());
}

// At the usual 2000 a millisecond the 500000 between the bases take 250. The shell leaves at 2260,
// when paoji ends, and arrives at 2510, which is handed on as END_TIME; the hit moment follows 100
// later, at 2610.
TEST_F(GeneralShots, BarrelAimsAndShellFliesBetweenTheBases) {
  Fire(kGeneral, kRoundChange, kTank, kEnemyTank, {{"Bool_BlockHit", true}});

  EXPECT_THAT(Shown("tocannonappear"),
              ElementsAre(Drawn{10, 2710, {0, 65000}, {100, 100}, 0, 200}));
  EXPECT_THAT(Times(Created("tocannon")), ElementsAre(710));
  const Entry turn = Only(ActionsOn("RoleNameBase_1_ToCannon"));
  // The barrel picture points along another axis than the angle is measured from, hence the 90.
  // (3, 4) stands for the way from base to base, as only the ratio counts.
  EXPECT_THAT(turn.actions, ElementsAre(RotateTo(600, 90 - GetAngleBetween2Point({3, 4}, {}))));
  EXPECT_EQ(Only(ActionsOn("RoleNameBase_1")).time, 1560);
  EXPECT_THAT(Shown("paoji"),
              ElementsAre(Drawn{1860, 2260, {200000, 60000}, {80, 80}, 180 - kAngle}));
  EXPECT_THAT(Shown("flycannon_liezhihuojian"),
              ElementsAre(Drawn{2260, 2590, {220000, 109000}, {100, 100}, 360 - kAngle}));
  EXPECT_THAT(MovesOf("flycannon_liezhihuojian"),
              ElementsAre(AccelerateTo(250, {500000, 460000}, 2000)));

  EXPECT_EQ(Written(), (Pacing{2610, 700, 2510}));
  EXPECT_EQ(Cued(), (Cues{{10, FX_BLACK_BACKDROP}, {2610, FX_BLOCK_HIT_MARKER_ON_UNIT}}));
  // The marker gets the target as Role_Index and also the parameters of the shot that caused it.
  const Entry marker = Only(Events(FX_BLOCK_HIT_MARKER_ON_UNIT));
  EXPECT_EQ(marker.params["Role_Index"], kEnemyTank);
  EXPECT_EQ(marker.params["Fire_Frame"], "openfire");
  EXPECT_EQ(marker.params["source_role"], kTank);
}

TEST_F(GeneralShots, ShortShotStopsByTheTargetsSide) {
  // The dark base is on the board already, and so no backdrop message is cued.
  Holder(0, "TankBattleUI_ImageBase_BlackBase", battle::kImageBase);
  Fire(kPiercing, kCommon, kEnemyTank, kTank, {{"hit_result", "Far"}});
  EXPECT_THAT(Cued(), IsEmpty());
  EXPECT_THAT(Shown("tocannon"), ElementsAre(Drawn{710, 2710, {0, 15000}, {100, -100}, 0, 200}));
  EXPECT_EQ(Shown("tocannondis").at(0).scale, (Point2D{-100, 100}));
  // The shell goes 100 x 2000 = 200000 along the 3-4-5 line: 500000 - 120000 = 380000 and 460000 -
  // 160000 = 300000. The dust rises 30000 further on, 18000 in x and 24000 in y.
  EXPECT_THAT(MovesOf("flycannon"), ElementsAre(AccelerateTo(100, {380000, 300000}, 2000)));
  EXPECT_EQ(Shown("flycannon").at(0).until, 2380);
  EXPECT_THAT(Shown("dusty"), ElementsAre(Drawn{2360, 2960, {362000, 276000}}));
  EXPECT_THAT(Times(Sounds("shechengwai")), ElementsAre(2360));
  const auto colours = [] {
    TextList tags;
    for (const Entry& call : Calls("SetLabelColor", "RoleNameBase_*")) {
      tags.push_back(call.args[0].String());
    }
    return tags;
  };
  EXPECT_EQ(colours(), TextList(3, "IC_029"));

  Restart();
  // Against the enemy the shell stops 60000 before the target, not 300000: it flies 440000 in 220
  // and the dust comes at 2260 + 220 = 2480. The distance by which a shot falls short depends on
  // the side, not only on the result.
  Fire(kPiercing, kCommon, kTank, kEnemyTank, {{"hit_result", "Far"}});
  EXPECT_THAT(Shown("dusty"), ElementsAre(Drawn{2480, 3080, {482000, 436000}}));
  EXPECT_EQ(colours(), TextList(3, "IC_003"));
}

// The arrival is still 2510, but the spark comes 400 later, at 2910, and the block marker another
// 100 after it. On the board a ricochet silences the sound of a "Close" result; in a duel both can
// be had, as the late piercing shot shows.
TEST_F(GeneralShots, RicochetWaitsOutTheFlightAgainAndOutweighsTheResult) {
  Fire(kGeneral, kCommon, kTank, kEnemyTank,
       {{"Ricochet_Bool", true}, {"hit_result", "Close"}, {"Bool_BlockHit", true}});

  EXPECT_EQ(Written(), (Pacing{2560, 10, 2560}));
  EXPECT_EQ(Shown("flycannon_liezhihuojian").at(0).until, 3010);
  EXPECT_THAT(Shown("gbd-001"), ElementsAre(Drawn{2910, 3710, {500000, 460000}, {80, 80}}));
  EXPECT_THAT(Times(CallsOn("gbd-001", "SetUINodeAction")), ElementsAre(2910, 2910, 2910, 3210));
  EXPECT_THAT(Times(Sounds("ricochet")), ElementsAre(2910));
  EXPECT_THAT(Sounds("shechengtaijin"), IsEmpty());
  EXPECT_THAT(Times(Events(FX_BLOCK_HIT_MARKER_ON_UNIT)), ElementsAre(3010));
}

TEST_F(GeneralShots, NoSpeedAndNoFramesGiveFiniteTimes) {
  // A speed of zero must not be divided by. The flight then takes no time: it arrives as it
  // leaves, at 2260, and the hit follows at 2360.
  World(R"({"globals": {"FACE_SHOT_SPEED": 0}})");
  Fire(kPiercing, kCommon, kTank, kEnemyTank);
  EXPECT_EQ(Written(), (Pacing{2360, 700, 2260}));

  Restart();
  // An empty frame list must not be divided by either; the frame time falls back to 1000.
  World(R"({"frame_lists": {"flycannon_huojian": 0}})");
  Duel(kGeneral, kTank, kEnemyTank);
  EXPECT_EQ(Only(CallsOn("flycannon_huojian", "PlayListFrame")).args[0], 1000);
}

TEST_F(GeneralShots, AircraftStrafeOnTheBoardAtFixedTimes) {
  for (const EffectId effect : {kGeneral, kPiercing, kAircraft}) {
    for (const bool ricochet : {false, true}) {
      Restart();
      // The strafing message is due after the step that was set before the shot, here 3000. The
      // pacing, in contrast, is fixed and does not depend on any distance.
      SetStepDuration(3000);
      Fire(effect, kCommon, kPlane, kEnemyTank,
           {{"Ricochet_Bool", ricochet}, {"Bool_BlockHit", true}});
      EXPECT_THAT(Times(Events(FX_STRAFING_SHOT)), ElementsAre(3000));
      // The marker is asked for in the shot's parameters but not sent for an attacking aircraft.
      EXPECT_THAT(Events(FX_BLOCK_HIT_MARKER_ON_UNIT), IsEmpty());
      EXPECT_EQ(Written(), (ricochet ? Pacing{2850, 10, 2850} : Pacing{2900, 700, 2800}));
    }
  }
}

TEST_F(GeneralShots, FeatureShotFollowsDialogueAndCutIn) {
  const struct {
    EffectId effect;
    bool flies;
    Text shell;
    Text spark;
    Millis hit_moment;
  } kCases[] = {
      {kGeneral, false, "flycannon_gaobao", "gbd-001", 6100},
      {kPiercing, false, "flycannon", "cjdt-001", 6075},
      {kGeneral, true, "flycannon", "cjdt-001", 6075},
      {kAircraft, true, "flycannon", "cjdt-001", 6075},
  };
  for (const auto& shot : kCases) {
    SCOPED_TRACE(Concat(shot.effect, " ", shot.flies));
    Restart();
    // Unit 1 becomes an aircraft in its old place, so the angle and positions below hold for all
    // four cases.
    if (shot.flies) Units(R"({"1": {"AIRCRAFT": 1}})");
    // The cut-in starts at 2500 and takes the 3000 given here, so paoji begins at 5500 and the
    // shell leaves 400 later. With two targets the shell is drawn for a fixed 500, and neither
    // "Far" nor the distance changes that.
    Fire(shot.effect, kFeature, kTank, kEnemyTank,
         {{"battle_effect", FX_CUTIN_HOWITZER},
          {"battle_effect_time", 3000},
          {"hit_result", "Far"},
          {"Ricochet_Bool", true},
          {"TargetRole_Array", IdList{7, 8}}});

    EXPECT_EQ(Cued(), (Cues{{1000, FX_ATTACKER_HIGHLIGHT_OBVERSE},
                            {1000, FX_DIALOGUE_BUBBLE},
                            {2500, FX_CUTIN_HOWITZER}}));
    EXPECT_EQ(Only(Events(FX_DIALOGUE_BUBBLE)).params["Modul_Type"].String(),
              shot.flies ? "Same_Three" : "");
    EXPECT_THAT(Shown("paoji"), ElementsAre(Drawn{5500, 5900, {200000, 60000}, {80, 80}, 90}));
    EXPECT_THAT(Shown(shot.shell),
                ElementsAre(Drawn{5900, 6400, {200000, 60000}, {100, 100}, 360 - kAngle}));
    EXPECT_THAT(Times(Created(shot.spark)), ElementsAre(6300));
    // The flight of 125 from 5900 ends at 6025. A ricochet adds 50, which gives the 6075 handed on
    // as END_TIME.
    EXPECT_EQ(Written(), (Pacing{shot.hit_moment, 10, 6075}));
  }
}

TEST_F(GeneralShots, SingleTargetFeatureShotLandsWhenItsShellArrives) {
  // The shell flies the whole way, 500000 at 4000 a millisecond, even when it falls short.
  Fire(kGeneral, kFeature, kTank, kEnemyTank, {{"hit_result", "Far"}});
  EXPECT_THAT(MovesOf("flycannon_gaobao"), ElementsAre(AccelerateTo(125, {500000, 460000}, 2000)));
  EXPECT_EQ(Shown("flycannon_gaobao").at(0).until, 3125);
  // The shell leaves at 2900, arrives at 3025, and the hit is 100 after that. With three targets,
  // below, the hit moment is 200 after the start for all of them, 3100, while END_TIME stays the
  // same.
  EXPECT_EQ(Written(), (Pacing{3125, 10, 3025}));

  Restart();
  Fire(kGeneral, kFeature, kTank, kEnemyTank, {{"TargetRole_Array", IdList{7, 8, 9}}});
  EXPECT_EQ(Written(), (Pacing{3100, 10, 3025}));
}

// Bool_AOE marks a further target of the same attack. Board shots ignore it and give the same
// drawings and pacing as for a first target.
TEST_F(GeneralShots, BoardShotsAndAnAircraftsFeatureShotPlayInFullForFurtherTargets) {
  Fire(kGeneral, kCommon, kTank, kEnemyTank, {{"Bool_AOE", true}});
  EXPECT_THAT(Shown("tocannonappear"), SizeIs(1));
  EXPECT_EQ(Written(), (Pacing{2610, 700, 2510}));

  Restart();
  Fire(kGeneral, kCommon, kPlane, kEnemyTank, {{"Bool_AOE", true}});
  EXPECT_THAT(Events(FX_STRAFING_SHOT), SizeIs(1));
  EXPECT_EQ(Written(), (Pacing{2900, 700, 2800}));

  Restart();
  Fire(kGeneral, kFeature, kPlane, kEnemyTank,
       {{"Bool_AOE", true}, {"battle_effect", FX_CUTIN_HOWITZER}, {"battle_effect_time", 3000}});
  EXPECT_EQ(Cued(), (Cues{{1000, FX_ATTACKER_HIGHLIGHT_OBVERSE},
                          {1000, FX_DIALOGUE_BUBBLE},
                          {2500, FX_CUTIN_HOWITZER}}));
  EXPECT_EQ(Shown("paoji").at(0).from, 5500);
}

// The second shot joins the first: its paoji also starts at 2500 and it adds no cues, so dialogue
// and highlight are not repeated. No battle_effect is given, so the battle_effect_time of 2000
// delays nothing.
TEST_F(GeneralShots, FeatureFollowUpFiresWithTheFirstTargetsShell) {
  const Params area{
      {"TargetRole_Array", IdList{7, 8}}, {"battle_effect_time", 2000}, {"hit_result", "Miss"}};
  // Only played, not run to its end, so that the follow-up starts while the first shot is still on
  // its way.
  PlayShot(kGeneral, kFeature, kTank, kEnemyTank, area);
  Fire(kGeneral, kFeature, kTank, 8, {{"Bool_AOE", true}});

  EXPECT_THAT(Times(Created("paoji")), ElementsAre(2500, 2500));
  EXPECT_THAT(Cued(), SizeIs(2));
  EXPECT_THAT(Times(Removals("TankBattleUI_ImageBase_BlackBase")), ElementsAre(1000, 3100));
  EXPECT_EQ(Written(), (Pacing{0, 0, 3025}));
  // The follow-up's result replaces the "Miss" of the first target.
  EXPECT_EQ(global::AOE_HIT_RESULT.String(), "Common");
}

// In a duel a further target draws nothing. It may still change the area result: "LIFT" and
// "Common" replace an earlier "Miss", while "Far" and "Close" do not. The battle's queue stays
// selected here, unlike after a full shot.
TEST_F(GeneralShots, DuelFollowUpShowsNothingAndLeavesTheQueueSelected) {
  const std::tuple<EffectId, Unit, EffectType, Text, Text> kCases[] = {
      {kGeneral, kTank, kRoll, "LIFT", "LIFT"},
      {kGeneral, kPlane, kRoll, "Far", "Miss"},
      {kPiercing, kPlane, kFeature, "Close", "Miss"},
      {kAircraft, kTank, kRoll, "Common", "Common"},
  };
  for (const auto& [effect, attacker, type, result, kept] : kCases) {
    Restart();
    global::AOE_HIT_RESULT.Set("Miss");
    Fire(effect, type, attacker, kEnemyTank, {{"Bool_AOE", true}, {"hit_result", result}});
    EXPECT_THAT(Cued(), IsEmpty());
    EXPECT_EQ(Written(), (Pacing{0, 0, 0}));
    EXPECT_EQ(global::AOE_HIT_RESULT.String(), kept);
    EXPECT_EQ(global::AOE_MAIN_ROLE.Int(), 0);
    EXPECT_TRUE(BattleQueueIsSelected());
  }
}

TEST_F(GeneralShots, OnlyAreaWeaponsPublishTheirTargets) {
  // A piercing duel is played in full even for a further target, and publishes no main target.
  Duel(kPiercing, kTank, 8, {{"Bool_AOE", true}});
  EXPECT_EQ(HitMoment(), 7170);
  EXPECT_EQ(global::AOE_MAIN_ROLE.Int(), 0);

  Duel(kGeneral, kTank, 8, {{"Main_Role", 7}, {"TargetRole_Array", IdList{8, 7}}});
  EXPECT_EQ(global::AOE_MAIN_ROLE.Int(), 7);
  // The targets keep the order in which the shot gave them; they are not sorted.
  EXPECT_THAT(global::ENCRYPT_AOE_ARRAY.Ids(), ElementsAre(8, 7));
}

// Each row gives effect, attacker, target, turn, result, pacing and two more times. The first of
// these is when the second close-up enters, 8400 for a tank's rockets. Turn 9 still uses the
// second screen and turn 10 is late: an own plane's general shot at a tank brings it at 8950 in
// the one and 6950 in the other.
TEST_F(GeneralShots, DuelsEndOnTime) {
  ExpectDuels({
      {kGeneral, kTank, kEnemyTank, 10, "Common", {8800, 8900, 9000, 2800}, 8400, 9000},
      {kGeneral, kEnemyTank, kTank, 9, "Far", {8800, 8900, 9000, 2800}, 8400, 9000},
      {kGeneral, kTank, kEnemyTank, 9, "Close", {8800, 9000, 8800, 2800}, 8600, 8800},
      {kGeneral, kTank, kEnemyPlane, 9, "Miss", {9900, 8500, 8600, 2800}, 8000, 8600},
      {kGeneral, kTank, kEnemyPlane, 10, "Far", {9900, 8500, 8600, 2800}, 8000, 8600},
      {kGeneral, kPlane, kEnemyTank, 9, "Far", {10950, 11950, 10950, 2000}, 8950, 10150},
      {kGeneral, kPlane, kEnemyTank, 10, "Common", {8950, 9950, 8950, 2000}, 6950, 8150},
      {kGeneral, kEnemyPlane, kTank, 9, "Miss", {12650, 9950, 12650, 2800}, 9550, 9750},
      {kGeneral, kPlane, kEnemyPlane, 9, "Far", {12750, 11750, 12750, 2000}, 8750, 9750},
      {kGeneral, kPlane, kEnemyPlane, 10, "Common", {12250, 11250, 12250, 2000}, 8250, 9250},
      {kGeneral, kPlane, kEnemyPlane, 9, "Close", {12450, 9750, 12450, 2800}, 9350, 9550},
      {kPiercing, kTank, kEnemyTank, 9, "Far", {7170, 7370, 7170, 2800}, 6870, 7170},
      {kPiercing, kTank, kEnemyTank, 10, "Miss", {6970, 7170, 6970, 2800}, 6770, 6970},
      {kPiercing, kEnemyTank, kPlane, 9, "FALL", {9190, 9390, 9190, 2800}, 8890, 9190},
      {kPiercing, kTank, kEnemyPlane, 9, "Close", {8790, 8990, 8790, 2800}, 8590, 8790},
      {kPiercing, kPlane, kEnemyTank, 9, "Far", {11050, 13050, 11050, 2800}, 9050, 10850},
      {kPiercing, kPlane, kEnemyTank, 10, "Miss", {8550, 8550, 8550, 2800}, 8550, 8150},
      {kPiercing, kPlane, kEnemyPlane, 9, "", {12650, 12650, 12650, 2800}, 9650, 12450},
      {kAircraft, kPlane, kEnemyTank, 9, "Common", {10150, 12150, 10150, 2000}, 8150, 9350},
      {kAircraft, kTank, kEnemyTank, 10, "Common", {8550, 10550, 8550, 2000}, 6550, 7750},
      {kAircraft, kPlane, kEnemyPlane, 10, "Far", {10950, 10950, 10950, 2000}, 8950, 10150},
      {kAircraft, kPlane, kEnemyPlane, 9, "Miss", {12650, 9950, 12650, 2800}, 9550, 9750},
  });
}

TEST_F(GeneralShots, TwoRocketsComeDownInEveryTurn) {
  SetTurn(10);
  // Sound being off silences fire_rp, while the sound of the miss is still heard at 9000 and 9500.
  World(R"({"storage": {"Sound": "Off"}})");
  Duel(kGeneral, kEnemyTank, kTank, {{"hit_result", "Far"}, {"Ricochet_Bool", true}});

  EXPECT_EQ(Cued(), (Cues{{0, FX_SKY_BG_REMOVE},
                          {1000, FX_ATTACKER_HIGHLIGHT_REVERSE},
                          {1000, FX_DIALOGUE_BUBBLE},
                          {2500, FX_DUEL_BG_SLOW_MOVE_LEFT},
                          {2800, FX_CLOSEUP_ENTER},
                          {2800, FX_WEAPON_PANEL_SHOW},
                          {7100, FX_CLOSEUP_EXIT},
                          {7100, FX_SPEED_LINES},
                          {7100, FX_DUEL_BG_SCROLL_RIGHT},
                          {8100, FX_DUEL_BG_SCROLL_RIGHT},
                          {8400, FX_CLOSEUP_ENTER},
                          {9000, FX_DUEL_BG_SLOW_MOVE_RIGHT}}));
  EXPECT_EQ(Only(Events(FX_SKY_BG_REMOVE)).params["move_time"], 3300);
  EXPECT_EQ(Only(Events(FX_DUEL_BG_SLOW_MOVE_RIGHT)).params["move_time"], 2000);
  EXPECT_EQ(Only(Events(FX_SPEED_LINES)).params["Direction"], -1);
  EXPECT_THAT(Shown("openfire"), ElementsAre(Drawn{5950, 6550, {495000, 540000}, {-240, 240}},
                                             Drawn{6500, 7100, {505000, 480000}, {-240, 240}}));
  const double tilt = 360 - GetAngleBetween2Point({1280000, 820000}, {0, 50000});
  EXPECT_THAT(Shown("flycannon_huojian"),
              ElementsAre(Drawn{8100, 9100, {1280000, 820000}, {-240, 240}, tilt},
                          Drawn{8600, 9600, {1280000, 820000}, {-240, 240}, tilt}));
  // Index 1 is the second rocket. Each flies 900, so the two that start at 8100 and 8600 raise
  // their dust at 9000 and 9500.
  EXPECT_THAT(MovesOf("flycannon_huojian", 1),
              ElementsAre(AccelerateTo(900, {650000, 450000}, 200)));
  EXPECT_THAT(Shown("dusty"), ElementsAre(Drawn{9000, 9600, {400000, 450000}, {150, 150}},
                                          Drawn{9500, 10100, {400000, 450000}, {150, 150}}));
  EXPECT_THAT(Times(Sounds("shechengwai")), ElementsAre(9000, 9500));
  EXPECT_THAT(Sounds("fire_rp"), IsEmpty());
}

TEST_F(GeneralShots, RocketsCarryTheSkillsCapsAndTracer) {
  // Two tags give a cap and a tracer; beimao must not appear with them.
  World(R"({"skills": {"5": {"tags": [145001, 145112]}}, "globals": {"CURRENT_SKILLID": 5}})");
  Duel(kGeneral, kTank, kEnemyTank);

  const Entries rockets = Created("flycannon_huojian");
  ASSERT_THAT(rockets, SizeIs(2));
  const Entries caps = Created("fengmao");
  ASSERT_THAT(caps, SizeIs(2));
  for (std::size_t i = 0; i < 2; ++i) {
    // A cap is named after its rocket and hung on it, so it flies along without moves of its own
    // and two rockets cannot share one.
    EXPECT_EQ(caps[i].subject, rockets[i].subject + "_FengMao");
    EXPECT_EQ(caps[i].args[0], rockets[i].subject);
  }
  EXPECT_THAT(Times(caps), ElementsAre(8100, 8600));
  EXPECT_EQ(Shown("fengmao").at(0).position, (Point2D{152000, 58000}));
  // Without an index CallsOn looks at the first node with that picture, which is why Only holds
  // although there are two caps.
  EXPECT_THAT(Only(CallsOn("fengmao", "SetAnchorPoint")).args, ElementsAre(100, 50));
  EXPECT_THAT(Only(CallsOn("fengmao", "PlayListFrame")).args, ElementsAre(50, 1, true));
  EXPECT_EQ(Shown("yeguang").at(1).position, (Point2D{165000, 58000}));
  EXPECT_THAT(Only(CallsOn("yeguang", "PlayListFrame", 1)).args, ElementsAre(75, 1, true));
  EXPECT_THAT(Created("beimao"), IsEmpty());
}

TEST_F(GeneralShots, BoardShotHandsOnTheFractionOfItsFlight) {
  World(R"({"globals": {"FACE_SHOT_SPEED": 3000}})");
  Fire(kGeneral, kCommon, kTank, kEnemyTank);
  // 500000 / 3000 is 166.67, so the times are not whole numbers. Rounding on the way to the
  // globals would make the next effect drift from the shell.
  const Millis arrival = 2260 + 500000.0 / 3000;
  EXPECT_DOUBLE_EQ(HitMoment(), arrival + 100);
  EXPECT_DOUBLE_EQ(global::END_TIME.Number(), arrival);
}

TEST_F(GeneralShots, BarrageKeepsItsHighFlashesUnmirrored) {
  Duel(kGeneral, kEnemyTank, kPlane);

  // Two salvos of three, 300 apart within each. The last two flashes, at x 885000, use a width of
  // -190 in place of -240, and each flash has its own fire_rp.
  EXPECT_THAT(Shown("openfire"), ElementsAre(Drawn{6500, 7100, {505000, 510000}, {-240, 240}},
                                             Drawn{6800, 7400, {505000, 570000}, {-240, 240}},
                                             Drawn{7100, 7700, {505000, 630000}, {-240, 240}},
                                             Drawn{8500, 9100, {505000, 280000}, {-240, 240}},
                                             Drawn{8800, 9400, {885000, 720000}, {-190, 240}},
                                             Drawn{9100, 9700, {885000, 780000}, {-190, 240}}));
  EXPECT_THAT(Sounds("fire_rp"), SizeIs(6));
  EXPECT_THAT(Shown("duikongpao_baozha"),
              ElementsAre(Drawn{8950, 9850, {505000, 360000}, {85, 85}, 0, 400}));
  EXPECT_THAT(Times(Events(FX_SKY_BG_SPEED_UP)), ElementsAre(7950));
  EXPECT_THAT(Times(Removals("TankBattleUI_ImageBase_blackbg")), ElementsAre(8950));
}

TEST_F(GeneralShots, PiercingShellCrossesOneScreenInLateTurns) {
  SetTurn(10);
  // With 145111 among the tags, and the package string set, beimao joins the cap and the tracer.
  World(R"({"skills": {"5": {"tags": [145001, 145111, 145112]}}, "package": "MIRVA_VER:4",
            "globals": {"CURRENT_SKILLID": 5}})");
  Duel(kPiercing, kTank, kEnemyTank, {{"hit_result", "Close"}, {"Ricochet_Bool", true}});

  EXPECT_EQ(Cued(), (Cues{{0, FX_SKY_BG_REMOVE},
                          {1000, FX_ATTACKER_HIGHLIGHT_OBVERSE},
                          {1000, FX_DIALOGUE_BUBBLE},
                          {2800, FX_CLOSEUP_ENTER},
                          {2800, FX_WEAPON_PANEL_SHOW},
                          {6770, FX_CLOSEUP_ENTER}}));
  EXPECT_THAT(Shown("openfire"), ElementsAre(Drawn{5950, 6270, {470000, 340000}, {240, 240}}));
  EXPECT_THAT(Shown("flycannon"), ElementsAre(Drawn{6270, 7470, {260000, 350000}, {240, 240}}));
  EXPECT_THAT(Only(CallsOn("flycannon", "PlayListFrame")).args, ElementsAre(125, 1, true));
  // The flight of 1100 from 6270 ends at 7370, when both the "Close" sound and the ricochet's
  // spark come. The shell stays up for 100 more.
  EXPECT_THAT(MovesOf("flycannon"), ElementsAre(AccelerateTo(1100, {1730000, 350000}, 200)));
  EXPECT_THAT(Times(Sounds("shechengtaijin")), ElementsAre(7370));
  EXPECT_THAT(Shown("cjdt-001"), ElementsAre(Drawn{7370, 8370, {1040000, 360000}, {80, 80}}));
  EXPECT_EQ(Only(Created("beimao")).subject, Only(Created("flycannon")).subject + "_BeiMao");
  EXPECT_EQ(Shown("fengmao").at(0).position, (Point2D{169000, 69000}));
  EXPECT_EQ(Shown("beimao").at(0).position, (Point2D{120000, 69000}));
  EXPECT_EQ(Shown("yeguang").at(0).position, (Point2D{170000, 69000}));
}

TEST_F(GeneralShots, PiercingShellsClimbToAnAircraft) {
  SetTurn(10);
  Duel(kPiercing, kEnemyTank, kPlane, {{"Ricochet_Bool", true}});

  // Two shells leave the first screen, at 75 and 60 degrees, and two enter the second at the same
  // angles. The last starts 800000 back along its line from (600000, 350000): x is 600000 - 400000
  // = 200000, y is 350000 - 692820 = -342820.
  EXPECT_THAT(Shown("flycannon"),
              ElementsAre(Drawn{6270, 6520, {1020000, 500000}, {-240, 240}, -75},
                          Drawn{6590, 6840, {1020000, 500000}, {-240, 240}, -60},
                          Drawn{8090, 18090, {-7055, -422741}, {-240, 240}, -75},
                          Drawn{8890, 9390, {200000, -342820}, {-240, 240}, -60}));
  EXPECT_THAT(MovesOf("flycannon", 1),
              ElementsAre(AccelerateTo(250, {1420000, 360000 + 400000 * std::sqrt(3)}, 0)));
  EXPECT_THAT(MovesOf("flycannon", 3), ElementsAre(AccelerateTo(250, {600000, 350000}, 0)));
  EXPECT_THAT(Times(Events(FX_CLOSEUP_EXIT)), ElementsAre(7140));
  EXPECT_THAT(Created("cjdt-001"), IsEmpty()) << "only a shell along the ground ricochets";
  EXPECT_EQ(Written(), (Pacing{9190, 9390, 9190, 2800}));
}

// No turn is set, so this is the early form with two screens: the first close-up leaves at 7750
// and the second enters at 8950, after the background has begun to scroll at 8250.
TEST_F(GeneralShots, RocketRaidDivesToTheGroundInEarlyTurns) {
  Duel(kGeneral, kEnemyPlane, kTank);

  EXPECT_EQ(Cued(), (Cues{{1000, FX_ATTACKER_HIGHLIGHT_REVERSE},
                          {1650, FX_SKY_BG_CREATE},
                          {1650, FX_DIALOGUE_BUBBLE},
                          {3150, FX_DUEL_BG_SLOW_MOVE_LEFT},
                          {3450, FX_CLOSEUP_ENTER},
                          {3450, FX_WEAPON_PANEL_SHOW},
                          {7750, FX_CLOSEUP_EXIT},
                          {7750, FX_SKY_BG_REMOVE},
                          {8250, FX_DUEL_BG_SCROLL_RIGHT},
                          {8950, FX_CLOSEUP_ENTER},
                          {9250, FX_DUEL_BG_SLOW_MOVE_RIGHT}}));
  EXPECT_EQ(Events(FX_CLOSEUP_ENTER).at(0).params["sky_move"], "up");
  EXPECT_EQ(Events(FX_CLOSEUP_ENTER).at(1).params["move_time"], 3300);
  EXPECT_EQ(Shown("zd-030").at(0), (Drawn{1000, 2100, {-2560000, 0}, {100, 100}, 0, 900}));
  EXPECT_EQ(Created("zd-030").at(0).args[0], "TankBattleUI_PlayBase");
  EXPECT_THAT(Only(ActionsOn("TankBattleUI_ImageBase_Base_9_Image")).actions,
              ElementsAre(CreateAccelerateBezier(3000, kBy, {810000, 0}, {940000, 80000},
                                                 {940000, 380000}, 2000)));
  EXPECT_EQ(Only(Calls("PlayArmatureAction")).subject,
            "TankBattleUI_ImageBase_Base_9_Image_RuanMei");

  const std::vector<Drawn> rockets = Shown("hangkonghuojiandan_feixing");
  ASSERT_THAT(rockets, SizeIs(8));
  EXPECT_EQ(rockets[3], (Drawn{6750, 7350, {1200000, 390000}, {-100, 100}, 30}));
  // The last rocket ends at 10150, the same moment at which the last behit_huojian starts.
  EXPECT_EQ(rockets[7], (Drawn{9550, 10150, {760000, 580000}, {-100, 100}, 45, 400}));
  EXPECT_EQ(Shown("behit_huojian").at(3),
            (Drawn{10150, 11050, {360000, 290000}, {-150, 150}, 0, 400}));
  EXPECT_THAT(MovesOf("behit_huojian"), ElementsAre(MoveBy(2000, -100000, 0)));
}

TEST_F(GeneralShots, RocketsBurstBesideAnAircraftAndTheLastIsCarriedOff) {
  Duel(kGeneral, kEnemyPlane, kPlane, {{"hit_result", "Far"}, {"Ricochet_Bool", true}});

  EXPECT_THAT(Shown("hangkonghuojiandan_weiyan"),
              ElementsAre(Drawn{6750, 7950, {810000, 340000}, {-100, 100}},
                          Drawn{7000, 8200, {810000, 290000}, {-100, 100}},
                          Drawn{9700, 10900, {550000, 340000}, {-100, 100}},
                          Drawn{9950, 11150, {950000, 290000}, {-100, 100}}));
  EXPECT_EQ(Shown("duikongpao_baozha").at(1),
            (Drawn{9950, 10850, {680000, 290000}, {100, 100}, 0, 400}));
  EXPECT_THAT(MovesOf("duikongpao_baozha", 1),
              ElementsAre(AccelerateTo(900, {550000, 350000}, 200)));
  // The dust of "Far" and the spark of the ricochet come together at 11250; in this duel neither
  // result hides the other.
  EXPECT_THAT(Shown("dusty"), ElementsAre(Drawn{11250, 11850, {450000, 530000}, {150, 150}}));
  EXPECT_THAT(Times(Created("cjdt-001")), ElementsAre(11250));
  EXPECT_THAT(Times(Events(FX_SKY_BG_CREATE)), ElementsAre(1650, 8600));
}

TEST_F(GeneralShots, ShellRaidMovesThePlayLayersImageWhenThereIsOne) {
  // The image exists on the play layer as well here, and then that one has to move. The other
  // raids find it on the image base.
  Holder(0, "TankBattleUI_PlayBase_Base_9_Image", battle::kPlayBase);
  Duel(kAircraft, kEnemyPlane, kTank);

  EXPECT_THAT(Only(ActionsOn("TankBattleUI_PlayBase_Base_9_Image")).actions,
              ElementsAre(AccelerateBy(1000, 940000, 380000, 1000)));
  EXPECT_THAT(Shown("openfire_gaobao"),
              ElementsAre(Drawn{6150, 6600, {1040000, 240000}, {-240, 200}, 30},
                          Drawn{6350, 6800, {1160000, 290000}, {-240, 200}, 30},
                          Drawn{8550, 9000, {1110000, 380000}, {-240, 200}, 45, 400},
                          Drawn{8750, 9200, {810000, 380000}, {-240, 200}, 45, 400}));
  EXPECT_EQ(Shown("sky_behit_gaobao_a").at(1).position, (Point2D{1060000, 260000}));
}

TEST_F(GeneralShots, FlakIsFiredFromFurtherInOnTheObverseSide) {
  Duel(kAircraft, kPlane, kEnemyPlane);

  EXPECT_THAT(Shown("dkp-01"),
              ElementsAre(Drawn{7350, 9150, {470000, 430000}, {100, 100}, 0, 400},
                          Drawn{7350, 9150, {270000, 280000}, {100, 100}, 0, 400}));
  // The bursts vary in time and place from run to run, so each is checked against a range of 350
  // and the two possible positions.
  for (const Drawn& burst : Shown("duikongpao_baozha")) {
    EXPECT_THAT(burst.from, testing::AllOf(testing::Ge(8900), testing::Le(9250)));
    EXPECT_THAT(burst.position, testing::AnyOf(Point2D{620000, 430000}, Point2D{770000, 280000}));
  }
  EXPECT_THAT(Times(Events(FX_SPEED_LINES)), ElementsAre(7350, 8150));
  EXPECT_EQ(Events(FX_SPEED_LINES).at(1).params["Direction"], 2);
  EXPECT_THAT(Times(Events(FX_SKY_BG_CREATE)), ElementsAre(1650, 9350));
  EXPECT_THAT(Events(FX_DUEL_BG_SLOW_MOVE_RIGHT), IsEmpty());

  Restart();
  Duel(kAircraft, kEnemyPlane, kPlane);
  EXPECT_EQ(Shown("duikongpao_kaihuo").at(1), (Drawn{6750, 7250, {810000, 290000}, {-100, 100}}));
}

// A feature shot of an enemy plane's cannon is played as a duel, and the battle_effect it was
// given is left out.
TEST_F(GeneralShots, CannonRakesTheGroundEvenInAFeatureShot) {
  Fire(kPiercing, kFeature, kEnemyPlane, kTank, {{"battle_effect", FX_CUTIN_HOWITZER}});

  EXPECT_THAT(Events(FX_CUTIN_HOWITZER), IsEmpty());
  EXPECT_THAT(Shown("zd-030"),
              ElementsAre(Drawn{1000, 2100, {0, 1440000}, {100, 100}, 90, 900},
                          Drawn{1000, 2100, {640000, 1440000}, {100, 100}, 90, 900}));
  EXPECT_THAT(Times(Sounds("fighter_bf109_propeller")), ElementsAre(3300));
  // kTo gives absolute points, where the other climbs give offsets with kBy. The numbers of the
  // two kinds cannot be compared.
  EXPECT_THAT(Only(ActionsOn("TankBattleUI_ImageBase_Base_9_Image")).actions,
              ElementsAre(CreateAccelerateBezier(3000, kTo, {980000, 0}, {550000, 80000},
                                                 {550000, 380000}, 2000)));
  EXPECT_THAT(Shown("jipao_kaihuo"),
              ElementsAre(Drawn{7950, 9150, {50000, 0}, {-100, 100}, -35},
                          Drawn{10350, 11550, {755000, 10000}, {-200, 100}, 35}));
  EXPECT_EQ(Shown("bullet_dust").back(), (Drawn{11350, 12550, {1255000, 110000}, {-100, 100}}));
  EXPECT_THAT(Times(Events(FX_SKY_BG_REMOVE)), ElementsAre(8550));
  EXPECT_EQ(Only(Events(FX_DUEL_BG_SLOW_MOVE_RIGHT)).params["move_time"], 4000);

  // An effect type that no branch knows plays the same duel.
  Restart();
  Fire(kPiercing, kNone, kPlane, kEnemyTank, {{"battle_effect", FX_CUTIN_HOWITZER}});
  EXPECT_THAT(Events(FX_CUTIN_HOWITZER), IsEmpty());
  EXPECT_THAT(Times(Events(FX_CLOSEUP_ENTER)), ElementsAre(3600, 9050));
  // The same pacing as the cannon's "Far" row for a tank target in DuelsEndOnTime.
  EXPECT_EQ(Written(), (Pacing{11050, 13050, 11050, 2800}));
}

TEST_F(GeneralShots, CannonDuelStaysOnOneScreenInLateTurns) {
  // These messages serve the change to a second screen. In turn 10 none may be sent, whether the
  // target stands on the ground or flies.
  const FxMessageId kSecondScreen[] = {FX_DUEL_BG_SLOW_MOVE_LEFT, FX_DUEL_BG_SLOW_MOVE_RIGHT,
                                       FX_DUEL_BG_SCROLL_LEFT, FX_CLOSEUP_EXIT, FX_SKY_BG_REMOVE};
  for (const Unit target : {kEnemyTank, kEnemyPlane}) {
    Restart();
    SetTurn(10);
    Duel(kPiercing, kPlane, target);
    for (const FxMessageId message : kSecondScreen) {
      EXPECT_THAT(Events(message), IsEmpty()) << target << " " << message;
    }
    EXPECT_THAT(Times(Events(FX_SKY_BG_CREATE)), ElementsAre(1800));
    EXPECT_THAT(Calls("CreateLayer", "TankBattleUI_ImageBase_blackbg"), IsEmpty());
  }

  // An obverse plane climbs to the right by offsets of its own.
  Restart();
  Duel(kPiercing, kPlane, kEnemyTank);
  EXPECT_THAT(Only(ActionsOn("TankBattleUI_ImageBase_Base_3_Image")).actions,
              ElementsAre(CreateAccelerateBezier(3000, kBy, {300000, 0}, {430000, 80000},
                                                 {430000, 380000}, 2000)));
}

// The lines end at 9150, when the sky speeds up again and the first drift begins. The second drift
// comes 1000 later and is the slower one, 3300 against 2000.
TEST_F(GeneralShots, CannonDuelInTheSkyDriftsBackTwice) {
  Duel(kPiercing, kPlane, kEnemyPlane);

  EXPECT_THAT(Shown("jipao_kaihuo"), ElementsAre(Drawn{6750, 8550, {300000, 340000}}));
  EXPECT_THAT(Shown("suduxian_sky"), ElementsAre(Drawn{6750, 9150, {640000, 360000}, {200, 200}}));
  EXPECT_THAT(Shown("jipao_jizhong"), ElementsAre(Drawn{10950, 12150, {655000, 360000}}));
  EXPECT_THAT(Times(Events(FX_SKY_BG_SPEED_UP)), ElementsAre(6750, 9150));
  const Entries drifts = Events(FX_DUEL_BG_SLOW_MOVE_LEFT);
  ASSERT_THAT(Times(drifts), ElementsAre(9150, 10150));
  EXPECT_EQ(drifts[0].params["move_time"], 2000);
  EXPECT_EQ(drifts[1].params["move_time"], 3300);
}

// Neither effect gets a show here. The rocket effect does once trigger 74 is on, as the last test
// shows.
TEST_F(GeneralShots, ShellEffectsReachNoneOfThem) {
  Duel(EFFECT_SHOT_AP, kPlane, kEnemyTank);
  Duel(EFFECT_SHOT_ROCKET, kPlane, kEnemyTank);
  EXPECT_THAT(Cued(), IsEmpty());
}

TEST_F(GeneralShots, DormantFighterGunsFireForEveryAttackerAndTarget) {
  // Set once for the whole test: the triggers have to be switched like this for every duel in the
  // table and after every Restart below.
  prepare = [] {
    SwitchTrigger("AirCraft", 49, false);
    SwitchTrigger("AirCraft", 64);
  };
  // Even a tank as attacker fires the guns now: its hit moment is 12550, where the usual piercing
  // duel has 7170.
  ExpectDuels({
      {kPiercing, kPlane, kEnemyPlane, 9, "Far", {12950, 12950, 12950, 2800}, 9550, 12750},
      {kPiercing, kPlane, kEnemyPlane, 9, "Miss", {9050, 9050, 9050, 2800}, 9050, 8650},
      {kPiercing, kEnemyTank, kTank, 9, "Common", {12550, 14550, 12550, 2800}, 9850, 12350},
  });
  EXPECT_THAT(Shown("qiangkouhuoyan"),
              ElementsAre(Drawn{7950, 10350, {50000, 0}, {-100, 100}, 35}));
  EXPECT_THAT(Shown("zidanjizhong"),
              ElementsAre(Drawn{12350, 12750, {1205000, 60000}, {-100, 100}, 35}));
  EXPECT_THAT(Shown("bullet_dust"), SizeIs(5));
  EXPECT_EQ(global::AOE_MAIN_ROLE.Int(), 0);

  Fire(kPiercing, kCommon, kTank, kEnemyTank);
  // The aircraft's board pacing, although a tank fires.
  EXPECT_EQ(Written(), (Pacing{2900, 700, 2800}));

  // A further target gets the whole duel; a feature shot is the aircraft's; no other type draws.
  Restart();
  Duel(kPiercing, kPlane, kEnemyPlane, {{"Bool_AOE", true}, {"hit_result", "Miss"}});
  EXPECT_EQ(Written(), (Pacing{9050, 9050, 9050, 2800}));
  Restart();
  Fire(kPiercing, kFeature, kPlane, kEnemyTank);
  // 2900 is 400 after the 2500 at which a feature shot without a cut-in fires, so this is the
  // shell of the aircraft's feature shot and not the guns.
  EXPECT_EQ(Shown("flycannon").at(0).from, 2900);
  EXPECT_THAT(Created("qiangkouhuoyan"), IsEmpty());
  Restart();
  Fire(kPiercing, kNone, kPlane, kEnemyTank);
  EXPECT_THAT(Cued(), IsEmpty());
  // Just the reset values are left, the same that a shot without a drawing gives in the first
  // test.
  EXPECT_EQ(Written(), (Pacing{1000, 10, 0}));

  // The enemy's plane climbs the way the own one does.
  Restart();
  Duel(kPiercing, kEnemyPlane, kTank);
  // All points are offsets. The end is 130000 right of the first, 980000 to 1110000, just as the
  // own plane goes from 300000 to 430000.
  EXPECT_THAT(Only(ActionsOn("TankBattleUI_ImageBase_Base_9_Image")).actions,
              ElementsAre(CreateAccelerateBezier(3000, kBy, {980000, 0}, {1110000, 80000},
                                                 {1110000, 380000}, 2000)));
}

TEST_F(GeneralShots, DormantRocketsAlwaysTakeTheSecondScreen) {
  prepare = [] { SwitchTrigger("AirCraft", 74); };
  constexpr EffectId kRocket = EFFECT_SHOT_ROCKET;
  ExpectDuels({
      {kRocket, kTank, kEnemyTank, 9, "Common", {8950, 9050, 9150, 2800}, 8550, 9150},
      {kRocket, kPlane, kEnemyTank, 10, "Common", {12950, 12950, 10150, 0}, 8950, 10150},
      {kRocket, kPlane, kEnemyPlane, 10, "Common", {12750, 11750, 12750, 2000}, 8750, 9750},
      {kRocket, kPlane, kEnemyTank, 10, "Close", {12650, 9950, 12650, 2800}, 9550, 9750},
  });

  Restart();
  // For a plane a further target gets the whole duel, with the hit moment from the table. For a
  // tank, below, it shows nothing and leaves the pacing at zero.
  Duel(kRocket, kPlane, kEnemyTank, {{"Bool_AOE", true}});
  EXPECT_EQ(HitMoment(), 12950);
  Restart();
  Duel(kRocket, kTank, kEnemyTank, {{"Bool_AOE", true}});
  EXPECT_THAT(Cued(), IsEmpty());
  EXPECT_EQ(Written(), (Pacing{0, 0, 0}));
}

}  // namespace
}  // namespace sortie::headless
