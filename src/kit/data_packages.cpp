#include "kit/data_packages.h"

#include <algorithm>

#include "host/data_packages.h"

namespace sortie {

bool PackageNeedsDownload(Text package) {
  if (GetDataPackageRemoteEntryDesc(package, kPackageNameField).empty()) return false;
  const Id status = GetDataPackageEntryUpdateStatus(package);
  if (status == 1) return GetDataPackageLocalEntryDesc(package, kPackageNameField) != package;
  return status == 2 || status == 3;
}

bool CodeNeedsDownload(Text resource_code) {
  return std::ranges::any_of(GetDataPackageGroupEntryList("force"), [&](Text package) {
    return GetDataPackageRemoteEntryDesc(package, kPackageCodeField) == resource_code &&
           PackageNeedsDownload(package);
  });
}

}  // namespace sortie
