/*
 * Fills the host's data packages from the world's data_packages section and answers the host's
 * queries about them. The section's reader finds or appends one row for each key and fills it in
 * place. The queries then search the same DataPackages service by group or by name.
 */
#include "headless/data_packages.h"

#include "headless/game/reading.h"
#include "headless/host.h"
#include "host/data_packages.h"

namespace sortie::headless {

DataPackage* DataPackages::Find(Text name) {
  const auto found = std::ranges::find(*this, name, &DataPackage::name);
  return found == end() ? nullptr : &*found;
}

namespace {

const WorldSection kDataPackages("data_packages", [](Input section) {
  DataPackages& packages = Service<DataPackages>();
  for (const Input& input : section.Members()) {
    const std::string& name = input.Key();
    // A name met again reuses its row, so the list holds one row per name, in the order of first
    // appearance.
    if (!packages.Find(name)) packages.push_back({.name = name, .remote = {{kPackName, name}}});
    // The row is looked up again because push_back may have moved the rows.
    DataPackage& package = *packages.Find(name);
    input.Read("group", package.group);
    input.Read("status", package.status);
    input.Read("remote", package.remote);
    input.Read("local", package.local);
    input.Read("failures", package.failures);
  }
});

DataPackage PackageCalled(Text name) {
  const DataPackage* package = Service<DataPackages>().Find(name);
  // An unknown name yields a default package, with status 0 and empty field maps, so callers need
  // no null check.
  return package ? *package : DataPackage{};
}

}  // namespace
}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

TextList GetDataPackageGroupEntryList(Text group) {
  TextList names;
  for (const DataPackage& package : Service<DataPackages>()) {
    if (package.group == group) names.push_back(package.name);
  }
  return names;
}

std::string GetDataPackageRemoteEntryDesc(Text package, PackField field) {
  return Lookup(PackageCalled(package).remote, field);
}
std::string GetDataPackageLocalEntryDesc(Text package, PackField field) {
  return Lookup(PackageCalled(package).local, field);
}
Id GetDataPackageEntryUpdateStatus(Text package) { return PackageCalled(package).status; }

}  // namespace sortie::host
