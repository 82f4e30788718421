#pragma once

#include "protocol/globals.h"
#include "tests/support/battle_test.h"

namespace sortie::headless {

// `Competition` alone: nobody draws, and only its own waits hold the record. Every skill plays
// EFFECT_SHOT_AP; skill 122 is an MO skill and skill 123 a scouting attack.
class RecordTest : public BattleTest {
 protected:
  RecordTest()
      : BattleTest({"Competition", "invoke"}, R"({
          "model_params": {"1001": {"40001": 3}},
          "skills": {"122": {"competition_tags": [122]}, "123": {"competition_tags": [123]}}
        })") {}

  static void PlayThrough(Text lines) {
    PlayRecord(lines);
    Settle();
  }
  static Entries Shots() { return Events(EFFECT_SHOT_AP); }
};

}  // namespace sortie::headless
