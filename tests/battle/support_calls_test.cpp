// The missile raid, the artillery call and the bomber raid.
#include "protocol/ui_messages.h"
#include "tests/battle/support_strike_fixture.h"

namespace sortie::headless {
namespace {

using battle::kPlayBase;
using battle::mo::DuelImage;

constexpr Text kPanel = "TankBattleUI_PlayBase_AOE_Base";

class SupportCall : public SupportStrikeTest {
 protected:
  SupportCall() : SupportStrikeTest("CompetitionStatus") {}

  // Starts a cut-in on a new board, for a caller that faces `direction`.
  DuelImage StartCutIn(FxMessageId cut_in, double direction) {
    return Start(cut_in, direction > 0 ? kTank : kEnemyTank, Strike(direction));
  }
  // Starts a hit scene on a new board, for one of two targets that face `direction`.
  DuelImage StartHits(FxMessageId hits, double direction, Text recorded,
                      const Params& changes = {}) {
    // The strike gets the opposite sign because its direction is the caller's, and the target
    // faces the caller. A target that faces -1 is the enemy tank, struck with direction 1.
    return Start(hits, direction > 0 ? kTank : kEnemyTank, Strike(-direction, changes), recorded);
  }

 private:
  // Puts up by hand what a scene expects to find: the recorded result, two neighbouring targets,
  // the panel and the unit's image. The order counts. Restart comes first so that it can't undo
  // the rest, and ForgetTimeline comes just before the message, so that the recorded entries come
  // from the scene and not from this setup.
  DuelImage Start(FxMessageId scene, Unit shown, const Params& params, Text recorded = "") {
    Restart();
    global::AOE_HIT_RESULT.Set(recorded);
    global::ENCRYPT_AOE_ARRAY.Set(IdList{shown, shown + 1});
    // Hidden at the start, so that the moment the scene shows the panel can be read from its one
    // SetVisible call.
    Holder(0, kPanel, kPlayBase).Hide();
    const DuelImage image(shown);
    image.Build(0, kSupportUnit);
    ForgetTimeline();
    Send(scene, params);
    return image;
  }
};

// The cues include those sent by the scenes themselves: the artillery's scroll at 8800 comes 2000
// into the radio call of 6800. The missile raid shows its target panel at the very start, while
// the other two show it together with the hit scene.
TEST_F(SupportCall, OpenersLayOutTheirActs) {
  const struct {
    EffectId effect;
    Cues cues;
    Millis hit_moment;
    Millis hit_time;
    Point2D damage;
    Text recorded;
  } cases[] = {
      {EFFECT_STRIKE_MISSILE_RAID,
       {{0, FX_AOE_TARGET_PANEL},
        {1000, FX_ATTACKER_HIGHLIGHT_OBVERSE},
        {1000, FX_SUPPORT_CALL_BANNER},
        {4500, FX_MISSILE_LAUNCH_CUTIN},
        {14700, FX_MISSILE_HITS}},
       19365,
       2000,
       {680000, 60000},
       "Far"},
      {EFFECT_STRIKE_ARTILLERY,
       {{1000, FX_ATTACKER_HIGHLIGHT_OBVERSE},
        {2100, FX_SUPPORT_CALL_BANNER},
        {6800, FX_ARTILLERY_RADIO_CALL},
        {8800, FX_DUEL_BG_SCROLL_RIGHT},
        {13500, FX_AOE_TARGET_PANEL},
        {13500, FX_ARTILLERY_HITS}},
       15500,
       2000,
       {960000, 50000},
       ""},
      {EFFECT_STRIKE_BOMBER,
       {{1000, FX_ATTACKER_HIGHLIGHT_OBVERSE},
        {1000, FX_SUPPORT_CALL_BANNER},
        {4500, FX_BOMBER_CUTIN},
        {15500, FX_AOE_TARGET_PANEL},
        {15500, FX_BOMB_HITS}},
       17500,
       0,
       {680000, 100000},
       "Far"},
  };
  for (const auto& strike : cases) {
    SCOPED_TRACE(strike.effect);
    Restart();
    Send(strike.effect,
         Strike(1, {{"Shoot_RoundNum", 3}, {"hit_result", "Far"}, {"Main_Role", 8}}));
    Settle();
    EXPECT_EQ(Cued(), strike.cues);
    EXPECT_EQ(HitMoment(), strike.hit_moment);
    // The step ends 12000 after the last cue, which is the hit scene. For the missile raid that is
    // 14700 + 12000 = 26700.
    EXPECT_EQ(StepDuration(), strike.cues.back().first + 12000);
    EXPECT_EQ(global::HIT_TIME.Number(), strike.hit_time);
    EXPECT_EQ((Point2D{global::MO_DAMAGE_X.Number(), global::MO_DAMAGE_Y.Number()}), strike.damage);
    EXPECT_EQ(global::AOE_HIT_RESULT.String(), strike.recorded);
    // The panel is opened for the strike's Main_Role, not for the first unit in the target list.
    EXPECT_EQ(Only(Events(FX_AOE_TARGET_PANEL)).params["Role_Index"], 8);
    EXPECT_FALSE(global::AIR_FIGHT_SKIP.Bool());
    EXPECT_THAT(OnPlayLayer(), IsEmpty());
  }
}

// The recorded result carries over from one row to the next, so the order of the rows matters:
// Miss has to survive the first two strikes before FALL replaces it in the third.
TEST_F(SupportCall, OnlyAFollowUpThatHitsReplacesTheResult) {
  global::AOE_HIT_RESULT.Set("Miss");
  for (const auto& [effect, result, recorded] :
       {std::tuple(EFFECT_STRIKE_MISSILE_RAID, "Far", "Miss"),
        {EFFECT_STRIKE_ARTILLERY, "Common", "Miss"},
        {EFFECT_STRIKE_BOMBER, "FALL", "FALL"}}) {
    SetHitMoment(1000);
    Send(effect, Strike(1, {{"Bool_AOE", true}, {"hit_result", result}}));
    EXPECT_EQ(global::AOE_HIT_RESULT.String(), recorded);
    // Neither value is negative, so a sum of 0 shows in one check that both are back at 0,
    // including the hit moment set just above.
    EXPECT_EQ(HitMoment() + StepDuration(), 0);
  }
  Settle();
  EXPECT_THAT(Cued(), IsEmpty());
}

// The newer banner builds both figures at 3500, the moment it is removed; the old one builds them
// at 100, while it is still up. The old one also takes its target from Main_Role, here 2, where
// the newer one ends up with the tank.
TEST_F(SupportCall, BannerLeavesTheSupportUnitAndTheTargetHidden) {
  const struct {
    FxMessageId message;
    double z;
    Millis built;
    Unit target;
  } cases[] = {{FX_SUPPORT_CALL_BANNER, 800, 3500, kTank},
               {FX_SUPPORT_CALL_BANNER_OLD, 900, 100, 2}};
  for (const auto& [message, z, built, target] : cases) {
    Restart();
    SwitchTrigger("CompetitionStatus", 20);
    // A dialogue bubble sent first must not open the banner, so the banner found below comes from
    // the message under test.
    Send(FX_DIALOGUE_BUBBLE, Strike());
    EXPECT_FALSE(Exists(kBanner));

    Send(message, Strike(-1, {{"Main_Role", 2}}));
    EXPECT_EQ(Look(kBanner).z, z);
    EXPECT_EQ(Look(kBanner + "_BG_Circle").picture, "mgjsf-002");
    EXPECT_EQ(Look(kBanner + "_BG_Head").scale_x, 100);
    Settle();
    EXPECT_EQ(Only(Removals(kBanner)).time, 3500);
    EXPECT_EQ(Times(Calls("CreateHeadRole2")), (std::vector{built, built}));
    EXPECT_EQ(ModelOf(DuelImage(kEnemyTank).figure), kSupportUnit);
    // The figure shows the target's own model, 100 plus its index, so 102 for unit 2. Its base
    // stays fully transparent, ready for a later scene to reveal.
    EXPECT_EQ(ModelOf(DuelImage(target).figure), 100 + target);
    EXPECT_EQ(Look(DuelImage(target).base).opacity, 0);
  }
}

// Sound effects may drop out when the setting is off, but nothing else may depend on them: cues,
// voices and removals have to match the run with sound.
TEST_F(SupportCall, WithTheSoundOffTheCallsKeepTheirVoicesAndTheirPace) {
  // Saved before the loop, so that each run wraps the original setup rather than the wrapper of
  // the run before.
  const std::function<void()> world = prepare;
  for (const FxMessageId cut_in :
       {FX_MISSILE_LAUNCH_CUTIN, FX_ARTILLERY_RADIO_CALL, FX_BOMBER_CUTIN}) {
    SCOPED_TRACE(cut_in);
    const auto play = [&](Text sound) {
      prepare = [&world, sound] {
        world();
        SetStorageKeyValue("Sound", sound);
      };
      StartCutIn(cut_in, 1);
      Settle();
      return std::tuple(Cued(), Events(UI_PLAY_VOICE).size(), Removals("").size());
    };
    const auto loud = play("On");
    // Has to be checked before the second run, which restarts the board and with it the recorded
    // calls.
    EXPECT_THAT(Calls("PlaySoundEffectDelay"), testing::Not(IsEmpty()));
    EXPECT_EQ(play("Off"), loud);
    EXPECT_THAT(Calls("PlaySoundEffectDelay"), IsEmpty());
  }
}

// One set of numbers serves both directions, because x values mirror around the middle at 640000.
// The pilot stands at 640000 + 350000 = 990000 for direction 1 and at 290000 for -1.
TEST_F(SupportCall, MissileLaunch) {
  for (const double d : {1, -1}) {
    SCOPED_TRACE(d);
    const DuelImage pilot = StartCutIn(FX_MISSILE_LAUNCH_CUTIN, d);
    EXPECT_EQ(Pos(pilot.base), (Point2D{640000 + d * 350000, 400000}));
    EXPECT_EQ(ScaleOf(pilot.base), (Point2D{d * 40, 40}));
    EXPECT_EQ(Look(kStage + "_SkillText").text, "Raid");
    WaitUntil(350);
    EXPECT_THAT(Pos(kStage + "_SkillBase"), IsAt(640000 - d * 800000, 25000));
    Settle();

    EXPECT_EQ(PosesOf(pilot.figure), (Poses{{0, 14, false}, {2550, 15, false}}));
    const Entry voice = Only(Events(UI_PLAY_VOICE));
    EXPECT_EQ(voice.time, 2550);
    EXPECT_EQ(voice.params["Model_ID"], 11316);
    EXPECT_EQ(voice.params["Attri_Label"], 1022);
    const Entries clouds = ActionsOn(kStage + "_SkillBase_Cloud_IMG_Random_*");
    // The clouds are spread at random, so their number and the time of the last one are checked as
    // ranges.
    EXPECT_THAT(clouds, SizeIs(Between(17, 20)));
    EXPECT_THAT(Last(clouds).time, Between(7200, 7999));
    EXPECT_THAT(Last(clouds).actions, ElementsAre(MoveBy(1000, d * -2180000, 300000)));
    for (const Entry& scale : Calls("SetScale", kStage + "_SkillBase_Cloud_IMG_Random_*"))
      EXPECT_GT(scale.args[1].Number(), 0);

    EXPECT_THAT(Shown("daodanfashe"),
                ElementsAre(Drawn{7050, 8050, {640000, 360000}, {d * 100, 100}, 0, 892}));
    // The wipe covers the change of picture: it runs from 7850 to 8950, the launch effect ends
    // under it at 8050 and the first missile appears under it at 8850. It travels from d * 1280000
    // to d * -2560000, right across the view.
    EXPECT_EQ(First(Shown("zd-030")),
              (Drawn{7850, 8950, {d * 1280000, 0}, {d * -100, 100}, 0, 900}));
    EXPECT_THAT(MovesOf("zd-030"), ElementsAre(MoveBy(1100, d * -3840000, 0)));
    EXPECT_THAT(
        Shown("daodan-02"),
        ElementsAre(Drawn{8850, 9950, {640000 - d * 350000, 400000}, {d * 48, 40}, 0, 890}));
    // The second missile appears 200 after the first, farther back, lower and smaller, and both go
    // at 9950.
    EXPECT_THAT(
        Shown("daodan-01"),
        ElementsAre(Drawn{9050, 9950, {640000 - d * 390000, 310000}, {d * 30, 25}, 0, 890}));
    EXPECT_EQ(First(MovesOf("daodan-01")), MoveBy(800, d * 800000, -250000));

    Wait(900);
    EXPECT_LT(d * Look(kStage + "_yun3").scale_x, 0);
    // The stage and its backdrop stay on the play layer on purpose of the next act: the hit scenes
    // are the ones that remove the stage.
    EXPECT_THAT(OnPlayLayer(), ElementsAre(kPanel, kStage));
    EXPECT_THAT(GetNodeAllChildren(kStage, false),
                ElementsAre(kStage + "_bg", kStage + "_yun1", kStage + "_yun2", kStage + "_yun3"));
  }
}

TEST_F(SupportCall, BomberDropsFivePairsFromItsBay) {
  for (const double d : {1, -1}) {
    SCOPED_TRACE(d);
    const DuelImage pilot = StartCutIn(FX_BOMBER_CUTIN, d);
    EXPECT_EQ(Pos(pilot.base), (Point2D{640000 - d * 710000, 400000}));
    WaitUntil(6500);
    EXPECT_EQ(First(Removals(kStage + "_SkillBase")).time, 5000);
    EXPECT_THAT(ScaleOf("_Boomcabin_IMG"), IsAt(d * 70, 70));
    EXPECT_EQ(Pos("_MissileAppear"), (Point2D{640000, 300000}));
    Settle();
    EXPECT_EQ(PosesOf(pilot.figure), (Poses{{0, 14, true}, {0, 15, false}}));
    EXPECT_EQ(Last(MotionsOf(pilot.figure)), std::pair(2200.0, ActionList{ScaleBy(600, 200, 200)}));

    const std::vector<Drawn> bombs = Shown("zhadan-001");
    ASSERT_THAT(bombs, SizeIs(10));
    // Each pair is timed from the second bomb of the pair before it, and the first pair from 7300,
    // so the first bomb falls between 7625 and 7775. The gaps are random, which is why later times
    // are derived from dropped rather than written out.
    Millis dropped = 7300;
    for (std::size_t i = 0; i < bombs.size(); i += 2) {
      EXPECT_THAT(bombs[i].from - dropped, Between(325, 475));
      dropped = bombs[i + 1].from;
      EXPECT_THAT(bombs[i].position.x, Between(610000, 670000));
      EXPECT_THAT(d * (bombs[i + 1].position.x - 640000), Between(290000, 350000));
      EXPECT_EQ(bombs[i + 1].position.y, 220000);
      EXPECT_EQ(First(MovesOf("zhadan-001", i)), First(MovesOf("zhadan-001", 9)));
    }
    // The last bomb sets the end of the scene: 1500 after it come the drop sound and the wipe, and
    // the first bomb is still there until 200 into the wipe.
    const Millis wipe = dropped + 1500;
    EXPECT_EQ(SoundTime("b17_attack_boom_drop"), wipe);
    // This wipe starts at 1280000 or 0, depending on the direction, where the missile cut-in's
    // starts at 1280000 or -1280000.
    EXPECT_EQ(First(Shown("zd-030")),
              (Drawn{wipe, wipe + 1100, {640000 + d * 640000, 0}, {d * -100, 100}, 0, 900}));
    EXPECT_EQ(bombs[0].until, wipe + 200);
    EXPECT_THAT(OnPlayLayer(), ElementsAre(kPanel, kStage));
  }
}

// The bubble and the radio operator's height are listed per side because they are not mirror
// images: 80000 high on one side and 50000 on the other.
TEST_F(SupportCall, ArtilleryIsRadioedInAndFires) {
  const struct {
    double direction;
    FxMessageId scroll;
    Point2D bubble;
    double radio_y;
  } cases[] = {{1, FX_DUEL_BG_SCROLL_RIGHT, {40000, 80000}, 80000},
               {-1, FX_DUEL_BG_SCROLL_LEFT, {-30000, 20000}, 50000}};
  for (const auto& [d, scroll, bubble, radio_y] : cases) {
    const DuelImage gun = StartCutIn(FX_ARTILLERY_RADIO_CALL, d);
    WaitUntil(3700);
    EXPECT_EQ(Pos(gun.base), (Point2D{640000 - d * 740000, 360000}));
    EXPECT_THAT(Pos(gun.figure), IsAt(700000, 0));
    Settle();
    EXPECT_EQ(Cued(), (Cues{{0, FX_ARTILLERY_RADIO_CALL}, {2000, scroll}}));
    EXPECT_EQ(Only(Events(scroll)).params["Distance"], 5);
    EXPECT_THAT(Shown("zdjm-095"), ElementsAre(Drawn{0, 2200, bubble, {d * 100, d * 100}, 0, 891}));
    EXPECT_THAT(Shown("buhuaji"),
                ElementsAre(Drawn{0, 5450, {50000, radio_y}, {d * 70, d * 70}, 0, 0}));
    // The aim takes as long as the caller's own model needs for it.
    EXPECT_EQ(PosesOf(gun.figure), (Poses{{2500, 2, false}, {3700, 13, false}, {4500, 3, false}}));
    // The shot comes 500 after the pose change at 4500, and flash and sound start together.
    EXPECT_THAT(Shown("openfire_gaobao"),
                ElementsAre(Drawn{5000, 5450, {1900000, 300000}, {500, 500}, 0, 900}));
    EXPECT_EQ(SoundTime("fire_he"), 5000);
    EXPECT_FALSE(Exists(gun.base));
  }
}

// Each salvo adds two blasts, at 850 and 1550, and shifts everything after it by 800. The panel
// appears at 970 + 800 per salvo, so 2570 for two, and a negative count is treated as none. A
// closing blast falls with the panel unless the result is Close or Miss, and the scene then ends
// 5230 after the panel instead of 6000.
TEST_F(SupportCall, MissileSalvos) {
  const struct {
    Id salvos;
    Text result;
    std::vector<Millis> blasts;
    Millis panel;
    Millis end;
  } cases[] = {
      {2, "", {850, 1550, 1650, 2350, 2570}, 2570, 8570},
      {1, "Close", {850, 1550}, 1770, 7000},
      {0, "Common", {970}, 970, 6970},
      {-2, "Miss", {}, 970, 6200},
  };
  for (const auto& [salvos, result, blasts, panel, end] : cases) {
    SCOPED_TRACE(salvos);
    const DuelImage target = StartHits(FX_MISSILE_HITS, -1, result, {{"Shoot_RoundNum", salvos}});
    EXPECT_EQ(Pos(target.base), (Point2D{745000, 270000}));
    EXPECT_EQ(Look(target.base).z, 800);
    Settle();
    EXPECT_THAT(MotionsOf(target.figure),
                testing::Contains(std::pair(300.0, ActionList{ScaleTo(500, -17, 17)})));
    EXPECT_EQ(Times(Created("behit_tegong_c")), blasts);
    EXPECT_EQ(Only(Calls("SetVisible", kPanel)).time, panel);
    EXPECT_EQ(Only(Removals(kStage)).time, end);
    EXPECT_THAT(OnPlayLayer(), IsEmpty());
  }
}

// Miss is recorded in all three cases, yet the burst follows the hit_result of the message. A miss
// bursts smaller, off to the side and on a lower layer; the panel is shown 200 before the burst.
TEST_F(SupportCall, ArtilleryShellFollowsItsOwnResultNotTheRecordedOne) {
  const struct {
    Text result;
    Drawn burst;
    std::size_t markers;
  } cases[] = {
      {"Common", {2760, 3480, {490000, 230000}, {300, 300}, 0, 900}, 0},
      {"Far", {2760, 3480, {490000, 230000}, {300, 300}, 0, 900}, 1},
      {"Miss", {2760, 3480, {340000, 200000}, {150, 150}, 0, 870}, 1},
  };
  for (const auto& [result, burst, markers] : cases) {
    StartHits(FX_ARTILLERY_HITS, 1, "Miss", {{"hit_result", result}, {"HitNum", 3}});
    Settle();
    EXPECT_THAT(Shown("behit_tegong_c"), ElementsAre(burst));
    EXPECT_THAT(Created("zd-060"), SizeIs(markers));
    EXPECT_EQ(Only(Calls("SetVisible", kPanel)).time, 2560);
    EXPECT_EQ(Only(Removals(kStage)).time, 6495);
  }
}

TEST_F(SupportCall, BombsWalkAcrossTheTarget) {
  for (const auto& [d, hits] : {std::pair(1.0, true), {-1.0, false}}) {
    const DuelImage target = StartHits(FX_BOMB_HITS, d, hits ? "LIFT" : "Far");
    Settle();
    const std::vector<Drawn> bombs = Shown("zhadan-002");
    ASSERT_THAT(bombs, SizeIs(6));
    // The height is random within a range, so it is read from the last bomb and the impact is
    // worked out from it.
    const double y = bombs[5].position.y;
    EXPECT_THAT(y, Between(430000, 490000));
    EXPECT_EQ(bombs[5], (Drawn{1500, 2000, {d * -150000, y}, {100, 100}, d * 15, 910}));
    EXPECT_THAT(MovesOf("zhadan-002"),
                ElementsAre(AccelerateBy(500, d * -100000, -450000, 100000)));
    // The dust stands where the bomb's fall ends: d * -150000 moved by d * -100000 gives d *
    // -250000, and y drops by 450000. With y at 460000 that is a height of 10000. These places are
    // relative to the target's base, which holds the dust.
    EXPECT_EQ(Last(Shown("dusty")),
              (Drawn{2000, 4500, {d * -250000, y - 450000}, {150, 150}, 0, 911}));
    EXPECT_EQ(Last(Created("dusty")).args[0], target.base.name());

    // The target reacts as the last bomb appears, at 1500, together with the panel. When hit it
    // shakes up and down by 10000 five times under a large burst; when missed it slides aside by
    // 90000 and no hit is heard.
    const auto [time, reaction] = Last(MotionsOf(target.figure));
    EXPECT_EQ(time, 1500);
    if (hits) {
      EXPECT_THAT(reaction, ElementsAre(MoveBy(100, 0, 10000), MoveBy(100, 0, -10000), Repeat(5)));
      EXPECT_THAT(Shown("behit_huojian"),
                  ElementsAre(Drawn{1500, 4500, {640000, 440000}, {150, 150}, 0, 900}));
    } else {
      EXPECT_THAT(reaction, ElementsAre(MoveBy(500, 90000, 0)));
      EXPECT_THAT(MovesOf("tm-001"),
                  ElementsAre(ArcTo(1500, {660000, 302000}, {660000, 330000}, 1600)));
      EXPECT_THAT(Sounds("onhit_he"), IsEmpty());
    }
    EXPECT_EQ(Only(Calls("SetVisible", kPanel)).time, 1500);
    EXPECT_EQ(Only(Removals(kStage)).time, 4500);
    EXPECT_THAT(OnPlayLayer(), IsEmpty());
  }
}

}  // namespace
}  // namespace sortie::headless
