#include "base/module.h"

namespace sortie::download {

extern const Module kModule{
    .name = "download",
    .identity = "adaa7bce-80a7-4817-b413-815dd067a8e1",
    .edition = Edition::kNotice,
};

}  // namespace sortie::download
