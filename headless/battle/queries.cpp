// What the modules can ask about the record, its current entry and the model that made it.
#include <algorithm>

#include "base/lists.h"
#include "headless/battle/player.h"
#include "headless/boxes.h"
#include "headless/host.h"
#include "headless/scenario/world.h"
#include "host/skills.h"

namespace sortie::headless {
namespace {

// Parameters that hold for a whole model or skill, as opposed to those written on a single record
// entry.
struct ModelTables {
  // Without these nothing would be booked: the attack and the display of an HP decrease.
  std::map<Id, ModelParams> of_model = {{kSkillModel, {{40015, 1005}, {40003, 1002}}},
                                        {1003, {{40003, 1002}}},
                                        {20001, {{40003, 1002}}}};
  std::map<Skill, ModelParams> of_skill;
};

// Adds to the built-in tables: a parameter given here replaces the one with the same id, and the
// others of that model stay.
const WorldSection kModelParams("model_params", [](Input models) {
  for (const Input& model : models.Members())
    ReadModelParams(model, Service<ModelTables>().of_model[model.KeyId()]);
});

const WorldSection kSkillParams("skill_params", [](Input skills) {
  for (const Input& skill : skills.Members())
    ReadModelParams(skill, Service<ModelTables>().of_skill[skill.KeyId()]);
});

// During a booked event this is the entry of the booking, not the one that the playback has
// reached. All the queries below without a position go through it.
const RecordEntry& Current() { return Service<RecordPlayer>().Current(); }
// Positions count from 1. Null for 0 and for anything past the end, which the callers have to
// check.
const RecordEntry* EntryAt(Progress position) { return Service<Record>().Find(position.entry); }

// Tests one wanted value against the field that the check names. A check outside the four listed
// never holds.
bool Holds(const RecordEntry& entry, EntryCheck check, Id wanted) {
  switch (check) {
    case kCheckHitEventType:
      return entry.kind == wanted;
    case kCheckHitResult:
      return entry.result == wanted;
    case kCheckHitQuality:
      return Contains(entry.qualities, wanted);
    case kCheckSkillTag:
      return GetSkillHasCompetitionTag(entry.skill, wanted);
  }
  return false;
}

}  // namespace
}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

// Gives the position of the booking inside a booked handler, so that a handler can look around the
// entry that caused it.
Progress GetCompetitionCurrentProgress() {
  return {static_cast<std::uint32_t>(Service<RecordPlayer>().CurrentPosition())};
}

Box CompetitionParseProgressToEncryptdata(Progress position) {
  return BoxList{position.entry, position.inner};
}

ProgressList GetCompetitionPrgressListInRange(Progress from, Progress to, EntryType type) {
  const Record& record = Service<Record>();
  ProgressList found;
  // Starts at 1 because there is no entry 0, and stops at the end of the record however far the
  // range goes, so Find always has an entry to return.
  for (Progress at{std::max(from.entry, 1u)}; at <= to && at.entry <= record.Size(); ++at.entry) {
    // The loop starts from the entry number of the lower bound alone, so the full comparison is
    // still needed for that first entry.
    if (at >= from && record.Find(at.entry)->type == type) found.push_back(at);
  }
  return found;
}

// Answers 0 both for a position without an entry and for a value outside the five listed, so a
// caller cannot tell these from a real 0.
double GetCompetitionProgressValue(Progress position, EntryValue value) {
  const RecordEntry* entry = EntryAt(position);
  if (!entry) return 0;
  switch (value) {
    case kEntryTurn:
      return static_cast<double>(entry->turn);
    case kHpAfter:
      return entry->hp_after;
    case kDamageDone:
      return entry->amount;
    case kHpBefore:
      return entry->hp_before;
    case kExpectedDamage:
      return entry->expected;
  }
  return 0;
}

Unit GetCompetitionProgressUnit(Progress position, EntryUnit unit) {
  const RecordEntry* entry = EntryAt(position);
  if (!entry) return kNoUnit;
  // Any unit selector other than kActing means the unit acted upon.
  return unit == kActing ? entry->actor : entry->subject;
}

// One match among the wanted values is enough. An empty list or a position without an entry gives
// false.
bool GetCompetitionProgressCheck(Progress position, EntryCheck check, const BoxList& wanted) {
  const RecordEntry* entry = EntryAt(position);
  return entry && std::ranges::any_of(
                      wanted, [&](const Box& value) { return Holds(*entry, check, value.Int()); });
}

// Looks at the unit as it stood once the entry at that position had taken effect.
double GetCompetitionObjectAttributeAtProgress(Unit unit, Text attribute, Progress position) {
  return Service<Record>().AttributeAt(unit, attribute, position.entry);
}

// Goes over the whole record, including entries not played yet, and leaves out the one that merely
// opens the turn.
Id GetCompetitionScaleAffairCount(Id turn) {
  return std::ranges::count_if(Service<Record>().Entries(), [turn](const RecordEntry& entry) {
    return entry.turn == turn && entry.type != kTurnBeginEntry;
  });
}

Id GetCompetitionTurn() { return Current().turn; }
// The unit acted upon, whereas the query for the skill's promoter below gives the acting one.
// Swapping them would turn attacker and target around.
Unit GetCurEventPromoter() { return Current().subject; }
Unit GetCurCompetitionEventSkillPromoter() { return Current().actor; }
Skill GetCompetitionCurSkillID() { return Current().skill; }
std::string GetCompetitionCurSkillName() { return GetSkillNickname(Current().skill); }
Id GetCompetitionSkillPhase() { return Current().phase; }
HitEventType GetHitEventType() { return Current().kind; }
HitResult GetHitResult() { return Current().result; }
bool GetHasHitQuality(HitQuality quality) { return Contains(Current().qualities, quality); }

AttributeKind GetCompetitionAttrAddType() {
  // Only the exact attribute name "HP" counts as hit points.
  return Current().attribute == "HP" ? kHitPoints : kOtherAttribute;
}
std::string GetCompetitionAttrChangeType() { return Current().attribute; }
double GetCompetitionAttrOperateValue() { return Current().amount; }

double GetCompetitionMovePos(int end, int coordinate) {
  // End 0 is where the move starts, and any other number means where it ends. Likewise every
  // coordinate but kX gives y.
  const Point2D point = Current().path[end == 0 ? 0 : 1];
  return coordinate == kX ? point.x : point.y;
}

Status GetOperatingStatus() { return Current().status; }
Status GetCurStatus() { return Current().status; }

// A parameter that is present but holds an empty box counts as missing.
bool GetCompetitionModelIsHasParam(Id param) {
  return KindOf(GetCompetitionModelParam(param)) != BoxKind::kEmpty;
}

// The entry's own parameters come first, then the skill's, then the model's. An entry of model
// 1003 without any of its own thus answers 1002 for parameter 40003, from the built-in table.
Box GetCompetitionModelParam(Id param) {
  const RecordEntry& entry = Current();
  ModelTables& tables = Service<ModelTables>();
  // Skill parameters apply only to entries of the skill model. Others look under skill 0, so that
  // a skill they happen to carry does not change the answer.
  const Skill skill = entry.model == kSkillModel ? entry.skill : 0;
  // Indexing adds an empty table for an unknown skill or model, which then simply finds nothing.
  // Pointers into the maps stay valid, since std::map does not move its elements.
  const ModelParams* const most_special_first[] = {&entry.params, &tables.of_skill[skill],
                                                   &tables.of_model[entry.model]};
  for (const ModelParams* table : most_special_first) {
    if (const auto found = table->find(param); found != table->end()) return found->second;
  }
  return {};
}

}  // namespace sortie::host
