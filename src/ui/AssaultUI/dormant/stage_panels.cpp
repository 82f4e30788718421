// The two earlier stage panels: one that a click on a stage opens, and one that a message asks for.
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "ui/AssaultUI/handlers.h"
#include "ui/AssaultUI/ids.h"
#include "ui/AssaultUI/stage_panel/stage_panel.h"

namespace sortie::assault_ui::dormant {
namespace {

constexpr PanelOptions kStandardPanel{
    .tiles = {.shares_class_icons = true},
    .rows_reveal_heading = false,
    .records_selection = true,
};
constexpr PanelOptions kPicturedPanel{
    .tiles = {.shares_class_icons = true},
    .shows_shortfall = false,
    .row_report = RowReport::kLastRow,
    .records_selection = true,
};
constexpr PanelOptions kRequestedPanel{
    .tiles = {.shares_class_icons = true, .costumes_in_any_category = true},
    .advanced_picture_of_rule = kFundIcon,
    .words_for_no_points = false,
    .rows_reveal_heading = false,
    .row_report = RowReport::kEachRow,
    .records_selection = true,
};

std::optional<Fund> IfMessengerAnnounced(Fund fund) {
  return param::huobi.Has() ? std::optional(fund) : std::nullopt;
}

}  // namespace

void ShowStagePanel() {
  const Node stage_button = ClickedNode();
  StagePanel panel = SelectStage(stage_button);
  panel.options = panel.Pictured() ? kPicturedPanel : kStandardPanel;
  // The button names the messenger's currency, but it is the click's params that bring the tile.
  if (!panel.Pictured()) {
    panel.messenger.fund = IfMessengerAnnounced(stage_button.Kept(data::huobi).Int());
  }
  BuildStagePanel(panel);
}

// The stage does not become the current one, and a panel that a click opened stays underneath.
void ShowRequestedStagePanel() {
  const StagePanel panel{.root = Node(Concat(kControlLayer, "_Newassaultditu")),
                         .stage = param::StageNumber.Int(),
                         .stage_button = GetCurCustomMouseUINode(),
                         .messenger = {.fund = IfMessengerAnnounced(param::huobi.Int()),
                                       .cooldown = param::Time.Number()},
                         .options = kRequestedPanel};
  Sprite(0, panel.root, kControlLayer, kPicturedPanelPicture).Pos(0, 3000).Anchor(0, 0);
  DrawStageTitle(panel);
  const Node band = DrawBlueBand(panel, 352000);
  DrawMessengerTime(panel);
  DrawStageRewards(panel, band);
  FinishStagePanel(panel);
}

}  // namespace sortie::assault_ui::dormant
