/*
 * Fires attack shots on the battle board and turns the timeline they leave into values that a test
 * can compare. A shot runs until the clock settles, so its whole course is there to be read. A
 * picture is traced through the entry that created it: the subject names the node, and that name
 * leads to its placement, its actions and its removal. The duel check plays each case on a new
 * board and reads it back in the same way.
 */
#include "tests/support/shot_test.h"

#include "base/lists.h"
#include "base/module.h"
#include "headless/dispatcher.h"
#include "protocol/globals.h"

namespace sortie::headless {
namespace {

constexpr Text kWorld = R"({
  "frame_lists": {
    "tocannonappear": 4, "paoji": 5, "tocannondis": 3, "flycannon": 8,
    "openfire": 4, "openfire_huojian": 5, "openfire_gaobao": 3, "openfire_tuoke": 7,
    "jiguangfashe_lbd": 2, "hangkonghuojiandan_feixing": 4, "hangkonghuojiandan_weiyan": 8,
    "duikongpao_kaihuo": 2, "jipao_kaihuo": 3, "zidankaihuo": 5, "zidanjizhong": 2
  },
  "units": {"3": {"AIRCRAFT": 1}, "9": {"AIRCRAFT": 1}}
})";

bool Near(double a, double b, double margin = 0.001) { return std::abs(a - b) <= margin; }

}  // namespace

bool operator==(const Drawn& a, const Drawn& b) {
  // Times and rotation may differ by 0.001 and each coordinate by 1. Scale and z are compared with
  // ==, without a margin of their own.
  return Near(a.from, b.from) && Near(a.until, b.until) && Near(a.position.x, b.position.x, 1) &&
         Near(a.position.y, b.position.y, 1) && a.scale == b.scale &&
         Near(a.rotation, b.rotation) && a.z == b.z;
}

void PrintTo(const Drawn& drawn, std::ostream* out) {
  *out << Concat(drawn.from, " to ", drawn.until, " at (", drawn.position.x, ", ", drawn.position.y,
                 ") scale (", drawn.scale.x, ", ", drawn.scale.y, ") turned ", drawn.rotation,
                 " z ", drawn.z);
}

void PrintTo(const Pacing& pacing, std::ostream* out) {
  *out << Concat("hit ", pacing.hit_moment, ", step ", pacing.step_duration, ", end ",
                 pacing.end_time, ", HIT_TIME ", pacing.hit_time);
}

ShotTest::ShotTest(TextList modules) : BattleTest(std::move(modules), kWorld) { SetScene(); }

void ShotTest::Restart() {
  BattleTest::Restart();
  SetScene();
  // Still empty while the constructor runs, so a fixture that assigns it sees its effect from the
  // next Restart on. It runs after the timeline is cleared, so whatever it causes stays recorded.
  if (prepare) prepare();
}

void ShotTest::SetScene() {
  // The reaction that shares the general shot's effect id, where its module is loaded.
  Service<Dispatcher>().Switch("AirCraft", TriggerName(63), false);
  // Unit 1 rests at (200000, 20000), so this is 300000 across and 400000 up from it, which makes
  // the distance exactly 500000.
  PlaceBase(kEnemyTank, {500000, 420000});
  SetStepDuration(10);
  SetHitMoment(1000);
  ForgetTimeline();
}

void ShotTest::Fire(EffectId effect, EffectType type, Unit attacker, Unit target,
                    const Params& changes) {
  PlayShot(effect, type, attacker, target, changes);
  Settle();
}

Pacing ShotTest::Written() {
  return {HitMoment(), StepDuration(), global::END_TIME.Number(), global::HIT_TIME.Number()};
}

Cues ShotTest::Cued() {
  Cues cues;
  for (const Entry& entry : Service<Timeline>().Entries()) {
    // The kind is checked first, because only for these events is the first value read as a
    // message id.
    if (entry.kind == Entry::kEvent &&
        entry.event.kind == EventKind::kCompetitionEffectCustomMessage) {
      cues.emplace_back(entry.time, FxMessageId{entry.event.values[0]});
    }
  }
  return cues;
}

std::vector<Drawn> ShotTest::Shown(Text picture) {
  std::vector<Drawn> shown;
  for (const Entry& creation : Created(picture)) {
    const Text node = creation.subject;
    const Entries removals = Removals(node);
    // An end of -1 marks a node that was not removed. z starts at 0 instead of the struct's 800,
    // so a node that never got a z doesn't pass for one at 800.
    Drawn drawn{.from = creation.time, .until = removals.empty() ? -1 : removals[0].time, .z = 0};
    for (const Entry& call : Service<Timeline>().Entries()) {
      // Only calls in the same millisecond as the creation count as setting up; later moves are
      // left out. If a value is set twice in that time, the later call wins.
      if (call.subject != node || call.time != creation.time) continue;
      const double first = getValue(call.args, 1).Number();
      const double second = getValue(call.args, 2).Number();
      if (call.call == "SetUINodePos") drawn.position = {first, second};
      // The first value picks the axis, 0 for x and anything else for y, and the second is the
      // scale: 1 and 50 set scale.y to 50 and leave x at 100.
      if (call.call == "SetScale") (first == 0 ? drawn.scale.x : drawn.scale.y) = second;
      if (call.call == "SetRotate") drawn.rotation = first;
      if (call.call == "SetPosZ") drawn.z = first;
    }
    shown.push_back(drawn);
  }
  return shown;
}

Entries ShotTest::CallsOn(Text picture, Text host_function, std::size_t index) {
  const Entries creations = Created(picture);
  // An index past the last creation gives no entries, so the test fails on its expectation instead
  // of reading out of bounds.
  return index < creations.size() ? Calls(host_function, creations[index].subject) : Entries{};
}

ActionList ShotTest::MovesOf(Text picture, std::size_t index) {
  ActionList moves;
  for (const Entry& call : CallsOn(picture, "SetUINodeAction", index)) {
    // The actions of all calls are joined in order, so the result doesn't show where one call
    // ended and the next began.
    moves.insert(moves.end(), call.actions.begin(), call.actions.end());
  }
  return moves;
}

void ShotTest::ExpectDuels(std::initializer_list<DuelCase> cases) {
  for (const DuelCase& duel : cases) {
    SCOPED_TRACE(Concat("effect ", duel.effect, ", ", duel.attacker, " at ", duel.target, ", turn ",
                        duel.turn, ", ", duel.result));
    // A new board for each case keeps the globals and nodes of one duel out of the next, and runs
    // `prepare` again.
    Restart();
    SetTurn(duel.turn);
    // Unit 8 takes the hit in place of the target, so the close-up below must name 8, whoever was
    // aimed at.
    Duel(duel.effect, duel.attacker, duel.target,
         {{"hit_result", duel.result}, {"Bool_BlockHit", true}, {"Main_Role", 8}});

    EXPECT_EQ(Written(), duel.pacing);
    // Other close-ups may enter before the defender's, so the last one is taken.
    const Entry defender = Last(Events(FX_CLOSEUP_ENTER));
    EXPECT_EQ(defender.time, duel.defender_enters);
    EXPECT_EQ(defender.params["Type"], "Defense");
    EXPECT_EQ(defender.params["Role_Index"], 8);
    EXPECT_EQ(defender.params["sky_move"].String(), "");
    const Entry marker = Only(Events(FX_BLOCK_HIT_MARKER_AT_POINT));
    EXPECT_EQ(marker.time, duel.block_marker);
    // Units below 7 are obverse. The two points mirror each other on the 1280000 wide screen:
    // 1280000 - 265000 = 1015000.
    EXPECT_EQ(marker.params["X"], duel.attacker < kEnemyTank ? 1015000 : 265000);
    EXPECT_EQ(marker.params["Y"], 235000);
    EXPECT_EQ(Look(battle::BaseName(duel.attacker)).data["Target_Role"], duel.target);
    // The names in brackets must stand at the start, while "_blackbg" and "_Background" are found
    // anywhere in a name.
    EXPECT_THAT(GetNodeAllChildren(battle::kImageBase, false),
                testing::Not(testing::Contains(testing::ContainsRegex(
                    "^(Daodan_|Bomb_|Weiyan_|Jipaozidan_|Speed_Line)|_blackbg|_Background"))));
  }
}

}  // namespace sortie::headless
