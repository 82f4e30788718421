// The base map: its frame and its plots, its refresh and its close.
#include "base/lists.h"
#include "base/serial_params.h"
#include "host/messages.h"
#include "host/texts.h"
#include "host/timers.h"
#include "kit/forms.h"
#include "kit/guide.h"
#include "kit/requests.h"
#include "kit/styles.h"
#include "protocol/globals.h"
#include "protocol/invoke_ids.h"
#include "protocol/invoke_slots.h"
#include "protocol/mouse_events.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"
#include "ui/BuildingUI/base_screen/plot.h"

namespace sortie::building_ui {
namespace {

constexpr UiMessageId UI_OLDER_BASE_SCREEN_CLOSED{34871};

// Only the current vintage pushes a back button here, and CloseBaseScreenAs pops one under the
// same condition. The two conditions must stay in step.
void DrawReturnButton(Vintage vintage) {
  const std::string name = kBaseLayer + "_BaseConstructionsReturnButton";
  if (vintage == Vintage::kCurrent) PushBackButton(name);
  Button(0, name, kBaseLayer, "zj-020")
      .Pos(ScreenWidth() - 8000, 62000)
      .Anchor(100, 50)
      .Z(200)
      .Keep(data::Sound, "Back")
      .OnClick(MOUSE_CLOSE_BASE_SCREEN);
}

// No module builds the strip's parent or answers its timer: both are left to the host.
void DrawCooldownStrip() {
  constexpr Cooldown kSkyNetCooldown = 1;
  constexpr Text kStrip = "gjd-019";
  constexpr Text kTimer = "SkyNetTime";
  constexpr Id kTick = 5003;

  const double seconds_left = GetCoolDownLeftTime(kSkyNetCooldown);
  // A cooldown that is over leaves neither a strip nor a timer.
  if (seconds_left <= 0) return;
  const std::string parent = kBaseLayer + "_BaseConstructionsBottom";
  const Node strip = Sprite(0, parent + "_SkyNetTime", parent, kStrip)
                         .Anchor(100, 100)
                         .Pos(PictureWidth("gjd-001") - 8000, PictureHeight("gjd-001") - 7000);
  Button(0, strip + "_Plus", strip, "zjm-024").Anchor(0, 0).Pos(-4000, 0).Scale(80);
  Sprite(0, strip + "_Icon", strip, "gjd-020").Anchor(0, 0).Pos(144000, 0);
  // The caption is asked for and set at once, so the label already shows the time left before the
  // timer first ticks.
  const Answer duration =
      Request(INVOKE_DURATION_TEXT_LONG_ALT, Slots({{slot::kDuration, seconds_left}}));
  const Node text = Label(0, strip + "_Text", strip, "", 20)
                        .Pos(PictureCentre(kStrip))
                        .Outline(2000)
                        .Caption(duration[slot::kDurationText].String());

  StartOneTimer(kTimer, true, 0);
  SetTimerProcessAtTimePoint(kTimer, 1000);
  // The cooldown is given in seconds and the timer is set with a thousand times that: 90 seconds
  // left become 90000.
  SetTimerTotalTime(kTimer, seconds_left * 1000);
  SetTimerMatureEventId(kTimer, kTick);
  // The timer carries the name of the label, not the label itself, so the name must stay that of
  // the text drawn above.
  SetTimerCustomData(kTimer, "TextLabel", text.name());
  BindTimerToUINode(0, kTimer, strip);
}

void DrawTitle(Text title) {
  constexpr Text kStrip = "gjd-002";
  const Node strip = Sprite(0, kBaseLayer + "_BaseConstructionsTextBottom", kBaseLayer, kStrip)
                         .Pos(ScreenWidth() / 2, ScreenHeight() - 54000)
                         .Anchor(50, 100);
  Label(0, strip + "_BaseConstructionsText", strip, title, 24)
      .Pos(PictureCentre(kStrip))
      .Outline(2000)
      .Colour("IC_003");
}

// The mode codes that make an item of the map's style a building.
std::vector<Text> BuildingMarkers(Vintage vintage) {
  std::vector<Text> markers{"HOST",         "ARMO_FACTORY",    "SILVER_FACTORY", "SILVER_STORE",
                            kHarbourMarker, "RECOVER_FACTORY", "LUCKY_FACTORY"};
  if (vintage == Vintage::kOlder) return markers;
  markers.push_back(kGeneratorMarker);
  // The aircraft generator counts as a building only once its achievement demand is met. Until
  // then DrawPlots passes over its item as it does over other unlisted ones.
  if (Ask(INVOKE_ACHIEVEMENT_DEMAND_MET, "PLAY_AIRCRAFT").Bool())
    markers.push_back(kAircraftGeneratorMarker);
  return markers;
}

// A plot is numbered by its item's index in the style, not by a running count. Skipped items leave
// gaps in the numbers, and a building keeps its node names when the set of markers changes between
// refreshes.
HarvestBubbles DrawPlots(Vintage vintage, bool refreshed) {
  const std::vector<Text> markers = BuildingMarkers(vintage);
  HarvestBubbles bubbles;
  for (const StyleItem item : ItemsOf(kBaseMapStyle)) {
    const std::string marker = item.ModeCode();
    if (!Contains(markers, marker)) continue;
    const Craft building = First(GetRoleCraftFromTag(item.SubTag()));
    // The fields are given by position, so this list must follow the order of the members of Plot.
    DrawPlot({item.index, item.Offset(), building, marker, vintage, refreshed}, bubbles);
  }
  return bubbles;
}

// The ring comes back for the building's new state.
void TapSelectionAgain() {
  // The click is sent to the button by its remembered name, as if the player had tapped it. An
  // empty name means that there is nothing to bring back.
  const std::string button = global::CURRENT_BUILDING_BUTTON.String();
  if (!button.empty()) ProcessUIObjectCustomEvent(0, button, kClick);
}

// The finger is placed by the screen's centre and not by the building's plot, so moving the host
// building in the map's style calls for new offsets here.
void GuideToHostBuilding() {
  if (!NoviceStepIsOpen(kUpgradeStep)) return;
  ShowGuide(200, {.father = kBaseLayer,
                  .words = "NoviceText020",
                  .finger = {ScreenWidth() / 2 - 30000, ScreenHeight() / 2 - 35000},
                  .box = GuideBoxOnTheRight(),
                  .box_type = "RIGHT"});
}

}  // namespace

// A refresh removes nothing: the new layer takes the place of the old one and all that it held.
void ShowBaseMapAs(Vintage vintage) {
  const bool current = vintage == Vintage::kCurrent;
  SendMessageForUIDelay(0, UI_BASE_SCREEN_SHOWN);
  if (current) global::DEVELOP_FORMULA_FUND.Set(kNoFund);
  // This must be asked before the backdrop is drawn: afterwards the layer exists in either case,
  // and a first opening would pass for a refresh.
  const bool refreshed = Node(kBaseLayer).Exists();

  Backdrop(kBaseLayer, kMainForm, kBaseDimming, 120);
  DrawReturnButton(vintage);
  SendMessageForUIDelay(0, UI_SHOW_SUB_CURRENCY_BAR);
  Sprite(0, kBaseMap, kBaseLayer, "gjd-007").Anchor(0, 0).Pos(0, 0);
  DrawCooldownStrip();
  DrawTitle(current ? GetClientShow("HelpInfo005") : "根据地");
  const HarvestBubbles bubbles = DrawPlots(vintage, refreshed);

  // This has to wait until DrawPlots has made the new buttons, because the click goes to one of
  // them by name.
  if (refreshed) TapSelectionAgain();
  StartHarvestTimer(bubbles);
  GuideToHostBuilding();
}

void ShowBaseMap() { ShowBaseMapAs(Vintage::kCurrent); }

// The produce line named in the message must be the watched one. DrawUpgradeBar and ArmConfirm
// both set that global, so the one that ran last decides which line refreshes the map. The redraw
// itself is left to a message.
void RefreshBaseMap() {
  const bool watched = param::CurrentLine.Int() == global::CURRENT_STRUCTURE_PRODUCELINE.Int();
  if (watched && Node(kBaseMap).Exists()) SendMessageForUIDelay(0, UI_REFRESH_BASE_MAP);
}

void CloseBaseScreenAs(Vintage vintage) {
  const bool current = vintage == Vintage::kCurrent;
  global::CURRENT_BUILDING_ID.Set(0);
  if (current) PopBackButton();
  for (const UiMessageId notice : {UI_BASE_STATE_NOTICE, UI_HARVEST_REFRESH, UI_BASE_REFRESH})
    SendMessageForUIDelay(0, notice);
  // The timers are closed before the layer goes, since the countdowns write to labels and bars
  // that are removed with it.
  for (const Text timer : {kPanelCountdown, kMapCountdown, kHarvestTimer}) CloseOneTimer(timer);
  Node(kBaseLayer).Remove();
  SendMessageForUIDelay(0, current ? UI_BASE_SCREEN_CLOSED : UI_OLDER_BASE_SCREEN_CLOSED);
  SendMessageForUIDelay(0, UI_HIDE_SUB_CURRENCY_BAR);
  // This last message is sent with a delay of 100, while the others here have none, so it comes
  // after them.
  SendMessageForUIDelay(100, UI_BASE_CLOSED_FOLLOW_UP);
}

void CloseBaseScreen() { CloseBaseScreenAs(Vintage::kCurrent); }

}  // namespace sortie::building_ui
