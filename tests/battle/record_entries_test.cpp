/*
 * Feeds short JSON records to the record player and compares the resulting events, calls and
 * waits, with their arguments and times, with what each kind of entry must yield. A case sets
 * world data, globals or unit values first, plays the record, lets the clock settle and then reads
 * the log. PlayRecord is used alone where a value has to be changed or read halfway through.
 * Between loop passes ForgetTimeline clears the log so that Only finds a single match, and Restart
 * is used where the units must begin afresh as well.
 */
#include "protocol/ui_messages.h"
#include "tests/battle/record_fixture.h"

namespace sortie::headless {
namespace {

using RecordFlow = RecordTest;

// The step duration is read when a wait starts, so a later change leaves the running wait alone.
// The first wait takes 300, the second starts at 300 with the 700 set by then, and the change to
// 40 at time 500 falls inside it. The action end therefore lands at 300 + 700 = 1000 and the
// battle end at 1000 + 40 = 1040.
TEST_F(RecordFlow, StepsAndActionEndsWaitTheStepDurationOfTheirMoment) {
  World(R"({"battle": {"field": 4}, "globals": {"BATTLE_SPEED": 200, "AOE_HIT_RESULT": "Miss"}})");
  PlayRecord(R"([{"turn": 1}, {"turn": 2}, {"action": 7, "do": [{"step": 7}]}])");
  EXPECT_EQ(Only(Calls("SetCompetitionAccelerate")).args, BoxList{200});
  EXPECT_EQ(global::CURRENT_FIELD.Get(), 4);
  SetStepDuration(700);
  WaitUntil(500);
  SetStepDuration(40);
  Settle();

  EXPECT_THAT(Waits(), ElementsAre(300, 700, 40));
  EXPECT_EQ(Only(Events(FX_ROUND_BEGIN)).args, BoxList{2}) << "turn 1 has nothing to show";
  EXPECT_EQ(Only(Events(FX_ACTION_BEGIN)).params["target_role"], 7);
  EXPECT_EQ(Only(Events(FX_ACTION_END)).time, 1000);
  EXPECT_EQ(Only(Events(FX_BATTLE_END)).time, 1040);
  EXPECT_EQ(GetGlobelParam("ACTION_REPEAT_7"), false);
  EXPECT_EQ(global::AOE_HIT_RESULT.Get(), "");
}

// The count is put back to 2 before each record, so a 0 afterwards can only come from the turn
// entry. Turns 5, 7 and 8 open a phase and clear it, while 6 and 9 lie inside a running phase and
// keep the 2.
TEST_F(RecordFlow, TheSeasonalCountRestartsWithEachPhase) {
  for (Id turn = 4; turn <= 9; ++turn) {
    global::CHRISMAS_ATTACK_CURRENT_COUNT.Set(2);
    PlayThrough(Concat(R"([{"turn": )", turn, "}]"));
    EXPECT_EQ(global::CHRISMAS_ATTACK_CURRENT_COUNT.Get(),
              turn == 5 || turn == 7 || turn == 8 ? 0 : 2);
  }
}

// Both REVEAL changes get through the skip flag, as do the two movements. The death under model
// 10005 still sends its notice, but FX_UNIT_DEATH is held back. Not even the usual opening wait of
// 300 remains.
TEST_F(RecordFlow, ASkippedBattleSendsOnlyWhatIgnoresTheFlag) {
  global::SKIP_BATTLE_BOOL.Set(true);
  PlayThrough(R"([{"turn": 5}, {"action": 1, "do": [{"step": 1}, {"hit": 7, "damage": 100},
      {"decrease": 8, "attribute": "REVEAL"}, {"increase": 8, "attribute": "REVEAL"}, {"natural": 1},
      {"status_added": 1}, {"status_removed": 1}, {"decrease": 2, "model": 1003},
      {"decrease": 2, "model": 20001}, {"death": 9, "model": 10005}, {"move": 1}, {"walk": 1}]}])");
  IdList sent;
  // Only events addressed to a module count here, and values[0] of such an event is its message
  // id.
  for (const Entry& entry : Service<Timeline>().Entries()) {
    if (entry.kind == Entry::kEvent && !entry.module.empty()) sent.push_back(entry.event.values[0]);
  }
  EXPECT_THAT(sent, ElementsAre(UI_BATTLE_OVER, FX_EXPOSURE_UPDATE, FX_EXPOSURE_UPDATE,
                                FX_SELF_DESTRUCT_NOTICE, FX_SKILL_MOVE, FX_UNIT_MOVE));
  EXPECT_THAT(Waits(), IsEmpty());
  EXPECT_EQ(global::DISCONNECT_LOCATION.Get(), "IN_BATTLE");
}

// In the HP rows the unit starts at 100. A drop tells whether HP is left, so 30 gives true and 100
// gives false, followed by the amount lost. A rise gives the new total first, 100 + 7 = 107, and
// then the gain. The same model 1003 turns the cause into "Status" for an HP loss but leaves a
// POWER loss unchanged. A move without "from" reports 0, 0 as its origin.
TEST_F(RecordFlow, PlainEntriesArePassedOn) {
  const std::tuple<Text, FxMessageId, BoxList> cases[] = {
      {R"("walk": 2, "from": [1, 2], "to": [3, 4])", FX_UNIT_MOVE, {2, 1, 2, 3, 4}},
      {R"("move": 2, "to": [3, 4])", FX_SKILL_MOVE, {2, 0, 0, 3, 4}},
      {R"("natural": 2, "amount": 5)", FX_NATURAL_HP_UP, {2, 5}},
      {R"("natural": 2, "amount": 0)", FX_NATURAL_HP_DOWN, {2, 0}},
      {R"("natural": 2, "amount": 5, "attribute": "MP")", FX_ATTRIBUTE_RISE, {2, 5}},
      {R"("increase": 2, "attribute": "POWER")", FX_ATTRIBUTE_RISE, {2}},
      {R"("decrease": 2, "attribute": "POWER")", FX_ATTRIBUTE_FALL, {2}},
      {R"("decrease": 2, "attribute": "POWER", "model": 1003)", FX_ATTRIBUTE_FALL, {2}},
      {R"("decrease": 2, "amount": 30, "model": 1003)", FX_HP_DROP, {2, true, 30, "Status"}},
      {R"("decrease": 2, "amount": 100)", FX_HP_DROP, {2, false, 100, "Skill"}},
      {R"("increase": 2, "amount": 7)", FX_HP_RISE, {2, 107, 7, "Skill"}},
      {R"("increase": 2, "amount": 7, "params": {"40033": 1006})",
       FX_HP_RISE,
       {2, 107, 7, "Skill"}},
      {R"("death": 2, "model": 10011)", FX_UNIT_DEATH, {2}},
      {R"("death": 2, "model": 20001)", FX_UNIT_DEATH, {2}},
  };
  for (const auto& [line, message, data] : cases) {
    SCOPED_TRACE(line);
    // Without a fresh battle the HP changes of earlier rows would add up and the 107 rows would
    // fail.
    Restart();
    PlayThrough(Concat("[{", line, "}]"));
    EXPECT_EQ(Only(Events(message)).args, data);
  }
}

// A notice takes source_role from "by" and target_role from the unit named by "special". The model
// alone selects the message in this table.
TEST_F(RecordFlow, SpecialModelsAreAnnounced) {
  const std::pair<IdList, FxMessageId> notices[] = {
      {{10000, 10001, 10002, 10004, 10014}, FX_SPECIAL_NOTICE_1403},
      {{10003, 10006}, FX_SPECIAL_NOTICE_1402},
      {{10007, 10008, 10009}, FX_SPECIAL_NOTICE_1401},
      {{10010, 10011, 10012, 10013}, FX_SPECIAL_NOTICE_1400}};
  for (const auto& [models, notice] : notices) {
    for (const Id model : models) {
      SCOPED_TRACE(model);
      ForgetTimeline();
      PlayThrough(Concat(R"([{"special": 7, "by": 1, "model": )", model, "}]"));
      EXPECT_EQ(Only(Events(notice)).params["source_role"], 1);
      EXPECT_EQ(Only(Events(notice)).params["target_role"], 7);
    }
  }
  // Deaths can raise notices too. The death under model 10003 sends no FX_UNIT_DEATH, whereas the
  // one under 10005 sends both its self-destruct notice and the ordinary death message for unit 8.
  PlayThrough(
      R"([{"special": 1, "model": 10006}, {"death": 7, "model": 10003}, {"death": 8, "model": 10005}])");
  EXPECT_THAT(Events(FX_SPECIAL_NOTICE_1403), SizeIs(1));
  EXPECT_THAT(Events(FX_SELF_DESTRUCT_NOTICE), SizeIs(1));
  EXPECT_EQ(Only(Events(FX_UNIT_DEATH)).args, BoxList{8});
}

// The look comes from the parameters of the status: 40011, 40017, 40019 and 40023 fill the
// arguments after the unit and status ids, 40051 is the icon, and 40048 and 40049 are the texts
// for gaining and losing it.
TEST_F(RecordFlow, StatusNoticesCarryTheLookOfTheStatus) {
  World(
      R"({"statuses": {"5": {"params": {"40048": "on", "40049": "off", "40051": "flame", "40011": 3,
                                         "40017": "glow", "40019": 2, "40023": "smoke", "40021": 1}}}})");
  PlayThrough(
      R"([{"status_added": 7, "status": 5}, {"status_removed": 7, "status": 5, "model": 10015}])");
  const Entry added = Only(Events(FX_STATUS_ADDED));
  EXPECT_EQ(added.args, (BoxList{7, 5, 3, "glow", 2, "smoke"}));
  EXPECT_EQ(added.params["status_text"], "on");
  EXPECT_EQ(added.params["status_icon"], "flame");
  const Entries removed = Events(FX_STATUS_REMOVED);
  // Under model 10015 one removal is reported twice, first as a trigger and then as the removal
  // itself. The order matters to the two index checks below.
  ASSERT_THAT(removed, SizeIs(2));
  EXPECT_EQ(removed[0].params["Type"], "Trigger");
  EXPECT_EQ(removed[1].params["Type"], "");
  EXPECT_EQ(removed[1].params["status_text"], "off");
  EXPECT_EQ(removed[1].params["symbol_text"], "on");

  // Status 6 was given no look, so the arguments shrink to the two ids and the default icon and
  // font colour appear. Model 20002 sends the terrain message next to the ordinary one, for both
  // gaining and losing.
  ForgetTimeline();
  PlayThrough(
      R"([{"status_added": 1, "status": 6, "model": 20002}, {"status_removed": 1, "status": 6, "model": 20002}])");
  for (const FxMessageId id :
       {FX_STATUS_ADDED, FX_STATUS_REMOVED, FX_TERRAIN_STATUS_ADDED, FX_TERRAIN_STATUS_REMOVED}) {
    const Entry notice = Only(Events(id));
    EXPECT_EQ(notice.args, (BoxList{1, 6}));
    EXPECT_EQ(notice.params["StatusID"], 6);
    EXPECT_EQ(notice.params["status_icon"], "tm-001");
    EXPECT_EQ(notice.params["status_fontcolor"], "IC_003");
  }
}

using AttributeChange = RecordTest;

// The choice is neither the first, the last nor the largest value: [0, 2] gives 2, but [1, 2]
// gives 1. These rows fit a ranking of 3 before 1 before 2 before 0, and a hit without any quality
// shows 3.
TEST_F(AttributeChange, TheHpDropShowsOneOfTheHitsQualities) {
  const std::pair<Text, int> cases[] = {
      {"[]", 3}, {"[0]", 0}, {"[0, 2]", 2}, {"[1, 2]", 1}, {"[1, 3]", 3}};
  for (const auto& [qualities, shown] : cases) {
    ForgetTimeline();
    PlayThrough(Concat(R"([{"decrease": 7, "quality": )", qualities, "}]"));
    EXPECT_EQ(Only(Events(FX_HP_DROP)).params["hitquality"], shown) << qualities;
  }
}

// Model 1001 supplies the parameters an entry leaves out, which is where the wait of 250 comes
// from. The third entry overrides 40040 with 0 and adds no wait. The scouting loss still sends
// FX_HP_DROP but has no impact effect.
TEST_F(AttributeChange, OnlyShotsPlayTheBeHitAndAskForTheExtraWait) {
  World(R"({"model_params": {"1001": {"40016": 1004, "40031": 10, "40040": 250}}})");
  PlayThrough(R"([
      {"decrease": 7, "by": 1, "amount": 10, "quality": "ricochet", "params": {"40012": 2, "40014": "burst", "40036": 80, "40041": 3}},
      {"decrease": 7, "amount": 10, "kind": "scouting"},
      {"decrease": 7, "amount": 10, "params": {"40012": 4, "40040": 0}},
      {"increase": 7, "amount": 5}])");
  EXPECT_THAT(Events(FX_HP_DROP), SizeIs(3));
  EXPECT_THAT(Waits(), ElementsAre(300, 250));

  // The third impact argument is the HP left, not the loss: 100 falls to 90, 80 and 70, then rises
  // to 75. The 80 is missing from the impacts because the scouting entry caused it. Parameter
  // 40036 gives the rate, and without it the second list is empty and the rate is 100.
  const Entries impacts = Events(EFFECT_IMPACT_AP);
  ASSERT_THAT(impacts, SizeIs(3));
  EXPECT_EQ(impacts[0].args, (BoxList{BoxList{7, true, 90, "Skill", 2, "burst"}, BoxList{80}}));
  const Params expected{{"hitquality", 1},      {"source_role", 1},    {"base_role", 1},
                        {"target_role", 7},     {"moved_distance", 3}, {"effect_res0", "burst"},
                        {"behit_res_rate", 80}, {"perframe", 50},      {"hit_color", "IC_003"}};
  for (const auto& [key, value] : expected.Items()) EXPECT_EQ(impacts[0].params[key], value) << key;
  EXPECT_EQ(impacts[1].args, (BoxList{BoxList{7, true, 70, "Skill", 4}, BoxList{}}));
  EXPECT_EQ(impacts[1].params["behit_res_rate"], 100);
  EXPECT_EQ(impacts[2].args[0].List(), (BoxList{7, 75, 5, "Skill"}));
}

// An HP loss under model 20001 becomes FX_STATUS_HIT in place of FX_HP_DROP, and its 40040 still
// yields the wait of 90. The POWER loss under the same model sends neither a status hit nor
// FX_ATTRIBUTE_FALL.
TEST_F(AttributeChange, AStatusIsBlamedOnlyForItsOwnHpLoss) {
  PlayThrough(
      R"([{"decrease": 7, "model": 20001, "status": 5, "amount": 4, "params": {"40040": 90}},
                  {"decrease": 7, "model": 20001, "status": 6, "attribute": "POWER"},
                  {"decrease": 8, "amount": 9}])");
  EXPECT_EQ(Only(Events(FX_STATUS_HIT)).params["Status_ID"], 5);
  EXPECT_EQ(Only(Events(FX_HP_DROP)).args, (BoxList{8, true, 9, "Skill"}));
  EXPECT_THAT(Events(FX_ATTRIBUTE_FALL), IsEmpty());
  EXPECT_THAT(Waits(), ElementsAre(300, 90));
}

TEST_F(AttributeChange, FootmenAndExposureHaveMessagesThatTheOlderHandlersLack) {
  constexpr Text kRecord = R"([
      {"decrease": 7, "by": 1, "attribute": "MP", "amount": 20, "kind": "footman_killed"},
      {"decrease": 8, "attribute": "MP", "amount": 20, "kind": "footman_killed"},
      {"increase": 7, "attribute": "MP", "amount": 10, "kind": "footman_restored"},
      {"increase": 9, "attribute": "REVEAL"}, {"decrease": 9, "attribute": "REVEAL"}, {"decrease": 9}])";
  // Only unit 7 receives MP here. Its entry is the one behind FX_FOOTMAN_LOSSES, as base_role 1
  // shows, because the entry for unit 8 has no "by".
  Units(R"({"7": {"MP": 100, "MAXMP": 100}})");
  PlayThrough(kRecord);
  EXPECT_EQ(Only(Events(FX_FOOTMAN_LOSSES)).params["Hit_Num"], 20);
  EXPECT_EQ(Only(Events(FX_FOOTMAN_LOSSES)).params["base_role"], 1);
  EXPECT_EQ(Only(Events(FX_FOOTMAN_ICONS_UPDATE)).params["Hit_Num"], 10);
  EXPECT_EQ(Events(FX_EXPOSURE_UPDATE).at(1).params["CompetitionRole"], 9);
  EXPECT_THAT(Events(FX_ATTRIBUTE_FALL), SizeIs(2));

  Restart();
  Units(R"({"7": {"MP": 100, "MAXMP": 100}})");
  // Turning 55 and 56 off and 5 and 21 on selects the older handlers. They still report footman
  // losses but send no icon or exposure updates, and their FX_HP_DROP lacks the source_role key
  // altogether.
  for (const int trigger : {55, 56}) SwitchTrigger("Competition", trigger, false);
  for (const int trigger : {5, 21}) SwitchTrigger("Competition", trigger);
  PlayThrough(kRecord);
  EXPECT_THAT(Events(FX_FOOTMAN_LOSSES), SizeIs(1));
  EXPECT_THAT(Events(FX_FOOTMAN_ICONS_UPDATE), IsEmpty());
  EXPECT_THAT(Events(FX_EXPOSURE_UPDATE), IsEmpty());
  EXPECT_FALSE(Only(Events(FX_HP_DROP)).params.Has("source_role"));
}

TEST_F(AttributeChange, AFootmanAttackFindsItsResistanceCounted) {
  Units(R"({"1": {"MP": 50, "MAXMP": 100}})");
  PlayRecord(R"([{"action": 1, "kind": "footman", "hit": 7, "damage": 40, "expected": 100}])");
  // The shot and the HP loss both fall at 350 and the role list is empty once the record has
  // ended, so the count can only be seen beforehand. One millisecond earlier proves that it is
  // ready before the shot.
  WaitUntil(349);
  EXPECT_EQ(global::RESIST_FOOTMAN_ROLE.Ids(), IdList{7});
  EXPECT_EQ(global::RESIST_FOOTMAN_NUM.Ids(), IdList{1});
  Settle();
  EXPECT_EQ(Only(Shots()).time, 350);
  EXPECT_EQ(Only(Events(FX_HP_DROP)).time, 350);
  EXPECT_THAT(global::RESIST_FOOTMAN_ROLE.List(), IsEmpty());
}

// A full-strength attacker whose expected 100 does no damage gives 5. An expected value of 0, an
// attacker with 0 of 100 MP and unit 3, which gets no MP here, each add a 0 instead of dividing by
// zero. With no expected value nothing is added.
TEST_F(AttributeChange, ResistanceIsCountedWithoutAnActionEndOrADivisor) {
  Units(R"({"1": {"MP": 100, "MAXMP": 100}, "2": {"MP": 0, "MAXMP": 100}})");
  const std::pair<Text, IdList> cases[] = {{R"("by": 1, "expected": 100)", {5}},
                                           {R"("by": 1, "damage": 30)", {}},
                                           {R"("by": 1, "damage": 30, "expected": 0)", {0}},
                                           {R"("by": 2, "expected": 100)", {0}},
                                           {R"("by": 3, "expected": 100)", {0}}};
  for (const auto& [strike, stopped] : cases) {
    // Outside an action nothing empties the list, so each row has to clear it or it would see the
    // counts of the rows before.
    global::RESIST_FOOTMAN_NUM.Set(BoxList{});
    PlayThrough(Concat(R"([{"special": 7, "model": 20000, "kind": "footman", )", strike, "}]"));
    EXPECT_EQ(global::RESIST_FOOTMAN_NUM.Get(), Box(stopped)) << strike;
  }
}

}  // namespace
}  // namespace sortie::headless
