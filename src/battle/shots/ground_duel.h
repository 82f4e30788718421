// The duel of a ground attacker: its opening, the two ways in which shells cross the screen, and
// the endings that most weapons share.
#pragma once

#include "battle/shots/decorations.h"
#include "battle/shots/duel.h"

namespace sortie::battle::shots {

// A sky left by an earlier duel goes at once. The place of the request decides only which message
// params it carries.
enum class SkyRemoval { kFirst, kAfterCloseUp, kNever };

struct GroundOpening {
  Turns drift = Turns::kAll;
  SkyRemoval sky_removal = SkyRemoval::kFirst;
  // In the later turns, the main target's close-up enters together with the attacker's.
  bool shares_screen = false;
  // From the end of the attack pose to the shot.
  Millis pause = 650;
};
// The dialogue, the close-up and the weapon panel. Returns when the attacker fires.
Millis OpenGroundDuel(const Shot& shot, const GroundOpening& opening);

struct Gun {
  Text sound;
  Clip flash;
  Text shell;
  // Of flash and shell.
  double scale = 240;
};
// Large, and mirrored for the reverse side. Still to be played.
Node DuelFlash(const Shot& shot, Millis time, const Clip& flash, Point2D muzzle,
               double scale = 240);
// One pass of a shell's frames lasts as long as its way across the screen.
Millis ShellFrameTime(Text frames);
// Large, mirrored and spinning. Still to be moved and removed.
Node DuelShell(const Shot& shot, Millis time, Text frames, Point2D start,
               Point2D scale = {240, 240});

// One shell, straight across the screen.
struct FlatShot {
  Gun gun;
  // From the attacker's edge.
  double muzzle_inset;
  double shell_inset;
  Decorations decorations;
  Course course = {};
  // When the view follows the shell.
  Turns chase = Turns::kAll;
  // How long the shell outlasts its flight.
  Millis rest = 0;
  Text spark;
  Point2D shell_scale = {240, 240};
};
// Returns the shell's arrival.
Millis FireFlatShot(const Shot& shot, const FlatShot& look, Millis fire);

// A shell that comes down from the top corner on the attacker's side.
struct Lob {
  Text shell;
  Decorations decorations;
  // It starts this far above the screen, and points this far inside the target's edge.
  double start_above;
  double aim_inset;
};
inline constexpr Course kLobCourse{
    .drop = 300000,
    .passing_end = {250000, -200000},
    .short_end = {-850000, 400000},
    .dust = {-600000, 400000},
};
// Still to be flown and removed.
Node LobbedShell(const Shot& shot, const Lob& look, Millis time);

// A gun that fires upward: a point `reach` away from `from`, at that elevation on both sides.
Point2D Upward(Point2D from, double reach, double degrees);
// The burst that follows a flash into the sky. Still to be played.
Node FlakBurst(Millis time, int number, Point2D centre);

// Counted from the shell's arrival.
inline constexpr DuelEnding kShellPasses{.close_up = -600,
                                         .hit_moment = -400,
                                         .end_time = -400,
                                         .step_duration = -200,
                                         .block_marker = -400};
inline constexpr DuelEnding kShellStrikes{
    .close_up = -300, .hit_moment = 0, .end_time = 0, .step_duration = 200, .block_marker = 0};

inline DuelEnding ShellEnding(const Shot& shot, const DuelEnding& strike = kShellStrikes) {
  return shot.FliesPast() ? kShellPasses : strike;
}

}  // namespace sortie::battle::shots
