// "LEVEL UP!!" slides in over a figure and nine rows of made-up values.
#include "base/numbers.h"
#include "host/figures.h"
#include "host/texts.h"
#include "kit/requests.h"
#include "protocol/forms.h"
#include "ui/CardControlUI/card_screens.h"
#include "ui/CardControlUI/names.h"
#include "ui/CardControlUI/presentation.h"

namespace sortie::card_control_ui::dormant {
namespace {

constexpr Model kCheeringModel = 779;
constexpr int kAttributes = 9;
constexpr int kRowsInColumn = 5;

// The letters after "LEVEL" come together, and pulse.
constexpr Millis kLastLetters = 1000;

// `x` is where the letter comes to rest, `overshoot` how far left of that it first runs, and
// `rebound` how long the way back takes.
struct Letter {
  Text picture;
  double x;
  Millis start;
  double overshoot = 5000;
  Millis rebound = 305;
};
// The first five set off 200 ms apart. The other four share kLastLetters, and SlideLettersIn picks
// the pulsing letters by that very value, so any letter given this start pulses too.
constexpr Letter kLetters[] = {
    {"kpxx-016", 470000, 0, 65000, 350}, {"kpxx-015", 515000, 200},
    {"kpxx-014", 560000, 400},           {"kpxx-015", 605000, 600},
    {"kpxx-016", 650000, 800},           {"kpxx-013", 720000, kLastLetters},
    {"kpxx-012", 770000, kLastLetters},  {"kpxx-011", 810000, kLastLetters},
    {"kpxx-011", 835000, kLastLetters},
};

void ShowFigure() {
  const Node container = Holder(0, "LevelUp_MeiBase", kLevelUpPanel)
                             .Pos(ScreenWidth() / 5, ScreenHeight() / 2 - 80000);
  const Node figure("LevelUp_RuanMei");
  CreateHeadRole2(0, figure, container, kCheeringModel, 0, 0, 30);
  SetLive2dPhysicsOn(0, figure, true);
  SetLive2dFaceDragEnable(0, figure, true);
  SetButtonAnswerPriority(0, figure, -990);
  if (SoundIsOn()) PlaySound(0, random(0, 2) == 0 ? "duoluo_chuchang" : "duoluo_jidi");
}

// Numbers start at 1, hence the subtraction before dividing. Number 6 gives column 1 and row 0, so
// it stands at x 685000, level with number 1.
void DrawAttribute(int number) {
  const int column = (number - 1) / kRowsInColumn;
  const int row = (number - 1) % kRowsInColumn;
  const double x = 420000 + 265000 * column;
  const double y = TitleStripY() - 70000 - 55000 * row;
  const auto label = [number](Text name, Text words) {
    return Label(0, Concat(kLevelUpPanel, name, number), kLevelUpPanel, words, 20);
  };

  // Pictures count down as the rows count up, from kpxx-035 for 1 to kpxx-027 for 9. The fixed `0`
  // relies on the number keeping two digits.
  Sprite(0, Concat(kLevelUpPanel, "_Icon", number), kLevelUpPanel, Concat("kpxx-0", 36 - number))
      .Pos(x, y);
  label("_Name", GetClientShow(Concat("TankTeam00", number))).Pos(x + 50000, y);
  label("_Before", "1234").Pos(x + 110000, y);
  PromoteMarks(kLevelUpPanel, number, {x + 148000, y});
  label("_After", "5678").Pos(x + 210000, y).Colour("SC_094").Run({FadeIn(2000)});
}

// Each letter waits beyond the right edge, then travels left past its place and returns. The first
// heads for 470000 - 65000 = 405000 in 300 ms and settles at 470000 in another 350 ms.
void SlideLettersIn() {
  const Node strip = TitleStrip(kLevelUpPanel);
  const double y = PictureHeight(kTitleStripPicture) / 2;
  for (int number = 0; const Letter& letter : kLetters) {
    const Node sprite = Sprite(0, Concat(strip, "_Letter", ++number), strip, letter.picture)
                            .Pos(ScreenWidth() + PictureWidth(letter.picture), y)
                            .At(letter.start)
                            .Run({MoveTo(300, letter.x - letter.overshoot, y),
                                  MoveTo(letter.rebound, letter.x, y)});
    if (letter.start == kLastLetters) {
      sprite.Run({ScaleTo(166, 87), ScaleTo(332, 135), ScaleTo(498, 100)});
    }
  }
}

void PlayGlow() {
  constexpr Text kGlow = "beihouguang";
  constexpr Millis kStart = 2000;
  Frames(kStart, kLevelUpPanel + "_Glow", kLevelUpPanel, kGlow)
      .Pos(650000, TitleStripY() + PictureHeight(kTitleStripPicture) / 2)
      .ScaleX(250)
      .Z(600)
      .Play(75)
      .RemoveAt(kStart + PassTime(kGlow, 75));
}

}  // namespace

// The tap area hangs from kJuniorForm beside the panel, not inside it, so closing has to deal with
// both. The panel sprite must be made before the figure, rows, bar and strip, which name it as
// their parent.
void ShowLevelUpPanel() {
  TapArea(kLevelUpPanel + "FullTransparentCloseButton", kJuniorForm)
      .Z(110)
      .Keep(data::Sound, "Back")
      .OnClick(MOUSE_LEVEL_UP_CLOSE);
  FillScreen(Sprite(0, kLevelUpPanel, kJuniorForm, "zj-002"));
  ShowFigure();
  for (int number = 1; number <= kAttributes; ++number) DrawAttribute(number);

  const Node bar = BottomBar(0, kLevelUpPanel);
  Label(0, bar + "Word", bar, "轻触屏幕继续...", 22)
      .Pos(PictureCentre(kPromptBarPicture))
      .Run(Blinking(500));
  SlideLettersIn();
  PlayGlow();
}

}  // namespace sortie::card_control_ui::dormant
