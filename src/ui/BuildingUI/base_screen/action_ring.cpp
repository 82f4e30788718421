// A tap selects a building, and either collects its funds or lays out what can be done with it.
#include <algorithm>

#include "base/lists.h"
#include "kit/forms.h"
#include "kit/guide.h"
#include "kit/item_tile.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/ui_messages.h"
#include "ui/BuildingUI/base_screen/harvest.h"
#include "ui/BuildingUI/base_screen/value_rows.h"
#include "ui/purchase.h"

namespace sortie::building_ui {
namespace {

// The ring's buttons share this flow row, so the closing Arrange can place however many of them
// there are.
constexpr Id kRingRow = 2;
constexpr Text kUpgradePicture = "gjd-004";
constexpr Text kAcceleratePicture = "gjd-005";

// The fields after the first two are filled from what the tapped button keeps. Members are
// initialised in the order they are declared, so button has to stay ahead of those that read from
// it.
struct Selection {
  Node button;
  Vintage vintage;
  Craft building = button.Kept(data::Current_Craft).Int();
  bool locked = button.Kept(data::StructureLock).Bool();
  Node sprite{button.Kept(data::LevelUpButton).String()};
  IdList funds = button.Kept(data::Collect_Money).Ids();

  bool Older() const { return vintage == Vintage::kOlder; }
};

// Overwrites what MovePulseTo needs to find the previous building, so it must run after it. The
// gathered funds also rise from the sprite named here.
void Remember(const Selection& selection) {
  global::LAST_STRUCTURE_SELECTED.Set(selection.sprite.name());
  global::LAST_STRUCTURE_CRAFT.Set(selection.building);
}

// The pulse runs under the craft's id as its tag.
void MovePulseTo(const Selection& selection) {
  // The tint may be stopped halfway, which would leave the sprite dark, so its colour is set back
  // to full white. Before the first selection the name is empty and there is nothing to stop.
  if (const std::string previous = global::LAST_STRUCTURE_SELECTED.String(); !previous.empty()) {
    Node(previous).Stop(global::LAST_STRUCTURE_CRAFT.Int());
    SetColor(0, previous, 255, 255, 255);
  }
  // A short bounce, skipped for buttons marked AutoControl. It runs without a tag, unlike the tint
  // below, and ends at the building's resting scale.
  if (!selection.button.Kept(data::AutoControl).Bool()) {
    const double peak = selection.building == kHost ? 84 : 70;
    selection.sprite.Run({ScaleTo(100, peak), ScaleTo(50, RestingScale(selection.building))});
  }
  // Darkens to 127 in 300 ms and returns to 255 in 900 ms, without end. The tag is the only handle
  // the next selection has for stopping it.
  selection.sprite.Run(
      {CreateUIActionTint(300, 127, 127, 127), CreateUIActionTint(900, 255, 255, 255), Forever()},
      selection.building);
}

// The bubble goes at once, without waiting for an answer from the city. If the funds are still
// collectable at a later harvest tick, UpdateBubble can show it again.
void Collect(const Selection& selection) {
  Node(selection.button.Kept(data::Money_Bubble).String()).Hide();
  SendGatherCommand(selection.funds);
}

// The suffix makes the node's name unique within the ring. The x is only a starting place, since
// Arrange moves the row when the ring is complete.
Node RingButton(Text suffix, Text picture, double x, MouseEventId event) {
  return Button(0, kActionRing + suffix, kActionRing, picture)
      .Pos(x, 62000)
      .Z(200)
      .InFlow(kRingRow)
      .OnClick(event);
}

void TagWithRushPrice(const Node& button, const ui::Price& price) {
  DrawAccelerationPrice(button, price, {0, PictureWidth(kAcceleratePicture) / 2 + 18000});
}

void OfferAccelerateRules(Craft building, ProduceRule rule, double seconds_left) {
  // The position also counts rules that are skipped for having no cost. If the first has none and
  // the second has one, the second is still named "_Complete2" and gets the second picture.
  for (Id position = 0; const AccelerateRule way : GetProduceAccelerateRules(rule)) {
    ++position;
    const ResourceList costs =
        GetTimeAccelerateRuleConsume(way, seconds_left, kFundKind, kMetOrNot);
    if (costs.empty()) continue;
    const Text picture = position == 1 ? kAcceleratePicture : "gjd-029";
    const Node button =
        RingButton(Concat("_Complete", position), picture, 0, MOUSE_OPEN_ACCELERATION)
            .Keep(data::Complelte_Craft, building)
            .Keep(data::ProduceAccRule, way);
    TagWithRushPrice(button, ui::FirstPrice(costs));
  }
}

// The older ring has a single button, priced in diamonds from the seconds left. No acceleration
// rule is kept, as none was used for the price.
void OfferDiamondRush(Craft building, double seconds_left) {
  const Node button = RingButton("_Complete", kAcceleratePicture, 538000, MOUSE_OPEN_ACCELERATION)
                          .Keep(data::Complelte_Craft, building);
  TagWithRushPrice(button, {kDiamonds, GetTimeAccelerateRuleValue(seconds_left)});
}

void OfferUpgrade(Craft building, ProduceRule rule) {
  const Node button = RingButton("_LevelUp", kUpgradePicture, 427000, MOUSE_OPEN_UPGRADE)
                          .Keep(data::LevelUpCraft, building);
  // A rule that costs nothing still gets its button, just without a price tag.
  if (const ResourceList costs = ui::CostsOf(rule); !costs.empty())
    DrawUpgradePrice(button, ui::FirstPrice(costs), {0, PictureHeight(kUpgradePicture) + 5000});
  // The guide points at the host's upgrade only. For other buildings it is cleared, so that a
  // pointer from an earlier selection does not linger.
  if (building == kHost) {
    GuideToUpgrade(button, {42000, 27000});
  } else {
    ClearGuide();
  }
}

// The cases exclude each other and their order counts: a running rule hides the upgrade even on a
// locked building, and a lock comes before the question of level. An unlocked building at its top
// level with nothing running gets no button from here.
void OfferRuleButtons(const Selection& selection, ProduceRule rule) {
  const double seconds_left = GetProduceRuleLeftTime(rule);
  if (seconds_left > 0) {
    if (selection.Older()) {
      OfferDiamondRush(selection.building, seconds_left);
    } else {
      OfferAccelerateRules(selection.building, rule, seconds_left);
    }
    // The cancel panel reads both the rule and the craft from this button.
    RingButton("_Cancel", "gjd-006", 427000, MOUSE_OPEN_CANCEL)
        .Keep(data::CancelProduceLine1, rule)
        .Keep(data::Craft, selection.building);
  } else if (selection.locked) {
    // Greyed but still bound to an event, so that a tap can explain the lock with the text kept
    // here.
    RingButton("_LevelUp", kUpgradePicture, 427000, MOUSE_UPGRADE_LOCKED)
        .State(kGreyed)
        .Keep(data::ERROR, selection.button.Kept(data::ERROR).String());
  } else if (!AtTopLevel(selection.building)) {
    OfferUpgrade(selection.building, rule);
  }
}

// The building's marker decides which entrances appear. The harbour shop is open to both vintages,
// the others to the current one only.
void OfferEntrances(const Selection& selection) {
  const std::string marker = selection.button.Kept(data::Marker).String();
  const std::string entrance = "_" + marker;
  const bool built = GetCraftLv(selection.building) > 0;
  if (built && marker == kHarbourMarker)
    RingButton(entrance, "gjd-017", 649000, MOUSE_OPEN_HARBOUR_SHOP);
  if (selection.Older()) return;

  const bool aircraft = marker == kAircraftGeneratorMarker;
  if (built && (aircraft || marker == kGeneratorMarker))
    RingButton(entrance, "ddj-006", 649000, MOUSE_ENTER_BY_CODE);
  // Unlike the entrances above, these two do not wait for the building to reach level 1.
  if (aircraft) {
    RingButton(entrance + "_Food", "gjd-028", 649000, MOUSE_OPEN_FEEDING_EVENT);
    RingButton(entrance + "_Delveopment", "kjtx-039", 649000, MOUSE_OPEN_AIRCRAFT_DEVELOPMENT);
  }
}

void OfferHarvest(const Selection& selection) {
  constexpr Text kPicture = "gjd-003";
  const Fund fund = First(selection.funds);
  if (selection.funds.empty() || fund == kUnannouncedFund) return;
  // In the current ring, funds on this list get no harvest button.
  if (!selection.Older() && Contains(kOutputOnlyFunds, fund)) return;

  const Node& tapped = selection.button;
  // Harvest works from this button alone, so the craft, the funds, the refusal and the bubble are
  // copied over from the building's button.
  const Node button = RingButton("_Harvest", kPicture, 649000, MOUSE_HARVEST)
                          .Keep(data::Harvest_Craft, selection.building)
                          .Keep(data::Collect_Money_Array, selection.funds)
                          .Keep(data::Error_Hint, tapped.Kept(data::Error_Hint).String())
                          .Keep(data::Money_Bubble, tapped.Kept(data::Money_Bubble));
  // Lets the harvest tick find the open ring's button and keep its refusal up to date.
  global::HARVEST_BUTTON.Set(button.name());
  Sprite(0, button + "_HarvestIcon", button, FundIcon(fund))
      .Pos(PictureWidth(kPicture) / 2, PictureHeight(kPicture) / 2 + 15000);

  // With the call-out showing, opening the ring already collects, without a press on the harvest
  // button.
  if (GetUIObjectIsVisiable(tapped.Kept(data::Call_Out).String())) Collect(selection);
  // Has to follow the icon, because it sets the state of both the button and the icon by name.
  ShowStockOnHarvestButton(selection.funds, selection.funds);
  if (const std::string bubble = tapped.Kept(data::HarvestBubbleButton).String(); !bubble.empty())
    global::CURRENT_HARVEST_BUBBLE_BUTTON.Set(bubble);
}

// The button appears once at least one of the work building's rules has its craft levels met.
// Unlock rules whose demands are still open do not remove it; they turn it into a hint with a
// clock.
void OfferWork() {
  if (std::ranges::none_of(GetCraftTotoalEffectedProduceRuleList(kWorkBuilding), CraftLevelsMet))
    return;
  IdList missing = ListAchievemtProduceRules("UNLOCK_DAGONG", false);
  std::erase_if(missing, DemandsMet);
  const MouseEventId event = missing.empty() ? MOUSE_OPEN_WORK_SCREEN : MOUSE_WORK_LOCKED_HINT;
  const Node button = RingButton("_Work", "gjd-022", 649000, event).Keep(data::Test, false);
  if (missing.empty()) return;

  // With several demands open, the toast names only the last of them.
  button.Keep(data::ErrorString, TextList{GetAchievemtProduceDesc(missing.back())})
      .Keep(data::Message, UI_SHOW_TOAST);
  Sprite(0, button + "_Clock", button, "zj-029").Anchor(0, 0).Pos(64000, 54000).Scale(80);
}

void LayOutRing(const Selection& selection) {
  // The layer covers the screen but takes no touches, so it does not keep taps from the map
  // beneath.
  const Node ring = Layer(0, kActionRing, kBaseLayer, kClearColour, ScreenWidth(), ScreenHeight())
                        .Pos(0, 0)
                        .Anchor(0, 0)
                        .Z(130)
                        .TakeTouches(false);
  RingButton("_See", "kj-028", 316000, MOUSE_OPEN_BUILDING_INFO)
      .Keep(data::CheckCraft, selection.building);

  const IdList rules = CurrentRules(selection.building);
  if (!rules.empty()) OfferRuleButtons(selection, rules.front());
  // The current ring offers these whatever the rules say. The older one needs a rule and an
  // unlocked building.
  if (!selection.Older() || (!rules.empty() && !selection.locked)) {
    OfferEntrances(selection);
    OfferHarvest(selection);
    if (selection.building == kWorkBuilding) OfferWork();
  }
  // Runs last, when it is settled which buttons exist, so those left out leave no gaps.
  ring.Arrange(kRingRow, kRowCentred, 24000);
}

}  // namespace

// The old ring goes first, since the new one reuses its node names. When the funds can be
// collected the tap does just that and no ring opens; otherwise the ring is laid out.
void SelectTappedBuildingAs(Vintage vintage) {
  Node(kActionRing).Remove();
  const Selection selection{ClickedNode(), vintage};
  global::CURRENT_BUILDING_BUTTON.Set(selection.button.name());
  global::CURRENT_BUILDING_ID.Set(selection.building);

  const bool collect_only = GatherStateOf(selection.funds) == GatherState::kCollectable;
  // Must come before Remember, which replaces the previous selection that the pulse is taken from.
  if (!(collect_only && selection.Older())) MovePulseTo(selection);
  Remember(selection);
  if (collect_only) return Collect(selection);
  LayOutRing(selection);
}

void SelectTappedBuilding() { SelectTappedBuildingAs(Vintage::kCurrent); }

void ExplainLockedUpgrade() { ShowWarningToast(ClickedNode().Kept(data::ERROR).String()); }

}  // namespace sortie::building_ui
