/*
 * Takes the battle's screen down and builds the result page in its place. The score is settled
 * first, because the grade, the sound and the spoken line follow from it. The page's backdrop
 * comes next, then the header and the rows and damage bar of each side, and last a delayed message
 * that calls for the grade once the bars have filled. A newcomer's first battle leaves this path
 * early and ends in a drama instead.
 */
#include "ui/BattleUI/settlement/result_page.h"

#include <algorithm>

#include "base/lists.h"
#include "host/audio.h"
#include "host/cards.h"
#include "host/challenge.h"
#include "host/chapters.h"
#include "host/formations.h"
#include "host/messages.h"
#include "host/production.h"
#include "kit/forms.h"
#include "kit/guide.h"
#include "kit/requests.h"
#include "protocol/battle_frame.h"
#include "protocol/globals.h"
#include "protocol/params.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"
#include "ui/BattleUI/settlement.h"

namespace sortie::battle_ui::settlement {
namespace {

constexpr Drama kFirstBattleDrama = 3;
constexpr UiMessageId UI_FIRST_BATTLE_DRAMA_OVER{37011};
constexpr Tag kVictoryLine = 1019;
constexpr Tag kDefeatLine = 1020;

void LeaveBattle() {
  global::DISCONNECT_MUSIC.Set("");
  global::BATTLE_REPLAY.Set(false);
  for (const Text layer :
       {frame::kBase, frame::kUiBase, frame::kPlayBase, frame::kPlayUiBase, frame::kImageBase}) {
    RemoveUINode(0, layer, false);
  }
  CleanupQueuePRI(frame::kBattleQueue);
  // A recorded disconnect is left standing; any other value is replaced by the normal end of a
  // battle.
  if (global::DISCONNECT_LOCATION.String() != "BATTLE_DISCONNECT") {
    global::DISCONNECT_LOCATION.Set("END_BATTLE");
  }
}

// A newcomer's first battle is followed by a drama and not by a settlement.
void EndFirstBattle() {
  FinishNoviceStep(kFirstBattleStep);
  Node(frame::kImageBase).Remove();
  RemoveUINode(0, kBattleLayer, false);
  Node(frame::kLineupBackButton).Remove();
  Node(frame::kLineupScreen).Remove();
  Node(kSeniorForm + "_BGImage").Show();
  PlayDrama(kFirstBattleDrama, UI_FIRST_BATTLE_DRAMA_OVER);

  if (MusicIsOn()) {
    constexpr Text kMapMusic = "bgm_map_v1";
    PlayMusicDelay(0, kMapMusic, true);
    global::DISCONNECT_MUSIC.Set(kMapMusic);
  }
  // ProduceLine is a single shared param, so it is set anew before each send. The messages are
  // spaced 50 apart: three rules go out at 0, 50 and 100.
  for (Millis time = 0; const ProduceRule rule : ListAchievemtProduceRules("DEMO_BATTLE", true)) {
    param::ProduceLine.Set(rule);
    SendMessageToCityDelay(time, CITY_CREATE_PRODUCE_LINE_ALT);
    time += 50;
  }
}

// A record holds the attacker's score, and the player who replays it was the defender.
double BattleScore(BattleKind kind, Version version) {
  if (kind != BattleKind::kRankedReplay) return global::BATTLE_RESULT_NUM.Number();
  // The defender gets what the attacker's score leaves of 100, so an attacker's 30 becomes 70.
  const double score = 100 - GetScrambleChallengeRecordSquenceAssess(
                                 global::CURRENT_SCRAMBLE_ID.Int(), kAttackerSequence);
  // An exact 50 is the one score that depends on the version: live raises it to 51, the old
  // version keeps it.
  return score == 50 && version == Version::kLive ? 51 : score;
}

void AnnounceResult(bool lost, Version version) {
  PlaySound(0, lost ? "stage_lose" : "stage_win");
  // The first card of the attack formation speaks the line. Without a formation the sound above
  // still plays and only the voice is left out.
  const IdList formation = GetCapsuleListInFormation(kAttackFormation, 1);
  if (formation.empty()) return;
  RequestVoice(version == Version::kLive ? 4000 : 0, GetCardModelId(formation.front()),
               lost ? kDefeatLine : kVictoryLine);
}

// Names the opponent in a ranked battle, the player of the record in a ranked replay, and the
// chapter for every other kind.
std::string HeaderName(BattleKind kind) {
  switch (kind) {
    case BattleKind::kRanked:
      return global::PVP_ENEMY_NAME.String();
    case BattleKind::kRankedReplay:
      return GetQueriedPlayerName(
          GetScrambleChallengeRecordPlayerID(global::CURRENT_SCRAMBLE_ID.Int()));
    default:
      return GetChapterName(GetLevelToChapter(global::CURRENT_PASSID.Int()));
  }
}

void DrawHeader(BattleKind kind, Version version) {
  Sprite(0, kPage + "_shang", kPage, "zdjs-012").Anchor(0, 100).Pos(0, ScreenHeight());
  Sprite(0, kPage + "_xia", kPage, "zdjs-012").Anchor(0, 0).Pos(0, 0);
  const Node header = Sprite(0, kPage + "_dingbuBG", kPage, "zdjs-040")
                          .Anchor(0, 100)
                          .Pos(0, ScreenHeight() - 5000);
  const Node plate =
      Sprite(0, header + "_changjingBG", header, "zdjs-011").Anchor(0, 0).Pos(-2000, -3000);
  const Node name = Label(0, plate + "_Name", plate, "", 22)
                        .Caption(HeaderName(kind))
                        .Colour("IC_003")
                        .Outline(2000, "IC_002")
                        .Anchor(0, 50)
                        .Pos(15000, 30000);
  // Caption has already set the text, which is what has to be fitted into the box.
  if (IsAgainstPlayer(kind) && version == Version::kLive) name.Fit(225000, 62000);
  Sprite(0, "_changjingEName", plate, "settlement_nmd_002").Pos(160000, 15000);
}

}  // namespace

void ShowResultPage(Version version) {
  // Runs before the newcomer check, so both endings start with the battle's layers gone and the
  // replay flag off.
  LeaveBattle();
  const bool first_battle = NoviceStepIsOpen(kFirstBattleStep);
  RemoveUnusedTexturesDelay(0);
  if (first_battle) return EndFirstBattle();

  const BattleKind kind = CurrentBattleKind();
  const double score = BattleScore(kind, version);
  const Grade grade = GradeFor(score);
  // The score is written back because a ranked replay works it out from the record. Whoever reads
  // the globals from here on sees the same score and result as this page.
  global::BATTLE_RESULT_NUM.Set(score);
  global::BATTLE_RESULT.Set(grade.result);

  Node(frame::kBase + "_TopBase").Remove();
  // The header and the side layers name kPage as their parent, so it has to exist before they are
  // drawn.
  Backdrop(kPage, kBattleLayer, "IC_022", 500);
  AnnounceResult(grade.result == kLost, version);
  DrawHeader(kind, version);

  DrawOwnRows(kind, version);
  const double dealt = DrawOwnDamageBar(kind);
  DrawEnemyRows(kind, version);
  const double taken = DrawEnemyDamageBar(kind);
  // The fuller bar sets the delay. With 80 dealt and 35 taken, the grade waits for
  // DamageBarFilledAt(80).
  SendMessageForUIDelay(DamageBarFilledAt(std::max(dealt, taken)), UI_SETTLEMENT_GRADE);
}

}  // namespace sortie::battle_ui::settlement
