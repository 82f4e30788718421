// The beats that the cut-ins of the MO skills share.
#pragma once

#include "battle/mo/duel_image.h"
#include "battle/mo/scenery.h"
#include "battle/playback.h"

namespace sortie::competition_shen_wu {

// The unit's visible faculties, and those of them that choose its model.
void LogFaculties(Unit unit);

// Covers the screen and sounds the start. It keeps the battle's queue selected while it lives.
class CutIn {
 public:
  explicit CutIn(Text colour);

  Unit caster() const { return caster_; }
  Model model() const { return model_; }
  battle::Side side() const { return side_; }
  double direction() const { return side_.direction(); }
  // From the middle of the screen, toward the enemy.
  double X(double offset) const { return battle::mo::FromCentre(side_, offset); }
  Node Figure(Millis time) const { return image_.figure.At(time); }

  void SweepSkillName(Millis duration);
  // Takes over the figure that the banner left, and returns its base.
  Node BringInCaster(const battle::mo::Staging& staging);
  // The attack pose, with the skill's voice line.
  void Attack(Millis time) const;

  // The node goes at the end. The layer itself is left for the hit scene to replace.
  Node Own(const Node& node) { return nodes_.Add(node); }
  void EndAt(Millis time) const;

 private:
  battle::QueueScope queue_;
  Unit caster_;
  battle::Side side_;
  Model model_;
  battle::mo::DuelImage image_;
  battle::mo::NodeList nodes_;
};

}  // namespace sortie::competition_shen_wu
