// Engaging in battles. None is computed here: the world says how the next one ends.
#pragma once

#include "headless/game/game.h"

namespace sortie::headless {

// What GetCompetitionAward and its kin answer: the awards of the last battle or feed.
struct Spoils {
  ResourceList awards;
  std::vector<AbsorbedCapsule> absorbed;
  double commander_exp = 0;
};

// The score that the next battle will have, and whether it wins.
double NextScore();
inline bool IsVictory(double score) { return score >= 51; }

// Opens a battle that has been paid for: publishes both sides as they stand, and lets the battle
// screen take its snapshot. `attack_type` is "PVE" or "PVP".
void OpenBattle(Text attack_type);
// Gives a victory its awards, then raises StartPrepareBattle and PrepareBattleEnd.
void PrepareBattle(const ResourceList& awards, bool rewarded);

// Replay codes. Those of engaged battles count up from 0, far below those of stored challenges.
inline constexpr Id kNoReplay = -1;
constexpr Id ReplayCodeOfRecord(Id record) { return 1'000'000 + record; }

}  // namespace sortie::headless
