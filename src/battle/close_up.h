// A unit's close-up: its figure, shown large at its own edge of the screen during a duel.
#pragma once

#include "host/types.h"
#include "protocol/forms.h"

namespace sortie::battle {

// The names of its nodes. The base holds the image, and the image the figure and the HP bar; the
// name label and the rarity icon stand beside the base.
struct CloseUp {
  // Duels draw on the image layer; the portraits of MO skills take the same names on the play
  // layer.
  explicit CloseUp(Unit unit);
  CloseUp(Unit unit, Text form);

  std::string base;
  std::string image;
  std::string figure;
  std::string hp_bar;
  std::string name_label;
  std::string rarity_icon;
};

// Which of the duel's two close-ups a request asks for, in the message param `Type`.
inline constexpr Text kAttackerCloseUp = "Attack";
inline constexpr Text kDefenderCloseUp = "Defense";

// The column of heads beside the close-up of an area attack's main target, and one head in it.
inline constexpr Text kTargetPanel = "TankBattleUI_ImageBase_AOE_Base";
std::string TargetHead(Unit unit, Text panel = kTargetPanel);

// The gun with which a target's footmen resist infantry.
inline constexpr Text kMachineGun = "TankBattleUI_ImageBase_MachineGun";

// The global param that is true while requests to remove the unit's close-up are to be dropped.
std::string ImageStateKey(Unit unit);

// The hidden layer that waits for a skill's cut-in, and its figures, counted from 1.
inline constexpr Text kCutInLayer = "TankBattleUI_PlayBase_MeiLayer";
struct CutInFigure {
  explicit CutInFigure(Id number);

  std::string mask;
  std::string holder;
  std::string figure;
};

}  // namespace sortie::battle
