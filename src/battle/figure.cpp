/*
 * Draws one random entry from the model's dialogue group for a tag, then looks up its text.
 */
#include "battle/figure.h"

#include "base/numbers.h"
#include "host/models.h"

namespace sortie::battle {

std::string RandomLine(Model model, Tag kind) {
  const IdList lines = GetDialogueGroupWithModelPorpertyTag(model, kind);
  return lines.empty() ? "" : GetTextWithDialogueStyleId(PickRandom(lines));
}

}  // namespace sortie::battle
