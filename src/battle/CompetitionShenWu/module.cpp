#include "base/module.h"

namespace sortie::competition_shen_wu {

extern const Module kModule{
    .name = "CompetitionShenWu",
    .identity = "6b910040-50e4-403e-b940-a019038796ce",
    .edition = Edition::kStandard,
};

}  // namespace sortie::competition_shen_wu
