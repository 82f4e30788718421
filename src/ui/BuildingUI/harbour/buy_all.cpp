// Buying every marked good at once: the confirmation, the purchase and the result.
#include "base/lists.h"
#include "host/cards.h"
#include "host/messages.h"
#include "host/texts.h"
#include "kit/card_tile.h"
#include "kit/forms.h"
#include "kit/item_tile.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"
#include "ui/BuildingUI/harbour/goods.h"
#include "ui/BuildingUI/harbour/shop.h"

namespace sortie::building_ui::harbour {
namespace {

// Takes the marked goods from confirmation to a result that lists them and sums their prices.
// BuyAll checks the total, notes what each cell will award and orders the goods one by one.
// CountBoughtGood gathers the completions and asks for the result once there are as many as
// orders. The state lives in globals: the started rules, the completed rules and the award
// records, the last of which must survive until the result is drawn.
constexpr Text kConfirmPanel = "Main_InterfaceForm_Senior_ItemTankShopBG_SureBG";
constexpr Text kSureButton = "yxsz-007";
constexpr Text kResultPicture = "kpxx-041";

void AskForAMark() { ShowToast(GetClientShow("NavalPort021")); }

// The kind first and the price last; empty for a good of no kind.
BoxList AwardRecord(const Node& cell) {
  // Records differ in length, but kind, subject and price are always at the first, second and last
  // place, and AwardBoxes::Draw relies on that. An item record such as "ITEM", the item, 3, 200
  // means three pieces for 200; the other kinds have no count.
  if (cell.Keeps(data::HarbourCard))
    return {"CARD", cell.Kept(data::HarbourCard), cell.Kept(data::HarbourCardCost)};
  // Items and experience keep their price under the same key, while cards have a key of their own.
  const Box price = cell.Kept(data::HarbourItemCost);
  if (cell.Keeps(data::HarbourItem))
    return {"ITEM", cell.Kept(data::HarbourItem), cell.Kept(data::HarbourItemNum), price};
  if (cell.Keeps(data::EXPNUM)) return {"EXP", cell.Kept(data::EXPNUM), price};
  return {};
}

std::string ShortName(Card card) {
  constexpr std::size_t kLongest = 5;
  std::string name = GetCardGenerationName(card, 1);
  // Counts whole characters, not bytes, so the cut cannot split one that takes several bytes.
  // "Façade" has six and becomes "Façad.."; a name of five or fewer stays as it is.
  TextList characters = SplitUtf8Character(name);
  if (characters.size() <= kLongest) return name;
  characters.resize(kLongest);
  return JoinSplitString(characters, "") + "..";
}

// Role cards stand in a row, and everything else in a grid below it.
class AwardBoxes {
 public:
  // Each box lies under its own divider. The role cards get the height from 55 to 86 percent of
  // the panel, the grid that from 14 to 53.
  explicit AwardBoxes(const Node& panel)
      : units_(BoxBelowDivider(panel, 1, "_tank_awardsBG", 86, 55)),
        others_(BoxBelowDivider(panel, 2, "_other_awardsBG", 53, 14)) {}

  // Returns what the award cost.
  double Draw(Id number, const BoxList& record) {
    const std::string kind = First(record).String();
    const Box subject = getValue(record, 2);
    // The number is unique over both boxes, so the names stay distinct although even the grid's
    // boxes take their prefix from the row above.
    const std::string name = Concat(units_, "_jutiiconbottom_", number);
    // Experience cards are sold as cards but shown in the grid, so this test must precede the one
    // for role cards.
    if (kind == "CARD" && IsExperienceCard(subject.Int())) {
      DrawExperienceCard(name, subject.Int());
    } else if (kind == "CARD") {
      DrawRoleCard(name, subject.Int());
    } else if (kind == "ITEM") {
      DrawItem(name, subject.Int(), getValue(record, 3).Number());
    } else if (kind == "EXP") {
      DrawExperience(Concat(units_, "_jutiiconbottom", number), subject.Number());
    } else {
      // A record of no kind is empty. Returning here draws nothing and avoids asking an empty list
      // for its last value.
      return 0;
    }
    return Last(record).Number();
  }

  // Must run after the last Draw: role cards are only added to the group as they are drawn, and
  // this spreads them out side by side.
  void LineUpRoleCards() const { units_.Arrange(kRowGroup, kRowFromLeft, 10000); }

 private:
  // `top` and `bottom` are percentages of the panel's height.
  static Node BoxBelowDivider(const Node& panel, Id divider, Text suffix, double top,
                              double bottom) {
    Sprite(0, Concat(kItemPopup, "_fenggexian", divider), panel, "yxsz-004")
        .Pos(Within(kResultPicture, 50, top));
    // The height is the distance between the two percentages: 86 and 55 give a box of 31 percent
    // that starts at 55 and reaches up to the divider.
    const Point2D size = Within(kResultPicture, 90, top - bottom);
    return Layer(0, kItemPopup + suffix, panel, kClearColour, size.x, size.y)
        .Pos(Within(kResultPicture, 5, bottom))
        .TakeTouches(false);
  }

  static void DrawAmount(Text name, const Node& frame, double amount) {
    Label(0, name, frame, IntToString(amount), 18)
        .Anchor(100, 0)
        .Pos(Within(kItemPlate, 92, 8))
        .Outline(2000)
        .Z(10);
  }

  static Node Centred(Text suffix, const Node& frame, Text picture) {
    return Sprite(0, frame + suffix, frame, picture).Pos(PictureCentre(kItemPlate));
  }

  // Returns the centre of the next free cell and moves on, so each box may call it only once. Rows
  // fill from the top left, seven to a row. The ninth box has in_grid_ at 8, hence column 1 and
  // row 1, and lies one and a half cells from the left and from the top.
  Point2D NextGridPlace() {
    constexpr Id kColumns = 7;
    constexpr double kGap = 8000;
    const Id column = in_grid_ % kColumns;
    const Id row = in_grid_ / kColumns;
    ++in_grid_;
    return {(column + 0.5) * (PictureWidth(kItemPlate) + kGap),
            GetControlHeightWide(others_, kY) - (row + 0.5) * (PictureHeight(kItemPlate) + kGap)};
  }

  void DrawRoleCard(Text name, Card card) const {
    const Node frame = CardHead(name, units_, card)
                           .Pos(0, PictureHeight(kHeadFrame) / 2 + 24000)
                           .InFlow(kRowGroup);
    Label(0, frame + "_wupintitle", frame, ShortName(card), 18)
        .Anchor(50, 100)
        .Pos(Within(kHeadFrame, 50, 0));
  }

  void DrawExperienceCard(Text name, Card card) {
    const Node frame = Sprite(0, name, others_, kItemPlate).Pos(NextGridPlace());
    Centred("_Bottom", frame, kPlainItemFrame);
    Centred("_Head", frame, CardPortrait(card)).Scale(35);
    // The amount in the corner is the experience that the card gives, where DrawItem shows how
    // many pieces were bought.
    DrawAmount(frame + "_Text", frame, GetCardGenerateAbsorbExp(card, 1, kLevelCategory, 1));
  }

  void DrawItem(Text name, Fund item, double count) {
    const Node frame = Button(0, name, others_, kItemPlate).Pos(NextGridPlace());
    setButtonTouchDownNotStopTransfer(0, frame);
    const Node bottom = Centred("_Bottom", frame, kPlainItemFrame);
    DrawAmount(frame + "_Text", frame, count);
    // The icon is a child of the inner frame, so its centre is measured on that picture and not on
    // the plate.
    Sprite(0, bottom + "_MoneyIcon", bottom, GetFundResource(item, kFramedFundIcon))
        .Pos(PictureCentre(kPlainItemFrame));
    DrawEquipmentMarks(frame, Within(kItemPlate, 100, 100), item);
  }

  void DrawExperience(Text name, double amount) {
    // Stored first because both coordinates are needed and a second call would skip a cell.
    const Point2D place = NextGridPlace();
    const Node frame = Sprite(0, name, others_, kItemPlate).Pos(place.x + 2000, place.y - 2000);
    Centred("_ItemColor", frame, kPlainItemFrame);
    Centred("_Item", frame, kExperiencePicture);
    DrawAmount(frame + "_ItemText", frame, amount);
  }

  Node units_;
  Node others_;
  // How many grid places have been given out. Role cards do not count.
  Id in_grid_ = 0;
};

Node DrawResultFrame() {
  const Node root = PopupRoot(kItemPopup, "IC_022");
  const Node panel = Sprite(0, root + "_xiaodikuang", root, kResultPicture).Pos(ScreenCentre());
  PushBackButton(root + "_CloseButton");
  // The button hangs on the root rather than on the panel, near the lower edge of the screen. The
  // panel is what this method returns, since the rest of the result is drawn on it.
  const Node close = Button(0, root + "_CloseButton", root, kSureButton)
                         .Pos(OnScreen(50, 8))
                         .OnClick(MOUSE_CLOSE_BUY_ALL_RESULT);
  Label(0, panel + "_SureButton_Label", close, GetClientShow("ItemBagText018"), 24)
      .Pos(PictureCentre(kSureButton));
  Label(0, panel + "_titleword", panel, GetClientShow("NavalPort017"), 28)
      .Pos(Within(kResultPicture, 50, 93));
  Label(0, panel + "_result_titleword", panel, GetClientShow("NavalPort018"), 20)
      .Align(0)
      .Anchor(0, 100)
      .Pos(Within(kResultPicture, 5, 85));
  return panel;
}

void DrawSpentRow(const Node& panel, double spent) {
  const Node label =
      Label(0, panel + "_CostMoneySum_Label", panel, GetClientShow("NavalPort019"), 20)
          .Align(2)
          .Anchor(100, 0)
          .Pos(Within(kResultPicture, 76, 6));
  // The row's right edge is fixed at 95 percent and its contents are arranged from the right, so a
  // longer amount grows towards the caption, which ends at 76.
  const Node row = Layer(0, label + "_arrangementBG", panel, kClearColour, 150000, 30000)
                       .Anchor(100, 0)
                       .Pos(Within(kResultPicture, 95, 6))
                       .TakeTouches(false);
  Label(0, label + "_BuyAll_Money_Label", row, IntToString(spent), 20).InFlow(kRowGroup);
  Sprite(0, label + "_BuyAll_Money_Icon", row, FundIcon(kMoney)).InFlow(kRowGroup);
  row.Arrange(kRowGroup, kRowFromRight, 0);
}

void DrawResult() {
  const Node panel = DrawResultFrame();
  AwardBoxes boxes(panel);
  // The sum comes from the prices noted in the records, not from the total that BuyAll checked.
  double spent = 0;
  // The number also advances for a record that draws nothing, so a box is numbered by its position
  // in the list.
  for (Id number = 0; const Box& record : global::HARBOUR_AWARDS_INFO.List())
    spent += boxes.Draw(++number, record.List());
  boxes.LineUpRoleCards();
  DrawSpentRow(panel, spent);
}

}  // namespace

void ForgetPendingGoods() {
  // Both lists are emptied together because CountBoughtGood compares their lengths. A completion
  // left over from an earlier purchase would make the next one look finished too soon.
  global::BUY_HARBOUR_PRODUCELINE_ALL_CATCH.Set(BoxList{});
  global::BUY_HARBOUR_PRODUCELINE_ALL.Set(BoxList{});
}

void ShowBuyAllConfirm() {
  // Looks for the cells behind the marked names, so names that lead to no cell count as no mark.
  if (CellsOf(global::NavalPort_SelectedName.Strings()).empty()) return AskForAMark();
  constexpr Text kFrame = "dj-001";
  const Node backdrop = DarkPopup(kConfirmPanel);
  DrawCloseButton(backdrop, MOUSE_CLOSE_BUY_ALL_CONFIRM);
  const Node frame =
      Sprite(0, backdrop + "_ItemClickBottom1", backdrop, kFrame).Pos(OnScreen(62, 50));
  Label(0, backdrop + "_Title", frame, GetClientShow("NavalPort022"), 26)
      .Pos(Within(kFrame, 50, 90));
  Sprite(0, backdrop + "_boxIMG", frame, "gk-012").Pos(Within(kFrame, 50, 58));
  const Node sure = Button(0, kConfirmPanel + "_SureButton", frame, kSureButton)
                        .Pos(Within(kFrame, 50, 12))
                        .OnClick(MOUSE_CONFIRM_BUY_ALL);
  Label(0, backdrop + "_SureButton_Label", sure, GetClientShow("Shop25"), 24)
      .Pos(PictureCentre(kSureButton));
}

void CloseBuyAllConfirm() {
  // Also runs at the start of BuyAll, so confirming and cancelling leave the same state behind.
  Node(kConfirmPanel).Remove();
  PopBackButton();
}

void BuyAll() {
  // Closes the popup before any check, so it is gone even when the purchase is refused.
  CloseBuyAllConfirm();
  const TextList marked = global::NavalPort_SelectedName.Strings();
  if (marked.empty()) return AskForAMark();
  // The total is the one kept on the buy-all button and is not added up again from the cells.
  const Price total{kMoney, Node(kBuyAllButton).Kept(data::costmoney).Number()};
  // One check covers the whole sum and comes before the first order, so a refusal leaves nothing
  // half bought and the globals unchanged.
  if (!ui::CheckPurchase(ui::Purchase::kHarbourBuyAll, total)) return;

  std::vector<BoxList> awards;
  for (const Node& cell : CellsOf(marked)) {
    const ProduceRule good = cell.Kept(data::HarbourProduce).Int();
    // Noted from the cell now, because the result is drawn later from these records alone. This
    // happens even for a cell that orders nothing, so the positions still match the marked cells.
    awards.push_back(AwardRecord(cell));
    // A cell of no kind names no rule, and the result would wait for it without end.
    if (good == 0) continue;
    // Noted as started before the order goes out, so that its completion is recognised as one of
    // these goods.
    global::BUY_HARBOUR_PRODUCELINE_ALL.Append(good);
    ui::OrderRule(good);
  }
  // Replaces the records of an earlier purchase instead of adding to them.
  global::HARBOUR_AWARDS_INFO.Set(awards);
}

// While a buy-all is pending the relay sends every completion here, those of other screens too.
void CountBoughtGood() {
  const ProduceRule done = param::CurrentLine.Int();
  const IdList started = global::BUY_HARBOUR_PRODUCELINE_ALL.Ids();
  // A completion that was not started here is sent on as an ordinary one, with its rule set again
  // so that it travels with the new message. It does not count towards the purchase.
  if (!Contains(started, done)) {
    param::CurrentLine.Set(done);
    return SendMessageForUIDelay(0, UI_PRODUCE_LINE_COMPLETED);
  }
  global::BUY_HARBOUR_PRODUCELINE_ALL_CATCH.Append(done);
  const IdList completed = global::BUY_HARBOUR_PRODUCELINE_ALL_CATCH.Ids();
  // With three goods started, the first two completions end here and the third goes on to ask for
  // the result.
  if (completed.size() < started.size()) return;
  param::ProduceLines.Set(completed);
  SendMessageForUIDelay(0, UI_HARBOUR_BUY_ALL_RESULT);
}

void ShowBuyAllResult() {
  global::CURRENT_HARBOUR_PRODUCELINE.Set(0);
  // A repeated message finds the popup already there and does not draw a second one over it.
  if (!Node(kItemPopup).Exists()) DrawResult();
  // From here on no good is pending, but the award records stay until the popup is closed.
  ForgetPendingGoods();
}

void CloseBuyAllResult() {
  Node(kItemPopup).Remove();
  PopBackButton();
  // The shop goes too, and the last message asks for the harbour list, so the player does not
  // return to cells drawn before the purchase.
  Node(kShop).Remove();
  ForgetPendingGoods();
  global::HARBOUR_AWARDS_INFO.Set(BoxList{});
  SendMessageForUIDelay(0, UI_HARBOUR_LIST);
}

}  // namespace sortie::building_ui::harbour
