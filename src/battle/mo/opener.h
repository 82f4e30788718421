// The opener of an MO skill or a support strike. It draws nothing: it lays the acts of the show
// out as messages, and tells the record when the hits land and how long to wait.
#pragma once

#include <optional>

#include "host/geometry.h"
#include "protocol/fx_messages.h"

namespace sortie::battle::mo {

// The hit result that the hit scenes show: "Miss", "Far" and "Close" are the misses.
constexpr bool IsMiss(Text result) {
  return result == "Miss" || result == "Far" || result == "Close";
}

// The panel is built hidden, so this only decides when.
enum class PanelTime { kAtOnce, kWithHits };

struct Opener {
  // An opener without one keeps no log.
  Text log_title;
  bool removes_sky = false;
  // Keeps the attack's best hit result in `AOE_HIT_RESULT`.
  bool records_result = false;

  // From the hit moment so far.
  Millis banner_delay = 0;
  FxMessageId banner = FX_MO_DIALOGUE_BANNER;
  // From the banner's end.
  Millis cut_in_delay = 0;
  FxMessageId cut_in;
  Millis cut_in_length = 0;
  // Lengthens the cut-in for each of the skill's shots, whose number then travels as `HitNum`.
  std::optional<Millis> per_shot;
  PanelTime panel = PanelTime::kAtOnce;
  std::optional<FxMessageId> hits;

  // Where the damage shows: x from the middle of the screen toward the target's edge.
  Point2D damage_spot;
  // From the cut-in's end.
  Millis hit_moment = 0;
  Millis step = 0;
  // Lengthens the step for each of the skill's salvos.
  Millis per_salvo = 0;
  // From the hit moment to the damage numbers.
  Millis hit_time = 2000;
};

// The whole handler.
void Open(const Opener& opener);

// For the openers that lay out a show of their own.
void EnterMoStyle();
// A further target of an area attack takes no time and shows nothing. Says whether this is one.
bool SkipFollowUp();
void SetDamageSpot(Point2D spot);
void SetPace(Millis hit_moment, Millis hit_time, Millis step);

}  // namespace sortie::battle::mo
