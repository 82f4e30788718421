// What a stage's tags require, as rows of rich text that are restacked once their heights are
// known.
#include <cmath>

#include "base/lists.h"
#include "host/messages.h"
#include "host/texts.h"
#include "protocol/params.h"
#include "ui/AssaultUI/handlers.h"
#include "ui/AssaultUI/ids.h"
#include "ui/AssaultUI/stage_panel/stage_panel.h"
#include "ui/AssaultUI/stages.h"
#include "ui/AssaultUI/widgets.h"

namespace sortie::assault_ui {
namespace {

constexpr double kFirstRowY = 280000;

// Drawing and restacking find the same nodes through these names alone. The label's name must go
// on ending in an underscore and the number, because RestackRequirementRows reads the row count
// from it.
struct RowNames {
  std::string row, label, backing;

  RowNames(Text root, Id number)
      : row(Concat(root, "_NeedBG_", number)),
        label(Concat(root, "_NeedStringLabel_", number)),
        backing(Concat(root, "_NeedREDBG_", number)) {}
};

// What the player has, needs and may have at most, put into the client text `key`.
std::string Figures(Text key, const ResourceList& demands) {
  if (demands.empty()) return "";
  // Only the first demand supplies figures, even if the requirement has several.
  const ResourceStruct& demand = demands.front();
  const double owned =
      GetOwnedValueAccordingResourceStruct(demand, GetTypeFromResourceStruct(demand));
  return GetClientShow(key, {IntToString(owned), IntToString(GetValueFromResourceStruct(demand)),
                             IntToString(GetToplimitFromResourceStruct(demand))});
}

std::string RowText(const StagePanel& panel, StyleItem requirement, bool met) {
  const std::string code = requirement.FilterCode();
  std::string words = requirement.Words();
  if (!code.empty() && !IsTalentRequirement(requirement)) {
    // For an unmet requirement only the unmet demands are asked for, so the figures show one that
    // is really lacking and not one that is already met.
    words += Figures(code, requirement.Demands(met ? kMetOrNot : kUnmetOnly));
  }
  // A row without a code takes the two wordings the other way round.
  const bool worded_as_met = code.empty() ? !met : met;
  const Text unmet_key = panel.Pictured() ? "RichFailure" : "RichAddedFail";
  return GetClientShow(worded_as_met ? "RichSuccess" : unmet_key, {words});
}

void DrawSign(const StagePanel& panel, const Node& row, bool met) {
  const Text unmet_picture = panel.Pictured() ? kRedMark : "kjtx-027";
  const Node sign = Sprite(0, row + "_sign", row, met ? kTick : unmet_picture);
  if (panel.Pictured()) {
    sign.Pos(met ? 10000 : 15000, -10000).Anchor(0, 50);
  } else if (met) {
    sign.Pos(18000, -10000);
  } else {
    sign.Pos(12000, -10000).Anchor(0, 50);
  }
  if (met) sign.Scale(50);
}

void DrawRow(const StagePanel& panel, const Node& list, Id number, Text text, bool met) {
  const RowNames names(panel.root, number);
  if (panel.options.rows_reveal_heading) Node(panel.root + "_Word3").Show();
  // The place is provisional, at a fixed pitch: rows 1, 2 and 3 start at 280000, 200000 and
  // 120000. RestackRequirementRows moves them once the text heights can be read.
  const Node row = Holder(0, names.row, list)
                       .Anchor(0, 100)
                       .Pos(0, kFirstRowY - static_cast<double>(number - 1) * 80000);
  DrawSign(panel, row, met);
  if (panel.Pictured() && !met) Sprite(0, names.backing, row, "kjtx-002").Anchor(0, 100);

  CreateRichText(0, names.label, row, text, 250000, 0);
  const Text unmet_colour = panel.Pictured() ? "SC_165" : "SC_003";
  Node(names.label).Pos(35000, -5000).Anchor(0, 100).Colour(met ? "IC_003" : unmet_colour);
}

void RequestRestack() { SendMessageForUIDelay(0, UI_RAID_REQUIREMENT_ROWS_LAYOUT); }

// The params are overwritten row by row, so after the loop they describe the last row. In the
// kEachRow mode a message goes out for each row instead, and with kLastLabel neither the verdict
// nor the row's name is reported.
void ReportRow(RowReport report, const RowNames& names, bool met) {
  if (report != RowReport::kLastLabel) {
    param::Bool_Success.Set(met);
    param::Name3.Set(names.row);
  }
  if (report == RowReport::kEachRow) {
    param::Name1.Set(names.label);
    RequestRestack();
  } else {
    param::UI_Name.Set(names.label);
  }
}

Node DrawEmptyList(const StagePanel& panel) {
  const Node& root = panel.root;
  if (panel.Pictured()) {
    KeyLabel(root + "_Word3", root, "AssaultText005", 18)
        .Anchor(0, 50)
        .Pos(35000, PictureHeight(kPicturedPanelPicture) - 315000);
  } else {
    DrawStandardHeading(root + "_Word4", root, GetClientShow("AssaultText012") + ":", 163000);
  }
  return Holder(0, root + "_NeedBG_IMG", root)
      .Anchor(0, 100)
      .Pos(0, panel.Pictured() ? -138000 : -120000);
}

}  // namespace

bool DrawRequirementRows(const StagePanel& panel) {
  const Node list = DrawEmptyList(panel);
  bool all_met = true;
  for (Id number = 0; const StyleItem requirement : Requirements(panel.stage)) {
    const bool met = IsMet(requirement);
    DrawRow(panel, list, ++number, RowText(panel, requirement, met), met);
    ReportRow(panel.options.row_report, RowNames(panel.root, number), met);
    all_met = all_met && met;
  }
  // One restack after the loop is enough here, because the last label's name also gives the number
  // of rows. In the kEachRow mode ReportRow has already sent the requests.
  if (panel.options.row_report != RowReport::kEachRow) RequestRestack();
  // Only a pictured panel lets unmet requirements close the dummy battle; a standard one marks
  // them and still returns true. A stage without requirements counts as met.
  return all_met || !panel.Pictured();
}

// The name of the last label ends in the number of rows.
void RestackRequirementRows() {
  // A name ending in _NeedStringLabel_3 gives 3 rows. A name that does not end in a whole number
  // leaves the rows where they are.
  const std::optional<double> rows = StringToInt(Last(StringToken(param::UI_Name.String(), "_")));
  if (!rows || *rows != std::floor(*rows)) return;
  double stacked = 0;
  for (Id number = 1; number <= ToId(*rows); ++number) {
    // The rows are looked up under kStagePanel, the root name that SelectStage gives a panel; rows
    // drawn under another root are not found.
    const RowNames names(kStagePanel, number);
    const double height = GetControlHeightWide(names.label, kY) + 10000;
    // Only unmet rows of a pictured panel have a backing, which is stretched here to the height of
    // its text.
    if (Node(names.backing).Exists()) SetUIWideHeight(0, names.backing, kY, height);
    // With labels 40000, 60000 and 40000 high, the rows take 50000, 70000 and 50000 including the
    // gap, so row 2 moves to 230000 and row 3 to 160000. The first row keeps its place.
    if (number > 1) Node(names.row).Pos(0, kFirstRowY - stacked);
    stacked += height;
  }
}

}  // namespace sortie::assault_ui
