// A row of reward tiles that scrolls sideways, the rarest first.
#pragma once

#include "ui/AssaultUI/reward_tiles.h"

namespace sortie::assault_ui {

// Every strip takes its size from this picture, whether it shows it or not.
inline constexpr Text kStripFrame = "jddt-035";
inline constexpr Text kStripSuffix = "_TheSpecificChoiceofAmmunition_Bottom";

// A card stands here as often as it is awarded, a fund once.
struct Awards {
  IdList cards;
  IdList funds;
};
Awards AwardsOfLevel(Level level);
Awards AwardsOfRule(ProduceRule rule);

struct StripOptions {
  double left = 10000;
  // Battlefield material gets a category of its own, and leaves the other items.
  bool shows_material = false;
  // Sundries join the other items.
  bool shows_sundries = false;
  FundPicture advanced_picture = kFundIcon;
  // Whether the funds that are never shown still lengthen the strip.
  bool counts_hidden_funds = true;
  // Its tile leads the strip.
  Messenger messenger = {};
  bool clock_under_frame = false;
  TileOptions tiles = {};
};

void DrawRewardStrip(const Node& holder, Awards awards, const StripOptions& options);

}  // namespace sortie::assault_ui
