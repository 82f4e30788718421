// A reader for the bulletin's kind of JSON: objects of texts, numbers, booleans and objects, with
// plain names as keys. An array, or a blank before a key's colon, makes the whole text unreadable.
#pragma once

#include <optional>

#include "base/value.h"

namespace sortie {

// What the text reads as, null being no value; nothing when it is unreadable.
std::optional<Value> json(Text text);
// The same, with an empty table for an unreadable text.
Value json2table(Text text);

TextList get_json_keys(Text text);
// "" when the text is no object, or its member is missing or false.
Value get_json_value(Text text, Text key);

}  // namespace sortie
