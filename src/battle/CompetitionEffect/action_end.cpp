// Takes down what an action's shots left on the screen.
#include "base/optional_functions.h"
#include "battle/CompetitionEffect/director.h"
#include "battle/close_up.h"
#include "battle/playback.h"
#include "battle/unit_base.h"
#include "host/texts.h"
#include "kit/requests.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "protocol/params.h"

namespace sortie::competition_effect {
namespace {

using namespace battle;

// Role_Index is shared by all these messages, so it is written right before the send that concerns
// the unit.
void SendAbout(Unit unit, Millis time, FxMessageId id) {
  param::Role_Index.Set(unit);
  SendMessageForCompetitionEffectDelay(time, id);
}

FxMessageId RestoreHighlight(Side side) {
  return side.Pick(FX_HIGHLIGHT_RESTORE_OBVERSE, FX_HIGHLIGHT_RESTORE_REVERSE);
}

void DismissAttacker(Unit attacker, Millis time) {
  const Side side = SideOf(attacker);
  Node(TextBadgeName(attacker), time).Hide();
  Node(TextBadgeLabelName(attacker), time).Remove();
  CloneAllMessageParam();
  SendAbout(attacker, time, RestoreHighlight(side));
  SendAbout(attacker, time, side.Pick(FX_CLOSEUP_REMOVE_OBVERSE, FX_CLOSEUP_REMOVE_REVERSE_AT_END));
}

void DismissTargets(Unit aimed_at, Millis time) {
  const Side side = SideOf(aimed_at);
  const IdList area = global::ENCRYPT_AOE_ARRAY.Ids();
  // An area list of one unit or none counts as a single target, and then just the unit aimed at is
  // restored. The side is taken from that unit for the whole area.
  const bool is_area_attack = area.size() > 1;
  for (const Unit unit : is_area_attack ? area : IdList{aimed_at}) {
    SendAbout(unit, time, RestoreHighlight(side));
  }

  // The loop left Role_Index at the last unit it visited, which in an area attack may be another
  // one, so it is set back before the close-up message.
  param::Role_Index.Set(aimed_at);
  // A unit with no health left gets no close-up removal from here.
  if (GetCompetitionRoleAttribute(aimed_at, attribute::kHp) > 0) {
    SendMessageForCompetitionEffectDelay(
        time, side.Pick(FX_CLOSEUP_REMOVE_OBVERSE, FX_CLOSEUP_REMOVE_REVERSE));
  }
  if (is_area_attack) Node(kTargetPanel, time).Remove();
  const CloseUp main_target(global::AOE_MAIN_ROLE.Int());
  Node(main_target.base, time).Remove();
  Node(main_target.name_label, time).Remove();
}

}  // namespace

void LogActionBegin() { CommonLog("action begins"); }
void LogUnitMove() { CommonLog("unit moves"); }

void EndAction() {
  const QueueScope queue;
  // Without a target_role there is no attacker to dismiss, and nothing below runs.
  if (!isEncryptDataHasContent(param::target_role.Get())) return;
  global::AIR_FIGHT_SKIP.Set(false);
  // Stopped at once here, and once more at the hit moment when the attacker had a target.
  StopSound(0, kMachineGunLoop);

  // In this message target_role holds the unit that acted; the unit it aimed at is kept on its
  // base.
  const Unit attacker = param::target_role.Int();
  const Millis time = HitMoment();
  param::Time_Hurt.Set(time);
  DismissAttacker(attacker, time);

  const Node base(BaseName(attacker));
  // Without a kept target the attacker is still dismissed, but the area list and AOE_MAIN_ROLE
  // keep their values and no reset of the bases is sent.
  if (!base.Keeps(data::Target_Role)) return;
  DismissTargets(base.Kept(data::Target_Role).Int(), time);
  StopSound(time, kMachineGunLoop);
  // Cleared after DismissTargets, which reads both globals.
  global::ENCRYPT_AOE_ARRAY.Set(BoxList{});
  global::AOE_MAIN_ROLE.Set(kNoUnit);
  SendMessageForCompetitionEffectDelay(time, FX_UNIT_BASES_RESET);
}

void ResetUnitBases() {
  for (const Unit unit : CompetitionAllHandle()) {
    const auto home = FindBaseHome(unit);
    // A unit without a known home keeps its place and its picture.
    if (!home) continue;
    Node(BaseName(unit)).Pos(*home);
    Node(FrontFaceName(unit)).Picture(kFrontFacePicture);
  }
}

}  // namespace sortie::competition_effect
