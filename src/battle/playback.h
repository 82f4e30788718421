// What every playback of a battle stands on: the pacing slots, the effect type and the queue.
#pragma once

#include "battle/side.h"
#include "host/messages.h"
#include "protocol/battle_frame.h"

namespace sortie::battle {

// How long the record waits before its next entry, and so where the next board shot starts.
inline Millis StepDuration() { return GetCompetitionCustomTime(kStepDurationSlot); }
inline void SetStepDuration(Millis time) { SetCompetitionCustomTime(kStepDurationSlot, time); }
// When the hits of the current shot land.
inline Millis HitMoment() { return GetCompetitionCustomTime(kHitMomentSlot); }
inline void SetHitMoment(Millis time) { SetCompetitionCustomTime(kHitMomentSlot, time); }
// When the units that are hit react: `HIT_TIME` after the hit moment.
Millis ReactionMoment();
// The step duration that lets board shots overlap.
inline constexpr Millis kShortStep = 10;

// How a shot is shown: the global `BATTLE_EFFECT_TYPE`.
enum class EffectType {
  kNone,         // "", and any text that is not known.
  kCommon,       // A board shot that the next one may overlap.
  kRoundChange,  // A board shot that the record waits for.
  kRoll,         // A duel of the two close-ups.
  kFeature,      // Dialogue and cut-in, then a board shot.
};
EffectType CurrentEffectType();
void SetEffectType(EffectType type);
constexpr bool IsBoardShot(EffectType type) {
  return type == EffectType::kCommon || type == EffectType::kRoundChange;
}
// Whether the shot is one of infantry: the global `ADD_EFFECT_TYPE`.
bool IsFootmanShot();
void MarkFootmanShot(bool footman);

// Competition tags of skills.
inline constexpr Tag kMoSkillTag = 122;
inline constexpr Tag kScoutingAttackTag = 123;

// In this turn the reactions only record what happens.
bool IsAllShotRound();

using frame::kBattleQueue;
using frame::kMachineGunLoop;

// While it lives, what is scheduled joins the queue that the battle's end cancels.
class QueueScope {
 public:
  explicit QueueScope(Text queue = kBattleQueue) { SetQueuePRI(queue); }
  QueueScope(const QueueScope&) = delete;
  QueueScope& operator=(const QueueScope&) = delete;
  ~QueueScope() {
    if (restore_) SetQueuePRI("");
  }

  // The queue stays selected for the handlers that follow.
  void LeaveSelected() { restore_ = false; }

 private:
  bool restore_ = true;
};

// The lines that open a playback's log: the trigger chain, `title` and the record position.
void LogPlaybackStart(Text title);
// The size of the play data, and the two units that it starts with.
void LogPlayData();

// Has the director put the node on the list of those to hide when the battle ends.
void HideAtBattleEnd(Millis time, Text node);

}  // namespace sortie::battle
