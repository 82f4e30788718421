// Achievements, their awards and the steps of the novice guide.
#include "host/params.h"
#include "invoke/serving.h"
#include "kit/styles.h"

namespace sortie::invoke {
namespace {

// The probe and the list of announced awards share this group with the records of the guide steps,
// so a step key that equals either of the two keys below would clash with them.
constexpr Id kGuideGroup = 4;
constexpr Id kProbeKey = 49511;
constexpr Id kAnnouncedAwardsKey = 41230;
constexpr Tag kAnnouncedAwardTag = 2605;

// One rule is enough. A rule whose award has been fetched keeps counting even if its demands no
// longer hold.
bool Achieved(Tag tag) {
  return std::ranges::any_of(GetProduceRuleFromTag(tag), [](ProduceRule rule) {
    return CheckAchievemtProduceFetched(rule) || DemandsMet(rule);
  });
}

bool HiddenAchievementMet(Text name) {
  return std::ranges::any_of(ListAchievemtProduceRules("INVISIBLE", true),
                             [name](ProduceRule rule) {
                               return GetAchievemtProduceName(rule) == name && DemandsMet(rule);
                             });
}

// A step could never be closed in a store that keeps nothing, so no guide is shown then.
bool StoreKeepsRecords() {
  // Writes a 0 and reads it back; an empty answer means that the write was not kept. The probe has
  // a key of its own, so no step's record is overwritten.
  SetAssistantCustomData(kGuideGroup, kProbeKey, {Box(0)});
  return !GetAssistantCustomData(kGuideGroup, kProbeKey).empty();
}

}  // namespace

void AchievementStylesForTag() {
  const IdList styles = GetArrangedStyleFromTag(Input(slot::kAchievementTag).Int());
  IdList unlocked;
  for (const StyleItem item : ItemsOf(styles, "ACHIEVEMENT_TAG")) {
    // A sub tag of 0 stands for no condition, so such a style is unlocked without looking up a
    // rule.
    if (item.SubTag() == 0 || Achieved(item.SubTag())) unlocked.push_back(item.style);
  }
  ReplyBoxes(slot::kAchievementStyles, unlocked);
}

void NoviceGuideOpen() {
  const BoxList record = GetAssistantCustomData(kGuideGroup, Input().Int());
  // A step with a record stays open until the record's first value is FINISH. The probe, which
  // writes, runs only for a step without a record.
  Reply(record.empty() ? StoreKeepsRecords() : record.front().String() != "FINISH");
}

// Announces at most one award per call. The first rule that is neither announced nor fetched and
// whose demands are met is added to the record and answered with true, so three ready awards take
// three calls.
void RecordNewAchievementAward() {
  BoxList record = GetAssistantCustomData(kGuideGroup, kAnnouncedAwardsKey);
  const IdList announced = Box(record).Ids();
  for (const ProduceRule rule : GetProduceRuleFromTag(kAnnouncedAwardTag)) {
    if (Contains(announced, rule) || CheckAchievemtProduceFetched(rule) || !DemandsMet(rule))
      continue;
    record.push_back(rule);
    SetAssistantCustomData(kGuideGroup, kAnnouncedAwardsKey, record);
    CommitAssistantCustomData(kGuideGroup);
    return Reply(true);
  }
  Reply(false);
}

void TagHasReadyRule() {
  Reply(std::ranges::any_of(GetProduceRuleFromTag(Input().Int()), DemandsMet));
}

void UniformChangeUnlocked() { Reply(HiddenAchievementMet("CHANGE_UNIFORM")); }
void AchievementDemandMet() { Reply(HiddenAchievementMet(Input().String())); }

}  // namespace sortie::invoke
