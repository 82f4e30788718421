#include "base/module.h"

namespace sortie::assault_ui {

extern const Module kModule{
    .name = "ui/AssaultUI",
    .identity = "01b2fcad-f062-4edf-995a-f4d0bc5b97fa",
    .edition = Edition::kStandard,
};

}  // namespace sortie::assault_ui
