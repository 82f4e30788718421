// Loading a battle and playing it. Whichever is loaded, what plays is the world's record.
#include "headless/battle/player.h"
#include "headless/commands/answers.h"
#include "headless/commands/battles.h"
#include "headless/scenario/scenario.h"
#include "host/battle_flow.h"
#include "host/messages.h"
#include "protocol/globals.h"
#include "protocol/ui_messages.h"

namespace sortie::host {

using namespace headless;

namespace {

struct Loader {
  // Spent by the playback, so that a skipped battle is not played after all.
  bool loaded = false;
};

void Load(Id replay_code) {
  const Id record = replay_code - ReplayCodeOfRecord(0);
  const bool stored = TheGame().challenge_records.Has(record);
  const bool known = stored || replay_code == GetLastEngageChallengeReplayCode();
  const bool loaded = Service<Loader>().loaded = known && Service<Record>().Size() > 0;
  if (!loaded) return ReportFailure({EventKind::kLoadReplayResult, {false}}, "error_no_replay");
  Report({EventKind::kLoadReplayResult, {true}});
  if (!stored) return;
  TheGame().current_score = TheGame().challenge_records[record].score;
  global::BATTLE_ATTACK_TYPE.Set("PVPREP");
  Report({EventKind::kPrepareBattleEnd});
}

// The host sends the message itself: the director would keep `State` for every later battle.
const StepKind kLoseConnection("lose_connection", [](Input lost, Input) {
  if (!lost.Bool()) return;
  Service<RecordPlayer>().Stop();
  CleanupQueuePRI("Competition");
  global::DISCONNECT_LOCATION.Set("BATTLE_DISCONNECT");
  Raise({headless::Select(UI_BATTLE_OVER), {{"State", "DisConnect"}}});
});

}  // namespace

void ReplayCombatByID(Id replay_code) {
  Command(__func__, {replay_code}, [=] { Load(replay_code); });
}

void StartBattleReplay() {
  Command(__func__, {}, [] {
    if (std::exchange(Service<Loader>().loaded, false)) Service<RecordPlayer>().Play();
  });
}

void RePlay() {
  Command(__func__, {}, [] { Service<RecordPlayer>().Play(); });
}

void SkipCombatPlayToResult() {
  Command(__func__, {}, [] { Service<RecordPlayer>().Skip(); });
}

}  // namespace sortie::host
