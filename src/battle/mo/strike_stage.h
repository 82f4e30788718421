// The stage on which the target of an MO skill or a support strike is hit.
#pragma once

#include "battle/mo/duel_image.h"
#include "battle/mo/opener.h"
#include "battle/mo/scenery.h"
#include "battle/playback.h"
#include "battle/shots/effects.h"

namespace sortie::battle::mo {

// What the names of shells and blasts start with.
inline constexpr Text kBlastPrefix = "Daodan_TeGongCannon";
inline constexpr shots::Clip kBurst{"behit_tegong_c", 120};

// Covers the screen, and keeps the battle's queue selected while it lives. Every x that a scene
// hands it counts from the middle of the screen, the way that the target faces.
class StrikeStage {
 public:
  StrikeStage(Unit target, Text hit_result);

  double direction() const { return side_.direction(); }
  Side side() const { return side_; }
  double X(double offset) const { return FromCentre(side_, offset); }
  bool missed() const { return IsMiss(result_); }
  // Of the misses only this one lands beside the target.
  bool went_wide() const { return result_ == "Miss"; }
  const DuelImage& target() const { return target_; }
  Node Figure(Millis time) const { return target_.figure.At(time); }

  // The set. The sky is still to be placed.
  Node Sky(Text picture) const;
  Node Ground() const;
  void BringInTarget(double x, double z, double figure_scale);
  Node SpeedLines(Millis time, double style, double length, double angle, double x);

  // One pass of a blast, which then goes. Returns that moment.
  Millis Blast(Millis time, const shots::Clip& clip, Point2D spot, double scale,
               double z = 900) const;
  // The target winces under a blast that fills the screen. Returns the blast's end.
  Millis FinishOff(Millis time, double x) const;
  void ShowMissMarker(Millis time, Point2D start, double drift = 80000) const;
  // The column of heads, if the attack has one.
  void ShowTargetPanel(Millis time);

  // The node goes with the stage.
  Node Own(const Node& node) { return nodes_.Add(node); }
  void RemoveAt(Millis time) const { nodes_.RemoveAt(time); }

 private:
  QueueScope queue_;
  Side side_;
  std::string result_;
  DuelImage target_;
  NodeList nodes_;
};

// A tilted horizon that levels out while the target grows from a dot, under speed lines.
struct OpenSky {
  double target_z;
  Millis zoom_start;
  Millis zoom_time;
};
void SetOpenSky(StrikeStage& stage, const OpenSky& set);

}  // namespace sortie::battle::mo
