/*
 * Describes the openings of the MO skills as constant data and hands them to the shared Open:
 * which cut-in and hit messages to use, their timing and the spot for the damage. The functions
 * below pick a description, and the twin cannon's also writes log lines around the call. The
 * lengths given here have to agree with the scenes that play the cut-ins, because nothing in this
 * code derives one from the other.
 */
#include "base/text.h"
#include "battle/CompetitionShenWu/mo_skills.h"
#include "battle/mo/opener.h"
#include "battle/unit_model.h"
#include "host/texts.h"
#include "kit/styles.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_shen_wu {
namespace {

using namespace battle;
using namespace battle::mo;

constexpr Text kSkillStarts = "an MO skill starts";

constexpr Opener kSpecialAttack{
    .log_title = kSkillStarts,
    .removes_sky = true,
    .records_result = true,
    .cut_in = FX_MO_SPECIAL_ATTACK_CUTIN,
    .cut_in_length = 1920,
    .per_shot = 350,
    .hits = FX_MO_SPECIAL_ATTACK_HITS,
    .damage_spot = {300000, 60000},
    .hit_moment = 1665,
    .step = 7500,
};

constexpr Opener kMachineCannon{
    .log_title = kSkillStarts,
    .removes_sky = true,
    .records_result = true,
    .cut_in = FX_MO_MACHINE_CANNON_CUTIN,
    .cut_in_length = 3940,
    .hits = FX_MO_MACHINE_CANNON_HITS,
    .damage_spot = {300000, 60000},
    .hit_moment = 1600,
    .step = 10200,
};

// The 3200 is the moment at which the cut-in sends for its barrage. The 3500 leaves room for the
// last barrage shell, which is removed 3250 after the barrage starts.
constexpr Opener kTwinCannon{
    .log_title = kSkillStarts,
    .removes_sky = true,
    .records_result = true,
    .cut_in = FX_MO_TWIN_CANNON_CUTIN,
    .cut_in_length = 3200 + 3500,  // With the barrage.
    .hits = FX_MO_TWIN_CANNON_HITS,
    .damage_spot = {40000, 60000},
    .hit_moment = 4665,
    .step = 9600,
    .per_salvo = 800,
};

// Names no hit message and does not ask for a recorded result, so those members keep the defaults
// of Opener.
constexpr Opener kStatusCast{
    .log_title = "an MO status cast starts",
    .removes_sky = true,
    .cut_in = FX_MO_STATUS_CAST_CUTIN,
    .cut_in_length = 1920,
    .per_shot = 260,
    .damage_spot = {300000, 60000},
    .hit_moment = 1665,
    .step = 2000,
};

}  // namespace

void OpenMoSpecialAttack() { Open(kSpecialAttack); }
void OpenMoMachineCannon() { Open(kMachineCannon); }
void OpenMoStatusCast() { Open(kStatusCast); }

void OpenMoTwinCannon() {
  CommonLog("first hit result: " + global::AOE_HIT_RESULT.String());
  Open(kTwinCannon);
  CommonLog("final hit result: " + global::AOE_HIT_RESULT.String());
  CommonLog(Concat("targets: ", param::TargetRole_Array.List().size()));
  CommonLog("caster's head: " + HeadSquare(WornModel(param::source_role.Int())));
}

void dormant::OpenMoMachineCannon() {
  // Works on a copy, so whatever is not set below follows kMachineCannon: an edit to its cut-in or
  // its hits changes this opening too.
  Opener older = kMachineCannon;
  older.removes_sky = false;
  older.records_result = false;
  older.hit_moment = 4665;
  older.step = 8200;
  Open(older);
}

}  // namespace sortie::competition_shen_wu
