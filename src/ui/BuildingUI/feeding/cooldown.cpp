// The wait between two feeds, and the offer to pay it off.
#include "base/lists.h"
#include "base/serial_params.h"
#include "host/texts.h"
#include "host/timers.h"
#include "kit/item_tile.h"
#include "kit/requests.h"
#include "protocol/game_ids.h"
#include "protocol/invoke_ids.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "ui/BuildingUI/feeding/feeding.h"
#include "ui/purchase.h"

namespace sortie::building_ui::feeding {
namespace {

// Both the cooldown and the rule that clears it carry the tag.
constexpr Tag kCooldownTag = 3771;
// The time left is read by this id, while FeedingCoolsDown searches by the tag, so both must point
// to the same cooldown.
constexpr Cooldown kFeedingCooldown = 402;

constexpr Text kButtonPicture = "wjpj-001";
constexpr Text kConfirmPanel = "Main_InterfaceForm_feeding_event_aircraft_confirm_base";
constexpr Text kDialogPicture = "dj-001";

ProduceRule ClearingRule() { return First(GetProduceRuleFromTag(kCooldownTag)); }

void DrawPrice(const Node& button) {
  const ResourceList costs = ui::CostsOf(ClearingRule());
  // FirstPrice needs at least one cost, so a rule without any shows no price.
  if (costs.empty()) return;
  const ui::Price price = ui::FirstPrice(costs);
  const Point2D middle = Within(kButtonPicture, 55, 30);
  // The amount ends and the icon begins at the same point, so they stay side by side however long
  // the number is.
  Label(0, button + "_Cost_Label", button, IntToString(price.amount), 20)
      .Colour(price.Affordable() ? "IC_003" : kShortfallColour)
      .Anchor(100, 50)
      .Pos(middle);
  Sprite(0, button + "_Cost_Icon", button, FundIcon(price.fund)).Anchor(0, 50).Pos(middle);
}

// Nobody heeds the ticks: the text stands until the screen is built again.
void DrawTimeLeft(const Node& button) {
  constexpr Text kTimer = "Feed_Timer";
  constexpr Id kTick = 6063;
  const double seconds = GetCoolDownLeftTime(kFeedingCooldown);
  // A height of 115 lies outside the picture, so the time stands clear of the button's own texts.
  // The clock ends where the text begins.
  const Point2D start = Within(kButtonPicture, 25, 115);
  Label(0, button + "_Time_Label", button, Ask(INVOKE_DURATION_TEXT_LONG, seconds).String(), 20)
      .Anchor(0, 50)
      .Pos(start);
  Sprite(0, button + "_Clock", button, "zj-003").Anchor(100, 50).Pos(start);
  StartOneTimer(kTimer, false, 0);
  SetTimerProcessAtTimePoint(kTimer, 1000);
  SetTimerMatureEventId(kTimer, kTick);
  // The timer counts in thousandths: 90 seconds left become 90000.
  SetTimerTotalTime(kTimer, seconds * 1000);
}

// Both buttons are set at the same point of the dialog, and the caller's anchor puts them on
// either side of it. The answer serves twice, in the button's name and as the word
// AnswerClearCooldown reads.
Node AnswerButton(const Node& dialog, Text answer, Text picture, Text caption_key) {
  const Node button = Button(0, Concat(kConfirmPanel, "_btn_", answer), dialog, picture)
                          .Pos(PictureWidth(kDialogPicture) / 2 + 2000, 20000)
                          .Keep(data::TYPE, answer)
                          .OnClick(MOUSE_FEEDING_CLEAR_COOLDOWN_ANSWER);
  Label(0, button + "_txt", button, GetClientShow(caption_key), 24).Pos(PictureCentre(picture));
  return button;
}

void AskToConfirm(ProduceRule rule) {
  // The layer covers the whole screen, lies high and takes the touches, so nothing beneath can be
  // tapped while the question is open.
  const Node root = Layer(0, kConfirmPanel, kScreen, "IC_014", ScreenWidth(), ScreenHeight())
                        .Anchor(50, 50)
                        .Pos(ScreenCentre())
                        .Z(1000)
                        .TakeTouches();
  const Node dialog = Sprite(0, root + "_bg", root, kDialogPicture).Pos(ScreenCentre());
  Label(0, dialog + "_title", dialog, GetClientShow("FoxAndHedgehog007"), 26)
      .Pos(Within(kDialogPicture, 50, 90));
  // This must be the same name that AnswerButton builds for "no", so that going back counts as
  // declining. AnswerClearCooldown pops the entry again.
  PushBackButton(root + "_btn_no");
  AnswerButton(dialog, "no", "kpxx-006", "ChallengeHuijing003").Anchor(0, 0);
  AnswerButton(dialog, "yes", "kpxx-039", "BtnYes").Anchor(100, 0).Keep(data::produce, rule);
}

}  // namespace

bool FeedingCoolsDown() { return !GetCooldownFromTag(kCooldownTag, true).empty(); }

void DrawCooldownButton(const Node& panel, Point2D place) {
  const Node button = Button(0, panel + "_FeedingCD_Button", panel, kButtonPicture)
                          .Pos(place)
                          .OnClick(MOUSE_FEEDING_CLEAR_COOLDOWN);
  ui::SteadyClicks(button);
  Label(0, button + "_Label", button, GetClientShow("FeedEvent_009"), 22)
      .Pos(Within(kButtonPicture, 50, 68));
  DrawPrice(button);
  DrawTimeLeft(button);
}

// There are three outcomes: an unmet demand ends it silently, a missing resource opens the sources
// of the first one lacking, and otherwise the player is asked to confirm.
void OfferToClearCooldown() {
  const ProduceRule rule = ClearingRule();
  if (!GetProduceLineDemand(rule, kAnyKind, kUnmetOnly).empty()) return;
  const ResourceList lacking = GetProduceLineConsume(rule, kAnyKind, kUnmetOnly);
  if (lacking.empty()) return AskToConfirm(rule);
  ShowItemSources(GetFundFromResourceStruct(lacking.front()));
}

void AnswerClearCooldown() {
  // The answer is read from the clicked button before the panel that holds it is removed. Only
  // "yes" orders the rule, but both answers close the panel.
  if (ClickedNode().Kept(data::TYPE).String() == "yes") ui::OrderRule(ClearingRule());
  PopBackButton();
  Node(kConfirmPanel).Remove();
}

}  // namespace sortie::building_ui::feeding
