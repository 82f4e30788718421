// Eight cards rise beside a figure and fly into it. Whoever asks for the show takes it away.
#include "host/figures.h"
#include "protocol/forms.h"
#include "ui/CardControlUI/card_screens.h"
#include "ui/CardControlUI/presentation.h"

namespace sortie::card_control_ui {
namespace {

constexpr Text kPanel = "Main_InterfaceForm_Junior_CardCompoundOne";
constexpr Model kAbsorbingModel = 10006;

// One a card, left and right in turn from the top down.
constexpr double kTrailAngles[] = {10, -9, 4, -3, -3, 5, -18, 20};

// Cards start this far below their places and climb exactly this distance.
constexpr double kRise = 1000000;
// The last card sets off at 50 * 7 = 350 and climbs for 800, so this is the moment when it
// arrives. A change to the climb or to the number of cards has to be carried over here.
constexpr Millis kAllRisen = 1150;
constexpr Millis kCardInterval = 425;

void DrawSkipButton() {
  constexpr Text kPicture = "kpxx-039";
  const Node button = Button(0, kPanel + "_skipicon", kPanel, kPicture)
                          .Anchor(100, 100)
                          .Pos(ScreenWidth() - 20000, ScreenHeight() - 28000);
  Label(0, button + "_Skip", button, "SKIP", 24).Outline(2000).Pos(PictureCentre(kPicture));
}

void ShowFigure(const Node& container) {
  const std::string figure = kPanel + "_RuanMei";
  CreateHeadRole2(0, figure, container, kAbsorbingModel, 0, 0, 35);
  for (const Millis jolt : {600, 900}) {
    SetLive2dPhysicsAcceleration(jolt, figure, 100, 500, 1000);
    SetLive2dPhysicsAcceleration(jolt + 100, figure, 200, 0, 0);
  }
  // One pulse lasts 100 + 100 + 225 = 425, the same as the interval between cards, so the pulses
  // keep step with the arrivals. Each starts 100 after the burst of its card, and there are as
  // many pulses as trail angles.
  container.At(kAllRisen + 300)
      .Run({ScaleTo(100, 105), ScaleTo(100, 100), Pause(kCardInterval - 200),
            Repeat(std::size(kTrailAngles))});
}

// Index 5, for example, is column 1 of row 2, with its slot at 800000, 220000. The card sets off
// at 250, is in place at 1050 and flies at 1150 + 5 * 425 = 3275.
void RaiseAndAbsorb(int index, const Node& container) {
  const int column = index % 2;
  const int row = index / 2;
  const Point2D slot{150000.0 + 650000 * column, 400000.0 - 90000 * row};
  // Even rows move towards the middle and odd rows away from it: row 0 stands at 185000 and
  // 765000, row 1 at 115000 and 835000.
  const double zigzag = column == row % 2 ? 35000 : -35000;
  const Node card = Sprite(0, Concat(kPanel, "_NotRaise_", index + 1), kPanel, "card")
                        .Pos(slot.x + zigzag, slot.y - kRise)
                        .Z(520);
  card.At(50 * index)
      .Run({MoveBy(800, 0, kRise)})
      .After(800)
      .Run({MoveBy(1000, 0, 5000), MoveBy(1000, 0, -5000), Forever()});

  // The trail hangs on this holder rather than on the card, whose fade, shrinking and spin would
  // otherwise act on it as well. The holder appears at 1150, just when the first trail needs it.
  const Node anchor = Holder(kAllRisen, Concat(kPanel, "_RaiseTr_", index + 1), kPanel)
                          .Anchor(50, 50)
                          .Pos(slot)
                          .Z(520);
  const Millis flight = kAllRisen + kCardInterval * index;
  Frames(flight, card + "_suduxian", anchor, "tunkalujing")
      .Anchor(100, 50)
      .Scale(column == 0 ? -75 : 75, 100)
      .Rotate(kTrailAngles[index])
      .Play(25);
  card.At(flight)
      .Run({FadeOut(200)})
      .Run({ScaleTo(100, 60, 40), ScaleTo(100, 0)})
      .Run({RotateBy(200, 720)});
  Frames(flight + 200, container + "_shengjiqipao", container, "tunkashouji")
      .Anchor(50, 50)
      .Pos(0, 30000)
      .Play(25);
}

}  // namespace

void PlayAbsorption() {
  Node(kJuniorForm + "_EnhanceCardBase").Remove();
  // The cover is a sibling of the panel, not its child, so removing the panel does not remove it.
  // It lies above the panel, which brings the light drawn on it in front of the cards.
  const Node cover =
      FillScreen(Holder(0, kPanel + "_transparent", kJuniorForm)).TakeTouches().Z(530);
  FillScreen(Sprite(0, kPanel, kJuniorForm, "zj-002")).TakeTouches().Z(500);
  DrawSkipButton();

  const Node container = Holder(0, kPanel + "_MeiBase", kPanel).Pos(ScreenCentre()).Z(510);
  ShowFigure(container);
  Frames(0, container + "_dibuguangyuan", cover, "dibuguang")
      .Anchor(50, 50)
      .Pos(ScreenCentre())
      .Scale(500, 300)
      .Z(530)
      .Loop(50);
  for (int index = 0; index < std::ssize(kTrailAngles); ++index) RaiseAndAbsorb(index, container);
}

}  // namespace sortie::card_control_ui
