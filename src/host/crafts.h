// Crafts: buildings and technologies.
#pragma once

#include "host/types.h"

namespace sortie::host {

// Its level is the commander's.
inline constexpr Craft kCommanderCraft = 1;

std::string GetCraftName(Craft craft);
std::string GetCraftIcon(Craft craft);
std::string GetCraftBuildingDescribe(Craft craft);
IdList GetRoleCraftTags(Craft craft, const IdList& filter = {});
IdList GetRoleCraftFromTag(Tag tag);

// 0 while it is not built.
Id GetCraftLv(Craft craft);
Id GetCraftMaxLv(Craft craft);
// The experience within the current level, and what that level takes (0 at the highest).
double GetCraftExp(Craft craft);
double GetCraftMaxExp(Craft craft);
Id GetCraftTrend(Craft craft);
IdList GetCraftTrendTags(Id trend, const IdList& filter = {});

// The rules that raise the craft from that level; none at the highest.
IdList GetCraftBuildingLvUpProduceRuleEx(Craft craft, Id level);
// The seconds left of its running upgrade.
double GetBuildingLeftLvUpTime(Craft craft);
// The rules that it provides at those levels, and at any level up to its present one.
IdList GetCraftEffectingProduceRuleList(Craft craft, Id from_level, Id to_level);
IdList GetCraftTotoalEffectedProduceRuleList(Craft craft);

// The funds that it stores now, and those that it stores at its next level.
IdList GetCraftBuildingToStorkFund(Craft craft);
IdList GetCraftbuildingLvupUnlockFund(Craft craft);
double GetPropertyValueByCraft(Id property, Craft craft, Id level);
IdList GetCraftsCanChangeProperty(Id property);

struct UnlockBuildingInfo {
  Craft building = 0;
  bool is_new = false;
};
// The buildings that the craft's next level opens, or lets grow.
std::vector<UnlockBuildingInfo> GetCraftbuildingLvupUnlockBuildingInfo(Craft craft);
Craft GetBuildingIdFromUnlockBuildingInfo(const UnlockBuildingInfo& info);
bool GetNewFromUnlockBuildingInfo(const UnlockBuildingInfo& info);

}  // namespace sortie::host
