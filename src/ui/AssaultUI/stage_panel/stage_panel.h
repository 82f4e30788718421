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

// What the request to restack the requirement rows carries.
enum class RowReport {
  kLastLabel,
  kLastRow,  // Also that row's name, and whether it is met.
  kEachRow,  // One request a row. None names the label to restack by, so the rows stay put.
};

// Where the switched-off panels differ. The defaults are the live panel's.
struct PanelOptions {
  TileOptions tiles = {};
  FundPicture advanced_picture_of_rule = kFramedFundIcon;
  // Words stand in place of a 0 when the stage needs no raid points.
  bool words_for_no_points = true;
  bool shows_shortfall = true;
  // Each requirement row makes "_Word3" visible, which heads them only in the pictured layout.
  bool rows_reveal_heading = true;
  RowReport row_report = RowReport::kLastLabel;
  // An armed assault button also keeps the stage button's name as "SelecteUI".
  bool records_selection = false;
};

struct StagePanel {
  Node root;
  Level stage = 0;
  std::string stage_button;
  Layout layout = Layout::kStandard;
  bool air = false;
  bool mirrored = false;
  Messenger messenger;
  PanelOptions options = {};

  bool Pictured() const { return layout == Layout::kPictured; }
};

// Remembers and highlights the button, and makes its stage the current one.
StagePanel SelectStage(const Node& stage_button);
// In place of the panel that stands there, with the buttons to match.
void BuildStagePanel(const StagePanel& panel);
// All that follows the head and the stage's own rewards.
void FinishStagePanel(const StagePanel& panel);

// The head.
void DrawStageTitle(const StagePanel& panel);
// The band that carries the stage's own rewards in the standard layout.
Node DrawBlueBand(const StagePanel& panel, double y);
void DrawMessengerTime(const StagePanel& panel);

// The rewards, here and on the green band, are always those of CURRENT_PASSID.
void DrawStageRewards(const StagePanel& panel, const Node& parent);

// The commander level and the raid points, then the rows that the stage's tags require. Each says
// whether it leaves the dummy battle open.
bool DrawDemandRows(const StagePanel& panel);
bool DrawRequirementRows(const StagePanel& panel);
void DrawStandardHeading(Text name, const Node& root, Text text, double y);

// Points the raid screen's formation and assault buttons at the stage.
void ArmAssault(const StagePanel& panel);
void OfferDummyBattle(const StagePanel& panel, bool open);

}  // namespace sortie::assault_ui
