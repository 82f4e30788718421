// Node actions. Those of one list run one after another; lists on one node run side by side.
#pragma once

#include <array>

#include "host/geometry.h"

namespace sortie::host {

// The host's own representation. The layer never looks inside.
struct UIAction {
  int kind = 0;
  std::array<double, 9> values{};
};
using ActionList = std::vector<UIAction>;

enum ActionMode { kBy = 0, kTo = 1 };

UIAction CreateUIActionMove(Millis duration, ActionMode mode, double x, double y, bool flag);
UIAction CreateUIActionScale(Millis duration, ActionMode mode, double x, double y, bool flag);
// Degrees count clockwise.
UIAction CreateUIActionRotate(Millis duration, ActionMode mode, double degrees, bool flag);
UIAction CreateUIActionFateTo(Millis duration, double opacity);
UIAction CreateUIActionFateIn(Millis duration);
UIAction CreateUIActionFateOut(Millis duration);
UIAction CreateUIActionTint(Millis duration, double red, double green, double blue);
UIAction CreateUIActionDelayTime(Millis duration);
// Last in a list: the actions before it run `count` times in all, or without end.
UIAction CreateUIActionRepeat(double count, bool forever);
// Eases the action before it.
UIAction CreateUIActionEase(double curve, double direction, double rate);
// A straight move that gathers speed.
UIAction CreateAccelerationUIAction(Millis duration, ActionMode mode, double x, double y,
                                    double speed);
UIAction CreateBezier(Millis duration, ActionMode mode, Point2D first_control,
                      Point2D second_control, Point2D end);
UIAction CreateAccelerateBezier(Millis duration, ActionMode mode, Point2D first_control,
                                Point2D second_control, Point2D end, double speed);
// Turns a node in depth, as a card is flipped.
UIAction CreateOrbitCameraUIAction(Millis duration, double angle_z, double delta_z, double angle_x,
                                   double delta_x);
UIAction CreateProgressBarValueChangeUIAction(Millis duration, ActionMode mode, double percent);

// Reads the list at the call.
void SetUINodeAction(Millis delay, Text node, const ActionList& actions, Id tag);
// Stops only the lists of that tag; the node stays as they left it.
void StopUINodeAction(Millis delay, Text node, Id tag);

}  // namespace sortie::host
