// The openings from before the battle screen had a frame of its own: they build what they show.
#include "battle/CompetitionEffect/battle_globals.h"
#include "battle/CompetitionEffect/director.h"
#include "battle/CompetitionEffect/opening.h"
#include "battle/playback.h"
#include "kit/chapter_modes.h"

namespace sortie::competition_effect::dormant {
namespace {

void PlayOpening(bool always_builds_shutters) {
  ResetForBattle(kDialogueTime);
  const battle::QueueScope queue;
  BuildFrameLayers();
  BuildField();
  PrepareBoard();

  const bool senior = IsSeniorBattle();
  const bool has_shutters = always_builds_shutters || !senior;
  if (has_shutters) BringInShutters(Pieces::kSelfBuilt);
  CloseLoadingPicture(has_shutters ? kShuttersClose : kOpeningStart);

  const Millis cross_start = has_shutters ? kShuttersClose + 320 : kOpeningStart;
  FinishOpening(senior ? PlayCrossWipe(cross_start, Pieces::kSelfBuilt)
                       : PlayShutters(kBattleMusic));
}

}  // namespace

void PlayOpeningBehindShutters() { PlayOpening(/*always_builds_shutters=*/true); }
void PlaySelfBuiltOpening() { PlayOpening(/*always_builds_shutters=*/false); }

}  // namespace sortie::competition_effect::dormant
