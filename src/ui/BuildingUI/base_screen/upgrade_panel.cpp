// What a building's next level costs, takes, adds and unlocks, and the button that starts it.
#include <algorithm>

#include "base/lists.h"
#include "host/messages.h"
#include "host/texts.h"
#include "kit/durations.h"
#include "kit/item_tile.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/params.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"
#include "ui/BuildingUI/base_screen/harvest.h"
#include "ui/BuildingUI/base_screen/value_rows.h"
#include "ui/purchase.h"

namespace sortie::building_ui {
namespace {

constexpr Text kConfirmPicture = "kpxx-039";

void DrawHeading(const Node& frame, Craft building) {
  Sprite(0, frame + "_Mapping", frame, GetCraftIcon(building)).Pos(OnPanel(16, 66)).Scale(60);
  // An unbuilt building is announced by name alone. Otherwise the title names the level to be
  // reached: at level 4 it says 5.
  const Id level = GetCraftLv(building);
  const std::string name = GetCraftName(building);
  const std::string title = level == 0 ? GetClientShow("BaseLevelUp003", {name})
                                       : GetClientShow("BaseLevelUp002", {name, Concat(level + 1)});
  Label(0, frame + "_LevelUpTitle", frame, title, 24).Pos(OnPanel(50, 93)).Outline(2000);
}

// The notice goes out only if the hint was really shown, and the step's number is put in the
// parameter before the message is sent.
void GuideToConfirm(const Node& confirm) {
  if (!GuideToUpgrade(confirm, {57000, 27000})) return;
  param::Encrypt_Data.Set(kUpgradeStep);
  SendMessageForUIDelay(0, UI_NOVICE_STEP_NOTICE);
}

void ArmConfirm(const Node& confirm, Craft building, ProduceRule rule) {
  const ResourceList costs = ui::CostsOf(rule);
  // Without costs the button gets neither a price nor a click handler, and the watched rule is
  // left as it was.
  if (costs.empty()) return;
  const ui::Price price = ui::FirstPrice(costs);
  DrawUpgradePrice(confirm, price, PictureCentre(kConfirmPicture));
  confirm.OnClick(MOUSE_UPGRADE).Keep(data::Craft_ID, building);
  // Too little of the fund does not disarm the button; it only adds the name of what is short to
  // its data.
  if (!price.Affordable()) confirm.Keep(data::NeedMore, GetFundName(price.fund));
  // From here on the map's refresh follows this rule, in place of the one that DrawUpgradeBar may
  // have set.
  global::CURRENT_STRUCTURE_PRODUCELINE.Set(rule);
}

// The time bar serves as a mere backing here. It stays empty, and the text is the full length of
// the upgrade, with no countdown started.
void DrawDuration(const Node& frame, double seconds) {
  const Node bar = TimeBar(frame + "_TimeCostProgressBar", frame).Pos(OnPanel(16, 44)).Fill(0);
  const Point2D centre = PictureCentre(kTimeBarTrack);
  Sprite(0, bar + "_TimeCostClock", bar, "zj-003").Pos(0, centre.y);
  Label(0, bar + "_TimeCostText", bar, ShortDurationText(seconds), 18).Pos(centre).Outline(2000);
}

// Each row is a flow group of its own, by its number.
void DrawGainRow(const Node& frame, Craft building, const ValueRow& row, Id number) {
  // The first row stands at 82 percent of the frame's height, and each further one 32000 lower:
  // row 3 lies 64000 below row 1.
  const double y = OnPanel(0, 82).y - static_cast<double>(number - 1) * 32000;
  // The row's position and number are part of each label's name, which keeps the labels of
  // different rows apart on the shared frame.
  const auto add = [&](Text part, Text words, double size) -> Node {
    return Label(0, Concat(frame, part, row.position, number), frame, words, size)
        .Pos(0, y)
        .InFlow(number);
  };

  const bool storage = row.kind == ValueRow::kStorage;
  const Node name =
      add("_LevelUpText1", row.Name() + (storage ? GetClientShow("BaseLevelUp010") : ""), 20);
  // The funds are compared by their names and not by their ids, so another fund that bears the
  // same name as money gets an icon too.
  if (GetFundName(row.fund) == GetFundName(kMoney))
    Sprite(0, name + "_CostIcon", name, FundIcon(row.fund)).Anchor(100, 50).Pos(0, 10000).Scale(50);
  if (!storage) {
    add("_LevelUpText1Hour", "/" + GetClientShow("BaseLevelUp014"), 14);
    add("_LevelUpText1Colon", ":", 20);
  }

  const Id level = GetCraftLv(building);
  // The gain is the next level's value less the row's own. If the row holds 1200 and the next
  // level gives 1500, the line reads 1200 and +300.
  const double gain = GetPropertyValueByCraft(row.property, building, level + 1) - row.value;
  add("_LevelUpText2", IntToString(row.value), 20);
  add("_LevelUpText3", Concat("+", gain), 20);
  // The row is arranged last, when all its labels have joined the group.
  frame.Arrange(number, kRowCentred, 4000);
}

void DrawGains(const Node& frame, Craft building) {
  const IdList funds = IsGenerator(building) ? GetCraftBuildingToStorkFund(building)
                                             : GetCraftbuildingLvupUnlockFund(building);
  for (Id number = 0; const ValueRow& row : ValueRows(building, funds, IsGathered))
    DrawGainRow(frame, building, row, ++number);
}

void DrawUnlockStrip(const Node& frame, Craft building) {
  constexpr Text kBacking = "tck-003";
  constexpr double kIconsInView = 4;

  std::vector<UnlockBuildingInfo> unlocked = GetCraftbuildingLvupUnlockBuildingInfo(building);
  // Entries not marked as new are dropped first, so a level that brings nothing new leaves no
  // strip at all.
  std::erase_if(unlocked, [](const auto& info) { return !GetNewFromUnlockBuildingInfo(info); });
  if (unlocked.empty()) return;

  const double width = PictureWidth(kBacking);
  const double height = PictureHeight(kBacking);
  const Node backing = Sprite(0, frame + "_UnlockBottom", frame, kBacking).Pos(OnPanel(68, 40));
  Sprite(0, backing + "_UnlockWord", backing, "tck-002").Pos(width / 2, height);

  const std::string view = backing + "_ScrollWord";
  const double step = width / kIconsInView;
  // The content is never narrower than the view. Two icons still get four places, while six make
  // it one and a half times as wide and let it scroll.
  const double places = std::max(static_cast<double>(unlocked.size()), kIconsInView);
  CreateScrollView(0, view, backing, width, height, kBlankPicture, places * step, height);
  SetScrollViewDirection(0, view, 0);
  for (int place = 1; const UnlockBuildingInfo& info : unlocked) {
    const std::string icon = GetCraftIcon(GetBuildingIdFromUnlockBuildingInfo(info));
    // Places count from 1 and an icon is centred in its own: with a step of 100 the first stands
    // at 50 and the second at 150.
    Sprite(0, Concat(view, "_UnlockStructure", place), view, icon)
        .Pos((place - 0.5) * step, height / 2)
        .Fit(step, height);
    ++place;
  }
}

void DrawWarning(const Node& frame, Text words) {
  constexpr Text kStrip = "tck-004";
  const Node strip = Sprite(0, frame + "_RedBottom", frame, kStrip).Pos(OnPanel(50, 24));
  Label(0, strip + "_RequireText", strip, words, 20).Pos(PictureCentre(kStrip)).Outline(2000);
}

// A greyed confirm stays armed, and answers with the same words.
void WarnOfObstacle(const Node& frame, const Node& confirm, ProduceRule rule) {
  // An unmet level takes precedence and also greys the button. The warning about the cap is given
  // only when no level is missing, and it leaves the button's look alone.
  if (const auto demand = FirstUnmetLevel(rule)) {
    DrawWarning(frame, demand->Sentence());
    confirm.State(kGreyed);
  } else if (const ui::Price price = ui::PriceOf(rule); price.fund != kNoFund && price.AboveCap()) {
    DrawWarning(frame, ui::AboveCapText(price));
  }
}

}  // namespace

// Without a rule the panel still opens, but its button does nothing and the time shown is that of
// 0 seconds. Gains and unlocks appear only for a building that already stands. The warning comes
// last because it may grey the button drawn before.
void OpenUpgradePanel() {
  const Craft building = ClickedNode().Kept(data::LevelUpCraft).Int();
  const IdList rules = LevelUpRules(building);
  const Node frame = OpenBuildingPanel(kUpgradePanel, kUpgradePanel + "_Mask");
  DrawHeading(frame, building);

  const Node confirm = Button(0, frame + "_CostIcon", frame, kConfirmPicture).Pos(OnPanel(50, 10));
  if (building == kHost) GuideToConfirm(confirm);
  if (!rules.empty()) ArmConfirm(confirm, building, rules.front());
  DrawDuration(frame, rules.empty() ? 0 : GetProduceRuleTotalTime(rules.front()));
  if (GetCraftLv(building) > 0) {
    DrawGains(frame, building);
    DrawUnlockStrip(frame, building);
  }
  if (!rules.empty()) WarnOfObstacle(frame, confirm, rules.front());
}

// Every click gathers first, also when the upgrade then does not start.
void ConfirmUpgrade() {
  const Craft building = ClickedNode().Kept(data::Craft_ID).Int();
  if (const IdList funds = GetCraftbuildingLvupUnlockFund(building); !funds.empty())
    SendGatherCommand(funds);

  // The rules and demands are looked up afresh at the click, and not taken from what the panel
  // showed when it was opened.
  const IdList rules = LevelUpRules(building);
  if (rules.empty()) return;
  const ProduceRule rule = rules.front();
  // The unmet demand may be of another kind than a craft level. The empty stand-by demand then
  // lets a sentence be formed without reading an absent value. The panel stays open in this case.
  if (!DemandsMet(rule)) return ShowToast(FirstUnmetLevel(rule).value_or(LevelDemand{}).Sentence());
  const ResourceList costs = ui::CostsOf(rule);
  if (costs.empty()) return;

  // The panel is closed before the purchase is checked, so it is gone even if the check fails and
  // nothing is ordered.
  Node(kUpgradePanel).Remove();
  PopBackButton();
  if (!ui::CheckPurchase(ui::Purchase::kUpgrade, ui::FirstPrice(costs), rule)) return;
  ui::OrderRule(rule);
  // The notice is sent only once the order has been placed; each of the earlier exits skips it.
  SendMessageForUIDelay(0, UI_BASE_STATE_NOTICE);
}

// A rule found no free line, so the lack-money dialog sells the rest of the upgrade in its way.
void OfferToFinishUpgrade() {
  // The building and the line are read from the incoming parameters before any are cloned or set
  // for the outgoing message.
  const Craft building = param::Craft.Int();
  global::LACKMONEY_LOCATION.Set("PRODUCE_NEED");
  global::LACKMONEY_CRAFT.Set(building);
  global::LACKMONEY_PRODUCE.Set(param::NeedLine_ID.Get());

  CloneAllMessageParam();
  // The price covers the time that the building's upgrade still has to run. The same figure goes
  // into the parameter and the global, and the two must agree.
  const double diamonds = GetTimeAccelerateRuleValue(GetBuildingLeftLvUpTime(building));
  param::Price.Set(diamonds);
  global::LACKMONEY_PRICE.Set(diamonds);
  param::Title.Set(GetClientShow("LackMoneyInfo007"));
  param::Text.Set(GetClientShow("LackMoneyInfo008"));
  // The message comes last, when the globals, the price and both texts have been written.
  SendMessageForUIDelay(0, UI_LACK_MONEY_DIALOG);
}

}  // namespace sortie::building_ui
