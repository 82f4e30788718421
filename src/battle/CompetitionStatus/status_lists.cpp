#include "base/lists.h"
#include "battle/CompetitionStatus/statuses.h"
#include "battle/playback.h"
#include "battle/unit_base.h"
#include "host/skills.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "protocol/params.h"

namespace sortie::competition_status {

using namespace battle;

namespace {

constexpr Status kReconFailed = 3;

Status ChangedStatus() { return getValue(GetCompetitionEffectCustomEventData(), 2).Int(); }

// A list keeps the order of arrival, and each status once.
void File(Unit unit, Status status, bool held) {
  const Id kind = GetStatusType(status);
  if (kind != kBuff && kind != kDebuff) return;
  const Text key = kind == kBuff ? data::Buff_Array : data::DeBuff_Array;
  const Node base(BaseName(unit));
  IdList statuses = base.Kept(key).Ids();
  if (!held) {
    std::erase(statuses, status);
  } else if (!Contains(statuses, status)) {
    statuses.push_back(status);
  }
  base.Keep(key, statuses);
}

// The cut-in of an MO skill covers the board, so the popup waits for it and the record for both.
Millis ReservePopupTime() {
  if (!GetSkillHasCompetitionTag(global::CURRENT_SKILLID.Int(), kMoSkillTag)) return 0;
  const Millis start = StepDuration() + 1000;
  SetStepDuration(start + 1500);
  return start;
}

}  // namespace

// This and RemoveStatus leave the battle's queue selected, for the popups that follow.
void AddStatus() {
  SetQueuePRI(kBattleQueue);
  const Unit unit = param::target_role.Int();
  if (GetCompetitionRoleParam(unit, kRoleHp) <= 0) return;
  const Status status = ChangedStatus();
  CloneAllMessageParam();
  File(unit, status, /*held=*/true);
  if (GetStatusType(status) != kUnshownStatus) {
    SendMessageForCompetitionEffectDelay(ReservePopupTime(), FX_STATUS_GAINED_POPUP);
  }
  if (status == kReconFailed) {
    param::Text.Set(GetStatusName(status));
    SendMessageForCompetitionEffectDelay(0, FX_RECON_FAILED_SHOW);
  }
}

void RemoveStatus() {
  SetQueuePRI(kBattleQueue);
  const Status status = ChangedStatus();
  CloneAllMessageParam();
  File(param::target_role.Int(), status, /*held=*/false);
  if (GetStatusType(status) != kUnshownStatus) {
    SendMessageForCompetitionEffectDelay(0, FX_STATUS_LOST_POPUP);
  }
  if (status == kReconFailed) SendMessageForCompetitionEffectDelay(0, FX_RECON_FAILED_HIDE);
}

void ShowReconFailed() { ShowTextBadge(0, param::target_role.Int(), param::Text.String()); }

void HideReconFailed() { Node(TextBadgeName(param::target_role.Int())).Hide(); }

}  // namespace sortie::competition_status
