// The panel of a card that is only there to be fed to others.
#include "host/cards.h"
#include "host/models.h"
#include "host/texts.h"
#include "kit/styles.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "ui/BuildingUI/harbour/shop.h"

namespace sortie::building_ui::harbour {
namespace {

// Shows an experience card in a popup: class badge, name, description, picture and the experience
// it yields. ShowExperienceCard notes the clicked good, stores its card in a global and leaves the
// drawing to DrawCard, which puts everything on one frame. A good that keeps data::Type1 is not
// for sale and gets neither title nor buttons. The popup's root has the same name as that of the
// role card preview, so code that removes one by name removes the other as well.
constexpr Text kFrame = "kpxx-037";

void DrawNameAndDescription(const Node& frame, Card card) {
  const Node row = Holder(0, frame + "_sign1", frame).Pos(Within(kFrame, 65, 85));
  Label(0, frame + "_TitleLv", row, Concat("LV", 1), 24).InFlow(kRowGroup);
  Label(0, frame + "_TitleName", row, GetCardGenerationName(card, 1), 28).InFlow(kRowGroup);
  // Arranges what has joined the group so far, so both labels must be in it first. They are
  // centred as one row, whatever the length of the name.
  row.Arrange(kRowGroup, kRowCentred, 10000);
  // Hangs on the row but stays out of its flow: it sits 50000 below and wraps at half the frame's
  // width.
  Label(0, frame + "_Depict", row, GetCardAchievementDescription(card), 20)
      .TextBox(PictureWidth(kFrame) / 2)
      .Align(0)
      .Anchor(50, 100)
      .Pos(0, -50000);
}

void DrawFeedValue(const Node& frame, Card card) {
  const Node row = Holder(0, frame + "_sign2", frame).Pos(Within(kFrame, 65, 20));
  PictureLabel(0, frame + "_NumExp", row,
               IntToString(GetCardGenerateAbsorbExp(card, 1, kLevelCategory, 1)),
               "num-one_tank_food")
      .InFlow(kRowGroup);
  Sprite(0, frame + "_ExpIcon", row, "swk-011").InFlow(kRowGroup);
  // The number and its icon are centred together, so the icon follows the last digit.
  row.Arrange(kRowGroup, kRowCentred, 0);
}

void DrawCard(const Node& panel, Card card) {
  const Node frame = Sprite(0, panel + "_dadikuang2", panel, kFrame).Pos(ScreenCentre());
  // The client text is the start of a picture's name, so that each language has its own badges.
  const std::string badge =
      GetClientShow("NavalPort010") + GetAttackTypeResource(GetCardGenerateNormalAttack(card, 1));
  Sprite(0, frame + "_sign", frame, badge).Pos(Within(kFrame, 8, 88));
  DrawNameAndDescription(frame, card);
  Sprite(0, frame + "_pic", frame, HeadSquare(GetCardGenerateModelId(card, 1)))
      .Pos(Within(kFrame, 22, 50));
  DrawFeedValue(frame, card);
}

}  // namespace

void ShowExperienceCard() {
  const Node good = NoteClickedGood();
  const Card card = good.Kept(data::HarbourCard).Int();
  global::CARD_ATTRIFORM.Set(card);
  const bool for_sale = !good.Keeps(data::Type1);

  const Node panel = PopupRoot(kCardPopup, "IC_022");
  DrawCloseButton(panel, MOUSE_CLOSE_PREVIEW);
  if (for_sale) DrawCardPopupTitle(GetClientShow("ShopTank001", {GetCardGenerationName(card, 1)}));
  DrawCard(panel, card);
  // Unlike the role card's preview, this one does not create the buttons at all for a good that is
  // not for sale.
  if (!for_sale) return;
  DeclineButton(panel, "kpxx-006").Pos(OnScreen(38, 9));
  BuyButton(panel, "kpxx-039", good, CardPrice(good), MOUSE_BUY_CARD).Pos(OnScreen(62, 9));
}

}  // namespace sortie::building_ui::harbour
