// Running action lists. Their effect is worked out when somebody asks, not frame by frame.
#pragma once

#include "host/actions.h"

namespace sortie::headless {

// What actions can change of a node.
struct Pose {
  double x = 0;
  double y = 0;
  double scale_x = 100;
  double scale_y = 100;
  double rotation = 0;
  double opacity = 255;
  double percent = 0;
  double red = 255;
  double green = 255;
  double blue = 255;
};

class Motion {
 public:
  // Callers advance to `now` first.
  void Start(const ActionList& actions, Id tag, Millis now);
  void Stop(Id tag);
  void Advance(Pose& pose, Millis now);
  bool Idle() const { return lists_.empty(); }
  // When the last of the lists that end before `horizon` does so; 0 when there is none.
  Millis LastEnd(Millis horizon) const;

 private:
  struct RunningList {
    ActionList actions;
    Id tag = 0;
    double passes_left = 1;
    Millis pass_time = 0;
    std::size_t index = 0;
    Millis action_start = 0;
    bool begun = false;
    double progress = 0;
    Pose from;

    Millis ActionEnd() const;
    Millis End() const;
    void Apply(Pose& pose, Millis time);
    // Says whether the list goes on.
    bool NextAction(Pose& pose, Millis now);
    void SkipPasses(Pose& pose, double passes);
  };

  std::vector<RunningList> lists_;
};

// "MoveTo(600, 0, 9000)".
std::string Describe(const UIAction& action);

}  // namespace sortie::headless
