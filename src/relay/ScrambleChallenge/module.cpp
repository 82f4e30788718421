#include "base/module.h"

namespace sortie::scramble_challenge {

extern const Module kModule{
    .name = "ScrambleChallenge",
    .identity = "ff9874df-ec61-40a3-b29d-c2ad83c30719",
    .edition = Edition::kChallenge,
};

}  // namespace sortie::scramble_challenge
