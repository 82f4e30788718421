/*
 * Answers a lookup by module and converter name with one shared function, Unchanged, carrying the
 * name that was asked for. SetOf ranks the module, and a converter is found when its own rank in
 * the table is no higher.
 */
#include "base/identity_converters.h"

namespace sortie {
namespace {

// Each set holds those before it.
enum ConverterSet { kNone, kBase, kCampaign, kScreen, kBattle };

constexpr std::pair<ConverterSet, Text> kConverters[] = {
    {kBase, "AttackTypeIdToInt"},
    {kBase, "IntToAttackTypeId"},
    {kBase, "FACULTYIDToInt"},
    {kBase, "IntToFACULTYID"},
    {kBase, "FieldObjectHandleToInt"},
    {kBase, "CoolDownIdIDToInt"},
    {kBase, "IntToCoolDownIdID"},
    {kBase, "CraftToInt"},
    {kBase, "IntToCraft"},
    {kCampaign, "CAMPAIGN_TYPE_IDToInt"},
    {kCampaign, "IntToCAMPAIGN_TYPE_ID"},
    {kScreen, "TimerMatureEventIdToInt"},
    {kScreen, "IntToTimerMatureEventId"},
    {kScreen, "UIObjectCustomEventIdToInt"},
    {kScreen, "IntToUIObjectCustomEventId"},
    {kScreen, "UICustomEventIdToInt"},
    {kScreen, "IntToUICustomEventId"},
    {kScreen, "CompetitionEffectCustomEventIdToInt"},
    {kScreen, "IntToCompetitionEffectCustomEventId"},
    {kScreen, "NOVICESTEPTYPEToInt"},
    {kScreen, "IntToNOVICESTEPTYPE"},
    {kScreen, "UIStyleCardToString"},
    {kScreen, "UIStylePictureToString"},
    {kScreen, "UIInterfaceToString"},
    {kScreen, "UIMapToString"},
    {kScreen, "UIListframeToString"},
    {kScreen, "ParticleToString"},
    {kScreen, "MusicToString"},
    {kScreen, "SoundEffectToString"},
    {kScreen, "defaultLayerToString"},
    {kScreen, "PictureFontToString"},
    {kBattle, "IntToEffectCustomType"},
};

// Prefixes decide for the Competition and ui/ modules, whole names for the rest. A module that is
// not named here gets kBase. ComputeValue gets kNone, which ranks below every row of the table, so
// it finds no converter at all.
ConverterSet SetOf(Text module) {
  if (module == "AirCraft" || module.starts_with("Competition")) return kBattle;
  if (module.starts_with("ui/")) return kScreen;
  if (module == "card" || module == "invoke") return kCampaign;
  return module == "ComputeValue" ? kNone : kBase;
}

Value Unchanged(const Value& value) { return value; }

}  // namespace

std::optional<Function> FindIdentityConverter(Text module, Text name) {
  for (const auto& [set, converter] : kConverters) {
    // Relies on the order of the enum: card ranks as kCampaign (2), so it finds CraftToInt (1) but
    // not MusicToString (3).
    if (converter == name && set <= SetOf(module)) return Callable<Unchanged>(converter);
  }
  return std::nullopt;
}

}  // namespace sortie
