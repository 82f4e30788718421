// Entries that need no interpretation and are only passed on to the presentation.
#include "battle/Competition/handlers.h"
#include "battle/Competition/models.h"
#include "host/messages.h"
#include "kit/node.h"
#include "protocol/params.h"

namespace sortie::competition {
namespace {

constexpr Id kGainedTextParam = 40048;
constexpr Id kLostTextParam = 40049;

// The unit comes first, then the four position values in the order (0, 0), (0, 1), (1, 0), (1, 1).
// They carry no labels, so their order in the list is what tells them apart.
void AnnounceMove(FxMessageId id) {
  SendMessageToCompetitionEffect(
      id, {GetCurEventPromoter(), GetCompetitionMovePos(0, 0), GetCompetitionMovePos(0, 1),
           GetCompetitionMovePos(1, 0), GetCompetitionMovePos(1, 1)});
}

// Sets the params that all status notices carry, and returns the start of their data.
BoxList DescribeStatus(Id text_param) {
  const Unit unit = GetCurEventPromoter();
  const Status status = GetOperatingStatus();
  // Built from the status, so the texts, colour and icon come from the status's own model and not
  // from the model being processed.
  const ModelParams model(status);
  param::target_role.Set(unit);
  param::StatusID.Set(status);
  param::status_text.Set(model.GetOr(text_param, ""));
  // Comes from 40048 for gains and losses alike, while status_text follows the caller's param and
  // so reads 40049 for a loss.
  param::symbol_text.Set(model.GetOr(kGainedTextParam, ""));
  param::status_fontcolor.Set(model.GetOr(40050, kDefaultColour));
  param::status_icon.Set(model.GetOr(40051, kBlankPicture));
  return {unit, status};
}

void AnnounceAdded(FxMessageId id) {
  if (BattleIsSkipped()) return;
  BoxList data = DescribeStatus(kGainedTextParam);
  // Appends after the unit and the status, so the first slot's type is at index 2 and its resource
  // at index 3.
  ModelParams(GetOperatingStatus()).ForwardEffects(data);
  SendMessageToCompetitionEffect(id, data);
}

// Triggered and plain removals share a message and differ in Type alone. The argument is evaluated
// before the call, so DescribeStatus has set its params by the time the message goes out.
void AnnounceRemoved(FxMessageId id, Text type) {
  if (BattleIsSkipped()) return;
  param::Type.Set(type);
  SendMessageToCompetitionEffect(id, DescribeStatus(kLostTextParam));
}

}  // namespace

void AnnounceUnitMove() { AnnounceMove(FX_UNIT_MOVE); }
void AnnounceSkillMove() { AnnounceMove(FX_SKILL_MOVE); }

void AnnounceDeath() {
  if (!BattleIsSkipped()) SendMessageToCompetitionEffect(FX_UNIT_DEATH, {GetCurEventPromoter()});
}

void AnnounceSpecial(FxMessageId notice) {
  param::source_role.Set(GetCurCompetitionEventSkillPromoter());
  param::target_role.Set(GetCurEventPromoter());
  SendMessageToCompetitionEffect(notice);
}

void NoticeOnSelfOrOther() {
  // When the entry's unit is also the skill's promoter the notice is 1403, otherwise 1402.
  const bool on_self = GetCurEventPromoter() == GetCurCompetitionEventSkillPromoter();
  AnnounceSpecial(on_self ? FX_SPECIAL_NOTICE_1403 : FX_SPECIAL_NOTICE_1402);
}

void AnnounceStatusAdded() { AnnounceAdded(FX_STATUS_ADDED); }
void AnnounceStatusRemoved() { AnnounceRemoved(FX_STATUS_REMOVED, ""); }
void AnnounceStatusTriggered() { AnnounceRemoved(FX_STATUS_REMOVED, "Trigger"); }
void AnnounceTerrainStatusAdded() { AnnounceAdded(FX_TERRAIN_STATUS_ADDED); }
void AnnounceTerrainStatusRemoved() { AnnounceRemoved(FX_TERRAIN_STATUS_REMOVED, ""); }

}  // namespace sortie::competition
