/*
 * Pins down when and where the MO attack cut-ins, the twin cannon barrage and the status cast put
 * things on a headless stage. A test sends an FX message, reads nodes at chosen moments with
 * WaitUntil, then runs to the end with Settle and reads the recorded calls, events and removals.
 * Nodes that the effect removes have to be read before their end time, while the records can be
 * read afterwards. Where both sides are tested, the sign d from kSides mirrors the offsets, so one
 * set of numbers serves both casters.
 */
#include "tests/battle/mo_fixture.h"

namespace sortie::headless {
namespace {

class MoCutIn : public MoTest {
 protected:
  // Restarts before each cut-in because tests that loop over casters or skills look for a single
  // record and count times from zero. The image is placed before the message goes out, and
  // source_role is set last, so the caster argument decides it even if params holds one.
  void Play(FxMessageId cut_in, Unit caster, Params params = {}) {
    Restart();
    PlaceImage(caster);
    params.Set("source_role", caster);
    Send(cut_in, params);
  }
};

TEST_F(MoCutIn, AttacksShareTheNameSweepThePoseAndTheEnd) {
  const struct {
    FxMessageId cut_in;
    Text colour;
    Millis sweep, attack, end;
  } kCases[] = {
      {FX_MO_MACHINE_CANNON_CUTIN, "IC_002", 700, 1250, 3940},
      {FX_MO_SPECIAL_ATTACK_CUTIN, "IC_014", 350, 350, 2950},
      {FX_MO_TWIN_CANNON_CUTIN, "IC_002", 350, 1500, 3200},
  };
  for (const auto& skill : kCases) {
    SCOPED_TRACE(skill.cut_in);
    Play(skill.cut_in, 1);
    // These checks run before Settle and so see the opening state; the times further down come
    // from the records of the whole run.
    EXPECT_EQ(Look(kLayer).colour, skill.colour);
    EXPECT_EQ(Look(kLayer + "_SkillText").text, "Thunderclap");
    EXPECT_EQ(Pos(kLayer + "_SkillText"), (Point2D{95000, 43000}));
    EXPECT_THAT(StartedAt(0, kLayer + "_SkillBase"),
                ElementsAre(MoveTo(skill.sweep, 1440000, 25000)));
    EXPECT_EQ(Look(Base(1)).z, 500);
    EXPECT_EQ(Pos(Base(1) + "_Image"), (Point2D{-42000, -166000}));
    Settle();

    // The figure takes action 13 at once and action 3 at the attack time, which is also when the
    // voice starts. For the machine cannon both fall at 1250.
    const Entries poses = Calls("PlayArmatureAction", Figure(1));
    EXPECT_THAT(Times(poses), ElementsAre(0, skill.attack));
    EXPECT_THAT(First(poses).args, ElementsAre(13, false));
    EXPECT_THAT(Last(poses).args, ElementsAre(3, false));
    const Entry voice = Only(Events(UI_PLAY_VOICE));
    EXPECT_EQ(voice.time, skill.attack);
    EXPECT_EQ(voice.params["Model_ID"], 11);
    EXPECT_EQ(voice.params["Attri_Label"], 1022);
    EXPECT_EQ(voice.params["ModelControl"], Figure(1));
    EXPECT_EQ(Only(Sounds("start_attack")).time, 0);
    EXPECT_EQ(Only(Removals(Base(1))).time, skill.end);
    // The caster's base goes at the end time, but the layer itself stays on stage.
    EXPECT_THAT(OnStage(), ElementsAre(kLayer));
  }
}

TEST_F(MoCutIn, OnlySoundRequestsIgnoreTheSwitch) {
  World(R"({"storage": {"Sound": "Off"}})");
  // Sent directly, since Play would restart between messages and the counts below cover all five
  // in one run.
  Send(FX_MO_MACHINE_CANNON_CUTIN, {{"source_role", 1}});
  Send(FX_MO_SPECIAL_ATTACK_CUTIN, {{"source_role", 1}});
  Send(FX_MO_TWIN_CANNON_CUTIN, {{"source_role", 1}});
  Send(FX_MO_TWIN_CANNON_BARRAGE, {{"Role_Index", 1}});
  Send(FX_MO_STATUS_CAST_CUTIN, {{"source_role", 1}});
  Settle();
  EXPECT_THAT(Calls("PlaySoundEffectDelay"), IsEmpty());
  // The switch stops the PlaySoundEffectDelay calls, yet this sound is still recorded, as are
  // three voices: one for each attack cut-in and none for the barrage or the status cast.
  EXPECT_EQ(Only(Sounds("fire_tegong")).time, 1750);
  EXPECT_THAT(Events(UI_PLAY_VOICE), SizeIs(3));
}

TEST_F(MoCutIn, StatusCastRaisesItsOwnFigureAndEndsInAFlash) {
  constexpr Text kFigure = "TankBattleUI_PlayBase_MeiMask0_MeiBase_Mei";
  Play(FX_MO_STATUS_CAST_CUTIN, 7, {{"proload_rate", 65}});
  // The rate of 65 becomes the vertical scale, while the horizontal one is -100 for this caster.
  EXPECT_THAT(Look(kFigure), Stands(35000, 0, -100, 65));
  EXPECT_EQ(Look(kFigure).settings["model"], 71);
  EXPECT_THAT(Look(kLayer + "_Large5"), Stands(926000, 288000, 54, 54));
  EXPECT_THAT(Created("bstx-003"), SizeIs(7));
  EXPECT_EQ(Look(kLayer + "_Mid2").z, 250);

  WaitUntil(2699);
  EXPECT_THAT(Pos(kFigure), IsAt(60000, 50000));
  EXPECT_THAT(Pos(kLayer + "_SkillBase"), IsAt(1280000, 25000));
  EXPECT_EQ(Only(Calls("RunLive2dExpression", kFigure)).time, 1200);
  // Rotation adds up past a full turn and is not wrapped back to 0, so a value over 360 is
  // expected.
  EXPECT_GT(Look(kLayer + "_Small1").rotation, 360) << "it goes on turning";

  WaitUntil(2850);
  // The reverse of the attack cut-ins: the layer is gone and the caster's base remains. The flash
  // hangs under "competition" and is not in this list, so it is looked up through its creating
  // call.
  EXPECT_THAT(OnStage(), ElementsAre(Base(7)));
  const std::string flash = Only(Calls("CreateLayer", "White_Base*")).subject;
  EXPECT_EQ(GetUIObjectFather(flash), "competition");
  EXPECT_EQ(Look(flash).opacity, 255);
  EXPECT_TRUE(Look(flash).takes_touches);
  Settle();
  // The flash is fully opaque at 2850, takes touches while it is up, and is removed 300 ms later.
  EXPECT_EQ(Only(Removals(flash)).time, 3150);
}

TEST_F(MoCutIn, StatusCastWithoutARateOrAFacultyShowsAFlatBaseModel) {
  Units(R"({"1": {"faculties": {"1": 0}}})");
  Send(FX_MO_STATUS_CAST_CUTIN, {{"source_role", 1}});
  constexpr Text kFigure = "TankBattleUI_PlayBase_MeiMask0_MeiBase_Mei";
  // With no proload_rate the vertical scale is 0, so the figure has width but no height. Faculty 0
  // gives model 10, against 11 for the same unit's voice in the first test.
  EXPECT_THAT(Look(kFigure), Stands(35000, 0, 100, 0));
  EXPECT_EQ(Look(kFigure).settings["model"], 10);
}

TEST_F(MoCutIn, MachineCannonSlidesInAsTheCasterFallsBack) {
  for (const auto [caster, d] : kSides) {
    SCOPED_TRACE(caster);
    Play(FX_MO_MACHINE_CANNON_CUTIN, caster);
    // With d = 1 the layer starts at 1920000 and the base at -340000, on opposite sides of the
    // centre; with d = -1 they swap sides. SizeIs(d < 0) asks for one flip on the mirrored side
    // and none on the other.
    EXPECT_EQ(Pos(kLayer + "_Layer"), (Point2D{640000 + d * 1280000, 360000}));
    EXPECT_THAT(Calls("SetFlip"), SizeIs(d < 0));
    EXPECT_EQ(Pos(Base(caster)), (Point2D{640000 - d * 980000, 270000}));
    EXPECT_EQ(Look(Base(caster)).opacity, 0);

    WaitUntil(2250);
    // The drift lasts from 250 to 2250, the moment waited for, and the quick entry at 500 overlaps
    // it, so both sets of moves run on the same base.
    EXPECT_THAT(StartedAt(250, Base(caster)),
                ElementsAre(MoveBy(2000, d * 20000, 0), ScaleTo(2000, 105)));
    EXPECT_THAT(StartedAt(500, Base(caster)),
                ElementsAre(MoveTo(250, 640000 - d * 90000, 270000), FadeTo(250, 255)));
    EXPECT_THAT(Times(Calls("SetLive2dPhysicsAcceleration")), ElementsAre(0, 200, 300, 500));
    // The weapon is still at its starting place here, at -160000 for d = 1, and has reached 480000
    // by 2620.
    EXPECT_THAT(Look(kLayer + "_Weapon"), Stands(640000 - d * 800000, 340000, d * 100, 100));

    WaitUntil(2620);
    EXPECT_THAT(Look(Figure(caster)), Stands(35000 - d * 140000, 145000, d * 48, 48));
    EXPECT_THAT(Look(kLayer + "_Weapon"), Stands(640000 - d * 160000, 340000, d * 105, 105));
    EXPECT_EQ(Only(Sounds("mcannon")).time, 2500);
    Settle();
    // The picture appears together with the mcannon sound and lasts until 3940, the end time that
    // the first test gives for this cut-in.
    EXPECT_THAT(Shown("jiguanpao_openfire"),
                ElementsAre(Drawn{2500, 3940, {295000, -178000}, {300, 300}}));
  }
}

TEST_F(MoCutIn, SpecialAttackFiresAfterTheCastersOwnAttackAction) {
  for (const auto [caster, d] : kSides) {
    SCOPED_TRACE(caster);
    Play(FX_MO_SPECIAL_ATTACK_CUTIN, caster, {{"HitNum", 2}});
    WaitUntil(350);
    EXPECT_EQ(Pos(Base(caster)), (Point2D{640000 + d * 10000, 270000}));
    EXPECT_THAT(Look(Figure(caster)), Stands(35000 - d * 125000, 100000, d * 60, 60));
    EXPECT_THAT(Look(kLayer + "_BianKuangXian"), Stands(640000 - d * 210000, 270000, 100, 80));
    EXPECT_THAT(ArgsOf("CreateDifussionLineUINode", ""),
                ElementsAre(kLayer, 1, 100, 150000, d * -70, 0, 360));
    Settle();

    // The moment of firing depends on the caster, and the later times are counted from it. Hit n
    // is drawn 250 * n after it and lasts 1200, so two hits by unit 1 end at 1750 + 500 + 1200 =
    // 3450. Without HitNum the first test sees the end at 2950.
    const Millis fire = caster == 1 ? 1750 : 1550;
    const Point2D muzzle{640000 + d * 180000, 360000};
    EXPECT_THAT(Shown("bisha"),
                ElementsAre(Drawn{200, 700, {640000, 360000}, {d * 160, 160}, 0, 0}));
    EXPECT_THAT(Shown("openfire_tegong"),
                ElementsAre(Drawn{fire + 250, fire + 1450, muzzle, {d * 400, 400}},
                            Drawn{fire + 500, fire + 1700, muzzle, {d * 400, 400}}));
    EXPECT_EQ(Only(Removals(Base(caster))).time, fire + 1700);
  }
}

TEST_F(MoCutIn, TwinCannonLeapsAwayAndHandsOverToTheBarrage) {
  for (const auto [caster, d] : kSides) {
    SCOPED_TRACE(caster);
    Play(FX_MO_TWIN_CANNON_CUTIN, caster);
    EXPECT_THAT(Look(kLayer + "_bg"), Stands(640000 - d * 192000, 360000, d * 150, 150));
    EXPECT_THAT(Look(Base(caster)), Stands(640000 + d * 70000, 270000, d * 100, 100));

    // One millisecond before the end, because the caster's base is removed at 3200 and its figure
    // could not be read after that. An end time of -1 below means that the picture has not been
    // removed yet.
    WaitUntil(3199);
    EXPECT_FALSE(Exists(kLayer + "_BianKuangXian"));
    EXPECT_THAT(Look(kLayer + "_Heixian"), Stands(480000 - d * 380000, 270000, d * 100, 80));
    EXPECT_THAT(Look(Figure(caster)), Stands(-610000, 350000, 15, 15));
    // The first picture's mirrored angle is written as 338, which is 360 - 22, while the second
    // one's is simply negated to -50.
    EXPECT_THAT(
        Shown("lzp-001"),
        ElementsAre(
            Drawn{2100, -1, {480000 - d * 210000, 360000}, {d * 48, 40}, d > 0 ? 22.0 : 338, 900},
            Drawn{2300, -1, {640000 - d * 240000, 350000}, {d * 25, 30}, d * 50, 900}));
    EXPECT_THAT(MovesOf("lzp-001", 1), ElementsAre(MoveBy(500, d * 300000, -357000), Eased(300),
                                                   ScaleBy(500, 600, 600), Eased(200), FadeOut(0)));
    WaitUntil(3200);
    EXPECT_EQ(Only(Events(FX_MO_TWIN_CANNON_BARRAGE)).params["Role_Index"], caster);
  }
}

TEST_F(MoCutIn, BarrageDropsTwoShellsFromTheCastersEdge) {
  for (const auto [caster, d] : kSides) {
    SCOPED_TRACE(caster);
    // source_role is 2 on both passes, so the mirrored positions show that the barrage takes its
    // side from Role_Index.
    Play(FX_MO_TWIN_CANNON_BARRAGE, 2, {{"Role_Index", caster}});
    Settle();
    const double turn = d > 0 ? 25 : 335;
    EXPECT_THAT(
        Shown("lzp-002"),
        ElementsAre(Drawn{600, 2600, {640000 - d * 880000, 840000}, {d * 25, 25}, turn, 900},
                    Drawn{850, 3250, {640000 - d * 880000, 680000}, {d * 20, 20}, turn, 900}));
    // The second shell's actions: two moves in turn, then the last move and the scaling, which
    // start together at 2250.
    EXPECT_THAT(Times(ActionsOn(kLayer + "_Pao2")), ElementsAre(850, 1350, 2250, 2250));
    EXPECT_THAT(MovesOf("lzp-002"),
                ElementsAre(MoveBy(500, d * 330000, -165000), Eased(300),
                            MoveBy(700, d * 60000, -30000), MoveBy(700, d * 1280000, -620000),
                            Eased(300), ScaleBy(700, 600, 600), Eased(200), FadeOut(0)));
    EXPECT_EQ(Only(Created("lzp-006")).time, 500);
    EXPECT_EQ(Pos(kLayer + "_suduxian"), (Point2D{480000 - d * 150000, 270000}));
    EXPECT_EQ(Look(kLayer + "_suduxian").opacity, 192);
  }
}

TEST_F(MoCutIn, CloudsPuffAtRandomSizesAndTheThirdForgetsTheSide) {
  // Replays the draws of the barrage: a size and one unused number for each cloud, then the
  // tenths. Seeding again rewinds the generator, so a draw added, dropped or reordered in the
  // barrage shifts the values expected here.
  SeedRandom(9);
  std::vector<double> sizes;
  for (int cloud = 0; cloud < 3; ++cloud) {
    sizes.push_back(random(120, 180));
    random(1, 6);
  }
  const double tenths = random(6, 7);
  SeedRandom(9);
  Send(FX_MO_TWIN_CANNON_BARRAGE, {{"Role_Index", 7}});

  WaitUntil(1300);
  EXPECT_THAT(Look(kLayer + "_yun3"), Stands(780000, -100000, 120, 120));
  // The moves of no duration put the cloud back in place and at full size before the next puff.
  // Its first growth has a positive width, although the caster is 7 and the other two clouds are
  // measured with negative widths.
  EXPECT_THAT(StartedAt(1300, kLayer + "_yun3"),
              ElementsAre(MoveBy(450, 280000, 500000), MoveBy(0, -280000, -500000), Forever(2),
                          ScaleTo(450, sizes[2] * tenths / 10, sizes[2] * 2 / 3),
                          ScaleTo(0, -sizes[2], sizes[2]), Forever(2)));
  // Half way through their second puff.
  WaitUntil(1100 + 675);
  // A puff shrinks from the full size to two thirds, so its middle is at five sixths: a size of
  // 150 goes to 100 and passes 125. The second puff is used because the first starts from the
  // fixed opening scale, not from the drawn size.
  EXPECT_THAT(Look(kLayer + "_yun1"), Stands(190000, 470000, -sizes[0] * 5 / 6, sizes[0] * 5 / 6));
  WaitUntil(1100 + 900);
  EXPECT_THAT(Look(kLayer + "_yun2"), Stands(560000, 265000, -sizes[1] * 5 / 6, sizes[1] * 5 / 6));
}

}  // namespace
}  // namespace sortie::headless
