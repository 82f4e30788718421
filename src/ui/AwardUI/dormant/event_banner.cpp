// A sparkling banner for the limited-time events, and a popup that lists them.
#include "base/calendar.h"
#include "base/optional_functions.h"
#include "base/serial_params.h"
#include "host/shop.h"
#include "host/texts.h"
#include "host/timers.h"
#include "kit/requests.h"
#include "kit/styles.h"
#include "protocol/forms.h"
#include "protocol/invoke_ids.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "ui/AwardUI/mission_screen.h"
#include "ui/controls.h"

namespace sortie::award_ui::dormant {
namespace {

constexpr Tag kLimitedTimeTag = 701;

constexpr Text kMainScreen = "Main_InterfaceFormBG_BG_BG_2";
constexpr Text kBanner = "Main_InterfaceFormBG_BG_BunnerButton";
constexpr Text kBannerPicture = "zjm-028";
constexpr Text kPopup = "Main_InterfaceFormBG_BG_BunnerButton_showBT_Bottom";

// One star on the banner: the scale it swells to and the angle it turns by in each twinkle. The
// name is a suffix to the banner's own, so two stars with the same suffix would get the same node
// name.
struct Sparkle {
  Text name;
  Point2D place;
  double peak, turn;
};
constexpr Sparkle kSparkles[] = {{"_firststar", {12000, 55000}, 60, 60},
                                 {"_Secondstar", {30000, 68000}, 35, -30},
                                 {"_thirdstar", {70000, 20000}, 45, 30}};

struct Advert {
  std::string title, picture, type;

  // What the campaign's styles do not give stays as the campaign before left it.
  void Update(Campaign campaign) {
    // A later style overwrites what an earlier one gave, item by item, so title, picture and type
    // may come from different styles.
    for (const Style style : StylesOfTags(GetCampaignTypeTags(campaign))) {
      if (const StyleItem item = FirstItem(style, "EVENT_TITLE")) title = item.Words();
      if (const StyleItem item = FirstItem(style, "TITLE")) picture = item.Picture();
      if (const StyleItem item = FirstItem(style, "EVENT_TYPE")) type = item.Words();
    }
  }
};

// The words are worked out once, when the entry is drawn; an open popup does not count down.
std::string TimeLeftText(Campaign campaign) {
  const double left = DiffTime(GetCampaignCurrentEndTime(campaign), GetCurrentTime());
  return Ask(INVOKE_DURATION_TEXT_LONG, left).String() + GetClientShow("WorkFinish003");
}

// Nothing handles its ticks, and it outlives the popup.
void StartEventTimer(Text type) {
  // The name depends on the type alone, so two entries of the same type ask for a timer of the
  // same name.
  const std::string timer = Concat("Evnet_Home_Timer", type);
  StartOneTimer(timer, false, 0);
  SetTimerProcessAtTimePoint(timer, 1000);
  SetTimerTotalTime(timer, 864000000);
  SetTimerMatureEventId(timer, 0);
  SetTimerCustomData(timer, "Father", kMainScreen + "_UpBanner");
  SetTimerCustomData(timer, "Label", 0);
}

void DrawEntry(int index, Campaign campaign, const Advert& advert) {
  // Entries fill two columns, left to right and then downwards: index 0 lands at 17000, 170000,
  // index 1 at 207000, 170000 and index 2 at 17000, 110000.
  const int row = index / 2;
  const Node entry = Button(0, Concat("_Bunner", index + 1), kPopup, advert.picture)
                         .Scale(50)
                         .Anchor(0, 0)
                         .Pos(index % 2 == 0 ? 17000 : 207000, 170000 - 60000 * row)
                         .Keep(data::Type, advert.type)
                         .OnClick(MOUSE_INFO_BY_TYPE);
  Label(0, entry + "_Title", entry, advert.title, 32).Anchor(0, 50).Pos(15000, 75000);
  Sprite(0, entry + "_TimeIcon", entry, "zj-003").Pos(30000, 25000);
  Label(0, entry + "_EndTimeText", entry, TimeLeftText(campaign), 28)
      .Anchor(0, 50)
      .Pos(55000, 25000);
  StartEventTimer(advert.type);
}

}  // namespace

void ShowEventBanner() {
  if (GetCampaignByTag(kLimitedTimeTag, true).empty()) return;
  Button(0, kBanner, kMainScreen, kBannerPicture)
      .Pos(70000, ScreenHeight() - 170000)
      .Scale(90)
      .OnClick(MOUSE_CAMPAIGN_BANNER);
  SetButtonSuspendDragRange(0, kBanner, 6000, 15000);
  for (const Sparkle& sparkle : kSparkles) {
    // The star starts almost invisible and runs two loops side by side. Swelling, shrinking and
    // resting take 600 + 600 + 1500 = 2700, turning and resting 1200 + 1500 = 2700, so the turn
    // falls in the time the star can be seen. Change one loop's times and the two drift apart.
    Sprite(0, kBanner + sparkle.name, kBanner, "djbb-016")
        .Pos(sparkle.place)
        .Z(1)
        .Scale(1)
        .Run({ScaleTo(600, sparkle.peak), ScaleTo(600, 0), Pause(1500), Forever()})
        .Run({RotateBy(1200, sparkle.turn), Pause(1500), Forever()});
  }
  Label(0, kBanner + "_Title", kBanner, "限时活动", 18).Pos(PictureWidth(kBannerPicture) / 2, 0);
}

void OpenEventPopup() {
  ui::CloseArea(kPopup + "_CloseBT", kSeniorForm, MOUSE_CAMPAIGN_POPUP_CLOSE)
      .Anchor(0, 0)
      .Pos(0, 0);
  Sprite(0, kPopup, kSeniorForm, "zjm-078").Anchor(0, 100).Pos(130000, ScreenHeight() - 120000);
  // One advert serves the whole loop; a fresh one for each campaign would lose what Update carries
  // over from the campaign before.
  Advert advert;
  for (int index = 0; const Campaign campaign : GetCampaignByTag(kLimitedTimeTag, true)) {
    advert.Update(campaign);
    DrawEntry(index++, campaign, advert);
  }
}

void CloseEventPopup() {
  PopBackButton();
  Node(kPopup).Remove();
  // The close area hangs from the senior form and not from the popup, so it needs its own removal.
  // It is the clicked node here, because its click raises this event.
  ClickedNode().Remove();
}

}  // namespace sortie::award_ui::dormant
