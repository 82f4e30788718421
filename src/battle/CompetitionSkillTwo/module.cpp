#include "base/module.h"

namespace sortie::competition_skill_two {

extern const Module kModule{
    .name = "CompetitionSkillTwo",
    .identity = "3bae721c-68e9-4ea1-bfa9-553ced2b0d44",
    .edition = Edition::kStandard,
};

}  // namespace sortie::competition_skill_two
