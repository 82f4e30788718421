// The feeding screen with its item slot, its feed button and its help.
#include "host/messages.h"
#include "host/texts.h"
#include "kit/forms.h"
#include "kit/item_tile.h"
#include "kit/motion.h"
#include "kit/requests.h"
#include "protocol/feeding_panels.h"
#include "protocol/forms.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"
#include "ui/BuildingUI/feeding/feeding.h"
#include "ui/purchase.h"

namespace sortie::building_ui::feeding {
namespace {

// Builds the feeding screen from the item, cost and produce_line params, and rebuilds it for each
// change instead of updating nodes. BuildScreen lays out the generator, the panel and the slot,
// and DrawSlot copies item and rule from the params onto the slot node. Feed later reads them back
// from there, so the slot is the only memory between drawing and feeding. MealOf finds the rule
// for an item, and ServeItem asks for the screen again with that item.
constexpr Text kLayer = "Main_InterfaceForm_Feedingevent_layer_aircraft";
// Feed finds the slot by this name. It repeats the name of the panel built in BuildScreen, so the
// two should change together.
constexpr Text kSlot =
    "Main_InterfaceForm_Feedingevent_layer_aircraft_Award_Base_IMG_FeedItem_Button";
constexpr Text kPanelPicture = "xnhd-009";

// The bubble drifts while it shows, and jumps back while it is hidden.
void DrawGenerator(const Node& layer) {
  const Node generator =
      Sprite(0, layer + "_Generator_IMG", layer, kGeneratorPicture).Anchor(0, 0).Pos(20000, 0);
  // Both runs last 6400: the fades and the pause between them take 2400, as long as the drift, and
  // then each waits 4000. If one is changed without the other, the jump back slides into the
  // visible part.
  Sprite(0, generator + "_Bubble", generator, "xnhd-010")
      .Pos(Within(kGeneratorPicture, 75, 80))
      .Run({FadeIn(700), Pause(1000), FadeOut(700), Pause(4000), Forever()})
      .Run({MoveBy(2400, 50000, 50000), MoveBy(0, -50000, -50000), Pause(4000), Forever()});
}

void DrawMagnifier(const Node& panel) {
  constexpr Text kPicture = "kpxx-039";
  const Node button = Button(0, panel + "_Magnifier_Button", panel, kPicture)
                          .Pos(Within(kPanelPicture, 82, 92))
                          .OnClick(MOUSE_FEEDING_MAGNIFIER);
  Sprite(0, button + "_Bulb", button, "bzsc-004").Pos(Within(kPicture, 18, 50));
  Label(0, button + "_Label", button, GetClientShow("PVPInfo002"), 22)
      .Pos(Within(kPicture, 60, 50));
}

// Serves the empty slot as well as a filled one, so both have the same node names. The frame comes
// first, with the picture over it.
std::vector<Node> DrawPlateContents(const Node& plate, Text frame_picture, Text picture) {
  return {Sprite(0, plate + "_FeedItem_Base", plate, frame_picture).Pos(PictureCentre(kItemPlate)),
          Sprite(0, plate + "_FeedItem_Add_IMG", plate, picture).Pos(PictureCentre(kItemPlate))};
}

void DrawSlot(const Node& panel) {
  const Node slot = Button(0, kSlot, panel, kItemPlate)
                        .Pos(PictureCentre(kPanelPicture))
                        .Scale(150)
                        .OnClick(MOUSE_FEEDING_ITEM_SLOT);
  ui::SteadyClicks(slot);
  // A message cannot lose a param again, so "no fund" stands for a missing one.
  const Fund item = param::item.Has() ? param::item.Int() : kNoFund;
  // An empty slot keeps no item, and that is how Feed recognises it. It can still be clicked,
  // since that is the way to choose an item.
  if (item == kNoFund) {
    DrawPlateContents(slot, kPlainItemFrame, "kpxx-025");
    return;
  }
  // The click comes long after the params of this message were current, so the slot has to carry
  // what Feed will need.
  slot.Keep(data::item, item).Keep(data::produce_line, param::produce_line.Get());
  DrawFeedItem(slot, item);
  Label(0, slot + "_Cost_Label", slot, IntToString(param::cost.Number()), 18)
      .Anchor(100, 0)
      .Pos(Within(kItemPlate, 92, 8));
}

void DrawFeedButton(const Node& panel, Point2D place) {
  constexpr Text kPicture = "wjpj-004";
  const Node button =
      Button(0, panel + "_Feeding_Button", panel, kPicture).Pos(place).OnClick(MOUSE_FEEDING_FEED);
  ui::SteadyClicks(button);
  Sprite(0, button + "_IMG", button, "xnhd-007").Pos(PictureCentre(kPicture));
}

}  // namespace

std::optional<Meal> MealOf(Fund item) {
  std::optional<Meal> meal;
  // The search does not stop at a match. If one rule takes 10 of the item and a later one takes 5,
  // the meal is the later rule with cost 5; an item that no feeding rule consumes gives no meal.
  for (const ProduceRule rule : GetProduceRuleFromTag(kFeedingTag)) {
    for (const ResourceStruct& cost : ui::CostsOf(rule)) {
      if (GetFundFromResourceStruct(cost) == item) meal = {rule, GetValueFromResourceStruct(cost)};
    }
  }
  return meal;
}

// Draws nothing itself: the params travel with the message, and the slot is drawn when the screen
// is built again.
void ServeItem(Fund item, double cost) {
  param::item.Set(item);
  param::cost.Set(cost);
  SendMessageForUIDelay(0, UI_FEEDING_OPEN);
}

std::vector<Node> DrawFeedItem(const Node& plate, Fund item) {
  std::vector<Node> pieces =
      DrawPlateContents(plate, ItemFrame(item), GetFundResource(item, kFramedFundIcon));
  const ItemMarks marks = AskItemMarks(item);
  const Node level = LevelMark(0, plate + "_ItemLevelMapping", plate, marks.level)
                         .Pos(Within(kItemPlate, 100, 100))
                         .Z(100);
  pieces.push_back(level);
  // The type marks are placed relative to the level mark, so that one must exist first. All of
  // them are drawn, but only the last is handed back, and none if the item has no types.
  const std::vector<Node> types = TypeColumn(plate, level, marks.types);
  if (!types.empty()) pieces.push_back(types.back());
  return pieces;
}

void BuildScreen() {
  const Node root = ui::FillScreen(Sprite(0, kScreen, kMainForm, kScenery)).Z(500);
  const Node layer = Backdrop(kLayer, root, kClearColour, 0);
  ui::DrawBackButton(layer, MOUSE_FEEDING_CLOSE);
  DrawGenerator(layer);
  const Node panel =
      Sprite(0, layer + "_Award_Base_IMG", layer, kPanelPicture).Pos(OnScreen(66, 60));
  DrawMagnifier(panel);
  DrawSlot(panel);
  // Measured from the panel's lower left corner: centred across it and 60000 below its lower edge.
  // The feed button and its cooldown replacement share this place, and only one of them is drawn.
  const Point2D below_panel{PictureWidth(kPanelPicture) / 2, -60000};
  if (FeedingCoolsDown()) {
    DrawCooldownButton(panel, below_panel);
  } else {
    DrawFeedButton(panel, below_panel);
  }
}

void CloseScreen() {
  PopBackButton();
  // Takes the whole tree along, including the slot and the item it carries.
  Node(kScreen).Remove();
}

void Feed() {
  const Node slot(kSlot);
  if (!slot.Keeps(data::item)) return ShowToast(GetClientShow("FeedEvent_008"));
  const ProduceRule rule = slot.Kept(data::produce_line).Int();
  // The list holds only demands that are not met, so empty means that the feed can be paid for.
  // Otherwise the tap orders nothing.
  if (GetProduceLineDemand(rule, kAnyKind, kUnmetOnly).empty()) ui::OrderRule(rule);
}

void ShowHelp() {
  constexpr Text kPanel = "kpxx-007";
  constexpr Text kButton = "kj-092";
  const Node root = Backdrop(kFeedingHelp, kMainForm, "IC_022", 510);
  const Node panel = Sprite(0, root + "_BigBottom", root, kPanel).Pos(ScreenCentre());
  Label(0, panel + "_TopText", panel, GetClientShow("AIR_FEEDEVENT002"), 28)
      .Pos(Within(kPanel, 50, 92));
  const Node rules(panel + "_Rules");
  CreateRichText(0, rules, panel, GetClientShow("AIR_FEEDEVENT003"), 650000, 0);
  // Anchored at its upper edge, so a longer text grows downwards from below the title instead of
  // into it.
  rules.Anchor(50, 100).Pos(Within(kPanel, 50, 82));
  const Node button = Button(0, panel + "_IknowButton", panel, kButton)
                          .Pos(Within(kPanel, 50, 10))
                          .OnClick(MOUSE_FEEDING_HELP_OK);
  Label(0, button + "_MidText", button, GetClientShow("FeedEvent_012"), 24)
      .Pos(PictureCentre(kButton))
      .Fit(PictureWidth(kButton), PictureHeight(kButton));
}

}  // namespace sortie::building_ui::feeding
