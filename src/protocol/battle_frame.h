// What the battle screen and the playbacks know by name: the nodes that the screen builds, the
// host's nodes around them, the queue and the looped sound.
#pragma once

#include "host/types.h"

namespace sortie::frame {

// The full-screen layers, lowest first.
inline constexpr Text kBase = "TankBattleUI_Base";
inline constexpr Text kUiBase = "TankBattleUI_UIBase";
inline constexpr Text kPlayBase = "TankBattleUI_PlayBase";
inline constexpr Text kPlayUiBase = "TankBattleUI_PlayUIBase";

// The parallax background: three tile views, each with one sprite.
inline constexpr Text kFarView = "TankBattleUI_ImageMainBaseCloud";
inline constexpr Text kFarPicture = "TankBattleUI_ImageBGCloud";
inline constexpr Text kMiddleView = "TankBattleUI_ImageMainBaseBack";
inline constexpr Text kMiddlePicture = "TankBattleUI_ImageBGBack";
inline constexpr Text kCloseView = "TankBattleUI_ImageMainBase";
inline constexpr Text kClosePicture = "TankBattleUI_ImageBG";

// The board and its controls.
inline constexpr Text kImageBase = "TankBattleUI_ImageBase";
inline constexpr Text kBaseButton = "TankBattleUI_BaseBT";
inline constexpr Text kPhaseButton = "TankBattleUI_ImageBase_StepFont";
inline constexpr Text kTerrainButton = "TankBattleUI_ImageBase_Topography";

// The start banner of an ordinary battle.
inline constexpr Text kUpperShutter = "TankBattleUI_Base_UpBase";
inline constexpr Text kLowerShutter = "TankBattleUI_Base_BottomBase";
inline constexpr Text kStartStrip = "TankBattleUI_Base_BattleStartBase";
inline constexpr Text kStartWords = "TankBattleUI_Base_BattleStartBase_Font";

// The start banner of a SENIOR battle.
inline constexpr Text kCrossBackground = "TankBattleUI_Base_Background_IMG";
inline constexpr Text kCross = "TankBattleUI_Base_Transparent_IMG";
inline constexpr Text kCrossCentre = "TankBattleUI_Base_Center_IMG";
inline constexpr Text kCrossDownLeft = "TankBattleUI_Base_DownLeftBase";
inline constexpr Text kCrossUpRight = "TankBattleUI_Base_UpRightBase";
inline constexpr Text kCrossUpLeft = "TankBattleUI_Base_UPLeftBase";
inline constexpr Text kCrossDownRight = "TankBattleUI_Base_DownRightBase";
inline constexpr Text kCrossLeft = "TankBattleUI_Base_LeftBase";
inline constexpr Text kCrossRight = "TankBattleUI_Base_RightBase";
inline constexpr Text kCrossWords = "TankBattleUI_Base_CenterStart_IMG";
inline constexpr Text kWipe = "TankBattleUI_Base_BlackLayerSon";
inline constexpr Text kWipeTail = "TankBattleUI_ImageBase_BackgroundLayer_Son";

// What stands on the battle's layer once the battle is over.
inline constexpr Text kSettlement = "Settlement";
inline constexpr Text kQuickSettlement = "Main_InterfaceForm_InfoBG";
inline constexpr Text kCombatDataPanel = "Main_InterfaceForm_Junior_CombatDataBG";

// The host's nodes that the battle hides or removes: the main interface's bottom bar, and the
// line-up screen and its back button.
inline constexpr Text kBottomFrame = "AboveBottomFrame";
inline constexpr Text kLineupScreen = "Main_InterfaceForm_lineupditu";
inline constexpr Text kLineupBackButton = "Main_InterfaceForm_BattleBG_chapter_BattleBackBT3";

// What the playbacks schedule joins this queue, and the end of the battle cleans it.
inline constexpr Text kBattleQueue = "Competition";
// The key of the looped machine-gun sound.
inline constexpr Text kMachineGunLoop = "SOUND_MACHINEGUN";

}  // namespace sortie::frame
