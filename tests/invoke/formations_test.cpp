/*
 * Checks the invokes about formations and battles: footman numbers, refill costs, assistant flags,
 * revenge matches and the generation of a card in a battle slot. The line-up may come from
 * formation 2, a challenge record or a global array, depending on the question. Limits are tested
 * on both sides of the boundary.
 */
#include "tests/invoke/invoke_test.h"

namespace sortie::headless {
namespace {

using InvokeFormations = InvokeTest;

TEST_F(InvokeFormations, FootmenFollowTheLastCoveringRangeOrFifthsOfTheStrength) {
  World(R"({"styles": {"201": {"items": [{"mode": "FOOTMAN", "position": [1, 50], "ratio": 2},
    {"mode": "FOOTMAN", "position": [50, 80], "ratio": 7}, {"mode": "X", "position": [0, 100], "ratio": 9}]}}})");
  // At 50 both ranges apply and the later one gives 7; the X item covers 0 and 81 but is not a
  // FOOTMAN. The other column divides by 20 and rounds up: 50 gives 3, 80 gives 4, 81 gives 5.
  for (const auto& [strength, by_range, by_twenty] :
       {std::tuple{0, 0, 0}, {1, 2, 1}, {20, 2, 1}, {50, 7, 3}, {80, 7, 4}, {81, 0, 5}}) {
    EXPECT_EQ(Ask(INVOKE_FOOTMAN_COUNT_FOR_VALUE, strength), by_range) << strength;
    EXPECT_EQ(Ask(INVOKE_FOOTMAN_COUNT_BY_TWENTY, strength), by_twenty) << strength;
  }
}

TEST_F(InvokeFormations, RefillingRaisesEachCardToAHundredAboveTheMinimum) {
  EXPECT_EQ(Ask(INVOKE_FORMATION_EMPTY), true);
  World(
      R"({"formations": {"2": {"cards": [6, 7, 8]}}, "cards": {"6": {"tone": 119}, "7": {"tone": 100, "tone_price": 2}, "8": {"tone": 180}}})");
  EXPECT_EQ(Ask(INVOKE_FORMATION_EMPTY), false);
  // The target is 100 + 20 = 120. Card 6 needs 1 at the default price of 1, card 7 needs 20 at 2,
  // and card 8 is above the target and adds nothing: 1 + 40 = 41.
  EXPECT_EQ(AskIn(INVOKE_FORMATION_TONE_REFILL_COST, 50002, 20)[50003], 41);
}

TEST_F(InvokeFormations, OnlyTheFormationKeysOfTheOwnGroupCount) {
  World(R"({"assistant": {"4": {"49511": [0], "49516": [0]}, "5": {"49519": [0]}}})");
  // Keys 49511 and 49516 hold data in group 4 but are not among its own. In group 5 a stored 0 is
  // enough to count.
  EXPECT_EQ(Ask(INVOKE_ASSISTANT_GROUP4_FLAGS), false);
  EXPECT_EQ(Ask(INVOKE_ASSISTANT_GROUP5_FLAGS), true);
  SetAssistantCustomData(4, 49500, {Box(1)});
  EXPECT_EQ(Ask(INVOKE_ASSISTANT_GROUP4_FLAGS), true);
}

TEST_F(InvokeFormations, ARevengeCountsOnTheSameLocalDayAgainstTheSameOpponent) {
  // Eight hours east, the second day of 1970 runs from 57600 to 143999.
  const std::pair<Text, bool> kChanges[] = {{"{}", true},
                                            {R"({"time": 144000})", false},
                                            {R"({"score": 92})", false},
                                            {R"({"opponent": 6})", false},
                                            {R"({"revenge": true})", false},
                                            {R"({"avenged": false})", false}};
  for (const auto& [change, exists] : kChanges) {
    Restart();
    World(
        R"({"calendar": {"zone": "EAST-8"}, "challenge_records": {"1": {"opponent": 5, "time": 57600, "avenged": true},
      "2": {"opponent": 5, "time": 143999, "avenged": true, "score": 91}}})");
    World(Concat(R"({"challenge_records": {"2": )", change, "}}"));
    EXPECT_EQ(Ask(INVOKE_SAME_DAY_REVENGE_EXISTS, 1), exists) << change;
  }
}

TEST_F(InvokeFormations, ASlotsGenerationComesFromTheLineUpOfTheBattleKind) {
  World(
      R"({"globals": {"CURRENT_SCRAMBLE_ID": 4, "CARD_ARRAY_INBATTLE": [6, 7]}, "formations": {"2": {"cards": [7, 6]}},
    "cards": {"6": {"generation": 2}, "7": {"generation": 3}},
    "challenge_records": {"4": {"line_up": [{"card": 7}, {"card": 6, "generation": 4}]}}})");
  // Slot 2 holds card 6 in the record and in formation 2, but card 7 in the battle array. PVPREP
  // takes the generation 4 stored in the record, not the card's present 2. PVP reads the
  // formation, and other kinds read the array.
  for (const auto& [battle, generation] :
       {std::pair{"PVPREP", 4}, {"PVP", 2}, {"PVE", 3}, {"", 3}}) {
    global::BATTLE_ATTACK_TYPE.Set(battle);
    EXPECT_EQ(Ask(INVOKE_BATTLE_SLOT_CARD_GENERATION, 2), generation) << battle;
    // Slots count from 1, so 0 and 3 lie just outside a line-up of two.
    EXPECT_EQ(Ask(INVOKE_BATTLE_SLOT_CARD_GENERATION, 0), 0) << battle;
    EXPECT_EQ(Ask(INVOKE_BATTLE_SLOT_CARD_GENERATION, 3), 0) << battle;
  }
}

}  // namespace
}  // namespace sortie::headless
