// What a shell does where it lands in a duel. Each kind of ammunition is one ImpactLook.
#pragma once

#include <optional>
#include <span>

#include "battle/be_hit.h"
#include "battle/shots/effects.h"

namespace sortie::battle {

using shots::Clip;

// One damaged unit of a shot.
struct Impact : BeHit {
  Millis time = 0;
  Side side;
  // In percent.
  double size = 100;
  bool ricochets = false;

  // Reads the playback's event, and notes the hit for the messages that follow.
  static Impact Begin();
  double direction() const { return side.direction(); }
};

// A clip that stays for a while after its last frame, and may fade meanwhile.
struct Lingering {
  Clip clip;
  Millis stay;
  std::optional<double> fades_to = std::nullopt;
};

// The clip that ends an impact. Its size does not follow the hit's.
struct Blast {
  Clip clip;
  // From the anchor; x counts away from the unit's own edge of the screen.
  Point2D offset;
  double scale = 300;
  // When above 0, the sound and the blast come again that much later.
  Millis echo = 0;
};

struct RicochetLook {
  // Along x from the anchor. They do not mirror each other.
  double obverse_shift;
  double reverse_shift;
  // The weapon panel stays for another pass of the sparks after they are gone.
  bool holds_panel = true;
};

// A shell that hits an aircraft comes from below.
struct Tilt {
  // The same on both sides.
  Point2D offset = {};
  bool includes_blast = false;
};

// Which hits show nothing of the shell.
enum class Unseen { kNever, kFromAircraft, kFromOrAtAircraft };

struct ImpactLook {
  // The anchor lies this far inside the unit's edge of the screen, and this far above its feet.
  double inset;
  double rise = 100000;
  Text sound;
  // At the anchor, each when the one before is gone; the blast follows the last.
  std::span<const Lingering> penetration = {};
  Blast blast;
  // Without it a ricochet looks like any other hit.
  std::optional<RicochetLook> ricochet = std::nullopt;
  std::optional<Tilt> at_aircraft = std::nullopt;
  Unseen unseen = Unseen::kFromAircraft;
  DuelReaction reaction = {};
  Millis death_frame_time = 110;
};

// The figure's reaction, the shell, the weapon panel's close, the HP bars and the death burst.
void PlayImpactInDuel(const Impact& impact, const ImpactLook& look);

// Beats of it, for the playbacks that leave the rest out.

// Still to be placed and played.
Node ImpactFrames(Millis time, const Clip& clip, Text parent = kImageBase);
// Returns when the blast starts.
Millis ShowPenetration(const Impact& impact, const ImpactLook& look);
// Only when the hit kills.
void ShowDeathBurst(Millis time, Side side, Millis frame_time);

}  // namespace sortie::battle
