#include "base/module.h"

namespace sortie::award_ui {

extern const Module kModule{
    .name = "ui/AwardUI",
    .identity = "f9e1862f-871a-43a9-9c17-2296dc347944",
    .edition = Edition::kStandard,
};

}  // namespace sortie::award_ui
