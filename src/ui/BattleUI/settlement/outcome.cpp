/*
 * Looks up a score in the style table and finds the pictures for the resulting grade. GradeFor
 * comes first; its threshold or position is then the key for the word art and the letter.
 */
#include "ui/BattleUI/settlement/outcome.h"

#include "base/lists.h"
#include "base/text.h"
#include "kit/requests.h"
#include "kit/styles.h"
#include "protocol/game_ids.h"

namespace sortie::battle_ui::settlement {
namespace {

StyleItems GradeItems(Text mode_code) {
  return ItemsOf(GetArrangedStyleFromTag(kGradeTableTag), mode_code);
}

TextList GradePictures(Text mode_code, const Grade& grade) {
  const std::string wanted = Concat(mode_code, "_", grade.threshold);
  TextList pictures;
  for (const StyleItem item : GradeItems(mode_code)) {
    if (item.FilterCode() == wanted) pictures.push_back(item.Picture());
  }
  return pictures;
}

}  // namespace

Grade GradeFor(double score) {
  Grade grade;
  for (const StyleItem item : GradeItems("SCORE")) {
    // With thresholds 50, 70 and 90, a score of 75 stops at 90 and keeps position 2; a score of 40
    // keeps the default grade.
    if (item.Ratio() > score) break;
    grade = {grade.position + 1, item.Ratio(), item.FilterCode()};
    if (grade.threshold == score) break;
  }
  return grade;
}

TextList WordArt(const Grade& grade) { return GradePictures("SERIES", grade); }

std::string LetterByThreshold(const Grade& grade) {
  return First(GradePictures("LETTER_RESULT", grade));
}

std::string LetterByPosition(const Grade& grade) {
  return getValue(GradeItems("LETTER_RESULT"), grade.position).Picture();
}

bool WordArtIsEnglish() { return PackageValue("BATTLE_ENDSTYLE") == "ENG"; }

}  // namespace sortie::battle_ui::settlement
