// What the raid screen's buttons lead to for the chosen stage.
#include <algorithm>

#include "base/serial_params.h"
#include "protocol/globals.h"
#include "protocol/invoke_ids.h"
#include "protocol/invoke_slots.h"
#include "protocol/node_data.h"
#include "ui/AssaultUI/ids.h"
#include "ui/AssaultUI/stage_panel/stage_panel.h"
#include "ui/AssaultUI/stages.h"
#include "ui/AssaultUI/widgets.h"

namespace sortie::assault_ui {
namespace {

constexpr Text kDummyBattleButton = "btn_guanka_dummybattle";

// ExplainRefusal tells the player which of these conditions failed, so a condition added here
// needs an explanation there, or the click is refused without a word.
bool FitToAssault(Level stage) {
  const auto too_tired = [stage](Card card) { return IsTooTiredFor(stage, card); };
  return DemandsAllowAssault(stage) && std::ranges::none_of(AttackFormation(), too_tired) &&
         UnmetTalentCount(stage) == 0;
}

}  // namespace

void ArmAssault(const StagePanel& panel) {
  Node(kFormationButton).Keep(data::StageNumber, panel.stage_button);
  const Node button = Node(kAssaultButton).Keep(data::StageNumber, panel.stage_button);
  // The stage button's name is kept on both buttons even for a stage that cannot be paid for.
  // PassID and level are not updated then, and the assault button has no click that would use
  // them.
  if (!CanPayFor(panel.stage)) {
    button.OnClick(MOUSE_NONE);
    return;
  }
  button.OnClick(FitToAssault(panel.stage) ? MOUSE_RAID_ASSAULT : MOUSE_RAID_ASSAULT_REFUSED);
  if (panel.options.records_selection) button.Keep(data::SelecteUI, panel.stage_button);
  button.Keep(data::PassID, panel.stage).Keep(data::level, panel.stage);
}

void OfferDummyBattle(const StagePanel& panel, bool open) {
  global::BOOL_CAN_DUMMY.Set(open);
  if (!open) return Node(kDummyBattleButton).Remove();
  // The button keeps the level that the simulation request answers with, not the panel's own
  // stage, so the dummy battle runs on that copy.
  const Answer copy = Request(INVOKE_SIMULATION_LEVEL_OF, Slots({{kPrimarySlot, panel.stage}}));
  SideButton(kDummyBattleButton, kControlLayer, kDummyBattlePicture, kDummyBattlePlace)
      .Keep(data::PassID, copy[slot::kLevel].Int())
      .OnClick(MOUSE_RAID_SIMULATION);
}

}  // namespace sortie::assault_ui
