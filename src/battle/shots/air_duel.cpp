/*
 * Opens an air duel: a wipe hides the screen, the sky is created behind it, the line is spoken and
 * the close-up enters. Each step starts from the moment that the one before returns. The wipes
 * report when the screen is covered, which is not when their strips are removed.
 */
#include "battle/shots/air_duel.h"

#include "battle/wipe.h"
#include "kit/requests.h"
#include "protocol/params.h"

namespace sortie::battle::shots {
namespace {

constexpr Text kWipe = "TankBattleUI_ImageBase_BackgroundLayer";

// Both wipes return when they hide the screen.
Millis WipeAcross(const Shot& shot, Millis start, Text parent) {
  // The strip starts two screen widths out on the side that the shot faces and moves against its
  // direction.
  const double direction = shot.direction();
  const Sweep sweep{
      .from = 2 * ScreenWidth() * direction, .heading = -direction, .x_scale = -100 * direction};
  SweepWipe(start, kWipe + "2", kWipe + "_Son", parent, sweep).RemoveAt(start + kWipeTime);
  return start + 650;
}

Millis WipeDown(const Shot& shot, Millis start, Text parent) {
  // Two strips turned upright start at twice the screen's height and move three heights down, one
  // from x 0 and one from the middle.
  const auto drop = [&](Text suffix, double x) {
    WipeStrip(start, kWipe + suffix, parent, -100 * shot.direction(), {x, 2 * ScreenHeight()})
        .Rotate(90)
        .Run({MoveBy(kWipeTime, 0, -3 * ScreenHeight())})
        .RemoveAt(start + kWipeTime);
  };
  drop("2", 0);
  drop("1", ScreenWidth() / 2);
  return start + 800;
}

}  // namespace

Millis OpenAirDuel(const Shot& shot, const AirOpening& opening) {
  const Millis start = StepForward(shot);
  const Millis hidden = opening.wipe == Wipe::kAcross ? WipeAcross(shot, start, opening.wipe_parent)
                                                      : WipeDown(shot, start, opening.wipe_parent);
  if (!opening.direction_key.empty()) SetMessageParam(opening.direction_key, shot.direction());
  Cue(hidden, FX_SKY_BG_CREATE);
  const Millis spoken = SpeakLine(hidden);

  const Millis entrance = Approach(shot, spoken, opening.drift);
  // Set just for the close-up's entrance and cleared afterwards, so that later cues do not inherit
  // it.
  param::sky_move.Set("up");
  Cue(entrance, FX_CLOSEUP_ENTER);
  PlaySound(opening.heard_first ? spoken : entrance, "fighter_bf109_propeller");
  Cue(entrance, FX_WEAPON_PANEL_SHOW);
  param::sky_move.Set("");
  // Counts from `spoken`, not from `entrance`.
  return spoken + kApproachTime;
}

// Prefers the close-up on the play base if its image exists. The fallback is not checked, so a
// result does not prove that there is a close-up.
CloseUp FindCloseUp(Unit unit) {
  CloseUp on_play_layer(unit, kPlayBase);
  return Node(on_play_layer.image).Exists() ? on_play_layer : CloseUp(unit);
}

// The last two points share their x, so the path first swings aside by `sweep` and ends in a
// straight climb.
UIAction PullUp(ActionMode mode, double x, double sweep) {
  return CreateAccelerateBezier(3000, mode, {x, 0}, {x + sweep, 80000}, {x + sweep, 380000}, 2000);
}

}  // namespace sortie::battle::shots
