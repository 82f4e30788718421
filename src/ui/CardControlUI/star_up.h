// What a star-up costs, and what it is measured by.
#pragma once

#include "host/cards.h"
#include "kit/card_tile.h"
#include "ui/CardControlUI/card_screens.h"
#include "ui/purchase.h"

namespace sortie::card_control_ui {

struct StarUpAttribute {
  // From 1: its place in the snapshot, and the number in its name's key.
  Id position;
  Id id;
  Text icon;

  std::string Name() const;
  // The name with the punctuation that leads to a value.
  std::string Heading() const;
};

inline constexpr StarUpAttribute kStarUpAttributes[] = {
    {1, 2, "kpxx-035"}, {2, 6, "kpxx-028"}, {3, 0, "kpxx-034"},
    {4, 5, "kpxx-029"}, {5, 3, "kpxx-032"}, {6, 8, "kpxx-033"},
    {7, 4, "kpxx-031"}, {8, 9, "kpxx-030"}, {9, 7, "kpxx-027"},
};

inline constexpr StarPictures kLargeStars{.lit = "tkdm-001", .unlit = "tkdm-003"};

Id MaximumGeneration(Card card, Version version = Version::kLive);

struct StarUpCosts {
  explicit StarUpCosts(Card card);

  // Each in the host's order. Whatever is not a material counts as money.
  std::vector<ui::Price> all, materials, money;
  Id card_level = 0;
};

// Gives the control the event that fits what the player has now.
void ArmConfirmControl(const Node& control, Card card, const StarUpCosts& costs, Version version);

}  // namespace sortie::card_control_ui
