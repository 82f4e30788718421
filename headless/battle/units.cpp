/*
 * Builds the battle's cast from the world's "units" section and answers the host's questions about
 * it. Input is merged into the units already there, then the record is recomputed to match them.
 * Fixed traits such as side, height and faculties are read straight from the cast. Attributes go
 * through the record at the player's position instead, so a query made during playback gets the
 * value of that moment.
 */
#include "headless/battle/units.h"

#include <algorithm>

#include "base/lists.h"
#include "headless/battle/player.h"
#include "headless/boxes.h"
#include "headless/host.h"
#include "headless/scenario/world.h"
#include "headless/text_map.h"
#include "host/battle.h"

namespace sortie::headless {
namespace {

constexpr Unit kFirstEnemyHandle = 7;

bool NamesAttribute(Text key) {
  return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

void ReadUnit(const Input& row, BattleUnit& unit) {
  row.Read("side", unit.side);
  row.Read("order", unit.order);
  row.Read("master", unit.master);
  row.Read("appearance", unit.appearance);
  row.Read("template", unit.template_model);
  row.Read("height", unit.height);
  if (const auto maxima = row.Find("maxima")) {
    for (const Input& maximum : maxima->Members()) unit.maxima[maximum.Key()] = maximum.Number();
  }
  // Unlike maxima, which merge key by key, a given set of faculties replaces the old one. The list
  // and the level map are cleared and filled together so that they name the same faculties.
  if (const auto faculties = row.Find("faculties")) {
    unit.faculties.clear();
    unit.faculty_levels.clear();
    for (const Input& level : faculties->Members()) {
      unit.faculties.push_back(level.KeyId());
      unit.faculty_levels[level.KeyId()] = level.Int();
    }
  }
  // A key that starts with a capital, such as "MAXHP", is an attribute. A lower-case key must be
  // in this list or it fails, so a new field read above has to be added here too.
  for (const Input& member : row.Members()) {
    if (NamesAttribute(member.Key())) {
      unit.attributes[member.Key()] = member.Number();
    } else if (!Contains(std::initializer_list<Text>{"side", "order", "master", "appearance",
                                                     "template", "height", "maxima", "faculties"},
                         member.Key())) {
      member.Fail("unknown key");
    }
  }
}

const WorldSection kUnits("units", [](Input units) {
  Service<Cast>().Read(units);
  Service<Record>().Recompute();
});

}  // namespace

// HP falls back to MAXHP, and MAXHP to 0, so the recursion is one step deep. A new unit has MAXHP
// 100 and no HP, which makes its HP 100; once MAXHP is set to 250, HP follows to 250.
double BattleUnit::Initial(Text attribute) const {
  const double fallback = attribute == "HP" ? Initial("MAXHP") : 0;
  return ValueOr(attributes, attribute, fallback);
}

const BattleUnit& Cast::operator[](Unit handle) const {
  static const BattleUnit kNobody;
  const auto found = std::ranges::find(units_, handle, &BattleUnit::handle);
  return found == units_.end() ? kNobody : *found;
}

// Adds the unit if the handle is new: handle 7 starts on side 1 with order 7. The reference points
// into the vector, so it holds only until a unit is added or removed.
BattleUnit& Cast::Edit(Unit handle) {
  const auto found = std::ranges::find(units_, handle, &BattleUnit::handle);
  if (found != units_.end()) return *found;
  return units_.emplace_back(BattleUnit{.handle = handle,
                                        .side = handle < kFirstEnemyHandle ? 0 : 1,
                                        .order = static_cast<double>(handle),
                                        .attributes = {{"MAXHP", 100}}});
}

// A null section empties the cast, and a null row removes that unit. Any other row edits its unit
// or creates it, and units that are not mentioned stay as they were.
void Cast::Read(const Input& units) {
  if (!units.IsObject() && KindOf(units.AsBox()) == BoxKind::kEmpty) return units_.clear();
  for (const Input& row : units.Members()) {
    if (!row.IsObject() && KindOf(row.AsBox()) == BoxKind::kEmpty) {
      std::erase_if(units_, [&](const BattleUnit& unit) { return unit.handle == row.KeyId(); });
    } else {
      ReadUnit(row, Edit(row.KeyId()));
    }
  }
}

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

// The handles come in the order in which the units joined the cast, not sorted by their order
// field.
IdList CompetitionAllHandle() {
  IdList handles;
  for (const BattleUnit& unit : Service<Cast>().Units()) handles.push_back(unit.handle);
  return handles;
}

bool CompetitionIsSameHandle(Unit first, Unit second) { return first == second; }
Id GetCompetitionUnuitGroup(Unit unit) { return Service<Cast>()[unit].side; }

Unit getCompetitionMasterUnit(Id group) {
  for (const BattleUnit& unit : Service<Cast>().Units()) {
    if (unit.master && unit.side == group) return unit.handle;
  }
  return kNoUnit;
}

double GetCompetitionRoleParam(Unit unit, RoleParam param) {
  switch (param) {
    case kRoleHp:
      return GetCompetitionRoleAttribute(unit, "HP");
    case kRoleMaxHp:
      return GetCompetitionRoleAttribute(unit, "MAXHP");
    case kRoleSide:
      return static_cast<double>(Service<Cast>()[unit].side);
    case kRoleOrder:
      return Service<Cast>()[unit].order;
  }
  return 0;
}

double GetCompetitionRoleAttribute(Unit unit, Text attribute) {
  return Service<Record>().AttributeAt(unit, attribute, Service<RecordPlayer>().Position());
}

// Without a given maximum the current value stands in for it, so such a unit reads as full.
double GetCompetitionObjectAttributeRangeMax(Unit unit, Text attribute) {
  return ValueOr(Service<Cast>()[unit].maxima, attribute,
                 GetCompetitionRoleAttribute(unit, attribute));
}

Appearance GetCompetitionUnitAppearanceId(Unit unit) { return Service<Cast>()[unit].appearance; }
Model GetCompetitionUnitTemplate(Unit unit) { return Service<Cast>()[unit].template_model; }
IdList GetCompetitionUnitVisibleSkillFaculties(Unit unit) {
  return Service<Cast>()[unit].faculties;
}

Id GetCompetitionUnitVisibleSkillFacultyLevel(Unit unit, Faculty faculty) {
  return ValueOr(Service<Cast>()[unit].faculty_levels, faculty);
}

double GetHandleHeight(Unit unit) { return Service<Cast>()[unit].height; }

}  // namespace sortie::host
