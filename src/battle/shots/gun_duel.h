// An aircraft's duel with its guns: a burst, a turn to the defender, and the bullets striking.
#pragma once

#include "battle/shots/air_duel.h"

namespace sortie::battle::shots {

// The run at one kind of target.
struct GunRun {
  // From the end of the attack pose to the burst.
  Millis run_up;
  // Draws the burst, and returns when the view turns to the defender.
  Millis (*fire)(const Shot& shot, Millis time);
  // The change of scene at that moment, in the early turns.
  void (*cut)(const Shot& shot, Millis time);
  Millis drift_time;
  // Draws the bullets that strike, and returns how much later their hit lands.
  Millis (*strike)(const Shot& shot, Millis time);
  // From that hit to the end of the step.
  Millis aftermath = 0;
};
void PlayGunRun(const Shot& shot, const GunRun& run);

// The duel with the cannon, at either kind of target.
void PlayCannonDuel(const Shot& shot);

// The pieces of that duel which other guns share.
inline constexpr Text kBulletPrefix = "Jipaozidan_";
inline constexpr Text kBulletsHitSound = "fighter_bf109_hit";
inline constexpr Clip kCannonImpact{"jipao_jizhong", 200};
inline double GunX(const Shot& shot) { return shot.FromOwnEdge(300000); }
// The cannon fires from one place, over speed lines. Returns when the view turns to the defender.
Millis FireLongBurst(const Shot& shot, Millis time, double tilt);
// Gunfire that moves with the attacker's close-up. Still to be turned, anchored and played.
Node GunfireOn(const Shot& shot, const Node& image, const Clip& clip);
// Bullets at an offset from the middle of the screen. Still to be played.
Node Bullets(const Shot& shot, Millis time, const Clip& clip, Point2D offset, double scale = 100);
void CutToGround(const Shot& shot, Millis time);
// The view races toward the target, and drifts on.
void FollowBullets(const Shot& shot, Millis time);

// A stream of bullets that rakes the ground from left to right, with a row of dust puffs.
struct Rake {
  Clip stream;
  Millis length;
  double distance;
  int puffs;
  double puff_spacing;
};
void RakeGround(const Shot& shot, Millis time, const Rake& look);

}  // namespace sortie::battle::shots
