// Training cards, and feeding them others. A refusal answers nothing of its own.
#include "headless/commands/answers.h"
#include "headless/commands/ledger.h"
#include "headless/host.h"
#include "host/card_commands.h"

namespace sortie::host {

using namespace headless;

namespace {

// The absorption that a screen has opened.
struct Absorption {
  Id eaten = 0;
};

bool Undergo(Card card, Train train) {
  const TrainRow& row = TheGame().trains[train];
  if (!TheGame().cards[card].owned || !TheGame().trains.Has(train)) return false;
  if (!Charge(row.demands, row.costs, card).empty()) return false;
  Grant(row.awards, card);
  return true;
}

void ReportTraining(TrainKind kind, Card card, Train train) {
  Report({EventKind::kCapsuleFacutlyTrainUpdate, {kind}}, {{"card", card}, {"train", train}});
}

void Promote(Card card) {
  const Id generation = GetCardGeneration(card);
  const Train train = First(GetCapsuleTrainForEvolution(card, generation));
  if (generation >= GetCardGenerateMaxGenerate(card, generation) || !Undergo(card, train)) return;
  ++TheGame().cards.Edit(card).generation;
  ReportTraining(kPromotion, card, train);
}

// Moves the slot on to the next of the trends that the train offers.
void Reroll(Card card, Train train, FacultyCategory category) {
  const IdList& offered = TheGame().trains[train].trends;
  if (offered.empty()) return;
  const Id position = PositionOf(offered, GetCurCardTalentCategoryTrend(card, category));
  TheGame().cards.Edit(card).trends[category] =
      getValue(offered, position % GetArraySize(offered) + 1);
}

// With no categories named, a train works on those that the card lists it under.
IdList CategoriesOf(Card card, Train train) {
  IdList categories;
  for (const auto& [category, trains] : TheGame().cards[card].trains) {
    if (Contains(trains.At(GetCardGeneration(card)), train)) categories.push_back(category);
  }
  return categories;
}

bool InAFormation(Card card) {
  return std::ranges::any_of(TheGame().formations.All(), [card](FormationType type) {
    return GetFormationIndexByCapsule(card, type) != 0;
  });
}

void Absorb(Card eaten, Card absorbing) {
  auto& cards = TheGame().cards;
  if (eaten == absorbing || !cards[eaten].owned || !cards[absorbing].owned || InAFormation(eaten))
    return;
  AddCardExp(absorbing, GetAbsorbeCapsuleExp(eaten));
  CardRow& gone = cards.Edit(eaten);
  gone.owned = false;
  gone.level = gone.generation = 1;
  gone.exp = 0;
  ++Service<Absorption>().eaten;
  Report({EventKind::kManualAbsorbeCapsuleSucceed});
}

}  // namespace

// Every kind but the promotion has one train, numbered like it.
void ProcessTrainCapsuleFacutlyType(Card card, TrainKind kind) {
  Command(__func__, {card, kind}, [=] {
    if (kind == kPromotion) return Promote(card);
    if (Undergo(card, kind)) ReportTraining(kind, card, kind);
  });
}

void ProcessCapsuleTrain(Card card, Train train, const IdList& faculty_categories) {
  Command(__func__, {card, train, faculty_categories}, [=] {
    if (!Undergo(card, train)) return;
    for (const FacultyCategory category :
         faculty_categories.empty() ? CategoriesOf(card, train) : faculty_categories) {
      Reroll(card, train, category);
    }
    ReportTraining(kOtherTraining, card, train);
  });
}

Card GetCapsuleFacutlyTrainUpdateCard() { return Fact("card").Int(); }
Train GetCurrentCapsuleTrain() { return Fact("train").Int(); }

void BeginAbsorbeCapsule(Card absorbing) {
  Command(__func__, {absorbing}, [] { Service<Absorption>() = {}; });
}

void AbsorbeCapsule(Card eaten, Card absorbing) {
  Command(__func__, {eaten, absorbing}, [=] { Absorb(eaten, absorbing); });
}

void EndAbsorbeCapsule() {
  Command(__func__, {}, [] {
    if (std::exchange(Service<Absorption>().eaten, 0) > 0)
      Report({EventKind::kMultipleAbsorbeCapsuleSucceed});
  });
}

// The card had its experience when the second copy was won.
void ProcessAbsorbedCapsule(const AbsorbedCapsule& absorbed) {
  Command(__func__, {absorbed.card, absorbed.generation},
          [] { Report({EventKind::kAutolAbsorbeCapsuleSucceed}); });
}

}  // namespace sortie::host
