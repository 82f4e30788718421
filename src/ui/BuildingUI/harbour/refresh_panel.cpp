// The panel that offers the emergency refresh and the next silver refresh.
#include "host/texts.h"
#include "kit/item_tile.h"
#include "kit/requests.h"
#include "protocol/forms.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "ui/BuildingUI/harbour/goods.h"
#include "ui/BuildingUI/harbour/shop.h"

namespace sortie::building_ui::harbour {
namespace {

// The panel's main picture. Positions given through Within(kCard, ...) are percentages of it.
constexpr Text kCard = "dj-001";

Node DrawCard(const Node& backdrop) {
  const Node card = Sprite(0, backdrop + "_ItemClickBottom", backdrop, kCard).Pos(ScreenCentre());
  Label(0, card + "_Title", card, GetClientShow("NavalPort001"), 28).Pos(Within(kCard, 50, 92));
  const Node box = Sprite(0, card + "_xiangzi", card, "gk-012").Pos(Within(kCard, 50, 68));
  Sprite(0, box + "_new", box, "gk-013").Pos(Within("gk-012", 90, 90));
  Label(0, card + "_Word1", card, GetClientShow("NavalPort002"), 20)
      .TextBox(PictureWidth(kCard) - 60000)
      .Align(0)
      .Pos(Within(kCard, 50, 42));
  return card;
}

// `name` must differ between the boxes, because the icon and both texts derive their names from
// it. `y` is the upper edge, as the box is anchored at its top left.
void DrawOwnedAmount(Text name, const Node& backdrop, Fund fund, double y) {
  constexpr Text kBox = "dhk-004";
  const Node box = Sprite(0, name, backdrop, kBox).Anchor(0, 100).Pos(10000, y);
  Sprite(0, box + "_Icon", box, FundIcon(fund)).Pos(Within(kBox, 15, 50));
  Label(0, box + "_Text", box, GetClientShow("OrzAskRaise006") + GetFundName(fund), 18)
      .Pos(Within(kBox, 60, 70));
  Label(0, box + "_Text2", box, IntToString(getFundValue(fund)), 20).Pos(Within(kBox, 60, 30));
}

// The line is kept under DiamondProduce for the silver button too, so that BuyRefresh can read one
// key whichever button was clicked.
Node RefreshButton(Text name, const Node& card, Text picture, Text caption_key, ProduceRule line) {
  const Node button =
      Button(0, name, card, picture).Keep(data::DiamondProduce, line).OnClick(MOUSE_BUY_REFRESH);
  Label(0, button + "_Wordnei", button, GetClientShow(caption_key), 20)
      .Pos(Within(picture, 50, 70));
  DrawPrice(button, ui::PriceOf(line), Within(picture, 50, 30).y);
  return button;
}

// Stands where the silver button would and uses the same node name. The two are alternatives, so
// they do not meet on one panel.
void DrawLockedSilverSlot(const Node& card, double level) {
  constexpr Text kSlot = "gk-011";
  const Node slot = Sprite(0, card + "_SilverBlend", card, kSlot).Pos(Within(kCard, 73, 15));
  Label(0, slot + "_Word1", slot, GetClientShow("NavalPort005", {IntToString(level)}), 18)
      .Pos(PictureCentre(kSlot));
}

// The older panel neither shows what the player owns nor heeds the back key.
void DrawPanel(bool older) {
  // All that the panel offers was kept on the button that opened it. It has to be read in this
  // click, and the refresh lines are not worked out again here.
  const Node opener = ClickedNode();
  const ProduceRule emergency = opener.Kept(data::DiamondProduce).Int();
  const ProduceRule silver = opener.Kept(data::SilverProduce).Int();
  const double level = opener.Kept(data::SilverProduceCraft).Number();

  const Node backdrop = DarkPopup(kRefreshPanel);
  DrawCloseButton(backdrop, MOUSE_CLOSE_REFRESH_PANEL, !older);
  const Node card = DrawCard(backdrop);

  // Without costs there is no fund whose balance could be shown.
  if (!older && !ui::CostsOf(emergency).empty()) {
    DrawOwnedAmount(backdrop + "_MoneyBT", backdrop, ui::PriceOf(emergency).fund,
                    ScreenHeight() - 10000);
  }
  // The emergency button moves to the left, at 27 percent, when a silver button or a locked slot
  // takes the right at 73. Alone it stands in the middle at 50.
  RefreshButton(card + "_GoldBlend", card, "kjsj-001", "NavalPort003", emergency)
      .Pos(Within(kCard, silver > 0 || level > 0 ? 27 : 50, 15));

  // A silver line goes before a level. With neither, the right side stays empty.
  if (silver > 0) {
    constexpr Text kButton = "kpxx-039";
    const Node button = RefreshButton(card + "_SilverBlend", card, kButton, "NavalPort004", silver)
                            .Pos(Within(kCard, 73, 15));
    // The number of silver refreshes not yet used, as the opener kept it.
    DrawCountBadge(button, kButton, opener.Kept(data::SilverProduceColdDownCount).Int());
    if (!older) {
      // The silver box hangs 90000 below the top edge and the emergency box 10000, so the two
      // stand one under the other.
      DrawOwnedAmount(backdrop + "_MoneyBT2", backdrop, ui::PriceOf(silver).fund,
                      ScreenHeight() - 90000);
    }
  } else if (level > 0) {
    DrawLockedSilverSlot(card, level);
  }
}

}  // namespace

void ShowRefreshPanel() { DrawPanel(/*older=*/false); }
void dormant::ShowRefreshPanel() { DrawPanel(/*older=*/true); }

// Also removes a second node of the senior form that is not part of the panel's own tree, then
// gives the back key up again.
void CloseRefreshPanel() {
  Node(kRefreshPanel).Remove();
  Node(kSeniorForm + "_EnergencyDeplBG2").Remove();
  PopBackButton();
}

// The panel stays until the refresh completes.
void BuyRefresh() {
  const ProduceRule line = ClickedNode().Kept(data::DiamondProduce).Int();
  // A button that keeps no line does nothing, and its panel stays open.
  if (line == 0) return;
  if (!ui::CheckPurchase(ui::Purchase::kHarbourRefresh, ui::PriceOf(line), line)) return;
  // Reached only when the purchase check has passed. The line is noted before it is ordered, and
  // the back key is released because the panel now waits for the refresh and not for the player.
  global::CURRENT_HARBOUR_PRODUCELINE.Set(line);
  PopBackButton();
  ui::OrderRule(line);
}

}  // namespace sortie::building_ui::harbour
