/*
 * Plays the older scenes for one shell effect and the skies that go with them, and checks when and
 * where each picture, sound and cue appears. Wake picks the scene by its trigger and starts
 * afresh. Fire then plays the shot on the board, and Duel plays it as a duel up close. The sky
 * tests send the sky's message directly. Random gaps and sizes are checked by their range, or by
 * their relation to another value the scene drew.
 */
#include "base/lists.h"
#include "tests/support/shot_test.h"

namespace sortie::headless {
namespace {

using enum EffectType;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr Text kModule = "CompetitionSkillOne";
// All five shells answer this one effect, so the trigger that is on decides which of them plays.
constexpr EffectId kEffect = EFFECT_SHOT_AP_APCR;

// Triggers.
constexpr int kPiercing = 96;
constexpr int kFlak = 100;
constexpr int kBomb = 101;
constexpr int kCannon = 93;
constexpr int kRockets = 92;
// This one and the next answer FX_SKY_BG_CREATE, and the last FX_SKY_BG_REMOVE. None of the three
// fires a shell.
constexpr int kStreakingSky = 97;
constexpr int kTiledSky = 94;
constexpr int kSkyRemoval = 95;

// An air duel's attack pose ends at 5950, and the cannon's at 6100.
class OlderShells : public ShotTest {
 protected:
  OlderShells() : ShotTest(kModule) {}

  void Wake(int trigger) {
    // Kept in prepare instead of being switched on once, so that a later Restart in the same test
    // finds the trigger on again.
    prepare = [trigger] { SwitchTrigger(kModule, trigger); };
    Restart();
  }

  // Whether what is scheduled now goes with the sky.
  static bool SkyQueueIsSelected() {
    // The message is scheduled on whatever queue is selected, and then the sky is removed. If the
    // message never arrives, it went down with the sky's queue. The call takes the sky away as it
    // checks, so tests look at the sky first.
    SendMessageForCompetitionEffectDelay(5, FX_SPEED_LINES);
    SwitchTrigger(kModule, kSkyRemoval);
    Send(FX_SKY_BG_REMOVE);
    Settle();
    return Events(FX_SPEED_LINES).empty();
  }
};

TEST_F(OlderShells, AllFiveShareThePiercingShellOnTheBoard) {
  // On the board the five do not differ: whichever trigger is on, the shot gives the same times.
  for (const int trigger : {kPiercing, kFlak, kBomb, kCannon, kRockets}) {
    SCOPED_TRACE(trigger);
    Wake(trigger);
    Units(R"({"1": {"AIRCRAFT": 1}})");
    Fire(kEffect, kCommon, kTank, kEnemyTank);
    EXPECT_EQ(Shown("flycannon").at(0).until, 2610);
    EXPECT_EQ(Written(), (Pacing{2610, 700, 2510}));

    Restart();
    Fire(kEffect, kFeature, kTank, kEnemyTank, {{"Bool_AOE", true}, {"Ricochet_Bool", true}});
    EXPECT_EQ(Written(), (Pacing{3075, 10, 3075}));
    EXPECT_THAT(Created("cjdt-001"), SizeIs(1));
    EXPECT_EQ(Only(Events(FX_DIALOGUE_BUBBLE)).params["Fire_Frame"], "openfire");
  }
}

TEST_F(OlderShells, NoSpeedAndNoFramesGiveFiniteTimes) {
  Wake(kPiercing);
  // Times that depend on the speed and the number of frames must stay finite when both are zero:
  // the frame list still gets 1000, and the shot 2360.
  World(R"({"globals": {"FACE_SHOT_SPEED": 0}, "frame_lists": {"flycannon": 0}})");
  Duel(kEffect, kTank, kEnemyTank);
  EXPECT_EQ(Only(CallsOn("flycannon", "PlayListFrame")).args[0], 1000);
  SetStepDuration(10);
  Fire(kEffect, kCommon, kTank, kEnemyTank);
  EXPECT_EQ(Written(), (Pacing{2360, 700, 2260}));
}

TEST_F(OlderShells, DuelsEndOnTime) {
  const std::pair<int, DuelCase> kDuels[] = {
      {kPiercing, {kEffect, kPlane, kEnemyPlane, 9, "Far", {7170, 7370, 7170, 2800}, 6870, 7170}},
      {kPiercing, {kEffect, kEnemyTank, kTank, 10, "Miss", {6970, 7170, 6970, 2800}, 6770, 6970}},
      {kFlak, {kEffect, kTank, kEnemyTank, 10, "Far", {8450, 8450, 8450, 2000}, 6450, 7650}},
      {kFlak, {kEffect, kTank, kEnemyTank, 10, "Close", {10350, 7650, 10350, 2800}, 7250, 7450}},
      {kBomb, {kEffect, kTank, kEnemyTank, 9, "Common", {11200, 11200, 11200, 2000}, 9200, 10400}},
      {kBomb, {kEffect, kEnemyTank, kPlane, 10, "Miss", {10300, 7600, 10300, 2800}, 7200, 7400}},
      {kCannon, {kEffect, kTank, kEnemyTank, 10, "Far", {11150, 11150, 11150, 2800}, 9650, 10950}},
      {kCannon, {kEffect, kTank, kEnemyPlane, 9, "Close", {9150, 9150, 9150, 2800}, 9150, 8750}},
      {kRockets,
       {kEffect, kTank, kEnemyTank, 9, "FALL", {12500, 12500, 12500, 2000}, 10500, 11700}},
      {kRockets, {kEffect, kTank, kEnemyTank, 10, "Miss", {12200, 9500, 12200, 2800}, 9100, 9300}},
  };
  for (const auto& [trigger, duel] : kDuels) {
    SCOPED_TRACE(trigger);
    Wake(trigger);
    ExpectDuels({duel});
    EXPECT_EQ(Last(Events(FX_CLOSEUP_ENTER)).params["move_time"], trigger == kBomb ? 3300 : 2000);
    EXPECT_EQ(Events(FX_CLOSEUP_EXIT).empty(), duel.turn == 10);
    // Only the bomb takes the sky away in a late turn.
    const int removals = (trigger != kPiercing && duel.turn == 9) + (trigger == kBomb);
    // The bools add up: the bomb has two removals in turn 9 and one in turn 10, the flak, cannon
    // and rockets one and none, and the piercing shell none in either.
    EXPECT_THAT(Events(FX_SKY_BG_REMOVE), SizeIs(removals));
  }
}

TEST_F(OlderShells, WithoutSoundOnlyTheRangeRequestsRemain) {
  const struct {
    int trigger;
    Unit attacker;
    Id turn;
    Text result, request;
    Millis requested;
  } kDuels[] = {
      {kPiercing, kTank, 9, "Far", "shechengwai", 7170},
      {kFlak, kTank, 10, "Close", "shechengtaijin", 9350},
      {kBomb, kTank, 9, "Far", "shechengwai", 11900},
      {kRockets, kEnemyPlane, 9, "Close", "shechengtaijin", 13400},
      {kCannon, kPlane, 9, "Far", "", 0},
  };
  for (const auto& duel : kDuels) {
    SCOPED_TRACE(duel.trigger);
    Wake(duel.trigger);
    World(R"({"storage": {"Sound": "Off"}})");
    SetTurn(duel.turn);
    Duel(kEffect, duel.attacker, kEnemyTank,
         {{"hit_result", duel.result}, {"Ricochet_Bool", true}});
    // Far asks for shechengwai and Close for shechengtaijin, even with the sound off. The cannon's
    // row names no sound from this list, so all seven must be silent, ricochet included.
    for (const Text sound : {"fire_ap", "ricochet", "bomb01", "fighter_bf109_propeller",
                             "fighter_bf109_hit", "shechengtaijin", "shechengwai"}) {
      if (sound == duel.request) {
        EXPECT_THAT(Times(Sounds(sound)), ElementsAre(duel.requested));
      } else {
        EXPECT_THAT(Sounds(sound), IsEmpty()) << sound;
      }
    }
  }
}

TEST_F(OlderShells, FlakBurstsFollowAtRandomGapsUnderAStillView) {
  Wake(kFlak);
  Duel(kEffect, kEnemyTank, kTank, {{"hit_result", "Far"}});

  const std::vector<Drawn> fire = Shown("duikongpao_kaihuo");
  const std::vector<Drawn> bursts = Shown("duikongpao_baozha");
  ASSERT_THAT(fire, SizeIs(5));
  ASSERT_THAT(bursts, SizeIs(3));
  EXPECT_EQ(fire[1], (Drawn{6750, 7250, {810000, 290000}, {-100, 100}}));

  // The first burst has a random size, and the flash before it is drawn 100 larger on both axes: a
  // burst of 45 has a flash of 145.
  const double size = bursts[0].scale.x;
  EXPECT_THAT(size, AllOf(Ge(40), Le(50)));
  EXPECT_EQ(fire[2], (Drawn{9450, 9850, {940000, 530000}, {100 + size, 100 + size}, 0, 400}));
  EXPECT_EQ(bursts[0], (Drawn{9850, 10750, {940000, 530000}, {size, size}, 0, 400}));
  // The random gap is 300 to 500, counted from the flash at 9450.
  EXPECT_THAT(fire[3].from, AllOf(Ge(9750), Le(9950)));
  EXPECT_EQ(fire[3].scale, (Point2D{-100, 100}));
  EXPECT_EQ(bursts[1].scale, (Point2D{60, 60}));
  EXPECT_EQ(bursts[2].position, (Point2D{640000, 230000}));

  const Drawn dust = Shown("dusty").at(0);
  EXPECT_EQ(dust.position, (Point2D{450000, 530000}));
  // The dust comes 2200 to 2400 after the last flash. The last cue below is 2700 before the dust,
  // so that close-up starts 300 to 500 before the flash. Its time is random too, hence the sum in
  // place of a number.
  EXPECT_THAT(dust.from - fire[4].from, AllOf(Ge(2200), Le(2400)));
  EXPECT_EQ(Cued(), (Cues{{1000, FX_ATTACKER_HIGHLIGHT_REVERSE},
                          {1650, FX_SKY_BG_CREATE},
                          {1650, FX_DIALOGUE_BUBBLE},
                          {3450, FX_CLOSEUP_ENTER},
                          {3450, FX_WEAPON_PANEL_SHOW},
                          {8250, FX_CLOSEUP_EXIT},
                          {8250, FX_SKY_BG_REMOVE},
                          {dust.from - 2700, FX_CLOSEUP_ENTER}}));
  EXPECT_EQ(Only(Events(FX_SKY_BG_CREATE)).params["direction"], -1);
  EXPECT_FALSE(Only(Events(FX_SKY_BG_CREATE)).params.Has("Direction"));
}

TEST_F(OlderShells, BombsFallStraightAfterTheBayOpens) {
  Wake(kBomb);
  Duel(kEffect, kEnemyPlane, kTank);

  EXPECT_THAT(Shown("bomb_eff"), ElementsAre(Drawn{5950, 7750, {640000, 360000}, {-100, 80}}));
  EXPECT_THAT(Times(Events(FX_SKY_BG_REMOVE)), ElementsAre(7950, 8200));
  EXPECT_THAT(Times(Sounds("bomb01")), ElementsAre(9400, 9600, 9800));
  // The bombs are 200 apart, so the third falls at 9400 + 400 = 9800. It drops for 600 ms, and its
  // blast begins as it goes, at 10400.
  EXPECT_EQ(Shown("hangkonghuojiandan_feixing").at(2),
            (Drawn{9800, 10400, {910000, 580000}, {-100, 100}, 90, 400}));
  EXPECT_THAT(Only(CallsOn("hangkonghuojiandan_feixing", "SetAnchorPoint")).args,
              ElementsAre(100, 50));
  EXPECT_EQ(Shown("behit_gaobao_a").at(2),
            (Drawn{10400, 11300, {510000, 290000}, {-150, 150}, 0, 400}));
  EXPECT_THAT(MovesOf("behit_gaobao_a"), IsEmpty());
  EXPECT_THAT(Times(Events(FX_DUEL_BG_SCROLL_RIGHT)), ElementsAre(8700));
  EXPECT_THAT(Times(Events(FX_DUEL_BG_SLOW_MOVE_RIGHT)), ElementsAre(9700));
}

TEST_F(OlderShells, RocketsLeaveInAPairAndComeDownUnevenly) {
  Wake(kRockets);
  Duel(kEffect, kPlane, kEnemyTank, {{"Ricochet_Bool", true}});

  EXPECT_THAT(Shown("hangkonghuojiandan_fashe"), ElementsAre(Drawn{5950, 7450, {640000, 360000}}));
  EXPECT_THAT(Times(Sounds("fire_ap")), ElementsAre(5950, 7650, 7900));
  // These are two pairs, with 200 inside a pair and 400 between them. The two rockets that left
  // come first in the list, so index 5 below is the last of these four.
  EXPECT_THAT(Times(Sounds("bomb01")), ElementsAre(11300, 11500, 11900, 12100));
  EXPECT_EQ(Shown("hangkonghuojiandan_feixing").at(5),
            (Drawn{12100, 12700, {520000, 580000}, {100, 100}, 45, 400}));
  EXPECT_EQ(Shown("behit_huojian").at(3),
            (Drawn{12700, 13600, {920000, 290000}, {150, 150}, 0, 400}));
  EXPECT_THAT(Sounds("ricochet"), IsEmpty());
}

TEST_F(OlderShells, CannonFiresDownwardAndTheViewFollowsToTheGround) {
  Wake(kCannon);
  Duel(kEffect, kEnemyPlane, kPlane);

  EXPECT_THAT(Shown("jipao_kaihuo"),
              ElementsAre(Drawn{6750, 8550, {980000, 340000}, {-100, 100}, 30}));
  EXPECT_THAT(Shown("jipao_jizhong"),
              ElementsAre(Drawn{10950, 12150, {655000, 460000}, {-100, 100}, 30}));
  EXPECT_THAT(Events(FX_SKY_BG_SPEED_UP), IsEmpty());
  EXPECT_THAT(Times(Events(FX_DUEL_BG_SCROLL_RIGHT)), ElementsAre(9150));
  // The first drift starts together with the scroll at 9150. The second starts 1000 later and
  // takes 3300, so it is still running when the hit appears at 10950.
  const Entries drifts = Events(FX_DUEL_BG_SLOW_MOVE_RIGHT);
  ASSERT_THAT(Times(drifts), ElementsAre(9150, 10150));
  EXPECT_EQ(drifts[0].params["move_time"], 2000);
  EXPECT_EQ(drifts[1].params["move_time"], 3300);
}

TEST_F(OlderShells, StreakingSkyFliesAgainstTheDirection) {
  Wake(kStreakingSky);
  Send(FX_SKY_BG_CREATE, {{"Direction", -1}});

  EXPECT_EQ(Pos("TankBattleUI_ImageBase_bluesky_IMG_cloud1"), (Point2D{440000, 460000}));
  EXPECT_EQ(Pos("TankBattleUI_ImageBase_bluesky_IMG_cloud2"), (Point2D{490000, 210000}));
  // A direction of -1 moves the clouds the other way, 50000 to the right every 4000 ms, without
  // end.
  EXPECT_THAT(MovesOf("baiyun01"), ElementsAre(MoveBy(4000, 50000, 0), Forever()));
  const Entries streaks = Created("baiyun03");
  ASSERT_THAT(streaks, SizeIs(3));
  EXPECT_EQ(Pos(streaks[0].subject).x, 640000);
  const Point2D start = Pos(streaks[2].subject);
  EXPECT_THAT(start.x, AllOf(Ge(40000), Le(240000)));

  Wait(3000);
  const Point2D halfway_again = Pos(streaks[2].subject);
  // This allows x from 150000 to 450000. The unchanged y shows that the streak keeps its row when
  // it comes round again.
  EXPECT_THAT(halfway_again.x - 1350000, AllOf(Ge(-1200000), Le(-900000)));
  EXPECT_EQ(halfway_again.y, start.y);
  EXPECT_FALSE(SkyQueueIsSelected());
  // Has to follow the check above, which removed the sky and so should have taken the streaks with
  // it.
  EXPECT_FALSE(Exists(streaks[2].subject));
}

TEST_F(OlderShells, TiledSkyHasStillTilesAndTenSlowTopClouds) {
  constexpr Text kTopLayer = "TankBattleUI_PlayBase_top_cloud_bg";
  Wake(kTiledSky);
  Send(FX_SKY_BG_CREATE);

  EXPECT_THAT(GetNodeAllChildren("TankBattleUI_ImageBase_sky_bg", false), SizeIs(55));
  EXPECT_THAT(GetNodeAllChildren(kTopLayer, false), SizeIs(10));
  EXPECT_THAT(ActionsOn("TankBattleUI_ImageBase_bluesky_IMG*"), IsEmpty());
  // These clouds move 30000 a second and those on the top layer 100000, the same way, over tiles
  // that stand still.
  EXPECT_THAT(Only(ActionsOn("TankBattleUI_ImageBase_MiddleCloud_50")).actions,
              ElementsAre(MoveBy(1000, -30000, 0), Forever()));
  EXPECT_THAT(Only(ActionsOn("TankBattleUI_PlayBase_MiddleCloud_60")).actions,
              ElementsAre(MoveBy(1000, -100000, 0), Forever()));
  // Here the sky's queue stays selected, unlike after the streaking sky, so what is scheduled next
  // goes when the sky goes.
  EXPECT_TRUE(SkyQueueIsSelected());
  EXPECT_FALSE(Exists(kTopLayer));
}

}  // namespace
}  // namespace sortie::headless
