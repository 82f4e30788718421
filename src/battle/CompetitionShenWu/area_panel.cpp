// The column of the targets' heads. It is built hidden, and the hit scene shows it.
#include <algorithm>

#include "base/lists.h"
#include "battle/CompetitionShenWu/cut_in.h"
#include "battle/CompetitionShenWu/mo_skills.h"
#include "battle/mo/damage.h"
#include "battle/target_panel.h"
#include "host/texts.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_shen_wu {
namespace {

using namespace battle;
using namespace battle::mo;

struct Layout {
  // Above the middle of the screen.
  double y;
  double gap;
  double x;
  double scale;
};

// By the number of heads. The last also serves any more.
constexpr Layout kLayouts[] = {
    {30000, 0, 0, 180},           {30000, 145000, -45000, 162}, {30000, 125000, -55000, 150},
    {30000, 118000, -65000, 138}, {15000, 102000, -75000, 126}, {15000, 90000, -80000, 114},
};

constexpr double Zigzag(std::size_t head) {
  return head % 2 == 0 && head <= std::size(kLayouts) ? 15000 : 0;
}

IdList Distinct(const IdList& hits) {
  IdList targets;
  for (const Unit unit : hits) {
    if (Contains(targets, unit)) continue;
    targets.push_back(unit);
    CommonLog(Concat("area target: ", unit));
  }
  return targets;
}

}  // namespace

void BuildAreaPanel() {
  const Side side = SideOf(param::Role_Index.Int());
  const IdList hits = global::ENCRYPT_AOE_ARRAY.Ids();
  CommonLog(Concat("area hits: ", hits.size()));
  if (hits.size() <= 1) return;

  const Node panel = TargetPanel(kAreaPanel, kPlayBase).Z(950).Hide();
  const IdList targets = Distinct(hits);
  const Layout& layout = kLayouts[std::min(targets.size(), std::size(kLayouts)) - 1];
  panel.Pos(FromCentre(side, -300000), ScreenHeight() / 2 + layout.y);
  std::size_t head = 0;
  for (const Unit unit : targets) {
    LogFaculties(unit);
    AddTargetHead(panel, unit, side, side.direction() * layout.x + Zigzag(++head), layout.scale);
  }
  panel.Arrange(kTargetHeadGroup, kColumnCentred, layout.gap);
}

}  // namespace sortie::competition_shen_wu
