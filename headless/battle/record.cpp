/*
 * Turns the short lines of a scenario's battle into the full list of entries that the playback
 * walks through. Read keeps the lines, and Expand makes entries of each, going down into the lines
 * of an action with a copy of what they inherit. Every entry passes through Add, which stamps its
 * type and turn and notes attribute changes by position. Entries must therefore be added in
 * playing order, because each HP value builds on the ones before it.
 */
#include "headless/battle/record.h"

#include <algorithm>
#include <span>

#include "headless/battle/units.h"
#include "headless/host.h"

namespace sortie::headless {
namespace {

constexpr Id kFootmanModel = 20000;

struct Word {
  Text word;
  Id value;
};

// The words that may come first on a line. "turn" and "action" are missing because Expand deals
// with them before it looks here.
constexpr Word kLineKinds[] = {
    {"target", kSkillTargetEntry},
    {"step", kStepStartEntry},
    {"increase", kAttributeIncreaseEntry},
    {"decrease", kAttributeDecreaseEntry},
    {"status_added", kStatusAddedEntry},
    {"status_removed", kStatusRemovedEntry},
    {"hit", kHitResultEntry},
    {"move", kMoveEntry},
    {"death", kDeathEntry},
    {"special", kSpecialHitEntry},
    {"begin", kActionBeginEntry},
    {"end", kActionEndEntry},
    {"natural", kNaturalChange},
    {"walk", kUnitWalk},
};
constexpr Word kHitKinds[] = {
    {"damage", kDamageHit},
    {"scouting", kScoutingHit},
    {"cut_life", kCutLife},
    {"exposure", kExposureReduced},
    {"footman", kFootmanStrike},
    {"footman_killed", kFootmanKilled},
    {"footman_restored", kFootmanRestored},
};
constexpr Word kResults[] = {{"hit", kHit}, {"miss", kMiss}, {"close", kClose},
                             {"far", kFar}, {"fall", kFall}, {"lift", kLift}};
constexpr Word kQualities[] = {
    {"fatal", kFatal}, {"ricochet", kRicochet}, {"super", kSuperStrike}, {"blast", kBlast}};

// The place serves only to say where in the scenario the unknown word stands.
Id ValueOf(Text word, std::span<const Word> words, const Input& place) {
  const auto found = std::ranges::find(words, word, &Word::word);
  if (found == words.end()) place.Fail("unknown word");
  return found->value;
}

template <class Enum>
Enum ReadWord(const Input& value, std::span<const Word> words) {
  // A number is taken as the value itself without a lookup, so a scenario can also use values that
  // have no word.
  return Enum{value.IsNumber() ? value.Int() : ValueOf(value.String(), words, value)};
}

// What the lines of an action take over from it.
void ReadCause(const Input& line, RecordEntry& entry) {
  line.Read("by", entry.actor);
  line.Read("skill", entry.skill);
  line.Read("phase", entry.phase);
  line.Read("model", entry.model);
  // Merged into what the action passed on: a line replaces single parameters and inherits the
  // rest.
  if (const auto params = line.Find("params")) ReadModelParams(*params, entry.params);
  if (const auto kind = line.Find("kind")) entry.kind = ReadWord<HitEventType>(*kind, kHitKinds);
}

void ReadOutcome(const Input& line, RecordEntry& entry) {
  // Two spellings of one field. If a line has both, the amount wins because it is read last.
  line.Read("damage", entry.amount);
  line.Read("amount", entry.amount);
  // Read after the amount, which it falls back on, so an unmentioned expectation equals what was
  // done.
  entry.expected = line.Get("expected", entry.amount);
  line.Read("attribute", entry.attribute);
  line.Read("status", entry.status);
  line.Read("from", entry.path[0]);
  line.Read("to", entry.path[1]);
  if (const auto result = line.Find("result"))
    entry.result = ReadWord<HitResult>(*result, kResults);
  if (const auto quality = line.Find("quality")) {
    // A single quality may stand without a list around it.
    for (const Input& word : quality->IsList() ? quality->Items() : std::vector{*quality}) {
      entry.qualities.push_back(ReadWord<HitQuality>(word, kQualities));
    }
  }
}

}  // namespace

// Overwrites parameters with the same id and leaves the others, which is what lets several tables
// be laid over each other.
void ReadModelParams(const Input& table, ModelParams& params) {
  for (const Input& param : table.Members()) params[param.KeyId()] = param.AsBox();
}

void Record::Read(const Input& lines) {
  lines_ = lines;
  Recompute();
}

void Record::Recompute() {
  // Entries, history and turn all follow from the lines, so they are rebuilt together from
  // nothing. Keeping any of them would count old changes twice.
  entries_.clear();
  history_.clear();
  turn_ = 1;
  if (!lines_) return;
  for (const Input& line : lines_->Items()) Expand(line, {});
}

const RecordEntry* Record::Find(std::size_t position) const {
  // Position 0 means before the first entry and gives null, as does any position past the end.
  return position >= 1 && position <= Size() ? &entries_[position - 1] : nullptr;
}

double Record::AttributeAt(Unit unit, Text attribute, std::size_t position) const {
  if (const auto of_unit = history_.find(unit); of_unit != history_.end()) {
    if (const auto values = of_unit->second.find(attribute); values != of_unit->second.end()) {
      // Finds the last change at or before the position. With an initial 100 and changes to 70 at
      // entry 4 and to 20 at entry 9, position 3 gives 100, position 8 gives 70 and position 9
      // gives 20.
      const auto later = values->second.upper_bound(position);
      if (later != values->second.begin()) return std::prev(later)->second;
    }
  }
  return Service<Cast>()[unit].Initial(attribute);
}

// The entry comes by value, already filled with what an enclosing action passes down, so nothing
// that one line sets leaks into the next.
void Record::Expand(const Input& line, RecordEntry entry) {
  // The first key decides what kind of line it is, so the order of keys in the scenario matters.
  const Input head = line.At(line.FirstKey());
  if (head.Key() == "turn") {
    turn_ = head.Int();
    return Add(entry, kTurnBeginEntry);
  }

  entry.subject = head.Int();
  // Outside an action a unit acts on itself unless "by" says otherwise. This has to precede
  // ReadCause, which may replace the actor.
  if (head.Key() == "action" || entry.actor == 0) entry.actor = entry.subject;
  ReadCause(line, entry);
  if (head.Key() == "action") return ExpandAction(line, entry);

  const EntryType type{ValueOf(head.Key(), kLineKinds, head)};
  if (type == kHitResultEntry) return ExpandHit(line, entry);
  ReadOutcome(line, entry);
  Add(entry, type);
}

// The begin and end entries enclose the action's own hit and then its inner lines. Both get
// copies, so the hit's result does not show up in the lines that follow.
void Record::ExpandAction(const Input& line, RecordEntry entry) {
  Add(entry, kActionBeginEntry);
  if (line.Find("hit")) ExpandHit(line, entry);
  if (const auto lines = line.Find("do")) {
    for (const Input& inner : lines->Items()) Expand(inner, entry);
  }
  Add(entry, kActionEndEntry);
}

void Record::ExpandHit(const Input& line, RecordEntry entry) {
  // Read by name because the line may be an action with a hit in it, where the first key names the
  // actor instead.
  entry.subject = line.At("hit").Int();
  ReadOutcome(line, entry);
  // Hits of the other kinds are recorded with the HP unchanged.
  const bool hurts = entry.kind == kDamageHit || entry.kind == kFootmanStrike;
  entry.hp_before = Latest(entry.subject, "HP");
  // A hit for 30 on 100 HP leaves 70, and one for 120 leaves 0 while the entry keeps the full 120
  // as its amount.
  entry.hp_after = hurts ? std::max(0.0, entry.hp_before - entry.amount) : entry.hp_before;
  Add(entry, kHitResultEntry);

  if (entry.kind == kFootmanStrike) {
    // A copy, so that the decrease and death added below keep the model of the hit itself.
    RecordEntry strike = entry;
    strike.model = kFootmanModel;
    Add(strike, kSpecialHitEntry);
  }
  // Without a loss there is nothing to decrease, and a unit already at 0 does not die a second
  // time.
  if (entry.hp_after == entry.hp_before) return;
  // A footman's shot is booked for later, and its damage must not show before it.
  entry.awaits_bookings = true;
  Add(entry, kAttributeDecreaseEntry);
  if (entry.hp_after <= 0) Add(entry, kDeathEntry);
}

void Record::Add(RecordEntry entry, EntryType type) {
  entry.type = type;
  entry.turn = turn_;
  // Holds back the next hit and the end of the action until all that was booked before them has
  // been raised.
  if (type == kHitResultEntry || type == kActionEndEntry) entry.awaits_bookings = true;
  if (type == kAttributeIncreaseEntry || type == kAttributeDecreaseEntry ||
      type == kNaturalChange) {
    // A natural change uses its amount as it stands, so a loss is written as a negative number
    // there.
    const double change = type == kAttributeDecreaseEntry ? -entry.amount : entry.amount;
    const double value = std::max(0.0, Latest(entry.subject, entry.attribute) + change);
    // This is the position that the entry gets from the push below, so it must be noted first:
    // with four entries present the change is filed under 5.
    history_[entry.subject][entry.attribute][Size() + 1] = value;
  }
  entries_.push_back(std::move(entry));
}

}  // namespace sortie::headless
