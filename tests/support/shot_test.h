// The fixture of the attack shots: it fires one, and reads back what was drawn, cued and written.
#pragma once

#include "tests/support/battle_test.h"

namespace sortie::headless {

// One throw-away node, as it was first set up.
struct Drawn {
  Millis from;
  Millis until;
  Point2D position;
  Point2D scale = {100, 100};
  double rotation = 0;
  double z = 800;
};
// Forgives a unit of position and a thousandth of the rest.
bool operator==(const Drawn& a, const Drawn& b);
void PrintTo(const Drawn& drawn, std::ostream* out);

// What a shot hands to the battle.
struct Pacing {
  Millis hit_moment;
  Millis step_duration;
  Millis end_time;
  Millis hit_time = 0;
  friend bool operator==(const Pacing&, const Pacing&) = default;
};
void PrintTo(const Pacing& pacing, std::ostream* out);

using Cues = std::vector<std::pair<Millis, FxMessageId>>;

// Units 3 and 9 are aircraft. The step duration is 10 and the hit moment 1000, so a duel's dialogue
// ends at 2500 on the ground. The bases of 1 and 7 are 500000 apart. The frame lists that set the
// pace have lengths of their own; see the world in the source.
class ShotTest : public BattleTest {
 protected:
  static constexpr Unit kTank = 1;
  static constexpr Unit kPlane = 3;
  static constexpr Unit kEnemyTank = 7;
  static constexpr Unit kEnemyPlane = 9;

  explicit ShotTest(Text module) : ShotTest(TextList{std::string(module)}) {}
  explicit ShotTest(TextList modules);
  void Restart();

  // Plays the shot to its end.
  static void Fire(EffectId effect, EffectType type, Unit attacker, Unit target,
                   const Params& changes = {});
  static void Duel(EffectId effect, Unit attacker, Unit target, const Params& changes = {}) {
    Fire(effect, EffectType::kRoll, attacker, target, changes);
  }

  static Pacing Written();
  // The battle-presentation messages so far.
  static Cues Cued();
  // Every node that showed the picture or frame list.
  static std::vector<Drawn> Shown(Text picture);
  // The calls on the one of those nodes that came `index`th, from 0.
  static Entries CallsOn(Text picture, Text host_function, std::size_t index = 0);
  static ActionList MovesOf(Text picture, std::size_t index = 0);

  struct DuelCase {
    EffectId effect;
    Unit attacker;
    Unit target;
    Id turn;
    Text result;
    Pacing pacing;
    Millis defender_enters;
    Millis block_marker;
  };
  // Plays each duel, blocked, on a new board, and also checks that it leaves no picture behind.
  void ExpectDuels(std::initializer_list<DuelCase> cases);
  // What `Restart` does to every new board, such as switching a dormant trigger on.
  std::function<void()> prepare;

 private:
  static void SetScene();
};

}  // namespace sortie::headless
