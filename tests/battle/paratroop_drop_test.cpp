/*
 * Checks the paratroop strike in two versions, each chosen by the trigger group its fixture names.
 * In the newer one an opener shows the banner, sets the hit timing and cues the drop scene for
 * 3500. The scene tests send that second message directly, so their times count from the scene's
 * start and not from the strike's. The older version plays everything from one message. Random
 * values are checked by range, the rest by exact time and place.
 */
#include "tests/battle/support_strike_fixture.h"

namespace sortie::headless {
namespace {

class ParatroopDrop : public SupportStrikeTest {
 protected:
  ParatroopDrop() : SupportStrikeTest("CompetitionStatus") {}
};

TEST_F(ParatroopDrop, OpenerShowsTheBaseModelAndLeavesTheDamageSpot) {
  // The odd value 123 is a marker: finding it again after the strike shows that the damage spot
  // was not written.
  global::MO_DAMAGE_X.Set(123);
  Send(EFFECT_STRIKE_PARATROOP, Strike());
  EXPECT_EQ(Look(kBanner + "_BG_Head").picture, "plain");
  EXPECT_EQ(Look(kBanner + "_BG_duihaukuangText").text, "Help!");
  Settle();
  EXPECT_EQ(Cued(), (Cues{{3500, FX_PARATROOP_DROP_SCENE}}));
  EXPECT_EQ(HitMoment(), 20500);
  EXPECT_EQ(StepDuration(), 20500);
  EXPECT_EQ(global::HIT_TIME.Number(), 2000);
  EXPECT_TRUE(global::AIR_FIGHT_SKIP.Bool());
  EXPECT_EQ(global::MO_DAMAGE_X.Number(), 123);
}

TEST_F(ParatroopDrop, FollowUpShowsNothing) {
  Send(FX_PARATROOP_DROP_SCENE, {{"Bool_AOE", true}});
  Settle();
  // One sum covers both values, as neither a moment nor a duration should be negative.
  EXPECT_EQ(HitMoment() + StepDuration(), 0);
  EXPECT_EQ(global::SKILL_TYPE_EFFECT.String(), "MO");
  EXPECT_THAT(Calls("CreateLayer"), IsEmpty());
}

TEST_F(ParatroopDrop, PlanesCrossAndJumpersOpenTheirChutes) {
  Send(FX_PARATROOP_DROP_SCENE);
  WaitUntil(3000);
  EXPECT_THAT(Pos(kSky + "_Cloud_IMG_BG_1").x, testing::DoubleEq(-320000));
  Settle();

  const std::vector<Drawn> planes = Shown("sbtx-001");
  ASSERT_THAT(planes, SizeIs(8));
  EXPECT_EQ(planes[1], (Drawn{0, 6000, {-100000, 755000}, {40, 40}, 0, 0}));
  EXPECT_EQ(planes[7], (Drawn{0, 9500, {-300000, 990000}, {20, 20}, 0, 0}));
  EXPECT_EQ(MotionsOf(kSky + "_plane_BG_2"), (Motions{{0, {MoveTo(4000, 1930000, -200000)}}}));
  // This flight would last until 4000 + 6000 = 10000, but the first half of the scene is over by
  // 9500.
  EXPECT_EQ(MotionsOf(kSky + "_plane2_BG_4"), (Motions{{4000, {MoveTo(6000, 1380000, 100000)}}}));

  const std::vector<Drawn> jumpers = Shown("sbtx-002");
  ASSERT_THAT(jumpers, SizeIs(15));
  // Some jumpers vanish at a random moment, so a range is checked; jumper 6 has a fixed one.
  EXPECT_THAT(jumpers[0].until, Between(4000, 4500));
  EXPECT_EQ(jumpers[6].until, 3710);
  EXPECT_THAT(jumpers[8].until, Between(9000, 9500));
  EXPECT_THAT(jumpers[14].until, Between(8000, 8700));

  // Jumper 6 is the first to be seen.
  const Drawn chute = First(Shown("sbtx-003"));
  EXPECT_THAT(chute.rotation, Between(-25, 25));
  // The tilt is random and was checked by range above, so the drawn value is put into the expected
  // record to let the other fields compare exactly.
  EXPECT_EQ(chute, (Drawn{3500, 9500, {687000, 360000}, {1.8 * 55, 1.8 * 55}, chute.rotation, 0}));
  const Motions motions = MotionsOf(kSky + "_Paratrooper2_6");
  ASSERT_THAT(motions, SizeIs(3));
  EXPECT_THAT(motions[2].second, ElementsAre(FadeIn(500), ScaleBy(4000, 150, 150)));
}

TEST_F(ParatroopDrop, SecondHalfEndsInBrokenGlassEvenWithSoundOff) {
  SetStorageKeyValue("Sound", "Off");
  Send(FX_PARATROOP_DROP_SCENE);
  WaitUntil(9500);
  // The sky, six clouds, six chutes and the one in the middle.
  EXPECT_THAT(GetNodeAllChildren(kSky, false), SizeIs(14));
  EXPECT_EQ(Pos(kSky + "_Paratrooper_5"), (Point2D{1080000, 410000}));
  // The tilt differs from run to run, so its size at 9500 is kept as the reference. By 12500 the
  // swing must have shrunk to at most 5/8 of it, in either direction.
  const double tilt = Look(kSky + "_Paratrooper_5").rotation;
  WaitUntil(12500);
  EXPECT_LE(std::abs(Look(kSky + "_Paratrooper_5").rotation), std::abs(tilt) * 5 / 8 + 0.001);
  EXPECT_NEAR(Look(kSky + "_Paratrooper_5").scale_x, 60 * 1.331, 0.01);
  EXPECT_NEAR(Look(kSky + "_Center_Paratrooper").rotation, 810, 0.01);
  EXPECT_NEAR(Look(kSky + "_Center_Paratrooper").scale_x, 283.19, 0.01);
  Settle();

  // Two entries share the time 12450 because the scaling and the shaking run side by side, not one
  // after the other.
  EXPECT_EQ(MotionsOf(kWipe + "_GlassBreak_Frame"),
            (Motions{{12450, {ScaleTo(50, 250)}},
                     {12450, {MoveBy(100, 0, 20000), MoveBy(100, 0, -20000), Repeat(2)}}}));
  EXPECT_EQ(Times(Calls("PlaySoundEffectDelay")), (std::vector<Millis>{0, 9500, 12450}));
  EXPECT_EQ(Only(ActionsOn(kWipe)).time, 8900);
  EXPECT_EQ(Only(Removals(kSky)).time, 15450);
  EXPECT_THAT(OnPlayLayer(), ElementsAre(kWipe));
}

class OlderParatroopDrop : public SupportStrikeTest {
 protected:
  OlderParatroopDrop() : SupportStrikeTest("CompetitionShenWu") {}
};

// The later part runs 2500 ahead of the newer scene: the wipe moves at 6400 instead of 8900, the
// glass breaks at 9950 instead of 12450, and the sky goes at 12950 instead of 15450. The glass
// only scales here, without the shake, and the chutes are never rotated.
TEST_F(OlderParatroopDrop, IsGreySilentAndShorter) {
  for (const int trigger : {39, 40}) SwitchTrigger("CompetitionShenWu", trigger);
  global::MO_DIALOGUE_TIME.Set(0);
  Send(EFFECT_SHOT_APDS, Strike());
  EXPECT_EQ(HitMoment(), 18000);
  EXPECT_EQ(StepDuration(), 18000);
  EXPECT_EQ(Look(kSky + "_Sky_BG").state, kGreyed);
  EXPECT_EQ(Look(kSky + "_Paratrooper_4").z, 655);
  // The sky, six clouds, four planes, eleven jumpers and eight chutes.
  EXPECT_THAT(GetNodeAllChildren(kSky, false), SizeIs(30));
  WaitUntil(5100);
  EXPECT_THAT(Pos(kSky + "_JumpParatrooper_8"), IsAt(750000, 155000));
  EXPECT_EQ(Times(Calls("SetVisible", kSky + "_JumpParatrooper_11")),
            (std::vector<Millis>{0, 3100}));
  // By now the planes, jumpers and first chutes have been cleared, leaving 14 of the 30 nodes, the
  // same number as in the newer scene's second half.
  WaitUntil(7000);
  EXPECT_THAT(GetNodeAllChildren(kSky, false), SizeIs(14));
  EXPECT_TRUE(Exists(kSky + "_Cloud_IMG_BG_6"));
  EXPECT_EQ(ScaleOf(kSky + "_Paratrooper_3"), (Point2D{10, 10}));
  Settle();

  EXPECT_EQ(Only(Removals(kSky + "_plane_BG_1")).args[0], false);
  EXPECT_THAT(Calls("SetRotate", kSky + "_Paratrooper_*"), IsEmpty());
  EXPECT_EQ(Only(ActionsOn(kWipe)).time, 6400);
  EXPECT_EQ(MotionsOf(kWipe + "_GlassBreak_Frame"), (Motions{{9950, {ScaleTo(50, 250)}}}));
  EXPECT_EQ(Only(Removals(kSky)).time, 12950);
  EXPECT_THAT(Calls("PlaySoundEffectDelay"), IsEmpty());
}

}  // namespace
}  // namespace sortie::headless
