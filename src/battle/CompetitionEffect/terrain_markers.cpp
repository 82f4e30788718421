// The statuses that the terrain puts on a unit, as a row of icons on the back of its base.
#include <algorithm>

#include "base/lists.h"
#include "battle/CompetitionEffect/base_layout.h"
#include "battle/CompetitionEffect/battle_globals.h"
#include "battle/CompetitionEffect/board.h"
#include "host/skills.h"
#include "kit/forms.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "protocol/params.h"

namespace sortie::competition_effect {

using namespace battle;

namespace {

// EditList and DrawRow meet only here: the first writes the list back under this key, the second
// reads it afresh for each draw.
IdList TerrainStatuses(Unit unit) { return GetGlobelParam(FieldDebuffKey(unit)).Ids(); }

// Those that have both a front face and a list, by handle.
IdList MarkableUnits() {
  IdList units;
  for (const Text name : global::BATTLE_UNIT_OBVERSE.Strings()) {
    const Node face(name);
    const Unit unit = face.Kept(data::Role).Int();
    // The role is read before it is known to exist, so the Keeps test is what discards the value
    // from a face that has none.
    if (face.Keeps(data::Role) && unit >= 0 && unit <= kLastHandle) units.push_back(unit);
  }
  std::ranges::sort(units);
  return units;
}

void EditList(void (*edit)(IdList& statuses, Status status)) {
  const Unit unit = param::target_role.Int();
  const Status status = param::StatusID.Int();
  // Turning away a status without an icon here means that no entry added through EditList leaves
  // DrawRow without a picture.
  if (GetStatusIcon(status).empty() || !Contains(MarkableUnits(), unit)) return;
  IdList statuses = TerrainStatuses(unit);
  edit(statuses, status);
  SetGlobelParam(FieldDebuffKey(unit), statuses);
}

double RowY(Unit unit) {
  if (GetCompetitionRoleParam(unit, kRoleSide) == 0) return HasInfantry(unit) ? 130000 : 114000;
  return HasInfantry(unit) ? -72000 : -62000;
}

void DrawRow(Unit unit) {
  const Node row(BaseName(unit) + "_Layer");
  // Removal comes before the test for an empty list, so a unit that has lost its last status loses
  // its row too.
  if (row.Exists()) row.Remove();
  const IdList statuses = TerrainStatuses(unit);
  if (statuses.empty()) return;

  Layer(0, row, BackFaceName(unit), kClearColour, 90000, 30000).Anchor(0, 0).Pos(6000, RowY(unit));
  // Counts from 1, so the third icon stands at 32000 * 2 = 64000. Naming icons by place keeps two
  // entries of one status apart.
  double number = 1;
  for (const Status status : statuses) {
    const Node icon = Sprite(0, Concat(row, number), row, GetStatusIcon(status))
                          .Anchor(0, 0)
                          .Pos(32000 * (number - 1), 6000)
                          .Scale(65);
    Sprite(0, icon + "_RedArrow", icon, "xjn-003").Anchor(0, 0).Pos(24000, 6000);
    ++number;
  }
}

}  // namespace

void NoteTerrainStatus() {
  EditList([](IdList& statuses, Status status) { statuses.push_back(status); });
}

void ForgetTerrainStatus() {
  // Erases all equal entries, so one call undoes two notes of the same status. The icons change
  // only at the next DrawTerrainMarkers.
  EditList([](IdList& statuses, Status status) { std::erase(statuses, status); });
}

void DrawTerrainMarkers() {
  for (const Unit unit : MarkableUnits()) DrawRow(unit);
}

}  // namespace sortie::competition_effect
