/*
 * Builds actions and works out what running lists of them have done to a node's pose. The Create
 * functions pack an action into a flat row of values, and a table indexed by kind says which pose
 * fields those values drive. Motion::Start turns a list into a running one, and Advance then plays
 * it forward to the time asked for, from one action's end to the next. Long repetitions are partly
 * calculated instead of played. Time never passes here by itself, so a pose is only as recent as
 * the last Advance.
 */
#include "headless/scene/motion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/text.h"

namespace sortie::headless {
namespace {

// The order matters twice: kShapes is indexed by it, and Describe prints a duration only for the
// kinds before kEase.
enum Kind {
  kPause,
  kMove,
  kAccelerate,
  kBezier,
  kAccelerateBezier,
  kScale,
  kRotate,
  kFade,
  kFadeIn,
  kFadeOut,
  kTint,
  kFill,
  kOrbit,
  kEase,
  kRepeat
};

// Every action's values start alike; its amounts follow, one a channel and then any others.
enum Slot { kDuration, kMode, kAmounts };

// `amounts` is how many values are printed after the duration. The channels end at the first null,
// and channel i heads for the amount at index i.
struct Shape {
  Text name;
  bool has_mode;
  std::size_t amounts;
  std::array<double Pose::*, 3> channels{};
};

// By Kind. Acceleration and easing show in the timeline, but the pace between the ends stays even.
constexpr Shape kShapes[] = {
    {"Pause", false, 0},
    {"Move", true, 2, {&Pose::x, &Pose::y}},
    {"Accelerate", true, 3, {&Pose::x, &Pose::y}},
    {"Bezier", true, 6, {&Pose::x, &Pose::y}},
    {"AccelerateBezier", true, 7, {&Pose::x, &Pose::y}},
    {"Scale", true, 2, {&Pose::scale_x, &Pose::scale_y}},
    {"Rotate", true, 1, {&Pose::rotation}},
    {"FadeTo", false, 1, {&Pose::opacity}},
    {"FadeIn", false, 0, {&Pose::opacity}},
    {"FadeOut", false, 0, {&Pose::opacity}},
    {"Tint", false, 3, {&Pose::red, &Pose::green, &Pose::blue}},
    {"Fill", true, 1, {&Pose::percent}},
    {"Orbit", false, 4},
    {"Ease", false, 3},
    {"Repeat", false, 2},
};

// Beyond this many, whole passes are added up instead of being played.
constexpr double kMostPassesPlayed = 16;
// Keeps a node that grows without end finite over a long wait.
constexpr double kMostGrowth = 1e12;

template <class... Amounts>
UIAction Make(Kind kind, Millis duration, ActionMode mode, Amounts... amounts) {
  // A move to (0, 9000) in 600 becomes {600, kTo, 0, 9000}.
  return {kind, {duration, static_cast<double>(mode), static_cast<double>(amounts)...}};
}

Millis Duration(const UIAction& action) {
  const Millis duration = action.values[kDuration];
  // Negative, infinite and NaN durations become 0, so that the sums of times stay finite and
  // comparable.
  return std::isfinite(duration) ? std::clamp(duration, 0.0, 1e12) : 0;
}

bool IsRelative(const UIAction& action) { return action.values[kMode] == static_cast<double>(kBy); }
// A relative scale is a percentage of the present scale, so it is multiplied where other relative
// actions add.
bool Multiplies(const UIAction& action) { return action.kind == kScale && IsRelative(action); }

// Where an action has taken one channel from `start` once it has got `progress` far.
double Travel(const UIAction& action, std::size_t channel, double start, double progress) {
  const double end = action.values[kAmounts + channel];
  // Returns the end itself, so that no rounding error is left when an action finishes.
  if (progress >= 1) return end;
  if (action.kind != kBezier && action.kind != kAccelerateBezier)
    return start + (end - start) * progress;

  // The amounts hold the end point first, then the two control points, each as x and y. For
  // channel 1 the control values are thus amounts 3 and 5.
  const double first = action.values[kAmounts + 2 + channel];
  const double second = action.values[kAmounts + 4 + channel];
  const double rest = 1 - progress;
  // The cubic Bezier formula, with common factors taken out. From 0 to 100 with control values 0
  // and 100, half way gives 0.25 * 0 + 0.25 * (150 + 50) = 50.
  return rest * rest * (rest * start + 3 * progress * first) +
         progress * progress * (3 * rest * second + progress * end);
}

}  // namespace

void Motion::Start(const ActionList& actions, Id tag, Millis now) {
  RunningList list{.tag = tag, .action_start = now};
  for (const UIAction& action : actions) {
    // A repeat applies to the actions before it and closes the list; anything after it is dropped.
    if (action.kind == kRepeat) {
      const bool forever = action.values[kAmounts + 1] != 0;
      list.passes_left =
          forever ? std::numeric_limits<double>::infinity() : action.values[kAmounts];
      break;
    }
    list.actions.push_back(action);
    list.pass_time += Duration(action);
  }
  // A list that takes no time is played once. Repeated without end, it would keep Advance in its
  // loop, since its end would never pass `now`.
  if (list.pass_time < 1e-3) list.passes_left = 1;
  // An empty list must not be kept, because ActionEnd reads the action at `index`.
  if (!list.actions.empty()) lists_.push_back(std::move(list));
}

void Motion::Stop(Id tag) {
  // The pose keeps what the last Advance gave it. Movement since then is lost unless the caller
  // advances first.
  std::erase_if(lists_, [tag](const RunningList& list) { return list.tag == tag; });
}

// Goes from one action's end to the next, so that lists on one channel take turns in time order.
void Motion::Advance(Pose& pose, Millis now) {
  while (!lists_.empty()) {
    const auto next = std::ranges::min_element(lists_, {}, &RunningList::ActionEnd);
    const Millis end = next->ActionEnd();
    // With lists ending at 300 and 500 and `now` at 400, both are applied at 300, the finished one
    // moves on or is erased, and the other is then applied at 400.
    for (RunningList& list : lists_) list.Apply(pose, std::min(end, now));
    if (end > now) return;
    if (!next->NextAction(pose, now)) lists_.erase(next);
  }
}

Millis Motion::LastEnd(Millis horizon) const {
  Millis last = 0;
  for (const RunningList& list : lists_) {
    if (const Millis end = list.End(); end < horizon) last = std::max(last, end);
  }
  return last;
}

Millis Motion::RunningList::End() const {
  Millis end = action_start;
  for (std::size_t i = index; i < actions.size(); ++i) end += Duration(actions[i]);
  // passes_left includes the pass under way. With 3 left, a pass time of 200 and this pass ending
  // at 1000, the end is 1000 + 2 * 200 = 1400. Endless lists give infinity.
  return passes_left >= 2 ? end + std::floor(passes_left - 1) * pass_time : end;
}

Millis Motion::RunningList::ActionEnd() const { return action_start + Duration(actions[index]); }

void Motion::RunningList::Apply(Pose& pose, Millis time) {
  // After SkipPasses a list may start later than the time at which another list is being applied,
  // and then has to wait. A finished action is left alone until NextAction.
  if (time < action_start || progress >= 1) return;
  const UIAction& action = actions[index];
  // The starting pose is taken when the action first applies, not when the list starts, so it
  // includes what earlier actions did.
  if (!std::exchange(begun, true)) from = pose;
  // The division is reached only before the action's end, so the duration is above 0 there.
  const double reached = time >= ActionEnd() ? 1 : (time - action_start) / Duration(action);
  const auto& channels = kShapes[action.kind].channels;
  for (std::size_t i = 0; i < channels.size() && channels[i]; ++i) {
    if (Multiplies(action)) {
      // Starting from a scale of 80, a relative scale to 200 percent is at 150 half way and gives
      // 120.
      pose.*channels[i] = from.*channels[i] * Travel(action, i, 100, reached) / 100;
    } else if (IsRelative(action)) {
      // Adds only the part covered since the last call, so that several relative actions on one
      // channel add up. A move by 100 that goes from 0.2 to 0.5 adds 30.
      pose.*channels[i] += Travel(action, i, 0, reached) - Travel(action, i, 0, progress);
    } else {
      pose.*channels[i] = Travel(action, i, from.*channels[i], reached);
    }
  }
  progress = reached;
}

bool Motion::RunningList::NextAction(Pose& pose, Millis now) {
  // Has to come before the index changes, since ActionEnd depends on it. The next action starts at
  // the old one's end rather than at `now`, so no time is lost.
  action_start = ActionEnd();
  begun = false;
  progress = 0;
  if (++index < actions.size()) return true;

  index = 0;
  // Checked after a pass has been played, so a count of 0 still plays once. Infinity less one
  // stays infinite, and a NaN count ends the list.
  if (!(--passes_left >= 1)) return false;
  const double due = std::min(std::floor((now - action_start) / pass_time), passes_left);
  // The last due pass is left to be played, which gives absolute actions their end values. With a
  // pass time of 100 and 2050 gone by, 20 passes are due and 19 are skipped.
  if (due > kMostPassesPlayed) SkipPasses(pose, due - 1);
  return true;
}

void Motion::RunningList::SkipPasses(Pose& pose, double passes) {
  for (const UIAction& action : actions) {
    const auto& channels = kShapes[action.kind].channels;
    // Absolute actions are passed over, because repeating them leads to the same end each time.
    for (std::size_t i = 0; i < channels.size() && channels[i] && IsRelative(action); ++i) {
      const double amount = action.values[kAmounts + i];
      if (Multiplies(action)) {
        pose.*channels[i] *= std::min(std::pow(amount / 100, passes), kMostGrowth);
      } else {
        pose.*channels[i] += amount * passes;
      }
    }
  }
  // Start time and passes left move together; otherwise End would give a different finish for a
  // finite list.
  action_start += passes * pass_time;
  passes_left -= passes;
}

std::string Describe(const UIAction& action) {
  const Shape& shape = kShapes[action.kind];
  // Ease and repeat are built with a duration of 0 that means nothing, so it is not printed.
  std::string values = action.kind < kEase ? IntToString(action.values[kDuration]) : "";
  for (std::size_t i = 0; i < shape.amounts; ++i) {
    values += Concat(values.empty() ? "" : ", ", action.values[kAmounts + i]);
  }
  return Concat(shape.name,
                !shape.has_mode      ? ""
                : IsRelative(action) ? "By"
                                     : "To",
                "(", values, ")");
}

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

// The unnamed last argument is accepted but has no effect on the action.
UIAction CreateUIActionMove(Millis duration, ActionMode mode, double x, double y, bool) {
  return Make(kMove, duration, mode, x, y);
}

UIAction CreateUIActionScale(Millis duration, ActionMode mode, double x, double y, bool) {
  return Make(kScale, duration, mode, x, y);
}

UIAction CreateUIActionRotate(Millis duration, ActionMode mode, double degrees, bool) {
  return Make(kRotate, duration, mode, degrees);
}

UIAction CreateUIActionFateTo(Millis duration, double opacity) {
  return Make(kFade, duration, kTo, opacity);
}

// The end value is stored although the shape counts no amounts: Travel needs it, and Describe
// leaves it out.
UIAction CreateUIActionFateIn(Millis duration) { return Make(kFadeIn, duration, kTo, 255); }
UIAction CreateUIActionFateOut(Millis duration) { return Make(kFadeOut, duration, kTo, 0); }
UIAction CreateUIActionDelayTime(Millis duration) { return Make(kPause, duration, kTo); }

UIAction CreateUIActionTint(Millis duration, double red, double green, double blue) {
  return Make(kTint, duration, kTo, red, green, blue);
}

UIAction CreateUIActionRepeat(double count, bool forever) {
  // Start reads these two amounts by position, and any value of `forever` other than 0 overrides
  // the count.
  return Make(kRepeat, 0, kTo, count, forever);
}

UIAction CreateUIActionEase(double curve, double direction, double rate) {
  return Make(kEase, 0, kTo, curve, direction, rate);
}

UIAction CreateAccelerationUIAction(Millis duration, ActionMode mode, double x, double y,
                                    double speed) {
  return Make(kAccelerate, duration, mode, x, y, speed);
}

UIAction CreateBezier(Millis duration, ActionMode mode, Point2D first, Point2D second,
                      Point2D end) {
  // The end point goes first, because Travel takes a channel's end from the same place for every
  // kind.
  return Make(kBezier, duration, mode, end.x, end.y, first.x, first.y, second.x, second.y);
}

UIAction CreateAccelerateBezier(Millis duration, ActionMode mode, Point2D first, Point2D second,
                                Point2D end, double speed) {
  return Make(kAccelerateBezier, duration, mode, end.x, end.y, first.x, first.y, second.x, second.y,
              speed);
}

UIAction CreateOrbitCameraUIAction(Millis duration, double angle_z, double delta_z, double angle_x,
                                   double delta_x) {
  // The orbit has no channels, so it takes up its time in the list and is printed, but leaves the
  // pose as it is.
  return Make(kOrbit, duration, kTo, angle_z, delta_z, angle_x, delta_x);
}

UIAction CreateProgressBarValueChangeUIAction(Millis duration, ActionMode mode, double percent) {
  return Make(kFill, duration, mode, percent);
}

}  // namespace sortie::host
