// The pieces that the check panel of an assault and that of a dummy battle are put together from.
#pragma once

#include "kit/node.h"

namespace sortie::assault_ui {

inline constexpr Text kCheckHolder = "Main_InterfaceForm_assaultBG_CheckBG_botton_border";
inline constexpr Text kCheckBackground =
    "Main_InterfaceForm_assaultBG_CheckBG_botton_borderfound_background";
// The blank at the end is part of the name.
inline constexpr Text kInfoCard =
    "Main_InterfaceForm_assaultBG_CheckBG_botton_borderfound_backgroundfound_bottom_border ";
inline constexpr Text kInfoCardPicture = "kpxx-037";
inline constexpr Text kCheckFormationButton = "btn_guanka_zhengbei";
inline constexpr Text kCheckFormationPicture = "jddt-027";

// The panel, its holder and the background that carries the buttons.
void DrawCheckFrame();
// `stage_button` travels to the formation screen, so that the raid screen can return to it.
Node DrawCheckFormationButton(Text picture, const Box& stage_button);
Node DrawCheckAttackButton(Text picture);
void DrawCheckBackButton();

// The card with the level's picture, its chapter's title and its plot.
void DrawInfoCard(Level level);
// The stars of a cleared level, or with `graded` the grade of its chapter.
void DrawScorePlate(Level level, bool air, bool graded);
// The terrain and its two ranges; for a dummy battle, one range.
void DrawFieldPlates(Level level);
void DrawDummyFieldPlates(Level level);

inline constexpr Id kFriendSlot = 6;
enum class Lineup {
  kOwn,
  kWithFriend,  // The card in the friend's slot is not shown.
  kDummyBattle,
};
// The heads of the attack formation, and above them the buttons that choose their skills.
void DrawFormationRow(Level level, Lineup lineup);
// The host draws the enemies into an anchor at the card's foot.
void RequestEnemyInfo();

}  // namespace sortie::assault_ui
