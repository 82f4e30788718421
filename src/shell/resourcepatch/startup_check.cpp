// Settles which pack has to be fetched next before the player can log in.
#include "base/lists.h"
#include "host/texts.h"
#include "shell/resourcepatch/handlers.h"
#include "shell/resourcepatch/packs.h"

namespace sortie::resourcepatch {
namespace {

// PREINITIAL must be exactly "ON" and LANG_FILTER must be present. An empty filter admits every
// language.
bool IsStartupPack(Text pack) {
  if (ModeValue(pack, "PREINITIAL") != "ON") return false;
  const auto languages = ModeValue(pack, "LANG_FILTER");
  return languages && (languages->empty() || shell::ListsDeviceLanguage(*languages));
}

// Moves one step on from the pack of the last check. Positions count from 1, and 0 means not
// found. With packs a, b, c, current a and only c pending, the step lands on b; if b needs no
// fetching, c is returned. The last pack has no successor and stays current.
std::string NextPack(const TextList& packs, const TextList& pending) {
  std::string current = global::CURRENT_RESOURCEPATCH.String();
  if (current.empty()) return packs.empty() ? "ERROR" : First(pending);

  const Id position = PositionOf(packs, current);
  if (position != 0 && position < GetArraySize(packs)) current = getValue(packs, position + 1);
  // The step may land on a pack that is up to date, or leave a failed one behind.
  return pending.empty() || NeedsFetching(current) ? current : pending.front();
}

}  // namespace

void InitPackState() {
  // The empty current pack set below is how NextPack recognises the first check.
  global::BOOL_RESOURCE_CHECK.Init(false);
  global::BOOL_RESOURCE_NEEDDOWN.Init(false);
  global::BOOL_IS_RESOURCE_DL_UI_DISPLAY.Init(true);
  global::BOOL_IS_ON_INGAME_DL.Init(false);
  global::RESOURCEPATCH_LIST.Init(TextList());
  global::CURRENT_RESOURCEPATCH.Init("");
  global::BOOL_DONOTSHOW_RESOURCEPATCHCONFIRM.Init(false);
  global::BOOL_NEWRES_NEEDING.Init(false);
}

void AnnounceStart() {
  SendMessageToHint(HINT_SYSTEM_PREPARED);
  BarAlternativePack();
}

void LogStart() { CommonLog("system prepared, waiting for the pack check"); }

void CheckStartupPacks() {
  TextList packs = ForcedPacks();
  std::erase_if(packs, [](Text pack) { return !IsStartupPack(pack); });
  const TextList pending = PendingOf(packs);
  const std::string current = NextPack(packs, pending);
  // Both globals are stored before any message goes out, because the offer and the end of the
  // download work from them.
  global::CURRENT_RESOURCEPATCH.Set(current);
  global::RESOURCEPATCH_LIST.Set(pending);
  RequestSearchPath(HINT_ADD_SEARCH_PATH, kBasePack);

  // The flag is only raised here, never lowered, so one left from an earlier check still leads to
  // the confirmation. EndStartupDownload clears it.
  if (NeedsFetching(current)) global::BOOL_RESOURCE_NEEDDOWN.Set(true);
  if (global::BOOL_RESOURCE_NEEDDOWN.Bool()) {
    SendMessageToUI(UI_CONFIRM_STARTUP_PACK);
  } else if ((current.empty() || IsUpToDate(current)) && NeedsFetching(kAlternativePack)) {
    AnnounceAlternativePack();
  } else {
    SendMessageToUI(UI_PACK_CHECK_OVER);
  }
}

}  // namespace sortie::resourcepatch
