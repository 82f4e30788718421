/*
 * Checks how units on the board and in the duel close-up react to hits, misses and destruction,
 * and also the strafing shot and the drifting sky. The suites share one fixture, mostly through
 * aliases that just give the tests their own suite name. A test sets the effect type, unit data or
 * turn, sends the message and compares node positions at chosen moments with the recorded events.
 * The effect type decides which nodes move: board types move the unit's base, while kRoll moves
 * the close-up.
 */
#include "protocol/globals.h"
#include "protocol/ui_messages.h"
#include "tests/support/duel_test.h"

namespace sortie::headless {
namespace {

using battle::CloseUp;

// Reactions are timed from the hit moment of 1000. The step duration of 77 is a marker that shows
// whether a handler wrote its own value. A ricochet probability of 0 keeps the random gift out
// unless a test raises it, and skills 5 and 6 carry the tags that select the burst and the
// handed-on miss.
class Reactions : public DuelTest {
 protected:
  Reactions()
      : DuelTest({"AirCraft"}, R"({
          "battle": {"hit_moment": 1000, "step_duration": 77},
          "globals": {"CHRISMAS_RICOCHET_PROBABILITY": 0, "VOICE_LOAD_TIME": 150},
          "texts": {"BattleInfo004": "Off target"},
          "skills": {"5": {"tags": [145131]}, "6": {"competition_tags": [122]}},
          "appearances": {"107": {"model": 70, "looks": {"1": {"model": 71}}}},
          "units": {"7": {"faculties": {"1": 1}}},
          "frame_lists": {"jizhui_maoyan": 4, "jizhui_maoyan2": 3, "aircraft_flash": 10}})") {}
};

using BeHit = Reactions;

TEST_F(BeHit, BaseBouncesTwiceOnTheBoardAndNothingIsSent) {
  for (const EffectType type :
       {EffectType::kCommon, EffectType::kRoundChange, EffectType::kFeature}) {
    Restart();
    PlayImpact(EFFECT_BE_HIT_ALT, type, 1, 7);
    // The base is caught 25000 up at 1300 and back at rest at 1400, which together show that the
    // bounce returns to its start.
    WaitUntil(1300);
    EXPECT_THAT(Pos("RoleNameBase_7"), IsAt(700000, 625000));
    WaitUntil(1400);
    EXPECT_THAT(Pos("RoleNameBase_7"), IsAt(700000, 600000));
    EXPECT_THAT(Events(FX_WEAPON_PANEL_CLOSE), IsEmpty());
    EXPECT_FALSE(IsSelected("Competition"));
  }
}

// The two units face each other, so the knock and the strip's direction are mirrored: unit 1 goes
// 50000 to the left, unit 7 as far to the right. No burst or gift may appear, since no tagged
// skill is set and the gift's probability is 0.
TEST_F(BeHit, DuelKnocksTheCloseUpBackAndRaisesTheFeedback) {
  const struct {
    Unit unit;
    double back;
    Text direction;
  } kCases[] = {{1, -50000, "Right"}, {7, 50000, "Left"}};
  for (const auto& [unit, back, direction] : kCases) {
    Restart();
    const CloseUp nodes = PlaceCloseUp(unit);
    PlayImpact(EFFECT_BE_HIT, EffectType::kRoll, 8, unit);
    WaitUntil(2500);
    EXPECT_THAT(Pos(nodes.image), IsAt(back, 0));
    EXPECT_THAT(Only(Calls("RunLive2dExpression", nodes.figure)).args,
                ElementsAre(4, true, 200, 100));
    EXPECT_THAT(Times(Calls("SetLive2dPhysicsAcceleration")), ElementsAre(1000, 1150));
    const Entry strip = Only(Events(FX_SKILL_AFFIX_STRIP));
    EXPECT_EQ(strip.params["Direction"], direction);
    EXPECT_EQ(strip.params["AttriLabel"], 402);
    EXPECT_EQ(strip.params["Time_Hurt"], 1000);
    EXPECT_EQ(Only(Events(FX_DUEL_HP_BARS)).params["Role_Index"], unit);
    EXPECT_EQ(Only(Events(FX_WEAPON_PANEL_CLOSE)).time, 1300);
    EXPECT_THAT(Events(FX_XMAS_HOOK), IsEmpty());
    EXPECT_THAT(Created("shashang"), IsEmpty());
  }
}

TEST_F(BeHit, OtherCustomTypesOnlyKnockBack) {
  const CloseUp nodes = PlaceCloseUp(7);
  PlayImpact(EFFECT_BE_HIT, EffectType::kRoll, 1, 7, {{"effect_type0", 1}});
  Settle();
  // The image still gets its three runs, so the empty list of HP bars below comes from the custom
  // type and not from a hit that failed to play.
  EXPECT_THAT(ActionsOn(nodes.image), SizeIs(3));
  EXPECT_THAT(Events(FX_DUEL_HP_BARS), IsEmpty());
}

TEST_F(BeHit, BurstSlowsThePanelsCloseAndAGiftMayCome) {
  global::CURRENT_SKILLID.Set(5);
  // With 100 the random draw is certain, which makes the gift testable.
  global::CHRISMAS_RICOCHET_PROBABILITY.Set(100);
  PlayImpact(EFFECT_BE_HIT, EffectType::kRoll, 1, 7);
  WaitUntil(1450);
  // The node is read here because it is removed at 4300, before Settle returns; the reference must
  // not be used after that. The burst also delays the panel's close from 1300 to 1960.
  const SceneNode& burst = Look("TankBattleUI_ImageBase_ShaShang");
  EXPECT_THAT(burst, IsAt(775000, 460000));
  EXPECT_DOUBLE_EQ(burst.scale_x, 135);
  Settle();
  EXPECT_EQ(Only(Removals("TankBattleUI_ImageBase_ShaShang")).time, 4300);
  EXPECT_EQ(Only(Events(FX_WEAPON_PANEL_CLOSE)).time, 1960);
  EXPECT_EQ(Only(Events(FX_XMAS_HOOK)).params["chrismas_type"], "ricochet");
}

TEST_F(BeHit, OnlyTheLivePlaybackGivesAnAircraftItsHitAction) {
  Units(R"({"7": {"AIRCRAFT": 1}})");
  SwitchTrigger("AirCraft", 65);
  PlayImpact(EFFECT_BE_HIT, EffectType::kRoll, 1, 7);
  Settle();
  // Two expression calls show that both playbacks ran; the armature action must then come from
  // just one of them.
  EXPECT_THAT(Calls("RunLive2dExpression"), SizeIs(2));
  const Entry action = Only(Calls("PlayArmatureAction"));
  EXPECT_EQ(action.trigger, "trigger_____50");
  EXPECT_THAT(action.args, ElementsAre(6, false));
}

TEST_F(BeHit, GeneralShotBouncesItsAttacker) {
  PlayShot(EFFECT_GENERAL_SHOT, EffectType::kCommon, 1, 7);
  Settle();
  Entries actions = ActionsOn("");
  // An empty name lists the actions of the whole scene, so those of other triggers are dropped to
  // leave the attacker's bounce alone.
  std::erase_if(actions, [](const Entry& entry) { return entry.trigger != "trigger_____63"; });
  const Entry bounce = Only(actions);
  EXPECT_EQ(bounce.subject, "RoleNameBase_1");
  EXPECT_NEAR(bounce.time, HitMoment(), 0.001);
}

TEST_F(BeHit, UnknownEffectTypeMovesNothing) {
  // The close-up is placed so that the empty lists mean the type was refused, not that there was
  // nothing to move.
  PlaceCloseUp(7);
  PlayImpact(EFFECT_BE_HIT, EffectType::kNone, 1, 7);
  Settle();
  EXPECT_THAT(ActionsOn(""), IsEmpty());
  EXPECT_THAT(Events(FX_SKILL_AFFIX_STRIP), IsEmpty());
  EXPECT_THAT(Events(FX_DUEL_HP_BARS), IsEmpty());
}

TEST_F(BeHit, AllShotRoundOnlyForwardsThePlayData) {
  // Turn 100 is the all-shot round. The hit is passed on with its arguments unchanged and no
  // Time_Hurt added, and nothing moves yet.
  SetTurn(100);
  PlayImpact(EFFECT_BE_HIT, EffectType::kCommon, 1, 7);
  Settle();
  const Entry forwarded = Only(Events(FX_ALLSHOT_FORWARD_HIT));
  EXPECT_EQ(forwarded.args, Only(Events(EFFECT_BE_HIT)).args);
  EXPECT_FALSE(forwarded.params.Has("Time_Hurt"));
  EXPECT_THAT(ActionsOn(""), IsEmpty());
  EXPECT_TRUE(IsSelected("Competition"));
}

class HitResultMarker : public Reactions {
 protected:
  // The effect type is set before the message goes out, because the marker's path and timing
  // depend on it.
  static void Mark(EffectType type, HitResult result, Unit attacker, Unit target) {
    SetEffectType(type);
    Send(FX_HIT_RESULT_MARKER, ShotParams(attacker, target, {{"Miss_Type", result}}));
  }
};

TEST_F(HitResultMarker, FliesFromItsStartToItsEnd) {
  using enum EffectType;
  // Board types draw at scale 60 and fade at 2400, kRoll at 100 and 2000. Only kCommon shortens
  // the step to 10. A board kFall from 1 to 7 starts at (200000, 60000), on the attacker's side,
  // although its carrier is still named after target 7.
  const struct {
    EffectType type;
    HitResult result;
    Unit attacker, target;
    Text picture;
    Point2D start, end;
    double scale;
    Millis fade, step;
  } kCases[] = {
      {kCommon, kMiss, 1, 7, "zd-060", {700000, 640000}, {660000, 580000}, 60, 2400, 10},
      {kRoundChange, kFar, 7, 1, "zd-063", {200000, 60000}, {240000, 120000}, 60, 2400, 2000},
      {kCommon, kFall, 1, 7, "zd-067", {200000, 60000}, {240000, 120000}, 60, 2400, 10},
      {kCommon, kLift, 5, 7, "zd-068", {700000, 600000}, {740000, 660000}, 60, 2400, 10},
      {kFeature, kLift, 1, 7, "zd-068", {700000, 640000}, {660000, 580000}, 60, 2400, 2000},
      {kRoll, kClose, 7, 1, "zd-062", {260000, 365000}, {340000, 415000}, 100, 2000, 2000},
      {kRoll, kFall, 1, 7, "zd-067", {520000, 385000}, {490000, 435000}, 100, 2000, 2000},
  };
  for (const auto& shot : kCases) {
    // The range variable is a reference into the array, so the subtraction yields the row's index
    // for the failure message.
    SCOPED_TRACE(&shot - kCases);
    Restart();
    Mark(shot.type, shot.result, shot.attacker, shot.target);
    EXPECT_EQ(StepDuration(), shot.step);
    WaitUntil(1200);
    const Entry picture = Only(Created(shot.picture));
    // The end of the carrier's name is not fixed, so the name is taken from the picture's creation
    // record and only its beginning is checked.
    const std::string carrier = picture.args[0].String();
    EXPECT_TRUE(carrier.starts_with(Concat("RoleNameBase_", shot.target, "_MissEffect_")));
    EXPECT_EQ(Pos(carrier), shot.start);
    EXPECT_EQ(Look(picture.subject).scale_y, shot.scale);
    // The carrier is removed at 2700, so its end position has to be read just before, with a
    // tolerance for the last bit of travel.
    WaitUntil(2699.99);
    EXPECT_LT(Distance(Pos(carrier), shot.end), 10);
    Settle();
    EXPECT_EQ(Only(ActionsOn(picture.subject)).time, shot.fade);
    EXPECT_EQ(Only(Removals(carrier)).time, 2700);
    EXPECT_EQ(Only(Events(FX_WEAPON_PANEL_CLOSE)).time, 1000);
    // A bool given to SizeIs means exactly one entry when true and none when false.
    EXPECT_THAT(Sounds("miss"), SizeIs(shot.result == kMiss));
    EXPECT_THAT(Events(FX_MO_LAYER_REMOVE), SizeIs(shot.type == kRoll));
    EXPECT_THAT(Events(UI_PLAY_VOICE), SizeIs(shot.type == kFeature));
    EXPECT_THAT(Calls("SetLabelText"), SizeIs(shot.result == kFar));
  }
}

TEST_F(HitResultMarker, BoardShotTagsTheAttackerAtOnceAndShakesTheTarget) {
  Mark(EffectType::kCommon, kClose, 1, 7);
  // The tag is checked before any time passes, while the target's shake is looked for only after
  // the hit moment.
  EXPECT_TRUE(Look("RoleNameBase_1_RoleBase_IconBase").visible);
  EXPECT_EQ(Look("RoleNameBase_1_RoleBase_IconBase_Text").text, "Off target");
  WaitUntil(1200);
  EXPECT_THAT(Pos("RoleNameBase_7"), IsAt(680000, 600000));
  WaitUntil(1300);
  EXPECT_THAT(Pos("RoleNameBase_7"), IsAt(700000, 600000));
  EXPECT_TRUE(IsSelected("Competition"));
}

TEST_F(HitResultMarker, FeatureShotsTargetSpeaksAsItsBaseModel) {
  Mark(EffectType::kFeature, kMiss, 1, 7);
  Settle();
  const Entry voice = Only(Events(UI_PLAY_VOICE));
  EXPECT_EQ(voice.time, 1050);
  // The look holds model 71 and the appearance itself 70, so 70 proves that the voice ignores the
  // look.
  EXPECT_EQ(voice.params["Model_ID"], 70);
  EXPECT_EQ(voice.params["Attri_Label"], 1021);
}

TEST_F(HitResultMarker, ObverseDodgesWithItsImageAndReverseWithItsBase) {
  const CloseUp obverse = PlaceCloseUp(1);
  const CloseUp reverse = PlaceCloseUp(7);
  const CloseUp too_far = PlaceCloseUp(8);
  // The three misses are sent without waiting and overlap, but each has its own target, so their
  // movements can be told apart. The kFar one must leave its close-up's base still.
  Mark(EffectType::kRoll, kMiss, 7, 1);
  Mark(EffectType::kRoll, kClose, 1, 7);
  Mark(EffectType::kRoll, kFar, 1, 8);
  WaitUntil(1150);
  EXPECT_THAT(Pos(obverse.image), IsAt(-70000, 50000));
  EXPECT_THAT(Pos(reverse.base), IsAt(70000, 50000));
  EXPECT_DOUBLE_EQ(Look(reverse.base).scale_x, 90);
  EXPECT_THAT(Pos(reverse.rarity_icon), IsAt(0, 45000));
  EXPECT_EQ(Look(reverse.name_label).opacity, 100);
  EXPECT_THAT(ActionsOn(too_far.base + "*"), IsEmpty());
}

// Unlike an impact of unknown type, a miss still closes the panel, sets the step to 2000 and lifts
// the label; the figure, the board base, the picture and the sound stay out.
TEST_F(HitResultMarker, UnknownEffectTypeOnlyDimsTheCloseUpLabel) {
  const CloseUp nodes = PlaceCloseUp(7);
  Mark(EffectType::kNone, kMiss, 1, 7);
  EXPECT_EQ(StepDuration(), 2000);
  WaitUntil(1050);
  EXPECT_EQ(Only(Events(FX_WEAPON_PANEL_CLOSE)).time, 1000);
  EXPECT_THAT(Pos(nodes.name_label), IsAt(0, 45000));
  EXPECT_EQ(Look(nodes.rarity_icon).opacity, 100);
  EXPECT_THAT(ActionsOn(nodes.image), IsEmpty());
  EXPECT_THAT(ActionsOn("RoleNameBase_7"), IsEmpty());
  EXPECT_THAT(Created("zd-060"), IsEmpty());
  EXPECT_THAT(Sounds("miss"), IsEmpty());
}

TEST_F(HitResultMarker, AllShotRoundAndMoSkillsHandTheMissOn) {
  const struct {
    Id turn;
    bool support_strike;
    FxMessageId message;
  } kCases[] = {
      {100, false, FX_ALLSHOT_RECORD_MISS}, {5, false, FX_MO_MISS}, {5, true, FX_AIRFIGHT_MISS}};
  // Skill 6 is set in all three rows, so the first one shows that the all-shot round takes
  // precedence over the skill's tag. The marker 77 must survive, as the step's length is left to
  // the receiving handler.
  for (const auto& [turn, support_strike, message] : kCases) {
    Restart();
    SetTurn(turn);
    global::CURRENT_SKILLID.Set(6);
    global::AIR_FIGHT_SKIP.Set(support_strike);
    Mark(EffectType::kCommon, kMiss, 1, 7);
    Settle();
    EXPECT_EQ(Only(Events(message)).params["target_role"], 7);
    EXPECT_THAT(Events(FX_WEAPON_PANEL_CLOSE), IsEmpty());
    EXPECT_EQ(StepDuration(), 77);
  }
}

using UnitDestroyed = Reactions;

TEST_F(UnitDestroyed, AircraftBurnsSmokesAndFalls) {
  Units(R"({"7": {"AIRCRAFT": 1}})");
  const CloseUp nodes = PlaceCloseUp(7);
  Send(FX_UNIT_DESTROYED, {{"Role_Index", 7}});
  WaitUntil(200);
  EXPECT_THAT(Pos(Only(Created("jizhui_qihuo")).subject), IsAt(-50000, 60000));
  Settle();
  // Three effect nodes end in turn at 1000, 2300 and 4100. The image itself falls away while the
  // base keeps its full opacity, unlike the units in the next test, whose base fades to 0.
  EXPECT_THAT(Times(Removals("ImageBoom_*")), ElementsAre(1000, 2300, 4100));
  EXPECT_EQ(Only(ActionsOn("ImageBoom_*")).time, 2850);
  EXPECT_THAT(Times(Sounds("plane_drop")), ElementsAre(200, 1000));
  EXPECT_EQ(Only(Removals(nodes.rarity_icon)).time, 1000);
  EXPECT_THAT(Pos(nodes.image), IsAt(1355000, -155000));
  EXPECT_EQ(Look(nodes.base).opacity, 255);
}

TEST_F(UnitDestroyed, OthersExplodeAndSinkAlsoOnThePlayLayer) {
  const CloseUp nodes = PlaceCloseUp(7, battle::kPlayBase);
  SetStorageKeyValue("Sound", "Off");
  Send(FX_UNIT_DESTROYED, {{"Role_Index", 7}});
  // The explosion is read at 859, while the label still exists; by 1610 the label and caption box
  // are gone and the image has sunk by 75000.
  WaitUntil(859);
  const SceneNode& explosion = Look(Only(Created("guaiwubaozha")).subject);
  EXPECT_THAT(explosion, IsAt(50000, 60000));
  EXPECT_EQ(explosion.scale_x, 230);
  EXPECT_TRUE(Exists(nodes.name_label));
  WaitUntil(1610);
  EXPECT_FALSE(Exists(nodes.name_label) || Exists(kCaptionBox));
  EXPECT_EQ(Look(nodes.base).opacity, 0);
  EXPECT_THAT(Pos(nodes.image), IsAt(0, -75000));
  EXPECT_THAT(Sounds("monster_die"), IsEmpty());
}

using StrafingShot = Reactions;

TEST_F(StrafingShot, TurnsFiresAndLandsOnTheTarget) {
  PlaceBase(7, {680000, 660000});  // 800000 away
  Send(FX_STRAFING_SHOT, ShotParams(7, 1));
  EXPECT_THAT(Events(FX_BLACK_BACKDROP), SizeIs(1));
  EXPECT_EQ(Look("RoleNameBase_7").data["Target_Role"], 1);
  const std::string plane = "RoleNameBase_7_ToCannon";
  EXPECT_EQ(Look(plane).rotation, 180);
  EXPECT_EQ(Look(plane).colour, "IC_029");
  EXPECT_THAT(Pos(plane), IsAt(680000, 700000));
  Settle();

  const Entries moves = ActionsOn(plane);
  ASSERT_THAT(Times(moves), ElementsAre(1100, 1700));
  // The plane stands 40000 above its base, at (680000, 700000), so the target at (200000, 60000)
  // is 480000 across and 640000 down. That is a 3 to 4 slope of length 800000, hence the points
  // used here.
  const double bearing = GetAngleBetween2Point({0, 0}, {3, 4});
  EXPECT_THAT(moves[0].actions, ElementsAre(RotateTo(600, 90 - bearing)));
  EXPECT_THAT(moves[1].actions, ElementsAre(AccelerateTo(2000, {200000, 60000}, 2000)));
  // The turn from 1100 takes 600, so flight and fire begin at 1700. Ten bullets follow at
  // intervals of 200, and the flight of 2000 ends at 3700, when the plane is removed.
  EXPECT_THAT(Times(Created("bullet-01")),
              ElementsAre(1700, 1900, 2100, 2300, 2500, 2700, 2900, 3100, 3300, 3500));
  EXPECT_EQ(Only(Sounds("mcannon")).time, 1700);
  EXPECT_EQ(Only(Created("aircraft_jizhong")).time, 2100);
  EXPECT_EQ(Only(Removals("Daodan_*")).time, 3700);
  EXPECT_EQ(Only(Removals(plane)).time, 3700);
}

TEST_F(StrafingShot, AsksForNoSecondBackdrop) {
  // A node with the backdrop's name is already in place, so the shot must not request another.
  Holder(0, "TankBattleUI_ImageBase_BlackBase", battle::kImageBase);
  Send(FX_STRAFING_SHOT, ShotParams(1, 7));
  EXPECT_THAT(Events(FX_BLACK_BACKDROP), IsEmpty());
  EXPECT_EQ(Look("RoleNameBase_1_ToCannon").rotation, 0);
}

using SkyBackground = Reactions;

TEST_F(SkyBackground, DriftsRushesAndGoes) {
  Send(FX_SKY_BG_CREATE);
  EXPECT_THAT(Look("TankBattleUI_ImageBase_sky_bg").children, SizeIs(55));
  EXPECT_THAT(Look("TankBattleUI_PlayBase_top_cloud_bg").children, SizeIs(50));
  EXPECT_THAT(Pos("TankBattleUI_ImageBase_MiddleCloud_41").x,
              testing::AllOf(testing::Ge(400000), testing::Le(1680000)));
  EXPECT_THAT(Pos("TankBattleUI_PlayBase_TopCloud_100").x,
              testing::AllOf(testing::Ge(7200000), testing::Le(20480000)));

  Send(FX_SKY_BG_SPEED_UP);
  // Clouds 60 and 61 sit on either side of a speed limit: the first travels eight times as far.
  // Each node is measured over its own second, one after another, which works because the speed
  // stays constant.
  const std::pair<Text, double> kTravelInASecond[] = {
      {"TankBattleUI_ImageBase_bluesky_IMG5", 1000},
      {"TankBattleUI_ImageBase_MiddleCloud_50", 1200000},
      {"TankBattleUI_PlayBase_TopCloud_60", 24000000},
      {"TankBattleUI_PlayBase_TopCloud_61", 3000000}};
  for (const auto& [node, travel] : kTravelInASecond) {
    const Point2D before = Pos(node);
    Wait(1000);
    EXPECT_THAT(Pos(node), IsAt(before.x - travel, before.y)) << node;
  }

  // What later handlers left in the sky's queue goes with it.
  Holder(10, "straggler", kRootLayer);
  Send(FX_SKY_BG_REMOVE);
  Settle();
  EXPECT_FALSE(Exists("TankBattleUI_ImageBase_sky_bg") ||
               Exists("TankBattleUI_PlayBase_top_cloud_bg"));
  EXPECT_FALSE(Exists("straggler"));
}

}  // namespace
}  // namespace sortie::headless
