#include "base/module.h"

namespace sortie::building_ui {

extern const Module kModule{
    .name = "ui/BuildingUI",
    .identity = "de400c88-2ae7-4510-9d5f-d610bd05487d",
    .edition = Edition::kComplete,
};

}  // namespace sortie::building_ui
