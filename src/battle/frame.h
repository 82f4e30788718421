// The frame on which a battle is drawn: base layers, background, controls and the start banner.
#pragma once

#include "battle/stage_banner.h"
#include "battle/unit_base.h"

namespace sortie::battle {

// The full-screen layers, lowest first.
inline constexpr Text kFrameBase = "TankBattleUI_Base";
inline constexpr Text kUiBase = "TankBattleUI_UIBase";
inline constexpr Text kPlayUiBase = "TankBattleUI_PlayUIBase";
inline constexpr Text kFrameLayers[] = {kFrameBase, kUiBase, kPlayBase, kPlayUiBase};

// A plane of the background: a tile view and the sprite that it repeats.
struct BackgroundPlane {
  Text view;
  Text sprite;
};
inline constexpr BackgroundPlane kFarPlane{"TankBattleUI_ImageMainBaseCloud",
                                           "TankBattleUI_ImageBGCloud"};
inline constexpr BackgroundPlane kMiddlePlane{"TankBattleUI_ImageMainBaseBack",
                                              "TankBattleUI_ImageBGBack"};
inline constexpr BackgroundPlane kClosePlane{"TankBattleUI_ImageMainBase", "TankBattleUI_ImageBG"};

inline constexpr Text kBaseButton = "TankBattleUI_BaseBT";
inline constexpr Text kTerrainButton = "TankBattleUI_ImageBase_Topography";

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
inline constexpr Text kStartBannerWord = "TankBattleUI_Base_BattleStartBase_Font";

Node PieceNode(BannerPiece piece, Millis time);
// Builds the piece, with its children, where its move starts. It is left shown.
Node BuildPiece(BannerPiece piece, Millis time);

}  // namespace sortie::battle
