// A new experience card on its plate, with its worth counting up.
#include <cmath>

#include "host/messages.h"
#include "host/texts.h"
#include "host/timers.h"
#include "kit/card_tile.h"
#include "kit/forms.h"
#include "kit/requests.h"
#include "ui/CardControlUI/card_screens.h"
#include "ui/CardControlUI/names.h"
#include "ui/CardControlUI/presentation.h"

namespace sortie::card_control_ui {
namespace {

constexpr Text kPanel = "Main_InterfaceForm_Senior_SameExpCardAccess";
constexpr Text kShade = "Main_InterfaceForm_Senior_SameExpCardAccess_Blacktucheng";
constexpr Text kPlate = "Main_InterfaceForm_Senior_SameExpCardAccess_Blacktucheng_Foodbotton";
constexpr Text kNumberSuffix = "_NumExp";

constexpr Text kTimer = "Exp_Timer";
constexpr Text kOpeningWorthKey = "yiyoujingyan";
constexpr Text kTotalTimeKey = "TotalTime";
constexpr Text kTypeKey = "type";

constexpr Millis kCountTime = 1000;
// The last stretch of the count already shows its end.
constexpr Millis kSettleTime = 50;
constexpr Id kTopLevel = 70;

double WorthAt(Card card, Id level) {
  return GetCardGenerateAbsorbExpEx(card, 1, kLevelCategory, level, 0);
}

// The button lies at 880, under the shade at 890. Both change at kCountTime, when the button gets
// its event and the shade stops taking touches, so a tap cannot close the card during the count.
void AwaitPress(Card card) {
  const Node button = FillScreen(Button(0, kPanel + "_closeBtn", kPanel, "ck-028"))
                          .Z(880)
                          .TakeTouches()
                          .Keep(data::Card_ID, card);
  PushBackButton(button);
  button.At(kCountTime).OnPress(MOUSE_EXP_CARD_CLOSE);
  Backdrop(kShade, kPanel, "IC_022", 890).At(kCountTime).TakeTouches(false);
}

void WriteTitles(Card card) {
  Label(0, kShade + "_NextTitle", kShade, GetClientShow("SameExpCard001"), 36)
      .Pos(ScreenWidth() / 2, ScreenHeight() - 50000);
  Label(0, kShade + "_Title", kShade, GetClientShow("SameExpCard002", {GetCardName(card)}), 24)
      .TextBox(450000, 200000)
      .Anchor(50, 100)
      .Pos(ScreenWidth() / 2, ScreenHeight() - 90000);
}

void ServeCard(Card card) {
  constexpr Text kPicture = "ts-005";
  constexpr Id kValueGroup = 30;
  Sprite(0, kPlate, kShade, kPicture).Pos(ScreenCentre());
  Sprite(0, kPlate + "_Foodbotton", kPlate, WornPortrait(card)).Pos(PictureCentre(kPicture));

  const Id level = GetCardLv(card);
  // Below level 70 the worth at level 1 is taken off: with 300 at level 1 and 1000 now, the label
  // opens at 700. At level 70 the whole worth is shown.
  const double gained = WorthAt(card, level) - (level == kTopLevel ? 0 : WorthAt(card, 1));
  const Node row = Holder(0, kPlate + "_sign2", kPlate).Pos(PictureWidth(kPicture) / 2, -30000);
  PictureLabel(0, kPlate + kNumberSuffix, row, IntToString(gained), "num-one_tank_food")
      .InFlow(kValueGroup);
  Sprite(0, kPlate + "_ExpIcon", row, "swk-011").InFlow(kValueGroup);
  row.Arrange(kValueGroup, kRowCentred, 15000);
}

void StartCount(Card card) {
  StartOneTimer(kTimer, false, 0);
  SetTimerProcessAtTimePoint(kTimer, 1);
  SetTimerMatureEventId(kTimer, kExperienceTick);
  SetTimerTotalTime(kTimer, kCountTime);
  SetTimerCustomData(kTimer, kOpeningWorthKey, WorthAt(card, GetCardLv(card)));
  SetTimerCustomData(kTimer, data::Card_ID, card);
  SetTimerCustomData(kTimer, kTotalTimeKey, kCountTime);
  // The ticks read this from the timer, not from the parameter, so the choice made at opening
  // holds for the whole count.
  if (param::Type.String() == kFirstExpCard) SetTimerCustomData(kTimer, kTypeKey, kFirstExpCard);
}

// A first card counts from 0 up to its worth at opening: 800 with 250 of 1000 ms left gives 800 -
// 200 = 600. Other cards have their level read anew on each tick, and at level 70 show their full
// worth without counting.
double CountedSoFar(Text timer) {
  const Millis left = std::floor(GetTimerLeftTime(timer));
  const Millis total = GetTimerCustomData(timer, kTotalTimeKey).Number();
  const double worth = GetTimerCustomData(timer, kOpeningWorthKey).Number();
  if (GetTimerCustomData(timer, kTypeKey).String() == kFirstExpCard) {
    return left <= kSettleTime ? worth : worth - worth * left / total;
  }

  const Card card = GetTimerCustomData(timer, data::Card_ID).Int();
  // Ends on GetAbsorbeCapsuleExp rather than on the computed count, so the number does not depend
  // on how close to zero the last tick falls.
  if (left <= kSettleTime) return GetAbsorbeCapsuleExp(card);
  const Id level = GetCardLv(card);
  if (level == kTopLevel) return WorthAt(card, level);
  return WorthAt(card, level) - worth + worth * (1 - left / total);
}

}  // namespace

// Order matters: AwaitPress makes the shade that the titles, the plate and the prompt hang from,
// and ServeCard makes the label that the ticks rewrite, so the timer starts last.
void ShowExperienceCard() {
  const Card card = param::Card_ID.Int();
  Backdrop(kPanel, kSeniorForm, "IC_002", 999);
  AwaitPress(card);
  WriteTitles(card);
  ServeCard(card);
  Sprite(0, kShade + "_mengmeizi", kShade, "kpxx-055").Anchor(0, 0).Pos(0, 0);
  PromptBar(kCountTime, kShade).Z(kPromptBarZ);
  StartCount(card);
}

// Overwrites the caption that ServeCard wrote. The card and its opening worth come from the
// timer's data, and fractions are dropped.
void CountExperience() {
  Node(kPlate + kNumberSuffix).Caption(IntToString(std::floor(CountedSoFar(GetCurTimerName()))));
}

// The timer goes first, so that no tick looks for a label that has gone with the panel.
// PopBackButton undoes the push in AwaitPress, so the two must stay paired.
void CloseExperienceCard() {
  CloseOneTimer(kTimer);
  Node(kPanel).Remove();
  PopBackButton();
  if (Node(kMonteCarloScreen).Exists()) SendMessageForUIDelay(0, UI_MONTECARLO_REFRESH);
}

}  // namespace sortie::card_control_ui
