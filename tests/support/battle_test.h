// The fixture of the battle's playbacks: a board with its units in place, just after the opening.
//
//   TEST_F(RocketShot, DuelStartsAtTheHitMoment) {
//     SetHitMoment(400);
//     PlayShot(EFFECT_SHOT_ROCKET, EffectType::kRoll, 1, 7, {{"hit_result", "Miss"}});
//     Settle();
//     EXPECT_EQ(Events(FX_CLOSEUP_ENTER).front().time, 400);
//   }
#pragma once

#include "battle/playback.h"
#include "battle/unit_base.h"
#include "protocol/effects.h"
#include "protocol/fx_messages.h"
#include "tests/support/host_test.h"

namespace sortie::headless {

using battle::EffectType;
using battle::HitMoment;
using battle::SetEffectType;
using battle::SetHitMoment;
using battle::SetStepDuration;
using battle::StepDuration;

// It is turn 1, both time slots are 0, the battle constants are set and "Sound", "Music" and
// "Voice" are on. The screen is 1280000 x 720000, a base's face 200000 x 80000 and any other
// picture 100000 x 100000; frame lists have 6 frames and armature actions last 1000 ms.
//
// Units 1 to 3 are obverse and rest at (200000, 20000), (400000, 20000) and (600000, 20000); 7 to 9
// are reverse, at (700000, 600000), (900000, 600000) and (1100000, 600000). Unit n has appearance
// 100 + n, 100 HP and 100 POWER. The bases are stand-ins with the named nodes of
// battle/unit_base.h.
class BattleTest : public HostTest {
 protected:
  // `world` changes all that before the bases are placed.
  explicit BattleTest(TextList modules = {}, Text world = "{}");
  void Restart();

  // Changes the world's `units`: Units(R"({"7": {"HP": 20, "AIRCRAFT": 100}})").
  static void Units(Text json);
  static void SetTurn(Id turn);
  static void PlaceBase(Unit unit, Point2D home);
  static void RemoveBases();

  // The params that `Competition` leaves for a plain hit, with `changes` over them.
  static Params ShotParams(Unit attacker, Unit target, const Params& changes = {});
  // Plays a client effect as the attack implementation does, and as the be-hit implementation does.
  static void PlayShot(EffectId effect, EffectType type, Unit attacker, Unit target,
                       const Params& changes = {});
  static void PlayImpact(EffectId effect, EffectType type, Unit attacker, Unit target,
                         const Params& changes = {});

  // Takes the lines of a record (docs/battles.md). Loading leaves it unplayed; playing works off
  // only what happens at once, so wait or settle afterwards.
  static void LoadRecord(Text lines);
  static void PlayRecord(Text lines);
  // The waits that have been asked of the record.
  static std::vector<Millis> Waits();

 private:
  void SetStage();

  std::string changes_;
};

}  // namespace sortie::headless
