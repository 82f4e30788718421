/*
 * Plays air-fight effects on the headless host and checks which nodes appear, how they move and
 * when they go. A test sends an effect, lets the clock run to a given moment or until all has
 * settled, and reads back the recorded calls. Strike results and damage positions also pass
 * through globals. Where an effect draws random numbers, a test seeds the generator, makes the
 * same draws in the same order, and seeds it again before sending. OlderAirFight does the same for
 * triggers that are off at the start.
 */
#include "base/numbers.h"
#include "tests/battle/support_strike_fixture.h"

namespace sortie::headless {
namespace {

using battle::kPlayBase;

constexpr Text kPilot = "AirBattel_Meizi_1";
constexpr Text kTarget = "AirBattel_Meizi_2";
constexpr Text kDialogue = "TankBattleUI_PlayBase_BackgroundLayer";
constexpr Text kGunView = "TankBattleUI_PlayBase_Fighter_Gun_MaskBG";

class AirFight : public SupportStrikeTest {
 protected:
  AirFight() : SupportStrikeTest("CompetitionShenWu") {}

  // The opener normally brings both figures. Tests that send a later effect directly have to place
  // them first.
  static void PlaceFigures() {
    for (const Text figure : {kPilot, kTarget}) CreateHeadRole2(0, figure, kPlayBase, 1, 0, 0, 45);
  }
  // The odds pick the scene: 50 plays the fight with dialogue, 51 the fly-by.
  static void StartScene(int odds) {
    PlaceFigures();
    Send(FX_DOGFIGHT_SCENE, Strike(-1, {{"atack_type", odds}, {"hit_result", "Far"}}));
  }
  // Where every node went and how it moved.
  static auto Choreography() {
    // Calls are grouped by kind and then kept in recorded order, so two plays compare equal only
    // if every time, target, argument and action agrees.
    std::vector<std::tuple<Millis, std::string, BoxList, ActionList>> calls;
    for (const Text call : {"SetUINodePos", "SetScale", "SetUINodeAction", "RemoveUINode"}) {
      for (const Entry& e : Calls(call)) calls.emplace_back(e.time, e.subject, e.args, e.actions);
    }
    return calls;
  }
  // The smoke starts at a random moment, so later steps are checked against its fourth frame and
  // not against fixed times.
  static Millis LastSmoke(Text target) {
    return Only(Calls("CreateUINodeListFrameByResourceTag", target + "_SmokeFrame_4")).time;
  }
  // Sets the globals the effect reads before sending it, then runs until everything has ended.
  static void Damage(Id loss, Id quality) {
    global::HIT_TIME.Set(2000);
    global::MO_DAMAGE_X.Set(700000);
    global::MO_DAMAGE_Y.Set(300000);
    Send(FX_AIRFIGHT_DAMAGE_NUMBERS,
         {{"Role_Index", kEnemyTank}, {"Hit_Num", loss}, {"hitquality", quality}});
    Settle();
  }
};

TEST_F(AirFight, OpenerShowsTheWornModelsAndDelaysOnlyTheCircle) {
  Send(EFFECT_STRIKE_AIR_FIGHT, Strike());
  EXPECT_TRUE(global::AIR_FIGHT_SKIP.Bool());
  EXPECT_EQ(global::MO_DAMAGE_X.Number(), 740000);
  EXPECT_EQ(global::MO_DAMAGE_Y.Number(), 360000);
  EXPECT_EQ(Look(kBanner).z, 900);
  EXPECT_EQ(Look(kBanner + "_BG_Head").picture, "dressed");

  WaitUntil(3500);
  EXPECT_FALSE(Exists(kBanner));
  EXPECT_EQ(Only(ActionsOn(kBanner + "_BG_MoLine")).time, 0);
  // The circle's action waits until 1000, while the line beside it starts at 0.
  EXPECT_EQ(Only(ActionsOn(kBanner + "_BG_Circle")).time, 1000);
  // The sky is cleared twice: at once, and again at 3500 when the banner goes and the scene
  // starts.
  EXPECT_EQ(Times(Events(FX_SKY_BG_REMOVE)), (std::vector<Millis>{0, 3500}));
  EXPECT_EQ(Only(Events(FX_DOGFIGHT_SCENE)).time, 3500);
  EXPECT_EQ(ModelOf(kPilot), kSupportUnit);
  EXPECT_EQ(ModelOf(kTarget), 117);
}

TEST_F(AirFight, TheRollSetsThePace) {
  // A roll of 51 instead of 50 moves both the hit and the end of the step 3000 later. Only the
  // first row names std::tuple; the second takes its type from it.
  for (const auto& [odds, hit, step] : {std::tuple(50, 10500, 17000), {51, 13500, 20000}}) {
    Restart();
    // Unit 7 has no line to draw, so the roll is the first draw.
    std::uint64_t seed = 0;
    // Tries seeds until the first draw from 1 to 100 is the wanted roll.
    do SeedRandom(++seed);
    while (random(1, 100) != odds);
    // The search has used up that draw, so the generator is set back for the effect to draw it
    // again.
    SeedRandom(seed);
    Send(EFFECT_STRIKE_AIR_FIGHT, Strike(-1));
    EXPECT_EQ(HitMoment(), hit);
    EXPECT_EQ(StepDuration(), step);
    EXPECT_EQ(global::HIT_TIME.Number(), 2000);
    EXPECT_EQ(Look(kBanner + "_BG_Head").scale_x, 100);
    WaitUntil(3500);
    EXPECT_EQ(Only(Events(FX_DOGFIGHT_SCENE)).params["atack_type"], odds);
  }
}

TEST_F(AirFight, FollowUpOnlyRemovesTheSky) {
  Send(EFFECT_STRIKE_AIR_FIGHT, Strike(1, {{"Bool_AOE", true}}));
  Settle();
  EXPECT_EQ(Cued(), (Cues{{0, FX_SKY_BG_REMOVE}}));
  EXPECT_THAT(Calls("CreateLayer"), IsEmpty());
  // The follow-up adds no time of its own, neither before the hit nor for the step.
  EXPECT_EQ(HitMoment() + StepDuration(), 0);
  EXPECT_TRUE(global::AIR_FIGHT_SKIP.Bool());
}

TEST_F(AirFight, FlyBy) {
  StartScene(51);
  // The fly-by copies hit_result into the global; the dialogue scene leaves the global alone.
  EXPECT_EQ(global::AOE_HIT_RESULT.String(), "Far");
  EXPECT_EQ(GetUIObjectFather(kPilot), kSky);
  EXPECT_EQ(Pos(kPilot), (Point2D{-300000, 100000}));
  EXPECT_EQ(Look(kSky).z, 850);
  EXPECT_EQ(Look(kSky + "_Sky_BG").size, (Point2D{1280000, 1280000}));
  WaitUntil(1000);
  EXPECT_THAT(Pos(kSky + "_Cloud_IMG_4").x, testing::DoubleEq(-440000));
  // This cloud's height is random, so only its range can be checked.
  EXPECT_THAT(Pos(kSky + "_Cloud_IMG_5").y, Between(160000, 560000));
  Settle();

  // Two pushes at the start bring the pilot in. From 3000 on the figure bobs up and down by 10000,
  // which leaves its average height unchanged.
  EXPECT_EQ(
      MotionsOf(kPilot),
      (Motions{
          {0, {AccelerateBy(700, 750000, 200000, 600000), AccelerateBy(2000, -100000, 0, 70000)}},
          {3000, {MoveBy(1000, 0, 10000), MoveBy(1000, 0, -10000), Forever()}}}));
  EXPECT_EQ(PosesOf(kPilot), (Poses{{0, 14, false}, {3500, 15, false}}));
  const Entry voice = Only(Calls("RolePlayVoiceDelay", kPilot));
  EXPECT_EQ(voice.time, 2300);
  EXPECT_EQ(voice.args[0], 33);
  EXPECT_THAT(Shown("eff_saosheshouji"),
              ElementsAre(Drawn{7100, 10100, {480000, -180000}, {200, 200}, -10, 0}));
  EXPECT_EQ(FrameTime(kPilot + "_jiqiangxuliezhen"), 270);
  EXPECT_EQ(SoundTime("fighter_bf109_gun"), 7100);
  // The sky goes at 10700, the moment the hit clouds are shown, so the one backdrop takes over
  // from the other.
  EXPECT_EQ(Only(Removals(kSky)).time, 10700);
  // The last cue is tied to the smoke: the clouds are cleared 1200 after its fourth frame starts,
  // whenever that is.
  EXPECT_EQ(Cued(), (Cues{{0, FX_DOGFIGHT_SCENE},
                          {0, FX_SKY_BG_REMOVE},
                          {0, FX_FIGHT_CLOUDS_START},
                          {2000, FX_FIGHT_CLOUDS_STOP},
                          {10700, FX_HIT_CLOUDS_SHOW},
                          {LastSmoke(kTarget) + 1200, FX_HIT_CLOUDS_CLEAR}}));
}

TEST_F(AirFight, NeitherSideIsMirrored) {
  const auto play = [this](double direction, int odds, Text voice) {
    Restart();
    SetStorageKeyValue("Voice", voice);
    PlaceFigures();
    // Each play starts from the same seed. Otherwise the random positions would differ and the
    // comparison would say nothing about direction or voice.
    SeedRandom(2);
    Send(FX_DOGFIGHT_SCENE, Strike(direction, {{"atack_type", odds}}));
    Settle();
    return Choreography();
  };
  for (const int odds : {50, 51}) {
    SCOPED_TRACE(odds);
    const auto obverse = play(1, odds, "On");
    EXPECT_EQ(play(-1, odds, "On"), obverse);
  }
  // Nor does the fly-by wait for its voice, or show it as a line.
  const auto silent = play(1, 51, "Off");
  // The same scene with and without voice must match in full, so no step of the fly-by may depend
  // on the length of a line.
  EXPECT_EQ(play(1, 51, "On"), silent);
  EXPECT_THAT(Calls("CreateLabel"), IsEmpty());
}

TEST_F(AirFight, DialogueLastsAsLongAsItsVoice) {
  // Having the voice on keeps the scene 3000 longer, 7600 against 4600, which leaves time for four
  // more bullets.
  const struct {
    Text voice;
    Millis covered;
    int bullets;
  } cases[] = {{"On", 7600, 6}, {"Off", 4600, 2}};
  for (const auto& [voice, covered, bullets] : cases) {
    SCOPED_TRACE(voice);
    Restart();
    SetStorageKeyValue("Voice", voice);
    global::AOE_HIT_RESULT.Set("Common");
    StartScene(50);
    // StartScene sends "Far", yet the value set beforehand stays: at a roll of 50 the scene does
    // not write the result.
    EXPECT_EQ(global::AOE_HIT_RESULT.String(), "Common");
    EXPECT_EQ(Look(kDialogue + "_Head").picture, "pilot");
    WaitUntil(1500);
    EXPECT_THAT(Pos(kPilot), IsAt(-200000, 170000));
    EXPECT_THAT(Pos(kGunView), IsAt(1280000, 300000));
    const std::string subtitle = kDialogue + "_Dialog_BG_duihaukuangText";
    EXPECT_EQ(Exists(subtitle) ? Look(subtitle).text : "", voice == "On" ? "On my way" : "");
    Settle();

    EXPECT_EQ(Only(Removals(kDialogue)).time, covered);
    EXPECT_EQ(Only(Removals(kSky)).time, covered);
    EXPECT_EQ(SoundTime("fighter_bf109_hit"), covered + 500);
    // Entries marked as dropped are left out, so the count covers bullets that really appeared.
    EXPECT_EQ(std::ranges::count(Created("zdjtx-011"), false, &Entry::dropped), bullets);
    // The first bullet has the same times in both cases; the voice changes only how long the
    // firing goes on.
    EXPECT_EQ(First(Shown("zdjtx-011")), (Drawn{3800, 4800, {100000, 70000}, {-5, 5}, 0, 0}));
    EXPECT_THAT(Events(FX_FIGHT_CLOUDS_STOP), IsEmpty());
    EXPECT_THAT(OnPlayLayer(), ElementsAre(kWipe));
  }
}

TEST_F(AirFight, FinaleStrafesTheTargetAndLeavesOnlyTheWipe) {
  StartScene(100);
  // At this moment the sky has just gone and the target stands in the hit scene, turned round by
  // its negative x scale.
  WaitUntil(10700);
  EXPECT_EQ(Pos(kTarget), (Point2D{740000, 360000}));
  EXPECT_EQ(ScaleOf(kTarget), (Point2D{-80, 80}));
  EXPECT_EQ(Pos(kPlayBase + "_Layer"), (Point2D{1024000, 360000}));
  EXPECT_EQ(Look(kPlayBase + "_Layer").size, (Point2D{2560000, 1440000}));
  WaitUntil(13200);
  EXPECT_THAT(Pos(kPlayBase + "_Layer_Cloud_IMG_1"), IsAt(235000, 620000));
  EXPECT_THAT(Pos(kPlayBase + "_Layer_Cloud_IMG_2"), IsAt(1055000, 620000));
  EXPECT_THAT(GetNodeAllChildren(kTarget, false), SizeIs(4));
  Settle();

  // Read after settling, because the fourth smoke frame starts at a random moment between 11200
  // and 12400. The strafing picture stays 3000 beyond it.
  const Millis smoke = LastSmoke(kTarget);
  EXPECT_THAT(smoke, Between(11200, 12400));
  EXPECT_EQ(FrameTime(kTarget + "_SmokeFrame_2"), 120);
  EXPECT_THAT(Shown("eff_saoshe"),
              ElementsAre(Drawn{11200, smoke + 3000, {30000, 720000}, {200, 200}, 20, 165}));
  // The slide and the shake start together as two separate actions. Each shake returns to its
  // height, so the target ends up moved by 50000 sideways and nothing else.
  EXPECT_EQ(MotionsOf(kTarget),
            (Motions{{11200, {MoveBy(1200, 50000, 0)}},
                     {11200, {MoveBy(100, 0, 10000), MoveBy(100, 0, -10000), Repeat(16)}}}));
  EXPECT_EQ(First(Shown("zd-030")), (Drawn{10100, -1, {-1280000, 0}, {-100, 100}, 0, 900}));
  EXPECT_THAT(Pos(kWipe), IsAt(2560000, 0));
  EXPECT_THAT(OnPlayLayer(), ElementsAre(kWipe));
}

TEST_F(AirFight, SlowCloudsReplaceTheFastOnesThatAreStillToCome) {
  // Keeps the calls made up of exactly this one flight, which tells the fast and the slow passes
  // of the same cloud apart.
  const auto flights = [](const UIAction& flight) {
    Entries calls = ActionsOn(kSky + "_Cloud_IMG_Random_1");
    std::erase_if(calls, [&](const Entry& call) { return call.actions != ActionList{flight}; });
    return Times(calls);
  };
  // The clouds need the sky node as parent, and no opener has created it here.
  Holder(0, kSky, kPlayBase);
  Send(FX_FIGHT_CLOUDS_START);
  // Two fast flights start about 1800 apart before 4500. The next would be due after the stop, so
  // it must not appear.
  WaitUntil(4500);
  Send(FX_FIGHT_CLOUDS_STOP);
  Send(FX_HIT_CLOUDS_CLEAR);
  Settle();
  EXPECT_THAT(flights(MoveBy(1500, -2180000, 0)),
              ElementsAre(Between(1600, 2000), Between(3400, 3800)));
  const std::vector<Millis> slow = flights(MoveBy(4500, -1580000, 0));
  // An assertion that ends the test, since back() on an empty list is undefined.
  ASSERT_THAT(slow, SizeIs(12));
  EXPECT_THAT(slow.back(), Between(59500, 59900));
  EXPECT_THAT(GetNodeAllChildren(kSky, false), SizeIs(4));
}

TEST_F(AirFight, DigitsFlyOffTogether) {
  // These three draws repeat the effect's own: first the delay, then the sideways and the vertical
  // shift. Changing their order here or in the effect breaks the expected values.
  SeedRandom(5);
  const Millis time = 3000 + random(0, 1000);
  const double across = random(-200000, 200000);
  const double rise = random(-200000, 200000);

  Units(R"({"7": {"HP": 30}})");
  // The same seed once more, so that the effect draws the numbers computed above.
  SeedRandom(5);
  Damage(45, kRicochet);
  const Entry bar = Only(Calls("SetProcessBarValue", battle::HpBarName(kEnemyTank)));
  EXPECT_EQ(bar.time, time);
  // The bar is set to the unit's HP of 30 as it stands; the 45 is not taken off it again.
  EXPECT_EQ(bar.args[0], 30);

  // The first digit stands 47000 right of the damage position, and each further digit another
  // 27000: 747000, then 774000.
  EXPECT_THAT(Shown("dfgj-04"),
              ElementsAre(Drawn{time, time + 1300, {747000, 300000}, {100, 100}, 0, 900}));
  EXPECT_THAT(Shown("dfgj-05"),
              ElementsAre(Drawn{time, time + 1400, {774000, 300000}, {100, 100}, 0, 900}));
  const Entry first = Only(CallsOn("dfgj-04", "SetUINodeAction"));
  const Entry second = Only(CallsOn("dfgj-05", "SetUINodeAction"));
  EXPECT_EQ(second.time, time + 100);
  // Both digits get the same shift, so they keep their distance of 27000. The second starts 100
  // later but needs 150 where the first needs 400.
  EXPECT_THAT(first.actions, ElementsAre(MoveTo(400, 747000 - across, 300000 + rise)));
  EXPECT_THAT(second.actions, ElementsAre(MoveTo(150, 774000 - across, 300000 + rise)));
}

TEST_F(AirFight, DigitsReadLeftToRightOnBothSides) {
  for (const Unit target : {kTank, kEnemyTank}) {
    Restart();
    Units(Concat(R"({")", target, R"(": {"HP": 30}})"));
    global::MO_DAMAGE_X.Set(700000);
    Send(FX_AIRFIGHT_DAMAGE_NUMBERS,
         {{"Role_Index", target}, {"Hit_Num", 1234}, {"hitquality", kBlast}});
    Settle();
    EXPECT_EQ(First(Shown("dfgj-01")).position.x, 747000);
    // The fourth digit stands three steps of 27000 after the first: 747000 + 81000 = 828000,
    // whichever side is hit.
    EXPECT_EQ(First(Shown("dfgj-04")).position.x, 828000);
    EXPECT_THAT(Created("zd-061"), IsEmpty());
  }
}

TEST_F(AirFight, CriticalHitHasItsFontItsMarkerAndALossBar) {
  Units(R"({"7": {"HP": 30}})");
  Damage(90, kSuperStrike);
  // The start is random, so it is taken from the digit and the other pictures are measured against
  // it.
  const Millis time = Only(Created("zdbj-09")).time;
  EXPECT_THAT(Shown("zdjm-058"),
              ElementsAre(Drawn{time, time + 1700, {676000, 412000}, {100, 100}, 0, 0}));
  // The bar's scale of 70 and the remaining HP of 30 make 100 together, although Hit_Num is 90.
  EXPECT_THAT(Shown("zdjm-060"), ElementsAre(Drawn{time, -1, {32000, 2000}, {70, 100}, 0, 0}));
  EXPECT_THAT(Shown("tm-001"),
              ElementsAre(Drawn{time, time + 1500, {770000, 380000}, {100, 100}, 0, 900}));
  EXPECT_THAT(Created("zd-061"), SizeIs(1));
  EXPECT_THAT(OnPlayLayer(), IsEmpty());
}

// With a maximum of 0 there is no share of HP to work out, so both bars must show 0. A loss of 0
// still gets its one digit.
TEST_F(AirFight, UnitWithoutMaximumHpStillGetsItsDigits) {
  Units(R"({"7": {"HP": 0, "MAXHP": 0}})");
  Damage(0, kRicochet);
  EXPECT_THAT(Created("dfgj-00"), SizeIs(1));
  EXPECT_THAT(Created("zd-061"), IsEmpty());
  for (const Entry& bar : Calls("SetProcessBarValue")) EXPECT_EQ(bar.args[0], 0);
  EXPECT_EQ(First(Shown("zdjm-060")).scale.x, 0);
}

TEST_F(AirFight, AreaDamageGoesToThePanel) {
  // A filled list is what sends the damage to the panel. The loss is passed on unchanged and the
  // HP bar is set at the same moment, but the unit gets no loss bar of its own.
  global::ENCRYPT_AOE_ARRAY.Set(IdList{7, 8});
  Damage(45, kRicochet);
  const Entry handed_on = Only(Events(FX_MO_AOE_DAMAGE_NUMBERS));
  EXPECT_EQ(handed_on.params["Hit_Num"], 45);
  EXPECT_EQ(Only(Calls("SetProcessBarValue", battle::HpBarName(kEnemyTank))).time, handed_on.time);
  EXPECT_THAT(Calls("CreateProgressBarByResource", "_MagicProcessBar"), IsEmpty());
}

TEST_F(AirFight, MissPopupHangsOnTheTargetFigure) {
  for (const double direction : {1, -1}) {
    SeedRandom(5);
    const Millis time = 3000 + random(0, 150);
    const double y = -20000 + random(-25000, 35000);
    // Drawn in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated. Inside the call below, this draw and the one for the distance could change
    // places.
    const double along = random(-90, 90);
    // The popup flies the opposite way for the other side: from x 20000 to 60000 for direction 1,
    // to -20000 for direction -1, with the vertical shift reversed too.
    const Point2D end{20000 + direction * 40000, y + direction * 60000};
    const Point2D bend =
        GetRelativelyPointFrom2Point({20000, y + 20000}, end, along, direction * random(40, 200));

    Restart();
    PlaceFigures();
    global::HIT_TIME.Set(2000);
    SeedRandom(5);
    Send(FX_AIRFIGHT_MISS, {{"target_role", direction > 0 ? kTank : kEnemyTank}});
    Settle();
    // The popup is created under the figure, so the positions below count from the figure and not
    // from the screen.
    EXPECT_EQ(Only(Created("tm-001")).args[0], kTarget);
    EXPECT_THAT(Shown("tm-001"),
                ElementsAre(Drawn{time, time + 1500, {20000, y}, {100, 100}, 0, 900}));
    EXPECT_THAT(MovesOf("tm-001"), ElementsAre(ArcTo(1500, bend, end, 1400)));
    EXPECT_EQ(First(Shown("zd-060")).scale, (Point2D{-60, 60}));
  }
}

class OlderAirFight : public AirFight {
 protected:
  static void Play(int trigger, EffectId effect, double direction = 1) {
    // Trigger 38 goes off before the chosen one is switched on, so the two cannot both answer the
    // effect that follows.
    SwitchTrigger("CompetitionShenWu", 38, false);
    SwitchTrigger("CompetitionShenWu", trigger);
    Send(effect, Strike(direction));
  }
};

TEST_F(OlderAirFight, AllAreOffAtStart) {
  Send(EFFECT_STRIKE_CLOUD_SCENE, Strike());
  Send(EFFECT_SHOT_APDS, Strike());
  Send(FX_PARATROOP_DROP_SCENE, Strike());
  Settle();
  EXPECT_THAT(OnPlayLayer(), IsEmpty());
  // No handler has run, so 1000 is the hit moment that stands when an effect sets none. The cloud
  // scene ends with the same figure.
  EXPECT_EQ(HitMoment(), 1000);
}

TEST_F(OlderAirFight, CloudSceneHasNoDirectionAndLeavesItsScenery) {
  const std::string target = kPlayBase + "_Land_Xing";
  Play(35, EFFECT_STRIKE_CLOUD_SCENE);
  WaitUntil(500);
  EXPECT_EQ(Only(Events(FX_HIT_CLOUDS_SHOW)).params["CloudType"], 0);
  EXPECT_EQ(Pos(target), (Point2D{0, 360000}));
  // At 500 the target still has no width; its single action comes at 1000.
  EXPECT_EQ(ScaleOf(target), (Point2D{0, 60}));
  EXPECT_EQ(Pos(kPlayBase + "_Layer"), (Point2D{256000, 360000}));
  Settle();
  EXPECT_EQ(Cued(),
            (Cues{{500, FX_HIT_CLOUDS_SHOW}, {LastSmoke(target) + 1200, FX_HIT_CLOUDS_CLEAR}}));
  EXPECT_EQ(Only(ActionsOn(target)).time, 1000);
  EXPECT_EQ(Pos(kPlayBase + "_Layer_Cloud_IMG_1"), (Point2D{100000, 620000}));
  // Four nodes stay on the play layer, as this scene does not clear away its scenery.
  EXPECT_THAT(OnPlayLayer(), SizeIs(4));
  EXPECT_EQ(HitMoment(), 1000);
}

TEST_F(OlderAirFight, MaskedFightStartsAtTheHitMomentWhateverTheSide) {
  const std::string target = kPlayBase + "_Land_Meizi";
  Play(29, EFFECT_STRIKE_AIR_FIGHT, -1);
  // The whole fight is shifted by the hit moment of 1000: the shots the fly-by has at 7100 come at
  // 8100, and the target, there from 10700, is checked at 11700.
  WaitUntil(1000);
  EXPECT_EQ(Pos(kSky), (Point2D{50000, 400000}));
  EXPECT_EQ(ScaleOf(kPlayBase + "_Fighter_HalfBody_Mask"), (Point2D{600, 500}));
  EXPECT_EQ(Pos(kSky + "_Meizi2"), (Point2D{-500000, -300000}));
  EXPECT_EQ(ModelOf(kSky + "_Meizi2"), 11316);
  WaitUntil(11700);
  EXPECT_EQ(ScaleOf(target), (Point2D{-100, 60}));
  EXPECT_EQ(ModelOf(target), 6007);
  Settle();

  EXPECT_EQ(First(Calls("SetOpacity", kSky + "_Cloud_IMG_4")).time, 700);
  EXPECT_EQ(Only(Created("eff_saosheshouji")).time, 8100);
  EXPECT_THAT(Calls("SetScale", target + "_Smoke*"), IsEmpty());
  EXPECT_THAT(Calls("PlaySoundEffectDelay"), IsEmpty());
  // The hit is moved to 3000 after the last smoke frame starts, and the step lasts just as long,
  // so it ends with the hit.
  EXPECT_EQ(HitMoment(), LastSmoke(target) + 3000);
  EXPECT_EQ(StepDuration(), HitMoment());
  EXPECT_EQ(global::MO_DAMAGE_X.Number(), 740000);
  // The live opener sets this flag; the older fight leaves it off.
  EXPECT_FALSE(global::AIR_FIGHT_SKIP.Bool());
  EXPECT_THAT(OnPlayLayer(), ElementsAre(kDialogue));
}

TEST_F(OlderAirFight, PilotCardWaitsForItsLinesAndMirrorsForTheEnemy) {
  const struct {
    // The times added by the two spoken lines: none with the voice off, 700 each by default, and
    // 3000 for the second line when the world gives it a dialogue of its own.
    Text world;
    Millis greeting;
    Millis dialogue;
  } cases[] = {
      {R"({"storage": {"Voice": "Off"}})", 0, 0},
      {"{}", 700, 700},
      {R"({"models": {"11316": {"dialogue": {"1032": [32]}}}})", 700, 3000},
  };
  for (const auto& [world, greeting, dialogue] : cases) {
    SCOPED_TRACE(world);
    Restart();
    World(world);
    Play(34, EFFECT_SHOT_APDS, -1);
    EXPECT_EQ(Pos(kSky), (Point2D{1230000, 400000}));
    EXPECT_EQ(ScaleOf(kSky), (Point2D{-120, 120}));
    WaitUntil(5300 + greeting);
    EXPECT_EQ(GetUIObjectFather(kSky + "_Meizi"), kDialogue);
    EXPECT_EQ(Pos(kSky + "_Meizi"), (Point2D{1480000, 170000}));
    // Everything after the dialogue is measured from here: 6800 with the voice off, 8200 by
    // default, and 6800 + 700 + 3000 = 10500 with the longer line.
    const Millis pass = 6800 + greeting + dialogue;
    WaitUntil(pass + 9600);
    EXPECT_EQ(Pos(kPlayBase + "_Land_Meizi"), (Point2D{540000, 360000}));
    Settle();

    EXPECT_EQ(MotionsOf(kPlayBase + "_Fighter_HalfBody_Mask"),
              (Motions{{2800 + greeting, {ScaleBy(1000, 600, 600)}}}));
    EXPECT_EQ(Only(Removals(kDialogue)).time, pass + 500);
    EXPECT_EQ(PosesOf(kSky + "_Meizi2"),
              (Poses{{pass - 1500, 14, false}, {pass + 2400, 15, false}}));
    EXPECT_EQ(First(ActionsOn(kSky + "_Meizi2")).time, pass + 1000);
    EXPECT_EQ(Only(Events(FX_HIT_CLOUDS_SHOW)).params["CloudType"], -1);
    EXPECT_EQ(First(Created("zd-030")).time, pass + 9000);
    EXPECT_THAT(Pos(kDialogue), IsAt(-1280000, 0));
    // The hit moment is a range of 1200, because it follows the random start of the smoke.
    EXPECT_THAT(HitMoment(), Between(pass + 13100, pass + 14300));
    // This handler does not set the damage position, unlike the live opener and the masked fight.
    EXPECT_EQ(global::MO_DAMAGE_X.Number(), 0);
  }
}

}  // namespace
}  // namespace sortie::headless
