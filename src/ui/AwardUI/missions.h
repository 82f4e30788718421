// Missions are the achievement rules whose award the player can receive.
#pragma once

#include "host/production.h"
#include "ui/AwardUI/mission_screen.h"

namespace sortie::award_ui {

struct Category {
  Tag tag;
  std::string caption;
};
// In the order of their tabs.
std::vector<Category> Categories();

// Fetched ones too, and each as often as the host lists it under the tag.
IdList MissionsOf(Tag category, Version version);
// Whether its award can be received now.
bool IsFetchable(ProduceRule mission);

// The novice's two steps on this screen.
inline constexpr Id kReceiveAwardStep = 41060;
inline constexpr Id kLeaveMissionsStep = 41070;
// Points at what the step is about, if it is still open, and says whether it was.
bool GuideThrough(Id step);

}  // namespace sortie::award_ui
