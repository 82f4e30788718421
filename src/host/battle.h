// The battle being played: its units, its pacing and its playbacks.
#pragma once

#include "host/battle_record.h"

namespace sortie::host {

inline constexpr Unit kNoUnit = 0;

// Every unit of both sides, the destroyed ones too. An unknown unit answers 0 or an empty list.
IdList CompetitionAllHandle();
bool CompetitionIsSameHandle(Unit first, Unit second);
// 0 for the player's side, any other value for the enemy's.
Id GetCompetitionUnuitGroup(Unit unit);
Unit getCompetitionMasterUnit(Id group);

enum RoleParam {
  kRoleHp = 0,
  kRoleMaxHp = 2,
  kRoleSide = 5,  // 0 or 1; a unit with another value has no place on the board.
  kRoleOrder = 6,
};
// Values follow the record: HP already includes a loss when the entry of that loss is handled.
double GetCompetitionRoleParam(Unit unit, RoleParam param);
double GetCompetitionRoleAttribute(Unit unit, Text attribute);
// The highest value that the attribute can reach.
double GetCompetitionObjectAttributeRangeMax(Unit unit, Text attribute);

Appearance GetCompetitionUnitAppearanceId(Unit unit);
Model GetCompetitionUnitTemplate(Unit unit);
IdList GetCompetitionUnitVisibleSkillFaculties(Unit unit);
// 0 for a faculty that the unit does not hold.
Id GetCompetitionUnitVisibleSkillFacultyLevel(Unit unit, Faculty faculty);
// The height of the unit's figure, in UI units.
double GetHandleHeight(Unit unit);

// The terrain type of the battle.
Id CompetitionFieldType();

// Adds to the wait before the record's next entry, also while a wait is running.
void delayProcessNextCompetitionProto(Millis wait);
void SetCompetitionAccelerate(double speed);

// A slot reads as the value written last, 0 before the first write.
enum TimeSlot { kStepDurationSlot = 0, kHitMomentSlot = 2 };
void SetCompetitionCustomTime(TimeSlot slot, Millis time);
Millis GetCompetitionCustomTime(TimeSlot slot);

// Has the playbacks of the effect run, with `data` and a copy of the outgoing message params.
void playCompetitionEffect(EffectId effect, const BoxList& data);
BoxList GetCompetitionEffectPlayData();

// Books a model implementation. Its handler gets `data`, and the message params as they are now.
void bespokeProcessCompetitionModel(Millis delay, Id implementation, const BoxList& data);
BoxList GetCompetitionEventdata();

// Ends the playback of the record and cancels the bookings that are pending.
void CleanupAllCompetitionTask();

}  // namespace sortie::host
