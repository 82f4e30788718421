#include "base/module.h"

namespace sortie::competition_status {

extern const Module kModule{
    .name = "CompetitionStatus",
    .identity = "685a756f-481f-454f-aef9-7ab2800d7510",
    .edition = Edition::kStatus,
};

}  // namespace sortie::competition_status
