// The pieces of a card's tile: its portrait, class icon and row of stars.
#pragma once

#include "host/cards.h"
#include "kit/node.h"

namespace sortie {

// Heads and badges are placed by the size of the plain frame, whichever frame the card has.
inline constexpr Text kCardFrame = "jy-009";
inline constexpr Text kExperienceCardFrame = "jy-026";
// The dark strip along a tile's foot that carries the class icon, the level and the stars.
inline constexpr Text kCardStrip = "zdjm-025";
inline constexpr Text kCardLevelFont = "num-select_tank";
inline constexpr Text kExperienceIcon = "zjm-006";

bool IsExperienceCard(Card card);

// The square head of the card's base model, and of the model that the player's card wears now.
// "" when the model has none.
std::string CardPortrait(Card card, Id generation = 1);
std::string WornPortrait(Card card);

// The class icon of the appearance's race, and the one that the appearance has for itself.
// "" when there is none.
std::string RaceClassIcon(Appearance appearance);
std::string OwnClassIcon(Appearance appearance);
// Its own icon, or else its race's.
std::string ClassIcon(Appearance appearance);

// How many stars the card can reach: by its rarity, or every generation once it is married.
Id StarsForRarity(Id rarity);
Id StarCount(Card card, Id rarity);

struct StarLayout {
  Id flow_group;
  FlowMode mode;
  double gap;
};
inline constexpr StarLayout kStarsCentred{2, kRowCentred, -5000};
inline constexpr StarLayout kStarsFromLeft{25, kRowFromLeft, -2000};
inline constexpr StarLayout kStarsFromRight{2, kRowFromRight, -5000};

struct StarPictures {
  Text lit = "zdjs-049";
  Text unlit = "zdjs-051";
  // The first of the unlit ones.
  Text next = unlit;
};

// Lines up `count` stars under `row`, the first `lit` of them lit. They are named `prefix`,
// "Fightstar" and their number.
std::vector<Node> DrawStars(const Node& row, Text prefix, Id count, Id lit, StarLayout layout,
                            const StarPictures& pictures = {});
// The layer "_textTR" on a tile's strip, with its stars from the left.
void DrawStripStars(const Node& strip, Id count, Id lit);

// In the frame's top-left corner.
void DrawRarityBadge(const Node& frame, Id rarity);

// A click opens the card's information, without the shop's price.
void OpenCardInfoOnClick(const Node& tile, Card card);

}  // namespace sortie
