/*
 * Sends the messages that steer a whole battle, such as start, round, action end, death and battle
 * end, to the CompetitionEffect module and checks which further messages, calls and globals
 * follow. A handler's input is only partly in its message: the turn, hit moment, effect type, area
 * targets and the Target_Role on the attacker's base are read from shared state, so a test sets
 * these first and sends afterwards. Follow-ups are scheduled on named queues, and Settle or
 * WaitUntil must run the clock before they can be seen. Tests that loop call Restart so that no
 * state leaks from one case into the next.
 */
#include "battle/close_up.h"
#include "headless/battle/player.h"
#include "headless/clock.h"
#include "protocol/globals.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"
#include "tests/support/battle_test.h"

namespace sortie::headless {
namespace {

using namespace battle;

class Director : public BattleTest {
 protected:
  Director() : BattleTest({"CompetitionEffect"}) {}

  // Keeps the order and any repeats of the messages, so a caller can check both who was named and
  // in which order.
  static IdList UnitsNamedBy(FxMessageId id) {
    IdList units;
    for (const Entry& message : Events(id)) units.push_back(message.params["Role_Index"].Int());
    return units;
  }
  // The attacker's target is kept on its base node. The action end finds it there, as its message
  // names just the attacker.
  static void Aim(Unit attacker, Unit target) {
    Node(BaseName(attacker)).Keep("Target_Role", target);
  }
  // The turn is set before the message, because the handler decides by it. The timeline is cleared
  // so that each round counts its own events; the clock runs on, so times need the round's start
  // subtracted.
  static void BeginRound(Id round) {
    SetTurn(round);
    ForgetTimeline();
    Send(FX_ROUND_BEGIN);
  }
  // Leaves a message due in 2000 on the given queue, as an earlier battle might. Tests run past
  // that time and expect it never to arrive.
  static void ScheduleLeftover(Text queue) {
    const QueueScope scope(queue);
    SendMessageForCompetitionEffectDelay(2000, FX_HP_RISE);
  }
};

// Both queues get a leftover, since emptying just one of them would let the other's message into
// the new battle.
TEST_F(Director, ABattleStartsFromEmptyQueues) {
  ScheduleLeftover("Competition");
  ScheduleLeftover("Load_BattleCard");
  global::BATTLE_UNIT_REVERSE.Set(TextList{"old"});
  Send(FX_BATTLE_START);
  EXPECT_THAT(global::BATTLE_UNIT_REVERSE.List(), IsEmpty());
  EXPECT_THAT(Events(UI_BUILD_BATTLE_FRAME), SizeIs(1));
  EXPECT_THAT(Events(FX_OPENING_SHOW), SizeIs(1));
  Wait(2000);
  EXPECT_THAT(Events(FX_HP_RISE), IsEmpty());
}

TEST_F(Director, TheEndHandsBothSidesToTheSettlement) {
  // Unit 2 is dead, so its remaining HP is 0 while its maximum of 80 is still handed over. Unit 9
  // is on side 2 and belongs to neither list, which leaves 107 and 108 on the right.
  Units(R"({"2": {"HP": 0, "MAXHP": 80}, "9": {"side": 2}})");
  ScheduleLeftover("Competition");
  Send(FX_BATTLE_END, {{"State", "Kept"}});
  Steps(R"([{"expect_globals": {"LEFT_OUTLOOK": [101, 102, 103], "LEFT_HP": [100, 80, 100],
                                "LEFT_HPREMAIN": [100, 0, 100], "RIGHT_OUTLOOK": [107, 108]}}])");
  Settle();
  EXPECT_EQ(Only(Events(UI_STOP_SOUND)).time, 450);
  EXPECT_EQ(Only(Calls("StopPlayMusicDelay")).time, 500);
  EXPECT_EQ(Only(Events(UI_BATTLE_OVER)).time, 500);
  EXPECT_EQ(Only(Events(UI_BATTLE_OVER)).params["State"], "Kept");
  EXPECT_EQ(Only(Calls("SetDictionary")).args, (BoxList{"Current_Music", "EndBattle"}));
  EXPECT_THAT(Events(FX_HP_RISE), IsEmpty());
}

TEST_F(Director, AnswersTheHostsRequests) {
  // A node that is named twice is kept once, in the place of its first request.
  for (const Text node : {"a", "b", "a"}) Send(FX_HIDE_AT_BATTLE_END, {{"Hide_UI", node}});
  EXPECT_EQ(global::BATTLE_END_HIDE.Strings(), (TextList{"a", "b"}));

  Send(FX_SKIP_PLAYBACK);
  EXPECT_THAT(Events(UI_BATTLE_LOADING_CLOSE), SizeIs(1));
  EXPECT_THAT(Events(SCRAMBLE_SKIP_TO_RESULT), SizeIs(1));

  Send(FX_BATTLE_TEARDOWN);
  EXPECT_THAT(Look("competition").children, IsEmpty());
  EXPECT_THAT(Calls("CleanupAllCompetitionTask"), SizeIs(1));
}

TEST_F(Director, VoicesAreUnloadedOnceAUnit) {
  // Three units are taken away and 1, 7 and 8 are left. Units 1 and 7 share model 5, which is
  // named twice: the calls go by unit, not by model.
  World(
      R"({"units": {"2": null, "3": null, "9": null}, "appearances": {"101": {"model": 5}, "107": {"model": 5}, "108": {"model": 6}}})");
  const auto models = [](Text call) {
    IdList named;
    for (const Entry& entry : Calls(call)) named.push_back(entry.args[0].Int());
    return named;
  };
  Send(FX_VOICE_UNLOAD);
  // Preloading does nothing until trigger 253 is on. The second attempt, below, then names the
  // same models as the unloading.
  Send(FX_VOICE_PRELOAD);
  EXPECT_THAT(models("UnloadVoiceWithModelId"), ElementsAre(5, 5, 6));
  EXPECT_THAT(models("PreloadVoiceWithModelId"), IsEmpty());
  SwitchTrigger("CompetitionEffect", 253);
  Send(FX_VOICE_PRELOAD);
  EXPECT_THAT(models("PreloadVoiceWithModelId"), ElementsAre(5, 5, 6));
}

// Rounds 5 and 6 share a phase, 7 is one of its own and 8 to 10 share the last. A banner comes in
// the first round played of a phase: in the first battle 5 takes it from 6, while the second
// battle starts in 6 and shows it there. A round without a banner has no waits, and round 2 has no
// arrows either.
TEST_F(Director, EachPhaseGetsItsBannerOnce) {
  struct Round {
    Id number;
    std::vector<Millis> waits;
    std::size_t arrows;
  };
  const std::vector<Round> battles[] = {{{2, {}, 0},
                                         {4, {}, 1},
                                         {5, {11500, 6500}, 1},
                                         {6, {}, 1},
                                         {7, {10300}, 1},
                                         {8, {10300}, 1},
                                         {9, {}, 1},
                                         {10, {}, 1}},
                                        {{6, {10300}, 1}, {9, {10300}, 1}}};
  for (const auto& rounds : battles) {
    Restart();
    for (const Round& round : rounds) {
      SCOPED_TRACE(round.number);
      const Millis start = Now();
      BeginRound(round.number);
      EXPECT_EQ(Waits(), round.waits);
      // The handler must not leave a queue selected, or whatever is scheduled next would land in
      // it.
      EXPECT_EQ(Service<Clock>().SelectedQueue(), "");
      Settle();
      EXPECT_EQ(Only(Calls("SetLabelText", "Main_Round_Text")).args[0], Concat(round.number));
      // The bool serves as a count: one banner if the round waits, none if it does not.
      ASSERT_THAT(Events(FX_ROUND_STAGE_BANNER), SizeIs(!round.waits.empty()));
      ASSERT_THAT(Events(FX_TERRAIN_ARROWS), SizeIs(round.arrows));
      if (round.number > 5) {
        EXPECT_EQ(Events(FX_TERRAIN_ARROWS)[0].time - start, 800);
      }
    }
  }
}

// The number of slots is that of the larger side. Without unit 9 it is 3 against 2, so still 3
// slots. With 8 moved to side 0 and 9 on side 2 it is 4 against 1, so 4 slots, and the arrows then
// come 1200 earlier, at 16800.
TEST_F(Director, TheContestGivesUnpairedUnitsOneSlot) {
  const std::tuple<Text, int, Millis> cases[] = {
      {"{}", 3, 18000},
      {R"({"9": null})", 3, 18000},
      {R"({"8": {"side": 0}, "9": {"side": 2}})", 4, 16800}};
  for (const auto& [units, pairs, end] : cases) {
    Restart();
    Units(units);
    global::OBSERVE_UI_ARRAY.Set(TextList{"marker"});
    BeginRound(5);
    Settle();
    const Entry contest = Only(Events(FX_SCOUTING_CONTEST));
    EXPECT_EQ(contest.time, 10500);
    EXPECT_EQ(contest.params["Num"], pairs);
    EXPECT_EQ(contest.params["Time"], 1200);
    EXPECT_EQ(Calls("SetVisible", "marker").at(0).time, 10300);
    EXPECT_EQ(Only(Events(FX_ROUND_STAGE_BANNER)).time, 2000);
    EXPECT_EQ(Only(Events(FX_TERRAIN_ARROWS)).time, end);
  }
}

TEST_F(Director, ListsTheUnitsThatDealNoDamageInRoundFive) {
  // Left open on purpose; `rest` closes the list, with or without a sixth round. Unit 2 only
  // scouts and unit 7 only hits back during another's action, so neither counts as dealing damage.
  // Unit 3 does not act at all, and 9 acts in round six, too late for this list.
  constexpr Text kRound =
      R"([{"turn": 5}, {"action": 1, "hit": 7}, {"action": 2, "kind": "scouting", "hit": 7},
                              {"hit": 1, "by": 7}, {"action": 8, "hit": 1})";
  for (const Text rest : {"]", R"(, {"turn": 6}, {"action": 9, "hit": 1}])"}) {
    Restart();
    LoadRecord(Concat(kRound, rest));
    Service<RecordPlayer>().Play();
    Service<Clock>().RunUntil([] { return GetCompetitionTurn() == 5; });
    Raise({Select(FX_ROUND_BEGIN)});
    EXPECT_EQ(global::NO_ATTACK_ROLE.Ids(), (IdList{2, 3, 7, 9})) << rest;
  }
}

TEST_F(Director, TheActionEndClearsTheStageAtTheHitMoment) {
  Aim(7, 1);
  ShowTextBadge(0, 7, "near");
  Node(BaseName(2)).Pos(5, 5);
  Node(FrontFaceName(2)).Picture("lit");
  SetHitMoment(900);
  // Despite its key, target_role carries the attacker. The unit it aimed at, 1, comes from Aim.
  Send(FX_ACTION_END, {{"target_role", 7}});
  WaitUntil(899);
  EXPECT_TRUE(Exists(TextBadgeLabelName(7)));
  Settle();

  // The label is removed, while the badge that held it is only hidden and can be shown again.
  EXPECT_FALSE(Exists(TextBadgeLabelName(7)));
  EXPECT_FALSE(Look(TextBadgeName(7)).visible);
  EXPECT_THAT(UnitsNamedBy(FX_HIGHLIGHT_RESTORE_REVERSE), ElementsAre(7));
  EXPECT_THAT(UnitsNamedBy(FX_CLOSEUP_REMOVE_REVERSE_AT_END), ElementsAre(7));
  EXPECT_THAT(UnitsNamedBy(FX_HIGHLIGHT_RESTORE_OBVERSE), ElementsAre(1));
  EXPECT_THAT(UnitsNamedBy(FX_CLOSEUP_REMOVE_OBVERSE), ElementsAre(1));
  EXPECT_EQ(Events(UI_STOP_SOUND).at(0).time, 0);
  EXPECT_EQ(Events(UI_STOP_SOUND).at(1).time, 900);
  // Unit 2 had no part in the action. Its base and front face are put back all the same, so the
  // reset covers bystanders too.
  EXPECT_EQ(Pos(BaseName(2)), (Point2D{400000, 20000}));
  EXPECT_EQ(Look(FrontFaceName(2)).picture, "zdjm-029");
}

// The enemy side has two removal messages, one for an attacker and one for a target. The own side
// uses the same message in both roles, so the two cases are not mirror images.
TEST_F(Director, EachSideTakesDownItsCloseUpsThroughItsOwnMessages) {
  struct Side {
    Unit unit;
    FxMessageId restore, removal;
  };
  const std::pair<Side, Side> cases[] = {
      {{1, FX_HIGHLIGHT_RESTORE_OBVERSE, FX_CLOSEUP_REMOVE_OBVERSE},
       {7, FX_HIGHLIGHT_RESTORE_REVERSE, FX_CLOSEUP_REMOVE_REVERSE}},
      {{7, FX_HIGHLIGHT_RESTORE_REVERSE, FX_CLOSEUP_REMOVE_REVERSE_AT_END},
       {1, FX_HIGHLIGHT_RESTORE_OBVERSE, FX_CLOSEUP_REMOVE_OBVERSE}}};
  for (const auto& [attacker, target] : cases) {
    SCOPED_TRACE(attacker.unit);
    Restart();
    Aim(attacker.unit, target.unit);
    SetHitMoment(900);
    Send(FX_ACTION_END, {{"target_role", attacker.unit}});
    Settle();
    for (const Side& side : {attacker, target}) {
      for (const FxMessageId id : {side.restore, side.removal}) {
        EXPECT_THAT(UnitsNamedBy(id), ElementsAre(side.unit)) << id;
        EXPECT_THAT(Times(Events(id)), ElementsAre(900)) << id;
      }
    }
  }
}

TEST_F(Director, AnAreaAttackRestoresEveryTargetOnTheAimedSide) {
  World(
      R"({"units": {"7": {"HP": 0}}, "globals": {"ENCRYPT_AOE_ARRAY": [7, 2, 9], "AOE_MAIN_ROLE": 9}})");
  Holder(0, kTargetPanel, kImageBase);
  Holder(0, CloseUp(9).base, kImageBase);

  Send(FX_ACTION_END);
  EXPECT_THAT(Events(UI_STOP_SOUND), IsEmpty());
  // Unit 3 has no Target_Role. The handler then stops before the reset and must leave the area
  // globals as they are.
  Send(FX_ACTION_END, {{"target_role", 3}});
  EXPECT_THAT(Events(FX_UNIT_BASES_RESET), IsEmpty()) << "unit 3 aimed at nobody";
  EXPECT_EQ(global::AOE_MAIN_ROLE.Get(), 9);

  Aim(1, 7);
  Send(FX_ACTION_END, {{"target_role", 1}});
  // The side comes from the unit aimed at, 7, and is used for every target: even unit 2, from the
  // own side, is restored through the reverse message.
  EXPECT_THAT(UnitsNamedBy(FX_HIGHLIGHT_RESTORE_REVERSE), ElementsAre(7, 2, 9));
  EXPECT_THAT(Events(FX_CLOSEUP_REMOVE_REVERSE), IsEmpty()) << "the dead keep their close-up";
  EXPECT_FALSE(Exists(kTargetPanel));
  EXPECT_FALSE(Exists(CloseUp(9).base));
  EXPECT_THAT(global::ENCRYPT_AOE_ARRAY.List(), IsEmpty());
  EXPECT_EQ(global::AOE_MAIN_ROLE.Get(), 0);
}

// With trigger 304 on, a roll holds the record for 4250; with 172 alone it takes 1700, like a
// feature shot. The destroyed message is due at the hit moment plus HIT_TIME, 500 + 200 = 700.
TEST_F(Director, ADeathHoldsTheRecordByEffectType) {
  // The last column gives the attack's targets, and so whether the area-target panel greys one.
  const std::tuple<int, EffectType, Millis, std::size_t, IdList> cases[] = {
      {304, EffectType::kCommon, 10, 0, {7, 8}}, {304, EffectType::kRoundChange, 1700, 0, {}},
      {304, EffectType::kRoll, 4250, 1, {7}},    {304, EffectType::kRoll, 4250, 1, {8, 7}},
      {304, EffectType::kFeature, 1700, 1, {}},  {172, EffectType::kRoll, 1700, 1, {}}};
  for (const auto& [trigger, type, step, destroyed, targets] : cases) {
    SCOPED_TRACE(Concat(trigger, " ", type, " ", targets.size()));
    Restart();
    // Switched off first, so that the last case runs with 172 alone. The other cases switch it on
    // again in the next line.
    SwitchTrigger("CompetitionEffect", 304, false);
    SwitchTrigger("CompetitionEffect", trigger);
    SetEffectType(type);
    SetHitMoment(500);
    global::HIT_TIME.Set(200);
    global::ENCRYPT_AOE_ARRAY.Set(targets);
    Send(FX_UNIT_DEATH, {}, {7});
    EXPECT_EQ(StepDuration(), step);
    Settle();
    // Round brackets matter: this is a list of `destroyed` copies of 700, while braces would make
    // a list of two values.
    EXPECT_EQ(Times(Events(FX_UNIT_DESTROYED)), std::vector<Millis>(destroyed, 700));
    EXPECT_EQ(Created("testbump_a").size(), type == EffectType::kFeature ? 5u : 0u);
    const bool greys = destroyed > 0 && targets.size() > 1;
    EXPECT_EQ(Times(Events(FX_AREA_TARGET_GREY)), std::vector<Millis>(greys, 700));
    EXPECT_THAT(Sounds("enemy_die"), IsEmpty());
  }
}

TEST_F(Director, ADeadUnitIsGreyedAndExplodes) {
  global::ENCRYPT_AOE_ARRAY.Set(IdList{1, 2});
  Holder(0, "head_picture", Holder(0, TargetHead(1), kImageBase));
  SetEffectType(EffectType::kFeature);
  SetHitMoment(100);
  Send(FX_UNIT_DEATH, {}, {1});
  // Chosen so that one explosion has started and the second has not; Only below needs exactly one.
  WaitUntil(330);

  EXPECT_EQ(Look(FrontFaceName(1)).state, kGreyed);
  EXPECT_EQ(Look(HpBarName(1)).state, kGreyed);
  // The icon that marks the death keeps its normal state while the face and HP bar around it are
  // greyed.
  EXPECT_EQ(Look("RoleNameBase_1_RoleBase_DieIcon").state, kNormal);
  EXPECT_EQ(Pos("RoleNameBase_1_RoleBase_DieIcon"), (Point2D{5000, 3000}));
  EXPECT_EQ(Look(NameLabelName(1)).colour, "IC_024");
  EXPECT_EQ(Look("head_picture").state, kGreyed);
  // Greying reaches the picture inside the target's head and not the node that holds it.
  EXPECT_EQ(Look(TargetHead(1)).state, kNormal);
  EXPECT_EQ(Only(Sounds("enemy_die")).time, 100);
  const Point2D blast = Pos(Only(Created("testbump_a")).subject);
  // The explosions are scattered around the unit's centre, (200000, 60000), so only a range can be
  // checked.
  EXPECT_NEAR(blast.x, 200000, 100000);
  EXPECT_NEAR(blast.y, 60000, 40000);
  Settle();
  EXPECT_THAT(Times(Removals("ImageBoom_*")), ElementsAre(680, 900, 1120, 1340, 1560));
}

// Turn 100 is handled apart: the death is noted for later, with no step to wait for and nothing
// drawn.
TEST_F(Director, TheAllShotRoundOnlyRecordsADeath) {
  SetTurn(100);
  Send(FX_UNIT_DEATH, {}, {7});
  EXPECT_EQ(Only(Events(FX_ALLSHOT_RECORD_DEATH)).args, BoxList{7});
  EXPECT_THAT(Created("zdjm-064"), IsEmpty());
  EXPECT_EQ(StepDuration(), 0);
}

}  // namespace
}  // namespace sortie::headless
