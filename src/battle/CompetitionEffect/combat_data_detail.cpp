// One unit's row of the combat data, and below it the same figures for each of its opponents.
#include "base/lists.h"
#include "base/serial_params.h"
#include "battle/CompetitionEffect/combat_data_sheet.h"
#include "battle/CompetitionEffect/panels.h"
#include "battle/unit_model.h"
#include "host/models.h"
#include "kit/battle_kind.h"
#include "kit/forms.h"
#include "kit/styles.h"
#include "protocol/combat_data.h"
#include "protocol/globals.h"
#include "protocol/invoke_ids.h"
#include "protocol/params.h"

namespace sortie::competition_effect {
namespace {

using combat_data::kDetail;

// The opponents' colours also set the opacity and the marker's place in the unit's own row.
void AddHead(const Node& row, double x, Unit unit, bool survived, Text frame_picture,
             const RowColours& opponents) {
  const Node frame = HeadFrame(row, x, frame_picture, opponents.frame_opacity, survived);
  // The head hangs from the row and not from the frame, so it is placed at x and RowMiddle() in
  // the row's own coordinates, the same point as the frame.
  const std::optional<Node> head = RowHead(row, row, unit, survived);
  // A model without a square head gets no death marker either, even if the unit fell.
  if (!head) return;
  head->Scale(39).Pos(x, RowMiddle());
  if (survived) return;
  // The marker is a child of the frame, so its place is measured on the frame picture: its right
  // end, 2000 below the top.
  DeathMarker(frame, "zdtj-008")
      .Anchor(100, 100)
      .Pos(PictureWidth(opponents.head_frame), PictureHeight(opponents.head_frame) - 2000)
      .Scale(147);
}

// The obverse side's generation is asked for by slot, the reverse side's is looked up in
// ENEMY_GEN. If that list is empty outside a ranked replay, the slot number itself is the answer,
// so slot 3 gives 3. In a ranked replay the lookup is made even on an empty list.
Id Generation(Unit unit, Id slot) {
  if (battle::SideOf(unit).obverse) return Ask(INVOKE_BATTLE_SLOT_CARD_GENERATION, slot).Int();
  const IdList generations = global::ENEMY_GEN.Ids();
  const bool unrecorded = generations.empty() && CurrentBattleKind() != BattleKind::kRankedReplay;
  return unrecorded ? slot : getValue(generations, slot);
}

void AddStars(const Node& side_view, Id stars) {
  constexpr Id kGroup = 2;
  // The star's number is part of its name, which keeps the names apart: three stars make
  // _Fightstar1 to _Fightstar3. A count of zero makes none.
  for (Id star = 1; star <= stars; ++star) {
    Sprite(0, Concat(side_view.name(), "_Fightstar", star), side_view, "zdjs-049")
        .Pos(0, -9000)
        .InFlow(kGroup);
  }
  // Runs after the loop because it lays out the group that the stars have just joined.
  side_view.Arrange(kGroup, kRowCentred, -3000);
}

void AddIdentity(const Node& row, Unit unit) {
  const Appearance appearance = GetCompetitionUnitAppearanceId(unit);
  Label(0, row.name() + "_Name", row, GetNameFromDetailedAppearance(appearance), 16)
      .Colour("SC_148")
      .Pos(108000, 48000);

  const StyleItem mini = LastItem(ModelStyle(battle::BaseModel(unit)), "SIDE_MINI");
  const Node side_view = Sprite(0, row.name() + "_SmallTank", row, mini.Picture());
  side_view.Scale(80).Pos(108000, 24000);
  const std::string badge = GetRareResource(GetRareFromUnitAppearance(appearance), 1);
  Sprite(0, side_view.name() + "_TankRank", side_view, badge).Anchor(0, 0).Pos(2000, -1000);
  // Index is the unit's row number in the list. It can stand for the slot because TallySide
  // returns the units in slot order.
  AddStars(side_view, Generation(unit, param::Index.Int()));
}

// Its figures come with the message, so they are those of the row that was pressed.
void AddOwnRow(Unit unit, const RowColours& own, const RowColours& opponents) {
  // The unit's own row is number 1 of the sheet but takes the even picture, so that it contrasts
  // with the first opponent's row below it, which takes the odd one.
  const Node row = SheetRow(kDetail, 1, own.even_row);
  AddHead(row, 40000, unit, param::Survival.Bool(), own.head_frame, opponents);
  AddIdentity(row, unit);
  FillCells(row, param::TransArray.Strings());
}

}  // namespace

void CombatDataDetail() {
  const Unit unit = global::TEMP_SETTLE_ROLE.Int();
  const CombatView* view = SelectedView();
  Layer(0, kDetail, frame::kCombatDataPanel, kClearColour, ScreenWidth(), ScreenHeight())
      .Pos(0, 0)
      .Anchor(0, 0);
  // Has to come before the first row is made, since it removes the rows of this sheet by name.
  StartSheet(kDetail, view);
  // Without a view there is no opposing side to count, so the unit's row stands alone, in default
  // colours.
  if (!view) return AddOwnRow(unit, {}, {});

  const battle::Side opposing = view->side.Opposite();
  const RowColours colours = RowColours::Of(opposing);
  AddOwnRow(unit, RowColours::Of(view->side), colours);
  Id number = 0;
  // The question is turned round for the opponents. If the tab shows hits dealt by the unit's
  // side, the opponents' rows count the hits they took from this unit. Under We_Attack, that is
  // the reverse side with dealt as false.
  for (const Tally& tally : TallySide(opposing, !view->dealt, unit)) {
    ++number;
    // Row 1 is taken, so the opponents start at row 2, while their colours still count from 1. The
    // first opponent is therefore row 2 with the odd picture.
    const Node row = SheetRow(kDetail, number + 1, colours.Row(number));
    AddHead(row, kHeadColumn, tally.unit, tally.survived, colours.head_frame, colours);
    FillCells(row, tally.Texts());
  }
}

}  // namespace sortie::competition_effect
