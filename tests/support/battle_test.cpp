/*
 * Builds the board that the battle tests run on, then feeds it single effects or whole records.
 * Each start resets the battle globals, loads the stage with the test's own changes over it,
 * builds the layers and the field, and places the bases of both sides. A shot or an impact goes
 * out as one message with params and boxed data, whose order counts; a record is loaded into the
 * world and handed to the record player.
 */
#include "tests/support/battle_test.h"

#include "battle/CompetitionEffect/battle_globals.h"
#include "headless/battle/player.h"
#include "kit/frame_builder.h"
#include "protocol/forms.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"

namespace sortie::headless {
namespace {

using namespace battle;

constexpr Text kStage = R"({
  "screen": [1280000, 720000],
  "pictures": {"*": [100000, 100000], "tm-001": [0, 0], "zdjm-029": [200000, 80000]},
  "frame_lists": {"*": 6},
  "armature_times": {"*": 1000},
  "storage": {"Sound": "On", "Music": "On", "Voice": "On"},
  "units": {
    "1": {"appearance": 101, "POWER": 100}, "2": {"appearance": 102, "POWER": 100},
    "3": {"appearance": 103, "POWER": 100}, "7": {"appearance": 107, "POWER": 100},
    "8": {"appearance": 108, "POWER": 100}, "9": {"appearance": 109, "POWER": 100}
  }
})";

}  // namespace

// The changes are kept here and not handed to HostTest, because they have to be loaded after the
// stage.
BattleTest::BattleTest(TextList modules, Text world)
    : HostTest(std::move(modules)), changes_(world) {
  // HostTest's constructor runs its own Restart, which is not virtual, so the stage has to be set
  // up here as well.
  SetStage();
}

void BattleTest::Restart() {
  HostTest::Restart();
  SetStage();
}

void BattleTest::SetStage() {
  competition_effect::ResetBattleGlobals(competition_effect::kDialogueTime);
  World(kStage);
  // Loaded second, so that a test's values win over those of the stage, and before the field and
  // the bases are built from them.
  World(changes_);
  BuildFrameLayers();
  BuildField();
  for (const Text node : {frame::kFarView, frame::kMiddleView, frame::kCloseView, kImageBase})
    Node(node).Show();

  // This is one step left of the first base: the += runs before the value is used, so x becomes
  // 200000, 400000 and 600000. The reverse side starts at 500000 for the same reason, and its
  // first base is at 700000.
  Point2D home{0, 20000};
  for (const Unit unit : UnitsOf(kObverse)) PlaceBase(unit, {home.x += 200000, home.y});
  home = {500000, 600000};
  for (const Unit unit : UnitsOf(kReverse)) PlaceBase(unit, {home.x += 200000, home.y});
  ForgetTimeline();
}

void BattleTest::Units(Text json) { World(Concat("{\"units\": ", json, "}")); }
void BattleTest::SetTurn(Id turn) { World(Concat("{\"battle\": {\"turn\": ", turn, "}}")); }

void BattleTest::PlaceBase(Unit unit, Point2D home) {
  const Node base = Holder(0, BaseName(unit), kImageBase).Pos(home);
  // The rest position is kept as data besides the node's own position, which changes when the base
  // is moved.
  base.Keep(data::TempX, home.x).Keep(data::TempY, home.y).Keep(data::Role, unit);
  const Node front = Sprite(0, FrontFaceName(unit), base, kFrontFacePicture).Keep(data::Role, unit);
  const Node back =
      Sprite(0, BackFaceName(unit), base, kBackFacePicture).Keep(data::Role, unit).Hide();
  // The bar and the badge hang from the front face and the name from the back face, so hiding a
  // face takes its parts along.
  ProgressBar(0, HpBarName(unit), front, kBlankPicture, kBlankPicture).Fill(100);
  Sprite(0, TextBadgeName(unit), front, kTextBadgePicture).Hide();
  Label(0, NameLabelName(unit), back, "", 18);
}

void BattleTest::RemoveBases() {
  for (const Unit unit : CompetitionAllHandle()) Node(BaseName(unit)).Remove();
  // Otherwise these removals would turn up among those that a test looks for.
  ForgetTimeline();
}

Params BattleTest::ShotParams(Unit attacker, Unit target, const Params& changes) {
  Params params{{"source_role", attacker},
                {"target_role", target},
                {"base_role", attacker},
                {"Main_Role", target},
                {"TargetRole_Array", IdList{target}},
                {"hit_result", "Common"},
                {"Bool_AOE", false},
                {"Ricochet_Bool", false},
                {"bool_die", false},
                {"Bool_BlockHit", false},
                {"attack_step", 1},
                {"effect_type0", 2},
                {"effect_res0", "sample_effect"},
                {"hit_res_rate", 100},
                {"hit_res_rate1", 100},
                {"perframe", 50},
                {"perframe1", 50},
                {"battle_effect", 0},
                {"battle_effect_time", 0},
                {"proload_num", 0},
                {"proload_rate", 0},
                {"hit_color", "IC_003"},
                {"Shoot_Num", 1},
                {"Shoot_RoundNum", 1},
                {"fire_sound", "fire_heat"},
                {"footman_id", 0}};
  params.Merge(changes);
  return params;
}

void BattleTest::PlayShot(EffectId effect, EffectType type, Unit attacker, Unit target,
                          const Params& changes) {
  const Params params = ShotParams(attacker, target, changes);
  // The type and resource are read back from the merged params, so a change to either reaches the
  // data too.
  const BoxList units{attacker, target, params["effect_type0"], params["effect_res0"]};
  // The type is not part of the message. It has to be set first, because Send runs the handlers
  // before it returns.
  SetEffectType(type);
  Send(effect, params, {Box(units), Box(BoxList{}), Box(BoxList{})});
}

void BattleTest::PlayImpact(EffectId effect, EffectType type, Unit attacker, Unit target,
                            const Params& changes) {
  Params params = ShotParams(attacker, target, {{"hitquality", 0}, {"behit_res_rate", 100}});
  // Merged once more, so that the caller's "hitquality" or "behit_res_rate" wins over the two
  // defaults just added.
  params.Merge(changes);
  // Read before the effect is sent: the hit carries the HP from before the playback, and a target
  // at 0 goes in as not alive.
  const double hp = GetCompetitionRoleParam(target, kRoleHp);
  const BoxList hit{target, hp > 0, hp, "Skill", params["effect_type0"], params["effect_res0"]};
  // The size list is filled only when the caller names a rate. Otherwise it stays empty, although
  // the params still say 100.
  const BoxList size =
      changes.Has("behit_res_rate") ? BoxList{changes["behit_res_rate"]} : BoxList{};
  SetEffectType(type);
  Send(effect, params, {Box(hit), Box(size)});
}

void BattleTest::LoadRecord(Text lines) {
  World(Concat("{\"battle\": {\"record\": ", lines, "}}"));
}

void BattleTest::PlayRecord(Text lines) {
  LoadRecord(lines);
  Service<RecordPlayer>().Play();
  Wait(0);
}

// Gives the lengths asked for, in the order of the calls, not the moments of asking; Times gives
// those.
std::vector<Millis> BattleTest::Waits() {
  std::vector<Millis> waits;
  for (const Entry& call : Calls("delayProcessNextCompetitionProto"))
    waits.push_back(call.args[0].Number());
  return waits;
}

}  // namespace sortie::headless
