// How each kind of ammunition looks when it lands in a duel.
#pragma once

#include "battle/impact.h"

namespace sortie::competition_skill_two {

using battle::ImpactLook;
using battle::Lingering;
using battle::RicochetLook;
using battle::Tilt;
using battle::Unseen;

// Looks refer to this array and do not hold a copy, so a change here shows in every look derived
// from the one below. The first stage stays 650 ms and fades to 100, and the second fades out to
// 0.
inline constexpr Lingering kPiercingStages[] = {
    // frames and frame time, stay, fades to
    {{"behit_a", 80}, 650, 100},
    {{"behit_d", 100}, 150, 0},
};
// Of all the looks here, this is the one that sets holds_panel to false; the other ricochets keep
// the default. Against an aircraft the picture shifts by the offset of its tilt.
inline constexpr ImpactLook kArmourPiercing{
    .inset = 450000,
    .sound = "onhit_ap",
    .penetration = kPiercingStages,
    .blast = {.clip = {"behit_b", 65}, .offset = {220000, 0}},
    .ricochet = RicochetLook{.obverse_shift = 0, .reverse_shift = 100000, .holds_panel = false},
    .at_aircraft = Tilt{.offset = {160000, -230000}},
};

inline constexpr Lingering kHardCoreStages[] = {
    {{"behit_yingxin_a", 80}, 650, 100},
    {{"behit_yingxin_b", 100}, 150, 0},
};
// Shares its inset, blast offset and ricochet shifts with armour piercing, but names no
// at_aircraft, so that field keeps its default.
inline constexpr ImpactLook kHardCore{
    .inset = 450000,
    .sound = "onhit_apcr",
    .penetration = kHardCoreStages,
    .blast = {.clip = {"behit_yingxin_c", 65}, .offset = {220000, 0}},
    .ricochet = RicochetLook{.obverse_shift = 0, .reverse_shift = 100000},
};

// Rows with two values leave the fade at its default; here only the last stage sets it.
inline constexpr Lingering kShapedChargeStages[] = {
    {{"behit_pojia_a", 250}, 100},
    {{"behit_pojia_c", 50}, 100},
    {{"behit_pojia_d", 250}, 300, 100},
};
// The reverse shift is negative here alone, so this ricochet moves the opposite way from the
// others on that side.
inline constexpr ImpactLook kShapedCharge{
    .inset = 250000,
    .rise = 85000,
    .sound = "onhit_heat",
    .penetration = kShapedChargeStages,
    .blast = {.clip = {"behit_pojia_b", 90}, .offset = {270000, 0}},
    .ricochet = RicochetLook{.obverse_shift = 250000, .reverse_shift = -150000},
};

inline constexpr Lingering kSquashHeadStages[] = {
    {{"behit_suijia_a", 160}, 100},
    {{"behit_suijia_c", 250}, 300, 100},
};
// A death frame time of 200 is set here and for sabot; the remaining looks use the default.
inline constexpr ImpactLook kSquashHead{
    .inset = 400000,
    .rise = 85000,
    .sound = "onhit_hesh",
    .penetration = kSquashHeadStages,
    .blast = {.clip = {"behit_suijia_b", 90}, .offset = {50000, 0}},
    .ricochet = RicochetLook{.obverse_shift = 50000, .reverse_shift = 100000},
    .death_frame_time = 200,
};

inline constexpr Lingering kSabotStages[] = {
    {{"behit_tuoke_a", 160}, 100},
    {{"behit_tuoke_c", 120}, 300, 100},
};
// Unseen::kNever keeps the impact visible even with an aircraft involved, and includes_blast
// extends the tilt to the blast.
inline constexpr ImpactLook kSabot{
    .inset = 150000,
    .rise = 105000,
    .sound = "onhit_apds",
    .penetration = kSabotStages,
    .blast = {.clip = {"behit_tuoke_b", 120}, .offset = {50000, 0}},
    .ricochet = RicochetLook{.obverse_shift = 250000, .reverse_shift = 100000},
    .at_aircraft = Tilt{.includes_blast = true},
    .unseen = Unseen::kNever,
    .death_frame_time = 200,
};

// Without penetration stages or a ricochet, the blast is all there is to show. With
// kFromOrAtAircraft it is left out once either side is an aircraft.
inline constexpr ImpactLook kHighExplosive{
    .inset = 280000,
    .sound = "onhit_he",
    .blast = {.clip = {"behit_gaobao_a", 65}, .offset = {220000, 0}},
    .unseen = Unseen::kFromOrAtAircraft,
};

// Uses the high-explosive sound, but its blast sits back and up, at -60000 and 145000, and names
// an echo of 500.
inline constexpr ImpactLook kRocket{
    .inset = 280000,
    .sound = "onhit_he",
    .blast = {.clip = {"behit_huojian", 65}, .offset = {-60000, 145000}, .echo = 500},
    .unseen = Unseen::kFromOrAtAircraft,
};

// The look comes in by value, so callers get an altered copy and the shared constant stays as it
// was.
constexpr ImpactLook WithUnseen(ImpactLook look, Unseen unseen) {
  look.unseen = unseen;
  return look;
}

}  // namespace sortie::competition_skill_two
