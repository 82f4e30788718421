// Resource packs: what the server lists and what is installed.
#pragma once

#include "host/types.h"

namespace sortie::host {

// Fields of a description.
inline constexpr Id kPackageNameField = 1;
inline constexpr Id kPackageCodeField = 4;

TextList GetDataPackageGroupEntryList(Text group);
// Every field is "" for a pack that the server does not list, or that is not installed.
std::string GetDataPackageRemoteEntryDesc(Text package, Id field);
std::string GetDataPackageLocalEntryDesc(Text package, Id field);
// 0 when it is up to date, else 1, 2 or 3.
Id GetDataPackageEntryUpdateStatus(Text package);

}  // namespace sortie::host
