// The bag from which the player picks what to feed.
#include "base/lists.h"
#include "host/messages.h"
#include "host/texts.h"
#include "kit/forms.h"
#include "kit/item_tile.h"
#include "kit/paged_lists.h"
#include "kit/requests.h"
#include "protocol/feeding_panels.h"
#include "protocol/forms.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"
#include "ui/BuildingUI/feeding/feeding.h"

namespace sortie::building_ui::feeding {
namespace {

constexpr Text kListPicture = "kpxx-041";
constexpr Text kTypeButtonPicture = "kpxx-039";
constexpr Text kDrawingQueue = "LIST_BAG";
constexpr Text kMaterials = "materials";

struct BagType {
  Text caption_key;
  Text word;
};
// Each entry makes one button, numbered from 1 in this order. Its word is kept on the button and
// tells FeedableItems which tag to look for.
constexpr BagType kBagTypes[] = {{"AIR_FEEDEVENT001", kMaterials}};

// Each name is built on its parent's, and later steps find the nodes by building the same name
// again. A changed suffix here therefore moves both the drawing and the lookup.
std::string BlockLayer() { return kFeedingBag + "_BlockLayer"; }
std::string TypeButtons() { return BlockLayer() + "_FeedingItem_Type_Base"; }
std::string ListArea() { return BlockLayer() + "_ItemBagBottom"; }
std::string Grid() { return ListArea() + "_ScrollBox"; }
Node TypeButton(Id number) { return Node(Concat(TypeButtons(), "_Type_Button_", number)); }
Node ItemButton(Id number) { return Node(Concat(Grid(), "_ItemBottom", number)); }

void DrawTypeButtons() {
  constexpr Id kTypeGroup = 37;
  const Node column = Holder(0, TypeButtons(), BlockLayer()).Pos(OnScreen(8, 90));
  for (Id number = 0; const BagType& type : kBagTypes) {
    const Node button = Button(0, TypeButton(++number), column, kTypeButtonPicture,
                               GetClientShow(type.caption_key), 22)
                            .Keep(data::type, type.word)
                            .OnClick(MOUSE_FEEDING_BAG_TYPE);
    SetButtonClickDelay(0, button, ui::kClickDelay);
    AddUIObjectFunction(0, button, {kTypeGroup});
  }
  column.Arrange(kTypeGroup, kColumnFromTop, 8000);
}

BoxList FeedableItems(Text type) {
  constexpr Tag kBagTag = 81;
  const Tag type_tag = type == kMaterials ? 82 : 1;
  BoxList items;
  for (const Fund item : GetRoleFundFromTag(kBagTag)) {
    const IdList tags = GetRoleFundTags(item);
    // An item must be owned and bear the feeding tag as well as the bag's; the type's own tag is
    // checked after that.
    if (getFundValue(item) <= 0 || !Contains(tags, kFeedingTag)) continue;
    for (const Tag tag : tags) {
      if (tag == type_tag) items.push_back(item);
    }
  }
  return items;
}

// The buttons stay empty and deaf until their items are drawn.
void DrawGrid(Id count) {
  constexpr Id kColumns = 6;
  constexpr Id kItemsInView = 24;
  constexpr Point2D kGap{24000, 14000};
  const Point2D pitch{PictureWidth(kItemPlate) + kGap.x, PictureHeight(kItemPlate) + kGap.y};
  // Six pitches less the gap after the last column, so the grid is centred by its buttons alone.
  const double width = kColumns * pitch.x - kGap.x;
  const double height = PictureHeight(kListPicture) - 22000;
  // 25 items need 25 / 6 + 1 = 5 rows, and the content is then five pitches high less one gap. Up
  // to 24 items fit the view, so the content takes the view's height and dragging is locked.
  const Id rows = count / kColumns + 1;
  const bool scrolls = count > kItemsInView;
  const double content_height = scrolls ? rows * pitch.y - kGap.y : height;

  const Node grid = ui::VerticalList(Grid(), ListArea(), width, height, content_height)
                        .Pos((PictureWidth(kListPicture) - width) / 2, height + 11000);
  if (!scrolls) LockScrollViewDrag(0, grid, true);
  for (Id place = 0; place < count; ++place) {
    const Id column = place % kColumns;
    const Id row = place / kColumns;
    // Heights count from the bottom of the content, so the first row hangs from content_height and
    // each later row sits one pitch lower.
    Button(0, ItemButton(place + 1), grid, kItemPlate)
        .Anchor(0, 100)
        .Pos(column * pitch.x, content_height - row * pitch.y);
  }
}

void DrawItem(const Node& button, Fund item) {
  constexpr Id kTypeMarkGroup = 13;
  const Text frame_picture = ItemFrame(item);
  const Node frame =
      Sprite(0, button + "_ItemColor", button, frame_picture).Pos(PictureCentre(kItemPlate));
  button.Keep(data::ItemMoney, item).OnClick(MOUSE_FEEDING_BAG_ITEM);
  ui::LetDragsThrough(button);
  SetButtonClickDelay(0, button, ui::kClickDelay);

  // The message carries nothing but its id, so the item and the frame's name have to be in place
  // before it is sent.
  param::Item.Set(item);
  param::Father.Set(frame.name());
  SendMessageForUIDelay(0, UI_FEEDING_BAG_ITEM_FRAME);
  RequestItemFrame(0, item, frame);

  Sprite(0, frame + "_Item", frame, PictureOrIcon(item)).Pos(PictureCentre(frame_picture)).Z(100);
  if (const double owned = getFundValue(item); owned != 1) {
    Label(0, frame + "_ItemText", frame, IntToString(owned), 20)
        .Anchor(100, 0)
        .Pos(Within(frame_picture, 100, 0))
        .Z(100);
  }
  const ItemMarks marks = AskItemMarks(item);
  LevelMark(0, frame + "_ItemLevelMapping", frame, marks.level)
      .Pos(Within(frame_picture, 100, 100))
      .Z(100);
  button.Keep(data::ItemLevelMapping, marks.level);
  for (const Node& mark : TypeColumn(frame, frame, marks.types)) mark.InFlow(kTypeMarkGroup);
}

// One link of the drawing chain: DrawNextBagItem reads the number back from param::INDEX.
void AskForItem(Millis delay, Id number) {
  param::INDEX.Set(number);
  SendMessageForUIDelay(delay, UI_FEEDING_BAG_PAGE);
}

void ShowRefusal(Fund item, double cost) {
  const Node notice(kFeedingBag + "_Notice_Label");
  CreateRichText(0, notice, kFeedingBag,
                 GetClientShow("FeedEvent_007", {GetFundName(item), IntToString(cost)}), 850000, 0);
  notice.Pos(OnScreen(50, 95));
}

}  // namespace

// An item without a framed picture falls back to its plain icon. The awards use this as well.
std::string PictureOrIcon(Fund item) {
  const std::string picture = GetFundResource(item, kFramedFundIcon);
  return picture.empty() ? FundIcon(item) : picture;
}

void OpenBag() {
  const Node bag = ui::FillScreen(Sprite(0, kFeedingBag, kSeniorForm, "zjm-047"));
  const Node layer = Backdrop(BlockLayer(), bag, "IC_022", 0);
  Sprite(0, ListArea(), layer, kListPicture).Pos(OnScreen(54, 52)).Z(150);
  ui::DrawBackButton(layer, MOUSE_FEEDING_BAG_BACK);
  DrawTypeButtons();
  // A click is played on the first button so that the bag opens with its first type chosen, by the
  // same path as a tap. The buttons must exist by now, as ChooseBagType works from the clicked
  // node.
  ProcessUIObjectCustomEvent(0, TypeButton(1), kClick);
}

void ChooseBagType() {
  const Node chosen = ClickedNode();
  // The loop goes over all the type buttons, so the one chosen before gets its plain picture back.
  for (const std::string& button : GetNodeAllChildren(TypeButtons(), false))
    Node(button).Picture(button == chosen.name() ? "kpxx-038" : kTypeButtonPicture);

  const BoxList items = FeedableItems(chosen.Kept(data::type).String());
  DrawGrid(GetArraySize(items));
  // The grid and this list must be ready before the chain starts, for each step finds its button
  // by number and its item in the list. With no items the chain is not started.
  global::BAG_ITEM_LIST.Set(PackBagList(items));
  if (items.empty()) return;
  // Clears the queue that DrawNextBagItem works under before a new chain begins.
  CleanupQueuePRI(kDrawingQueue);
  AskForItem(75, 1);
}

// Draws one item and asks for the next, so that a full bag is not built in one go. The first comes
// after 75 and the others 35 apart, so the tenth is due no sooner than 75 + 9 * 35 = 390.
void DrawNextBagItem() {
  const Id number = param::INDEX.Int();
  const BoxList items = OpenBagList(global::BAG_ITEM_LIST.Get());
  // Two quick choices of a type start two chains, and the first to end empties the list.
  if (number > GetArraySize(items)) return;

  // The queue stays set while the item is drawn and the next one asked for, and is switched away
  // at the end so that later work elsewhere does not join it.
  SetQueuePRI(kDrawingQueue);
  DrawItem(ItemButton(number), getValue(items, number).Int());
  if (number < GetArraySize(items)) {
    AskForItem(35, number + 1);
  } else {
    // The last item ends the chain, and the lists kept for it are emptied.
    global::BAG_ITEM_LIST.Set(BoxList{});
    global::BAG_ITEM_HELP_LIST.Set(BoxList{});
    global::BAG_ITEM_TRAIN_LIST.Set(BoxList{});
  }
  SetQueuePRI("");
}

void PickItem() {
  const Fund item = ClickedNode().Kept(data::ItemMoney).Int();
  const std::optional<Meal> meal = MealOf(item);
  // An item with no meal is refused with a cost of 0, and the bag stays open.
  if (!meal) return ShowRefusal(item, 0);
  param::produce_line.Set(meal->rule);
  // Owning exactly the cost is enough: a cost of 10 is refused with 9 owned and served with 10.
  // The rule has been stored by this point even when the item is refused.
  if (meal->cost > getFundValue(item)) return ShowRefusal(item, meal->cost);

  // The item and its cost are remembered before serving, and the bag is closed only on this path.
  global::EAT_LAST_ITEM.Set(item);
  global::EAT_LAST_ITEM_COST.Set(meal->cost);
  ServeItem(item, meal->cost);
  PopBackButton();
  Node(kFeedingBag).Remove();
}

}  // namespace sortie::building_ui::feeding
