// The packs in which the host looks for content, and whether the alternative pack is among them.
#include "base/lists.h"
#include "base/text.h"
#include "kit/data_packages.h"
#include "kit/requests.h"
#include "shell/resourcepatch/handlers.h"
#include "shell/resourcepatch/packs.h"

namespace sortie::resourcepatch {
namespace {

constexpr Text kSearchListKey = "RESOURCE_SEARCH_PATH";

// Applies one change to the stored list and then hands over the whole list again. With "a|b"
// stored, adding c stores "a|b|c" and gives the host package/a, package/b and package/c. Both come
// from the same loop, which keeps them in step.
void RewriteSearchList(void (*change)(TextList& packs, const std::string& pack)) {
  const std::string named = param::SEARCH_PATH.String();
  if (named.empty()) return;
  TextList packs = StringToken(GetStorageKeyValue(kSearchListKey), "|");
  // An empty piece would otherwise turn into the bare path "package/".
  std::erase(packs, "");
  change(packs, named);

  TextList paths;
  std::string stored;
  for (const std::string& pack : packs) {
    paths.push_back(Concat("package/", pack));
    stored += Concat(stored.empty() ? "" : "|", pack);
  }
  SetExternStorgeSearchList(paths);
  SetStorageKeyValue(kSearchListKey, stored);
}

// Any difference counts, whichever version is higher. If either version is unknown, the pack is
// not taken as outdated.
bool BasePackIsOutdated() {
  const std::string installed = GetDataPackageLocalEntryDesc(kBasePack, kPackVersion);
  const std::string latest = GetDataPackageRemoteEntryDesc(kBasePack, kPackVersion);
  return !installed.empty() && !latest.empty() && installed != latest;
}

}  // namespace

void AddSearchPath() {
  RewriteSearchList([](TextList& packs, const std::string& pack) { AddOnce(packs, pack); });
}

void RemoveSearchPath() {
  RewriteSearchList([](TextList& packs, const std::string& pack) { std::erase(packs, pack); });
}

// The build must have IS_MODE on and ANTIIS_MODE off. The bar is read again for the request, since
// the line before may just have changed it.
void DecideAlternativePack() {
  const bool build_allows = PackageSwitch("IS_MODE") && !PackageSwitch("ANTIIS_MODE");
  if (!build_allows || (!AlternativePackIsBarred() && BasePackIsOutdated())) BarAlternativePack();
  RequestSearchPath(AlternativePackIsBarred() ? HINT_REMOVE_SEARCH_PATH : HINT_ADD_SEARCH_PATH,
                    kAlternativePack);
}

// Unlike a start-up pack's, an empty language filter admits nobody.
void OfferAlternativePack() {
  // A missing filter is treated like an empty one here.
  const std::string languages = ModeValue(kAlternativePack, "LANG_FILTER").value_or("");
  if (!languages.empty() && shell::ListsDeviceLanguage(languages) &&
      NeedsFetching(kAlternativePack)) {
    OfferPacks({std::string(kAlternativePack)}, SizeOf(kAlternativePack));
  } else {
    SendMessageToUI(UI_PACK_CHECK_OVER);
  }
}

}  // namespace sortie::resourcepatch
