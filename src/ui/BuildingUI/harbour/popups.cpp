// The pieces that the shop's popups share, and the purchase of a single good.
#include "host/messages.h"
#include "host/texts.h"
#include "kit/forms.h"
#include "kit/item_tile.h"
#include "kit/requests.h"
#include "protocol/forms.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "protocol/ui_messages.h"
#include "ui/BuildingUI/harbour/shop.h"

namespace sortie::building_ui::harbour {
namespace {

// A good that keeps no fund has kNoFund in its price, which DrawPrice shows without an icon. The
// amount is read either way.
Price KeptPrice(const Node& good, Text fund_key, Text amount_key) {
  return {good.Keeps(fund_key) ? good.Kept(fund_key).Int() : kNoFund,
          good.Kept(amount_key).Number()};
}

}  // namespace

Node PopupRoot(Text name, Text colour) { return Backdrop(name, kSeniorForm, colour, 620); }

// Returns the inner backdrop, on which callers hang their pieces. Closing goes by `name`, the
// root, and so takes the backdrop along.
Node DarkPopup(Text name) {
  const Node root = PopupRoot(name, kClearColour);
  return Backdrop(root + "_MaskBG", root, "IC_022", 0);
}

// With `on_back_key` the button's name goes on the back-key stack. Whatever closes the popup must
// then take it off again with PopBackButton, as ClosePreview and CloseRefreshPanel do.
void DrawCloseButton(const Node& parent, MouseEventId close, bool on_back_key) {
  const std::string name = parent + "_CloseButton";
  if (on_back_key) PushBackButton(name);
  Button(0, name, parent, "kpsj-011")
      .Pos(ScreenWidth() - 50000, ScreenHeight() - 50000)
      .Z(100)
      .OnClick(close);
}

// Amount and icon join the parent's row group and are centred together, so the parent should have
// no other members in that group. The label is returned so that the caller can restyle it.
Node DrawPrice(const Node& parent, const Price& price, double y, Text label_suffix) {
  const Node amount =
      ui::PriceLabel(parent + label_suffix, parent, price, 22).Pos(0, y).InFlow(kRowGroup);
  const std::string icon = price.fund == kNoFund ? "" : FundIcon(price.fund);
  Sprite(0, parent + "_GoldIcon", parent, icon).Pos(0, y).InFlow(kRowGroup);
  parent.Arrange(kRowGroup, kRowCentred, 0);
  return amount;
}

// Notes the good's name globally, because later clicks land on the popup's buttons and no longer
// on the good.
Node NoteClickedGood() {
  const Node good = ClickedNode();
  global::CURRENT_BUY_BUTTON.Set(good.name());
  return good;
}

bool IsChapterAward(const Node& good) {
  return good.Kept(data::Type1).String() == data::kChapterAward;
}

Price CardPrice(const Node& good) {
  return KeptPrice(good, data::HarbourCardMoney, data::HarbourCardCost);
}

Price ItemPrice(const Node& good) {
  return KeptPrice(good, data::HarbourItemMoney, data::HarbourItemCost);
}

// Copies the rule from the good to the button, since BuyGood reads it from the node that was
// clicked.
Node BuyButton(const Node& parent, Text picture, const Node& good, const Price& price,
               MouseEventId buy) {
  const Node button = Button(0, parent + "_Buy", parent, picture)
                          .Keep(data::HarbourProduce, good.Kept(data::HarbourProduce).Int())
                          .OnClick(buy);
  DrawPrice(button, price, PictureHeight(picture) / 2);
  return button;
}

// Declining is the same as closing, so it shares the preview's close event.
Node DeclineButton(const Node& parent, Text picture) {
  const Node button = Button(0, parent + "_Nobuy", parent, picture).OnClick(MOUSE_CLOSE_PREVIEW);
  Label(0, button + "_Word", button, GetClientShow("shop027"), 24).Pos(PictureCentre(picture));
  return button;
}

void DrawCardPopupTitle(Text title) {
  constexpr Text kPlate = "zj-042";
  const Node plate = Sprite(0, kCardPopup + "_xiaodikuang", kCardPopup, kPlate)
                         .Anchor(50, 100)
                         .Pos(OnScreen(50, 100));
  Label(0, kCardPopup + "_Tankshuxing", plate, title, 26)
      .Pos(PictureWidth("cardinfobg_017") / 2, PictureHeight(kPlate) / 2);
}

// Serves the card and the item popup alike. It removes both names, as it is not told which one was
// open, and takes one entry off the back-key stack.
void ClosePreview() {
  Node(kCardPopup).Remove();
  Node(kItemPopup).Remove();
  PopBackButton();
}

// The popup stays until the purchase completes; after a refusal it keeps its back key, too.
void BuyGood() {
  SendMessageForUIDelay(0, UI_ACQUISITION_REFRESH);
  const ProduceRule rule = ClickedNode().Kept(data::HarbourProduce).Int();
  if (!ui::CheckPurchase(ui::Purchase::kHarbourGood, ui::PriceOf(rule), rule)) return;
  // Noted before the order goes out, so the rule is on record by the time an answer comes.
  global::BUY_HARBOUR_PRODUCELINE.Set(rule);
  PopBackButton();
  ui::OrderRule(rule);
}

}  // namespace sortie::building_ui::harbour
