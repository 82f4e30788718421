// The pieces that the cut-ins and hit scenes of MO skills and support strikes are built from.
#pragma once

#include "battle/close_up.h"
#include "battle/unit_base.h"

namespace sortie::battle::mo {

// The x that lies `offset` from the middle of the screen, the way that `side` faces.
inline double FromCentre(Side side, double offset) {
  return ScreenWidth() / 2 + side.direction() * offset;
}
// Some scenes are laid out around the middle of the smallest window, whatever the screen.
constexpr double FromFixedCentre(Side side, double offset) {
  return 480000 + side.direction() * offset;
}

// Follows the action that it eases.
inline UIAction Ease(double rate) { return CreateUIActionEase(1, 1, rate); }

// The nodes that go together at a scene's end, in the order in which they were added.
class NodeList {
 public:
  Node Add(const Node& node) {
    names_.push_back(node.name());
    return node;
  }
  void RemoveAt(Millis time) const;
  const TextList& names() const { return names_; }

 private:
  TextList names_;
};

// Builds the cut-in layer anew, and so ends the act before.
Node CoverScreen(Text colour);

inline constexpr Text kSkillPlate = "TankBattleUI_PlayBase_MeiLayer_SkillBase";
inline constexpr Text kSkillName = "TankBattleUI_PlayBase_MeiLayer_SkillText";
// The current skill's nickname on the plate.
Node WriteSkillName(const Node& plate, Point2D position);
// The plate with that name enters at the edge of `from` and crosses the screen. Returns it.
Node SweepSkillName(Millis time, Side from, Millis duration, double y = 25000);

// A sky on the cut-in layer that drifts backward.
void DriftSky(Millis time, Side side, Text picture, Millis duration, double rise);

// Radiating lines on the cut-in layer, still to be placed and played.
inline constexpr Text kRadiatingLines = "TankBattleUI_PlayBase_MeiLayer_BianKuangXian";
Node RadiateLines(Millis time, double style, double length, double angle);

// Which way the third cloud faces when it jumps back to its start.
enum class CloudReturn { kAlwaysLeft, kBySide };
// Three clouds that shrink away behind a shot, again and again until the cut-in layer goes.
void PuffClouds(Millis time, Side side, CloudReturn third_cloud);

}  // namespace sortie::battle::mo
