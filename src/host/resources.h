// Demands, costs and awards: each is a list of resource structs.
#pragma once

#include "host/box.h"

namespace sortie::host {

inline constexpr Fund kNoFund = 4294967295;

enum ResourceKind : int {
  kFundKind = 0,
  kCraftKind = 1,  // A level as a demand, experience as an award.
  kQuestKind = 2,
  kCounterKind = 3,
  kCardKind = 4,
  kAnyKind = 5,  // In a query: the entries of all kinds.
  kCooldownKind = 6,
  kAttachmentKind = 7,
  kFacultyKind = 8,
  kPermitKind = 9,  // A demand that, like one for a fund, bars no raid.
  kCardExpKind = 11,
  kToneKind = 13,
  kTallyKind = 14,
};

// The last argument of every demand and cost query. An empty answer to kUnmetOnly means met,
// affordable or cooled down.
inline constexpr bool kUnmetOnly = true;
inline constexpr bool kMetOrNot = false;

// The fields are the host's own; the layer uses the accessors.
struct ResourceStruct {
  ResourceKind kind = kAnyKind;
  Id subject = 0;
  double value = 0;
  double top_limit = 0;
  Id generation = 0;
  friend bool operator==(const ResourceStruct&, const ResourceStruct&) = default;
};
using ResourceList = std::vector<ResourceStruct>;

ResourceKind GetTypeFromResourceStruct(const ResourceStruct& entry);
double GetValueFromResourceStruct(const ResourceStruct& entry);
double GetToplimitFromResourceStruct(const ResourceStruct& entry);

// What the entry names: kNoFund, or 0, for an entry of another kind.
Fund GetFundFromResourceStruct(const ResourceStruct& entry);
Craft GetCraftFromResourceStruct(const ResourceStruct& entry);
Id GetQuestIdFromResourceStruct(const ResourceStruct& entry);
// The level whose quest the entry names.
Level GetChapterLevelFromResourceStruct(const ResourceStruct& entry);
Card GetCapsuleFromResourceStruct(const ResourceStruct& entry);
Id GetCardGenerateFromResourceStruct(const ResourceStruct& entry);
Cooldown GetCooldownFromResourceStruct(const ResourceStruct& entry);
Id GetFacultyCategoryFromResourceStruct(const ResourceStruct& entry);
Id GetScopeInstanceFromResourceStruct(const ResourceStruct& entry);

// How much the player has of what the entry names; 0 when the entry is not of that kind.
double GetOwnedValueAccordingResourceStruct(const ResourceStruct& entry, ResourceKind kind);

Box ResourceDataToEncryptdata(const ResourceStruct& entry);
ResourceStruct EncryptdataToResourceData(const Box& box);

}  // namespace sortie::host
