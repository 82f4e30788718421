// A building as it is now: its picture, level, storage and output, and its description.
#include "host/texts.h"
#include "kit/forms.h"
#include "kit/item_tile.h"
#include "protocol/globals.h"
#include "ui/BuildingUI/base_screen/screen.h"
#include "ui/BuildingUI/base_screen/value_rows.h"

namespace sortie::building_ui {
namespace {

constexpr int kPlaces = 4;
constexpr Text kPlacePicture = "jzxx-001";
// The room for the fund's icon at the left end of a place.
constexpr double kIconRoom = 36000;

// DrawPlaces creates the places under these names and FillPlaces finds them again by the same
// number, so both must count from 1.
Node PlaceOf(const Node& frame, int number) { return Node(Concat(frame, "_AttriBottom", number)); }

void DrawPortrait(const Node& frame, Craft building) {
  constexpr Text kPedestal = "jzxx-004";
  const Node pedestal = Sprite(0, frame + "_MappingBase", frame, kPedestal).Pos(OnPanel(16, 66));
  Sprite(0, pedestal + "_Mapping", pedestal, GetCraftIcon(building))
      .Pos(PictureCentre(kPedestal))
      .Scale(50);
  const std::string badge = frame + "_LevelBottom";
  BuildingLevelBadge(badge, badge + "_LevelText", frame, building).Pos(OnPanel(6, 52));
  Label(0, frame + "_Title", frame, GetCraftName(building), 24).Pos(OnPanel(50, 93)).Outline(2000);
}

void DrawPlaces(const Node& frame) {
  for (int number = 1; number <= kPlaces; ++number) {
    // Odd numbers stand in the left column and even ones in the right, with 1 and 2 in the upper
    // row. Place 3 is odd and above 2, so it lands at 47, 58.
    Sprite(0, PlaceOf(frame, number), frame, kPlacePicture)
        .Pos(OnPanel(number % 2 == 1 ? 47 : 81, number <= 2 ? 74 : 58));
  }
}

// A grouped row goes by its own name alone. A single fund gets a word that depends on its type. In
// Arabic that word comes first, and the space between is added here except for the store-only
// word.
std::string StorageName(const ValueRow& row) {
  if (row.Grouped()) return row.Name();
  const bool store_only = GetFundType(row.fund) == kStoreOnlyType;
  const std::string words = GetClientShow(store_only ? "BaseCheck002" : "BaseCheck001");
  if (!global::IS_ARABIC_BOOL.Bool()) return row.Name() + words;
  return words + (store_only ? "" : " ") + row.Name();
}

Node RowIcon(const Node& parent, const ValueRow& row) {
  const std::string icon = row.Grouped() ? std::string(kGroupedFundIcon) : FundIcon(row.fund);
  return Sprite(0, parent + "_CostIcon", parent, icon).Scale(50);
}

// The icon hangs on the label and not on the place, hence the negative x: it goes back half the
// icon room, into the space that the label's own position left free.
void DrawStorageName(const Node& place, const ValueRow& row) {
  const Point2D centre = PictureCentre(kPlacePicture);
  const Node name = Label(0, place + "_MoneyName", place, StorageName(row), 18)
                        .Anchor(0, 50)
                        .Align(0)
                        .Pos(kIconRoom, centre.y)
                        .Fit(centre.x, PictureHeight(kPlacePicture));
  RowIcon(name, row).Pos(-kIconRoom / 2, 9000);
}

// The name and the "per hour" text are separate labels because they differ in size. They join one
// flow, so their order on screen follows the order in which they are added, which is why the name
// is added last for Arabic.
void DrawOutputName(const Node& place, const ValueRow& row, int number) {
  constexpr Id kNameRow = 1;
  const Point2D centre = PictureCentre(kPlacePicture);
  const Node line = Layer(0, Concat(place, "_LevelUpTucheng", number), place, kClearColour,
                          centre.x, PictureHeight(kPlacePicture))
                        .Pos(kIconRoom, 0);
  const auto add = [&](Text part, Text words, double size) {
    Label(0, line + part, line, words, size).Pos(0, centre.y).InFlow(kNameRow);
  };

  const bool right_to_left = global::IS_ARABIC_BOOL.Bool();
  if (!right_to_left) add("_MoneyName", row.Name(), 18);
  add("_Hour", "/" + GetClientShow("BaseLevelUp014"), 14);
  if (right_to_left) add("_MoneyName", row.Name(), 18);
  line.Arrange(kNameRow, kRowFromLeft, 0);
  RowIcon(place, row).Pos(kIconRoom / 2, centre.y);
}

// Top-level buildings and generators take their funds from another list than the rest; DrawGains
// makes a similar choice, but without the top-level case.
void FillPlaces(const Node& frame, Craft building) {
  const bool stored = AtTopLevel(building) || IsGenerator(building);
  const IdList funds =
      stored ? GetCraftBuildingToStorkFund(building) : GetCraftbuildingLvupUnlockFund(building);
  const auto listed = [](Fund fund) { return GetFundType(fund) != kHiddenType; };
  for (int number = 0; const ValueRow& row : ValueRows(building, funds, listed)) {
    // The number grows only for rows that ValueRows returns, so the places fill without gaps. A
    // fifth row ends the loop, and further rows are not shown.
    if (++number > kPlaces) break;
    const Node place = PlaceOf(frame, number);
    if (row.kind == ValueRow::kStorage) {
      DrawStorageName(place, row);
    } else {
      DrawOutputName(place, row, number);
    }
    // Anchored at its right end, the amount grows to the left and keeps the same margin however
    // many digits it has.
    Label(0, place + "_MoneyNum", place, IntToString(row.value), 18)
        .Anchor(100, 50)
        .Pos(ui::Within(kPlacePicture, 96, 50));
  }
}

void DrawDescription(const Node& frame, Craft building) {
  constexpr Text kSheet = "jzxx-002";
  const Node sheet = Sprite(0, frame + "_DescriptionBottom", frame, kSheet).Pos(OnPanel(58, 24));
  Label(0, sheet + "_Text", sheet, GetCraftBuildingDescribe(building), 18)
      .Pos(PictureCentre(kSheet))
      .TextBox(PictureWidth(kSheet), PictureHeight(kSheet))
      .Align(0);
  Sprite(0, sheet + "_Qniang", sheet, "jzxx-003").Anchor(100, 0).Pos(0, 0);
}

}  // namespace

// The building comes from the data kept on the clicked node. The places must be drawn before they
// are filled, since the names and amounts are hung on them. At level 0 they stay empty.
void OpenBuildingInfo() {
  const Craft building = ClickedNode().Kept(data::CheckCraft).Int();
  const Node frame = OpenBuildingPanel(kBuildingInfoPanel, kBuildingInfoPanel + "_BlueBottom_Mask");
  DrawPortrait(frame, building);
  DrawPlaces(frame);
  if (GetCraftLv(building) > 0) FillPlaces(frame, building);
  DrawDescription(frame, building);
}

}  // namespace sortie::building_ui
