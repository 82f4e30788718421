// How an MO skill is laid out, and the banner that opens it.
#include "tests/battle/mo_fixture.h"

namespace sortie::headless {
namespace {

using ::testing::Pair;

class MoOpener : public MoTest {
 protected:
  using MoTest::MoTest;
  // Only enters the effect. The globals it writes can be read at once, while the cues and scenes
  // need the clock to run.
  static void Open(EffectId effect, Unit caster, Unit target, const Params& changes = {}) {
    PlayShot(effect, EffectType::kCommon, caster, target, changes);
  }
};

TEST_F(MoOpener, EachSkillLaysOutItsActsFromTheHitMoment) {
  const struct {
    EffectId effect;
    Cues after_banner;
    // Both count from the start of the shot, not of the hit scene. The twin cannon's hits begin at
    // 11200 and three salvos clear the stage at most 7600 + 3 * 800 = 10000 later, so the step of
    // 23200 outlasts them.
    Millis hit_moment, step;
    double damage_x;
  } kCases[] = {
      {EFFECT_MO_SPECIAL_ATTACK,
       {{4500, FX_MO_SPECIAL_ATTACK_CUTIN}, {7120, FX_MO_SPECIAL_ATTACK_HITS}},
       8785,
       14620,
       940000},
      {EFFECT_MO_MACHINE_CANNON,
       {{4500, FX_MO_MACHINE_CANNON_CUTIN}, {8440, FX_MO_MACHINE_CANNON_HITS}},
       10040,
       18640,
       940000},
      {EFFECT_MO_TWIN_CANNON,
       {{4500, FX_MO_TWIN_CANNON_CUTIN},
        {7700, FX_MO_TWIN_CANNON_BARRAGE},
        {11200, FX_MO_TWIN_CANNON_HITS}},
       15865,
       23200,
       680000},
      {EFFECT_MO_STATUS_CAST, {{4500, FX_MO_STATUS_CAST_CUTIN}}, 8605, 8940, 940000},
  };
  for (const auto& skill : kCases) {
    SCOPED_TRACE(skill.effect);
    Restart();
    Open(skill.effect, 1, 7, {{"Shoot_Num", 2}, {"Shoot_RoundNum", 3}});
    Settle();

    // The whole list is compared, so an extra cue or a changed order fails. Caster 1 gets the
    // OBVERSE highlight, and caster 7 the REVERSE one in the next test.
    Cues cues{{0, FX_SKY_BG_REMOVE},
              {0, FX_AOE_TARGET_PANEL},
              {1000, FX_ATTACKER_HIGHLIGHT_OBVERSE},
              {1000, FX_MO_DIALOGUE_BANNER}};
    cues.insert(cues.end(), skill.after_banner.begin(), skill.after_banner.end());
    EXPECT_EQ(Cued(), cues);
    EXPECT_EQ(HitMoment(), skill.hit_moment);
    EXPECT_EQ(StepDuration(), skill.step);
    EXPECT_EQ(global::HIT_TIME.Get(), 2000);
    // The damage stands on the target's side of the middle: 640000 + 300000 = 940000 for unit 7,
    // and 340000 when unit 1 is the target. The twin cannon keeps it within 40000 of the middle.
    EXPECT_EQ(global::MO_DAMAGE_X.Get(), skill.damage_x);
    EXPECT_EQ(global::MO_DAMAGE_Y.Get(), 60000);
    // Only the status cast leaves something behind: the two hidden duel images.
    EXPECT_THAT(OnStage(), SizeIs(skill.effect == EFFECT_MO_STATUS_CAST ? 2 : 0));
  }
}

TEST_F(MoOpener, MessagesNameTheCasterAndThenTheMainTarget) {
  // The entry's target 1 and the main role 8 differ, so the test can tell who is named where: the
  // highlight goes by the first, the panel and the hit scene by the second.
  Open(EFFECT_MO_SPECIAL_ATTACK, 7, 1,
       {{"Main_Role", 8}, {"TargetRole_Array", IdList{8, 1}}, {"Shoot_Num", 3}});
  Settle();

  const Params cut_in = Only(Events(FX_MO_SPECIAL_ATTACK_CUTIN)).params;
  EXPECT_EQ(cut_in["Role_Index"], 7);
  EXPECT_EQ(cut_in["HitNum"], 3);
  EXPECT_EQ(cut_in["Type"], "Attack");
  EXPECT_EQ(cut_in["Fire_Frame"], "openfire_tegong");
  EXPECT_EQ(Only(Events(FX_ATTACKER_HIGHLIGHT_REVERSE)).params["target_role"], 1);
  EXPECT_EQ(Only(Events(FX_AOE_TARGET_PANEL)).params["Role_Index"], 8);
  EXPECT_EQ(Only(Events(FX_MO_SPECIAL_ATTACK_HITS)).params["Role_Index"], 8);

  EXPECT_EQ(global::SKILL_TYPE_EFFECT.Get(), "MO");
  EXPECT_EQ(global::BATTLE_EFFECT_TYPE.Get(), "ROLL");
  EXPECT_EQ(global::ENCRYPT_AOE_ARRAY.Ids(), (IdList{8, 1}));
  EXPECT_EQ(global::AOE_MAIN_ROLE.Get(), 8);
  EXPECT_EQ(global::MO_DAMAGE_X.Get(), 340000) << "the entry's own target decides the side";
  EXPECT_EQ(Look("RoleNameBase_7").data["Target_Role"], 1);
  EXPECT_EQ(Only(Removals("TankBattleUI_ImageBase_BlackBase")).time, 1000);
}

TEST_F(MoOpener, FurtherTargetsOnlyImproveTheResult) {
  // A further target turns a recorded Miss into FALL but leaves Common standing against Close. An
  // opening shot leaves a recorded Miss even when its own result is Common. The status cast leaves
  // the record alone in both of its rows.
  const struct {
    EffectId effect;
    Text before;
    bool follows_up;
    Text result, after;
  } kCases[] = {
      {EFFECT_MO_SPECIAL_ATTACK, "", false, "Miss", "Miss"},
      {EFFECT_MO_SPECIAL_ATTACK, "Miss", false, "Common", "Miss"},
      {EFFECT_MO_SPECIAL_ATTACK, "", true, "Far", "Far"},
      {EFFECT_MO_MACHINE_CANNON, "Miss", true, "FALL", "FALL"},
      {EFFECT_MO_TWIN_CANNON, "Common", true, "Close", "Common"},
      {EFFECT_MO_STATUS_CAST, "", false, "Common", ""},
      {EFFECT_MO_STATUS_CAST, "Miss", true, "Common", "Miss"},
  };
  for (const auto& shot : kCases) {
    SCOPED_TRACE(Concat(shot.effect, " ", shot.result, " after ", shot.before));
    Restart();
    global::AOE_HIT_RESULT.Set(shot.before);
    Open(shot.effect, 1, 7, {{"Bool_AOE", shot.follows_up}, {"hit_result", shot.result}});
    EXPECT_EQ(global::AOE_HIT_RESULT.String(), shot.after);
    // The checks below hold for a further target, which takes no time of its own and sends nothing
    // but the sky's removal.
    if (!shot.follows_up) continue;
    Settle();
    EXPECT_THAT(Cued(), ElementsAre(Pair(0, FX_SKY_BG_REMOVE)));
    EXPECT_EQ(HitMoment(), 0);
    EXPECT_EQ(StepDuration(), 0);
  }
}

TEST_F(MoOpener, TheBattlesEndCancelsWhatIsPending) {
  Open(EFFECT_MO_TWIN_CANNON, 1, 7);
  // Comes at 9000, after the cleanup at 5000, and belongs to no battle queue. Its arrival shows
  // that the cleanup stops at the queue.
  Holder(9000, "unqueued", kRootLayer);
  WaitUntil(5000);
  CleanupQueuePRI("Competition");
  // The cues up to 4500 went out before the cleanup and are forgotten here, so whatever Cued still
  // finds would be a barrage or hit scene that slipped through.
  ForgetTimeline();
  Settle();
  EXPECT_THAT(Cued(), IsEmpty());
  EXPECT_THAT(Created("lzp-001"), IsEmpty());
  EXPECT_TRUE(Exists("unqueued"));
}

TEST_F(MoOpener, OlderMachineCannonKeepsTheSkyAndTheResult) {
  SwitchTrigger(kModule, 27, false);
  SwitchTrigger(kModule, 13);
  Open(EFFECT_MO_MACHINE_CANNON, 1, 7);
  Settle();
  EXPECT_THAT(Events(FX_SKY_BG_REMOVE), IsEmpty());
  EXPECT_EQ(global::AOE_HIT_RESULT.Get(), "");
  // The start of the hit scene plus its own offsets: 13105 and 16640, where the current version
  // gives 10040 and 18640.
  EXPECT_EQ(HitMoment(), 8440 + 4665);
  EXPECT_EQ(StepDuration(), 8440 + 8200);

  Open(EFFECT_MO_MACHINE_CANNON, 1, 8, {{"Bool_AOE", true}, {"hit_result", "Common"}});
  EXPECT_EQ(global::AOE_HIT_RESULT.Get(), "");
  EXPECT_EQ(HitMoment(), 0);
  EXPECT_EQ(StepDuration(), 0);
}

class MoVariant : public MoOpener {
 protected:
  // The variant is in another module, while the world and the helpers stay those of MoTest.
  MoVariant() : MoOpener("CompetitionStatus") {}
};

TEST_F(MoVariant, OpenerSendsThePanelWithTheCutIn) {
  global::AOE_HIT_RESULT.Set("");
  Open(EFFECT_MO_CUTIN_VARIANT, 7, 1, {{"Main_Role", 2}});
  Settle();
  // Unlike the attacks, the variant leaves the sky alone and holds the target panel back until the
  // cut-in at 4500.
  EXPECT_EQ(Cued(), (Cues{{1000, FX_ATTACKER_HIGHLIGHT_REVERSE},
                          {1000, FX_MO_DIALOGUE_BANNER},
                          {4500, FX_MO_VARIANT_CUTIN},
                          {4500, FX_AOE_TARGET_PANEL}}));
  EXPECT_EQ(Only(Events(FX_AOE_TARGET_PANEL)).params["Role_Index"], 2);
  EXPECT_EQ(HitMoment(), 5500);
  EXPECT_EQ(StepDuration(), 8500);
  EXPECT_EQ(global::MO_DAMAGE_X.Get(), 600000);
  EXPECT_EQ(global::AOE_HIT_RESULT.Get(), "");
}

TEST_F(MoVariant, FurtherTargetTakesNoTimeAndKeepsTheAttacksRecord) {
  global::ENCRYPT_AOE_ARRAY.Set(IdList{3, 4});
  global::AOE_HIT_RESULT.Set("Far");
  Open(EFFECT_MO_CUTIN_VARIANT, 7, 1,
       {{"Bool_AOE", true}, {"TargetRole_Array", IdList{1, 2}}, {"hit_result", "Common"}});
  EXPECT_EQ(HitMoment(), 0);
  EXPECT_EQ(StepDuration(), 0);
  // The shot brings targets 1 and 2 and a Common result, yet the list and the result of the
  // running attack stay as they were.
  EXPECT_EQ(global::ENCRYPT_AOE_ARRAY.Ids(), (IdList{3, 4}));
  EXPECT_EQ(global::AOE_HIT_RESULT.Get(), "Far");
  EXPECT_EQ(global::SKILL_TYPE_EFFECT.Get(), "MO");
  Settle();
  EXPECT_THAT(Cued(), IsEmpty());
  EXPECT_THAT(Removals("TankBattleUI_ImageBase_BlackBase"), IsEmpty());
}

TEST_F(MoVariant, CasterFliesInBeforeTheSkillsNameAndPicture) {
  for (const auto [caster, d] : kSides) {
    SCOPED_TRACE(caster);
    Restart();
    PlaceImage(caster);
    Send(FX_MO_VARIANT_CUTIN, {{"source_role", caster}, {"effect_res0", "emblem"}});
    // Both casters start off screen: unit 1 at 640000 - 710000 = -70000 and unit 7 at 1350000,
    // past the right edge at 1280000.
    EXPECT_THAT(Look(Base(caster)), Stands(640000 - d * 710000, 100000, d * 40, 40));
    EXPECT_THAT(Look(Figure(caster)), Stands(-80000, 0, 600, 600));
    EXPECT_EQ(Pos(Base(caster) + "_Image"), (Point2D{-42000, 250000}));
    EXPECT_THAT(ArgsOf("SetLive2dPhysicsOn", Figure(caster)), ElementsAre(false));

    WaitUntil(1799);
    // The sign sits in the base's scale here, so the figure's own x is the same for both casters.
    EXPECT_THAT(Look(Figure(caster)), Stands(1000000, 0, 150, 150));
    EXPECT_FALSE(Look(kLayer + "_BGLayer2").visible);
    const Entry voice = Only(Events(UI_PLAY_VOICE));
    EXPECT_EQ(voice.time, 800);
    // The voice goes by the base model, 10 or 70, although the units wear 11 and 71.
    EXPECT_EQ(voice.params["Model_ID"], caster == 1 ? 10 : 70);
    EXPECT_EQ(voice.params["Attri_Label"], 1012);

    WaitUntil(1800);
    EXPECT_TRUE(Look(kLayer + "_BGLayer2").visible);
    // The picture enters opposite the caster: for unit 1 from 1380000 to 1280000, for unit 7 from
    // -100000 to 0.
    EXPECT_THAT(Look(kLayer + "_SkillBase_IMG"), Stands(640000 + d * 740000, 150000, d * 100, 100));
    WaitUntil(2150);
    EXPECT_THAT(Pos(kLayer + "_SkillBase_IMG"), IsAt(640000 + d * 640000, 150000));
    EXPECT_THAT(Pos(kLayer + "_SkillBase"), IsAt(640000 + d * 800000, 47000));
    EXPECT_EQ(Only(Sounds("start_attack")).time, 1800);

    Settle();
    EXPECT_THAT(Times(Removals("")), testing::Each(caster == 1 ? 5300 : 5600));
    EXPECT_THAT(OnStage(), IsEmpty());
  }
}

class MoBanner : public MoTest {
 protected:
  static std::string Named(Text suffix) { return "Battle_Dialogue_BackgroundLayer_BG" + suffix; }
};

TEST_F(MoBanner, SlidesInFromTheCastersSide) {
  const struct {
    Unit caster;
    Text frame, head, line;
    // The frame travels one screen width of 1280000, from -1279000 to 1000 for unit 1 and from
    // 2559000 to 1279000 for unit 7. The stripe moves against it on both sides.
    double stripe_from, stripe_to, frame_from, frame_to, head_x, head_scale;
    Point2D label;
  } kCases[] = {
      {1,
       "mgjsf-001",
       "head-11",
       "Forward!",
       1280000,
       -225000,
       -1279000,
       1000,
       55000,
       100,
       {185000, 50000}},
      {7, "mgjsf-002", "head-71", "", 0, 385000, 2559000, 1279000, 652000, -100, {250000, 150000}},
  };
  for (const auto& side : kCases) {
    SCOPED_TRACE(side.caster);
    Restart();
    Send(FX_MO_DIALOGUE_BANNER, {{"source_role", side.caster}, {"Main_Role", 8}});
    EXPECT_THAT(Look(Named("_MoLine")), Stands(side.stripe_from, 407000, 80, 80));
    EXPECT_THAT(Look(Named("_MoFont")), Stands(50000, 65000, 80, 80));
    EXPECT_EQ(Pos(Named("_Circle")), (Point2D{side.frame_from, 129000}));
    EXPECT_EQ(Look(Named("_Circle")).picture, side.frame);
    // Model 11 lists two Head_Square pictures, and the later one, head-11, wins over old.
    EXPECT_EQ(Look(Named("_Head")).picture, side.head);
    EXPECT_THAT(Look(Named("_Head")), Stands(side.head_x, 68000, side.head_scale, 100));
    EXPECT_EQ(Look(Named("_duihaukuangText")).text, side.line);
    EXPECT_EQ(Pos(Named("_duihaukuangText")), side.label);

    Wait(500);
    EXPECT_THAT(Pos(Named("_MoLine")), IsAt(side.stripe_to, 395000));
    EXPECT_THAT(Pos(Named("_Circle")), IsAt(side.frame_to, 129000));
  }
}

TEST_F(MoBanner, LeavesBothFiguresHiddenInTheirWornModels) {
  global::MO_DIALOGUE_TIME.Set(2000);
  // The second figure follows Main_Role, which is 7, and not target_role.
  Send(FX_MO_DIALOGUE_BANNER, {{"source_role", 1}, {"Main_Role", 7}, {"target_role", 8}});
  WaitUntil(1999);
  // MO_DIALOGUE_TIME sets how long the banner lasts. Its layer gives way to the two figures within
  // the same ms, at 2000.
  EXPECT_THAT(OnStage(), ElementsAre("Battle_Dialogue_BackgroundLayer"));
  WaitUntil(2000);
  EXPECT_THAT(OnStage(), ElementsAre(Base(1), Base(7)));
  EXPECT_EQ(Look(Base(7)).opacity, 0);
  EXPECT_EQ(Look(Base(7)).z, 880);
  EXPECT_EQ(Look(Figure(1)).settings["model"], 11);
  EXPECT_EQ(Look(Figure(7)).settings["model"], 71);
}

TEST_F(MoBanner, SpeedLinesSweepUntilTheirLayerIsRemoved) {
  constexpr Text kLines = "TankBattleUI_PlayBase_MoLayer_suduxian";
  Send(FX_MO_SPEED_LINES_RIGHT);
  Wait(600);
  EXPECT_THAT(Look(kLines), Stands(2160000, 320000, 400, 400));
  Send(FX_MO_SPEED_LINES_LEFT);
  Wait(600);
  // Both sweeps use the same node. They are no mirror images: after 600 ms one is 1520000 right of
  // the middle, the other 2640000 left of it.
  EXPECT_THAT(Look(kLines), Stands(-2000000, 320000, -400, 400));
  Send(FX_MO_LAYER_REMOVE);
  EXPECT_THAT(OnStage(), IsEmpty());
}

}  // namespace
}  // namespace sortie::headless
