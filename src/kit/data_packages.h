// Which resource packs have to be fetched.
#pragma once

#include "host/data_packages.h"

namespace sortie {

// The group "force": the start-up packs and the extra packs.
TextList ForcedPacks();
// Those of them whose mode text is this resource code.
TextList PacksOfCode(Text code);

// Looks at the update status alone.
bool IsPending(Text pack);
// The server lists it, and it is pending or not installed yet.
bool NeedsFetching(Text pack);
// Whether that holds for any pack of the resource code.
bool CodeNeedsDownload(Text code);

// The storage value ANTI-QZ, which also hides the voice actors. Nothing switches it back.
bool AlternativePackIsBarred();
void BarAlternativePack();

}  // namespace sortie
