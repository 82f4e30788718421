#include "base/module.h"

namespace sortie::card_control_ui {

extern const Module kModule{
    .name = "ui/CardControlUI",
    .identity = "d4e63130-d93a-465a-99c8-5938d548580b",
    .edition = Edition::kStandard,
};

}  // namespace sortie::card_control_ui
