#include "base/module.h"

namespace sortie::competition_skill_one {

extern const Module kModule{
    .name = "CompetitionSkillOne",
    .identity = "48a5e0c9-4d2c-4786-bd1b-bdfa16a29d88",
    .edition = Edition::kComplete,
};

}  // namespace sortie::competition_skill_one
