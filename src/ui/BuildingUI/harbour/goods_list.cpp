// The shop's main screen: the header, the grid of goods, and what a completed rule changes in it.
#include <algorithm>
#include <optional>

#include "base/lists.h"
#include "host/crafts.h"
#include "host/messages.h"
#include "host/texts.h"
#include "host/timers.h"
#include "kit/forms.h"
#include "kit/item_tile.h"
#include "kit/requests.h"
#include "protocol/forms.h"
#include "protocol/game_ids.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"
#include "ui/BuildingUI/buildings.h"
#include "ui/BuildingUI/harbour/goods.h"
#include "ui/BuildingUI/harbour/refresh_lines.h"
#include "ui/BuildingUI/harbour/shop.h"

namespace sortie::building_ui::harbour {
namespace {

// Builds the shop's screen and keeps it up to date when a rule completes. BuildGoodsList drops the
// old selection and draws the frame, the header with its buttons and countdown, and last the grid,
// which stores its lists of boxes and price labels on nodes made before it. UpdateGoodsList
// compares the completed rule with two globals that hold the refresh and the purchase under way. A
// refresh tears the screen down and asks for a new one; a purchase changes one cell, the price
// colours and the total.
constexpr Text kHeader = "gk-001";

// The header's top left corner. The grid is placed from it as well, so moving it moves both.
Point2D HeaderCorner() { return {30000, ScreenHeight() - 60000}; }

void DrawBuyAllButton() {
  constexpr Text kPicture = "gyj-005";
  const Node button = Button(0, kBuyAllButton, kShop, kPicture)
                          .Pos(ScreenWidth() - 70000, 200000)
                          .OnClick(MOUSE_BUY_ALL);
  ui::SteadyClicks(button);
  Label(0, TotalLabel(), button, "", 20).Pos(0, -15000).InFlow(kRowGroup);
  // Hidden, beside an empty label, because nothing is selected when the list is built.
  Sprite(0, TotalIcon(), button, FundIcon(kMoney)).Pos(0, -15000).Hide().InFlow(kRowGroup);
  button.Arrange(kRowGroup, kRowFromRight, 0);
}

void DrawScreenFrame() {
  const Node shop = ui::FillScreen(Sprite(0, kShop, kJuniorForm, "zdcj-001"));
  // Has to be set before the message below, which has no other way to carry the layer.
  param::Layer.Set(610);
  SendMessageForUIDelay(0, UI_SHOW_SUB_CURRENCY_BAR);
  Backdrop(shop + "_Blackditu", shop, kClearColour, 0);
  ui::DrawBackButton(shop, MOUSE_CLOSE_HARBOUR_SHOP);
  DrawBuyAllButton();
}

void DrawSelectAllButton(const Node& header) {
  constexpr Text kPicture = "jddt-040";
  const Node button = Button(0, kSelectAllButton, header, kPicture)
                          .Pos(Within(kHeader, 42, 50))
                          .Keep(data::selected, false)
                          .OnClick(MOUSE_TOGGLE_ALL_GOODS);
  // Shrunk to the button's picture, so that a longer translation stays inside.
  Label(0, header + "_SelectbottomLabel", button, GetClientShow("NavalPort020"), 20)
      .Pos(PictureCentre(kPicture))
      .Fit(PictureWidth(kPicture), PictureHeight(kPicture));
}

Node DrawHeader() {
  const Node header =
      Sprite(0, kShop + "_zhuyaobottom", kShop, kHeader).Anchor(0, 100).Pos(HeaderCorner());
  const Node icon =
      Sprite(0, header + "_titleicon", header, "jzxx-004").Pos(Within(kHeader, 7, 50));
  Sprite(0, icon + "_pic", icon, GetCraftIcon(kHarbour)).Pos(PictureCentre("jzxx-004"));
  const Node level =
      Sprite(0, header + "_levelbottom", header, "gjd-012").Pos(Within(kHeader, 12, 20));
  PictureLabel(0, level + "_pic", level, Concat(GetCraftLv(kHarbour)), "num-shop_vip")
      .Pos(PictureCentre("gjd-012"));
  DrawSelectAllButton(header);
  Label(0, header + "_jungangWord", header, GetCraftName(kHarbour), 28)
      .Anchor(0, 50)
      .Pos(Within(kHeader, 17, 50));
  return header;
}

// Puts what the refresh panel needs on the button: both lines, the silver offer's level and its
// unused count. The values are those of the moment the list was built.
void DrawRefreshButton(const Node& header, ProduceRule emergency, const SilverOffer& silver) {
  constexpr Text kPicture = "kjsj-001";
  const Node button = Button(0, header + "_Emergercy", header, kPicture)
                          .Pos(Within(kHeader, 88, 50))
                          .Keep(data::DiamondProduce, emergency)
                          .Keep(data::SilverProduce, silver.line)
                          .Keep(data::SilverProduceCraft, silver.level)
                          .Keep(data::SilverProduceColdDownCount, silver.unused)
                          .OnClick(MOUSE_OPEN_REFRESH_PANEL);
  Label(0, button + "_Word", button, GetClientShow("NavalPort007"), 22)
      .Pos(PictureCentre(kPicture));
  if (silver.unused > 0) DrawCountBadge(button, kPicture, silver.unused);
}

double SecondsUntilFree(ProduceRule free_line) {
  const ResourceList cooldowns = GetProduceLineConsume(free_line, kCooldownKind, kMetOrNot);
  // A line without a cooldown has no wait. If there are several, the first one counts.
  if (cooldowns.empty()) return 0;
  return GetCoolDownLeftTime(GetCooldownFromResourceStruct(cooldowns.front()));
}

void StartCountdown(const Node& header, ProduceRule free_line) {
  const auto line = [&header](Text suffix, Text text, double up) {
    return Label(0, header + suffix, header, text, 18)
        .Align(2)
        .Anchor(100, 50)
        .Pos(Within(kHeader, 76, up));
  };
  line("_Nexttonew", GetClientShow("NavalPort006"), 68);
  const Node label = line("_Nexttime", "", 32);

  StartOneTimer(kRefreshTimer, false, 0);
  BindTimerToUINode(0, kRefreshTimer, label);
  // The interval between ticks in milliseconds, so the countdown moves once a second.
  SetTimerProcessAtTimePoint(kRefreshTimer, 1000);
  SetTimerMatureEventId(kRefreshTimer, kRefreshTick);
  SetTimerTotalTime(kRefreshTimer, SecondsUntilFree(free_line) * 1000);
  // TickRefreshCountdown gets nothing but the timer, and finds the label to write on by this name.
  SetTimerCustomData(kRefreshTimer, data::ColdDownText, label.name());
}

void DrawGrid(const IdList& goods) {
  constexpr Id kColumns = 3;
  constexpr Id kRowsInView = 2;
  constexpr double kRowGap = 10000;
  const double width = PictureWidth(kHeader);
  const double row_pitch = PictureHeight(kCellPicture) + kRowGap;
  // Rounds up to whole rows: 7 goods give (7 + 2) / 3 = 3. With 3 goods or none it is still 2, so
  // the content is never shorter than the view.
  const Id rows = std::max(kRowsInView, (GetArraySize(goods) + kColumns - 1) / kColumns);
  const double content_height = rows * row_pitch - kRowGap;
  ui::VerticalList(kGoodsGrid, kShop, width, kRowsInView * row_pitch - kRowGap, content_height)
      .Pos(HeaderCorner().x, HeaderCorner().y - PictureHeight(kHeader) - kRowGap);

  TextList select_boxes;
  TextList price_labels;
  for (Id number = 0; const ProduceRule good : goods) {
    // Worked out before the number goes up for the cell's name. The fifth good has number 4:
    // column 1, row 1, in the middle of the width and one row pitch below the top, while its cell
    // is called 5.
    const Id column = number % kColumns;
    const Id row = number / kColumns;
    const Node cell = Button(0, GoodsCell(++number), kGoodsGrid, kCellPicture)
                          .Anchor(50, 100)
                          .Pos((column + 0.5) * width / kColumns, content_height - row * row_pitch);
    SetButtonClickDelay(0, cell, ui::kClickDelay);
    ui::LetDragsThrough(cell);
    // Goods that are locked or sold out have no select box or price label to collect.
    if (!FillCell(cell, number, good)) continue;
    select_boxes.push_back(SelectBox(cell).name());
    price_labels.push_back(cell + kPriceSuffix);
  }
  // "Select all" reads the boxes from its own button, and RecolourPrices the labels from the shop.
  // Both lists hold names, and a purchase leaves stale ones behind, so readers must check that the
  // node exists.
  Node(kSelectAllButton).Keep(data::UINames, select_boxes);
  Node(kShop).Keep(data::TextLabelArray, price_labels);
}

void ShowRefreshedGoods() {
  // Cleared first, so that a later completion of the same rule is not taken for this refresh.
  global::CURRENT_HARBOUR_PRODUCELINE.Set(0);
  Node(kRefreshPanel).Remove();
  if (Node(kShop).Exists()) {
    // Stopped before its label disappears with the shop; the rebuilt list starts it again.
    CloseOneTimer(kRefreshTimer);
    Node(kShop).Remove();
    ShowWaitBox(kConnectingWait);
    SendMessageForUIDelay(1, UI_HARBOUR_LIST);
  }
  // The toast appears even if the shop has been closed in the meantime.
  param::Client_Hint.Set(GetClientShow("NavalPort009"));
  param::time.Set(3000);
  SendMessageForUIDelay(0, UI_SHOW_NOTICE_TOAST);
}

// By its rule: the player may have opened another good's popup since pressing "buy".
std::optional<Node> CellSelling(ProduceRule good) {
  // Stops at the first missing number, which works because DrawGrid numbers the cells without gaps
  // and a sold cell itself stays in place.
  for (Id number = 1; GoodsCell(number).Exists(); ++number) {
    if (GoodsCell(number).Kept(data::HarbourProduce) == Box(good)) return GoodsCell(number);
  }
  return std::nullopt;
}

// Every price is held against the money, whatever its fund.
void RecolourPrices() {
  for (const std::string& name : Node(kShop).Kept(data::TextLabelArray).Strings()) {
    const Node label(name);
    // A bought good's price label has been removed, yet its name is still in the list.
    if (!label.Exists()) continue;
    // Having exactly the price is enough: the shortfall colour needs less money than the cost.
    label.Colour(getFundValue(kMoney) < label.Kept(data::CostNum).Number() ? kShortfallColour
                                                                           : "IC_003");
  }
}

void ShowGoodBought(ProduceRule good) {
  global::BUY_HARBOUR_PRODUCELINE.Set(0);
  Node(kCardPopup).Remove();
  Node(kItemPopup).Remove();
  global::CURRENT_BUY_BUTTON.Set("");
  if (const std::optional<Node> cell = CellSelling(good)) {
    // The old contents go before the cover is drawn, since the cover is a child of the cell too
    // and would be removed with them.
    for (const std::string& piece : GetNodeAllChildren(*cell, true)) Node(piece).Remove();
    // The cell stays as a button, so its click event has to be taken off.
    cell->OnClick(MOUSE_NONE);
    CoverAsSold(*cell);
  }
  RecolourPrices();
}

}  // namespace

void DrawCountBadge(const Node& button, Text button_picture, Id count) {
  constexpr Text kBadge = "kpxx-067";
  const Node badge =
      Sprite(0, button + "_SmallBottom", button, kBadge).Pos(Within(button_picture, 95, 90));
  Label(0, badge + "_Word", badge, Concat(count), 18).Pos(PictureCentre(kBadge));
}

void BuildGoodsList() {
  HideWaitBox();
  // This and the selection are cleared before the building is checked, so nothing stays pending
  // when the list is not drawn.
  ForgetPendingGoods();
  global::NavalPort_SelectedName.Set(BoxList{});
  if (!HarbourIsSelected()) return;

  const RefreshLines present = PresentRefreshLines();
  const RefreshLines all = AllRefreshLines();
  DrawScreenFrame();
  const Node header = DrawHeader();
  DrawRefreshButton(header, Last(present.emergency), NextSilverOffer(present.silver, all.silver));
  StartCountdown(header, Last(all.free));
  DrawGrid(GoodsOnOffer(Last(present.free)));
}

void UpdateGoodsList() {
  const ProduceRule done = param::CurrentLine.Int();
  // Needs no new total, as the cells with their marks are about to be removed.
  if (done == global::CURRENT_HARBOUR_PRODUCELINE.Int()) return ShowRefreshedGoods();

  // Collected while the bought cell still has its select box, which ShowGoodBought removes. That
  // is why the cell is then taken out by its rule, so the total does not include a good already
  // paid for.
  std::vector<Node> marked = CellsOf(global::NavalPort_SelectedName.Strings());
  if (done == global::BUY_HARBOUR_PRODUCELINE.Int()) {
    std::erase_if(
        marked, [done](const Node& cell) { return cell.Kept(data::HarbourProduce).Int() == done; });
    ShowGoodBought(done);
  }
  // Also reached when the rule is neither the refresh nor the purchase; the total is then just
  // worked out again.
  ShowTotal(TotalPrice(marked));
}

}  // namespace sortie::building_ui::harbour
