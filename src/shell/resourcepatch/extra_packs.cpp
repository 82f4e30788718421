// The packs that are fetched in the game, by resource code, and the voice pack among them.
#include "base/text.h"
#include "kit/styles.h"
#include "shell/resourcepatch/handlers.h"
#include "shell/resourcepatch/packs.h"

namespace sortie::resourcepatch {
namespace {

// Stands for what the application itself carries.
constexpr Text kBuiltIn = "default";
constexpr Style kVoiceLanguages = 5;

TextList ExtraPacksOf(Text code) { return code == kBuiltIn ? TextList() : PacksOfCode(code); }

std::string JoinSizes(const TextList& packs) {
  std::string sizes;
  Text plus = "";
  for (const std::string& pack : packs) {
    sizes += Concat(plus, SizeOf(pack));
    plus = "+";
  }
  return sizes;
}

}  // namespace

void SetCodeStates(TextList (*extra_packs_of)(Text code)) {
  BoxList states;
  TextList sizes;
  for (const std::string& code : param::RES_CODE.Strings()) {
    TextList due = extra_packs_of(code);
    if (due.empty() && code != kBuiltIn) due.push_back(code);
    std::erase_if(due, [](Text pack) { return !NeedsFetching(pack); });
    states.emplace_back(!due.empty());
    sizes.push_back(JoinSizes(due));
  }
  param::DL_STAT.Set(states);
  param::RES_CODE.Set(param::RES_CODE.List());
  param::RES_SIZE.Set(sizes);
  param::TEXT.Forward();
}

void ReportExtraPackStates() {
  SetCodeStates(ExtraPacksOf);
  std::vector<TextList> packs;
  for (const std::string& code : param::RES_CODE.Strings()) packs.push_back(ExtraPacksOf(code));
  param::PACKAGE.Set(packs);
  SendMessageToUI(UI_EXTRA_PACK_STATES);
}

void ReportNewResources() {
  if (!CodeNeedsDownload(param::RES_CODE.String())) return;
  global::BOOL_NEWRES_NEEDING.Set(true);
  SendMessageToUI(UI_NEW_RESOURCES_NEEDED);
}

void ChooseVoiceLanguage() {
  for (const StyleItem language : ItemsOf(kVoiceLanguages)) {
    for (const StyleItem pack : ItemsOf(language.SubStyle(), "CODE")) {
      if (pack.Words() == kBuiltIn) return;
      if (GetDataPackageLocalEntryDesc(pack.Words(), kPackName).empty()) continue;
      SetCVLanguageCode(language.Words());
      return;
    }
  }
}

bool IsAboutVoicePack() { return ProgressTarget() == kVoicePack; }

void RelayVoiceProgress() {
  global::BOOL_IS_ON_INGAME_DL.Set(true);
  SetProgressRate();
  RelayProgress(UI_VOICE_PACK_PROGRESS, UI_VOICE_PACK_UNPACKING);
}

void EndVoiceDownload() {
  if (ReportedFailure(UI_VOICE_PACK_PROGRESS)) return;
  SendMessageToUI(UI_VOICE_PACK_FETCHED);
  global::BOOL_IS_ON_INGAME_DL.Set(false);
  for (const std::string& pack :
       PacksOfCode(GetDataPackageRemoteEntryDesc(kVoicePack, kPackMode))) {
    if (!NeedsFetching(pack)) continue;
    param::Resource_Str.Set(pack);
    SendMessageToHint(HINT_FETCH_PACK);
  }
}

}  // namespace sortie::resourcepatch
