// The frame on which a battle is drawn: base layers, background, controls and the start banner. The
// battle screen builds it; the older openings build it for themselves.
#pragma once

#include "kit/node.h"
#include "protocol/battle_frame.h"

namespace sortie {

inline constexpr Text kFrameLayers[] = {frame::kBase, frame::kUiBase, frame::kPlayBase,
                                        frame::kPlayUiBase};

// The layers, which are left shown.
void BuildFrameLayers();
// The background of the current field and the board with its controls, all hidden.
void BuildField();
// The invisible button that covers the board.
void BuildBaseButton();
// Writes `FIELD_CAN_ZOOM` if the current field's style says so, and returns the value; else 0.
double StoreFieldZoom();
// Makes a click on the node ask the host for the information of that type.
void ExplainOnClick(const Node& node, Text type);

// A stage of a SENIOR chapter opens with the cross-wipe, every other battle with the shutters.
enum class BannerPiece {
  kUpperShutter,
  kLowerShutter,
  kStartBanner,
  kBackdrop,
  kCross,
  kEmblem,
  kLowerLeft,
  kUpperRight,
  kUpperLeft,
  kLowerRight,
  kLeftSide,
  kRightSide,
  kStartWord,
  kBlackWipe,
};
inline constexpr BannerPiece kShutterPieces[] = {
    BannerPiece::kUpperShutter, BannerPiece::kLowerShutter, BannerPiece::kStartBanner};
inline constexpr BannerPiece kCrossWipePieces[] = {
    BannerPiece::kBackdrop,   BannerPiece::kCross,      BannerPiece::kEmblem,
    BannerPiece::kLowerLeft,  BannerPiece::kUpperRight, BannerPiece::kUpperLeft,
    BannerPiece::kLowerRight, BannerPiece::kLeftSide,   BannerPiece::kRightSide,
    BannerPiece::kStartWord,  BannerPiece::kBlackWipe};

Node PieceNode(BannerPiece piece, Millis time);
// Builds the piece, with its children, where its move starts. It is left shown.
Node BuildPiece(BannerPiece piece, Millis time);

}  // namespace sortie
