// Committing formations, whole or slot by slot.
#include <set>

#include "headless/commands/answers.h"
#include "headless/game/game.h"
#include "headless/host.h"
#include "host/card_commands.h"

namespace sortie::host {

using namespace headless;

namespace {

using Slots = std::vector<CapsuleDeployPair>;

// Marks an empty slot: ChangeSlot takes it as the new card to clear a position, and reports it as
// the old card when the position was free.
constexpr Card kNobody = -1;

// The formation being edited.
struct Draft {
  // Shared by the commands from BeginFormation to SubmitCurFormation; edits here leave the stored
  // formations alone until a commit.
  Slots slots;
};

// Answers the first problem found, or an empty text if there is none. Card 7 at positions 1 and 2
// fails on the second slot with error_card_placed_twice. An empty list passes.
Text Objection(const Slots& slots) {
  std::set<Card> cards;
  std::set<Id> positions;
  for (const CapsuleDeployPair& slot : slots) {
    if (!TheGame().cards[slot.card].owned) return "error_card_not_owned";
    if (!cards.insert(slot.card).second) return "error_card_placed_twice";
    if (!positions.insert(slot.position).second) return "error_position_taken";
  }
  return "";
}

// All or nothing: one bad slot leaves the stored formation as it was.
void Commit(FormationType type, const Slots& slots) {
  const Text error = Objection(slots);
  if (error.empty()) {
    TheGame().formations.Edit(type).slots = slots;
    PublishAttackFormation();
  }
  ReportOutcome(EventKind::kFormationCommitOver, TheGame().formations[type].tags, error.empty(),
                {{"error", error}});
  // Also after a failure, or the card relay would never take another commit.
  Report({EventKind::kWholeFormationUpdate});
}

void ChangeSlot(Slots& slots, Id position, Card card) {
  const auto slot = std::ranges::find(slots, position, &CapsuleDeployPair::position);
  // Read before the erase, which invalidates the iterator. Putting card 9 where card 7 stood
  // erases 7's slot, appends 9's at the end and reports 7 as old, 9 as new.
  const Card before = slot == slots.end() ? kNobody : slot->card;
  if (slot != slots.end()) slots.erase(slot);
  if (card != kNobody) slots.push_back({card, position});
  Report({EventKind::kFormationUpdate}, {{"position", position}, {"new", card}, {"old", before}});
}

// A card that is not in the list changes nothing and reports nothing.
void TakeOut(Slots& slots, Card card) {
  const auto slot = std::ranges::find(slots, card, &CapsuleDeployPair::card);
  if (slot != slots.end()) ChangeSlot(slots, slot->position, kNobody);
}

}  // namespace

void SetFormation(FormationType type, Id index, const Slots& slots) {
  BoxList shown;
  for (const CapsuleDeployPair& slot : slots) shown.push_back(CapsuleDeployPairToEncryptdata(slot));
  Command(__func__, {type, index, shown}, [=] { Commit(type, slots); });
}

void BeginFormation(FormationType type, Id index) {
  Command(__func__, {type, index},
          [=] { Service<Draft>().slots = GetWholeFormation(type, index); });
}

void AddFormationCard(Id position, Card card) {
  Command(__func__, {position, card}, [=] {
    // The card leaves its old position first, or a move would place it twice and the commit would
    // be refused. Moving it from 1 to 3 therefore reports two updates.
    TakeOut(Service<Draft>().slots, card);
    ChangeSlot(Service<Draft>().slots, position, card);
  });
}

void ClearFormation() {
  Command(__func__, {}, [] {
    Slots& slots = Service<Draft>().slots;
    while (!slots.empty()) TakeOut(slots, slots.front().card);
  });
}

void SubmitCurFormation(const IdList& types) {
  Command(__func__, {Box(types)}, [=] {
    // Each type is checked and answered separately, and the draft is kept afterwards.
    for (const FormationType type : types) Commit(type, Service<Draft>().slots);
  });
}

void ForceRemoveCapsuleFromFormationList(Card card, const IdList& types) {
  Command(__func__, {card, types}, [=] {
    // Works on the stored formations directly, past the draft and Objection, and publishes once
    // after the last type.
    for (const FormationType type : types) TakeOut(TheGame().formations.Edit(type).slots, card);
    PublishAttackFormation();
  });
}

// Tactics only matter to the computing of battles, which is not done here.
void SubmitTactics(FormationType type, Id step, const IdList& tactics) {
  Command(__func__, {type, step, tactics});
}

// These read what ChangeSlot last reported; the card is -1 when the slot was or became empty.
Id GetFormationUpdatePos() { return Fact("position").Int(); }
Card GetFormationUpdateCard(bool new_card) { return Fact(new_card ? "new" : "old").Int(); }

}  // namespace sortie::host
