#pragma once

#include "host/types.h"

namespace sortie {

// Whether the server lists the pack and the device lacks that version of it.
bool PackageNeedsDownload(Text package);
// Whether that holds for any forced pack of the resource code.
bool CodeNeedsDownload(Text resource_code);

}  // namespace sortie
