// The record of a battle, expanded from the lines that a world writes it in.
#pragma once

#include <array>
#include <map>

#include "headless/scenario/input.h"
#include "host/battle_record.h"

namespace sortie::headless {

// Two things happen in a record without being entries of a type that a range query could ask for.
inline constexpr EntryType kNaturalChange{-1};
inline constexpr EntryType kUnitWalk{-2};

// By number. An empty box hides the param of a more general table.
using ModelParams = std::map<Id, Box>;
void ReadModelParams(const Input& table, ModelParams& params);

inline constexpr Id kSkillModel = 1001;

struct RecordEntry {
  EntryType type = kStepStartEntry;
  Id model = kSkillModel;
  ModelParams params;
  Id turn = 1;
  Unit actor = 0;
  Unit subject = 0;
  Skill skill = 0;
  Id phase = 1;

  HitEventType kind = kDamageHit;
  HitResult result = kHit;
  std::vector<HitQuality> qualities;
  double amount = 0;
  double expected = 0;
  double hp_before = 0;
  double hp_after = 0;
  std::string attribute = "HP";
  Status status = 0;
  std::array<Point2D, 2> path;

  // The record stops before it while a booking is pending.
  bool awaits_bookings = false;
};

// Entries count from 1; position 0 lies before the first.
class Record {
 public:
  void Read(const Input& lines);
  // Expands the lines anew, for units that have changed.
  void Recompute();

  std::size_t Size() const { return entries_.size(); }
  // Null where there is none.
  const RecordEntry* Find(std::size_t position) const;
  const std::vector<RecordEntry>& Entries() const { return entries_; }
  // With the change that the entry itself makes.
  double AttributeAt(Unit unit, Text attribute, std::size_t position) const;

 private:
  void Expand(const Input& line, RecordEntry entry);
  void ExpandAction(const Input& line, RecordEntry entry);
  void ExpandHit(const Input& line, RecordEntry entry);
  void Add(RecordEntry entry, EntryType type);
  double Latest(Unit unit, Text attribute) const { return AttributeAt(unit, attribute, Size()); }

  std::optional<Input> lines_;
  std::vector<RecordEntry> entries_;
  Id turn_ = 1;
  // For each attribute of each unit, its values by the position from which they hold.
  std::map<Unit, std::map<std::string, std::map<std::size_t, double>, std::less<>>> history_;
};

}  // namespace sortie::headless
