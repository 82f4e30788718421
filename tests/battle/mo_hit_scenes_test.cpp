/*
 * Plays the MO hit scenes by themselves, without the skill that leads up to them, and compares
 * what the host records with exact times, places and sizes. A test puts up the target's duel image
 * and a hidden target panel, writes the shared result, sends the scene's message, then lets the
 * clock run to a chosen moment or to the end. The current scenes go by the global result, while
 * the older twin cannon goes by the one in the message. Where both sides are tried, a sign of 1 or
 * -1 mirrors the expected numbers.
 */
#include "tests/battle/mo_fixture.h"

namespace sortie::headless {
namespace {

constexpr Text kBurst = "behit_tegong_c";
constexpr Text kMarker = "zd-060";

class MoHitScene : public MoTest {
 protected:
  // `count` is the number of shells or salvos.
  void Play(FxMessageId scene, Unit target, Text result, Id count = 1) {
    // A test that seeds the random numbers, switches triggers or changes the world calls Begin
    // instead, or this restart would come between its setup and the scene.
    Restart();
    Begin(scene, target, result, count);
  }
  static void Begin(FxMessageId scene, Unit target, Text result, Id count = 1) {
    PlaceImage(target);
    Holder(0, kPanel, battle::kPlayBase).Hide();
    global::AOE_HIT_RESULT.Set(result);
    // hit_result stays Far whatever result is passed, so a scene that reads the message instead of
    // the global gives itself away. Role 8 does the same for a scene that picks the wrong target
    // key.
    Send(scene, {{"Role_Index", target},
                 {"target_role", 8},
                 {"HitNum", count},
                 {"Shoot_RoundNum", count},
                 {"hit_result", "Far"}});
  }
};

TEST_F(MoHitScene, ResultDecidesTheReactionAndTheEnd) {
  constexpr Millis kNever = -1;
  const struct {
    FxMessageId scene;
    Text result;
    Id count;
    // Counts below 1 play as 0. Each shell of the special attack adds 50 to the marker and panel
    // times and 250 to the last two, so Far with 4 gives 2250 + 200 = 2450 and 6125 + 1000 = 7125.
    // Each twin cannon salvo adds 800 throughout: Close with 3 shows the marker at 950 + 2400 =
    // 3350.
    Millis marker, wince, panel, lines_go, stage_goes;
  } kCases[] = {
      {FX_MO_SPECIAL_ATTACK_HITS, "Common", 1, kNever, kNever, 2560, 2760, 6375},
      {FX_MO_SPECIAL_ATTACK_HITS, "Far", 4, 2450, kNever, 2710, 3510, 7125},
      {FX_MO_SPECIAL_ATTACK_HITS, "Miss", 0, 2250, kNever, 2510, 2510, 6125},
      {FX_MO_SPECIAL_ATTACK_HITS, "Miss", -3, 2250, kNever, 2510, 2510, 6125},
      {FX_MO_MACHINE_CANNON_HITS, "", 1, kNever, 3685, 3685, 3685, 7035},
      {FX_MO_MACHINE_CANNON_HITS, "Miss", 1, 1300, kNever, 3685, 3685, 6145},
      {FX_MO_MACHINE_CANNON_HITS, "Close", 1, kNever, kNever, 3685, 3685, 6145},
      {FX_MO_TWIN_CANNON_HITS, "LIFT", 1, kNever, 2400, 2400, 2400, 8400},
      {FX_MO_TWIN_CANNON_HITS, "Close", 3, 3350, kNever, 4000, 9350, 9350},
      {FX_MO_TWIN_CANNON_HITS, "Common", 0, kNever, 1600, 1600, 1600, 7600},
      {FX_MO_TWIN_CANNON_HITS, "Miss", -2, 950, kNever, 1600, 6950, 6950},
  };
  const auto when = [](const Entries& entries) {
    return entries.empty() ? -1 : Only(entries).time;
  };
  for (const auto& hit : kCases) {
    SCOPED_TRACE(Concat(hit.scene, " ", hit.result, " x ", hit.count));
    Restart();
    global::ENCRYPT_AOE_ARRAY.Set(IdList{7, 8});
    Begin(hit.scene, 7, hit.result, hit.count);
    Settle();
    EXPECT_EQ(when(Created(kMarker)), hit.marker);
    EXPECT_EQ(when(Calls("RunLive2dExpression", Figure(7))), hit.wince);
    EXPECT_EQ(Last(Calls("SetVisible", kPanel)).time, hit.panel);
    EXPECT_EQ(First(Removals(kLayer + "_BianKuangXian")).time, hit.lines_go);
    EXPECT_EQ(when(Removals(kLayer)), hit.stage_goes);
    EXPECT_THAT(OnStage(), IsEmpty());
    if (hit.count < 1) {
      // The bool serves as the count: with no shell in flight there is one burst if the target
      // winces and none if it does not.
      EXPECT_THAT(Created(kBurst), SizeIs(hit.wince != kNever));
    }
  }
}

TEST_F(MoHitScene, CameraZoomsOnTheTargetsSide) {
  const struct {
    FxMessageId scene;
    double offset, first_scale;
    Point2D move;
    double last_scale, lines;
  } kCases[] = {
      {FX_MO_SPECIAL_ATTACK_HITS, 145000, 50, {-110000, -10000}, 15, 320000},
      {FX_MO_MACHINE_CANNON_HITS, 85000, 50, {-70000, -10000}, 20, 270000},
      {FX_MO_TWIN_CANNON_HITS, 105000, 2, {110000, -25000}, 17, 0},
  };
  for (const auto& set : kCases) {
    for (const auto [target, d] : kSides) {
      SCOPED_TRACE(Concat(set.scene, " on ", target));
      Play(set.scene, target, "Common");
      EXPECT_EQ(Pos(Base(target)), (Point2D{640000 - d * set.offset, 270000}));
      EXPECT_EQ(Look(Base(target)).opacity, 255);
      EXPECT_EQ(Pos(Base(target) + "_Image"), (Point2D{-42000, -16000}));
      EXPECT_THAT(Look(Figure(target)), Stands(35000, 0, d * set.first_scale, set.first_scale));
      WaitUntil(1150);
      // The sign goes into x and into the x scale, which turns the figure round, but not into y.
      // After the special attack's zoom unit 1 is at 35000 - 110000 = -75000 and unit 7 at 145000.
      EXPECT_THAT(Look(Figure(target)),
                  Stands(35000 + d * set.move.x, set.move.y, d * set.last_scale, set.last_scale));
      EXPECT_EQ(Pos(kLayer + "_BianKuangXian"), (Point2D{640000 - d * set.lines, 250000}));
      Settle();
      EXPECT_FALSE(Look(kPanel).visible) << "one target has no panel to show";
    }
  }
}

TEST_F(MoHitScene, MissMarkerRisesAsTheTargetDodges) {
  Play(FX_MO_TWIN_CANNON_HITS, 7, "Miss");
  WaitUntil(1750);
  const std::string marker = GetUIObjectFather(Only(Created(kMarker)).subject);
  EXPECT_EQ(Pos(marker), (Point2D{580000, 350000}));
  EXPECT_THAT(StartedAt(1750, marker),
              ElementsAre(ArcTo(1500, {500000, 372000}, {500000, 400000}, 1600)));
  EXPECT_THAT(StartedAt(1750, Figure(7)), ElementsAre(MoveBy(150, -90000, 0)));
  Settle();
  EXPECT_THAT(StartedAt(2550, marker + "_Miss"), ElementsAre(FadeOut(800)));
  EXPECT_EQ(Only(Removals(marker)).time, 3250);
  EXPECT_THAT(StartedAt(2100, Figure(7)), SizeIs(3)) << "the first blast still rocks it";
  // The salvo's second blast comes 200 after the first. By then the figure has dodged, and nothing
  // may start on it.
  EXPECT_THAT(StartedAt(2300, Figure(7)), IsEmpty());
}

TEST_F(MoHitScene, SpecialAttackShellsDiveFromTheirOwnCorners) {
  Play(FX_MO_SPECIAL_ATTACK_HITS, 7, "Common", 5);
  // Four shells have a start and an angle of their own. The fifth gets zeros for both and still
  // has to fly and burst like the rest.
  const std::pair<Point2D, double> kStarts[] = {{{-160000, 820000}, 0},
                                                {{-210000, 420000}, -25},
                                                {{-260000, 120000}, -40},
                                                {{340000, -300000}, -65},
                                                {{0, 0}, 0}};
  int shell = 0;
  for (const auto& [start, rotation] : kStarts) {
    const std::string name = Concat("Daodan_TeGongCannon", ++shell);
    WaitUntil(1600 + 250 * shell);
    EXPECT_THAT(Look(name), Stands(start.x, start.y, 180, 180));
    EXPECT_EQ(Look(name).rotation, rotation);
    Wait(50);
    EXPECT_THAT(StartedAt(Now(), name), ElementsAre(MoveTo(750, 840000, 242000 - 12000 * shell),
                                                    Eased(250), ScaleTo(750, 20), Eased(250)));
  }
  Settle();
  // Bursts come 200 apart though launches are 250 apart, and the first waits 50 longer for each
  // shell: 2710 + 5 * 50 = 2960, against 2760 for a single one.
  EXPECT_THAT(Times(Created(kBurst)), ElementsAre(2960, 3160, 3360, 3560, 3760));
  EXPECT_EQ(Only(Sounds("on_hit_tegong")).time, 1650);
  EXPECT_THAT(StartedAt(2970, Figure(7)), testing::Contains(MoveBy(35, 0, 15000)));
}

TEST_F(MoHitScene, OnlyAPlainMissMovesTheBurstAndEveryBurstShakesTheStage) {
  // Against Far, a Miss lands 150000 further left and 30000 less in y. Its burst is half the size
  // and has z 870 instead of 900.
  const struct {
    Text result;
    Point2D landing;
    Drawn burst;
  } kCases[] = {
      {"Miss", {290000, 200000}, {2760, 3360, {340000, 200000}, {150, 150}, 0, 870}},
      {"Far", {440000, 230000}, {2760, 3360, {490000, 230000}, {300, 300}, 0, 900}},
  };
  for (const auto& miss : kCases) {
    SCOPED_TRACE(miss.result);
    Play(FX_MO_SPECIAL_ATTACK_HITS, 1, miss.result);
    WaitUntil(2759);
    EXPECT_THAT(Pos("Daodan_TeGongCannon1"), IsAt(miss.landing.x, miss.landing.y));
    EXPECT_EQ(Pos(kLayer + "_LandLine3"), (Point2D{460000, 240000}));

    // Within 50 ms of the burst the layer, the land, the unit and the shell are all pushed 25000
    // in y, the unit from 270000 to 295000. By 3560 the unit is back.
    WaitUntil(2810);
    EXPECT_FALSE(Exists(kLayer + "_LandLine3"));
    EXPECT_THAT(Pos(kLayer + "_Layer"), IsAt(640000, 385000));
    EXPECT_THAT(Look(kLayer + "_Land"), Stands(640000, 435000, 120, 120));
    EXPECT_THAT(Pos(Base(1)), IsAt(495000, 295000));
    EXPECT_THAT(Pos("Daodan_TeGongCannon1"),
                IsAt(miss.burst.position.x, miss.burst.position.y + 25000));
    WaitUntil(3560);
    EXPECT_THAT(Pos(Base(1)), IsAt(495000, 270000));
    EXPECT_THAT(Shown(kBurst), ElementsAre(miss.burst));
  }
}

TEST_F(MoHitScene, MachineCannonDrawsAPathForEachShell) {
  SeedRandom(4);
  Begin(FX_MO_MACHINE_CANNON_HITS, 7, "Common");
  Settle();
  const std::vector<Drawn> shells = Shown("jgp-006");
  const std::vector<Drawn> blasts = Shown("behit_jiguanpao_a");
  // The message asks for 1, but this scene fires 16. The loop below indexes both lists, hence the
  // ASSERT.
  ASSERT_THAT(shells, SizeIs(16));
  ASSERT_THAT(blasts, SizeIs(16));

  // The same seed lets the test draw the numbers the scene drew, as long as the calls below keep
  // the scene's order, one full set for each shell. Moving or dropping a draw shifts all that
  // follow.
  SeedRandom(4);
  for (std::size_t shell = 0; shell < 16; ++shell) {
    SCOPED_TRACE(shell);
    const double earlier = static_cast<double>(shell);
    const Millis fired = 1100 + 135 * earlier;
    const double step = random(-6000, 6000);
    const double start = 640000 - random(700000, 1000000);
    const double landing_x = 640000 - random(-180000, -90000) + earlier * step;
    const double blast_x = landing_x - random(-10000, 40000);
    // Start and landing share this height, so it shifts the whole path and leaves 600000 to 640000
    // in y between its ends.
    const double height = random(0, 200000);
    const double landing_y = height + random(80000, 120000);
    const double blast_y = landing_y + random(0, 20000);
    // Braces evaluate from left to right, so x is drawn before y. Function arguments would promise
    // no such order.
    const Point2D near{random(100, 160), random(120, 200)};
    const Point2D far{-random(-16, -10), random(12, 20)};
    const double size = random(100, 150);
    EXPECT_EQ(shells[shell], (Drawn{fired, fired + 550, {start, 720000 + height}, near, 0, 900}));
    EXPECT_THAT(MovesOf("jgp-006", shell),
                ElementsAre(MoveTo(300, landing_x, landing_y), ScaleTo(300, far.x, far.y)));
    EXPECT_EQ(blasts[shell],
              (Drawn{fired + 560, fired + 920, {blast_x, blast_y}, {-size, size}, 0, 900}));
    // The knocks alternate in y and cancel out over 16 shells, while the sideways step after each
    // one is not taken back.
    EXPECT_THAT(StartedAt(fired + 560, Figure(7)),
                ElementsAre(MoveBy(40, 0, shell % 2 ? -5000 : 5000)));
    EXPECT_THAT(StartedAt(fired + 600, Figure(7)), ElementsAre(MoveBy(40, step, 0)));
  }
  EXPECT_THAT(Shown(kBurst), ElementsAre(Drawn{3685, 4935, {540000, 520000}, {-750, 750}, 0, 900}));
  EXPECT_THAT(Sounds("onhit_ap"), SizeIs(16));
  EXPECT_EQ(Only(Sounds("on_hit_tegong")).time, 3685);
}

TEST_F(MoHitScene, MachineCannonMissDriftsAwayUnderTheDarkenedSky) {
  Play(FX_MO_MACHINE_CANNON_HITS, 1, "Miss");
  WaitUntil(3500);
  EXPECT_EQ(Look(kLayer + "_Layer_BlackLayer").colour, "SC_163");
  const SceneNode& barrel = Look("TankBattleUI_PlayBase_GunImage");
  EXPECT_EQ(barrel.x, 1280000);
  EXPECT_EQ(barrel.size.x, 1280000);
  EXPECT_TRUE(barrel.settings.Has("SetFlip"));
  // The zoom leaves unit 1 at 35000 - 70000 = -35000 with scale 20. By 3500 the missed figure has
  // drifted 180000 further and shrunk to 16.
  EXPECT_THAT(Look(Figure(1)), Stands(145000, -10000, 16, 16));
  EXPECT_EQ(Only(Sounds("miss")).time, 1300);
  EXPECT_THAT(Shown("behit_jiguanpao_a"), testing::Each(testing::Field(&Drawn::z, 870)));
}

TEST_F(MoHitScene, WithTheSoundOffOnlyTheRequestsAreLeft) {
  const struct {
    FxMessageId scene;
    Text result;
    std::vector<std::pair<Millis, std::string>> requests;
  } kCases[] = {
      {FX_MO_SPECIAL_ATTACK_HITS, "Common", {{1650, "on_hit_tegong"}}},
      {FX_MO_MACHINE_CANNON_HITS, "Common", {{3685, "on_hit_tegong"}}},
      {FX_MO_MACHINE_CANNON_HITS, "Miss", {{1300, "miss"}}},
      {FX_MO_TWIN_CANNON_HITS, "Common", {}},
  };
  for (const auto& [scene, result, requests] : kCases) {
    SCOPED_TRACE(Concat(scene, " ", result));
    Restart();
    World(R"({"storage": {"Sound": "Off"}})");
    Begin(scene, 7, result, 2);
    Settle();
    // The setting stops the direct play calls, but a scene's UI_PLAY_SOUND request still goes out
    // at its usual time.
    EXPECT_THAT(Calls("PlaySoundEffectDelay"), IsEmpty());
    std::vector<std::pair<Millis, std::string>> sent;
    for (const Entry& request : Events(UI_PLAY_SOUND))
      sent.emplace_back(request.time, request.params["Sound"].String());
    EXPECT_EQ(sent, requests);
  }
}

TEST_F(MoHitScene, TwinCannonShellsFlyOutAndComeBackInPairs) {
  Play(FX_MO_TWIN_CANNON_HITS, 7, "Common", 4);
  Settle();
  const std::vector<Drawn> shells = Shown("lzp-005");
  // Eight shells fly out at 0 and each of the 4 salvos brings back two. Index 8 opens the first
  // return, and index 15 closes the fourth, at 1550 + 3 * 800 = 3950.
  ASSERT_THAT(shells, SizeIs(16));
  EXPECT_EQ(shells[2], (Drawn{0, 850, {240000, 520000}, {68, 68}, 10, 900}));
  EXPECT_EQ(shells[5], (Drawn{0, 850, {1120000, 380000}, {84, 84}, 160, 900}));
  EXPECT_THAT(MovesOf("lzp-005", 5),
              ElementsAre(MoveBy(500, 600000, 60000), Eased(250), ScaleTo(500, 126), Eased(250)));
  EXPECT_EQ(shells[8], (Drawn{1550, 2100, {90000, 350000}, {120, 120}, 0, 900}));
  EXPECT_EQ(shells[9], (Drawn{1550, 2250, {1290000, -75000}, {120, 120}, -150, 900}));
  EXPECT_THAT(MovesOf("lzp-005", 9),
              ElementsAre(MoveTo(500, 575000, 295000), Eased(250), ScaleTo(500, 20), Eased(250)));
  EXPECT_EQ(shells[15], (Drawn{3950, 4650, {640000, 0}, {0, 0}, 0, 900}));

  const std::vector<Millis> blasts{2100, 2300, 2900, 3100, 3700, 3900, 4500, 4700, 4800};
  EXPECT_EQ(Times(Created(kBurst)), blasts);
  EXPECT_EQ(Times(Sounds("onhit_he")), blasts);
  EXPECT_EQ(First(Shown(kBurst)).position, (Point2D{640000, 330000}));
  EXPECT_EQ(Last(Shown(kBurst)), (Drawn{4800, 6050, {380000, 520000}, {-750, 750}, 0, 900}));
}

TEST_F(MoHitScene, OlderTwinCannonFiresOneStaggeredSalvoByTheShotsOwnResult) {
  SwitchTrigger(kModule, 25, false);
  SwitchTrigger(kModule, 22);
  Begin(FX_MO_TWIN_CANNON_HITS, 7, "Common", 3);
  Settle();
  EXPECT_THAT(Times(Created("lzp-005")), ElementsAre(0, 0, 1550, 1750));
  EXPECT_EQ(Last(Shown("lzp-005")).until, 2450);
  EXPECT_THAT(Times(Created(kBurst)), ElementsAre(2100, 2500));
  // The current twin cannon shows no marker for Common. It appears here because this one reads the
  // message's Far.
  EXPECT_EQ(Only(Created(kMarker)).time, 1950);
  EXPECT_EQ(Only(Removals(kLayer)).time, 7950);
}

}  // namespace
}  // namespace sortie::headless
