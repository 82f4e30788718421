// A unit's figure in an MO skill. The banner leaves it hidden; the cut-in takes over the caster's
// and the hit scene the target's, and each removes the one that it took.
#pragma once

#include "battle/close_up.h"
#include "battle/figure.h"

namespace sortie::battle::mo {

struct Staging {
  Point2D base;
  double z = 500;
  double opacity = 255;
  double picture_y = -166000;
  Point2D figure{35000, 0};
  Point2D figure_scale{80, 80};
  int pose = pose::kDriveIn;
  bool loops = false;
  bool physics = true;
};

// The base holds the picture, and the picture the figure.
struct DuelImage {
  explicit DuelImage(Unit unit);

  void Build(Millis time, Model model) const;
  // Places and shows it at once.
  void Stage(const Staging& staging) const;

  Node base;
  Node picture;
  Node figure;

 private:
  explicit DuelImage(const CloseUp& names);
};

}  // namespace sortie::battle::mo
