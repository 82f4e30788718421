// What a shot asks of the other battle modules. Every cue carries the message params as they stand
// at the call, so the order of the calls matters even where their times differ.
#pragma once

#include "battle/shots/shot.h"
#include "protocol/fx_messages.h"

namespace sortie::battle::shots {

inline void Cue(Millis time, FxMessageId id) { SendMessageForCompetitionEffectDelay(time, id); }

// Hides the background while shots fly between the unit bases. A run of them shares one.
inline constexpr Text kBlackBackdrop = "TankBattleUI_ImageBase_BlackBase";
void RequestBackdrop(Millis time);
void RemoveBackdrop(Millis time);

// Notes the target on the attacker's base, where the action's end looks for it.
void RememberTarget(const Shot& shot);
// Whose close-up the next cues are about.
void NameAttacker(const Shot& shot);
void NameDefender();
void HighlightAttacker(const Shot& shot, Millis time);
// Returns when the dialogue bubble is gone.
Millis SpeakLine(Millis time);
// Returns the end of the time that the skill reserves for its cut-in, if it has one.
Millis PlaySkillCutIn(Millis time);

// The view creeps toward the attacker's side or the target's, for the `move_time` set last.
void DriftTowardAttacker(const Shot& shot, Millis time);
void DriftTowardTarget(const Shot& shot, Millis time);
// The view races five screens toward the target.
void SetScrollDistance();
void ScrollTowardTarget(const Shot& shot, Millis time);
// The attacker's close-up leaves, and the view follows the shell.
void ChaseShell(const Shot& shot, Millis time);

// Covers a change of scene, and fades within a second.
void BlackFlash(Millis time);
// A new sky behind that flash, with racing clouds.
void RaceSky(Millis time);
// The attacker's close-up gives way to it.
void CutToSky(Millis time);

}  // namespace sortie::battle::shots
