/*
 * Builds the nodes on which a battle is drawn. BuildFrameLayers and BuildField lay out base
 * layers, background planes and controls, with z values deciding what covers what. CURRENT_FIELD
 * has to be set before BuildField, since the background, the zoom and the terrain words come from
 * that field's style. BuildPiece makes the parts of the opening banner one at a time and leaves
 * each at its starting position, ready to be moved.
 */
#include "kit/frame_builder.h"

#include "kit/forms.h"
#include "kit/requests.h"
#include "kit/styles.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"

namespace sortie {
namespace {

// In the order of BannerPiece.
constexpr Text kPieceNames[] = {frame::kUpperShutter,    frame::kLowerShutter, frame::kStartStrip,
                                frame::kCrossBackground, frame::kCross,        frame::kCrossCentre,
                                frame::kCrossDownLeft,   frame::kCrossUpRight, frame::kCrossUpLeft,
                                frame::kCrossDownRight,  frame::kCrossLeft,    frame::kCrossRight,
                                frame::kCrossWords,      frame::kWipe};

constexpr Text kEmblemPicture = "zdks-009";
constexpr Text kTerrainPicture = "gk-002";

Style CurrentFieldStyle() { return FieldStyle(global::CURRENT_FIELD.Int()); }

Node FullScreenLayer(Text name, Text colour, double z) {
  return Layer(0, name, kBattleLayer, colour, ScreenWidth(), ScreenHeight())
      .Anchor(0, 0)
      .Pos(0, 0)
      .Z(z);
}

// Neighbouring tiles overlap a little, so that no seam shows.
Node BuildPlane(Text name, Text sprite, Text mode_code) {
  const std::string picture = LastItem(CurrentFieldStyle(), mode_code).Picture();
  // Twice the screen's width and centred on it, the view reaches half a screen past either side.
  // Its z of 150 puts it between the base layer at 100 and the UI base at 200.
  CreateTileView(0, name, kBattleLayer, 2 * ScreenWidth(), ScreenHeight());
  SetTileViewTileSize(0, name, PictureWidth(picture) - 1000, 0);
  const Node view = Node(name).Anchor(50, 0).Pos(ScreenWidth() / 2, 0).Z(150).Hide();
  Sprite(0, sprite, view, picture).Anchor(50, 0).Pos(0, 0);
  return view;
}

void BuildBackground() {
  // Besides giving the answer, this call updates the global zoom flag for the new field.
  const bool zooms = StoreFieldZoom() == 1;
  BuildPlane(frame::kFarView, frame::kFarPicture, "BATTLE_BG_FAR");
  const Node middle = BuildPlane(frame::kMiddleView, frame::kMiddlePicture, "BATTLE_BG_MIDDLE");
  const Node close = BuildPlane(frame::kCloseView, frame::kClosePicture, "BATTLE_BG_CLOSE");
  if (!zooms) return;
  // Only the nearer two planes are shrunk and shifted. Even at 61 percent, a view two screens wide
  // still spans 1.22 screens. Pos sets both coordinates, so the centred x has to be given again.
  middle.Pos(ScreenWidth() / 2, 40000).Scale(76);
  close.Pos(ScreenWidth() / 2, -20000).Scale(61);
}

void BuildTerrainButton() {
  const Node button = Button(0, frame::kTerrainButton, frame::kImageBase, kTerrainPicture);
  button.Anchor(0, 50).Pos(120000, ScreenHeight() - 32000).Z(460).Scale(80);
  ExplainOnClick(button, "Land");

  const double top =
      PictureHeight(kTerrainPicture) - (PackageSwitch(kExtraAttributeSwitch) ? 0 : 5000);
  double line = 0;
  for (const StyleItem item : ItemsOf(CurrentFieldStyle(), "TERRAIN_TEXT")) {
    // `line` counts from 0 for the position and the colour, but the names count from 1: the second
    // label is "_Text_2" and stands 25000 below the first.
    Label(0, Concat(frame::kTerrainButton, "_Text_", line + 1), button, item.Words(), 18)
        .Anchor(50, 100)
        .Pos(PictureWidth(kTerrainPicture) / 2, top - line * 25000)
        .Scale(125)
        .Colour(line == 0 ? "SC_085" : "SC_084");
    ++line;
  }
}

// The node passed in is only a name and a time; its sprite is created here, directly under the
// battle layer.
Node LoosePiece(const Node& piece, Text picture) {
  return Sprite(piece.time(), piece, kBattleLayer, picture);
}

// `x` and `y` are offsets from the screen's centre. The parent is the cross, so kCross has to be
// built first, an order that kCrossWipePieces keeps.
Node CrossPiece(const Node& piece, Text picture, double x, double y, double scale = 200) {
  return Sprite(piece.time(), piece, PieceNode(BannerPiece::kCross, 0), picture)
      .Pos(ScreenWidth() / 2 + x, ScreenHeight() / 2 + y)
      .Z(500)
      .Scale(scale);
}

Node BuildStartBanner(const Node& banner) {
  constexpr Text kPicture = "zdks-002";
  // The banner's centre starts half a screen left of the left edge. Its words start tiny and fully
  // transparent, so they stay unseen until they are animated.
  LoosePiece(banner, kPicture).Anchor(50, 50).Pos(-ScreenWidth() / 2, ScreenHeight() / 2).Z(500);
  Sprite(banner.time(), frame::kStartWords, banner, "zdks-001")
      .Pos(PictureWidth(kPicture) / 2, PictureHeight(kPicture) / 2)
      .Scale(10)
      .Opacity(0);
  return banner;
}

Node BuildBlackWipe(const Node& wipe) {
  constexpr Text kPicture = "zd-030";
  // The negative scale mirrors the picture about its left edge, so it extends leftwards from two
  // screen widths.
  LoosePiece(wipe, kPicture).Anchor(0, 0).Pos(2 * ScreenWidth(), 0).Z(600).ScaleX(-100);
  // The tail's own mirroring cancels the one it inherits, so it runs to the right, starting 5000
  // inside the wipe.
  Sprite(wipe.time(), frame::kWipeTail, wipe, kPicture)
      .Anchor(0, 0)
      .Pos(5000, 0)
      .Z(900)
      .ScaleX(-100);
  return wipe;
}

}  // namespace

void BuildFrameLayers() {
  FullScreenLayer(frame::kBase, "IC_002", 100).TakeTouches();
  FullScreenLayer(frame::kUiBase, kClearColour, 200);
  FullScreenLayer(frame::kPlayBase, kClearColour, 300);
  FullScreenLayer(frame::kPlayUiBase, kClearColour, 400);
}

void BuildField() {
  BuildBackground();
  // Created before the buttons, which are its children. Hiding it hides them too, so they need no
  // Hide of their own.
  Holder(0, frame::kImageBase, kBattleLayer).Anchor(0, 0).Pos(0, 0).Z(200).Hide();
  BuildBaseButton();
  Button(0, frame::kPhaseButton, frame::kImageBase, "zdjm-011")
      .Anchor(0, 50)
      .Pos(8000, ScreenHeight() - 21000)
      .Z(460);
  BuildTerrainButton();
}

void BuildBaseButton() {
  Button(0, frame::kBaseButton, frame::kImageBase, kBlankPicture)
      .Size(ScreenWidth(), ScreenHeight())
      .Pos(0, 0)
      .Anchor(0, 0)
      .Z(450)
      .OnPress(MOUSE_BATTLE_BASE_PRESS)
      .OnClick(MOUSE_BATTLE_BASE_RELEASE);
}

double StoreFieldZoom() {
  const StyleItem zoom = LastItem(CurrentFieldStyle(), "CAN_ZOOM");
  // Without a CAN_ZOOM item the global keeps its earlier value, although 0 is returned.
  if (zoom) global::FIELD_CAN_ZOOM.Set(zoom.Ratio());
  return zoom.Ratio();
}

void ExplainOnClick(const Node& node, Text type) {
  node.Keep(data::Type, type).OnClick(MOUSE_INFO_BY_TYPE);
}

// The enum value is the index into kPieceNames, so a new piece needs the same place in both.
Node PieceNode(BannerPiece piece, Millis time) {
  return Node(kPieceNames[static_cast<int>(piece)], time);
}

Node BuildPiece(BannerPiece piece, Millis time) {
  using enum BannerPiece;
  const Node node = PieceNode(piece, time);
  const double width = PictureWidth(kEmblemPicture);
  const double height = PictureHeight(kEmblemPicture);
  switch (piece) {
    case kUpperShutter:
      // Anchored by its bottom edge at the screen's top, the upper shutter starts just out of
      // sight; the lower one mirrors this below the screen.
      return LoosePiece(node, "zdks-003").Anchor(0, 0).Pos(0, ScreenHeight()).Z(500);
    case kLowerShutter:
      return LoosePiece(node, "zdks-004").Anchor(0, 100).Pos(0, 0).Z(500);
    case kStartBanner:
      return BuildStartBanner(node);
    case kBackdrop:
      return LoosePiece(node, "zdks-007").Pos(ScreenCentre()).Z(500);
    case kCross:
      // A blank sprite that serves as the parent of the other cross pieces.
      return LoosePiece(node, kBlankPicture).Z(500);
    case kEmblem:
      return CrossPiece(node, kEmblemPicture, 0, 0).Opacity(0);
    case kLowerLeft:
      // The corner pieces start 800000 away in y, the lower ones higher up and the upper ones
      // further down. With an emblem 300000 high, this one starts 500000 above the centre.
      return CrossPiece(node, "zdks-012", -width, -height + 800000);
    case kUpperRight:
      return CrossPiece(node, "zdks-013", width, height - 800000);
    case kUpperLeft:
      return CrossPiece(node, "zdks-014", -width, height - 800000);
    case kLowerRight:
      return CrossPiece(node, "zdks-015", width, -height + 800000);
    case kLeftSide:
      // Anchored by its inner edge, so the 400000 is measured from there whatever the picture's
      // width.
      return CrossPiece(node, "zdks-010", -width - 400000, 0).Anchor(100, 50);
    case kRightSide:
      return CrossPiece(node, "zdks-011", width + 400000, 0).Anchor(0, 50);
    case kStartWord:
      // Starts at ten times the scale of the other cross pieces.
      return CrossPiece(node, "zdks-008", 0, 0, 2000);
    case kBlackWipe:
      return BuildBlackWipe(node);
  }
  return node;
}

}  // namespace sortie
