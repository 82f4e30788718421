#include "base/module.h"

namespace sortie::competition_effect {

extern const Module kModule{
    .name = "CompetitionEffect",
    .identity = "38a36b33-1387-4399-a7fe-44116daeace6",
    .edition = Edition::kStandard,
};

}  // namespace sortie::competition_effect
