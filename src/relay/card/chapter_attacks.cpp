/*
 * Chooses chapter levels and starts attacks on them. The player's chosen level is attacked with
 * decisions gathered from the places of the given cards, while demo and story levels go through a
 * shared path that sets the background and the current level first. A command without a usable
 * level does nothing.
 */
#include "base/numbers.h"
#include "host/card_commands.h"
#include "host/chapters.h"
#include "host/errors.h"
#include "kit/chapter_modes.h"
#include "relay/card/handlers.h"
#include "relay/card/keys.h"
#include "relay/forward.h"

namespace sortie::card {
namespace {

// What the level offers on the places where these cards stand. A card outside the attack
// formations offers nothing.
IdList DecisionsOf(const IdList& cards, Level level) {
  // Offers are appended in card order and duplicates stay: if two cards are offered {1, 2} and
  // {2}, the result is {1, 2, 2}.
  IdList decisions;
  for (const Card card : cards) {
    const Id formation = GetFormationIndexByCapsule(card, kAttackFormation);
    for (const auto& slot : GetWholeFormation(kAttackFormation, formation)) {
      if (GetCapsuleDeployPairCardId(slot) != card) continue;
      const IdList offered =
          GetChapterLevelValidOperateOnFormationPos(level, GetCapsuleDeployPairPos(slot));
      decisions.insert(decisions.end(), offered.begin(), offered.end());
      // The card's slot is found, so the rest of its formation need not be searched.
      break;
    }
  }
  return decisions;
}

void AttackScriptedLevel(Level level) {
  // AttackCurChapterLevel takes no level, so the current level has to be set before it.
  global::BattleBG.Set(GetChapterLevelResource(level, 1));
  SetCurChapterLevel(level);
  AttackCurChapterLevel();
}

}  // namespace

void ChooseLevel() {
  // An absent param counts as false, which also clears a true left by an earlier choice.
  global::BOOL_DUMMY_BATTLE.Set(param::Dummy_Battle.Has() && param::Dummy_Battle.Bool());
  SetCurChapterLevel(global::CURRENT_PASSID.Int());
}

void AttackChosenLevel() {
  const Level level = global::CURRENT_PASSID.Int();
  AttackChapterLevelWithDecsion(level, DecisionsOf(param::MagicSkill.Ids(), level));
}

void AttackDemoLevel() {
  const IdList levels = LevelsOfMode("DEMO");
  if (!levels.empty()) AttackScriptedLevel(levels.front());
}

void AttackStoryLevel() {
  const Level level = global::JUBEN_PASS_ID.Int();
  if (level > 0) AttackScriptedLevel(level);
}

void dormant::AttackRandomStoryLevel() {
  const IdList levels = StoryLevels();
  if (levels.empty()) return;
  const Level level = PickRandom(levels);
  // Leaves the picked level where AttackStoryLevel would read it.
  global::JUBEN_PASS_ID.Set(level);
  AttackScriptedLevel(level);
}

void ReportFailedAttack() {
  param::Error_Hint.Set(GetLastErrorString());
  SendMessageToUI(UI_CHAPTER_ATTACK_FAILED);
}

}  // namespace sortie::card
