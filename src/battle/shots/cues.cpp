/*
 * Turns the steps of a shot into delayed messages for the other battle modules, and into the
 * params that these messages carry. Most functions take the time of their cue; the ones that set
 * params have to be called before the cues meant to read them. Those that return a time give the
 * moment when the next step may start.
 */
#include "battle/shots/cues.h"

#include "battle/close_up.h"
#include "battle/unit_base.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "protocol/params.h"

namespace sortie::battle::shots {

void RequestBackdrop(Millis time) {
  if (!Node(kBlackBackdrop).Exists()) Cue(time, FX_BLACK_BACKDROP);
}

void RemoveBackdrop(Millis time) { Node(kBlackBackdrop).RemoveAt(time); }

void RememberTarget(const Shot& shot) {
  Node(BaseName(shot.attacker)).Keep(data::Target_Role, shot.target);
}

void NameAttacker(const Shot& shot) {
  param::Type.Set(kAttackerCloseUp);
  param::Role_Index.Set(shot.attacker);
}

void NameDefender() {
  param::Type.Set(kDefenderCloseUp);
  param::Role_Index.Set(param::Main_Role.Get());
}

void HighlightAttacker(const Shot& shot, Millis time) {
  Cue(time, shot.side.Pick(FX_ATTACKER_HIGHLIGHT_OBVERSE, FX_ATTACKER_HIGHLIGHT_REVERSE));
}

Millis SpeakLine(Millis time) {
  Cue(time, FX_DIALOGUE_BUBBLE);
  return time + global::BATTLE_DIALOGUE_TIME.Number();
}

Millis PlaySkillCutIn(Millis time) {
  const Id cut_in = param::battle_effect.Int();
  // Zero or less means that the skill has no cut-in: nothing is cued, and the next step starts at
  // the same time.
  if (cut_in <= 0) return time;
  Cue(time, FxMessageId{cut_in});
  return time + param::battle_effect_time.Number();
}

void DriftTowardAttacker(const Shot& shot, Millis time) {
  // It is the background that moves, so it goes right to bring the view toward an obverse attacker
  // on the left.
  Cue(time, shot.side.Pick(FX_DUEL_BG_SLOW_MOVE_RIGHT, FX_DUEL_BG_SLOW_MOVE_LEFT));
}

void DriftTowardTarget(const Shot& shot, Millis time) {
  Cue(time, shot.side.Pick(FX_DUEL_BG_SLOW_MOVE_LEFT, FX_DUEL_BG_SLOW_MOVE_RIGHT));
}

void SetScrollDistance() { param::Distance.Set(5); }

void ScrollTowardTarget(const Shot& shot, Millis time) {
  SetScrollDistance();
  Cue(time, shot.side.Pick(FX_DUEL_BG_SCROLL_LEFT, FX_DUEL_BG_SCROLL_RIGHT));
}

void ChaseShell(const Shot& shot, Millis time) {
  Cue(time, FX_CLOSEUP_EXIT);
  // Set after the exit cue, so the speed lines and the scroll carry the direction but the exit
  // does not.
  param::Direction.Set(shot.direction());
  Cue(time, FX_SPEED_LINES);
  ScrollTowardTarget(shot, time);
}

void BlackFlash(Millis time) {
  Layer(time, kImageBase + "_blackbg", kImageBase, "IC_002", ScreenWidth(), ScreenHeight())
      .Anchor(0, 0)
      .Z(500)
      .Run({FadeOut(1000)})
      .RemoveAt(time + 1000);
}

void RaceSky(Millis time) {
  BlackFlash(time);
  Cue(time, FX_SKY_BG_CREATE);
  Cue(time, FX_SKY_BG_SPEED_UP);
}

void CutToSky(Millis time) {
  Cue(time, FX_CLOSEUP_EXIT);
  RaceSky(time);
}

}  // namespace sortie::battle::shots
