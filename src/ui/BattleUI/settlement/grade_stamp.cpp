// The grade drops onto a band of speed lines, then shrinks into the top-right corner.
#include "base/lists.h"
#include "host/messages.h"
#include "host/production.h"
#include "host/texts.h"
#include "kit/chapter_modes.h"
#include "kit/guide.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"
#include "ui/BattleUI/settlement.h"
#include "ui/BattleUI/settlement/result_page.h"

namespace sortie::battle_ui::settlement {
namespace {

constexpr Text kBand = "Settlement_suduxian";
constexpr Millis kMoveTime = 200;
constexpr double kMoveSpeed = 500000;
constexpr Millis kHopTime = kMoveTime / 3;

UIAction RushTo(double x, double y) { return AccelerateTo(kMoveTime, {x, y}, kMoveSpeed); }

// The band enters as a flat line from the left, opens to full height once it has arrived, and
// closes again at to_corner. Its exit starts 200 after the closing does, so it leaves while still
// flattening, which takes 300.
void SweepBand(Millis to_corner) {
  const double middle = ScreenHeight() / 2;
  const Node band = Frames(0, kBand, kPage, "bluespeedline")
                        .Anchor(0, 50)
                        .Pos(-960000, middle)
                        .ScaleY(1)
                        .Run({RushTo(0, middle)});
  band.At(kMoveTime).Run({ScaleTo(300, 100)});
  band.At(to_corner).Run({ScaleTo(300, 100, 1)});
  band.At(to_corner + kMoveTime).Run({RushTo(ScreenWidth(), middle)});
}

// The pictures wait above the top edge and drop one after another.
void DropWordArt(const TextList& pictures, double left, Millis to_corner) {
  // Half a picture's height on top of the screen height hides a vertically centred picture above
  // the edge. The drop subtracts the same overhang, so the picture lands exactly at mid-screen.
  const double overhang = PictureHeight("zdjs-023") / 2;
  // Two pictures start further right than any other number, at 790000 and 833000, as the letter's
  // corner place at 930000 is fixed.
  const double corner_left = pictures.size() == 2 ? 790000 : 710000;
  for (int before = 0; const std::string& picture : pictures) {
    const Node word =
        Sprite(500 + 100 * before, Concat(kBand, "_meushizi", before + 1), kPage, picture)
            .Anchor(0, 50)
            .Pos(left + 140000 * before, ScreenHeight() + overhang);
    PlaySound(word.time(), "got_mark");
    const Node dropping = word.At(500 + 300 * before);
    dropping.Run({AccelerateBy(kMoveTime, 0, -ScreenHeight() / 2 - overhang, kMoveSpeed)});
    dropping.After(kMoveTime).Run({MoveBy(kHopTime, 0, 10000), MoveBy(kHopTime, 0, -10000)});
    word.At(to_corner)
        .Run({RushTo(corner_left + 43000 * before, ScreenHeight() - 23000)})
        .Run({ScaleTo(kMoveTime, 30)});
    ++before;
  }
}

void StampLetter(Millis time, Text picture, double x, Millis to_corner) {
  const Node letter =
      Sprite(time, kBand + "_S", kPage, picture).Pos(x, ScreenHeight() / 2).Z(200).Scale(170);
  // The letter shrinks from 170 past its final size to 85, then springs back to 100.
  letter.After(10).Run({ScaleTo(100, 85), ScaleTo(kHopTime, 100)});
  letter.At(to_corner).Run({RushTo(930000, ScreenHeight() - 25000)}).Run({ScaleTo(kMoveTime, 40)});
}

void ShowGearBadge(Millis time) {
  const auto part = [time](Text suffix, Text picture) -> Node {
    return Sprite(time, kBand + suffix, kPage, picture)
        .Pos(ScreenWidth() - 27000, ScreenHeight() - 25000)
        .Scale(30)
        .Z(100);
  };
  // The first and third pictures turn in opposite directions, while the one between them stays
  // still.
  part("_chilun", "zdjs-019").Run({RotateBy(1400, 30), Forever()});
  part("_chilunshang", "zdjs-018").Anchor(50, 50);
  part("_chilunYY", "zdjs-017").Anchor(50, 50).Run({RotateBy(1200, -30), Forever()});
}

bool SomeLevelIsCoolingDown() {
  if (!LevelCooldownRuns()) return false;
  for (const Chapter chapter : GetChapterNum()) {
    for (const Level level : GetChapterLevel(chapter)) {
      for (const ResourceStruct& demand : GetChapterLevelDemand(level, kCooldownKind, kMetOrNot)) {
        // The type is tested first, so the cooldown is read only from an entry of that kind.
        if (GetTypeFromResourceStruct(demand) == kCooldownKind &&
            GetCoolDownLeftTime(GetCooldownFromResourceStruct(demand)) > 0) {
          return true;
        }
      }
    }
  }
  return false;
}

bool IsFirstClear() {
  // Any result but kLost passes, and so does a completion count of 0 as well as 1.
  return CurrentBattleKind() == BattleKind::kStage && global::BATTLE_RESULT.String() != kLost &&
         !SomeLevelIsCoolingDown() && GetChapterLevelCompleteCount(GetCurLevel()) <= 1 &&
         !IsMonteCarloMode(ModeCodeOfLevel(GetCurLevel()));
}

}  // namespace

// Plans the whole sequence from the number of word pictures and draws it up front, then sends the
// message that starts the awards. The helpers share no state but the times passed to them.
void StampGrade(Version version) {
  const bool live = version == Version::kLive;
  const bool right_to_left = live && global::IS_ARABIC_BOOL.Bool();
  const Grade grade = GradeFor(global::BATTLE_RESULT_NUM.Number());
  TextList word_art = WordArt(grade);
  double letter_x = 675000;
  if (WordArtIsEnglish()) {
    // This also turns an empty list into one empty name, so front() below has an element to read.
    word_art.resize(1);
    if (live) letter_x = right_to_left ? 250000 : PictureWidth(word_art.front()) + 350000;
  }

  // The letter waits for the words: three pictures put it at 2000, the move to the corner at 2900
  // and the awards at 3200. A single picture gives 1400, 2300 and 2600.
  const Millis letter = 1100 + 300 * GetArraySize(word_art);
  const Millis to_corner = letter + 900;
  SweepBand(to_corner);
  DropWordArt(word_art, right_to_left ? 350000 : 250000, to_corner);
  StampLetter(letter, LetterByThreshold(grade), letter_x, to_corner);
  ShowGearBadge(to_corner);

  param::shengli.Set(0);
  // This is 300 after to_corner, so the 200 long move is over before the awards take the page.
  Millis hand_over = letter + 1200;
  // The notice returns the time that replaces hand_over, so the awards follow whatever time it
  // gives.
  if (live && IsFirstClear()) hand_over = ShowNotice(hand_over, GetClientShow("chapter021"));
  SendMessageForUIDelay(hand_over, UI_SETTLEMENT_AWARDS);
}

}  // namespace sortie::battle_ui::settlement
