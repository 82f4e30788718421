// A weapon is a row: the scene that shows its shot, for each kind of attacker and effect type.
#pragma once

#include <optional>

#include "battle/shots/board_shot.h"

namespace sortie::battle::shots {

// How a duel deals with an area attack.
enum class AreaDuel {
  kIgnored,         // Every target gets a duel of its own.
  kRecorded,        // The same, and the targets are published.
  kMainTargetOnly,  // The targets are published, and the follow-ups show nothing.
};

struct AreaLog {
  Text follow_up;
  Text main_target;
};

struct Attack {
  // Without one, the attacker strafes its target.
  std::optional<BoardShot> board;
  // Without one, the duel plays for every effect type but those of the board.
  std::optional<FeatureShot> feature;
  void (*duel)(const Shot&);
  AreaDuel area = AreaDuel::kIgnored;
  AreaLog area_log = {};
};

struct Weapon {
  Text fire_frame;
  Attack from_ground;
  Attack from_air;
  Text log_title = "";
  // Writes further debug lines at the start.
  void (*trace)(const Shot&) = nullptr;
};
inline constexpr Text kPiercingLogTitle = "开始播放技能_穿甲、硬芯";
inline constexpr Text kBlastLogTitle = "开始播放技能_高爆、火箭";

// A weapon that does not ask what kind of unit fires it.
constexpr Weapon ForAnyAttacker(Text fire_frame, const Attack& attack, Text log_title,
                                void (*trace)(const Shot&) = nullptr) {
  return {fire_frame, attack, attack, log_title, trace};
}

// The whole handler of a shot's client effect.
void PlayShot(const Weapon& weapon);

}  // namespace sortie::battle::shots
