// What the builders of the unit bases share.
#pragma once

#include "battle/CompetitionEffect/base_layout.h"

namespace sortie::competition_effect {

// What the builders differ in.
struct BaseDesign {
  // The model whose head the base shows.
  Model (*model_of)(Unit unit);
  void (*fill_back_face)(const Node& face, Unit unit);
  double base_z;
  double hp_bar_z;
  // The touch area, the faces' `Role`, the medal, the HP label and the aircraft's own infantry.
  bool detailed;
  // Whether commanders of high enough a level are offered to skip ranked battles.
  bool skips_ranked_battles;
};

// The skip button, a base for every unit, and the global lists of their nodes.
void BuildBoard(const BaseDesign& design);

}  // namespace sortie::competition_effect
