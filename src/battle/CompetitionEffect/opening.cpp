/*
 * Schedules a battle's opening in one pass: almost nothing waits, each node step, sound and
 * message being given its own moment in milliseconds. PlayOpening resets the battle, shows the
 * frame, has the bases built, then plays the cross wipe for a senior battle or the shutters for
 * others. Either show returns its end time, and FinishOpening hangs the boss warning, the hold on
 * the record and the units' move-in on it. The gift's phase and duel are left in globals, where
 * the move-in reads them.
 */
#include "battle/CompetitionEffect/opening.h"

#include "base/numbers.h"
#include "battle/CompetitionEffect/battle_globals.h"
#include "battle/CompetitionEffect/director.h"
#include "battle/playback.h"
#include "battle/seasonal_event.h"
#include "host/audio.h"
#include "host/texts.h"
#include "kit/battle_kind.h"
#include "kit/buildings.h"
#include "kit/chapter_modes.h"
#include "kit/requests.h"
#include "protocol/battle_frame.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/ui_messages.h"

namespace sortie::competition_effect {
namespace {

using namespace battle;
using enum BannerPiece;

constexpr Millis kBossWarningTime = 2200;
constexpr Millis kGermanDialogueTime = 3000;
constexpr Level kLevelWithOwnMusic = 346003;

// Gives back a node in both cases, so the same choreography can be chained onto a piece that was
// waiting hidden and one that is built on the spot.
Node BringIn(BannerPiece piece, Millis time, Pieces pieces) {
  return pieces == Pieces::kSelfBuilt ? BuildPiece(piece, time) : PieceNode(piece, time).Show();
}

void ShowBackground(Millis time) {
  for (const Text node : {frame::kFarView, frame::kMiddleView, frame::kCloseView, kImageBase}) {
    Node(node, time).Show();
  }
}

void StartMusic(Millis time, Text music) {
  if (MusicIsOn()) PlayMusicDelay(time, music, true);
}

// The shutters' sounds count as music.
void MoveShutters(Millis time, Text sound, Millis duration, double inward) {
  if (MusicIsOn()) PlaySoundEffectDelay(time, sound, false);
  // The two move by opposite amounts: a positive inward brings them together, and the same amount
  // negated takes them back to where they began.
  PieceNode(kUpperShutter, time).Run({MoveBy(duration, 0, -inward)});
  PieceNode(kLowerShutter, time).Run({MoveBy(duration, 0, inward)});
}

// Each piece is shown before it moves, so its two offsets differ: the sides appear at 700 and move
// at 1500 for 300 ms. The cross is thus complete at 1800, before the start word comes at 2000.
void AssembleCross(Millis start, Pieces pieces) {
  const auto fly_in = [&](BannerPiece piece, Millis shown, Millis moved, const UIAction& move) {
    BringIn(piece, start + shown, pieces).At(start + moved).Run({move});
  };
  BringIn(kEmblem, start, pieces).Run({FadeIn(200)});
  fly_in(kLowerLeft, 0, 200, AccelerateBy(600, 0, -800000, 0));
  fly_in(kUpperRight, 0, 200, AccelerateBy(600, 0, 800000, 0));
  fly_in(kUpperLeft, 200, 700, AccelerateBy(600, 0, 800000, 0));
  fly_in(kLowerRight, 200, 700, AccelerateBy(600, 0, -800000, 0));
  fly_in(kLeftSide, 700, 1500, AccelerateBy(300, 400000, 0, 0));
  fly_in(kRightSide, 700, 1500, AccelerateBy(300, -400000, 0, 0));
  BringIn(kStartWord, start + 2000, pieces)
      .Run({ScaleTo(350, 300), ScaleTo(100, 180), ScaleTo(100, 200)});
}

Text LevelMusic() {
  const Level level = GetCurLevel();
  // Tested first, so this level keeps its track whatever its mode code says.
  if (level == kLevelWithOwnMusic) return "embrace";
  const TextList words = StringToken(ModeCodeOfLevel(level), "_");
  return Contains(words, "AIRCRAFT") ? "air_sky" : kBattleMusic;
}

void ShowFrame() {
  for (const Text layer : kFrameLayers) Node(layer).Show();
  StoreFieldZoom();
  // Comes after the layers are shown. ShowBackground brings the close view back later, once the
  // shutters or the wipe can cover the change.
  Node(frame::kCloseView).Hide();
  BuildBaseButton();
}

// Of several rules with the gift's tag the last one counts.
double GiftsOwned(Tag gift) {
  // Stays 0 if no rule carries the tag, which the draw then takes as owning none.
  double owned = 0;
  for (const ProduceRule rule : GetProduceRuleFromTag(gifts::kRuleTag)) {
    if (!RuleHasTag(rule, gift)) continue;
    // The first resource the rule demands stands for the gift, and the player's stock of it is the
    // count.
    const ResourceStruct demand = First(GetProduceLineDemand(rule, kQuestKind, kMetOrNot));
    owned = GetOwnedValueAccordingResourceStruct(demand, kQuestKind);
  }
  return owned;
}

// Picks the phase and the duel in which a seasonal gift may show: early, until the player has two.
void DrawSeasonalGift() {
  const bool wide = GiftsOwned(gifts::kPlaneTag) + GiftsOwned(gifts::kFallingTag) > 1;
  const double draw = random(1, wide ? 100 : 20);
  // A narrow draw ends at 20, so the first test holds and the stage is 1. A wide draw of 45 gives
  // stage 2, and one of 85 gives stage 3.
  const int stage = draw <= 30 ? 1 : draw <= 70 ? 2 : 3;
  // The move-in looks for a duel with exactly this number in the drawn phase. If 15 is drawn and
  // the phase has 6 duels, there is no gift, so the wide range also makes gifts rarer.
  const double attack = random(1, wide ? 20 : 8);
  global::CHRISMAS_STAGE_NUM.Set(stage);
  global::CHRISMAS_RICOCHET_PROBABILITY.Set(3);
  global::CHRISMAS_ATTACK_COUNT.Set(attack);
  CommonLog(Concat("seasonal stage ", stage));
  CommonLog(Concat("seasonal attack ", attack));
}

}  // namespace

void ResetForBattle(Millis dialogue_time) {
  ResetBattleGlobals(dialogue_time);
  StopPlayMusic();
  Node(frame::kBottomFrame).Hide();
  CommonLog("opening show");
}

void PrepareBoard() {
  if (GetCompetitionTurn() == 5) ExplainOnClick(Node(frame::kPhaseButton), "Paoji");
  global::BATTLE_END_HIDE.Set(BoxList{frame::kPhaseButton, frame::kTerrainButton});
  // The relay splits the 2000 ms into five steps of 400, so the bases are built just as the first
  // pieces appear.
  SendByRelay(kOpeningStart, FX_BUILD_UNIT_BASES);
}

void CloseLoadingPicture(Millis time) { SendMessageForUIDelay(time, UI_BATTLE_LOADING_CLOSE); }

// Must run before PlayShutters, which reaches the shutters and the banner by name and does not
// build them.
void BringInShutters(Pieces pieces) {
  for (const BannerPiece piece : kShutterPieces) BringIn(piece, kOpeningStart, pieces);
}

// Runs on fixed times, unlike the cross wipe, which takes its start from the caller. The shutters
// meet at 7000, part from 8450 and are gone at 8800, the end that is returned.
Millis PlayShutters(Text music) {
  constexpr Millis kBannerLeaves = 8100;
  constexpr Millis kShuttersOpen = kBannerLeaves + 350;
  constexpr Millis kEnd = kShuttersOpen + 350;
  const double travel = ScreenHeight() / 2 + 29000;

  MoveShutters(kShuttersClose, "flame_close", 500, travel);
  PlaySound(6850, "scene_change01");
  const Node banner = PieceNode(kStartBanner, 7000).Run({MoveBy(350, ScreenWidth(), 0)});
  Node(frame::kStartWords, 7350)
      .Run({ScaleTo(350, 125), ScaleTo(100, 100)})
      .Run({FadeTo(350, 255)});
  // The scene is changed at 7500, while the shutters are closed.
  ShowBackground(7500);
  // A second move of one screen width in the same direction carries the banner on and out, and it
  // is removed when that move ends at 8450.
  banner.At(kBannerLeaves).Run({MoveBy(350, ScreenWidth(), 0)}).RemoveAt(kShuttersOpen);

  MoveShutters(kShuttersOpen, "flame_open", 350, -travel);
  PieceNode(kUpperShutter, kEnd).Remove();
  PieceNode(kLowerShutter, kEnd).Remove();
  StartMusic(kEnd, music);
  return kEnd;
}

Millis PlayCrossWipe(Millis start, Pieces pieces) {
  const bool prebuilt = pieces == Pieces::kPrebuilt;
  const Millis wipe_start = start + 2500;
  const Millis end = start + 3900;

  const Node backdrop = BringIn(kBackdrop, start, pieces);
  const Node cross = BringIn(kCross, start, pieces);
  if (prebuilt) RequestSound(start, "tile_open");
  AssembleCross(start, pieces);

  cross.At(wipe_start).Run({MoveBy(500, -400000, 0)});
  // A prebuilt wipe is shown early and waits, while a self-built one is made only when it has to
  // move. Both set off at wipe_start, and the move of 1250 ms is over 150 ms before the wipe is
  // removed.
  const Node wipe = BringIn(kBlackWipe, prebuilt ? start + 700 : wipe_start, pieces);
  wipe.At(wipe_start).Run({MoveBy(1250, -3 * ScreenWidth(), 0)});
  ShowBackground(wipe_start);
  // Goes at the moment the background appears, so that one replaces the other without a gap.
  backdrop.RemoveAt(wipe_start);
  RemoveUINode(wipe_start + 500, cross, false);
  wipe.RemoveAt(end);
  StartMusic(end, "mc_battle");
  return end;
}

void FinishOpening(Millis banner_end) {
  // The boss flag counts in a stage battle only; for other kinds it is ignored, whatever it holds.
  const bool has_boss = CurrentBattleKind() == BattleKind::kStage && global::PASS_BOSS_BOOL.Bool();
  CommonLog(has_boss ? "boss battle" : "no boss");
  if (has_boss) SendByRelay(banner_end, FX_BOSS_WARNING);

  const Millis end = has_boss ? banner_end + kBossWarningTime : banner_end;
  // The record is held up to the moment the units move in, and the move-in then adds a delay of
  // its own. After shutters ending at 8800, a boss puts both at 11000.
  delayProcessNextCompetitionProto(end);
  SendMessageForCompetitionEffectDelay(end, FX_UNITS_MOVE_IN);
  ClearSettlementLists();
}

void PlayOpening() {
  ResetForBattle(global::IS_GERMAN_BOOL.Bool() ? kGermanDialogueTime : kDialogueTime);
  const QueueScope queue;
  ShowFrame();
  PrepareBoard();

  if (IsSeniorBattle()) {
    CloseLoadingPicture(kOpeningStart);
    FinishOpening(PlayCrossWipe(kOpeningStart, Pieces::kPrebuilt));
  } else {
    BringInShutters(Pieces::kPrebuilt);
    // Closed only when the shutters start to shut, whereas the cross wipe begins as soon as the
    // picture goes.
    CloseLoadingPicture(kShuttersClose);
    FinishOpening(PlayShutters(LevelMusic()));
  }
  // Runs at once although the show has only been scheduled, so the numbers are stored before the
  // delayed move-in reads them.
  DrawSeasonalGift();
  global::BOOL_AIR_IN_BATTLE.Set(false);
}

}  // namespace sortie::competition_effect
