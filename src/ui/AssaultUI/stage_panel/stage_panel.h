// The panel beside the stage grid, and the sections that it is put together from. They know the
// panel only by this struct, wherever its values came from.
#pragma once

#include "ui/AssaultUI/reward_tiles.h"

namespace sortie::assault_ui {

enum class Layout {
  kStandard,  // Two reward strips, each on a coloured band.
  kPictured,  // The chapter's picture and one strip. Any unmet row withdraws the dummy battle.
};

inline constexpr Text kPicturedPanelPicture = "kjtx-001";

struct StagePanel {
  Node root;
  Level stage = 0;
  std::string stage_button;
  Layout layout = Layout::kStandard;
  bool air = false;
  bool mirrored = false;
  Messenger messenger;

  bool Pictured() const { return layout == Layout::kPictured; }
};

// Remembers and highlights the button, and makes its stage the current one.
StagePanel SelectStage(const Node& stage_button);
// In place of the panel that stands there, with the buttons to match.
void BuildStagePanel(const StagePanel& panel);

// The head.
void DrawStageTitle(const StagePanel& panel);
void DrawTerrainIcon(const StagePanel& panel);
// The band that carries the stage's own rewards in the standard layout.
Node DrawBlueBand(const StagePanel& panel, double y);
void DrawMessengerTime(const StagePanel& panel);

// The rewards, which are always those of CURRENT_PASSID.
void DrawStageRewards(const StagePanel& panel, const Node& parent);
void DrawRuleRewards(const StagePanel& panel, FundPicture advanced_picture);

// The commander level and the raid points, then the rows that the stage's tags require. Each says
// whether it leaves the dummy battle open.
bool DrawDemandRows(const StagePanel& panel);
bool DrawRequirementRows(const StagePanel& panel);
void DrawStandardHeading(Text name, const Node& root, Text text, double y);

// Points the raid screen's formation and assault buttons at the stage.
void ArmAssault(const StagePanel& panel);
void OfferDummyBattle(const StagePanel& panel, bool open);

}  // namespace sortie::assault_ui
