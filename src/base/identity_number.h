// The formal test of an 18-character resident identity number (GB 11643-1999).
#pragma once

#include "host/types.h"

namespace sortie {

bool verifyIDCard(Text number);

bool isAllNumberOrWithXInEnd(Text text);
// Whether the first eight characters are a date from 1900 to 2100.
bool isBirthDate(Text date);
// Whether character 18 is the check character of the 17 digits before it.
bool checkSum(Text number);

}  // namespace sortie
