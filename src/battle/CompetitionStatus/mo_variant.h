// An MO skill with a banner and a cut-in, but no hit scene.
#pragma once

namespace sortie::competition_status {

void OpenMoCutInVariant();
// The caster flies in and speaks; then the skill's name and picture slide in between two bars.
void PlayMoVariantCutIn();

}  // namespace sortie::competition_status
