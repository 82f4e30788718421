// The lower half of the card preview: equipment slots, engine and chassis features, ammunition.
#pragma once

#include "kit/node.h"

namespace sortie::building_ui::harbour {

// `frame` is the preview's main frame.
void DrawLoadout(const Node& frame, Card card);

}  // namespace sortie::building_ui::harbour
