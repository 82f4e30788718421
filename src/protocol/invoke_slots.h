// The keys of invoke requests and answers, beside kPrimarySlot. invoke/requests.h says which
// request uses which.
#pragma once

#include "host/types.h"

namespace sortie::slot {

// Each request that uses these gives them its own meaning.
inline constexpr Id kFirst = 50002;
inline constexpr Id kSecond = 50003;
inline constexpr Id kThird = 50004;

inline constexpr Id kAchievementStyles = 50010;
inline constexpr Id kScore = 50011;
inline constexpr Id kGradePicture = 50012;
inline constexpr Id kAchievementTag = 50013;
inline constexpr Id kLevel = 50014;
inline constexpr Id kVolumeAndChapter = 50015;
inline constexpr Id kCard = 50016;
inline constexpr Id kEquipableSlots = 50017;
inline constexpr Id kSecondsLeft = 50018;
inline constexpr Id kChapter = 50019;
inline constexpr Id kBuilding = 50020;
inline constexpr Id kStoredFunds = 50021;
inline constexpr Id kGatherFunds = 50022;
inline constexpr Id kGatherState = 50023;
inline constexpr Id kLoadingTip = 50025;
inline constexpr Id kDuration = 50026;
inline constexpr Id kDurationText = 50027;
inline constexpr Id kGrade = 50029;
inline constexpr Id kBuildableCount = 50031;
inline constexpr Id kCardTalent = 50032;
inline constexpr Id kUpgradeReady = 50033;
inline constexpr Id kGradeCode = 50034;
inline constexpr Id kFreeRefresh = 50036;
inline constexpr Id kItem = 50037;
inline constexpr Id kSenior = 50038;
inline constexpr Id kFundRarity = 50039;

}  // namespace sortie::slot
