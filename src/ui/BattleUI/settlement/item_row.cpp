// The items on the awards page: bag items spin in, and the level's addition is unwrapped.
#include <algorithm>

#include "host/messages.h"
#include "kit/forms.h"
#include "kit/item_tile.h"
#include "kit/styles.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"
#include "ui/BattleUI/settlement/awards_page.h"

namespace sortie::battle_ui::settlement {
namespace {

constexpr Id kSlotGroup = 2;
constexpr Millis kBeat = 200;

// The position is a placeholder: DrawItemRow arranges the group kSlotGroup once the slots exist.
// The name is built from the number alone, so two slots must not share one.
Node CreateSlot(const Node& row, Id number, Text frame, double scale) {
  return Button(row.time(), Concat("_daoju", number), row, frame)
      .Pos(0, 0)
      .Scale(scale)
      .InFlow(kSlotGroup);
}

Node DrawIcon(const Node& slot, Text frame, Text picture) {
  return Sprite(slot.time(), slot + "_Icon", slot, picture).Pos(PictureCentre(frame));
}

// The label exists from the slot's time but stays transparent until `shown`, when it fades in.
void DrawName(const Node& slot, Text frame, Fund fund, Millis shown) {
  const double width = PictureWidth(frame);
  Label(slot.time(), slot + "_ItemName", slot, "", 16)
      .Caption(GetFundName(fund))
      .Anchor(50, 0)
      .Pos(width / 2, width + 4000)
      .Outline(2000)
      .Opacity(0)
      .At(shown)
      .Run({FadeTo(0, 255)});
}

void NoteBagItem(Fund fund) {
  if (GetFundType(fund) != kBagItemType) return;
  // The parameter carries the item for the message, so it has to be set before the send.
  param::Item.Set(fund);
  SendMessageForUIDelay(0, UI_ITEM_AWARD_NOTICE);
}

void DrawMarks(const Node& slot, Text frame, Fund fund) {
  const Point2D corner{PictureWidth(frame) + 1000, PictureHeight(frame) + 2000};
  // An item without marks ends here, before the level node is looked up by its name.
  if (DrawEquipmentMarks(slot, corner, fund).empty()) return;
  const Node level = Node(slot + "_ItemLevelMapping", slot.time()).Scale(65);
  SetPictureWaveShow(slot.time(), level, 100, 0, -2000);
}

void DrawDetails(const Node& slot, Text frame, const Node& icon, FundAward item) {
  DrawMarks(slot, frame, item.fund);
  Label(slot.time(), slot + "_Num", slot, Concat(item.amount), 22)
      .Anchor(100, 0)
      .Pos(PictureWidth(frame) - 4000, 3000);
  // A slot gets one click action: the costume preview for a costume, the item information for
  // anything else.
  if (IsCostumeItem(item.fund)) {
    PreviewCostumeOnClick(slot, item.fund, DrawCostumeHead(icon, icon, item.fund));
  } else {
    OpenItemInfoOnClick(slot, item.fund);
  }
}

void SpinIn(const Node& row, Id number, FundAward item, FundPicture picture) {
  const Text frame = ItemFrame(item.fund);
  const Node slot = CreateSlot(row, number, frame, 120);
  RequestItemFrame(slot.time(), item.fund, slot);
  const Node icon = DrawIcon(slot, frame, GetFundResource(item.fund, picture));
  NoteBagItem(item.fund);
  DrawName(slot, frame, item.fund, slot.time() + 1200);
  DrawDetails(slot, frame, icon, item);
  slot.Run({ScaleTo(800, 100)}).Run({RotateBy(kBeat, 180), RotateBy(kBeat, 180), Repeat(1)});
}

// `wrapped` and `slot` are the same node at two times, 800 apart. The first shows the plain frame
// with the mark, the second the item's own frame, icon and details.
void Unwrap(const Node& row, Id number, FundAward item, Text mark) {
  const Node wrapped = CreateSlot(row, number, kPlainItemFrame, 100);
  const Node slot = wrapped.After(800);
  DrawIcon(wrapped, kPlainItemFrame, mark);
  RequestItemFrame(wrapped.time() + kBeat, item.fund, wrapped);
  DrawName(wrapped, kPlainItemFrame, item.fund, slot.time());
  NoteBagItem(item.fund);

  const Text frame = ItemFrame(item.fund);
  slot.Picture(frame);
  DrawDetails(slot, frame, DrawIcon(slot, frame, FundIcon(item.fund)), item);
  // The flip starts one beat before the swap: the slot shrinks to 1 from 600 to 800, changes its
  // picture while too small to see, and grows back until 1000.
  slot.After(-kBeat).Run({ScaleTo(kBeat, 1), ScaleTo(kBeat, 100), Repeat(1)});
}

}  // namespace

void DrawItemRow(const AwardsPage& page, Millis time, const FundAwards& awards) {
  const Millis arrival = GetProgressBarMovieTime(0, 60, 500) + kBeat;
  // The slots keep their own time, and their layer must not come after them.
  const Node row =
      Layer(std::min(time, arrival), kPage + "_ItemLayer", kPage, kClearColour, ScreenWidth(), 0)
          .Anchor(0, 0)
          .Pos(0, ScreenHeight() / 2 - 108000)
          .At(arrival);

  FundAwards items = OfType(awards, kBagItemType);
  // The count runs on through both loops to keep slot names distinct: two bag items take 1 and 2,
  // and the first item of the addition takes 3.
  Id number = 0;
  for (const FundAward item : items) {
    SpinIn(row, ++number, item, page.live() ? kFramedFundIcon : kFundIcon);
  }
  // The addition's funds are shown whatever their type, unlike the awards, which were cut down to
  // bag items.
  for (const FundAward item : page.addition.funds) Unwrap(row, ++number, item, page.addition.mark);
  row.Arrange(kSlotGroup, kRowCentred, 24000);

  // Joined only after the drawing, so that the addition is not spun in as well, yet a seasonal
  // item is announced from either source.
  Append(items, page.addition.funds);
  AnnounceChristmasItem(items, kPage);
  AnnounceMaroonItem(items, kPage);
}

}  // namespace sortie::battle_ui::settlement
