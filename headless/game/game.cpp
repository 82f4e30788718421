#include "headless/game/game.h"

#include <cmath>

#include "headless/clock.h"
#include "headless/host.h"

namespace sortie::headless {

Game& TheGame() { return Service<Game>(); }

double SecondsUntil(Millis moment) {
  // Rounded to microseconds first, so that no rounding error adds a second.
  return std::ceil(std::round((moment - Service<Clock>().Now()) * 1000) / 1e6);
}

Millis SecondsFromNow(double seconds) { return Service<Clock>().Now() + seconds * 1000; }

}  // namespace sortie::headless
