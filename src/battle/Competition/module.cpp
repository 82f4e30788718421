/*
 * Wires record entries, turn and battle events and booked implementations to their handlers
 * through one table. A row joins a trigger number and an event number to an occasion and an
 * action; rows may share a trigger, while an event number occurs once. A hit result of the skill
 * model goes to InterpretHitResult, and playbacks such as PlayAttack are reached in a second step,
 * when a booking names their implementation. The two lists after the table name the triggers and
 * single rows that are off, so being in the table does not make a row active.
 */
#include "base/module.h"

#include "battle/Competition/handlers.h"
#include "battle/Competition/models.h"

namespace sortie::competition {
namespace {

// Ties a row to one model and one entry type, so a handler that serves several models has a row
// for each: AnnounceDeath has rows for the skill, status and self-destruct models, among others.
// These helpers are constexpr because the table that calls them is.
constexpr Occasion Entry(Id model, EntryType type) {
  return On<TriggerRegisterEvTemplateProcessCompetitionActionEvent>(model, type, 1);
}
// Names no model, just the type of the entry. The status notices use it beside rows for particular
// models, as trigger 13 does with the skill and shield models.
constexpr Occasion AnyEntry(EntryType type) {
  return On<TriggerRegisterEvProcessCompetitionActionEvent>(type);
}
// Answers to an implementation's number instead of a record entry. When a model's param 40015
// holds 1005, Book passes 1005 on, and the row with kAttackImplementation leads to PlayAttack.
constexpr Occasion Booking(Id implementation) {
  return On<TriggerRegisterEvInitiativeProcessCompetitionModelEvent>(implementation);
}

// Models 10000 to 10016 are the special effects of skills.
constexpr Registration kRegistrations[] = {
    // trigger, event, occasion, actions
    {43, 60, Entry(kShieldModel, kSpecialHitEntry), Notice<FX_SPECIAL_NOTICE_1403>},
    {29, 71, Entry(10000, kSpecialHitEntry), Notice<FX_SPECIAL_NOTICE_1403>},
    {28, 31, Entry(10001, kSpecialHitEntry), Notice<FX_SPECIAL_NOTICE_1403>},
    {30, 33, Entry(10002, kSpecialHitEntry), Notice<FX_SPECIAL_NOTICE_1403>},
    {31, 34, Entry(10003, kSpecialHitEntry), Notice<FX_SPECIAL_NOTICE_1402>},
    {32, 35, Entry(10004, kSpecialHitEntry), Notice<FX_SPECIAL_NOTICE_1403>},
    {33, 36, Entry(kSelfDestructModel, kDeathEntry), Notice<FX_SELF_DESTRUCT_NOTICE>},
    {34, 45, Entry(10006, kSpecialHitEntry), NoticeOnSelfOrOther},
    {35, 38, Entry(10007, kSpecialHitEntry), Notice<FX_SPECIAL_NOTICE_1401>},
    {36, 39, Entry(10008, kSpecialHitEntry), Notice<FX_SPECIAL_NOTICE_1401>},
    {37, 40, Entry(10009, kSpecialHitEntry), Notice<FX_SPECIAL_NOTICE_1401>},
    {38, 41, Entry(10010, kSpecialHitEntry), Notice<FX_SPECIAL_NOTICE_1400>},
    {39, 42, Entry(10011, kSpecialHitEntry), Notice<FX_SPECIAL_NOTICE_1400>},
    {40, 43, Entry(10012, kSpecialHitEntry), Notice<FX_SPECIAL_NOTICE_1400>},
    {41, 44, Entry(10013, kSpecialHitEntry), Notice<FX_SPECIAL_NOTICE_1400>},
    {46, 72, GlobelParamInit(), InitRecordGlobals},
    {45, 66, On<TriggerRegisterEvCompetitionActionBeginEvent>(), BeginAction},
    {12, 12, On<TriggerRegisterEvCompetitionActionEndEvent>(), EndAction},
    {44, 64, Entry(kStatusTriggerModel, kStatusRemovedEntry), AnnounceStatusTriggered},
    {14, 65, AnyEntry(kStatusRemovedEntry), AnnounceStatusRemoved},
    {14, 61, Entry(kSkillModel, kStatusRemovedEntry), AnnounceStatusRemoved},
    {14, 14, Entry(kShieldModel, kStatusRemovedEntry), AnnounceStatusRemoved},
    {14, 68, Entry(10016, kStatusRemovedEntry), AnnounceStatusRemoved},
    {13, 73, AnyEntry(kStatusAddedEntry), AnnounceStatusAdded},
    {13, 62, Entry(kSkillModel, kStatusAddedEntry), AnnounceStatusAdded},
    {13, 69, Entry(10016, kStatusAddedEntry), AnnounceStatusAdded},
    {13, 13, Entry(kShieldModel, kStatusAddedEntry), AnnounceStatusAdded},
    {52, 81, AnyEntry(kStatusAddedEntry), dormant::LogStatus},
    {53, 82, Entry(kTerrainModel, kStatusAddedEntry), dormant::LogStatus},
    {50, 79, Entry(kTerrainModel, kStatusRemovedEntry), AnnounceTerrainStatusRemoved},
    {51, 80, Entry(kTerrainModel, kStatusAddedEntry), AnnounceTerrainStatusAdded},
    {10, 10, On<TriggerRegisterEvCompetitionTurnBeginEvent>(), BeginTurn},
    {8, 87, Entry(kSkillModel, kHitResultEntry), InterpretHitResult},
    {8, 8, Entry(kSkillModel, kActionBeginEntry), InterpretHitResult},
    {23, 24, Entry(kSkillModel, kMoveEntry), AnnounceSkillMove},
    {17, 17, Booking(kAttackImplementation), PlayAttack},
    {15, 78, Entry(kStatusModel, kDeathEntry), AnnounceDeath},
    {15, 15, Entry(kStatusDamageModel, kDeathEntry), AnnounceDeath},
    {9, 48, Entry(10000, kDeathEntry), AnnounceDeath},
    {9, 49, Entry(10001, kDeathEntry), AnnounceDeath},
    {9, 50, Entry(10002, kDeathEntry), AnnounceDeath},
    {9, 51, Entry(10006, kDeathEntry), AnnounceDeath},
    {9, 52, Entry(10007, kDeathEntry), AnnounceDeath},
    {9, 53, Entry(10008, kDeathEntry), AnnounceDeath},
    {9, 54, Entry(10009, kDeathEntry), AnnounceDeath},
    {9, 55, Entry(10010, kDeathEntry), AnnounceDeath},
    {9, 56, Entry(10011, kDeathEntry), AnnounceDeath},
    {9, 57, Entry(10011, kDeathEntry), AnnounceDeath},
    {9, 58, Entry(10012, kDeathEntry), AnnounceDeath},
    {9, 59, Entry(10013, kDeathEntry), AnnounceDeath},
    {9, 47, Entry(kSelfDestructModel, kDeathEntry), AnnounceDeath},
    {9, 9, Entry(kSkillModel, kDeathEntry), AnnounceDeath},
    {20, 21, Entry(kStatusModel, kAttributeDecreaseEntry), OnStatusDecrease},
    {47, 74, Entry(kFootmanModel, kSpecialHitEntry), CountResistedFootmen},
    {49, 76, Entry(kStatusDamageModel, kAttributeDecreaseEntry), OnStatusDamage},
    {5, 20, Entry(kSkillModel, kAttributeDecreaseEntry), dormant::OnSkillDecrease},
    {5, 5, Entry(kStatusModel, kAttributeDecreaseEntry), dormant::OnSkillDecrease},
    {21, 22, Entry(kSkillModel, kAttributeIncreaseEntry), dormant::OnSkillIncrease},
    {55, 84, Entry(kSkillModel, kAttributeDecreaseEntry), OnSkillDecrease},
    {55, 85, Entry(kStatusModel, kAttributeDecreaseEntry), OnSkillDecrease},
    {56, 86, Entry(kSkillModel, kAttributeIncreaseEntry), OnSkillIncrease},
    {18, 18, Booking(kHpDecreaseImplementation), ShowHpDecrease},
    {22, 23, Booking(kIncreaseImplementation), ShowHpIncrease},
    {19, 19, Booking(kBeHitImplementation), PlayBeHit},
    {24, 25, Entry(kSkillModel, kStepStartEntry), WaitForStep},
    {6, 6, Entry(kSkillModel, kStepStartEntry), DoNothing},
    {7, 7, Entry(kSkillModel, kSkillTargetEntry), DoNothing},
    {4, 4, On<TriggerRegisterEvCompetitionOverEvent>(), EndBattle},
    {2, 27, AnyEntry(kAttributeIncreaseEntry), OnNaturalChange},
    {2, 1, On<TriggerRegisterEvRoleCompetitionAttrAddEvent>(), OnNaturalChange},
    {3, 2, On<TriggerRegisterEvRoleCompetitionMoveEvent>(), AnnounceUnitMove},
    {1, 3, On<TriggerRegisterEvCompetitionStartEvent>(), StartBattle},
};

// Trigger numbers, from the first column, so one number covers all rows of its trigger: 5 takes in
// events 20 and 5. Together the four cover every row whose action is in the dormant namespace. A
// row added under one of these numbers would be off too.
constexpr int kTriggersOff[] = {52, 53, 5, 21};
// Event numbers, from the second column, which single out one row and leave the rest of its
// trigger alone. With 8 off, InterpretHitResult is left to event 87, the hit result entry; with 85
// off, OnSkillDecrease is left to the skill model; with 27 off, OnNaturalChange is left to event
// 1.
constexpr int kRegistrationsOff[] = {68, 69, 8, 5, 85, 27};

}  // namespace

// A const at namespace scope has internal linkage unless it is declared extern; without that, no
// other source file could refer to the module.
extern const Module kModule{
    .name = "Competition",
    .identity = "d58809a5-5a3a-494a-b6ed-4d9b812d5c80",
    .edition = Edition::kStandard,
    .registrations = kRegistrations,
    .triggers_off = kTriggersOff,
    .registrations_off = kRegistrationsOff,
};

}  // namespace sortie::competition
