// The record of a computed battle, which the host plays entry by entry.
#pragma once

#include <compare>

#include "host/box.h"

namespace sortie::host {

enum EntryType : Id {
  kSkillTargetEntry = 0,
  kStepStartEntry = 1,
  kAttributeIncreaseEntry = 2,
  kAttributeDecreaseEntry = 3,
  kStatusAddedEntry = 6,
  kStatusRemovedEntry = 7,
  kHitResultEntry = 10,
  kMoveEntry = 11,
  kDeathEntry = 12,
  kSpecialHitEntry = 108,
  kTurnBeginEntry = 305,
  kActionBeginEntry = 306,
  kActionEndEntry = 307,
};

enum HitEventType : Id {
  kDamageHit = 1,
  kScoutingHit = 2,
  kCutLife = 3,
  kExposureReduced = 4,
  kFootmanStrike = 7,
  kFootmanKilled = 8,
  kFootmanRestored = 9,
};

enum HitQuality : Id { kFatal = 0, kRicochet = 1, kSuperStrike = 2, kBlast = 3 };

// Any value that is not named here is a hit too.
enum HitResult : Id { kHit = 0, kMiss = 2, kClose = 4, kFar = 5, kFall = 6, kLift = 7 };

struct Progress {
  std::uint32_t entry = 0;
  std::uint8_t inner = 0;
  friend auto operator<=>(const Progress&, const Progress&) = default;
};
using ProgressList = std::vector<Progress>;

inline constexpr Progress kRecordStart{0, 0};
inline constexpr Progress kRecordEnd{4294967295, 255};

Progress GetCompetitionCurrentProgress();
Box CompetitionParseProgressToEncryptdata(Progress position);
// The entries of one type between the two positions, both included, in record order.
ProgressList GetCompetitionPrgressListInRange(Progress from, Progress to, EntryType type);

enum EntryValue {
  kEntryTurn = 0,
  kHpAfter = 1,
  kDamageDone = 2,  // Of a scouting hit: its scouting value.
  kHpBefore = 3,
  kExpectedDamage = 4,
};
enum EntryUnit { kActedUpon = 0, kActing = 1 };
enum EntryCheck {
  kCheckHitEventType = 24,
  kCheckHitResult = 25,
  kCheckHitQuality = 26,
  kCheckSkillTag = 29,
};

// A position that holds no entry answers 0 or false.
double GetCompetitionProgressValue(Progress position, EntryValue value);
Unit GetCompetitionProgressUnit(Progress position, EntryUnit unit);
// Whether the entry has one of the `wanted` values.
bool GetCompetitionProgressCheck(Progress position, EntryCheck check, const BoxList& wanted);
// The value that a unit's attribute had at that entry.
double GetCompetitionObjectAttributeAtProgress(Unit unit, Text attribute, Progress position);
// How many events the host counts for a turn.
Id GetCompetitionScaleAffairCount(Id turn);

// The current entry. The handler of a booking sees the entry of the moment it was booked.
Id GetCompetitionTurn();
// The unit that the entry happens to, and the one whose skill caused it.
Unit GetCurEventPromoter();
Unit GetCurCompetitionEventSkillPromoter();
Skill GetCompetitionCurSkillID();
std::string GetCompetitionCurSkillName();
Id GetCompetitionSkillPhase();
HitEventType GetHitEventType();
HitResult GetHitResult();
bool GetHasHitQuality(HitQuality quality);

enum AttributeKind { kHitPoints = 0, kOtherAttribute = 1 };
// The unit attributes that modules ask for by name, spelt as the record keeps them.
namespace attribute {
inline constexpr Text kHp = "HP";
inline constexpr Text kMaxHp = "MAXHP";
inline constexpr Text kMp = "MP";
inline constexpr Text kMaxMp = "MAXMP";
inline constexpr Text kRange = "RANGE";
inline constexpr Text kScout = "SCOUT";
inline constexpr Text kReveal = "REVEAL";
inline constexpr Text kPower = "POWER";
inline constexpr Text kAircraft = "AIRCRAFT";
}  // namespace attribute
AttributeKind GetCompetitionAttrAddType();
// The name of the attribute that changes.
std::string GetCompetitionAttrChangeType();
// The amount: positive for increase and decrease entries alike, signed for a natural change.
double GetCompetitionAttrOperateValue();
// One coordinate (0 or 1) of the start (0) or the end (1) of a move.
double GetCompetitionMovePos(int end, int coordinate);
// The status that the entry adds or removes, and the one whose effect the entry is.
Status GetOperatingStatus();
Status GetCurStatus();

// The params of the competition model that made the entry. A missing param is the empty box.
bool GetCompetitionModelIsHasParam(Id param);
Box GetCompetitionModelParam(Id param);

}  // namespace sortie::host
