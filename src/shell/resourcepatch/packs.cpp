/*
 * Reads a pack's state and progress from the host and passes it on to other handlers and the
 * screens. Values travel in shared params, because the messages themselves carry none, so a param
 * has to be set before its message is sent. The progress functions take no pack and ask the host
 * about the current event instead, which ties them to handlers of progress events.
 */
#include "shell/resourcepatch/packs.h"

#include "base/text.h"
#include "host/texts.h"

namespace sortie::resourcepatch {
std::string SizeOf(Text pack) { return GetDataPackageRemoteEntryDesc(pack, kPackSize); }
bool IsUpToDate(Text pack) { return GetDataPackageEntryUpdateStatus(pack) == 0; }

TextList PendingOf(TextList packs) {
  std::erase_if(packs, [](Text pack) { return !IsPending(pack); });
  return packs;
}

// Callers rely on nullopt being different from an empty value: IsStartupPack refuses a pack
// without LANG_FILTER but accepts one whose filter is empty.
std::optional<std::string> ModeValue(Text pack, Text key) {
  const TextList values = ParseKeyFromString(GetDataPackageRemoteEntryDesc(pack, kPackMode), "|",
                                             ":", {std::string(key)});
  return values.empty() ? std::nullopt : std::optional(values.front());
}

void RequestSearchPath(HintEventId change, Text pack) {
  param::SEARCH_PATH.Set(pack);
  SendMessageToHint(change);
}

void OfferPacks(const TextList& packs, Text size) {
  param::Resource_List.Set(packs);
  param::Resource_MB.Set(size);
  SendMessageToUI(UI_PACKS_OFFERED);
}

void AnnounceAlternativePack() {
  RequestSearchPath(HINT_ADD_SEARCH_PATH, kAlternativePack);
  // Without this flag RelayStartupProgress would keep the pack's progress from the screen.
  global::BOOL_RESOURCE_NEEDDOWN.Set(true);
  SendMessageToUI(UI_ALTERNATIVE_PACK_DUE);
}

std::string ProgressTarget() { return GetDataPackageProgressStatusDesc(PackReport::kTarget); }

void LogProgress() {
  CommonLog(Concat(ProgressTarget(), ": ", GetDataPackageProgressStatusDesc(PackReport::kProcess)));
}

void SetProgressRate() { param::Str_Rate.Set(GetDataPackageProgressStatusDesc(PackReport::kRate)); }

void RelayProgress(UiMessageId downloading, UiMessageId unpacking) {
  const PackPhase phase = GetDataPackageProgressPhase();
  if (phase == kPackUnpacking) {
    param::TYPE.Set("LOAD");
    param::Text_Title.Set(GetDataPackageProgressStatusDesc(PackReport::kProcess));
    SendMessageToUI(unpacking);
    return;
  }
  if (phase == kPackPreparing || phase == kPackDownloading) param::Bool_Rate_Display.Set(true);
  param::Resource_MB.Set(SizeOf(ProgressTarget()));
  SendMessageToUI(downloading);
}

// The number is compared as text, so anything but exactly "0" counts as a failure. On true the
// message has gone out and the caller should stop.
bool ReportedFailure(UiMessageId message) {
  if (GetDataPackageProgressStatusDesc(PackReport::kErrorNumber) == "0") return false;
  param::Error_Str.Set(GetDataPackageProgressStatusDesc(PackReport::kError));
  SendMessageToUI(message);
  return true;
}

}  // namespace sortie::resourcepatch
