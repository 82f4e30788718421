// The tile of an experience card that a battle gave or fed.
#pragma once

#include <optional>

#include "kit/node.h"
#include "ui/BattleUI/settlement/outcome.h"

namespace sortie::battle_ui::settlement {

struct FeedTile {
  Node frame;
  Card card;
  Version version;
  // Moves everything on the tile, on both axes.
  double shift = 0;
  // The picture by whose width the marks of a full card are centred.
  Text full_marks_frame;
  double own_class_icon_x;
  std::optional<double> gain_z;

  // For a card that was fed: that it is full, or else its class and level.
  void DrawGrowth() const;
  // Hidden on a full card.
  void DrawGain(double experience) const;
};

// The strip with the class icon and level of one of the player's cards.
Node DrawLevelStrip(const Node& frame, Point2D position, Card card, double own_class_icon_x,
                    Version version);

// The experience into `level_before` that the card had before it was fed `eaten`.
double ExperienceBefore(Card card, Id level_before, double eaten);
// How much more the card gives as feed now than it did at that level and experience.
double FeedGainSince(Card card, Id level_before, double experience_before);

}  // namespace sortie::battle_ui::settlement
