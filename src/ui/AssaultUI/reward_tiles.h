// The tiles of a reward strip. A click on one opens a view-only preview.
#pragma once

#include "kit/item_tile.h"

namespace sortie::assault_ui {

struct TileOptions {
  // Class icons are named by the tile's number alone, so a later tile's replaces an earlier one's.
  bool shares_class_icons = false;
  // A costume gets its card's head and its preview in whichever category it stands.
  bool costumes_in_any_category = false;
};

struct TileSlot {
  Text strip;
  Text stem;  // With the number, it names the tile after the strip.
  Id number;
  double x;
  TileOptions options;
};

void DrawCardTile(const TileSlot& slot, Card card);
void DrawExperienceCardTile(const TileSlot& slot, Card card);
void DrawItemTile(const TileSlot& slot, Fund fund, FundPicture picture);
void DrawCostumeTile(const TileSlot& slot, Fund fund);

// The extra currency that a stage offers once its score is high enough.
struct Messenger {
  std::optional<Fund> fund;
  double cooldown = 0;  // Seconds.

  bool Waiting() const { return cooldown > 0; }
};
// While the messenger is away the tile is greyed, under a frame and a clock.
void DrawMessengerTile(const TileSlot& slot, Fund fund, bool waiting, bool clock_under_frame);

}  // namespace sortie::assault_ui
