/*
 * Holds the parts that several pieces of the base screen draw with: the level badge, price rows,
 * the novice hint for an upgrade, and the frame of a building panel. The drawing helpers that
 * return a node leave its placing or its contents to the caller.
 */
#include "ui/BuildingUI/base_screen/screen.h"

#include "host/texts.h"
#include "kit/forms.h"
#include "kit/guide.h"
#include "kit/item_tile.h"
#include "kit/requests.h"
#include "protocol/params.h"
#include "ui/controls.h"

namespace sortie::building_ui {
namespace {

// The two texts are endings added to the parent's name, and the group must not be in use for
// another flow on that parent.
struct PriceRow {
  Text label;
  Text icon;
  Id group;
  double gap;

  // Returns the label.
  Node Draw(const Node& parent, const ui::Price& price, Point2D place) const {
    // The amount joins the flow before the icon. Both start at the same point, and only the
    // arranging sets them side by side around it.
    const Node amount = ui::PriceLabel(parent + label, parent, price, 22).Pos(place).InFlow(group);
    Sprite(0, parent + icon, parent, FundIcon(price.fund)).Pos(place).Scale(65).InFlow(group);
    parent.Arrange(group, kRowCentred, gap);
    return amount;
  }
};

}  // namespace

std::string LevelDemand::Sentence() const {
  return GetClientShow("BaseLevelUp009", {level, craft});
}

// Asks for unmet craft demands only, and reports the first. An empty result does not mean that the
// rule is free to run, as demands of another kind may still be open.
std::optional<LevelDemand> FirstUnmetLevel(ProduceRule rule) {
  const ResourceList unmet = GetProduceLineDemand(rule, kCraftKind, kUnmetOnly);
  if (unmet.empty()) return std::nullopt;
  return LevelDemand{IntToString(GetValueFromResourceStruct(unmet.front())),
                     GetCraftName(GetCraftFromResourceStruct(unmet.front()))};
}

bool GuideToUpgrade(const Node& button, Point2D finger) {
  if (!NoviceStepIsOpen(kUpgradeStep)) return false;
  ShowGuide(
      200, {.father = button, .words = "NoviceText020", .finger = finger, .box = {130000, 155000}});
  return true;
}

Node BuildingLevelBadge(Text name, Text digits_name, Text parent, Craft building) {
  constexpr Text kBadge = "gjd-012";
  const Node badge = Sprite(0, name, parent, kBadge);
  PictureLabel(0, digits_name, badge, Concat(GetCraftLv(building)), "num-shop_vip")
      .Pos(PictureCentre(kBadge))
      .Scale(72);
  return badge;
}

void DrawUpgradePrice(const Node& parent, const ui::Price& price, Point2D place) {
  PriceRow{"_CostNum", "_CostIcon", 2, 2000}.Draw(parent, price, place).Outline(2000);
}

void DrawAccelerationPrice(const Node& parent, const ui::Price& price, Point2D place) {
  PriceRow{"_goldnum", "GoldIcon", 10, 0}.Draw(parent, price, place);
}

Node OpenBuildingPanel(Text panel, Text mask) {
  Backdrop(panel, kMainForm, "SC_146", kBuildingPanelZ);
  ui::CloseArea(panel + "_TransparentBottom", panel, MOUSE_CLOSE_BUILDING_PANEL);

  const Node frame =
      Sprite(0, panel + "_BlueBottom", panel, kBuildingPanelFrame).Pos(ScreenCentre());
  // The clear layer covers the whole frame and takes its touches, so a press inside does not reach
  // the close area behind and shut the panel.
  Layer(0, mask, frame, kClearColour, PictureWidth(kBuildingPanelFrame),
        PictureHeight(kBuildingPanelFrame))
      .Pos(0, 0)
      .TakeTouches();
  return frame;
}

// Only one of the two is ever open, since each covers the ring that opens the other.
void CloseBuildingPanel() {
  // ConfirmUpgrade takes the upgrade panel down by the same steps itself, so a change to closing
  // belongs in both.
  Node(kUpgradePanel).Remove();
  Node(kBuildingInfoPanel).Remove();
  PopBackButton();
}

}  // namespace sortie::building_ui
