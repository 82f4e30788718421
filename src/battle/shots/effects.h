// The throw-away pictures of a shot: flashes, bursts, dust and the spark of a ricochet.
#pragma once

#include "battle/shots/shot.h"
#include "battle/unit_base.h"

namespace sortie::battle::shots {

// What their names start with.
inline constexpr Text kShellPrefix = "Daodan_";
inline std::string ShellPrefix(int number) { return Concat(kShellPrefix, number); }
inline std::string BurstPrefix(int number) { return Concat("Bomb_", number); }

// A frame list and the way it is played.
struct Clip {
  Text frames;
  Millis frame_time;
  double passes = 1;

  Millis Length() const { return passes * PassTime(frames, frame_time); }
};

inline constexpr Clip kFlakBurst{"duikongpao_baozha", 150};

// A node under a fresh name, still to be placed and played.
Node Spawn(Millis time, Text frames, Text prefix = kShellPrefix, Text parent = kImageBase);
inline Node Spawn(Millis time, const Clip& clip, Text prefix = kShellPrefix,
                  Text parent = kImageBase) {
  return Spawn(time, clip.frames, prefix, parent);
}
// Plays the clip on the node, removes the node after it and returns that moment.
Millis PlayOut(const Node& node, const Clip& clip);

// Sounds a shot that was fired from too near or too far. One that falls short also raises dust.
void MarkRange(const Shot& shot, Millis arrival, Point2D dust_top, double dust_scale);

// The sound, and a spark that spins off toward the middle of the screen. Without a picture there
// is only the sound.
void Ricochet(const Shot& shot, Millis time, Point2D from, Text picture, Millis length);

}  // namespace sortie::battle::shots
