/*
 * Plays impact effects on a headless board and checks the recorded timeline: which frame lists
 * appear, where and until when, which sounds start and which events go out. Land starts a new
 * board, can swap the live playbacks for a twin, sends the impact and settles, so the assertions
 * that follow read that one shot alone. Hit does the same for a duel. Tables of effects hold the
 * expected results, with times in milliseconds. The laser tests at the end have a fixture and
 * module of their own and cover the shot as well as its impact.
 */
#include "battle/close_up.h"
#include "protocol/globals.h"
#include "protocol/ui_messages.h"
#include "tests/support/shot_test.h"

namespace sortie::headless {
namespace {

using battle::CloseUp;

// The hit moment is 1000, every frame list has 6 frames and half the screen's height is 360000.
class Impacts : public ShotTest {
 protected:
  static constexpr Text kModule = "CompetitionSkillTwo";
  Impacts() : ShotTest(kModule) {
    // A gift roll that succeeds would add FX_XMAS_HOOK to the exact event lists below, so its
    // chance is held at zero. Tests that need other settings replace prepare before they call Hit,
    // because Land restarts the board and settings made directly on the old one would not count.
    prepare = [] { global::CHRISMAS_RICOCHET_PROBABILITY.Set(0); };
    prepare();
  }

  // Each on a new board. A `twin` is switched on in place of every live playback.
  void Land(EffectId effect, EffectType type, Unit attacker, Unit target,
            const Params& changes = {}, int twin = 0) {
    // The restart has to come first, as the trigger switches and the impact are meant for the new
    // board. Settling comes last so that late entries, such as frames that end at 5340, are
    // already in the log.
    Restart();
    if (twin != 0) UseTwin(twin);
    PlayImpact(effect, type, attacker, target, changes);
    Settle();
  }
  void Hit(EffectId effect, Unit attacker, Unit target, const Params& changes = {}, int twin = 0) {
    Land(effect, EffectType::kRoll, attacker, target, changes, twin);
  }
  static void UseTwin(int twin) {
    // With the live playbacks left on, their entries would mix with the twin's in one log and the
    // counts would no longer describe the twin.
    for (const int live : {5, 6, 9, 10, 22, 23, 24}) SwitchTrigger(kModule, live, false);
    SwitchTrigger(kModule, twin);
  }

  static Millis PanelCloses() { return Only(Events(FX_WEAPON_PANEL_CLOSE)).time; }
  static Millis BarsDrop() { return Only(Events(FX_DUEL_HP_BARS)).time; }
  static Entries FramesDrawn() { return Calls("CreateUINodeListFrameByResourceTag", "ImageHit_*"); }
};

TEST_F(Impacts, PiercingShellsChainTheirFramesOnBothSides) {
  // One link of the chain. It starts where the link before it ends, so just the end is stored; an
  // empty fade means the link's frames get no actions.
  struct Stage {
    Text frames;
    Millis until;
    ActionList fade = {};
  };
  const struct {
    EffectId effect;
    Text sound;
    Point2D anchor;
    std::vector<Stage> stages;
    double blast_x;
    Millis death_length;
  } kCases[] = {
      {EFFECT_IMPACT_AP,
       "onhit_ap",
       {450000, 345000},
       {{"behit_a", 2130, {FadeTo(650, 100)}},
        {"behit_d", 2880, {FadeTo(150, 0)}},
        {"behit_b", 3270}},
       670000,
       660},
      {EFFECT_IMPACT_APCR,
       "onhit_apcr",
       {450000, 345000},
       {{"behit_yingxin_a", 2130, {FadeTo(650, 100)}},
        {"behit_yingxin_b", 2880, {FadeTo(150, 0)}},
        {"behit_yingxin_c", 3270}},
       670000,
       660},
      {EFFECT_IMPACT_HEAT,
       "onhit_heat",
       {250000, 330000},
       {{"behit_pojia_a", 2600},
        {"behit_pojia_c", 3000},
        {"behit_pojia_d", 4800, {FadeTo(300, 100)}},
        {"behit_pojia_b", 5340}},
       520000,
       660},
      {EFFECT_IMPACT_HESH,
       "onhit_hesh",
       {400000, 330000},
       {{"behit_suijia_a", 2060},
        {"behit_suijia_c", 3860, {FadeTo(300, 100)}},
        {"behit_suijia_b", 4400}},
       450000,
       1200},
      {EFFECT_IMPACT_APDS,
       "onhit_apds",
       {150000, 350000},
       {{"behit_tuoke_a", 2060},
        {"behit_tuoke_c", 3080, {FadeTo(300, 100)}},
        {"behit_tuoke_b", 3800}},
       200000,
       1200},
  };
  for (const auto& shell : kCases) {
    for (const Unit target : {kTank, kEnemyTank}) {
      SCOPED_TRACE(Concat(shell.sound, " at ", target));
      Hit(shell.effect, 2, target, {{"behit_res_rate", 120}, {"bool_die", true}});
      const double sign = target == kTank ? 1 : -1;
      // The enemy side is mirrored across a width of 1280000 and its y is 20000 greater: the AP
      // anchor 450000, 345000 becomes 830000, 365000. The death frames further down stay at the
      // centre and change only the sign of their scale.
      const auto at = [&](double x) {
        return target == kTank ? Point2D{x, shell.anchor.y}
                               : Point2D{1280000 - x, shell.anchor.y + 20000};
      };

      Millis start = 1000;
      for (const Stage& stage : shell.stages) {
        // This compares addresses, so the loop must go on taking stages by reference. A copy would
        // match no element, and the final link would be checked with the wrong place and scale.
        const bool last = &stage == &shell.stages.back();
        const double scale = last ? 300 : 240;
        const Point2D place = at(last ? shell.blast_x : shell.anchor.x);
        EXPECT_THAT(Shown(stage.frames),
                    ElementsAre(Drawn{start, stage.until, place, {sign * scale, scale}}));
        EXPECT_EQ(MovesOf(stage.frames), stage.fade);
        // The last link does not advance start, so after the loop it still holds that link's
        // beginning. For AP it runs through 1000, 2130 and 2880: at 2880 the bars drop and the
        // death frames begin, while the panel closes at 3270 with the end of the chain.
        if (!last) start = stage.until;
      }
      EXPECT_EQ(Only(Sounds(shell.sound)).time, 1000);
      EXPECT_EQ(Cued(), (Cues{{1000, FX_SKILL_AFFIX_STRIP},
                              {start, FX_DUEL_HP_BARS},
                              {shell.stages.back().until, FX_WEAPON_PANEL_CLOSE}}));
      EXPECT_EQ(Only(Events(FX_DUEL_HP_BARS)).params["Role_Index"], target);
      EXPECT_THAT(Shown("behit_c"),
                  ElementsAre(Drawn{
                      start, start + shell.death_length, {640000, 360000}, {sign * 200, 200}}));
    }
  }
}

// The reverse places are listed because no formula gives them: mirroring 450000 would yield
// 830000, yet AP uses 930000 and HESH 980000. The bars drop when the ricochet frames end at 2070,
// but the panel closes then for AP alone; the other four shells keep it open until 2490.
TEST_F(Impacts, RicochetReplacesTheChainAndItsOffsetsAreNotMirrored) {
  const struct {
    EffectId effect;
    Point2D obverse;
    Point2D reverse;
    Millis panel_closes;
  } kCases[] = {{EFFECT_IMPACT_AP, {450000, 345000}, {930000, 365000}, 2070},
                {EFFECT_IMPACT_APCR, {450000, 345000}, {930000, 365000}, 2490},
                {EFFECT_IMPACT_HEAT, {500000, 330000}, {880000, 350000}, 2490},
                {EFFECT_IMPACT_HESH, {450000, 330000}, {980000, 350000}, 2490},
                {EFFECT_IMPACT_APDS, {400000, 350000}, {1230000, 370000}, 2490}};
  for (const auto& [effect, obverse, reverse, panel_closes] : kCases) {
    SCOPED_TRACE(effect);
    Hit(effect, kEnemyTank, kTank, {{"hitquality", 1}});
    EXPECT_THAT(Shown("ricochet_fire"), ElementsAre(Drawn{1000, 2070, obverse, {200, 200}, -90}));
    Hit(effect, kTank, kEnemyTank, {{"hitquality", 1}});
    EXPECT_THAT(Shown("ricochet_fire"), ElementsAre(Drawn{1000, 2070, reverse, {200, 200}, 90}));
    EXPECT_THAT(FramesDrawn(), SizeIs(1));
    EXPECT_EQ(Only(Sounds("ricochet")).time, 1000);
    EXPECT_EQ(BarsDrop(), 2070);
    EXPECT_EQ(PanelCloses(), panel_closes);
  }
}

TEST_F(Impacts, ExplosivesBlastAtOnceEvenOnARicochet) {
  Hit(EFFECT_IMPACT_HE, kEnemyTank, kTank, {{"hitquality", 1}, {"bool_die", true}});
  EXPECT_THAT(Shown("behit_gaobao_a"),
              ElementsAre(Drawn{1000, 1390, {500000, 345000}, {300, 300}}));
  EXPECT_THAT(Shown("behit_c"), ElementsAre(Drawn{1000, 1660, {640000, 360000}, {200, 200}}));
  EXPECT_THAT(Times(Sounds("onhit_he")), ElementsAre(1000));
  EXPECT_THAT(Sounds("ricochet"), IsEmpty());

  for (const EffectId rocket : {EFFECT_IMPACT_ROCKET, EFFECT_IMPACT_ROCKET_ALT}) {
    // A rocket blasts twice, 500 ms apart, each time with its sound. The bars and the panel follow
    // the first blast, so the panel closes at 1390, before the second blast begins at 1500.
    Hit(rocket, kTank, kEnemyTank, {{"hitquality", 1}});
    EXPECT_THAT(Shown("behit_huojian"),
                ElementsAre(Drawn{1000, 1390, {1060000, 510000}, {-300, 300}},
                            Drawn{1500, 1890, {1060000, 510000}, {-300, 300}}));
    EXPECT_THAT(Times(Sounds("onhit_he")), ElementsAre(1000, 1500));
    EXPECT_EQ(BarsDrop(), 1000);
    EXPECT_EQ(PanelCloses(), 1390);
  }
}

TEST_F(Impacts, EachPlaybackHasItsOwnWayWithAircraft) {
  const struct {
    EffectId effect;
    int twin;
    bool seen_from_aircraft;
    bool seen_at_aircraft;
    std::size_t tilted;
    bool hit_action;
  } kCases[] = {
      {EFFECT_IMPACT_AP, 0, false, true, 2, true},
      {EFFECT_IMPACT_APCR, 0, false, true, 0, true},
      {EFFECT_IMPACT_HEAT, 0, false, true, 0, true},
      {EFFECT_IMPACT_HESH, 0, false, true, 0, true},
      {EFFECT_IMPACT_APDS, 0, true, true, 3, true},
      {EFFECT_IMPACT_HE, 0, false, false, 0, true},
      {EFFECT_IMPACT_ROCKET, 0, false, false, 0, true},
      {EFFECT_IMPACT_ROCKET_ALT, 0, false, true, 0, true},
      {EFFECT_IMPACT_APDS, 25, false, true, 2, true},
      {EFFECT_IMPACT_AP, 12, true, true, 0, false},
      {EFFECT_IMPACT_AP, 20, true, true, 0, false},
      {EFFECT_BE_HIT, 21, true, true, 0, false},
      {EFFECT_IMPACT_HE, 7, true, true, 0, false},
      {EFFECT_IMPACT_ROCKET, 14, true, true, 0, true},
      {EFFECT_IMPACT_HEAT, 11, true, true, 0, false},
  };
  for (const auto& playback : kCases) {
    SCOPED_TRACE(Concat("effect ", playback.effect, ", twin ", playback.twin));
    Hit(playback.effect, kPlane, kEnemyTank, {}, playback.twin);
    EXPECT_EQ(!FramesDrawn().empty(), playback.seen_from_aircraft);
    // Hit starts a new board, so the rotation and hit action checks below concern this shot at the
    // aircraft; the shot from the aircraft is judged by its frames alone.
    Hit(playback.effect, kTank, kEnemyPlane, {}, playback.twin);
    EXPECT_EQ(!FramesDrawn().empty(), playback.seen_at_aircraft);
    EXPECT_THAT(Calls("SetRotate"), SizeIs(playback.tilted));
    EXPECT_EQ(!Calls("PlayArmatureAction").empty(), playback.hit_action);
  }

  Hit(EFFECT_IMPACT_AP, kTank, kEnemyPlane);
  // Against a tank this link would stand at 830000, 365000 without a tilt. The closing blast on
  // the next line gets no such treatment: 1280000 - 670000 = 610000 is its usual mirrored place.
  EXPECT_THAT(Shown("behit_d"), ElementsAre(Drawn{2130, 2880, {990000, 135000}, {-200, 200}, -60}));
  EXPECT_THAT(Shown("behit_b"), ElementsAre(Drawn{2880, 3270, {610000, 365000}, {-300, 300}}));
}

TEST_F(Impacts, UnseenShellClosesThePanelAfterTheHitsOwnFrames) {
  Hit(EFFECT_IMPACT_AP, kPlane, kEnemyTank, {{"perframe", 40}, {"bool_die", true}});
  // With no shell frames to wait for, the panel closes after the hit's own six frames: 1000 + 6 *
  // 40 = 1240. The bars and the death frames do not wait and come at the hit moment.
  EXPECT_EQ(PanelCloses(), 1240);
  EXPECT_EQ(BarsDrop(), 1000);
  EXPECT_EQ(Only(Created("behit_c")).time, 1000);
  EXPECT_THAT(Sounds("onhit_ap"), IsEmpty());

  // The skill goes in through prepare, since Hit would otherwise start a board without it. This
  // replaces the fixture's own prepare.
  prepare = [] {
    World(R"({"skills": {"5": {"tags": [145131]}}, "globals": {"CURRENT_SKILLID": 5}})");
  };
  Hit(EFFECT_IMPACT_HE, kTank, kEnemyPlane);
  EXPECT_THAT(Created("shashang"), SizeIs(1));
  EXPECT_EQ(PanelCloses(), 1960);
}

TEST_F(Impacts, BoardShotsBurstOnTheBaseAndSendNothing) {
  // Outside a duel the burst is a child of the target's base, so its position is an offset from
  // that base and not a place on the screen. Its scale of 150 agrees with behit_res_rate; the next
  // shot sends no rate and is drawn at 100.
  Land(EFFECT_IMPACT_HESH, EffectType::kFeature, kEnemyTank, kTank, {{"behit_res_rate", 150}});
  EXPECT_THAT(Shown("pojiadanbaozha"),
              ElementsAre(Drawn{1000, 1480, {0, 105000}, {150, 150}, -90}));
  EXPECT_EQ(Only(Created("pojiadanbaozha")).args[0], "RoleNameBase_1");
  EXPECT_EQ(Only(Sounds("bomb01")).time, 1000);
  EXPECT_EQ(Only(ActionsOn("RoleNameBase_1")).actions,
            (ActionList{MoveTo(100, 200000, 45000), MoveTo(100, 200000, 20000), Repeat(2)}));
  EXPECT_THAT(Cued(), IsEmpty());

  Land(EFFECT_IMPACT_INFANTRY, EffectType::kCommon, kTank, kEnemyTank);
  EXPECT_THAT(Shown("pojiadanbaozha"), ElementsAre(Drawn{1000, 1480, {0, -25000}, {100, 100}, 90}));

  // On the board HE does give way to a ricochet, with no bomb01, whereas in a duel it blasts
  // regardless of hitquality.
  Land(EFFECT_IMPACT_HE, EffectType::kRoundChange, kEnemyTank, kTank, {{"hitquality", 1}});
  EXPECT_THAT(Shown("ricochet_fire"), ElementsAre(Drawn{1000, 1480, {0, 105000}, {100, -100}}));
  EXPECT_THAT(Sounds("bomb01"), IsEmpty());
}

TEST_F(Impacts, OtherCustomTypesOnlyShake) {
  Hit(EFFECT_IMPACT_AP, kTank, kEnemyTank, {{"effect_type0", 1}, {"bool_die", true}});
  EXPECT_THAT(ActionsOn(CloseUp(kEnemyTank).image), SizeIs(3));
  EXPECT_THAT(Cued(), IsEmpty());
  EXPECT_THAT(FramesDrawn(), IsEmpty());

  Land(EFFECT_IMPACT_AP, EffectType::kCommon, kTank, kEnemyTank, {{"effect_type0", 3}});
  EXPECT_THAT(ActionsOn("RoleNameBase_7"), SizeIs(1));
  EXPECT_THAT(FramesDrawn(), IsEmpty());
}

TEST_F(Impacts, FewPlaybacksKnowTheRicochetEffectType) {
  const struct {
    EffectId effect;
    int twin;
    std::size_t bounces;
  } kCases[] = {{EFFECT_IMPACT_AP, 0, 1},      {EFFECT_IMPACT_ROCKET_ALT, 0, 1},
                {EFFECT_IMPACT_AP, 12, 1},     {EFFECT_IMPACT_AP, 20, 0},
                {EFFECT_IMPACT_ROCKET, 0, 0},  {EFFECT_IMPACT_APDS, 0, 0},
                {EFFECT_IMPACT_INFANTRY, 0, 0}};
  for (const auto& [effect, twin, bounces] : kCases) {
    Restart();
    if (twin != 0) UseTwin(twin);
    // Set after the restart so that it applies to the board that receives the message. The effect
    // is sent directly, since this path takes boxed arguments in place of an attacker and a
    // target.
    global::BATTLE_EFFECT_TYPE.Set("RICOCHET");
    Send(effect, {}, {Box(BoxList{7, true, 50, "Skill", 2, "burst"})});
    Settle();
    EXPECT_THAT(ActionsOn(""), SizeIs(bounces)) << effect << " " << twin;
    EXPECT_THAT(FramesDrawn(), IsEmpty());
  }
}

TEST_F(Impacts, AllShotRoundOnlyForwards) {
  prepare = [] { SetTurn(100); };
  for (const EffectId effect : {EFFECT_IMPACT_HEAT, EFFECT_IMPACT_INFANTRY}) {
    Hit(effect, kTank, kEnemyTank);
    // The forward leaves at 0, without waiting for the hit moment at 1000, and nothing moves on
    // this board.
    EXPECT_EQ(Cued(), (Cues{{0, FX_ALLSHOT_FORWARD_HIT}}));
    const Entry forward = Only(Events(FX_ALLSHOT_FORWARD_HIT));
    EXPECT_EQ(forward.args[0].List()[0], kEnemyTank);
    EXPECT_FALSE(forward.params.Has("Time_Hurt"));
    EXPECT_THAT(ActionsOn(""), IsEmpty());
  }
}

TEST_F(Impacts, OnlyTheFirstRocketKindHasOneGiftChanceASalvo) {
  // With the chance at 100 each roll succeeds, so the hooks count the rolls. The first rocket kind
  // rolls once for targets 7 and 8, and the hook names the main role 8. If the array lists only 7,
  // both impacts roll. The other kind rolls for each impact even in a salvo.
  const struct {
    EffectId effect;
    int twin;
    IdList targets;
    std::size_t hooks;
  } kCases[] = {{EFFECT_IMPACT_ROCKET, 0, {7, 8}, 1},
                {EFFECT_IMPACT_ROCKET, 14, {7, 8}, 1},
                {EFFECT_IMPACT_ROCKET, 0, {7}, 2},
                {EFFECT_IMPACT_ROCKET_ALT, 0, {7, 8}, 2}};
  for (const auto& [effect, twin, targets, hooks] : kCases) {
    Restart();
    if (twin != 0) UseTwin(twin);
    global::CHRISMAS_RICOCHET_PROBABILITY.Set(100);
    global::ENCRYPT_AOE_ARRAY.Set(targets);
    global::AOE_MAIN_ROLE.Set(8);
    // Both impacts share one board and settle together; calling Hit for each would wipe the first.
    // The two strip events below prove that both were played, even where one hook is expected.
    for (const Unit target : {7, 8}) PlayImpact(effect, EffectType::kRoll, kTank, target);
    Settle();
    ASSERT_THAT(Events(FX_XMAS_HOOK), SizeIs(hooks));
    EXPECT_EQ(Events(FX_XMAS_HOOK).back().params["target_role"], 8);
    EXPECT_THAT(Events(FX_SKILL_AFFIX_STRIP), SizeIs(2));
  }
}

TEST_F(Impacts, InfantrySilencesTheMachineGunInDuelsAndFeatureShots) {
  prepare = [] {
    Holder(0, battle::kMachineGun, battle::kImageBase);
    global::ROLL_MAIN_ROLE.Set(8);
  };
  for (const EffectType type : {EffectType::kRoll, EffectType::kFeature}) {
    // Both types show the close-up frames and drop the bars of ROLL_MAIN_ROLE, which is 8 although
    // the shot hits 7. They differ in what reacts: an expression in a duel, the shaken base in a
    // feature shot.
    const bool duel = type == EffectType::kRoll;
    Land(EFFECT_IMPACT_INFANTRY, type, kTank, kEnemyTank, {{"bool_die", true}, {"hitquality", 1}});
    EXPECT_EQ(Only(Removals(battle::kMachineGun)).time, 1000);
    EXPECT_EQ(Only(Events(UI_STOP_SOUND)).params["KEY"], "SOUND_MACHINEGUN");
    EXPECT_EQ(Only(Sounds("onhit_he")).time, 1000);
    EXPECT_EQ(Cued(), (Cues{{1000, FX_DUEL_HP_BARS}}));
    EXPECT_EQ(Only(Events(FX_DUEL_HP_BARS)).params["Role_Index"], 8);
    EXPECT_THAT(FramesDrawn(), SizeIs(1));
    EXPECT_THAT(Shown("behit_c"), ElementsAre(Drawn{1000, 1660, {640000, 360000}, {-200, 200}}));
    EXPECT_THAT(Calls("RunLive2dExpression"), SizeIs(duel ? 1 : 0));
    EXPECT_THAT(ActionsOn("RoleNameBase_7"), SizeIs(duel ? 0 : 1));
  }

  Restart();
  // With the sound off the machine gun's node is still removed, but no stop message goes out. The
  // custom effect type shows that this removal does not depend on the hit being drawn.
  World(R"({"storage": {"Sound": "Off"}})");
  PlayImpact(EFFECT_IMPACT_INFANTRY, EffectType::kRoll, kTank, kEnemyTank, {{"effect_type0", 1}});
  Settle();
  EXPECT_FALSE(Exists(battle::kMachineGun));
  EXPECT_THAT(Events(UI_STOP_SOUND), IsEmpty());
  EXPECT_THAT(Cued(), IsEmpty());
}

TEST_F(Impacts, OlderPiercingPlaybacksShakeInTheirOwnWays) {
  const std::string image = CloseUp(kEnemyTank).image;
  prepare = [] { SetHitMoment(2500); };
  Hit(EFFECT_IMPACT_AP, kTank, kEnemyTank, {}, 20);
  // Twin 20 starts a slow drift 2000 ms ahead of the hit. It lasts 3000 ms, so from 500 it is
  // still running when the three shakes begin at 2500.
  EXPECT_THAT(Times(ActionsOn(image)), ElementsAre(500, 2500, 2500, 2500));
  EXPECT_THAT(ActionsOn(image).front().actions, ElementsAre(MoveBy(3000, -30000, 0)));

  Hit(EFFECT_BE_HIT, kTank, kEnemyTank, {}, 21);
  EXPECT_EQ(ActionsOn(image).back().actions.back(), Repeat(5));
  EXPECT_THAT(Times(Calls("SetLive2dPhysicsAcceleration")), ElementsAre(2500, 2800));
  EXPECT_THAT(Calls("SetLive2dPhysicsAcceleration").back().args, ElementsAre(300, 1000, 0));
}

TEST_F(Impacts, GenericPlaybackShowsOneShellAndSendsNothing) {
  Hit(EFFECT_IMPACT_ROCKET, kEnemyTank, kTank, {{"hitquality", 1}, {"bool_die", true}}, 11);
  // Whatever shell is named, twin 11 plays the closing stage of APDS: 3080 to 3800 at 200000,
  // 350000, with death frames of 1200 ms from 3080. Here it gets a rocket that ricochets, and
  // neither fact changes the picture.
  EXPECT_THAT(Shown("behit_tuoke_b"), ElementsAre(Drawn{3080, 3800, {200000, 350000}, {300, 300}}));
  EXPECT_THAT(Shown("behit_c"), ElementsAre(Drawn{3080, 4280, {640000, 360000}, {200, 200}}));
  EXPECT_EQ(Only(Calls("PlaySoundEffectDelay")).time, Only(Sounds("bomb01")).time);
  EXPECT_THAT(Cued(), IsEmpty());

  Land(EFFECT_IMPACT_APCR, EffectType::kCommon, kEnemyTank, kTank, {{"hitquality", 1}}, 11);
  EXPECT_THAT(Only(ActionsOn("RoleNameBase_1")).actions,
              ElementsAre(MoveBy(100, 0, 25000), MoveBy(100, 0, -25000), Repeat(2)));
  EXPECT_THAT(Created("pojiadanbaozha"), SizeIs(1));
  EXPECT_THAT(Sounds("bomb01"), SizeIs(1));

  Land(EFFECT_IMPACT_HE, EffectType::kNone, kEnemyTank, kTank, {}, 11);
  EXPECT_THAT(Sounds("bomb01"), SizeIs(1));
  EXPECT_THAT(ActionsOn(""), IsEmpty());
}

// The dialogue ends at 2500, the charge lasts from 5950 to 7450 and the beam until 12710.
class LaserCannon : public ShotTest {
 protected:
  LaserCannon() : ShotTest("CompetitionStatus") {}
};

TEST_F(LaserCannon, AlwaysFiresAsADuel) {
  Fire(EFFECT_SHOT_LASER, EffectType::kFeature, kEnemyPlane, kTank, {{"battle_effect", 10600}});
  // The shot was sent as kFeature from an aircraft, yet it is switched to kRoll and runs the full
  // duel. The second close-up enters 300 ms before the beam ends at 12710, and the closing frames
  // start at that end.
  EXPECT_EQ(battle::CurrentEffectType(), EffectType::kRoll);
  EXPECT_EQ(Cued(), (Cues{{1000, FX_ATTACKER_HIGHLIGHT_REVERSE},
                          {1000, FX_DIALOGUE_BUBBLE},
                          {2500, FX_DUEL_BG_SLOW_MOVE_LEFT},
                          {2800, FX_CLOSEUP_ENTER},
                          {2800, FX_WEAPON_PANEL_SHOW},
                          {7450, FX_CLOSEUP_EXIT},
                          {7450, FX_SPEED_LINES},
                          {7450, FX_DUEL_BG_SCROLL_RIGHT},
                          {12410, FX_CLOSEUP_ENTER},
                          {12710, FX_DUEL_BG_SLOW_MOVE_RIGHT}}));
  EXPECT_EQ(Only(Sounds("laser_fire")).time, 5950);
  EXPECT_THAT(Shown("jiguangfashe"), ElementsAre(Drawn{5950, 7450, {510000, 340000}, {-150, 100}}));
  EXPECT_THAT(Shown("jiguangfashezhong1"),
              ElementsAre(Drawn{7450, 12710, {1020000, 350000}, {-100, 100}}));
  EXPECT_THAT(Only(CallsOn("jiguangfashezhong1", "PlayListFrame")).args,
              ElementsAre(240, 4, false));
  EXPECT_THAT(Shown("jiguangfashezhong2"),
              ElementsAre(Drawn{12710, 14150, {1020000, 350000}, {-100, 100}}));
  EXPECT_EQ(global::AOE_HIT_RESULT.String(), "");
  EXPECT_EQ(global::AOE_MAIN_ROLE.Int(), 0);
}

TEST_F(LaserCannon, OnlyAShotThatPassesEndsEarlyAndLateTurnsStayOnOneScreen) {
  // The rows differ in side, turn and result. Far ends at 12710 with its close-up 300 ms earlier;
  // Close ends at 12310 with a lead of 200 ms. The event count below belongs to the duel at turn
  // 10.
  ExpectDuels({
      {EFFECT_SHOT_LASER, kTank, kEnemyTank, 1, "Far", {12710, 12910, 12710, 2800}, 12410, 12710},
      {EFFECT_SHOT_LASER,
       kEnemyTank,
       kTank,
       10,
       "Close",
       {12310, 12510, 12310, 2800},
       12110,
       12310},
  });
  // The highlight, the dialogue, two close-ups, the panel and the marker.
  EXPECT_THAT(Cued(), SizeIs(6));
}

TEST_F(LaserCannon, ExplodesOnTheCloseUpWhateverTheRoundAndTheUnits) {
  // Each setting here would alter another shell's impact: turn 100 reduces it to a forward, a
  // chance of 100 adds a gift hook, and kCommon keeps it on the board. The laser ignores them, and
  // draws at 200 despite a rate of 150. Its sound starts 500 ms before the hit.
  SetTurn(100);
  global::CHRISMAS_RICOCHET_PROBABILITY.Set(100);
  PlayImpact(EFFECT_IMPACT_LASER, EffectType::kCommon, kPlane, kEnemyPlane,
             {{"hitquality", 1}, {"bool_die", true}, {"behit_res_rate", 150}});
  Settle();
  EXPECT_EQ(Only(Sounds("laser_boom")).time, 500);
  EXPECT_THAT(Shown("jiguangbaozha"),
              ElementsAre(Drawn{1000, 1600, {410000, 365000}, {-200, 200}}));
  EXPECT_THAT(Shown("behit_c"), ElementsAre(Drawn{1000, 1660, {640000, 360000}, {-200, 200}}));
  EXPECT_EQ(
      Cued(),
      (Cues{{1000, FX_SKILL_AFFIX_STRIP}, {1000, FX_DUEL_HP_BARS}, {1600, FX_WEAPON_PANEL_CLOSE}}));
  EXPECT_THAT(Calls("PlayArmatureAction"), IsEmpty());

  Restart();
  // A custom effect type drops the events but keeps the sound and the three shakes of the
  // close-up.
  PlayImpact(EFFECT_IMPACT_LASER, EffectType::kRoll, kEnemyTank, kTank, {{"effect_type0", 1}});
  Settle();
  EXPECT_THAT(Sounds("laser_boom"), SizeIs(1));
  EXPECT_THAT(ActionsOn(CloseUp(kTank).image), SizeIs(3));
  EXPECT_THAT(Cued(), IsEmpty());
}

}  // namespace
}  // namespace sortie::headless
