// What a harvest brought in rises from the building, fund after fund.
#include "base/lists.h"
#include "host/messages.h"
#include "host/texts.h"
#include "kit/item_tile.h"
#include "kit/requests.h"
#include "protocol/forms.h"
#include "protocol/globals.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"
#include "ui/BuildingUI/base_screen/screen.h"

namespace sortie::building_ui {
namespace {

// One of the host's own panels, from which the player can gather too.
constexpr Text kReapPanel = "Main_InterfaceForm_Junior_NoAmmoCanReap";

// Where the funds start, how far they climb and how large the icons are, in percent. The name only
// serves as a prefix for the nodes.
struct Rise {
  Text name;
  Text parent;
  Point2D from;
  double height;
  double icon_scale;
};

// Money and MoneyNum are matched by position, counted from 1. Each fund starts 350 ms after the
// one before, so the third begins at 700 and is removed at 3200.
void FloatFundsUp(const Rise& rise) {
  const std::vector<double> amounts = param::MoneyNum.Get().Numbers();
  // The climb and the fade together take 2500 ms, the same span after which the nodes are removed.
  // Change one and the other has to follow.
  const ActionList float_away{MoveBy(2000, 0, rise.height), FadeOut(500)};
  Millis start = 0;
  for (Id position = 1; const Fund fund : param::Money.Ids()) {
    const std::string icon = FundIcon(fund);
    Sprite(start, Concat(rise.name, "_Icon", position), rise.parent, icon)
        .Pos(rise.from)
        .Scale(rise.icon_scale)
        .Z(300)
        .Run(float_away)
        .RemoveAt(start + 2500);
    // Anchored at its right end, the number finishes where the scaled icon begins. An icon 80000
    // wide at 50 percent puts it 20000 left of the centre.
    Label(start, Concat(rise.name, "_HarvestDynamicEffect", position), rise.parent,
          IntToString(getValue(amounts, position)), 24)
        .Anchor(100, 50)
        .Pos(rise.from.x - PictureWidth(icon) / 2 * rise.icon_scale / 100, rise.from.y)
        .Outline(2000)
        .Z(300)
        .Run(float_away)
        .RemoveAt(start + 2500);
    ++position;
    start += 350;
  }
}

void RiseFromBuilding() {
  for (const Fund fund : param::Money.Ids()) {
    // The fund is recognised by its displayed name, not by its id.
    if (GetFundName(fund) == GetClientShow("BuildingYinbi001")) RequestSound(100, "gold_get");
  }
  const std::string building = global::LAST_STRUCTURE_SELECTED.String();
  FloatFundsUp({.name = building,
                .parent = kBaseMap,
                .from = {GetUIPos(building, kX, true), GetUIPos(building, kY, true)},
                .height = 60000,
                .icon_scale = 50});
}

void RiseOverReapPanel() {
  FloatFundsUp({.name = kReapPanel,
                .parent = kJuniorForm,
                .from = {ScreenWidth() / 2, ScreenHeight() / 2 - 30000},
                .height = 120000,
                .icon_scale = 100});
  SendMessageForUIDelay(500, UI_REAP_PANEL_GATHERED);
}

}  // namespace

// The two places are checked independently, so with both open the funds rise in both. The refresh
// is requested even when neither is there.
void ShowGatheredFunds() {
  SendMessageForUIDelay(200, UI_HARVEST_REFRESH);
  if (Node(kBaseLayer).Exists()) RiseFromBuilding();
  if (Node(kReapPanel).Exists()) RiseOverReapPanel();
}

}  // namespace sortie::building_ui
