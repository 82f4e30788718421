// The gifts that cross a battle during the seasonal event. The battle screen handles the touches.
#include <algorithm>

#include "base/numbers.h"
#include "battle/CompetitionSkillTwo/handlers.h"
#include "battle/close_up.h"
#include "battle/playback.h"
#include "battle/seasonal_event.h"
#include "battle/unit_base.h"
#include "host/texts.h"
#include "kit/buildings.h"
#include "kit/requests.h"
#include "protocol/fx_messages.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "protocol/params.h"

namespace sortie::competition_skill_two {
namespace {

using namespace battle;

// The falling gift and the plane share it, as they share their carrier.
constexpr Text kCarrierQueue = "chrismas_acrossfly";
// Carriers wait half a second before they move; removal times have to allow for it.
constexpr Millis kCarrierStart = 500;

// However many rules give a thrown gift, one message is sent at most.
void OfferThrownGift(const IdList& rules) {
  const auto gives_one = [](ProduceRule rule) { return RuleHasTag(rule, gifts::kThrownTag); };
  if (std::ranges::any_of(rules, gives_one)) {
    SendMessageForCompetitionEffectDelay(0, FX_XMAS_GIFT_RICOCHET);
  }
}

// A kind that two rules give is twice as likely.
void OfferCarriedGift(const IdList& rules) {
  // Two falling rules and one plane rule make three offers, so the falling gift comes up two times
  // in three. A rule with both tags adds one of each. The test for empty keeps PickRandom from
  // having nothing to pick.
  std::vector<FxMessageId> offers;
  for (const ProduceRule rule : rules) {
    if (RuleHasTag(rule, gifts::kFallingTag)) offers.push_back(FX_XMAS_GIFT_FALLING);
    if (RuleHasTag(rule, gifts::kPlaneTag)) offers.push_back(FX_XMAS_GIFT_PLANE);
  }
  if (!offers.empty()) SendMessageForCompetitionEffectDelay(0, PickRandom(offers));
}

// Drops what an earlier gift left pending.
QueueScope RestartQueue(Text queue) {
  // The clean-up has to come before the new scope, or it would drop the work queued for the gift
  // now starting. Callers keep the returned scope in a variable until they are done.
  CleanupQueuePRI(queue);
  return QueueScope(queue);
}

// About half the throws go far, landing 500000 to 800000 away, while the others drop 50000 away on
// a steeper bend. Direction carries the sign, so both kinds mirror with the side.
void Throw(const Node& gift, Point2D start, double direction) {
  const bool far = random(1, 100) <= 50;
  const Point2D bend = GetRelativelyPointFrom2Point(
      {start.x, start.y + 100000}, {start.x + direction * 120000, start.y + 200000}, 150,
      direction * (far ? 100 : 150));
  const double reach = far ? random(500000, 800000) : 50000;
  gift.Run({ArcTo(3000, bend, {start.x + direction * reach, start.y - 400000}, far ? 800 : 500)});
  // Two turns of 1500 ms fill the 3000 ms of the arc, so the gift stops spinning as it lands.
  gift.Run({RotateBy(1500, 400), RotateBy(1500, 400)});

  // Growth ends with the arc in both cases: 3000 ms from the start for a far throw, or 2500 ms
  // after a delay of 500 for a near one.
  const Millis swells = far ? 0 : 500;
  gift.At(swells).Run({ScaleTo(3000 - swells, 70)});
}

// Both carried gifts use this one node name, which is why they also share a queue: starting one
// clears what the other left pending.
Node Carrier() {
  return Holder(0, kImageBase + "_chrismasgift_IMG", kImageBase).Z(800).Anchor(50, 100);
}

// The button shows a blank picture, so the player sees the gift and touches this area over it. It
// hangs on the carrier and moves along with it.
Node TouchArea(Text name, const Node& carrier) {
  const Point2D size = PictureCentre("sbtx-008");
  const Node button = Button(0, name, carrier, kBlankPicture).Size(size.x, size.y);
  button.Keep(data::click, 0);
  SetButtonClickDelay(0, button, 200);
  return button;
}

}  // namespace

void DispatchSeasonalGift() {
  // The rules are opened and the message parameters copied before any test, so this happens even
  // when no gift can drop. An occasion other than the two below offers nothing.
  const IdList rules = OpenSeasonalRules();
  CloneAllMessageParam();
  if (!BattleCanDropGifts() || !SeasonalEventIsOpen()) return;

  const std::string occasion = param::chrismas_type.String();
  if (occasion == "ricochet") OfferThrownGift(rules);
  if (occasion == "roleappear") OfferCarriedGift(rules);
}

void ShowRicochetGift() {
  const QueueScope queue = RestartQueue(gifts::kThrownQueue);
  const Unit unit = param::target_role.Int();
  // The gift starts from where the unit's figure stands in its close-up, 28000 to the right, at a
  // scale of 30 that Throw raises to 70.
  const std::string figure = CloseUp(unit).figure;
  const Point2D start{GetUIPos(figure, kX, true) + 28000, GetUIPos(figure, kY, true)};

  const Node gift = Button(0, kImageBase + "_christmas_gifts_parabola_IMG", kImageBase, "sdld-001");
  gift.Z(800).Scale(30).Keep(data::click, 0).Pos(start).OnPress(MOUSE_XMAS_GIFT_RICOCHET);
  CommonLog(Concat("X===", start.x));
  CommonLog(Concat("Y===", start.y));
  Throw(gift, start, SideOf(unit).direction());
}

void ShowFallingGift() {
  const QueueScope queue = RestartQueue(kCarrierQueue);
  const Node carrier = Carrier().Rotate(-30);
  carrier.Pos(ScreenWidth() / 2 + random(-300000, 300000), ScreenHeight() + 100000);
  Frames(0, kImageBase + gifts::kPictureSuffix, carrier, "christmasgift")
      .Loop(1000)
      .Pos(0, 0)
      .Scale(50);
  TouchArea(kImageBase + gifts::kButtonSuffix, carrier).OnClick(MOUSE_XMAS_GIFT_FALLING);

  // The fall would take 10000 ms, and five sways of 2000 ms match it. Removal at 8000 cuts it
  // short after 7500 ms, by which time an even fall has covered 600000 of the 800000.
  carrier.At(kCarrierStart)
      .Run({MoveBy(10000, 0, -800000)})
      .Run({MoveBy(1000, 150000, 0), MoveBy(1000, -150000, 0), Repeat(5)});
  // Starting from -30, each turn of 60 and back swings the gift between -30 and 30.
  carrier.Run({RotateBy(1000, 60), RotateBy(1000, -60), Repeat(5)}).RemoveAt(8000);
}

void ShowGiftPlane() {
  const QueueScope queue = RestartQueue(kCarrierQueue);
  const Node carrier = Carrier().Pos(-100000, ScreenHeight() / 2 + random(-150000, 150000));
  const Node plane =
      Sprite(0, carrier.name() + gifts::kPictureSuffix, carrier, "sdyt-001").Pos(0, 0);
  const Node button =
      TouchArea(carrier.name() + gifts::kButtonSuffix, carrier).OnPress(MOUSE_XMAS_GIFT_PLANE);

  // Duration and speed are drawn separately, but the distance is fixed at 1200000. With a flight
  // of 4000, the picture and the button both go at 4500, so no touch area outlives the plane.
  const Millis flight = random(4000, 6000);
  const double speed = random(2000, 3000);
  PlaySound(0, "jet_plane");
  carrier.At(kCarrierStart).Run({AccelerateBy(flight, 1200000, 0, speed)});
  plane.RemoveAt(kCarrierStart + flight);
  button.RemoveAt(kCarrierStart + flight);
}

}  // namespace sortie::competition_skill_two
