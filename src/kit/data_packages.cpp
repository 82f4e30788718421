/*
 * Decides from the host's package lists and update statuses what has to be downloaded.
 * CodeNeedsDownload narrows the forced packs to one resource code and stops at the first that
 * NeedsFetching accepts.
 */
#include "kit/data_packages.h"

#include <algorithm>

#include "host/params.h"

namespace sortie {
namespace {

constexpr Text kBarKey = "ANTI-QZ";

}  // namespace

bool AlternativePackIsBarred() { return GetStorageKeyValue(kBarKey) == "ON"; }
void BarAlternativePack() { SetStorageKeyValue(kBarKey, "ON"); }

TextList ForcedPacks() { return GetDataPackageGroupEntryList("force"); }

TextList PacksOfCode(Text code) {
  TextList packs = ForcedPacks();
  std::erase_if(
      packs, [code](Text pack) { return GetDataPackageRemoteEntryDesc(pack, kPackMode) != code; });
  return packs;
}

bool IsPending(Text pack) {
  const Id status = GetDataPackageEntryUpdateStatus(pack);
  return status == 2 || status == 3;
}

bool NeedsFetching(Text pack) {
  if (GetDataPackageRemoteEntryDesc(pack, kPackName).empty()) return false;
  // Statuses 2 and 3 count at once. Status 1 counts only while the local entry's name differs from
  // the pack.
  return IsPending(pack) || (GetDataPackageEntryUpdateStatus(pack) == 1 &&
                             GetDataPackageLocalEntryDesc(pack, kPackName) != pack);
}

bool CodeNeedsDownload(Text code) { return std::ranges::any_of(PacksOfCode(code), NeedsFetching); }

}  // namespace sortie
