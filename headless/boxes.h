// What the headless host keeps inside a box.
#pragma once

#include "host/box.h"

namespace sortie::headless {

enum class BoxKind { kEmpty, kNumber, kFlag, kText, kList };

inline BoxKind KindOf(const Box& box) { return static_cast<BoxKind>(box.contents.kind); }

// Like EncryptToString and EncryptdataToEncryptdataList, without the copy.
const std::string& TextIn(const Box& box);
const BoxList& ListIn(const Box& box);

// False when the box, or a box inside it, holds an infinity or a NaN.
bool IsFinite(const Box& box);

// The box as JSON: null, 2.5, true, "text", [1, 2].
std::string Describe(const Box& box);

}  // namespace sortie::headless
