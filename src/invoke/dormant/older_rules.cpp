#include "host/chapters.h"
#include "invoke/serving.h"

namespace sortie::invoke::dormant {

// Knows only the expense of the whole formation, and tires the cards of others too.
void CardTooTiredCheck() {
  Reply(TooTired(Input().Int(), [](Level level, Card) {
    return GetChapterFormationExpense(level, 0, kToneKind, kMetOrNot);
  }));
}

void FilterCardsByShell() { FilterByShell(Needs::kAny); }
void FilterCardsByTalent() { FilterByTalent(Needs::kAny); }
void FilterCardsByAnti() { FilterByAnti(Needs::kAny); }

}  // namespace sortie::invoke::dormant
