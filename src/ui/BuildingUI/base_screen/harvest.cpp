/*
 * Keeps the bubbles over the buildings, and the harvest button of an open ring, in step with what
 * can be collected. AddHarvestBubble draws the bubbles and gathers their names, StartHarvestTimer
 * stores these with the timer, and each tick goes through them again; bubbles therefore have to be
 * added before the timer starts. The nodes carry the state: a building's button keeps its funds
 * and the reason for a refusal, and globals tell which building and harvest button are selected.
 * Harvest acts on that refusal before it sends the funds to the city.
 */
#include "ui/BuildingUI/base_screen/harvest.h"

#include "base/lists.h"
#include "host/messages.h"
#include "host/texts.h"
#include "host/timers.h"
#include "kit/item_tile.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/params.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"

namespace sortie::building_ui {
namespace {

constexpr Text kFullBubble = "zjm-060";
// Funds of this type share one icon and one name instead of showing their own.
constexpr Id kGroupedFundType = 12;
// The two lists run in parallel: a building and its bubble stand at the same position.
constexpr Text kBuildingsKey = "HarvestStructureCraft";
constexpr Text kBubblesKey = "HarvestButton";

// What the building has for the player to collect. The last fund stands for them all.
IdList CollectList(Craft building, Vintage vintage = Vintage::kCurrent) {
  // The level-up list serves until the top level is reached; from then on a current building is
  // asked for its storage funds instead.
  const bool stored = vintage == Vintage::kCurrent && AtTopLevel(building);
  return ProducedFunds(building, stored ? GetCraftBuildingToStorkFund(building)
                                        : GetCraftbuildingLvupUnlockFund(building));
}

// Expects at least one fund, as it takes the last one for the icon. An empty store still gets its
// bubble, only hidden, so that a later tick can simply show it.
Node DrawBubble(Craft building, const Node& button, const Node& sprite, const IdList& funds) {
  const std::string icon = GetCraftIcon(building);
  const GatherState state = GatherStateOf(funds);
  const Node bubble = Sprite(0, sprite + "_MoneyBase", sprite, kMapBubble)
                          .Pos(PictureWidth(icon) / 2, PictureHeight(icon) - 55000)
                          .Anchor(50, 0)
                          .Scale(140)
                          .Z(180)
                          .Visible(state != GatherState::kEmpty)
                          .Keep(data::Building_Button, button.name())
                          .Keep(data::Collect_Bool, state == GatherState::kCollectable);
  const bool full = state == GatherState::kFull;
  if (full) bubble.Picture(kFullBubble);

  const Fund shown = funds.back();
  const bool grouped = GetFundType(shown) == kGroupedFundType;
  Sprite(0, bubble + "_Icon", bubble, grouped ? std::string(kGroupedFundIcon) : FundIcon(shown))
      .Pos(PictureCentre(full ? kFullBubble : kMapBubble));
  return bubble;
}

// Does nothing when the ring is closed or has no harvest button. The icon is a node of its own and
// has to be given the state separately.
void SetHarvestButtonState(SpriteState state) {
  const Node button(kActionRing + "_Harvest");
  if (!button.Exists()) return;
  button.State(state);
  Node(button + "_HarvestIcon").State(state);
}

std::string StorageFullText(Fund fund) {
  const bool grouped = GetFundType(fund) == kGroupedFundType;
  return GetClientShow("CityHint001", {grouped ? GetClientShow("CityInfo001") : GetFundName(fund)});
}

void UpdateBubble(const Node& bubble, const IdList& funds) {
  const Node button(bubble.Kept(data::Building_Button).String());
  const Node harvest_button(global::HARVEST_BUTTON.String());
  const bool selected = button.name() == global::CURRENT_BUILDING_BUTTON.String();
  // True when this building is the selected one and a harvest button has been recorded.
  const bool mirrored = selected && !harvest_button.name().empty();
  // The building's button holds the refusal for a ring opened later, and the harvest button for
  // the one already open. An empty text means that harvesting is allowed.
  const auto set_refusal = [&](Text refusal) {
    button.Keep(data::Error_Hint, refusal);
    if (mirrored) harvest_button.Keep(data::Error_Hint, refusal);
  };

  // Has to come before the switch, whose cases look at the last fund.
  if (funds.empty()) {
    bubble.Hide();
    return set_refusal("");
  }
  switch (GatherStateOf(funds)) {
    case GatherState::kCollectable:
      if (funds.back() != kUnannouncedFund) bubble.Show();
      // An earlier tick may have left the picture for a full store, so it is set back.
      bubble.Picture(kMapBubble);
      set_refusal("");
      if (mirrored) {
        harvest_button.State(kNormal);
        // The icon was greyed on its own, so returning the button alone to normal would leave it
        // grey.
        for (const std::string& piece : GetNodeAllChildren(harvest_button, true))
          Node(piece).State(kNormal);
      }
      return;
    case GatherState::kFull:
      // A full store keeps its bubble in view, but a press on harvest now answers with the reason.
      bubble.Show().Picture(kFullBubble);
      set_refusal(StorageFullText(funds.back()));
      break;
    case GatherState::kEmpty:
      bubble.Hide();
      set_refusal("");
      break;
  }
  if (selected) ShowStockOnHarvestButton(button.Kept(data::Collect_Money).Ids(), funds);
}

}  // namespace

// Buildings without a fund to announce get an empty list and empty names, so each key is rewritten
// either way and nothing from an earlier drawing remains.
void AddHarvestBubble(Craft building, const Node& button, const Node& sprite,
                      HarvestBubbles& bubbles) {
  const IdList funds = CollectList(building);
  const bool announced = !funds.empty() && funds.back() != kUnannouncedFund;
  const std::string bubble = announced ? DrawBubble(building, button, sprite, funds).name() : "";
  if (announced) {
    // Both lists grow together, or the tick would pair buildings with the wrong bubbles.
    bubbles.buildings.push_back(building);
    bubbles.names.push_back(bubble);
  }
  button.Keep(data::Collect_Money, announced ? funds : IdList{})
      .Keep(data::HarvestBubbleButton, bubble)
      .Keep(data::Error_Hint, "")
      .Keep(data::Money_Bubble, bubble);
}

void StartHarvestTimer(const HarvestBubbles& bubbles) {
  StartOneTimer(kHarvestTimer, true, 1000);
  SetCurTimerPeriod(kHarvestTimer, 1000);
  SetTimerMatureEventId(kHarvestTimer, kHarvestTick);
  SetTimerCustomData(kHarvestTimer, kBuildingsKey, bubbles.buildings);
  SetTimerCustomData(kHarvestTimer, kBubblesKey, bubbles.names);
}

void TickHarvestBubblesAs(Vintage vintage) {
  const bool current = vintage == Vintage::kCurrent;
  if (current) SendMessageForUIDelay(0, UI_REFRESH_WORK_BUBBLES);

  const IdList buildings = GetTimerCustomData(kHarvestTimer, kBuildingsKey).Ids();
  const TextList bubbles = GetTimerCustomData(kHarvestTimer, kBubblesKey).Strings();
  for (Id position = 1; const Craft building : buildings) {
    // The position moves on before a building can be skipped, so the following ones still meet
    // their own bubbles.
    const std::string bubble = getValue(bubbles, position++);
    // Under a generator's bubble name stands the state of its production.
    if (bubble.empty() || (current && IsGenerator(building))) continue;
    UpdateBubble(Node(bubble), CollectList(building, vintage));
  }
  UpdateHarbourBadge();
}

void TickHarvestBubbles() { TickHarvestBubblesAs(Vintage::kCurrent); }

// The message names no funds, so the param has to be set first.
void SendGatherCommand(const Box& funds) {
  param::Collect_Money_Array.Set(funds);
  SendMessageToCityDelay(0, CITY_GATHER_FUNDS);
}

// Only the first selected fund decides. If its stock is 0, or it is missing from the answer, the
// button turns grey even when other funds could be gathered.
void ShowStockOnHarvestButton(const IdList& selected_funds, const IdList& funds) {
  double stock = 0;
  for (const ResourceStruct& entry : CheckGatherCapableResource(funds, false, false)) {
    if (GetFundFromResourceStruct(entry) == First(selected_funds))
      stock = GetValueFromResourceStruct(entry);
  }
  SetHarvestButtonState(stock == 0 ? kGreyed : kNormal);
}

// A refusal kept by the last tick is shown first. Then the funds are looked up again, since the
// ring may have been open for a while.
void Harvest() {
  const Node button = ClickedNode();
  const std::string refusal = button.Kept(data::Error_Hint).String();
  if (!refusal.empty()) return ShowToast(refusal);
  if (CollectList(button.Kept(data::Harvest_Craft).Int()).empty())
    return ShowToast(GetClientShow("BaseError001"));

  Node(button.Kept(data::Money_Bubble).String()).Hide();
  SendGatherCommand(button.Kept(data::Collect_Money_Array));
  // Grey marks the press as taken. The next tick that finds this building's funds collectable
  // turns it back to normal.
  SetHarvestButtonState(kGreyed);
}

}  // namespace sortie::building_ui
