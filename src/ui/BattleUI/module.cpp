#include "base/module.h"

namespace sortie::battle_ui {

extern const Module kModule{
    .name = "ui/BattleUI",
    .identity = "ca3829d9-0c67-4696-b99c-3dc8788c6c3a",
    .edition = Edition::kStandard,
};

}  // namespace sortie::battle_ui
