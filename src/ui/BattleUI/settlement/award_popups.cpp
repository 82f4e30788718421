// A won automatic battle: each award pops up somewhere on the screen, and the host goes on.
#include <optional>

#include "base/numbers.h"
#include "host/chapters.h"
#include "host/messages.h"
#include "host/timers.h"
#include "kit/card_tile.h"
#include "kit/item_tile.h"
#include "kit/requests.h"
#include "protocol/forms.h"
#include "protocol/globals.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"
#include "ui/BattleUI/settlement/quick_settlement.h"
#include "ui/controls.h"

namespace sortie::battle_ui::settlement {
namespace {

constexpr Text kCollectFrames = "tunkashouji";
constexpr Millis kFrameTime = 100;
constexpr Millis kInterval = 800;
constexpr Text AUTO_BATTLE_SYSTEM_TIMER = "AUTO_BATTLE_SYSTEM_TIMER";
constexpr Id kNextAutoBattleEvent = 6500;

struct Popup {
  Text frame;
  std::string icon;
  // The portrait of a role card, or of the card that a costume belongs to.
  std::optional<std::string> head;
};

// A costume item also shows the last of its cards as a head; if it has none, `head` stays empty
// and ShowPlate leaves it out.
Popup FundPopup(Fund fund, Text frame) {
  Popup popup{frame, FundIcon(fund)};
  if (IsCostumeItem(fund)) {
    const IdList cards = CostumeCards(fund);
    if (!cards.empty()) popup.head = CardPortrait(cards.back());
  }
  return popup;
}

// A role card shows its portrait twice, as the icon and as the head. Experience cards and cards
// without a portrait show no head.
Popup CardPopup(Card card) {
  Popup popup{kPlainItemFrame, CardPortrait(card)};
  if (!IsExperienceCard(card) && !popup.icon.empty()) popup.head = popup.icon;
  return popup;
}

// The battle's own card awards are not among them.
std::vector<Popup> ListPopups(const QuickLoot& loot) {
  // The order matters, since PopUpAwards times the plates by it: items, then the money among the
  // currencies, then the addition's funds, and cards last.
  std::vector<Popup> popups;
  const auto add_items = [&popups](const FundAwards& items) {
    for (const FundAward item : items) popups.push_back(FundPopup(item.fund, ItemFrame(item.fund)));
  };
  add_items(loot.items);
  for (const FundAward money : OfType(loot.currencies, kMoneyType)) {
    popups.push_back(FundPopup(money.fund, kPlainItemFrame));
  }
  add_items(loot.addition.funds);
  for (const IdList& cards : {loot.addition.cards, loot.eaten_cards, loot.addition.eaten_cards}) {
    for (const Card card : cards) popups.push_back(CardPopup(card));
  }
  return popups;
}

// Is cut off at `end`: the fade begins 500 before it and takes 300.
void PlayCollectAnimation(Point2D point, Millis end) {
  Frames(0, UniqueName(kMainForm), kMainForm, kCollectFrames)
      .Play(kFrameTime)
      .Pos(point)
      .Scale(80)
      .Rotate(180)
      .Z(999)
      .At(end - 500)
      .Run({FadeOut(300)})
      .RemoveAt(end);
}

// The plate grows from 1 to 100 percent in 200. The parts wait 2000 and fade for 1000, which add
// up to the 3000 after which the plate is removed; frame and icon are its children.
void ShowPlate(Millis time, Point2D point, const Popup& popup) {
  RequestSound(time, "jiqiang_onehit");
  const Node plate =
      Sprite(time, UniqueName(kMainForm), kMainForm, kItemPlate).Pos(point).Scale(1).Z(999);
  const Node frame =
      Sprite(time, plate + "icon_bg", plate, popup.frame).Pos(PictureCentre(kItemPlate));
  const Node icon = Sprite(time, plate + "_icon", plate, popup.icon).Pos(PictureCentre(kItemPlate));
  SetScaleFitContentSizeWithType(time, icon, PictureWidth(kItemPlate), PictureHeight(kItemPlate),
                                 80, 1);
  if (popup.head) {
    const Point2D centre = PictureCentre(popup.icon);
    SlantedHead(time, plate + "_Wuzhuang", plate, *popup.head)
        .Pos(centre.x + 15000, centre.y + 1000);
  }
  plate.Run({ScaleTo(200, 100)});
  for (const Node& part : {plate, frame, icon}) part.After(2000).Run({FadeOut(1000)});
  plate.RemoveAt(time + 3000);
}

void LetTheHostGoOn(Millis end) {
  const Level level = global::CURRENT_PASSID.Int();
  // The last level of a chapter sends the chapter's end message at `end`; any other starts a timer
  // of 1000 that raises kNextAutoBattleEvent when it runs out.
  if (level == Last(GetChapterLevel(GetLevelToChapter(level)))) {
    global::MAGIC_SKILL_CARD_ARRAY.Set(BoxList{});
    param::Auto_Battle_Play.Set(true);
    SendMessageForUIDelay(end, UI_AUTO_BATTLE_CHAPTER_END);
  } else {
    StartOneTimer(AUTO_BATTLE_SYSTEM_TIMER, false, 1000);
    SetTimerCustomData(AUTO_BATTLE_SYSTEM_TIMER, "RUN_COUNT", 0);
    SetTimerMatureEventId(AUTO_BATTLE_SYSTEM_TIMER, kNextAutoBattleEvent);
  }
  global::AUTO_BATTLE_RESULET.Set(true);
}

}  // namespace

void PopUpAwards(const QuickLoot& loot) {
  // Covers the screen so that clicks do not reach what lies below; at 900 it stays under the
  // plates, which are at 999.
  const Node block =
      ui::FillScreen(Button(0, "Temp_Block_Button_ForAuto", kMainForm, kBlankPicture)).Z(900);
  // Time runs backwards through the list: the last award shows first.
  Millis time = PassTime(kCollectFrames, kFrameTime);
  for (const Popup& popup : ListPopups(loot)) {
    // Drawn once for each award, because its animation and its plate have to share the spot.
    const double x = ScreenWidth() / 2 + random(-300000, 300000);
    const double y = ScreenHeight() / 2 + random(-150000, 150000);
    PlayCollectAnimation({x, y}, time);
    // Each plate shows 800 before its animation ends. If the animation lasted 4000, three awards
    // would show at 3200, 2400 and 1600, and `end` would be 1600 + 4000 = 5600.
    time -= kInterval;
    ShowPlate(time, {x, y}, popup);
  }
  const Millis end = time + 4000;
  block.RemoveAt(end);
  LetTheHostGoOn(end);
}

}  // namespace sortie::battle_ui::settlement
