// The banner across the raid screen: the commander, the money, and the fuel with its recovery.
#include <cmath>

#include "base/serial_params.h"
#include "host/crafts.h"
#include "host/texts.h"
#include "host/timers.h"
#include "kit/card_tile.h"
#include "kit/item_tile.h"
#include "protocol/game_ids.h"
#include "protocol/invoke_ids.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "ui/AssaultUI/handlers.h"
#include "ui/AssaultUI/ids.h"
#include "ui/AssaultUI/stages.h"

namespace sortie::assault_ui {
namespace {

constexpr Text kBanner = "Main_InterfaceForm_TuxiUpBanner";
constexpr Text kFuelPanel = "Main_InterfaceForm_TuxiUpBanner_ProcessBarDoll1";
constexpr Text kRecoveryLabel = "TuxRecovery_Label";
constexpr Text kRecoveryTimer = "Assault_Oil_Timer";
constexpr Text kBannerPicture = "zjm-046";
constexpr Text kPlainHead = "zjm-001";

constexpr Fund kAirFuel = 406;
// Fuel is held in hundredths of a point.
constexpr double kFuelPoint = 100;
constexpr Millis kMinute = 60000;
constexpr Millis kHour = 60 * kMinute;

// Rounds down, so 1299 hundredths are still 12 points.
double WholePoints(double fuel) { return std::floor(fuel / kFuelPoint); }

// Nothing when the fuel is full or does not come back.
std::optional<double> HoursToNextPoint(Fund fuel) {
  const double amount = getFundValue(fuel);
  if (amount >= getFundBoundValue(fuel)) return std::nullopt;
  const double speed = GetFundAddSpeed(fuel);
  if (speed <= 0) return std::nullopt;
  // Measures to the next whole point, not to full. With 1250 held and a speed of 25 an hour, the
  // next point is at 1300 and takes 50 / 25 = 2 hours. An amount of exactly 1200 also aims at
  // 1300, so the wait is never 0.
  return ((WholePoints(amount) + 1) * kFuelPoint - amount) / speed;
}

// Rounds up, so a wait of 1.2 hours reads as 2 and a wait of a few minutes as 1, not 0.
std::string RecoveryText(Text key, double hours) {
  return GetClientShow(key, {IntToString(std::ceil(hours))});
}

Node PlaceOnBanner(const Node& node, double x) {
  return node.Anchor(0, 50).Pos(x, PictureHeight(kBannerPicture) / 2 - 3000);
}

Node DrawHeadButton() {
  constexpr Text kHead = "UpBanner_BattleForm_PlayerHead";
  const bool uniformed = Request(INVOKE_UNIFORM_CHANGE_UNLOCKED).Primary().Bool();
  const Node head = Button(0, kHead, kBanner, uniformed ? "zjm-088" : kPlainHead);
  const std::string chosen = Request(INVOKE_CRAFT_HEAD_PICTURE).Primary().String();
  // Drawn under the same name before anything else is set, so the place, drag range and click
  // handler below apply to whichever picture ends up there.
  if (!chosen.empty()) Button(0, kHead, kBanner, chosen);
  PlaceOnBanner(head, 0);
  SetButtonSuspendDragRange(0, head, 15000, 25000);
  return head.OnClick(MOUSE_BANNER_HEAD);
}

void DrawExperience(const Node& head) {
  constexpr Text kTrack = "zjm-009";
  const double needed = GetCraftMaxExp(kCommanderCraft);
  // A needed amount of 0 would divide by zero, so it shows as 0. Rounding down keeps 999 of 1000
  // at 99%, and 100% appears only when the level's experience is complete.
  const double percent = needed == 0 ? 0 : std::floor(GetCraftExp(kCommanderCraft) / needed * 100);
  const double middle = PictureHeight(kTrack) / 2;
  const Node bar = ProgressBar(0, head + "_ProcessBar", head, kTrack, "zjm-008")
                       .Anchor(0, 100)
                       .Pos(PictureWidth(kPlainHead), PictureHeight(kPlainHead))
                       .Fill(percent);
  Sprite(0, bar + "_ExpIcon", bar, kExperienceIcon).Anchor(0, 50).Pos(0, middle).Scale(65);
  Label(0, bar + "_ExpNum", bar, Concat(percent, "%"), 16)
      .Anchor(100, 50)
      .Pos(PictureWidth(kTrack) - 5000, middle)
      .Outline(0)
      .Align(2);
}

void DrawLevel(const Node& head) {
  // Measured from the plain head even when another picture is shown, so the level and the
  // experience bar keep their places whichever head is drawn.
  const double left = PictureWidth(kPlainHead);
  Sprite(0, head + "_LvIcon", head, "zjm-007").Anchor(0, 0).Pos(left + 3000, -2000);
  Label(0, head + "_Text", head, Concat(GetCraftLv(kCommanderCraft)), 20)
      .Anchor(0, 0)
      .Pos(left + 53000, -2000)
      .Colour("SC_003")
      .Outline(2000);
}

// Returns the label so that the caller can add to it: the money gets an outline and keeps its fund
// number, the fuel stays plain.
Node DrawAmount(const Node& panel, Text panel_picture, Text amount) {
  const Point2D centre = PictureCentre(panel_picture);
  return Label(0, panel + "_Text", panel, amount, 22).Pos(centre.x - 3000, centre.y);
}

Node DrawFundIcon(const Node& panel, Text panel_picture, Fund fund) {
  return Sprite(0, panel + "_Icon", panel, FundIcon(fund))
      .Anchor(0, 50)
      .Pos(PictureWidth(panel_picture) - 30000, PictureHeight(panel_picture) / 2);
}

void DrawMoney() {
  constexpr Text kPicture = "zjm-045";
  const Node panel =
      PlaceOnBanner(Sprite(0, kBanner + "_ProcessBarDiamond", kBanner, kPicture), 266000);
  DrawAmount(panel, kPicture, IntToString(getFundValue(kRaidMoney)))
      .Outline(2000, "IC_002")
      .Keep(data::Money, kRaidMoney);
  // The press is taken by this blank button over the amount; the panel itself is a sprite without
  // a handler.
  Button(0, panel + "_showBT", panel, kBlankPicture, "", 22)
      .Anchor(0, 0)
      .Pos(20000, 5000)
      .Size(100000, 20000)
      .OnPress(MOUSE_BANNER_MONEY);
  DrawFundIcon(panel, kPicture, kRaidMoney);
}

void DrawFuel(Fund fuel) {
  constexpr Text kPicture = "tck-008";
  // The fuel's fund number is kept on the panel because TickFuelRecovery reads it back from there
  // long after the parameter that named it may have changed.
  const Node panel = PlaceOnBanner(Sprite(0, kFuelPanel, kBanner, kPicture), 480000)
                         .Keep(data::Money_Type, param::Money_Type.Get());
  // Both numbers are whole points: 1250 held of a bound of 12000 shows as "12/120".
  DrawAmount(panel, kPicture,
             Concat(WholePoints(getFundValue(fuel)), "/", WholePoints(getFundBoundValue(fuel))));
  DrawFundIcon(panel, kPicture, fuel).Scale(60);
}

void StartRecovery(double hours) {
  const Node label = Label(0, kRecoveryLabel, kBanner, RecoveryText("AssaultText009", hours), 18)
                         .Pos(650000, 10000)
                         .Anchor(0, 0)
                         .Outline(2000)
                         .Colour("SC_050");
  if (Request(INVOKE_EXTRA_ATTRIBUTE_MODE).Primary().Bool()) label.Fit(290000, 40000);

  // The timer is started before its settings are made, and is tied to the label it serves.
  StartOneTimer(kRecoveryTimer, true, 0);
  SetTimerProcessAtTimePoint(kRecoveryTimer, kMinute);
  SetTimerMatureEventId(kRecoveryTimer, kFuelTick);
  // Whole hours, and longer than the wait itself: 1.5 hours give a timer of 2 hours, and exactly 2
  // hours give 3.
  SetTimerTotalTime(kRecoveryTimer, (std::floor(hours) + 1) * kHour);
  BindTimerToUINode(0, kRecoveryTimer, label);
}

}  // namespace

// The banner comes first because everything else hangs on it, and the head comes before the
// experience and the level, which are its children. The caller must have put the fuel's fund
// number in param::Money_Type. The recovery label and its timer are made only when there is a wait
// to show.
void BuildTopBanner() {
  Node(kBottomFrame).Hide();
  Sprite(0, kBanner, kRaidScreen, kBannerPicture)
      .Anchor(0, 100)
      .Pos(0, ScreenHeight() + 5000)
      .Z(799);
  const Node head = DrawHeadButton();
  DrawExperience(head);
  DrawLevel(head);
  DrawMoney();

  const Fund fuel = param::Money_Type.Int();
  DrawFuel(fuel);
  if (const auto hours = HoursToNextPoint(fuel)) StartRecovery(*hours);
}

// Works the wait out again from the fuel now held instead of counting down, so fuel spent or
// gained in the meantime is taken into account. Once there is no wait left, the label goes.
void TickFuelRecovery() {
  const Node panel(kFuelPanel);
  const Fund fuel = panel.Exists() ? panel.Kept(data::Money_Type).Int() : kNoFund;
  const Node label(kRecoveryLabel);
  if (const auto hours = HoursToNextPoint(fuel)) {
    label.Caption(RecoveryText(fuel == kAirFuel ? "AssaultTextAir003" : "AssaultText009", *hours));
  } else {
    label.Remove();
  }
}

// The head, the money, the fuel and the recovery label were all made beneath this node, so it is
// the only one named here.
void RemoveTopBanner() { Node(kBanner).Remove(); }

}  // namespace sortie::assault_ui
