// The banner that opens a round phase, in the pieces from which its handlers put it together. All
// times count from the banner's start, and `phase` is never RoundPhase::kNone.
#pragma once

#include <optional>

#include "battle/round_phase.h"
#include "kit/node.h"

namespace sortie::battle {

// Made anew at every change of colour, so its children last from 200 to 6700 ms.
inline constexpr Text kBannerBlackLayer = "TankBattleUI_PlayBase_BlackLayer";
Node BlackLayer(Millis time, Text colour);

// The sound, the phase button's badge, the darkening, the title and the distance ruler.
void OpenStageBanner(RoundPhase phase);
// The screen clears, and a field that can zoom draws nearer.
void CloseStageBanner(RoundPhase phase);

// The competition tags of the field skills whose descriptions hold a value for each phase.
inline constexpr Tag kFieldDistancesTag = 227;
inline constexpr Tag kFieldHeightsTag = 228;
// The current field's three values, as they are written. Without a tag every skill may hold them.
TextList FieldValues(std::optional<Tag> tag);

// The marks cross the middle of the screen from this moment, and settle in its top-left corner.
inline constexpr Millis kMarksStart = 1200;
inline constexpr Text kRangeIcon = "TankBattleUI_PlayBaseRangeIcon";

struct RangeMarkOptions {
  bool right_to_left = false;
  // Leaves the corner's top line to the height mark.
  bool second_line = false;
  bool icon_is_button = false;
};
void ShowRangeMark(Text distance, const RangeMarkOptions& options);
void ShowHeightMark(Text height);
// Says on the back face of every unit base whether the unit's range reaches that far.
void ShowRangeVerdicts(Text distance);

}  // namespace sortie::battle
