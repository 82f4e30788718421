// What gives way to a battle, when it is first shown and when it is replayed.
#pragma once

namespace sortie::battle_ui {

void ShowLoadingPicture();
// The settlements show them again.
void HideListedNodes();

}  // namespace sortie::battle_ui
