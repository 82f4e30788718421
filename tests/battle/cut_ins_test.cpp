/*
 * Plays the skill cut-ins of the CompetitionSkillOne module and checks what they draw, sound, say
 * and leave behind, with times counted from the moment the cut-in is raised. SkillCutIn::Raise
 * builds a new board, lays kWorld and the test's own changes over it, hangs up the hidden portrait
 * nodes and sends the message. A test then either steps the clock with WaitUntil and looks at live
 * nodes, or calls Settle and reads the recorded calls and events. The order matters, because a
 * finished cut-in has removed its layer and the nodes on it can no longer be looked at.
 */
#include "battle/close_up.h"
#include "protocol/forms.h"
#include "protocol/ui_messages.h"
#include "tests/support/shot_test.h"

namespace sortie::headless {
namespace {

using battle::kCutInLayer;

constexpr Text kModule = "CompetitionSkillOne";
constexpr Text kMask = "TankBattleUI_PlayBase_MeiMask1";
// The name spells out the path that Raise builds: the figure hangs in a holder, and the holder
// hangs in the mask.
constexpr Text kFigure = "TankBattleUI_PlayBase_MeiMask1_MeiBase_Mei";

// The tanks' models have weapon pictures and a head centre, the planes' have no style.
constexpr Text kWorld = R"({
  "globals": {"CURRENT_SKILLID": 5, "VOICE_LOAD_TIME": 400},
  "skills": {"5": {"nickname": "Thunder"}},
  "faculties": {"50": {"name": "Gun|AP|Long barrel|spare", "skills": [5]}},
  "frame_lists": {"testbump_a": 10, "paoguan_liudan": 10, "pensheyan": 4, "penshehuo": 3},
  "pictures": {"zd-002": [700000, 720000], "dhhjd-001": [40000, 200000]},
  "appearances": {"101": {"model": 11}, "107": {"model": 11}, "103": {"model": 13}},
  "models": {"11": {"style": [
    {"mode": "Fire_Deviation", "position": [1, 1]}, {"mode": "Fire_Deviation", "position": [30, 12]},
    {"mode": "Head_Center", "position": [1, 1]}, {"mode": "Head_Center", "position": [20, -90]},
    {"mode": "Battle_Fire", "picture": "fire-1"}, {"mode": "Battle_Fire", "picture": "fire-2"},
    {"mode": "Battle_Aim", "picture": "aim-1"}, {"mode": "Battle_Aim", "picture": "aim-2"},
    {"mode": "Battle_Aim", "picture": "aim-3"}, {"mode": "Battle_Aim", "picture": "aim-4"}
  ]}}
})";

class SkillCutIn : public ShotTest {
 protected:
  SkillCutIn() : ShotTest(kModule) {}

  // On a new board, with what the dialogue would have left and `changes` to the world.
  void Raise(FxMessageId cut_in, Unit unit, Text changes = "{}") {
    Restart();
    World(kWorld);
    // Applied after kWorld, so a change wins. A list is replaced as a whole: giving model 11 a
    // style with one Battle_Aim entry also takes away its other aim pictures and its
    // Fire_Deviation.
    World(changes);
    Holder(0, kCaptionBox, kRootLayer);
    // Hidden at the start, so that a visible layer right after Raise proves that the cut-in itself
    // showed it.
    Holder(0, kCutInLayer, battle::kPlayBase).Hide();
    // Three portraits, each a chain of mask, holder and figure. Every parent is made before the
    // child that names it.
    for (const Id number : {1, 2, 3}) {
      const battle::CutInFigure names(number);
      Holder(0, names.mask, kCutInLayer).Hide();
      Holder(0, names.holder, names.mask);
      Holder(0, names.figure, names.holder);
    }
    // Drops what the setup recorded, so that counts and times belong to the cut-in alone.
    ForgetTimeline();
    // The tests look for both names again: "boom" is the sound of a tank's shot, "openfire" the
    // flash that an aircraft's aimed cut-in draws.
    Send(cut_in, {{"source_role", unit}, {"fire_sound", "boom"}, {"Fire_Frame", "openfire"}});
  }

  static const SceneNode& OnLayer(Text suffix) { return Look(kCutInLayer + suffix); }
  static Point2D PosOnLayer(Text suffix) { return Pos(kCutInLayer + suffix); }
  // The figure hangs three levels below the layer, so its place is asked for with GetUIPos and its
  // last argument true. In the aimed shot the two sides mirror each other on a screen 1280000
  // wide: 580000 for the own tank, 1280000 - 580000 = 700000 for the enemy's.
  static Point2D FigureOnScreen() {
    return {GetUIPos(kFigure, kX, true), GetUIPos(kFigure, kY, true)};
  }
};

// One row for each message and unit. `played` is the message that the raised one becomes for that
// unit, and the lists hold every time at which the caption box goes, the shot sounds or a voice
// speaks. With VOICE_LOAD_TIME at 400, a tank's aimed shot at 3150 is followed by a voice at 3150
// + 400 = 3550.
TEST_F(SkillCutIn, EachSideGetsItsOwnShowWhichLeavesNothingAndKeepsThePacing) {
  struct Case {
    FxMessageId raised;
    Unit unit;
    FxMessageId played;
    Millis end;
    // Empty when the cut-in leaves the caption box alone, as the howitzer does. Otherwise the box
    // may go before or after the layer: 1800 against 3300 for the face, 4550 against 4100 for a
    // tank's aimed shot.
    std::vector<Millis> caption_goes;
    std::vector<Millis> fire_sound;
    std::vector<Millis> voices;
  };
  // clang-format off
  const Case cases[] = {
      {FX_CUTIN_AIM_FIRE, kTank, FxMessageId{10601}, 4100, {4550}, {3150}, {400, 3550}},
      {FX_CUTIN_AIM_FIRE, kEnemyTank, FxMessageId{10602}, 4100, {4550}, {3150}, {400, 3550}},
      {FX_CUTIN_AIM_FIRE, kPlane, FxMessageId{10613}, 3270, {3720}, {}, {400}},
      {FX_CUTIN_AIM_FIRE, kEnemyPlane, FxMessageId{10614}, 3270, {3720}, {}, {400}},
      {FX_CUTIN_AIM_FIRE_REVERSE, kEnemyPlane, FxMessageId{10614}, 3270, {3720}, {}, {400}},
      {FX_CUTIN_ROCKET_LAUNCH, kTank, FxMessageId{10604}, 4000, {5000}, {4000}, {0}},
      {FX_CUTIN_ROCKET_LAUNCH, kEnemyTank, FxMessageId{10605}, 4000, {5000}, {4000}, {0}},
      {FX_CUTIN_FACE_CLOSEUP, kTank, FxMessageId{10608}, 3300, {1800}, {3300}, {400, 1100}},
      {FX_CUTIN_FACE_CLOSEUP, kEnemyTank, FxMessageId{10607}, 3300, {1800}, {3300}, {400, 1100}},
      {FX_CUTIN_HOWITZER, kTank, FxMessageId{10635}, 5850, {}, {4050}, {0}},
      {FX_CUTIN_HOWITZER, kEnemyTank, FxMessageId{10636}, 5850, {}, {4050}, {0}},
  };
  // clang-format on
  for (const Case& row : cases) {
    SCOPED_TRACE(Concat(row.raised, " of ", row.unit));
    Raise(row.raised, row.unit);
    EXPECT_TRUE(Look(kCutInLayer).visible);
    Settle();
    // The last cue has to be the side's own message, at time 0, so the raised message is passed on
    // without delay.
    EXPECT_EQ(Cued().back(), (std::pair<Millis, FxMessageId>{0, row.played}));
    EXPECT_EQ(Only(Events(row.played)).params["fire_sound"], "boom");
    EXPECT_EQ(Only(Removals(kCutInLayer)).time, row.end);
    EXPECT_EQ(Times(Removals(kCaptionBox)), row.caption_goes);
    EXPECT_EQ(Times(Sounds("boom")), row.fire_sound);
    EXPECT_EQ(Times(Events(UI_PLAY_VOICE)), row.voices);
    EXPECT_THAT(Calls("SetCompetitionCustomTime"), IsEmpty());
    // A removal may be dropped, as a node can be taken down twice. Any other dropped call fails
    // the test and names its subject.
    for (const Entry& call : Dropped()) EXPECT_EQ(call.call, "RemoveUINode") << call.subject;
    EXPECT_THAT(GetNodeAllChildren(kBattleLayer, true),
                testing::Not(testing::Contains(testing::ContainsRegex("_Mei|Daodan_|White_"))));

    // Switching the sound off silences the effects. The voices go out as messages at the same
    // times as before, even with Voice off, so the cut-in does not apply that setting itself.
    Raise(row.raised, row.unit, R"({"storage": {"Sound": "Off", "Voice": "Off"}})");
    Settle();
    EXPECT_THAT(Calls("PlaySoundEffectDelay"), IsEmpty());
    EXPECT_EQ(Times(Events(UI_PLAY_VOICE)), row.voices);

    // Emptying the battle's queue before the clock runs must take the layer's removal with it.
    // That the layer is still there after Settle proves the removal was scheduled in that queue.
    Raise(row.raised, row.unit);
    CleanupQueuePRI(battle::kBattleQueue);
    Settle();
    EXPECT_TRUE(Exists(kCutInLayer));
  }
}

TEST_F(SkillCutIn, PortraitsTrailInAndTheFirstActsAndSpeaks) {
  Raise(FX_CUTIN_AIM_FIRE, kTank);
  // By 650 the first portrait has arrived: fully opaque and at its side's place.
  WaitUntil(650);
  EXPECT_EQ(FigureOnScreen(), (Point2D{580000, 450000}));
  EXPECT_EQ(Look(kMask).opacity, 255);
  Settle();
  EXPECT_EQ(ActionsOn("TankBattleUI_PlayBase_MeiMask2").at(0).actions,
            ActionList{FadeTo(850, 150)});
  // The third portrait goes at 1050 and is named again when the whole cut-in ends at 4100, so one
  // removal finds nothing left to remove.
  EXPECT_THAT(Times(Removals("TankBattleUI_PlayBase_MeiMask3")), ElementsAre(1050, 4100));
  EXPECT_THAT(Times(Calls("SetLive2dPhysicsAcceleration", kFigure)),
              ElementsAre(650, 850, 950, 1150));
  EXPECT_THAT(Times(Calls("PlayArmatureAction")), ElementsAre(0, 1550));
  EXPECT_EQ(Only(Calls("RunLive2dExpression", kFigure)).time, 1750);

  const Entries voices = Events(UI_PLAY_VOICE);
  EXPECT_EQ(voices.at(0).params["Attri_Label"], 1012);
  EXPECT_EQ(voices.at(1).params["Attri_Label"], 1022);
  // The own tank's appearance, 101, has model 11 in kWorld. The second voice carries that model
  // together with the figure that is to speak.
  EXPECT_EQ(voices.at(1).params["Model_ID"], 11);
  EXPECT_EQ(voices.at(1).params["ModelControl"], kFigure);
}

// The aimed labels of the two tanks mirror in x, 1280000 - 1235000 = 45000, but not in y, 284000
// against 272000. The howitzer's do not mirror at all, 1180000 against 50000, so one side's
// numbers cannot be worked out from the other's.
TEST_F(SkillCutIn, LabelsNameTheWeaponAndEndWhereTheirCutInWantsThem) {
  struct Case {
    FxMessageId cut_in;
    Unit unit;
    Text suffix;
    Point2D faculty;
    Point2D nickname;
    double anchor;
    double rotation;
  };
  for (const Case& row : std::initializer_list<Case>{
           {FX_CUTIN_AIM_FIRE,
            kTank,
            "_WeaponText",
            {1235000, 284000},
            {1092000, 217000},
            100,
            -13},
           {FX_CUTIN_AIM_FIRE, kEnemyTank, "_WeaponText", {45000, 272000}, {188000, 217000}, 0, 13},
           {FX_CUTIN_AIM_FIRE,
            kEnemyPlane,
            "_WeaponText",
            {120000, 174000},
            {120000, 100000},
            0,
            0},
           {FX_CUTIN_ROCKET_LAUNCH,
            kEnemyTank,
            "_WeaponFont",
            {50000, 120000},
            {50000, 65000},
            0,
            0},
           {FX_CUTIN_HOWITZER, kTank, "_WeaponFont", {1180000, 510000}, {1180000, 455000}, 100, 0},
           {FX_CUTIN_HOWITZER, kEnemyTank, "_WeaponFont", {50000, 510000}, {50000, 455000}, 0, 0},
       }) {
    SCOPED_TRACE(Concat(row.cut_in, " of ", row.unit));
    Raise(row.cut_in, row.unit);
    WaitUntil(800);
    EXPECT_EQ(PosOnLayer(row.suffix + "1"), row.faculty);
    EXPECT_EQ(PosOnLayer(row.suffix + "2"), row.nickname);
    // The third part of the faculty name "Gun|AP|Long barrel|spare", split at the bars. The
    // faculty is found through its list of skills, which holds skill 5.
    EXPECT_EQ(OnLayer(row.suffix + "1").text, "Long barrel");
    const SceneNode& nickname = OnLayer(row.suffix + "2");
    EXPECT_EQ(nickname.text, "Thunder");
    EXPECT_EQ(nickname.anchor.x, row.anchor);
    EXPECT_EQ(nickname.rotation, row.rotation);
    EXPECT_EQ(nickname.opacity, 255);
    EXPECT_EQ(nickname.scale_y, 100);
  }

  // No faculty lists skill 6, so the label exists but stays empty.
  Raise(FX_CUTIN_ROCKET_LAUNCH, kTank, R"({"globals": {"CURRENT_SKILLID": 6}})");
  EXPECT_EQ(OnLayer("_WeaponFont1").text, "");
}

TEST_F(SkillCutIn, TheWeaponAimsAndFiresInItsWindow) {
  Raise(FX_CUTIN_AIM_FIRE, kEnemyTank);
  WaitUntil(2900);
  EXPECT_EQ(OnLayer("_suduxian").picture, "suduxianbai_red");
  EXPECT_EQ(PosOnLayer("_suduxian"), (Point2D{-1020000, 320000}));
  EXPECT_EQ(PosOnLayer("_WeaponBase"), (Point2D{640000, 200000}));
  EXPECT_EQ(PosOnLayer("_WeaponMask"), (Point2D{450000, 206000}));
  EXPECT_EQ(FigureOnScreen(), (Point2D{700000, 450000}));
  EXPECT_EQ(OnLayer("_Weapon1").opacity, 120);
  EXPECT_EQ(OnLayer("_Weapon2").opacity, 150);
  EXPECT_EQ(OnLayer("_Weapon3").picture, "aim-3");
  // The same node changes from aim-3 to fire-1 at 3150, the moment at which a tank's shot sounds.
  WaitUntil(3150);
  EXPECT_EQ(OnLayer("_Weapon3").picture, "fire-1");
  WaitUntil(3500);
  EXPECT_EQ(Look("TankBattleUI_PlayBase_Cannon").parent->picture, "fire-2");
  Settle();
  EXPECT_THAT(Shown("aim-2"), ElementsAre(Drawn{2550, 2950, {50000, 70000}, {-100, 100}, 0, 0}));
  // Placed by the second Fire_Deviation of model 11: (30, 12) times 10000 gives (300000, 120000).
  EXPECT_THAT(Shown("testbump_a"),
              ElementsAre(Drawn{3500, 4100, {300000, 120000}, {-100, 100}, 0, 600}));
  EXPECT_EQ(Only(Calls("CreateLayer", "White_Base*")).time, 4100);

  // This style has neither a third aim picture nor a Fire_Deviation. The weapon node stays without
  // a picture and the cannon stays at the origin, and the cut-in still has to run.
  Raise(FX_CUTIN_AIM_FIRE, kTank,
        R"({"models": {"11": {"style": [{"mode": "Battle_Aim", "picture": "aim-1"}]}}})");
  WaitUntil(3500);
  EXPECT_EQ(OnLayer("_Weapon3").picture, "");
  EXPECT_EQ(Pos("TankBattleUI_PlayBase_Cannon"), (Point2D{0, 0}));
}

// The own plane's model has no style in kWorld. Its cut-in draws the Fire_Frame that Raise sent
// and plays fire_apds at the same moment, 2250, in place of fire_sound.
TEST_F(SkillCutIn, WithoutAimPicturesTheShotsOwnFlashFires) {
  Raise(FX_CUTIN_AIM_FIRE, kPlane);
  WaitUntil(650);
  EXPECT_EQ(OnLayer("_suduxian").picture, "suduxianlan");
  EXPECT_EQ(FigureOnScreen(), (Point2D{580000, 450000}));
  Settle();
  EXPECT_THAT(Sounds("start_attack"), SizeIs(1));
  EXPECT_THAT(Sounds("enemy_sound_001"), SizeIs(1));
  EXPECT_EQ(Only(Sounds("fire_apds")).time, 2250);
  EXPECT_THAT(Shown("openfire"), ElementsAre(Drawn{2250, 2770, {960000, 360000}, {480, 480}}));
  EXPECT_THAT(Created("zd-015"), IsEmpty());

  // Both messages lead to the same show for an enemy plane. Its flash is mirrored: x is 1280000 -
  // 960000 = 320000 and the x scale is negated.
  for (const FxMessageId raised : {FX_CUTIN_AIM_FIRE, FX_CUTIN_AIM_FIRE_REVERSE}) {
    Raise(raised, kEnemyPlane);
    Settle();
    EXPECT_THAT(Cued(), SizeIs(2));
    EXPECT_THAT(Sounds("enemy_sound_001"), SizeIs(1));
    EXPECT_THAT(Created("suduxianbai_red"), IsEmpty());
    EXPECT_THAT(Shown("openfire"), ElementsAre(Drawn{2250, 2770, {320000, 360000}, {-480, 480}}));
  }
}

TEST_F(SkillCutIn, TwoRocketsLiftOffInTheOtherHalf) {
  // `column` is the x at which the first rocket rises. The figure stands in the other half: for
  // the own tank at 1280000 - 960000 = 320000.
  for (const auto& [unit, column, mirror, mask] :
       {std::tuple{kTank, 960000.0, 1.0, "zd-003"}, {kEnemyTank, 320000.0, -1.0, "zd-004"}}) {
    Raise(FX_CUTIN_ROCKET_LAUNCH, unit);
    WaitUntil(500);
    EXPECT_EQ(FigureOnScreen(), (Point2D{1280000 - column, 280000}));
    EXPECT_EQ(Look(kMask + "_Image").picture, mask);
    EXPECT_EQ(OnLayer("_LeftBase").x, unit == kTank ? 0 : 700000);
    EXPECT_EQ(OnLayer("_MidLine").z, 600);
    WaitUntil(3300);
    // A reference to a live node. It is used before Settle, which runs past the removal of the
    // layer that holds it.
    const SceneNode& first = Look(Created("dhhjd-001").at(0).subject);
    EXPECT_EQ((Point2D{first.x, first.y}), (Point2D{column, 935000}));
    EXPECT_EQ(first.children.at(0)->scale_x, mirror * 220);
    Settle();

    EXPECT_EQ(Only(Sounds("fire_rp")).time, 1700);
    const Point2D scale{mirror * 200, 100};
    // The 4 frames of pensheyan last 480, which is 120 a frame, and the 3 of penshehuo last 360.
    // The second rocket follows 600 later and stands 125000 to the left on both sides; that offset
    // is not mirrored.
    EXPECT_THAT(Shown("pensheyan"),
                ElementsAre(Drawn{2200, 2680, {column, -100000}, scale, 0, 50},
                            Drawn{2800, 3280, {column - 125000, -100000}, scale, 0, 50}));
    EXPECT_EQ(Shown("penshehuo").at(0), (Drawn{2300, 2660, {column, -35000}, scale, 0, 50}));
    EXPECT_EQ(Only(Created("baisuduxian")).time, 2700);
  }
}

// The stop is (480000, 250000), moved by the model's second Head_Center, (20, -90), times 1000.
// Its x part runs against the direction: 480000 - 20000 = 460000 for the own tank, 480000 + 20000
// = 500000 for the enemy's, with y at 250000 - 90000 = 160000. The plane has no head centre and
// stops at the unmoved point.
TEST_F(SkillCutIn, TheFaceStopsByItsHeadCentre) {
  for (const auto& [unit, stop, direction] : {std::tuple{kTank, Point2D{460000, 160000}, 1.0},
                                              {kEnemyTank, {500000, 160000}, -1.0},
                                              {kPlane, {480000, 250000}, 1.0}}) {
    Raise(FX_CUTIN_FACE_CLOSEUP, unit, R"({"storage": {"Sound": "Off"}})");
    EXPECT_FALSE(Look(kMask).visible);
    WaitUntil(900);
    EXPECT_TRUE(Look(kMask).visible);
    EXPECT_EQ(Pos(kFigure), stop);
    EXPECT_EQ(Look(kFigure).scale_x, direction * 60);
    EXPECT_EQ(OnLayer("_suduxian").scale_y, 100);
    WaitUntil(2200);
    EXPECT_EQ(Pos(kFigure).x, stop.x + direction * 2000000);
    EXPECT_EQ(PosOnLayer("_suduxian"), (Point2D{direction * 1280000, 250000}));

    EXPECT_THAT(Shown("zd-008"),
                ElementsAre(Drawn{600, 1800, {direction * 2560000, 170000}, {100, 100}, 0, 0},
                            Drawn{600, 1800, {direction * 2560000, 300000}, {75, 100}, 0, 0}));
    EXPECT_EQ(Shown("zdjm-030").at(0).until, 1300);
    EXPECT_EQ(Shown("zdjm-031").at(0).until, 1900);
    // This sound goes out as a message, so switching Sound off does not hold it back.
    EXPECT_EQ(Only(Events(UI_PLAY_SOUND)).params["Sound"], "bubingfadong");
    // Unlike the aimed shot, the face's second voice names no figure to speak.
    EXPECT_EQ(Events(UI_PLAY_VOICE).at(1).params["ModelControl"], "");
  }
}

TEST_F(SkillCutIn, TheHowitzerCountsFromBeforeItsStart) {
  Raise(FX_CUTIN_HOWITZER, kTank);
  WaitUntil(500);
  EXPECT_EQ(FigureOnScreen(), (Point2D{320000, 420000}));
  EXPECT_EQ(Look(kFigure).scale_y, 80);
  EXPECT_EQ(Look(kMask + "_Image").picture, " ");
  EXPECT_EQ(Look(kMask).z, 205);

  Raise(FX_CUTIN_HOWITZER, kEnemyTank);
  EXPECT_EQ(Look(kFigure).scale_x, -80);
  // The height is not scaled alike on the two sides: 80 for the own tank, 100 for the enemy's.
  EXPECT_EQ(Look(kFigure).scale_y, 100);
  // Read before the clock has run, so zd-009 is still up and has -1 as its end.
  EXPECT_THAT(Shown("zd-009"), ElementsAre(Drawn{0, -1, {1280000, 0}, {-100, 100}, 0, 200}));
  Settle();
  EXPECT_THAT(Times(CallsOn("paoguan_liudan", "SetOpacity")), ElementsAre(0, 250, 750));
  EXPECT_EQ(Only(CallsOn("paoguan_liudan", "SetUINodeAction")).time, 4050);
  // The two moves cancel out. Starting at 4050 they take 100 + 200 = 300, so paoji appears at
  // 4350, when the barrel is back in place.
  EXPECT_THAT(MovesOf("paoguan_liudan"),
              ElementsAre(MoveBy(100, 150000, -50000), MoveBy(200, -150000, 50000)));
  EXPECT_THAT(Shown("paoji"),
              ElementsAre(Drawn{4350, 5100, {820000, 350000}, {-150, 150}, -30, 230}));
}

}  // namespace
}  // namespace sortie::headless
