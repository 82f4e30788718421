#pragma once

namespace sortie::headless {

// Whether a running download has just fetched its manifest.
bool ManifestJustArrived();

}  // namespace sortie::headless
