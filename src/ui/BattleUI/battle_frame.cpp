// Everything here is built hidden; the director's opening shows it.
#include "protocol/battle_frame.h"

#include "kit/chapter_modes.h"
#include "kit/forms.h"
#include "kit/requests.h"
#include "kit/styles.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "ui/BattleUI/battle_screen.h"

namespace sortie::battle_ui {
namespace {

struct Backdrop {
  Text view;
  Text sprite;
  Text mode_code;
  // On a field that can zoom.
  double zoomed_y = 0;
  double zoomed_scale = 100;
};
constexpr Backdrop kBackdrops[] = {
    {frame::kFarView, frame::kFarPicture, "BATTLE_BG_FAR"},
    {frame::kMiddleView, frame::kMiddlePicture, "BATTLE_BG_MIDDLE", 40000, 76},
    {frame::kCloseView, frame::kClosePicture, "BATTLE_BG_CLOSE", -20000, 61},
};
constexpr double kTileOverlap = 1000;

constexpr Text kTerrainPicture = "gk-002";
constexpr double kBannerZ = 500;

Node BaseLayer(Text name, Text colour, double z) {
  return Layer(0, name, kBattleLayer, colour, ScreenWidth(), ScreenHeight())
      .Anchor(0, 0)
      .Pos(0, 0)
      .Z(z)
      .Hide();
}

void BuildLayers() {
  BaseLayer(frame::kBase, "IC_002", 100).TakeTouches();
  BaseLayer(frame::kUiBase, kClearColour, 200);
  BaseLayer(frame::kPlayBase, kClearColour, 300);
  BaseLayer(frame::kPlayUiBase, kClearColour, 400);
}

void BuildBackground(Style field) {
  const StyleItem zoom = LastItem(field, "CAN_ZOOM");
  if (zoom) global::FIELD_CAN_ZOOM.Set(zoom.Ratio());
  const bool zoomed = zoom.Ratio() == 1;

  for (const Backdrop& backdrop : kBackdrops) {
    const std::string picture = LastItem(field, backdrop.mode_code).Picture();
    CreateTileView(0, backdrop.view, kBattleLayer, 2 * ScreenWidth(), ScreenHeight());
    SetTileViewTileSize(0, backdrop.view, PictureWidth(picture) - kTileOverlap, 0);
    const Node view(backdrop.view);
    view.Anchor(50, 0).Pos(ScreenWidth() / 2, zoomed ? backdrop.zoomed_y : 0).Z(150).Hide();
    if (zoomed && backdrop.zoomed_scale != 100) view.Scale(backdrop.zoomed_scale);
    Sprite(0, backdrop.sprite, view, picture).Anchor(50, 0).Pos(0, 0);
  }
}

void BuildControls() {
  const Node board =
      Holder(0, frame::kImageBase, kBattleLayer).Anchor(0, 0).Pos(0, 0).Z(200).Hide();
  Button(0, frame::kBaseButton, board, kBlankPicture)
      .Size(ScreenWidth(), ScreenHeight())
      .Anchor(0, 0)
      .Pos(0, 0)
      .Z(450)
      .OnPress(MOUSE_BATTLE_BASE_PRESS)
      .OnClick(MOUSE_BATTLE_BASE_RELEASE);
  Button(0, frame::kPhaseButton, board, "zdjm-011")
      .Anchor(0, 50)
      .Pos(8000, ScreenHeight() - 21000)
      .Z(460);
  Button(0, frame::kTerrainButton, board, kTerrainPicture)
      .Anchor(0, 50)
      .Pos(120000, ScreenHeight() - 32000)
      .Scale(80)
      .Z(460)
      .Keep(data::Type, "Land")
      .OnClick(MOUSE_INFO_BY_TYPE);
}

void WriteTerrainTexts(Style field) {
  const double top =
      PictureHeight(kTerrainPicture) - (PackageSwitch("ATTRI_EXTRA_MODE") ? 0 : 5000);
  int line = 0;
  for (const StyleItem item : ItemsOf(field, "TERRAIN_TEXT")) {
    Label(0, Concat(frame::kTerrainButton, "_Text_", line + 1), frame::kTerrainButton, item.Words(),
          18)
        .Anchor(50, 100)
        .Pos(PictureWidth(kTerrainPicture) / 2, top - line * 25000)
        .Scale(125)
        .Colour(line == 0 ? "SC_085" : "SC_084");
    ++line;
  }
}

Node BannerPiece(Text name, Text parent, Text picture) {
  return Sprite(0, name, parent, picture).Z(kBannerZ).Hide();
}

// The shutters and the strip wait just outside the screen.
void BuildShutterBanner() {
  constexpr Text kStripPicture = "zdks-002";
  BannerPiece(frame::kUpperShutter, kBattleLayer, "zdks-003").Anchor(0, 0).Pos(0, ScreenHeight());
  BannerPiece(frame::kLowerShutter, kBattleLayer, "zdks-004").Anchor(0, 100).Pos(0, 0);
  BannerPiece(frame::kStartStrip, kBattleLayer, kStripPicture)
      .Anchor(50, 50)
      .Pos(-ScreenWidth() / 2, ScreenHeight() / 2);
  Sprite(0, frame::kStartWords, frame::kStartStrip, "zdks-001")
      .Pos(PictureWidth(kStripPicture) / 2, PictureHeight(kStripPicture) / 2)
      .Scale(10)
      .Opacity(0);
}

// The pieces of the cross wait away from the places where they will meet.
void BuildCrossBanner() {
  constexpr Text kCentrePicture = "zdks-009";
  constexpr double kCornerTravel = 800000;
  constexpr double kSideTravel = 400000;
  const Point2D centre = ScreenCentre();
  const double width = PictureWidth(kCentrePicture);
  const double height = PictureHeight(kCentrePicture);
  const auto piece = [centre](Text name, Text picture, double x, double y, double scale = 200) {
    return BannerPiece(name, frame::kCross, picture).Pos(centre.x + x, centre.y + y).Scale(scale);
  };

  BannerPiece(frame::kCrossBackground, kBattleLayer, "zdks-007").Pos(centre);
  BannerPiece(frame::kCross, kBattleLayer, kBlankPicture);
  piece(frame::kCrossCentre, kCentrePicture, 0, 0).Opacity(0);
  piece(frame::kCrossDownLeft, "zdks-012", -width, kCornerTravel - height);
  piece(frame::kCrossUpRight, "zdks-013", width, height - kCornerTravel);
  piece(frame::kCrossUpLeft, "zdks-014", -width, height - kCornerTravel);
  piece(frame::kCrossDownRight, "zdks-015", width, kCornerTravel - height);
  piece(frame::kCrossLeft, "zdks-010", -width - kSideTravel, 0).Anchor(100, 50);
  piece(frame::kCrossRight, "zdks-011", width + kSideTravel, 0).Anchor(0, 50);
  piece(frame::kCrossWords, "zdks-008", 0, 0, 2000);

  Sprite(0, frame::kWipe, kBattleLayer, "zd-030")
      .Anchor(0, 0)
      .Pos(2 * ScreenWidth(), 0)
      .ScaleX(-100)
      .Z(600)
      .Hide();
  Sprite(0, frame::kWipeTail, frame::kWipe, "zd-030").Anchor(0, 0).Pos(5000, 0).ScaleX(-100).Z(900);
}

}  // namespace

void BuildBattleFrame() {
  const Style field = FieldStyle(global::CURRENT_FIELD.Int());
  BuildLayers();
  BuildBackground(field);
  BuildControls();
  WriteTerrainTexts(field);
  if (IsSeniorBattle()) {
    BuildCrossBanner();
  } else {
    BuildShutterBanner();
  }
}

}  // namespace sortie::battle_ui
