// Editing a formation slot by slot, from before whole formations were committed at once.
#include "host/card_commands.h"
#include "relay/card/formations.h"
#include "relay/card/handlers.h"
#include "relay/card/keys.h"
#include "relay/forward.h"

namespace sortie::card::dormant {

void BeginEditing() {
  for (const Id type : EditedFormation()) BeginFormation(type, 1);
}

void SubmitEditedFormation() { SubmitCurFormation(EditedFormation()); }

void ReportChangedSlot() {
  constexpr Card kNobody = -1;
  const Card arrived = GetFormationUpdateCard(true);
  const Card left = GetFormationUpdateCard(false);
  const bool filled = arrived != kNobody;
  if (filled == (left != kNobody)) return;
  param::Card_ID.Set(filled ? arrived : left);
  param::Aim_Position.Set(GetFormationUpdatePos());
  param::Bool.Set(filled);
  SendMessageToUI(UI_FORMATION_SLOT_CHANGED);
}

}  // namespace sortie::card::dormant
