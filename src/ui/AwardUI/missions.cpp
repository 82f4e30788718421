/*
 * Turns the host's achievement rules into what the screen shows: categories for the tabs, the
 * missions under one of them, and whether a mission's award can be received. Nothing is cached
 * here, so each call asks the host again and its answer may differ from the last. GuideThrough
 * stands apart and draws the novice's pointer for a step that is still open.
 */
#include "ui/AwardUI/missions.h"

#include "base/lists.h"
#include "kit/guide.h"
#include "kit/node.h"
#include "kit/styles.h"

namespace sortie::award_ui {

// A tag that only demonstration battles carry has no tab.
std::vector<Category> Categories() {
  std::vector<Category> categories;
  IdList seen;
  for (const ProduceRule mission : ListAchievemtProduceRules("AWARD", true)) {
    for (const Tag tag : GetProduceRuleTags(mission)) {
      if (Contains(seen, tag)) continue;
      // Noted before the caption is looked up, so a tag without one is not looked up again for the
      // next mission.
      seen.push_back(tag);
      if (const StyleItem caption = FirstItem(GetArrangedStyleFromTag(tag), "SUCCESS")) {
        categories.push_back({tag, caption.Words()});
      }
    }
  }
  return categories;
}

IdList MissionsOf(Tag category, Version version) {
  IdList missions;
  const auto collect = [&](Text kind) {
    for (const ProduceRule mission : ListAchievemtProduceRules(kind, true)) {
      for (const Tag tag : GetProduceRuleTags(mission)) {
        if (tag == category) missions.push_back(mission);
      }
    }
  };
  // The order counts: demonstration battles follow the awards, and DrawPage keeps this order
  // within its two groups.
  collect("AWARD");
  if (version == Version::kLive) collect("DEMO_BATTLE");
  return missions;
}

bool IsFetchable(ProduceRule mission) {
  return !CheckAchievemtProduceFetched(mission) &&
         GetProduceLineDemand(mission, kAnyKind, kUnmetOnly).empty();
}

bool GuideThrough(Id step) {
  if (!NoviceStepIsOpen(step)) return false;
  const Point2D first_row{ScreenWidth() / 2 + 50000, 445000};
  const Point2D back_button{884000, 85000};
  ShowGuide(500, {.father = kScreen,
                  .layer = 200,
                  .words = "NoviceText004",
                  .finger = step == kReceiveAwardStep ? first_row : back_button,
                  .box = GuideBoxOnTheRight()});
  return true;
}

}  // namespace sortie::award_ui
