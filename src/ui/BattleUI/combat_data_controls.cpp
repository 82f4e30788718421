// The controls of the combat-data panel, which the battle presentation draws.
#include "host/messages.h"
#include "kit/battle_kind.h"
#include "kit/guide.h"
#include "kit/node.h"
#include "protocol/combat_data.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"
#include "ui/BattleUI/battle_screen.h"

namespace sortie::battle_ui {
namespace {

using namespace combat_data;

// A ranked record is seen from the other side, so its tabs take the other side's units.
struct View {
  Text tab;
  Text in_a_record;
};
// Pressing We_Attack stores We_Attack in SETTLETYPE, but Enemy_Attack when a ranked battle is
// being replayed.
constexpr View kViews[] = {{"We_Attack", "Enemy_Attack"},
                           {"We_Defence", "Enemy_Defence"},
                           {"Enemy_Attack", "We_Attack"},
                           {"Enemy_Defence", "We_Defence"}};

void PaintTab(const Node& tab, bool selected) {
  tab.Picture(selected ? "kpxx-038" : "kpxx-039");
  const Node caption = Node(tab.name() + "_Text").Colour(selected ? "SC_059" : "SC_058");
  SetLabelStrokeColor(0, caption, selected ? "SC_060" : "IC_002");
}

// Goes through all kMaxRows row names, counted from 1, however many units are listed.
void ShowList(bool visible) {
  Node(TitleBarName(kList)).Visible(visible);
  for (int row = 1; row <= kMaxRows; ++row) Node(RowName(kList, row)).Visible(visible);
}

}  // namespace

void OpenCombatData() { ExitBy("SettlementData"); }

void LeaveCombatData() {
  // Set before the message goes out, so that its handler finds the type in place.
  param::EnterType.Set("SettlementDataBack");
  SendMessageForUIDelay(0, UI_ENTER_BY_TYPE);
}

// Repaints all four tabs on each click, which is how the earlier selection loses its look. The
// pressed tab is found by comparing names, and its view is stored in SETTLETYPE before the list is
// asked for.
void SelectCombatDataView() {
  const bool record = CurrentBattleKind() == BattleKind::kRankedReplay;
  for (const View& view : kViews) {
    const Node tab(TabName(view.tab));
    const bool pressed = tab.name() == GetCurCustomMouseUINode();
    PaintTab(tab, pressed);
    if (pressed) global::SETTLETYPE.Set(record ? view.in_a_record : view.tab);
  }
  SendMessageForCompetitionEffectDelay(0, FX_COMBAT_DATA_LIST);
}

// The clicked node carries its unit's data, which is copied into the globals and parameters before
// the detail is asked for. The list is hidden, not removed, so HideUnitDetail can bring it back
// without drawing it again.
void ShowUnitDetail() {
  const Node look = ClickedNode();
  global::TEMP_SETTLE_ROLE.Set(look.Kept(data::TempRole).Int());
  param::TransArray.Set(look.Kept(data::TransData1).Strings());
  param::Survival.Set(look.Kept(data::Survival).Bool());
  param::Index.Set(look.Kept(data::Index));
  ShowList(false);
  SendMessageForCompetitionEffectDelay(0, FX_COMBAT_DATA_DETAIL);
}

void HideUnitDetail() {
  Node(kDetail).Remove();
  ShowList(true);
}

}  // namespace sortie::battle_ui
