// One play of the infantry attack, and what a kind of infantry has to bring to it.
#pragma once

#include <array>
#include <optional>

#include "battle/shots/shot.h"

namespace sortie::competition_skill_one::infantry {

inline constexpr Id kMaxFootmen = 5;
inline constexpr Millis kRunIn = 1200;

// The older edition is that of the dormant handlers. It is silent, starts at `CompetitionTime`,
// records no hit result and gives its footmen shadows; each kind has a few more differences.
enum class Edition { kCurrent, kOlder };

struct Kind;

struct Assault {
  const Kind& kind;
  battle::shots::Shot shot;
  bool older = false;

  double direction() const { return shot.direction(); }
  void Sound(Millis time, Text sound) const;
  // What the names of all its figures start with.
  std::string FootBase() const;
};

// A shot between the unit bases.
struct Board {
  Millis start;
  // Where the footman leaves the attacker's base.
  Point2D spot;
  // The middle of the target's base.
  Point2D aim;
};

// In a formation, x counts inward from the attacker's edge of the screen.
struct Place {
  Point2D start;
  Point2D stand;
};
using Formation = std::array<Place, kMaxFootmen>;

// A figure of a duel, on the screen and running.
struct Footman {
  const Assault& assault;
  // Its place, from 1.
  Id number;
  // Both at the moment at which it appears.
  Node node;
  Node figure;
  Model model;
  // Its full scale.
  double size;
  Point2D stand;
  // When the whole squad sets off; each footman appears a little before or after.
  Millis charge;

  double direction() const { return assault.direction(); }
  Millis start() const { return node.time(); }
};

struct Squad {
  // How many footmen the main target's own cut down; nothing when they do not resist.
  std::optional<Id> resistance;
  // Places.
  IdList dying;
  IdList attacking;

  Id size() const { return std::ssize(dying) + std::ssize(attacking); }
};

struct Kind {
  Model model;
  // When a footman leaves the base, and when a duel's squad sets off.
  Text sound;

  // Returns when the blow arrives.
  Millis (*strike_on_board)(const Assault&, const Board&);

  bool removes_sky = false;
  // What its older edition alone does: it takes the model from the skill and draws lots for lives.
  bool older_is_generic = false;
  void (*log_squad)(const Assault&, const Squad&);
  Formation (*formation)(battle::Side);
  // How far from the charge a footman may appear.
  Millis earliest = -200;
  Millis latest = 400;
  // The part of its size with which it appears.
  double first_size = 1;
  // Both return the moment until which the footman holds the duel. Only the last one's counts.
  Millis (*attack)(const Footman&);
  Millis (*die)(const Footman&);
  // From that moment.
  Millis hit_moment = -150;
  Millis step_duration = 200;
};

extern const Kind kGrenadiers;
extern const Kind kRocketeers;
extern const Kind kBugs;
extern const Kind kBirds;
extern const Kind kBats;

// The whole handler. Without a kind it only resets what the last shot left.
void PlayAssault(const Kind* kind, Edition edition);

}  // namespace sortie::competition_skill_one::infantry
