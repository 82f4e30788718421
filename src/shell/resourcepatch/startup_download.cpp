// Offers the current pack, has it fetched, and decides what follows it.
#include <algorithm>

#include "base/lists.h"
#include "base/text.h"
#include "kit/data_packages.h"
#include "shell/resourcepatch/handlers.h"
#include "shell/resourcepatch/packs.h"

namespace sortie::resourcepatch {
namespace {

// A size that does not split into exactly two pieces at "M", or whose first piece is no number,
// adds 0 to the total.
double Megabytes(Text pack) {
  const TextList pieces = StringToken(SizeOf(pack), "M");
  return pieces.size() == 2 ? StringToInt(pieces.front()).value_or(0) : 0;
}

// The size of all that the start-up will still fetch.
std::string RemainingSize(Text current) {
  const TextList listed = global::RESOURCEPATCH_LIST.Strings();
  // Without a list the host's own size text is passed on unchanged.
  if (listed.empty()) return SizeOf(current);
  double total = 0;
  // The list dates from the last check, so packs fetched since then are filtered out before adding
  // up.
  for (const std::string& pack : PendingOf(listed)) total += Megabytes(pack);
  return Concat(total, "M");
}

// Progress events also arrive for other packs, such as the voice pack, so the start-up handlers
// test this first.
bool IsAboutCurrentPack() { return ProgressTarget() == global::CURRENT_RESOURCEPATCH.String(); }
bool IsAboutStartup() { return IsAboutCurrentPack() || ProgressTarget() == kAlternativePack; }

}  // namespace

void OfferCurrentPack() {
  const std::string current = global::CURRENT_RESOURCEPATCH.String();
  if (NeedsFetching(current)) {
    OfferPacks({current}, RemainingSize(current));
  } else {
    SendMessageToUI(UI_PACK_CHECK_OVER);
  }
}

void FetchPack() {
  // The presence of the param decides, not its value. With it Resource_Str holds a list, of which
  // one call requests just the first pack that needs fetching; without it, a single name.
  if (!param::Bool_InGame_Res.Has()) {
    DataPackageForceUpdateEntry(param::Resource_Str.String(), true);
    return;
  }
  const TextList packs = param::Resource_Str.Strings();
  const auto due = std::ranges::find_if(packs, NeedsFetching);
  if (due != packs.end()) DataPackageForceUpdateEntry(*due, true);
}

void LogStartupProgress() {
  if (IsAboutStartup()) LogProgress();
}

void RelayStartupProgress() {
  if (!IsAboutStartup()) return;
  // The rate is refreshed even when the flag below keeps the progress off the screen.
  SetProgressRate();
  if (global::BOOL_RESOURCE_NEEDDOWN.Bool()) RelayProgress(UI_PACK_PROGRESS, UI_PACK_UNPACKING);
}

void ListPendingPacks() {
  if (!IsAboutStartup()) return;
  TextList packs = global::RESOURCEPATCH_LIST.Strings();
  if (Contains(ForcedPacks(), kAlternativePack)) packs.emplace_back(kAlternativePack);
  const TextList pending = PendingOf(packs);
  if (!pending.empty()) OfferPacks(pending, SizeOf(ProgressTarget()));
}

// A failure stops here and leaves BOOL_RESOURCE_NEEDDOWN set. After the current pack, others still
// pending come first, then the alternative pack; only when neither is due does the start-up
// finish.
void EndStartupDownload() {
  if (!IsAboutStartup() || ReportedFailure(UI_PACK_PROGRESS)) return;
  if (IsAboutCurrentPack()) {
    if (!PendingOf(global::RESOURCEPATCH_LIST.Strings()).empty()) {
      SendMessageToUI(UI_RESTART_LOGIN_SCREEN);
      return;
    }
    if (IsUpToDate(ProgressTarget()) && NeedsFetching(kAlternativePack) &&
        !AlternativePackIsBarred()) {
      AnnounceAlternativePack();
      return;
    }
  }
  SendMessageToUI(UI_PACKS_FETCHED);
  SendMessageToUI(UI_PACKS_FETCHED_FOLLOW_UP);
  // Cleared before the check is reported over, or the next check would ask for confirmation again.
  global::BOOL_RESOURCE_NEEDDOWN.Set(false);
  SendMessageToUI(UI_PACK_CHECK_OVER);
}

}  // namespace sortie::resourcepatch
