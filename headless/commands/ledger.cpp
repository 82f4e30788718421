/*
 * Applies costs and awards to the game state. Charge adds up the costs, has Objection test demands
 * and totals, and only then takes anything, so a refusal leaves the state untouched. Grant makes
 * no such test: it hands the awards one by one to GrantOne, which picks the change by kind. Both
 * end in the same small functions for funds, tone and cooldowns, with costs passed as negative
 * amounts.
 */
#include "headless/commands/ledger.h"

#include "headless/commands/answers.h"
#include "host/crafts.h"

namespace sortie::headless {
namespace {

// A card named by the entry wins over the one passed in; subject 0 means that none is named.
Card CardOf(const ResourceStruct& entry, Card card) {
  return entry.subject != 0 ? entry.subject : card;
}

// Two costs in one fund must be affordable together.
ResourceList Totals(const ResourceList& costs) {
  // With 50 in a fund, costs of 30 and 40 would each pass alone, but their total of 70 does not.
  // Entries merge only if both kind and subject agree.
  ResourceList totals;
  for (const ResourceStruct& cost : costs) {
    const auto same = std::ranges::find_if(totals, [&](const ResourceStruct& total) {
      return total.kind == cost.kind && total.subject == cost.subject;
    });
    if (same == totals.end()) {
      totals.push_back(cost);
    } else {
      same->value += cost.value;
    }
  }
  return totals;
}

// Demands come before costs, and the first failure decides the code; an empty text means that all
// can be paid.
Text Objection(const ResourceList& demands, const ResourceList& costs, Card card) {
  if (!Select(demands, kAnyKind, kUnmetOnly, card).empty()) return "error_demand_not_met";
  for (const ResourceStruct& cost : costs) {
    // Charge negates the value when taking it, so a negative cost would give to the player.
    if (cost.value < 0) return "error_bad_amount";
    if (IsMet(cost, card)) continue;
    if (cost.kind == kCooldownKind) return "error_cooling_down";
    return cost.kind == kFundKind ? kLackOfFunds : "error_cost_not_met";
  }
  return "";
}

void StartCooldown(Cooldown group) {
  CooldownRow& row = TheGame().cooldowns.Edit(group);
  // Counts from now, whatever was left of an earlier cooldown.
  row.ends_at = SecondsFromNow(row.seconds);
}

void AddCraftExp(Craft craft, double experience) {
  CraftRow& row = TheGame().crafts.Edit(craft);
  row.exp += experience;
  // The limit is asked again after each level. With limits of 100 and then 150, 260 experience
  // gives two levels and leaves 10. A limit of 0 ends the loop, which could otherwise go on
  // forever.
  while (GetCraftMaxExp(craft) > 0 && row.exp >= GetCraftMaxExp(craft)) {
    row.exp -= GetCraftMaxExp(craft);
    ++row.level;
  }
  Report({EventKind::kCraftUpdate, {craft}});
}

// A second copy becomes experience for the first.
void AddCard(const ResourceStruct& award) {
  CardRow& row = TheGame().cards.Edit(award.subject);
  ++row.obtained;
  // The exchange marks the card as owned and tells whether it already was; the copy is counted in
  // either case.
  if (std::exchange(row.owned, true)) return AddCardExp(row.id, row.reward_exp);
  row.generation = std::max<Id>(award.generation, 1);
  row.tone = kFullTone;
  Report({EventKind::kGetNewCard}, {{"card", row.id}});
}

void GrantOne(const ResourceStruct& award, Card card) {
  Game& game = TheGame();
  switch (award.kind) {
    case kFundKind:
      return AddFund(award.subject, award.value);
    case kCraftKind:
      return AddCraftExp(award.subject, award.value);
    case kCardKind:
      return AddCard(award);
    case kCardExpKind:
      return AddCardExp(CardOf(award, card), award.value);
    case kToneKind:
      return AddTone(CardOf(award, card), award.value);
    case kQuestKind:
      game.quests.Edit(award.subject).progress += award.value;
      return;
    case kCounterKind:
    case kTallyKind:
      game.counters.Edit(award.subject).progress += award.value;
      return;
    case kFacultyKind:
      // Here the subject is the faculty, so the card can only come from the argument.
      game.cards.Edit(card).faculty_levels[award.subject] += ToId(award.value);
      return;
    case kCooldownKind:
      if (award.value >= 0) return StartCooldown(award.subject);
      // The end is kept in milliseconds: a value of -30 moves it 30000 earlier.
      game.cooldowns.Edit(award.subject).ends_at += award.value * 1000;
      return;
    default:
      return;
  }
}

}  // namespace

void AddFund(Fund fund, double amount) {
  // A zero amount must neither mark the fund as obtained nor send events.
  if (amount == 0) return;
  FundRow& row = TheGame().funds.Edit(fund);
  row.amount += amount;
  row.ever_obtained = true;
  Event update{.selector = {EventKind::kFundUpdate, {fund}}};
  for (const Tag tag : row.tags) update.also.push_back({EventKind::kFundUpdateWithTag, {tag}});
  Post(std::move(update));
}

void AddCardExp(Card card, double experience) {
  CardRow& row = TheGame().cards.Edit(card);
  row.exp += experience;
  // The experience kept is what remains within the level, so each level passed takes its own share
  // off. At level 1 with steps of 100 and 120, 250 experience that reaches level 3 leaves 30.
  const Id reached = GetOwnedCardExceptFacultyLevelOnEarnExp(card, kLevelCategory, row.exp);
  while (row.level < reached) row.exp -= row.level_exp.At(row.level++);
}

void AddTone(Card card, double amount) {
  double& tone = TheGame().cards.Edit(card).tone;
  tone = std::clamp(tone + amount, 0.0, kFullTone);
}

Text Charge(const ResourceList& demands, const ResourceList& costs, Card card) {
  const ResourceList totals = Totals(costs);
  const Text error = Objection(demands, totals, card);
  if (error == kLackOfFunds) Report({EventKind::kFundNotEnough});
  if (!error.empty()) return error;
  // Other kinds of cost are only tested, not taken.
  for (const ResourceStruct& cost : totals) {
    if (cost.kind == kFundKind) AddFund(cost.subject, -cost.value);
    if (cost.kind == kToneKind) AddTone(CardOf(cost, card), -cost.value);
    if (cost.kind == kCooldownKind) StartCooldown(cost.subject);
  }
  return "";
}

void Grant(const ResourceList& awards, Card card) {
  for (const ResourceStruct& award : awards) GrantOne(award, card);
}

ResourceList Multiplied(ResourceList entries, double times) {
  for (ResourceStruct& entry : entries) entry.value *= times;
  return entries;
}

Box Boxed(const ResourceList& entries) {
  BoxList boxes;
  for (const ResourceStruct& entry : entries) boxes.push_back(ResourceDataToEncryptdata(entry));
  return boxes;
}

}  // namespace sortie::headless
