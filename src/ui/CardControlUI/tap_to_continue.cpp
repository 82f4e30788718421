// The taps that end a presentation.
#include "host/cards.h"
#include "host/messages.h"
#include "host/timers.h"
#include "kit/guide.h"
#include "kit/requests.h"
#include "protocol/forms.h"
#include "ui/CardControlUI/card_screens.h"
#include "ui/CardControlUI/count_ups.h"
#include "ui/CardControlUI/names.h"
#include "ui/CardControlUI/presentation.h"

namespace sortie::card_control_ui {
namespace {

constexpr UiMessageId UI_ACQUIRED_ITEM_TAPPED{35606};
constexpr UiMessageId UI_FIRST_CARD_DRAMA_ENDED{37010};
constexpr UiMessageId UI_NOVICE_SCREEN_REFRESH{43102};
constexpr Drama kFirstCardDrama = 2;

// The story goes on at once, so the cards that still wait are not shown.
void FinishFirstCardStep() {
  FinishNoviceStep(kFirstCardStep);
  global::CURRENT_GET_CARD_LIST.Set(BoxList());
  // The drama plays only if the battle step is open once the card step has been finished.
  if (NoviceStepIsOpen(kFirstBattleStep)) PlayDrama(kFirstCardDrama, UI_FIRST_CARD_DRAMA_ENDED);
}

// The novice steps are tried in order, and each returns. The detail screen, or the form that live
// play names instead, and the new-card flag are thus reached only when neither step is open.
void HandRoleCardOn(Version version, bool next_card_asked) {
  if (NoviceStepIsOpen(kFirstCardStep)) return FinishFirstCardStep();
  if (NoviceStepIsOpen(kFirstCardsSeenStep)) {
    // An empty queue answers with the novice's drama.
    if (!next_card_asked) SendMessageForUIDelay(0, UI_PRESENT_NEXT_CARD);
    return;
  }
  if (version == Version::kLive) {
    param::Form.Set("Novice");
  } else {
    SendMessageForUIDelay(0, UI_OPEN_CARD_DETAIL);
  }
  global::NEW_CARD_GET.Set(true);
}

// The parameter is set for every card, whatever its tag. An experience card leads on to its own
// detail only in the old version.
void HandCardOn(const Box& card, Version version, bool next_card_asked) {
  param::Card_ID.Set(card);
  const Id deploy_tag = GetCapsuledeployTag(card.Int());
  if (deploy_tag == kRoleCard) HandRoleCardOn(version, next_card_asked);
  if (deploy_tag == kExperienceCard && version == Version::kOld) {
    SendMessageForUIDelay(0, UI_OPEN_EXP_CARD_DETAIL);
  }
}

void HandItemOn(const Box& fund) {
  param::TYPE.Set(kAcquiredItem);
  param::FUND.Set(fund);
  SendMessageForUIDelay(0, UI_ACQUIRED_ITEM_TAPPED);
}

}  // namespace

void ContinueAfterReveal(Version version) {
  const bool live = version == Version::kLive;
  // Queued work and the count-up timers are ended before the layers they belong to are taken away.
  CleanupQueuePRI(kAcquisitionQueue);
  for (const CountUp& count : kCountUps) CloseOneTimer(count.timer);
  if (live) PopBackButton();
  Node(kRevealLayer).Remove();
  Node(kOpeningLayer).Remove();

  // Read before the card is handed on, because FinishFirstCardStep may empty the list. In the old
  // version this is false even with cards waiting, so HandRoleCardOn does the asking in the novice
  // step.
  const bool more_cards = live && !global::CURRENT_GET_CARD_LIST.List().empty();
  if (more_cards) SendMessageForUIDelay(0, UI_PRESENT_NEXT_CARD);

  const Node tapped = ClickedNode();
  // The tapped node carries what was revealed: its kind decides whether a card or a fund is read
  // from it. Any other kind hands nothing on.
  const Id acquired = tapped.Kept(data::TYPE).Int();
  if (acquired == kAcquiredCard) HandCardOn(tapped.Kept(data::Card_ID), version, more_cards);
  if (acquired == kAcquiredItem) HandItemOn(tapped.Kept(data::FUND));
  if (!live) return;

  AnnouncePresentationClosed();
  if (Node(kMainForm + "_NewBirdBG").Exists()) SendMessageForUIDelay(0, UI_NOVICE_SCREEN_REFRESH);
}

void CloseItemList() {
  Node(kItemListLayer).Remove();
  SendMessageForUIDelay(0, UI_ACQUISITION_REFRESH);
  AnnouncePresentationClosed();
}

// Removes the tapped node as well as the panel itself.
void CloseLevelUpPanel() {
  Node(kLevelUpPanel).Remove();
  ClickedNode().Remove();
  PopBackButton();
}

}  // namespace sortie::card_control_ui
