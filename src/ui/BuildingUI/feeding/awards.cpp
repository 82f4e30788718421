// The awards of a feed fly in under a passing banner.
#include "base/lists.h"
#include "kit/card_tile.h"
#include "kit/item_tile.h"
#include "kit/motion.h"
#include "kit/requests.h"
#include "kit/styles.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "ui/BuildingUI/feeding/feeding.h"

namespace sortie::building_ui::feeding {
namespace {

constexpr Fund kUnshownAward = 4156;
constexpr Fund kT60Award = 4200;
constexpr Tag kSkinTag = 3508;

void PassBanner() {
  constexpr Text kPicture = "hddj-001";
  const double y = ScreenHeight() / 2 + 150000;
  // The banner takes 500 to come in, waits 1000 and takes 500 to leave, which adds up to the 2000
  // of kBannerGone in ShowAwards. Change these times together.
  const UIAction leave = MoveBy(500, 2 * ScreenWidth() + 270000, 0);
  const Node banner = Sprite(0, kResult + "_Getbottom", kResult, kPicture)
                          .Pos(-960000, y)
                          .Run({MoveTo(500, ScreenWidth() / 2 + 150000, y), Pause(1000), leave});
  Sprite(0, banner + "_Get", banner, "ck-034").Pos(PictureCentre(kPicture));
  // This mark hangs from kResult and not from the banner, so it does not ride along and needs its
  // own exit: its pause of 1500 equals the banner's 500 and 1000, after which both make the same
  // move. It stays invisible until 750, then fades in over 250 while it shrinks from 500 to 100.
  Sprite(0, banner + "_GetGou", kResult, "ck-035")
      .Pos(702000, y)
      .Z(920)
      .Opacity(0)
      .Scale(500)
      .Run({Pause(1500), leave})
      .At(750)
      .Run({FadeTo(125, 200), FadeTo(125, 255)})
      .Run({ScaleTo(250, 100)});
}

struct Flight {
  Point2D from;
  Point2D to;
};

Flight LoneFlight() {
  return {{730000, ScreenHeight() / 2 - 135000}, {480000, ScreenHeight() / 2 + 15000}};
}

// `place` counts from 0.
Flight GridFlight(Id place) {
  // Five awards to a row. Place 7 is column 2 of row 1: it starts at 712000, 98000 and ends 50000
  // higher, at 148000.
  const Id column = place % 5;
  const Id row = place / 5;
  const Point2D from{466000 + 123000.0 * column, 256000 - 158000.0 * row};
  return {from, {from.x, from.y + 50000}};
}

Node FlyInFrame(Id number, Fund award, Flight flight) {
  // Named after the speech bubble but hung from kResult, so the frame belongs to the result
  // screen.
  const Node frame = Button(0, Concat(kSpeechBubble, "_item", number), kResult, kItemPlate)
                         .Pos(flight.from)
                         .Z(1)
                         .Scale(20)
                         .Keep(data::ItemMoney, award)
                         .Keep(data::TYPE, 1)
                         .OnClick(MOUSE_ITEM_DETAIL);
  // Three separate runs play side by side: within the same 400 the frame reaches its place, turns
  // three times and grows from 20 to full size.
  frame.Run({MoveTo(400, flight.to)}).Run({RotateTo(400, 1080)}).Run({ScaleTo(400, 100)});
  // The bobbing waits until 500, when the flight is over, since both move the frame. Its two moves
  // cancel out, so the frame does not drift.
  frame.At(500).Run({MoveBy(1500, 0, -3000), MoveBy(1500, 0, 3000), Forever()});
  return frame;
}

Node Caption(const Node& frame, Text suffix, Text text) {
  return Label(0, frame + suffix, frame, text, 18).Pos(PictureWidth(kItemPlate) / 2, -14000);
}

void DrawArmament(const Node& frame, Fund award, double amount) {
  const Node picture =
      Sprite(0, frame + "_Item", frame, PictureOrIcon(award)).Pos(PictureCentre(kItemPlate));
  if (amount != 1) {
    Label(0, frame + "_ItemText", frame, IntToString(amount), 20)
        .Anchor(100, 0)
        .Pos(Within(kItemPlate, 100, 0));
  }
  Caption(frame, "_Name", GetFundName(award));

  std::string head;
  // If several cards of the costume have a portrait, the last one is used; if none has, no head is
  // drawn.
  for (const Card card : CostumeCards(award)) {
    if (std::string portrait = CardPortrait(card); !portrait.empty()) head = std::move(portrait);
  }
  if (!head.empty())
    SlantedHead(0, picture + "_Wuzhuang", frame, head).Pos(Within(kItemPlate, 62, 46));
}

void DrawItem(const Node& frame, Fund award, double amount) {
  constexpr Id kCaptionGroup = 2;
  const Node base =
      Sprite(0, frame + "_Mapping", frame, ItemFrame(award)).Pos(PictureCentre(kItemPlate));
  RequestItemFrame(0, award, base);
  const Node picture =
      Sprite(0, frame + "_ItemMapping", frame, GetFundResource(award, kFramedFundIcon))
          .Pos(PictureCentre(kItemPlate));
  SetScaleFitContentSizeWithType(0, picture, PictureWidth(kItemPlate), PictureHeight(kItemPlate),
                                 100, 1);
  LevelMark(0, frame + "_ItemLevelMapping", frame, AskItemMarks(award).level)
      .Pos(Within(kItemPlate, 100, 100));
  if (const StyleItem type = LastItem(FundStyles(award), "EQUTYPE"))
    TypeMark(frame, type.Picture());

  Caption(frame, "_Name", GetFundName(award)).InFlow(kCaptionGroup);
  // The name, the cross and the count are laid out as one centred row. For a single item the last
  // two are empty texts, so only the name is seen.
  Caption(frame, "_chenghao", amount != 1 ? "X" : "").InFlow(kCaptionGroup);
  Caption(frame, "_shuzhi", amount != 1 ? IntToString(amount) : "").InFlow(kCaptionGroup);
  frame.Arrange(kCaptionGroup, kRowCentred, 2000);
}

// The last tap hands these on to the host's own screens.
void NoteSpecialAward(const Node& tap_area, Fund award) {
  if (award == kT60Award) tap_area.Keep(data::show_t60desc, true);
  if (Contains(GetRoleFundTags(award), kSkinTag)) tap_area.Keep(data::skin_item, award);
}

}  // namespace

void ShowAwards() {
  constexpr Millis kBannerGone = 2000;
  Node(kSpeechBubble).Remove();
  Node(kTapPrompt).Remove();
  const Node tap_area(kResultTapArea);
  // Taps do nothing until the banner has left, then they go on to the next step. The prompt is
  // given the same time, so it does not invite a tap that would be ignored.
  tap_area.OnClick(MOUSE_NONE).At(kBannerGone).OnClick(MOUSE_FEEDING_CONTINUE);
  PassBanner();
  BlinkTapPrompt(kBannerGone);
  if (SoundIsOn()) RequestSound(0, "huodezhuangbei");

  const IdList awards = Node(kResult).Kept(data::LIST).Ids();
  const std::vector<double> amounts = Node(kResult).Kept(data::LISTNUM).Numbers();
  Id shown = 0;
  for (Id number = 0; const Fund award : awards) {
    // The two lists run in parallel and getValue counts from 1, so the number must rise before the
    // unshown award is skipped, or later awards would get the wrong amounts.
    const double amount = getValue(amounts, ++number);
    if (award == kUnshownAward) continue;
    // The number names the frame and `shown` places it. With the unshown award second of three,
    // the third is still named with a 3 but takes place 1, leaving no gap in the grid.
    const Node frame =
        FlyInFrame(number, award, awards.size() == 1 ? LoneFlight() : GridFlight(shown++));
    NoteSpecialAward(tap_area, award);
    if (IsCostumeItem(award)) {
      DrawArmament(frame, award, amount);
    } else {
      DrawItem(frame, award, amount);
    }
  }
}

}  // namespace sortie::building_ui::feeding
