/*
 * Plays the battle's opening show on a simulated clock and checks when its parts happen and where
 * the banner pieces stand. A test prepares the trigger, stage and world data, then sends
 * FX_OPENING_SHOW. The setup has to come first, because some globals and nodes are already read
 * right after the message, before any time has passed. WaitUntil stops the clock to read live
 * nodes, while Settle runs the show out so that the recorded events, sounds, action runs and
 * removals can be compared by time.
 */
#include <set>

#include "kit/frame_builder.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/ui_messages.h"
#include "tests/support/battle_test.h"

namespace sortie::headless {
namespace {

using namespace battle;

// The world gives the show something to choose by: level 11 sits in a senior chapter, while 21 and
// 346003 share an event chapter. The two TERRAIN_TEXT entries let a test tell the first terrain
// line from the following ones.
class Opening : public BattleTest {
 protected:
  Opening()
      : BattleTest({"CompetitionEffect"}, R"({
          "units": null,
          "chapters": {"1": {"mode": "MAIN_SENIOR", "levels": [11]},
                       "2": {"mode": "EVENT_X_AIRCRAFT", "levels": [21, 346003]}},
          "fields": {"1": {"style": [{"mode": "CAN_ZOOM", "ratio": 1}, {"mode": "BATTLE_BG_CLOSE", "picture": "grass"},
                                     {"mode": "TERRAIN_TEXT", "text": "Open"}, {"mode": "TERRAIN_TEXT", "text": "Dry"}]}}
        })") {}

  static void Stage(Text kind, Level level, bool boss) {
    global::BATTLE_ATTACK_TYPE.Set(kind);
    global::CURRENT_PASSID.Set(level);
    global::PASS_BOSS_BOOL.Set(boss);
  }
  // The order matters when 287 itself is asked for: it is switched off and then on again.
  // Reversed, the call would leave 287 off and the live show would not run.
  static void UseTrigger(int trigger) {
    SwitchTrigger("CompetitionEffect", 287, false);
    SwitchTrigger("CompetitionEffect", trigger);
  }
  static void Play() {
    Send(FX_OPENING_SHOW);
    Settle();
  }
  static std::string Piece(Text suffix) { return "TankBattleUI_Base" + suffix; }

  // Compares the whole action list, so an extra or missing action fails too. The index counts the
  // runs on one piece from 0, as a piece may move more than once.
  static void ExpectRun(Text suffix, Millis time, const ActionList& actions,
                        std::size_t index = 0) {
    const Entry run = ActionsOn(Piece(suffix)).at(index);
    EXPECT_EQ(run.time, time) << suffix;
    EXPECT_EQ(run.actions, actions) << suffix;
  }
};

// A boss adds 2200 to the length, and the warning falls where the show would otherwise end: under
// trigger 287, PVE level 11 ends at 5900 without a boss, and with one warns at 5900 and ends at
// 8100. The first row sets the boss flag in PVP and still expects no warning, so the flag counts
// only in PVE.
TEST_F(Opening, EachVariantHoldsTheRecordForItsLength) {
  struct Case {
    int trigger;
    Text kind;
    Level level;
    bool boss;
    Millis loading_closes;
    std::vector<Millis> warnings;
    Millis end;
  };
  // Level 11 lies in a SENIOR chapter, level 21 does not.
  const Case cases[] = {
      {287, "PVP", 11, true, 6500, {}, 8800},     {287, "PVE", 11, false, 2000, {}, 5900},
      {287, "PVE", 11, true, 2000, {5900}, 8100}, {287, "PVE", 21, true, 6500, {8800}, 11000},
      {306, "PVE", 11, true, 2000, {5900}, 8100}, {306, "PVP", 11, false, 6500, {}, 8800},
      {305, "PVP", 11, false, 6500, {}, 8800},    {305, "PVE", 11, true, 6500, {10720}, 12920}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Concat(c.trigger, " ", c.kind, " ", c.level, " ", c.boss));
    Restart();
    UseTrigger(c.trigger);
    Stage(c.kind, c.level, c.boss);
    Play();
    EXPECT_EQ(Only(Events(FX_BUILD_UNIT_BASES)).time, 2000);
    EXPECT_EQ(Only(Events(UI_BATTLE_LOADING_CLOSE)).time, c.loading_closes);
    EXPECT_EQ(Times(Events(FX_BOSS_WARNING)), c.warnings);
    // The relay to the boss banner takes five equal steps.
    for (const Entry& relay : Events(FX_RELAY)) {
      // For a warning at 5900 the step is 5900 / 5 = 1180, for one at 8800 it is 1760. Because
      // at(0) is evaluated only for a boss relay, rows without warnings pass, yet a boss relay
      // turning up in such a row makes at(0) throw.
      const Millis step = relay.params["Msg_ID"] == FX_BOSS_WARNING ? c.warnings.at(0) / 5 : 400;
      EXPECT_EQ(relay.params["Delay_Time"], step);
    }
    EXPECT_EQ(Only(Events(FX_UNITS_MOVE_IN)).time, c.end);
    EXPECT_EQ(Waits().at(0), c.end);
    const bool cross_wipe = c.kind == "PVE" && c.level == 11;
    // The bool converts to a count of 1 or 0. The flag describes the stage and not the trigger:
    // the last row qualifies under 305, but closes loading at 6500 and leaves _UpBase standing
    // after the show.
    EXPECT_EQ(Sounds("tile_open").size(), c.trigger == 287 && cross_wipe);
    EXPECT_EQ(Exists(Piece("_UpBase")), c.trigger == 305 && cross_wipe);
  }
}

TEST_F(Opening, TheShuttersCloseOnTheBannerAndOpenOnTheField) {
  // The pieces start hidden, so the later visibility checks prove that the show itself reveals
  // them.
  for (const BannerPiece piece : kShutterPieces) BuildPiece(piece, 0).Hide();
  Node(kImageBase).Hide();
  World(R"({"storage": {"Music": "Off"}})");
  Send(FX_OPENING_SHOW);
  EXPECT_EQ(global::BATTLE_END_HIDE.Strings(),
            (TextList{"TankBattleUI_ImageBase_StepFont", "TankBattleUI_ImageBase_Topography"}));
  EXPECT_EQ(Look("TankBattleUI_BaseBT").events.at(kPress), MOUSE_BATTLE_BASE_PRESS);

  // The samples at 7400 and 7500 bracket the moment when the field appears behind the closed
  // shutters.
  WaitUntil(7400);
  EXPECT_TRUE(Look(Piece("_UpBase")).visible);
  EXPECT_EQ(Pos(Piece("_UpBase")).y, 331000);
  EXPECT_EQ(Pos(Piece("_BottomBase")).y, 389000);
  EXPECT_EQ(Pos(Piece("_BattleStartBase")).x, 640000);
  EXPECT_FALSE(Look(kImageBase).visible);
  WaitUntil(7500);
  EXPECT_TRUE(Look(kImageBase).visible);
  Settle();
  ExpectRun("_BattleStartBase_Font", 7350, {ScaleTo(350, 125), ScaleTo(100, 100)});
  // Index 1 is the opening run, after the closing one. It starts at 8450 and lasts 350, which ends
  // it at 8800, just when the bottom shutter is removed.
  ExpectRun("_UpBase", 8450, {MoveBy(350, 0, 389000)}, 1);
  EXPECT_EQ(Only(Removals(Piece("_BattleStartBase"))).time, 8450);
  EXPECT_EQ(Only(Removals(Piece("_BottomBase"))).time, 8800);
  EXPECT_EQ(Only(Sounds("scene_change01")).time, 6850);
  EXPECT_THAT(Sounds("flame_close"), IsEmpty()) << "the shutters follow the music switch";
  EXPECT_THAT(Calls("PlayMusicDelay"), IsEmpty());
}

TEST_F(Opening, TheCrossAssemblesAndIsWipedAway) {
  for (const BannerPiece piece : kCrossWipePieces) BuildPiece(piece, 0).Hide();
  Stage("PVE", 11, false);
  Send(FX_OPENING_SHOW);
  WaitUntil(4000);
  // The six places lie 100000 to either side of x 640000, and the corner pieces also 100000 above
  // or below y 360000. The runs checked below end before the sample at 4000: the left arm starts
  // at 3500 and takes 300, so it rests from 3800.
  const std::pair<Text, Point2D> places[] = {
      {"_DownLeftBase", {540000, 260000}}, {"_UpRightBase", {740000, 460000}},
      {"_UPLeftBase", {540000, 460000}},   {"_DownRightBase", {740000, 260000}},
      {"_LeftBase", {540000, 360000}},     {"_RightBase", {740000, 360000}}};
  for (const auto& [suffix, place] : places) {
    EXPECT_EQ(Pos(Piece(suffix)), place) << suffix;
    EXPECT_TRUE(Look(Piece(suffix)).visible) << suffix;
  }
  EXPECT_TRUE(Look(Piece("_BlackLayerSon")).visible);
  Settle();
  ExpectRun("_UpRightBase", 2200, {AccelerateBy(600, 0, 800000, 0)});
  ExpectRun("_DownRightBase", 2700, {AccelerateBy(600, 0, -800000, 0)});
  ExpectRun("_LeftBase", 3500, {AccelerateBy(300, 400000, 0, 0)});
  ExpectRun("_CenterStart_IMG", 4000, {ScaleTo(350, 300), ScaleTo(100, 180), ScaleTo(100, 200)});
  ExpectRun("_BlackLayerSon", 4500, {MoveBy(1250, -3840000, 0)});
  EXPECT_EQ(Only(Removals(Piece("_Transparent_IMG"))).time, 5000);
  EXPECT_EQ(Only(Removals(Piece("_BlackLayerSon"))).time, 5900);
  EXPECT_EQ(Only(Calls("PlayMusicDelay")).args, (BoxList{"mc_battle", true}));
}

TEST_F(Opening, OnlyTheLiveShowKnowsLevelMusicAndGerman) {
  // Level 5 is in neither chapter and gets the default music. Levels 21 and 346003 share a chapter
  // yet differ, so the level number itself counts. The last row repeats 346003 under trigger 306
  // to show that music, dialogue time and ricochet chance all fall back there.
  const std::tuple<int, Level, Text, Millis> cases[] = {{287, 5, "bgm_battle_v1", 3000},
                                                        {287, 21, "air_sky", 3000},
                                                        {287, 346003, "embrace", 3000},
                                                        {306, 346003, "bgm_battle_v1", 1500}};
  for (const auto& [trigger, level, music, dialogue_time] : cases) {
    Restart();
    UseTrigger(trigger);
    World(
        Concat(R"({"globals": {"IS_GERMAN_BOOL": true}, "last_battle": {"level": )", level, "}}"));
    Play();
    EXPECT_EQ(Only(Calls("PlayMusicDelay")).args[0], music);
    EXPECT_EQ(global::BATTLE_DIALOGUE_TIME.Get(), dialogue_time);
    EXPECT_EQ(global::CHRISMAS_RICOCHET_PROBABILITY.Get(), trigger == 287 ? 3 : 0);
  }
}

// The seeded leftovers differ from the expected values, so a reset that is skipped shows up. They
// are checked without waiting, which means the reset has to happen while the message is handled.
TEST_F(Opening, ForgetsTheLastBattle) {
  World(
      R"({"battle": {"turn": 5}, "globals": {"ALL_SHOT_ROUND": 6, "ROUND_PAOJI": true, "LEFT_HP": [1], "FIELD_CAN_ZOOM": 0,
      "ROLE_FIELD_DEBUFF_15": [4], "ROLE_IMAGE_STATE_0": false, "BOOL_AIR_IN_BATTLE": true, "BATTLE_EFFECT_TYPE": "ROLL"}})");
  Send(FX_OPENING_SHOW);
  Steps(
      R"([{"expect_globals": {"ALL_SHOT_ROUND": 100, "ROUND_PAOJI": false, "LEFT_HP": [], "FIELD_CAN_ZOOM": 1,
      "ROLE_FIELD_DEBUFF_15": [], "ROLE_IMAGE_STATE_0": true, "ROLE_IMAGE_STATE_16": null, "BOOL_AIR_IN_BATTLE": false,
      "BATTLE_EFFECT_TYPE": "COMMON", "BATTLE_SPEED": 125}}])");
  EXPECT_EQ(Look(frame::kPhaseButton).data["Type"], "Paoji");
  EXPECT_EQ(Look(frame::kPhaseButton).events.at(kClick), MOUSE_INFO_BY_TYPE);
}

TEST_F(Opening, TheSeasonalDrawWidensWithTheSecondGift) {
  World(R"({"rules": {"1": {"tags": [742, 745], "demands": [{"quest": 1}]},
                      "2": {"tags": [742, 744], "demands": [{"quest": 2}]}}, "quests": {"1": {"progress": 1}}})");
  // The draw is random, so 100 shows are sampled: the set collects the stages seen and the number
  // keeps the highest attack count. A default-constructed pair starts that number at 0.
  const auto draws = [] {
    std::pair<std::set<Id>, Id> stages_and_latest;
    for (int i = 0; i < 100; ++i) {
      Send(FX_OPENING_SHOW);
      stages_and_latest.first.insert(global::CHRISMAS_STAGE_NUM.Int());
      stages_and_latest.second =
          std::max(stages_and_latest.second, global::CHRISMAS_ATTACK_COUNT.Int());
    }
    return stages_and_latest;
  };
  EXPECT_THAT(draws(), ::testing::Pair(ElementsAre(1), 8));
  World(R"({"quests": {"2": {"progress": 1}}})");
  EXPECT_THAT(draws(), ::testing::Pair(ElementsAre(1, 2, 3), 20));
}

TEST_F(Opening, TheOlderShowsBuildTheirOwnFrame) {
  Node("competition").Remove();
  UseTrigger(306);
  Stage("PVE", 11, false);
  Send(FX_OPENING_SHOW);
  Steps(R"([
    {"expect_node": "TankBattleUI_PlayUIBase", "z": 400},
    {"expect_node": "TankBattleUI_ImageMainBase", "y": -20000, "visible": false},
    {"expect_node": "TankBattleUI_ImageBG", "picture": "grass", "parent": "TankBattleUI_ImageMainBase"},
    {"expect_node": "TankBattleUI_ImageBase_Topography", "x": 120000, "y": 688000, "data": {"Type": "Land"}},
    {"expect_node": "TankBattleUI_ImageBase_Topography_Text_1", "y": 95000, "colour": "SC_085"},
    {"expect_node": "TankBattleUI_ImageBase_Topography_Text_2", "y": 70000, "colour": "SC_084", "text": "Dry"}])");
  Settle();
  EXPECT_THAT(Times(Created("zdks-014")), ElementsAre(2200));
  EXPECT_THAT(Times(Created("zd-030")), ElementsAre(4500, 4500));
}

// The seeded 1 must give way to the field's ratio 2, and the views must stay unscaled at y 0.
// Terrain lines are 25000 apart; with the switch on they start at 100000 instead of the 95000 in
// the test above.
TEST_F(Opening, TheOlderFrameZoomsOnlyAtRatioOneAndLiftsTheTerrainWithTheSwitch) {
  World(R"({"package": "ATTRI_EXTRA_MODE:ON", "globals": {"FIELD_CAN_ZOOM": 1},
            "fields": {"1": {"style": [{"mode": "CAN_ZOOM", "ratio": 2}, {"mode": "TERRAIN_TEXT", "text": "Open"},
                                       {"mode": "TERRAIN_TEXT", "text": "Dry"}, {"mode": "TERRAIN_TEXT", "text": "Wet"}]}}})");
  Node("competition").Remove();
  UseTrigger(305);
  Send(FX_OPENING_SHOW);
  EXPECT_EQ(global::FIELD_CAN_ZOOM.Get(), 2);
  for (const Text view : {frame::kMiddleView, frame::kCloseView}) {
    EXPECT_EQ(Pos(view).y, 0) << view;
    EXPECT_EQ(Look(view).scale_y, 100) << view;
  }
  Steps(R"([
    {"expect_node": "TankBattleUI_ImageBase_Topography_Text_1", "y": 100000, "colour": "SC_085"},
    {"expect_node": "TankBattleUI_ImageBase_Topography_Text_2", "y": 75000, "colour": "SC_084"},
    {"expect_node": "TankBattleUI_ImageBase_Topography_Text_3", "y": 50000, "colour": "SC_084", "text": "Wet"}])");
}

TEST_F(Opening, RelayChainsRunSideBySide) {
  // The first chain relays at 0, 100 and 200 and delivers at 300, so a Step_Num of 4 makes three
  // delays. The second starts at 50 and delivers after one delay, at 50 + 30 = 80. Neither
  // disturbs the other, and the extra Rider value travels along to the last relay.
  Send(FX_RELAY, {{"Step_Num", 4}, {"Delay_Time", 100}, {"Msg_ID", FX_HP_RISE}, {"Rider", 9}});
  Wait(50);
  Send(FX_RELAY, {{"Step_Num", 1}, {"Delay_Time", 30}, {"Msg_ID", FX_ATTRIBUTE_RISE}});
  Settle();
  EXPECT_THAT(Times(Events(FX_RELAY)), ElementsAre(0, 50, 100, 200));
  EXPECT_EQ(Events(FX_RELAY).back().params["Rider"], 9);
  EXPECT_EQ(Only(Events(FX_HP_RISE)).time, 300);
  EXPECT_EQ(Only(Events(FX_ATTRIBUTE_RISE)).time, 80);
}

}  // namespace
}  // namespace sortie::headless
