// What kind of battle was fought, and how it is graded.
#pragma once

#include "host/types.h"
#include "kit/battle_kind.h"
#include "ui/version.h"

namespace sortie::battle_ui::settlement {

using ui::Version;

inline constexpr Text kWon = "WIN";
inline constexpr Text kLost = "LOSE";

// An entry of the grade table. The default one is "below every grade", which is no defeat.
struct Grade {
  Id position = 0;
  double threshold = 0;
  std::string result;
};
// The table is walked in its own order, so its thresholds must ascend.
Grade GradeFor(double score);

TextList WordArt(const Grade& grade);
// The stamp finds the letter by the grade's threshold, the quick settlement by its position.
std::string LetterByThreshold(const Grade& grade);
std::string LetterByPosition(const Grade& grade);
// Builds whose word art is a single picture.
bool WordArtIsEnglish();

}  // namespace sortie::battle_ui::settlement
