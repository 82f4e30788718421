// What the buttons of the two settlements do.
#include "base/lists.h"
#include "host/battle_flow.h"
#include "host/messages.h"
#include "host/texts.h"
#include "kit/battle_awards.h"
#include "kit/battle_kind.h"
#include "kit/chapter_modes.h"
#include "kit/forms.h"
#include "kit/guide.h"
#include "kit/node.h"
#include "protocol/battle_frame.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"
#include "ui/BattleUI/battle_screen.h"
#include "ui/BattleUI/preparation.h"

namespace sortie::battle_ui {
namespace {

// The kinds of chapter that have a screen of their own, by a word of their mode code.
struct ChapterScreen {
  Text word;
  UiMessageId opens;
  bool after_dummy_battles;
};
constexpr ChapterScreen kChapterScreens[] = {
    {"EXPANSION", UI_OPEN_RAID_SCREEN, true},
    {"AIRCRAFT", UI_OPEN_AIRCRAFT_CHAPTER_SCREEN, true},
    {"PRISON", UI_OPEN_PRISON_CHAPTER_SCREEN, true},
    {"SENIOR", UI_OPEN_SENIOR_CHAPTER_SCREEN, false},
};

// The chapters that end in the loading screen, by their whole mode code, and its target.
constexpr std::pair<Text, Id> kLoadingTargets[] = {{"GATHER_MARK", 108}, {"GATHER_MARK_NT", 110}};

const ChapterScreen* ScreenOf(Text word) {
  for (const ChapterScreen& screen : kChapterScreens) {
    if (screen.word == word) return &screen;
  }
  return nullptr;
}

void TearDownSettlement() {
  Node(frame::kSettlement).Remove();
  Node(frame::kImageBase).Remove();
  RemoveUINode(0, kBattleLayer, false);
}

void RebuildMainInterface() {
  CreateMainForms();
  Node(kDropDownButton).Show();
  TearDownSettlement();
}

void ReturnTo(UiMessageId screen) {
  RebuildMainInterface();
  SendMessageForUIDelay(0, screen);
}

// This and the next leave it to the host's screen change to remove the settlement.
void EndChapter(Text mode_code) {
  Node(kMainForm + "_ChapterStageditu").Remove();
  for (const auto& [code, target] : kLoadingTargets) {
    if (code == mode_code) {
      return EnterLoadingWithResource(100, target, global::LOADING_IMAGE_CURRENT.String());
    }
  }
  ExitBy("ForwardEnd");
}

void GoOnInChapter() {
  if (LevelCooldownRuns()) return ExitBy("ForwardContinue");
  SendMessageForUIDelay(0, UI_CONTINUE_CHAPTER);
}

void Continue(Level level, Text mode_code) {
  RemoveUnusedTexturesDelay(0);
  const Chapter chapter = GetLevelToChapter(level);
  param::Chapter_ID.Set(chapter);
  if (IsMonteCarloMode(mode_code)) {
    ReturnTo(UI_OPEN_MONTECARLO_SCREEN);
  } else if (level != Last(GetChapterLevel(chapter))) {
    GoOnInChapter();
  } else if (const ChapterScreen* screen = ScreenOf(ModeWord(mode_code, 2))) {
    ReturnTo(screen->opens);
  } else {
    EndChapter(mode_code);
  }
  ClearGuide();
}

}  // namespace

void ContinueAfterBattle() {
  const Level level = global::CURRENT_PASSID.Int();
  Continue(level, ModeCodeOfLevel(level));
}

void dormant::ContinueAfterBattle() { Continue(global::CURRENT_PASSID.Int(), ""); }

void ReplayBattle() {
  ClearBattleAwards();
  global::WUZHUANG_TO_AWARD_CARD.Set(BoxList{});
  global::NO_ITEM_LOOT.Set(true);
  global::BATTLE_REPLAY.Set(true);
  Node(frame::kSettlement).Remove();
  HideListedNodes();
  ShowLoadingPicture();
  RePlay();
  ClearGuide();
}

void AttackAgain() {
  Node(frame::kQuickSettlement).Remove();
  SendMessageForUIDelay(0, UI_SHOW_WAIT_BOX);
  const BoxList skill_cards = global::BACKUP_MAGIC_SKILL_CARD_ARRAY.List();
  if (!skill_cards.empty()) param::MagicSkill.Set(skill_cards);
  SetQueuePRI("Enter_The_Pass");
  ClearGuide();
  SendMessageToCardDelay(0, CARD_ATTACK_CURRENT_LEVEL);
  SetQueuePRI("");
  // Outgoing params outlive the handler, and a later attack must not fight with these skills.
  if (!skill_cards.empty()) param::MagicSkill.Set(BoxList{});
}

void OpenCardDetail() {
  const Card card = ClickedNode().Kept(data::CardID).Int();
  param::Card_ID.Set(card);
  if (GetCapsuledeployTag(card) == kExperienceCard) {
    return SendMessageForUIDelay(0, UI_OPEN_EXP_CARD_DETAIL);
  }
  global::NEW_CARD_GET.Set(true);
  param::Form.Set("Novice");
  SendMessageForUIDelay(0, UI_OPEN_CARD_DETAIL);
}

void LeaveRecordReplay() {
  TearDownSettlement();
  ClearAllSpriteFrames(0);
  SendMessageForUIDelay(0, UI_LEAVE_RECORD_REPLAY);
  SetBattleKind(BattleKind::kRanked);
}

void LeaveRankedSettlement() {
  TearDownSettlement();
  ExitBy("ScrambleSettlementExit");
}

void LeaveDummyBattle() {
  RemoveUnusedTexturesDelay(0);
  RebuildMainInterface();
  // A simulation's code is "_SIM_" and the chapter's code, so the second word has become the
  // fourth.
  const ChapterScreen* screen =
      ScreenOf(ModeWord(ModeCodeOfLevel(global::CURRENT_PASSID.Int()), 4));
  if (screen && screen->after_dummy_battles) SendMessageForUIDelay(0, screen->opens);
}

void ReturnToMonteCarlo() {
  const bool won = ClickedNode().Kept(data::Bool_Win).Bool();
  RebuildMainInterface();
  const Millis back = won ? ShowNotice(0, GetClientShow("MonteCarlo008")) : 0;
  Node(kMonteCarloScreen, back).Show();
  SendMessageForUIDelay(back, UI_MONTECARLO_REFRESH);
}

}  // namespace sortie::battle_ui
