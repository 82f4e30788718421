/*
 * Puts together the names that belong to a unit's close-up, its head in a target panel and the
 * cut-in figures.
 */
#include "battle/close_up.h"

#include "battle/unit_base.h"

namespace sortie::battle {

CloseUp::CloseUp(Unit unit) : CloseUp(unit, kImageBase) {}

// Later names build on earlier members, so their order in the struct matters. Unit 7 with form F
// gives F_Base_7, then F_Base_7_Image, then F_Base_7_Image_RuanMei.
CloseUp::CloseUp(Unit unit, Text form)
    : base(Concat(form, "_Base_", unit)),
      image(base + "_Image"),
      figure(image + "_RuanMei"),
      hp_bar(base + "_ProcessBar"),
      name_label(Concat(form, "_Role_", unit)),
      rarity_icon(name_label + "_RareIcon") {}

std::string TargetHead(Unit unit, Text panel) { return Concat(panel, "_", unit); }

std::string ImageStateKey(Unit unit) { return Concat("ROLE_IMAGE_STATE_", unit); }

CutInFigure::CutInFigure(Id number)
    : mask(Concat(kPlayBase, "_MeiMask", number)),
      holder(mask + "_MeiBase"),
      figure(holder + "_Mei") {}

}  // namespace sortie::battle
