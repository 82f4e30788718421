// Most switched-off handlers of a screen draw an older version of what the live ones draw.
#pragma once

namespace sortie::ui {

enum class Version { kLive, kOld };

// For the registration tables: Live<OpenPanel> and Old<OpenPanel>.
template <void (*kHandler)(Version)>
void Live() {
  kHandler(Version::kLive);
}

template <void (*kHandler)(Version)>
void Old() {
  kHandler(Version::kOld);
}

}  // namespace sortie::ui
