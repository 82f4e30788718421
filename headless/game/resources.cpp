/*
 * Decides whether the player has what a ResourceStruct asks for, and takes such entries apart for
 * the host. Owned finds the current amount in the table that fits the entry's kind, IsMet compares
 * it with the entry's bounds, and Select uses IsMet to filter whole lists. The host functions
 * below read single fields or pack an entry into a Box and back.
 */
#include "host/resources.h"

#include "headless/game/game.h"
#include "host/production.h"

namespace sortie::headless {
namespace {

Level LevelOfQuest(Id quest) {
  return First(
      TheGame().levels.Where([quest](const LevelRow& level) { return level.quest == quest; }));
}

// An entry with subject 0 means the card passed in, which then counts as at hand even if its row
// is not owned. For example, subject 0 with generation 2 gives 1 for a card of generation 3 and 0
// for one of generation 1.
double OwnedCard(const ResourceStruct& entry, Card card) {
  const CardRow& row = TheGame().cards[entry.subject != 0 ? entry.subject : card];
  const bool at_hand = row.owned || (entry.subject == 0 && card != 0);
  return at_hand && row.generation >= entry.generation ? 1 : 0;
}

double Owned(const ResourceStruct& entry, Card card) {
  const Game& game = TheGame();
  switch (entry.kind) {
    case kFundKind:
      return game.funds[entry.subject].amount;
    case kCraftKind:
      return game.crafts[entry.subject].level;
    case kQuestKind:
      // Either the quest's own progress or the score of its level can satisfy the entry, so the
      // higher one counts.
      return std::max(game.quests[entry.subject].progress,
                      game.levels[LevelOfQuest(entry.subject)].score);
    case kCounterKind:
    case kPermitKind:
    case kTallyKind:
      return game.counters[entry.subject].progress;
    case kCardKind:
      return OwnedCard(entry, card);
    case kCooldownKind:
      return GetCoolDownLeftTime(entry.subject);
    case kFacultyKind:
      return CardFacultySkillLv(card, entry.subject);
    case kToneKind:
      return game.cards[entry.subject != 0 ? entry.subject : card].tone;
    // Kinds without a case, such as attachments and card experience, count as 0 and so stay unmet
    // for any value above 0.
    default:
      return 0;
  }
}

Id Subject(const ResourceStruct& entry, ResourceKind kind) {
  return entry.kind == kind ? entry.subject : 0;
}

}  // namespace

bool IsMet(const ResourceStruct& entry, Card card) {
  const double owned = Owned(entry, card);
  // Cooldowns work the other way round: the amount is the time left, so the entry is met at 0 and
  // its value plays no part.
  if (entry.kind == kCooldownKind) return owned <= 0;
  // A top limit of 0 means none. With value 3 and limit 5, amounts from 3 to 5 are met and 6 is
  // not.
  return owned >= entry.value && (entry.top_limit == 0 || owned <= entry.top_limit);
}

ResourceList Select(const ResourceList& entries, ResourceKind kind, bool unmet_only, Card card) {
  ResourceList selected;
  for (const ResourceStruct& entry : entries) {
    if (kind != kAnyKind && entry.kind != kind) continue;
    if (!unmet_only || !IsMet(entry, card)) selected.push_back(entry);
  }
  return selected;
}

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

ResourceKind GetTypeFromResourceStruct(const ResourceStruct& entry) { return entry.kind; }
double GetValueFromResourceStruct(const ResourceStruct& entry) { return entry.value; }
double GetToplimitFromResourceStruct(const ResourceStruct& entry) { return entry.top_limit; }
Id GetCardGenerateFromResourceStruct(const ResourceStruct& entry) { return entry.generation; }

Fund GetFundFromResourceStruct(const ResourceStruct& entry) {
  return entry.kind == kFundKind ? entry.subject : kNoFund;
}
Craft GetCraftFromResourceStruct(const ResourceStruct& entry) { return Subject(entry, kCraftKind); }
Id GetQuestIdFromResourceStruct(const ResourceStruct& entry) { return Subject(entry, kQuestKind); }
Cooldown GetCooldownFromResourceStruct(const ResourceStruct& entry) {
  return Subject(entry, kCooldownKind);
}
Id GetFacultyCategoryFromResourceStruct(const ResourceStruct& entry) {
  return Subject(entry, kFacultyKind);
}
Id GetScopeInstanceFromResourceStruct(const ResourceStruct& entry) {
  return Subject(entry, kAttachmentKind);
}

Level GetChapterLevelFromResourceStruct(const ResourceStruct& entry) {
  return entry.kind == kQuestKind ? LevelOfQuest(entry.subject) : 0;
}

Card GetCapsuleFromResourceStruct(const ResourceStruct& entry) {
  const bool names_card =
      entry.kind == kCardKind || entry.kind == kCardExpKind || entry.kind == kToneKind;
  return names_card ? entry.subject : 0;
}

double GetOwnedValueAccordingResourceStruct(const ResourceStruct& entry, ResourceKind kind) {
  // The kinds must be equal, so kAnyKind is no wildcard here as it is in Select.
  return entry.kind == kind ? Owned(entry, 0) : 0;
}

Box ResourceDataToEncryptdata(const ResourceStruct& entry) {
  // EncryptdataToResourceData reads these five fields by position, so their order and number must
  // change in both functions together.
  return BoxList{entry.kind, entry.subject, entry.value, entry.top_limit, entry.generation};
}

ResourceStruct EncryptdataToResourceData(const Box& box) {
  const BoxList fields = box.List();
  if (fields.size() != 5) return {};
  return {static_cast<ResourceKind>(fields[0].Int()), fields[1].Int(), fields[2].Number(),
          fields[3].Number(), fields[4].Int()};
}

}  // namespace sortie::host
