/*
 * Sends battle messages one at a time into a headless scene and checks what then stands there:
 * close-ups that slide in, idle and are taken away, dialogue bubbles, cut-ins and the moving
 * background. A test first sets globals, unit data or triggers, then sends a message through
 * Enter, Speak or Send, moves the clock with WaitUntil, Wait or Settle, and reads nodes by name or
 * timed entries from the log. The settings must come before the message, because part of an effect
 * already happens at time 0. Loops over whole cases call Restart first, so that the expected times
 * count from zero in each case.
 */
#include "protocol/globals.h"
#include "protocol/ui_messages.h"
#include "tests/support/duel_test.h"

namespace sortie::headless {
namespace {

using battle::CloseUp;

constexpr Text kModule = "CompetitionEffect";

// Units 1 and 7 wear models 11 and 71 over their base models 10 and 70.
class Duel : public DuelTest {
 protected:
  // The doubled entries pin down which one counts. Model 11 has two Head_Square pictures and the
  // bubble is expected to show the later one, head-11; appearance 107 has two nicknames and the
  // earlier one, Longlegs, is expected. Appearance 108 has a style but no nickname, which the test
  // without a name label needs.
  Duel()
      : DuelTest({"CompetitionEffect"}, R"({
          "globals": {"VOICE_LOAD_TIME": 30, "MAIN_ROLE_HPRATE": 64},
          "pictures": {"dhjm-008": [800000, 200000], "dhjm-009": [800000, 200000]},
          "units": {"1": {"faculties": {"1": 2, "2": 0}}, "7": {"faculties": {"1": 1}}},
          "appearances": {
            "101": {"name": "Badger", "model": 10, "rarity": 4, "looks": {"1": {"model": 11}, "2": {"model": 12}}},
            "107": {"name": "Heron", "model": 70, "looks": {"1": {"model": 71}},
                    "style": [{"mode": "NICK_NAME", "text": "Longlegs"}, {"mode": "NICK_NAME", "text": "Second"}]},
            "108": {"name": "Mole", "style": [{"mode": "OTHER"}]}},
          "rarities": {"4": {"picture": {"5": "four-stars"}}},
          "models": {
            "11": {"style": [{"mode": "Head_Square", "picture": "old"}, {"mode": "Head_Square", "picture": "head-11"}],
                   "dialogue": {"1002": [1]}},
            "70": {"style": [{"mode": "Head_Square", "picture": "head-70"}]},
            "71": {"style": [{"mode": "Head_Square", "picture": "head-71"}]}},
          "lines": {"1": {"text": "Forward!"}}})") {}

  // An empty row is a unit on the ground, while "up", "mid" and "down" are the sky rows. Another
  // value leaves the close-up out, as UnknownRowShowsNothing checks.
  static void Enter(Unit unit, Text type, Text row = "") {
    Send(FX_CLOSEUP_ENTER, {{"Role_Index", unit}, {"Type", type}, {"sky_move", row}});
  }
  // The effect type is a global and not part of the message, so it has to be set before the bubble
  // is sent.
  static void Speak(EffectType type, Unit attacker, Unit target, const Params& changes = {}) {
    SetEffectType(type);
    Send(FX_DIALOGUE_BUBBLE, ShotParams(attacker, target, changes));
  }
  // The names tell how the triggers stand before the call: the live one is switched off and the
  // dormant one takes its place. The order is the reverse of BoardTest::UseTwin, and swapped
  // arguments would still compile.
  static void Replace(int live, int dormant) {
    SwitchTrigger(kModule, live, false);
    SwitchTrigger(kModule, dormant);
  }
};

using CloseUpEntry = Duel;

// Both sides mirror each other across a width of 1280000: 1280000 - 250000 = 1030000 on the
// ground, and 1280000 - 350000 = 930000 for the overshoot in the sky. The upper and lower rows
// start 360000 above or below 345000, hence 705000 and -15000. Unit 1 speaks with its worn model
// 11 on the ground but with base model 10 in the sky; unit 7 speaks with base model 70 in both.
TEST_F(CloseUpEntry, AttackerComesInByItsRowAndSide) {
  const struct {
    Unit unit;
    Text row;
    Point2D start, arrival;
    Millis arrives;
    Model speaker;
  } kCases[] = {
      {1, "", {0, 345000}, {250000, 345000}, 200, 11},
      {7, "", {1280000, 345000}, {1030000, 345000}, 200, 70},
      // The bobbing has a flying unit 4000 lower at 1200 ms and 6000 lower at 700 ms.
      {1, "up", {0, 705000}, {350000, 341000}, 1200, 10},
      {7, "up", {1280000, 705000}, {930000, 341000}, 1200, 70},
      {1, "mid", {0, 345000}, {350000, 341000}, 1200, 10},
      {7, "mid", {1280000, 345000}, {930000, 341000}, 1200, 70},
      {1, "down", {0, -15000}, {350000, 341000}, 1200, 10},
      {7, "down", {1280000, -15000}, {930000, 339000}, 700, 70},
  };
  for (const auto& entry : kCases) {
    SCOPED_TRACE(Concat(entry.unit, entry.row));
    Restart();
    const bool obverse = entry.unit == 1;
    const bool flies = !entry.row.empty();
    const CloseUp nodes = PlaceCloseUp(entry.unit);
    // What only a target's close-up shows.
    global::ENCRYPT_AOE_ARRAY.Set(IdList{7, 8});
    global::ADD_EFFECT_TYPE.Set("FOOTMAN");
    global::BOOL_MACHINEGUN_EFFECT.Set(true);
    Enter(entry.unit, "Attack", entry.row);
    EXPECT_EQ(Pos(nodes.image), entry.start);
    EXPECT_EQ(Look(nodes.figure).scale_x, obverse ? 100 : -100);
    EXPECT_EQ(global::Danweifang.Int(), obverse ? 1 : -1);
    WaitUntil(entry.arrives);
    EXPECT_THAT(Pos(nodes.image), IsAt(entry.arrival.x, entry.arrival.y));
    WaitUntil(4000);
    // A flying attacker has by now slid back from its overshoot, so every row ends where the
    // ground row does, 100000 short of the furthest point.
    EXPECT_THAT(Pos(nodes.image), IsAt(obverse ? 250000 : 1030000, 345000));

    const Entries poses = Calls("PlayArmatureAction", nodes.figure);
    ASSERT_THAT(Times(poses), ElementsAre(0, 1500));
    EXPECT_THAT(poses[0].args, ElementsAre(flies ? 14 : 13, false));
    EXPECT_THAT(poses[1].args, ElementsAre(flies ? 15 : 3, false));
    const Entries voices = Events(UI_PLAY_VOICE);
    // VOICE_LOAD_TIME is 30 in this fixture, so voices due at 0 and 2000 ms are heard at 30 and
    // 2030.
    ASSERT_THAT(Times(voices), ElementsAre(30, 2030));
    EXPECT_EQ(voices[1].params["Model_ID"], entry.speaker);
    EXPECT_EQ(voices[1].params["Attri_Label"], 1022);
    EXPECT_THAT(Sounds(obverse ? "tank_out" : "enemy_out"), SizeIs(1));
    EXPECT_FALSE(Exists(nodes.hp_bar) || Exists(battle::kTargetPanel) ||
                 Exists(battle::kMachineGun));
    EXPECT_THAT(Sounds("jiqiang"), IsEmpty());
  }
}

// With two targets listed, the place to rest is 300000 from the unit's own edge, and the overshoot
// is again 100000 beyond it, at 400000. Unlike an attacker, the target gets a single pose, played
// with true, and has the HP bar and the target panel.
TEST_F(CloseUpEntry, TargetInASkyRowOvershootsItsSlideToo) {
  const CloseUp nodes = PlaceCloseUp(1);
  global::ENCRYPT_AOE_ARRAY.Set(IdList{1, 2});
  Enter(1, "Defense", "down");
  EXPECT_THAT(Pos(nodes.image), IsAt(0, -15000));
  // The bobbing has it 4000 lower at 1200 ms and 10000 lower at 3500 ms.
  WaitUntil(1200);
  EXPECT_THAT(Pos(nodes.image), IsAt(400000, 341000));
  WaitUntil(3500);
  EXPECT_THAT(Pos(nodes.image), IsAt(300000, 335000));
  EXPECT_DOUBLE_EQ(Look(nodes.base).opacity, 255);
  EXPECT_THAT(Only(Calls("PlayArmatureAction", nodes.figure)).args, ElementsAre(14, true));
  EXPECT_EQ(Only(Events(FX_CLOSEUP_STATE_RESET)).time, 0);
  EXPECT_TRUE(Exists(nodes.hp_bar) && Exists(battle::kTargetPanel));
}

// The side is still written to Danweifang, so only the nodes tell that the row was refused.
// CloseUp(7) is used here just for the node's name.
TEST_F(CloseUpEntry, UnknownRowShowsNothing) {
  Enter(7, "Attack", "sideways");
  EXPECT_EQ(global::Danweifang.Int(), -1);
  EXPECT_FALSE(Exists(CloseUp(7).name_label));
}

// One id in ENCRYPT_AOE_ARRAY is not enough for a target panel, and the machine gun flag does
// nothing without the FOOTMAN effect type. The empty type of unit 7 is handled as a target's. Its
// AIRCRAFT value gives it the flying pose 14 although no sky row is named, and both percentages
// come from MAIN_ROLE_HPRATE, 64.
TEST_F(CloseUpEntry, SingleTargetIdlesWithItsHpBar) {
  Units(R"({"7": {"AIRCRAFT": 1}})");
  global::ENCRYPT_AOE_ARRAY.Set(IdList{1});
  global::BOOL_MACHINEGUN_EFFECT.Set(true);
  const CloseUp obverse = PlaceCloseUp(1);
  const CloseUp reverse = PlaceCloseUp(7);
  Enter(1, "Defense");
  Enter(7, "");
  WaitUntil(200);
  EXPECT_THAT(Pos(obverse.image), IsAt(180000, 345000));
  EXPECT_THAT(Pos(obverse.hp_bar), IsAt(-75000, -90000));
  EXPECT_THAT(Pos(reverse.hp_bar), IsAt(-25000, -90000));
  EXPECT_EQ(Look(reverse.hp_bar).percent, 64);
  EXPECT_EQ(Look(reverse.hp_bar).data["ProcessNum"], 64);
  EXPECT_THAT(Only(Calls("PlayArmatureAction", obverse.figure)).args, ElementsAre(1, true));
  EXPECT_THAT(Only(Calls("PlayArmatureAction", reverse.figure)).args, ElementsAre(14, true));
  EXPECT_EQ(Look(obverse.name_label).text, "Badger");
  EXPECT_EQ(Look(obverse.rarity_icon).picture, "four-stars");
  EXPECT_EQ(Events(FX_HIDE_AT_BATTLE_END).front().params["Hide_UI"], obverse.base);
  EXPECT_FALSE(Exists(battle::kTargetPanel) || Exists(battle::kMachineGun));
}

// Two targets move the resting place further in than one does: 1280000 - 980000 = 300000 from the
// edge, against 180000 for a single target. The head of unit 7 comes from its worn model 71, not
// from base model 70, and its negative scale turns it to face the other way.
TEST_F(CloseUpEntry, SeveralTargetsGetAPanelOfTheirOwnHeads) {
  global::ENCRYPT_AOE_ARRAY.Set(IdList{7, 8});
  const CloseUp nodes = PlaceCloseUp(7);
  Enter(7, "Defense");
  WaitUntil(200);
  EXPECT_THAT(Pos(nodes.image), IsAt(980000, 345000));
  EXPECT_THAT(Pos(nodes.name_label), IsAt(1115000, 580000));
  EXPECT_THAT(Pos(nodes.rarity_icon), IsAt(1205000, 580000));
  EXPECT_THAT(Pos(battle::kTargetPanel), IsAt(1160000, 390000));
  EXPECT_THAT(Only(Calls("SetFlowArrange")).args, ElementsAre(2, 3, 125000));
  EXPECT_THAT(Calls("SetUINodePos", battle::TargetHead(8)).front().args, ElementsAre(30000, 0));
  const SceneNode& head = Look("TankBattleUI_ImageBase_AOE_Base_7_Base_Head");
  EXPECT_EQ(head.picture, "head-71");
  EXPECT_EQ(head.scale_x, -45);
  EXPECT_EQ(Look("TankBattleUI_ImageBase_AOE_Base_8_Base_Head").picture, "");
  EXPECT_EQ(Only(Events(FX_CLOSEUP_STATE_RESET)).params["AOE"], "Aoe");
}

// Repeating id 1 fills the first six places, which leaves units 2 and 3 as the seventh and eighth
// with node names of their own to look up. They must still be given a place and a scale although
// the layout stops at six.
TEST_F(CloseUpEntry, MoreThanSixTargetsTakeTheLayoutOfSix) {
  global::ENCRYPT_AOE_ARRAY.Set(IdList{1, 1, 1, 1, 1, 1, 2, 3});
  Enter(1, "Defense");
  EXPECT_THAT(Pos(battle::kTargetPanel), IsAt(120000, 375000));
  EXPECT_EQ(Look(battle::TargetHead(3)).scale_x, 95);
  EXPECT_THAT(Calls("SetUINodePos", battle::TargetHead(2)).front().args, ElementsAre(-80000, 0));
  EXPECT_THAT(Calls("SetUINodePos", battle::TargetHead(3)).front().args, ElementsAre(-65000, 0));
}

// The gun needs three things together: a target's close-up, the FOOTMAN type and the flag. Other
// tests leave out one of them and expect no gun. The sound is still requested with the stored
// Sound setting at Off, which is why its KEY and loop flag can be checked here.
TEST_F(CloseUpEntry, ResistingFootmenFireTheirMachineGun) {
  SetStorageKeyValue("Sound", "Off");
  global::ADD_EFFECT_TYPE.Set("FOOTMAN");
  global::BOOL_MACHINEGUN_EFFECT.Set(true);
  Enter(7, "Defense");
  WaitUntil(850);
  const SceneNode& gun = Look(battle::kMachineGun);
  EXPECT_THAT(gun, IsAt(1030000, 140000));
  EXPECT_EQ(gun.scale_x, -100);
  EXPECT_DOUBLE_EQ(gun.rotation, 18);
  EXPECT_THAT(Pos("TankBattleUI_ImageBase_MachineGun_Fire"), IsAt(7000, 62000));
  const Entry sound = Only(Sounds("jiqiang"));
  EXPECT_EQ(sound.time, 600);
  EXPECT_EQ(sound.params["KEY"], "SOUND_MACHINEGUN");
  EXPECT_EQ(sound.params["Bool_Loop"], true);
}

// Only "Defense" raises the counter, so three of the five requests bring it to 3 in either turn.
// The requests are 10 ms apart, and the second "Defense" is the fourth of them, at 30 ms; there
// the counter reaches CHRISMAS_ATTACK_COUNT, 2, and the hook fires once. In turn 8 the counter
// rises just the same but no hook follows.
TEST_F(CloseUpEntry, TheDrawnTargetOfTheDrawnPhaseBringsTheSeasonalGift) {
  for (const Id turn : {7, 8}) {
    Restart();
    World(
        R"({"globals": {"CHRISMAS_STAGE_NUM": 2, "CHRISMAS_ATTACK_COUNT": 2, "CHRISMAS_ATTACK_CURRENT_COUNT": 0}})");
    SetTurn(turn);
    for (const Text type : {"Defense", "Attack", "Other", "Defense", "Defense"}) {
      Enter(7, type);
      Wait(10);
    }
    EXPECT_EQ(global::CHRISMAS_ATTACK_CURRENT_COUNT.Int(), 3);
    EXPECT_EQ(Times(Events(FX_XMAS_HOOK)),
              turn == 7 ? std::vector<Millis>{30} : std::vector<Millis>{});
  }
}

// In the shot unit 7 fires at unit 1. The older trigger still sends the obverse unit to the usual
// close-up, as "Defense", and shows the reverse one as a picture.
TEST_F(CloseUpEntry, OlderRouterShowsAReverseUnitAsAFlashingPicture) {
  Replace(200, 189);
  Send(FX_CLOSEUP_ENTER, ShotParams(7, 1));
  EXPECT_EQ(Only(Events(FX_CLOSEUP_OBVERSE)).params["Type"], "Defense");
  WaitUntil(3200);
  EXPECT_THAT(Pos("TankBattleUI_ImageBase_Base_7"), IsAt(1100000, 265000));
  EXPECT_DOUBLE_EQ(Look("TankBattleUI_ImageBase_Base_7_RuanMei").scale_x, -47.25);
  // The gap between changes halves after every two: 250, 250, 125, 125, 62.5, 62.5, 31.25, 31.25,
  // then 15.625. The reset comes 500 ms after the last change, at 1653.125 + 500 = 2153.125. The
  // second picture is requested at 3200 and its reset follows 700 ms later, at 3900.
  EXPECT_THAT(Times(Calls("SetSpriteState")),
              ElementsAre(700, 950, 1200, 1325, 1450, 1512.5, 1575, 1606.25, 1637.5, 1653.125));
  Send(FX_CLOSEUP_PICTURE, {{"Role_Index", 8}});
  Settle();
  EXPECT_THAT(Times(Events(FX_CLOSEUP_STATE_RESET)), ElementsAre(0, 2153.125, 3900));
}

using CloseUpRemoval = Duel;

// A close-up can be removed from 1550 ms after it entered. The request at 1549 also shows that
// source_role, 7, decides which unit leaves, and not Role_Index, 1.
TEST_F(CloseUpRemoval, EarlyRequestIsDroppedAndALaterOneClearsBothLayers) {
  const CloseUp nodes = PlaceCloseUp(7);
  const CloseUp portrait = PlaceCloseUp(7, battle::kPlayBase);
  Enter(7, "Attack");
  WaitUntil(1549);
  Send(FX_CLOSEUP_EXIT, {{"source_role", 7}, {"Role_Index", 1}});
  EXPECT_EQ(Only(Events(FX_CLOSEUP_REMOVE_REVERSE)).params["Role_Index"], 7);
  WaitUntil(1550);
  // The base still standing at 1550 proves that the early request was thrown away and not kept
  // until it became due. The same request sent now takes effect without any further wait.
  EXPECT_TRUE(Exists(nodes.base));
  Send(FX_CLOSEUP_EXIT, {{"source_role", 7}});
  for (const std::string& name :
       {nodes.base, nodes.name_label, nodes.rarity_icon, portrait.base, portrait.rarity_icon}) {
    EXPECT_FALSE(Exists(name)) << name;
  }
  EXPECT_FALSE(Exists(kCaptionBox));
}

// No time passes between the request and the checks, so the hold that protects the other close-ups
// does not apply to unit 20.
TEST_F(CloseUpRemoval, UnitWithoutAKeyIsRemovedAtOnce) {
  const CloseUp nodes = PlaceCloseUp(20);
  Send(FX_CLOSEUP_REMOVE_OBVERSE, {{"Role_Index", 20}});
  EXPECT_FALSE(Exists(nodes.base) || Exists(nodes.name_label) || Exists(nodes.rarity_icon));
  EXPECT_FALSE(Exists(kCaptionBox));
}

// Unit 7 is placed but not yet entered at the first request, which is therefore refused. After
// Enter the second request works at the same instant, with no 1550 ms to wait, and unlike
// FX_CLOSEUP_EXIT it takes the base but leaves the name and the rarity icon.
TEST_F(CloseUpRemoval, RemovalAtTheActionsEndLeavesTheLabel) {
  const CloseUp nodes = PlaceCloseUp(7);
  Send(FX_CLOSEUP_REMOVE_REVERSE_AT_END, {{"Role_Index", 7}});
  EXPECT_TRUE(Exists(nodes.base)) << "held since the opening";
  EXPECT_TRUE(IsSelected("Competition"));
  Enter(7, "Defense");
  Send(FX_CLOSEUP_REMOVE_REVERSE_AT_END, {{"Role_Index", 7}});
  EXPECT_FALSE(Exists(nodes.base));
  EXPECT_TRUE(Exists(nodes.name_label) && Exists(nodes.rarity_icon));
}

// Unit 7 is made an aircraft to show that these two triggers sink a flyer like any other unit.
// They differ in when the sinking starts, in the explosion and in whether the caption box is left.
TEST_F(CloseUpRemoval, OlderDestructionsKnowNoCrash) {
  const struct {
    int trigger;
    Millis sinks;
    bool explodes;
  } kCases[] = {{198, 1000, false}, {303, 860, true}};
  for (const auto& [trigger, sinks, explodes] : kCases) {
    Restart();
    SwitchTrigger(kModule, trigger);
    Units(R"({"7": {"AIRCRAFT": 100}})");
    const CloseUp nodes = PlaceCloseUp(7);
    Send(FX_UNIT_DESTROYED, {{"Role_Index", 7}});
    // The name goes when the sinking starts, and 750 ms later the picture has reached 75000 below
    // its place.
    WaitUntil(sinks + 750);
    EXPECT_EQ(Only(Removals(nodes.name_label)).time, sinks);
    EXPECT_THAT(Pos(nodes.image), IsAt(0, -75000));
    // The bool converts to a size here: one explosion when true, none when false.
    EXPECT_THAT(Created("guaiwubaozha"), SizeIs(explodes));
    EXPECT_EQ(Exists(kCaptionBox), !explodes);
  }
}

using DialogueBubble = Duel;

std::string InBubble(Text suffix) { return "Battle_Dialogue_BackgroundPicture" + suffix; }

TEST_F(DialogueBubble, DuelShowsTheLineAndLoadsBothCloseUps) {
  Speak(EffectType::kRoll, 1, 8, {{"Main_Role", 7}, {"proload_num", 1}});
  EXPECT_EQ(global::ROLL_MAIN_ROLE.Int(), 7);
  EXPECT_THAT(Pos(InBubble("_Circle")), IsAt(1000, 0));
  EXPECT_EQ(Look(InBubble("_Head")).picture, "head-11");
  EXPECT_EQ(Look(InBubble("_NakeName")).text, "Badger");
  EXPECT_EQ(Look(InBubble("_duihaukuangText")).text, "Forward!");
  EXPECT_THAT(Pos(InBubble("_duihaukuangText")), IsAt(185000, 150000));
  Settle();
  EXPECT_EQ(Only(Removals(InBubble(""))).time, 1500);
  EXPECT_THAT(Times(Calls("CreateHeadRole2")), ElementsAre(100, 100));
  EXPECT_EQ(Look("TankBattleUI_ImageBase_Base_7_Image_RuanMei").settings["model"], 71);
  EXPECT_EQ(Look("TankBattleUI_ImageBase_Base_1").opacity, 0);
}

// The newer bubble shows the head of the worn model, mirrored, and records the target as the main
// role. The older one shows the base model's head unmirrored and leaves ROLL_MAIN_ROLE at 0.
TEST_F(DialogueBubble, ReverseSideMirrorsAndTheOlderBubbleDoesNot) {
  const struct {
    bool older;
    Text head;
    double head_scale, name_x;
    Unit main_target;
  } kCases[] = {{false, "head-71", -100, 372000, 1}, {true, "head-70", 100, 535000, 0}};
  for (const auto& bubble : kCases) {
    Restart();
    if (bubble.older) Replace(274, 272);
    Speak(EffectType::kRoll, 7, 1);
    const SceneNode& head = Look(InBubble("_Head"));
    EXPECT_THAT(head, IsAt(764000, 52000));
    EXPECT_EQ(head.picture, bubble.head);
    EXPECT_EQ(head.scale_x, bubble.head_scale);
    EXPECT_EQ(Look(InBubble("_NakeName")).text, "Longlegs");
    EXPECT_THAT(Pos(InBubble("_NakeName")), IsAt(bubble.name_x, 139000));
    EXPECT_EQ(global::ROLL_MAIN_ROLE.Int(), bubble.main_target);
  }
}

// A common shot also loads no close-ups, even after everything has settled.
TEST_F(DialogueBubble, StyleWithoutANicknameGivesNoNameLabel) {
  Speak(EffectType::kCommon, 8, 1);
  EXPECT_FALSE(Exists(InBubble("_NakeName")));
  EXPECT_EQ(Look(InBubble("_duihaukuangText")).text, "");
  Settle();
  EXPECT_THAT(Calls("CreateHeadRole2"), IsEmpty());
}

// A roll loads the cut-in only with the FOOTMAN type set, and loads the close-ups as well; a
// feature shot loads the cut-in alone. proload_num gives the number of masks, 3, and proload_rate
// is handed on as the last argument, 80. The layer stays invisible at this stage.
TEST_F(DialogueBubble, FeatureShotsAndInfantryDuelsLoadTheCutIn) {
  for (const EffectType type : {EffectType::kFeature, EffectType::kRoll}) {
    Restart();
    if (type == EffectType::kRoll) global::ADD_EFFECT_TYPE.Set("FOOTMAN");
    Speak(type, 1, 7, {{"proload_num", 3}, {"proload_rate", 80}});
    WaitUntil(100);
    const SceneNode& layer = Look("TankBattleUI_PlayBase_MeiLayer");
    EXPECT_FALSE(layer.visible);
    EXPECT_THAT(layer.children, SizeIs(3));
    EXPECT_THAT(Only(Calls("CreateHeadRole2", "TankBattleUI_PlayBase_MeiMask3_MeiBase_Mei")).args,
                ElementsAre("TankBattleUI_PlayBase_MeiMask3_MeiBase", 11, 0, 0, 80));
    EXPECT_EQ(Exists(CloseUp(7).base), type == EffectType::kRoll);
  }
}

using DuelBackground = Duel;

// Scrolling left by 5 moves the close picture 5 * 1280000 = 6400000, and the slow move brings it
// back 100000 over its whole time. Half way through, at 1000 ms, that makes -6400000 + 50000 =
// -6350000.
TEST_F(DuelBackground, MovesAddUpAndShrinkWithDepth) {
  Send(FX_DUEL_BG_SLOW_MOVE_RIGHT, {{"move_time", 2000}});
  Send(FX_DUEL_BG_SCROLL_LEFT, {{"Distance", 5}});
  WaitUntil(1000);
  EXPECT_THAT(Pos(frame::kClosePicture), IsAt(-6350000, 0));
  WaitUntil(2000);
  // At the end the close picture's offset is -6300000. The middle one moves a quarter of that,
  // -1575000, and the far one a thirty-second, -196875.
  EXPECT_THAT(Pos(frame::kMiddlePicture), IsAt(-1575000, 0));
  EXPECT_THAT(Pos(frame::kFarPicture), IsAt(-196875, 0));

  Send(FX_DUEL_BG_ANCHOR_RIGHT);
  Send(FX_DUEL_BG_SLOW_MOVE_LEFT, {{"move_time", 10}});
  Send(FX_DUEL_BG_SCROLL_RIGHT, {{"Distance", 1}});
  Wait(1000);
  // Anchored by its right edge, the picture starts from 1280000; scrolling right by 1 adds 1280000
  // and the slow move takes off 100000, which gives 2460000.
  EXPECT_THAT(Pos(frame::kClosePicture), IsAt(2460000, 0));
  EXPECT_EQ(Look(frame::kClosePicture).anchor, (Point2D{100, 0}));
}

TEST_F(DuelBackground, SpeedLinesFollowOneAnother) {
  Send(FX_SPEED_LINES, {{"Direction", -2}});
  WaitUntil(450);
  const SceneNode& line = Look("TankBattleUI_PlayBase_SpeedLine_12");
  EXPECT_EQ(line.picture, "sdxa-002");
  EXPECT_EQ(line.scale_x, -800);
  EXPECT_NEAR(line.y, 280000, 35000);
  Settle();
  EXPECT_THAT(Times(Removals("TankBattleUI_PlayBase_SpeedLine_*")),
              ElementsAre(50, 100, 150, 150, 200, 250, 300, 300, 350, 400, 450, 500, 550, 550, 600,
                          650, 700, 700, 750, 800));
}

// Trigger 212 is switched on by itself, while 214 takes the place of 206. Settle runs the clock
// until nothing is pending, so the final 1500 is when the last of the lines and streaks is done.
TEST_F(DuelBackground, OlderLinesAndStreaksPlayWhenSwitchedOn) {
  Replace(206, 214);
  SwitchTrigger(kModule, 212);
  Send(FX_SPEED_LINES, {{"Direction", -1}});
  Send(FX_SPEED_STREAK_LEFT, {{"source_role", 7}});
  WaitUntil(700);
  const SceneNode& line = Look("TankBattleUI_ImageBase_SpeedLine_10");
  EXPECT_THAT(line, IsAt(640000, 360000));
  EXPECT_EQ(line.scale_x, -100);
  // Only their width is set.
  EXPECT_THAT(Calls("SetScale", "TankBattleUI_ImageBase_SpeedLine_10"), SizeIs(1));
  const SceneNode& streak = Look("TankBattleUI_PlayBase_suduxian");
  EXPECT_EQ(streak.picture, "suduxianbai_red");
  EXPECT_THAT(streak, IsAt(-1020000, 320000));
  Settle();
  EXPECT_EQ(Now(), 1500);
}

TEST_F(DuelBackground, FlashLastsATenthOfASecond) {
  Send(FX_LAYER_FLASH);
  EXPECT_EQ(Look(battle::kCutInLayer).colour, "IC_002");
  WaitUntil(100);
  EXPECT_FALSE(Exists(battle::kCutInLayer));
}

}  // namespace
}  // namespace sortie::headless
