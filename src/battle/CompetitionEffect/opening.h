// The beats of the opening show, from which the live opening and its older forms are put together.
#pragma once

#include "battle/unit_base.h"
#include "kit/frame_builder.h"

namespace sortie::competition_effect {

// When the unit bases are built and the opening's first pieces appear.
inline constexpr Millis kOpeningStart = 2000;
inline constexpr Millis kShuttersClose = 6500;
inline constexpr Text kBattleMusic = "bgm_battle_v1";

// The battle frame has built the pieces hidden, or the show builds each as it needs it.
enum class Pieces { kPrebuilt, kSelfBuilt };

void ResetForBattle(Millis dialogue_time);
// Makes the phase button explain the shelling phase, and has the unit bases built.
void PrepareBoard();
void CloseLoadingPicture(Millis time);
void BringInShutters(Pieces pieces);
// Both return the moment at which they end.
Millis PlayShutters(Text music);
Millis PlayCrossWipe(Millis start, Pieces pieces);
// Adds the boss warning if there is one, holds the record, and lets the units move in.
void FinishOpening(Millis banner_end);

}  // namespace sortie::competition_effect
