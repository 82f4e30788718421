/*
 * Plays out a battle whose result the world has set in advance. An attack is paid for first, then
 * the battle is opened, which publishes the state before it, and only then do cards tire, the
 * level's records change and awards get granted. The last battle's awards stay in the shared
 * Spoils, where the host's getters find them. The order matters, because the events raised on the
 * way let handlers read the globals and game state as they are at that point.
 */
#include "headless/commands/battles.h"

#include "headless/commands/answers.h"
#include "headless/commands/ledger.h"
#include "headless/game/reading.h"
#include "headless/host.h"
#include "host/battle_flow.h"
#include "host/card_commands.h"
#include "host/chapters.h"
#include "host/crafts.h"
#include "protocol/globals.h"
#include "protocol/ui_messages.h"

namespace sortie::headless {
namespace {

struct Enemy {
  Appearance appearance = 0;
  Id level = 1;
  Id generation = 1;
  IdList talents;
};

// Nothing here uses these settings up, so they serve for further battles until the world writes
// new ones. By default a battle is won with a score of 100 against no enemies.
struct NextBattle {
  double score = 100;
  double commander_exp = 0;
  double card_exp = 0;
  std::vector<Enemy> enemies;
  Id addition_symbol = 1;
  ResourceList addition;
};

struct Engagements {
  Id count = 0;
};

void ReadFrom(Input input, Enemy& enemy) {
  input.Read("appearance", enemy.appearance);
  input.Read("level", enemy.level);
  input.Read("generation", enemy.generation);
  input.Read("talents", enemy.talents);
}

const WorldSection kNextBattle("next_battle", [](Input input) {
  NextBattle& battle = Service<NextBattle>();
  input.Read("score", battle.score);
  input.Read("commander_exp", battle.commander_exp);
  input.Read("card_exp", battle.card_exp);
  input.Read("enemies", battle.enemies);
  input.Read("addition_symbol", battle.addition_symbol);
  input.Read("addition", battle.addition);
});

// Or the first settlement would announce a level-up.
void NoteCommanderLevel() {
  // A level of 0 means that none has been noted yet; one that is already there is left alone.
  if (global::BEFORE_LV.Int() == 0) global::BEFORE_LV.Set(GetCraftLv(kCommanderCraft));
}
const AfterStart kCommanderLevel(NoteCommanderLevel);

// The five lists run in parallel, so one index describes the same enemy in all of them. They are
// emptied first, or a second call would append to the old enemies.
void PublishEnemies() {
  for (const GlobalKey& list : {global::ENEMY_OUTLOOK, global::ENEMY_LV, global::ENEMY_NAME,
                                global::ENEMY_GEN, global::ENEMY_APPEARANCE_SKILL}) {
    list.Set(BoxList{});
  }
  for (const Enemy& enemy : Service<NextBattle>().enemies) {
    global::ENEMY_OUTLOOK.Append(enemy.appearance);
    global::ENEMY_LV.Append(enemy.level);
    global::ENEMY_NAME.Append(TheGame().appearances[enemy.appearance].base.name);
    global::ENEMY_GEN.Append(enemy.generation);
    global::ENEMY_APPEARANCE_SKILL.Append(enemy.talents);
  }
}

// A card that the player already has is listed as absorbed, with the experience that it gave.
Spoils Win(const ResourceList& awards) {
  // Ownership is checked before the award is granted, as granting may change it. Awards are
  // granted one at a time, so a card listed twice is judged the second time by what the first
  // grant left.
  Spoils spoils;
  for (const ResourceStruct& award : awards) {
    const CardRow& card = TheGame().cards[award.subject];
    if (award.kind == kCardKind && card.owned) {
      spoils.absorbed.push_back({card.id, award.generation});
      // The listing shows experience in place of the card, but Grant below still receives the
      // original award.
      spoils.awards.push_back({kCardExpKind, card.id, card.reward_exp});
    } else {
      spoils.awards.push_back(award);
    }
    Grant({award});
  }
  return spoils;
}

void PublishAddition(const Spoils& addition) {
  const auto of_kind = [&](ResourceKind kind) {
    return Boxed(Select(addition.awards, kind, kMetOrNot));
  };
  global::PASS_ADDITION_AWARD_SYMBOL.Set(Service<NextBattle>().addition_symbol);
  global::PASS_ADDITION_AWARD_ARRAY.Set(of_kind(kFundKind));
  global::PASS_ADDITION_AWARDCARD_ARRAY.Set(of_kind(kCardKind));
  global::BATTLE_ADDITION_EATED_CARDEXP.Set(of_kind(kCardExpKind));
  BoxList absorbed;
  for (const auto& card : addition.absorbed) absorbed.push_back(AbsorbedCapsuleToEncryptdata(card));
  global::PASS_ADDITION_AWARDEATCARD_ARRAY.Set(absorbed);
}

// The cards of the attack formation that are rested enough for the level.
IdList Fighters(Level level) {
  IdList cards = GetCapsuleListInFormation(kAttackFormation, 1);
  std::erase_if(cards, [level](Card card) {
    return !GetChapterExpenseForCapsule(level, card, 0, kAnyKind, kUnmetOnly).empty();
  });
  return cards;
}

// Returns the first error that applies, or an empty text once the charge has gone through. A dummy
// battle skips the check for tired cards but still needs a formation.
Text PayForAttack(Level level, const IdList& decisions) {
  if (!TheGame().levels.Has(level)) return "error_no_such_level";
  if (GetCapsuleListInFormation(kAttackFormation, 1).empty()) return "error_formation_empty";
  if (!global::BOOL_DUMMY_BATTLE.Bool() && Fighters(level).empty()) return "error_formation_tired";
  // These are copies, so adding the demands and costs of the decisions does not alter the level
  // itself. Everything is then charged in one call.
  ResourceList demands = TheGame().levels[level].demands;
  ResourceList costs = TheGame().levels[level].costs;
  for (const Id decision : decisions) {
    std::ranges::copy(TheGame().decisions[decision].demands, std::back_inserter(demands));
    std::ranges::copy(TheGame().decisions[decision].costs, std::back_inserter(costs));
  }
  return Charge(demands, costs);
}

// Expects a victory, so a score from 51 up to 75 earns one star, 75 earns two and 100 earns three.
// Score and stars keep their best: a 60 after a 100 leaves 100 and three stars. The epilogue flag
// is set on the first clear alone.
void RecordVictory(LevelRow& level, double score) {
  if (level.clears++ == 0) global::SHOW_END_DRAMA.Set(!level.epilogue.empty());
  if (score >= 100) ++level.perfect_clears;
  level.score = std::max(level.score, score);
  level.stars = std::max(level.stars, score >= 100 ? 3.0 : score >= 75 ? 2.0 : 1.0);
}

// A dummy battle is paid for like any other, but tires nobody and wins nothing.
void Attack(Level level, const IdList& decisions) {
  // A refused attack returns before the current level changes or a battle is counted.
  if (const Text error = PayForAttack(level, decisions); !error.empty()) {
    return ReportFailure({EventKind::kChapterLevelChallengeFail}, error);
  }
  TheGame().current_level = level;
  OpenBattle("PVE");

  LevelRow& row = TheGame().levels.Edit(level);
  const bool real = !global::BOOL_DUMMY_BATTLE.Bool();
  const bool won = real && IsVictory(NextScore());
  // The list of fighters is made once before the loop, so tiring one card does not change who else
  // takes part. For a dummy battle it is empty.
  for (const Card card : real ? Fighters(level) : IdList{}) {
    AddTone(card, -row.tone);
    if (won) AddCardExp(card, Service<NextBattle>().card_exp);
  }
  // Done before PrepareBattle, so that handlers of the events raised there see the new clears and
  // stars.
  if (won) RecordVictory(row, NextScore());
  PrepareBattle(row.awards, won);
}

}  // namespace

double NextScore() { return Service<NextBattle>().score; }

// Must run before anything is awarded: the level and experience published here are the "before"
// values that a settlement can compare with.
void OpenBattle(Text attack_type) {
  ++Service<Engagements>().count;
  TheGame().current_score = NextScore();
  global::BATTLE_ATTACK_TYPE.Set(attack_type);
  global::LV_BEFORE_BATTLE.Set(GetCraftLv(kCommanderCraft));
  global::EXP_BEFORE_BATTLE.Set(GetCraftExp(kCommanderCraft));
  global::ADDEXP_BEFORE_BATTLE.Set(GetCraftMaxExp(kCommanderCraft));
  NoteCommanderLevel();
  PublishEnemies();
  Raise({Select(UI_BEFORE_BATTLE)});
}

// A battle without rewards stores empty spoils, so the awards of an earlier one do not linger.
// Commander experience is granted and kept in its own field, outside the list of awards. The
// addition is won separately and goes to globals, so GetCompetitionAward does not list it.
void PrepareBattle(const ResourceList& awards, bool rewarded) {
  const NextBattle& battle = Service<NextBattle>();
  Spoils& spoils = Service<Spoils>() = rewarded ? Win(awards) : Spoils{};
  if (rewarded && battle.commander_exp > 0) {
    spoils.commander_exp = battle.commander_exp;
    Grant({{kCraftKind, kCommanderCraft, battle.commander_exp}});
  }
  Raise({{EventKind::kStartPrepareBattle}});
  // Only now: the handler of that event clears the addition award.
  if (rewarded && !battle.addition.empty()) PublishAddition(Win(battle.addition));
  Report({EventKind::kPrepareBattleEnd});
}

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

void SetCurChapterLevel(Level level) {
  Command(__func__, {level}, [=] {
    TheGame().current_level = level;
    PublishEnemies();
    Report({EventKind::kEnemyFormationUpdate});
  });
}

void AttackCurChapterLevel() {
  // The level is looked up inside the command, not by the caller.
  Command(__func__, {}, [] { Attack(GetCurLevel(), {}); });
}

void AttackChapterLevelWithDecsion(Level level, const IdList& decisions) {
  Command(__func__, {level, decisions}, [=] { Attack(level, decisions); });
}

// Gives 0 before the first battle and 1 after it. Ranked challenges count as well, since they also
// go through OpenBattle.
Id GetLastEngageChallengeReplayCode() { return Service<Engagements>().count; }

// A card that was absorbed is found under kCardExpKind, not under kCardKind.
ResourceList GetCompetitionAward(ResourceKind kind) {
  return headless::Select(Service<Spoils>().awards, kind, kMetOrNot);
}

std::vector<AbsorbedCapsule> GetBattleAbsorbeCapsule() { return Service<Spoils>().absorbed; }
double GetCompetitionExp() { return Service<Spoils>().commander_exp; }

}  // namespace sortie::host
