#pragma once

namespace sortie {

// Empties what the last battle awarded: experience, crafts, funds, cards and absorbed cards. The
// costume cards and the addition award have their own lifetimes and are left alone.
void ClearBattleAwards();

}  // namespace sortie
