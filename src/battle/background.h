// The field behind a battle: three pictures, each repeated without end by the tile view that holds
// it.
#pragma once

#include "host/types.h"

namespace sortie::battle {

struct BackgroundLayer {
  Text view;
  Text picture;
};

inline constexpr BackgroundLayer kCloseBackground{"TankBattleUI_ImageMainBase",
                                                  "TankBattleUI_ImageBG"};
inline constexpr BackgroundLayer kMiddleBackground{"TankBattleUI_ImageMainBaseBack",
                                                   "TankBattleUI_ImageBGBack"};
inline constexpr BackgroundLayer kFarBackground{"TankBattleUI_ImageMainBaseCloud",
                                                "TankBattleUI_ImageBGCloud"};

}  // namespace sortie::battle
