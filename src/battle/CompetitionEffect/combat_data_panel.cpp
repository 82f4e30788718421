// The combat-data panel's frame, and the list of its selected tab.
#include "battle/CompetitionEffect/combat_data_sheet.h"
#include "battle/CompetitionEffect/panels.h"
#include "host/texts.h"
#include "kit/battle_kind.h"
#include "protocol/combat_data.h"
#include "protocol/forms.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"

namespace sortie::competition_effect {
namespace {

using combat_data::kList;

// A touch that ends without a click.
constexpr auto kTouchAbandoned = static_cast<TouchPhase>(6);

void AddBackButton() {
  const Node back = Button(0, kList + "_CombatDataBackBT", kList, "kpsj-011");
  back.Pos(ScreenWidth() - 50000, ScreenHeight() - 48000);
  SetButtonClickDelay(0, back, 500);
  SetButtonSuspendDragRange(0, back, 15000, 15000);
  back.OnClick(MOUSE_COMBAT_DATA_BACK);
}

void AddTab(const CombatView& view, double top) {
  constexpr Text kPicture = "kpxx-039";
  // The name is built from the view's word, which is how CombatDataPanel finds the first tab again
  // to click it.
  const Node tab = Button(0, combat_data::TabName(view.word), kList, kPicture);
  tab.Anchor(0, 100).Pos(27000, top);
  Label(0, tab.name() + "_Text", tab, "", 24)
      .Pos(PictureCentre(kPicture))
      .Colour("SC_058")
      .Outline(2000, "IC_002")
      .Caption(GetClientShow(view.caption_key));
  tab.OnClick(MOUSE_COMBAT_DATA_TAB);
}

void AddHead(const Node& row, const Tally& tally, const RowColours& colours) {
  const Node frame =
      HeadFrame(row, kHeadColumn, colours.head_frame, colours.frame_opacity, tally.survived);
  // Here the head is a child of the frame, so the frame must be made first and the head is centred
  // on the frame's picture.
  const std::optional<Node> head = RowHead(row, frame, tally.unit, tally.survived);
  if (!head) return;
  head->Pos(PictureCentre(colours.head_frame)).Scale(60);
  if (!tally.survived) DeathMarker(frame, "zdjm-064").Anchor(0, 0).Pos(3000, 3000).Scale(118);
}

// The detail shows for as long as this button is held.
Node AddDetailButton(const Node& row) {
  const Node button = Button(0, row.name() + "chakan", row, "zdtj-010");
  button.Pos(40000, RowMiddle()).Scale(80);
  SetButtonSuspendDragRange(0, button, 10000, 10000);
  // Holding is the normal use of this button. If a long touch were cancelled, the hold that keeps
  // the detail open would be cut short.
  SetButtonCancelTouchWhenLongTouch(0, button, false);
  button.OnPress(MOUSE_COMBAT_DATA_ROW).OnClick(MOUSE_COMBAT_DATA_DETAIL_CLOSE);
  // A finger that leaves the button ends the touch without a click, so OnClick alone would leave
  // the detail open. This sends the same closing event for that case.
  SetUINodeEventId(0, button, kTouchAbandoned, MOUSE_COMBAT_DATA_DETAIL_CLOSE);
  return button;
}

void AddRow(Id number, const Tally& tally, const RowColours& colours) {
  const Node row = SheetRow(kList, number, colours.Row(number));
  // Made once and used twice, for the cells and for the button's data, so the detail's first row
  // shows the same figures as this one.
  const TextList texts = tally.Texts();
  AddHead(row, tally, colours);
  FillCells(row, texts);
  // The detail does not count this unit again. What it needs for the unit's own row is stored on
  // the button: the texts, the unit, whether it survived and its row number, which later serves as
  // its slot.
  AddDetailButton(row)
      .Keep(data::TransData1, texts)
      .Keep(data::TempRole, tally.unit)
      .Keep(data::Survival, tally.survived)
      .Keep(data::Index, number);
}

}  // namespace

void CombatDataDefaults() {
  // kNoUnit stands for no row having been chosen yet.
  global::SETTLETYPE.Init(kCombatViews[0].word);
  global::TEMP_SETTLE_ROLE.Init(kNoUnit);
}

void CombatDataPanel() {
  const Node panel = Holder(0, frame::kCombatDataPanel, kJuniorForm).Pos(0, 0).Anchor(0, 0);
  Layer(0, kList, panel, "SC_146", ScreenWidth(), ScreenHeight())
      .Pos(0, 0)
      .Anchor(0, 0)
      .TakeTouches();
  AddBackButton();
  // Tabs are anchored at their top edge and step down by 65000, so the first two tops lie 80000
  // and 145000 below the screen's top.
  double top = ScreenHeight() - 80000;
  for (const CombatView& view : kCombatViews) {
    AddTab(view, top);
    top -= 65000;
  }
  // The first tab is opened by a simulated click, so it takes the same path as a player's click.
  // The tab must exist by then, so this stays after the loop.
  ProcessUIObjectCustomEvent(0, combat_data::TabName(kCombatViews[0].word), kClick);
}

void CombatDataList() {
  const CombatView* view = SelectedView();
  StartSheet(kList, view);
  if (!view) return;

  // In the replay of a ranked record, the player's own units are the reverse side.
  const bool swapped = CurrentBattleKind() == BattleKind::kRankedReplay;
  // Only the colours are swapped. The units counted below are still those of view->side, so under
  // We_Attack a ranked replay lists the obverse units in the reverse side's colours.
  const RowColours colours = RowColours::Of(swapped ? view->side.Opposite() : view->side);
  Id number = 0;
  // The number is raised before use, so rows start at 1, as SheetRow and the odd and even pictures
  // expect.
  for (const Tally& tally : TallySide(view->side, view->dealt)) AddRow(++number, tally, colours);
}

}  // namespace sortie::competition_effect
