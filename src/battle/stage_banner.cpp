/*
 * Schedules the whole banner of a round phase in advance. OpenStageBanner looks up the phase's
 * pictures and puts each piece on the play base with its entrance and exit times; CloseStageBanner
 * changes the black layer twice more and removes the pieces at 6900 ms. The two share nothing but
 * node names, so a piece added to the opening also has to be named in the closing.
 */
#include "battle/stage_banner.h"

#include "battle/unit_base.h"
#include "kit/requests.h"
#include "protocol/battle_frame.h"
#include "protocol/globals.h"

namespace sortie::battle {
namespace {

constexpr Text kFrame = "TankBattleUI_PlayBase_OutLine";
constexpr Text kStrip = "TankBattleUI_PlayBase_MidLine";
constexpr Text kLeftTitle = "TankBattleUI_PlayBase_FontUp_1";
constexpr Text kRightTitle = "TankBattleUI_PlayBase_FontDown_1";
constexpr Text kLeftEcho = "TankBattleUI_PlayBase_FontUp_2";
constexpr Text kRightEcho = "TankBattleUI_PlayBase_FontDown_2";
constexpr Text kRuler = "TankBattleUI_PlayBasebiaochi";

struct TitlePictures {
  Text first;
  Text second;
  Text echo;
};

struct PhaseLook {
  Text badge;
  Text frame;
  Text strip;
  TitlePictures left;
  TitlePictures right;
  double own_tank_x;
  double enemy_tank_x;
};

// The rows follow the phase numbers, which count from 1. From row to row the tanks start closer
// together: 1120000 apart, then 800000, then 480000.
constexpr PhaseLook kLooks[] = {
    {"zdjm-011",
     "jd-036",
     "jd-034",
     {"jd-012", "jd-010", "jd-011"},
     {"jd-015", "jd-013", "jd-014"},
     -80000,
     1040000},
    {"zdjm-035",
     "jd-039",
     "jd-037",
     {"jd-018", "jd-016", "jd-017"},
     {"jd-021", "jd-019", "jd-020"},
     80000,
     880000},
    {"zdjm-037",
     "jd-045",
     "jd-043",
     {"jd-030", "jd-028", "jd-029"},
     {"jd-033", "jd-031", "jd-032"},
     240000,
     720000},
};

// The first line needs a layer that already stands under this name; the two calls after it put new
// ones in its place at 100 and 200 ms.
void Darken() {
  Node(kBannerBlackLayer).Anchor(0, 0).Pos(0, 0).Show();
  BlackLayer(100, "IC_022");
  BlackLayer(200, "IC_023");
}

// The frame opens from a thin line and closes into one; the strip slides in by its own width.
void ShowBand(const PhaseLook& look) {
  const Node outline = Sprite(0, kFrame, kPlayBase, look.frame);
  outline.Pos(ScreenWidth() / 2, 200000).Z(100).ScaleY(10).Run({ScaleTo(600, 100)});
  // Two separate runs let the fade and the closing go on together; in one list they would follow
  // each other.
  outline.At(3000).Run({FadeTo(800, 0)}).Run({ScaleTo(800, 100, 10)});

  const Node strip = Sprite(400, kStrip, kPlayBase, look.strip);
  // Anchored by its left side at the right edge of the screen, the strip starts just out of sight,
  // and a move by its own width brings in all of it.
  strip.Anchor(0, 50).Pos(ScreenWidth(), 200000).Z(100);
  strip.Run({MoveBy(1000, -PictureWidth(look.strip), 0)});
  strip.At(3400).Run({FadeTo(800, 0)});
}

// The pieces are anchored at mid-height, so half the picture's own height is taken off. That puts
// the top of every title picture at 195000 less half the height of jd-003, however tall the
// picture is.
double TitleLine(Text picture) {
  return 195000 - PictureHeight("jd-003") / 2 - PictureHeight(picture) / 2;
}

// One half of the title, between its edge of the screen and the middle.
struct TitleHalf {
  Text piece;
  Text echo;
  TitlePictures pictures;
  // The sign of x from the middle toward this half's own edge: -1 on the left, 1 on the right.
  double outward;

  // The left half hangs by its right side and the right half by its left. At edge() a piece
  // therefore lies wholly off the screen, and at FromMiddle(10000) the two halves leave a gap of
  // 20000 between them.
  double anchor() const { return outward < 0 ? 100 : 0; }
  double edge() const { return outward < 0 ? 0 : ScreenWidth(); }
  double FromMiddle(double distance) const { return ScreenWidth() / 2 + outward * distance; }
};

void ShowTitlePiece(const TitleHalf& half) {
  const double line = TitleLine(half.pictures.first);
  const Node piece = Sprite(400, half.piece, kPlayBase, half.pictures.first);
  piece.Anchor(half.anchor(), 50).Pos(half.edge(), line).Z(100);
  piece.Run({MoveTo(800, half.FromMiddle(10000), line)});
  piece.At(1600).Picture(half.pictures.second).Opacity(100).Run({FadeTo(800, 255)});
  piece.At(2800).State(kHighlighted);
  piece.At(3800).State(kNormal);
  piece.At(4400).Run({MoveTo(800, half.edge(), TitleLine("jd-026"))});
}

// The echo appears at 1200, when the title piece has just arrived (400 + 800), and closes in
// behind it, as its Z of 90 lies below the piece's 100. It goes at 1600, the moment the piece
// changes its picture.
void ShowTitleEcho(const TitleHalf& half) {
  const double line = TitleLine(half.pictures.echo);
  Sprite(1200, half.echo, kPlayBase, half.pictures.echo)
      .Anchor(half.anchor(), 50)
      .Pos(half.FromMiddle(30000), line)
      .Z(90)
      .Run({MoveTo(400, half.FromMiddle(10000), line)})
      .RemoveAt(1600);
}

void ShowTitle(const PhaseLook& look) {
  const TitleHalf halves[] = {{kLeftTitle, kLeftEcho, look.left, -1},
                              {kRightTitle, kRightEcho, look.right, 1}};
  for (const TitleHalf& half : halves) ShowTitlePiece(half);
  for (const TitleHalf& half : halves) ShowTitleEcho(half);
}

void ShowTank(Text name, Text picture, double x, double hop) {
  const Node tank = Sprite(200, name, kRuler, picture);
  tank.Pos(x, 34000).Opacity(0).Run({FadeIn(600)});
  // A pair of hops takes 30 ms and ends at the height it began, so 40 repeats fill 1200 ms and
  // move the tank by 80 hops. At a 480th of the screen per hop, that is a sixth of its width.
  tank.At(1600).Run({MoveBy(15, hop, 7500), MoveBy(15, hop, -7500), Repeat(40)});
  tank.At(3800).Run({FadeOut(800)});
}

void ShowRuler(const PhaseLook& look) {
  Sprite(200, kRuler, kPlayBase, "jl-014")
      .Pos(ScreenWidth() / 2, ScreenHeight() / 2 - 50000)
      .At(3800)
      .Run({FadeOut(800)});
  const double hop = ScreenWidth() / 480;
  ShowTank("TankBattleUI_PlayBaseOurtank", "jl-011", look.own_tank_x, hop);
  ShowTank("TankBattleUI_PlayBaseEnemytank", "jl-012", look.enemy_tank_x, -hop);
}

// Starts 500 ms after the banner's pieces are gone. The scaling and the drop run side by side.
void ZoomView(Text view, double scale, double drop) {
  Node(view, 7400).Run({ScaleTo(1000, scale)}).Run({MoveBy(1000, 0, -drop)});
}

// In a phase other than these two, the views stay as they are.
void ZoomField(RoundPhase phase) {
  if (phase == RoundPhase::kApproach) {
    ZoomView(frame::kCloseView, 100, 70000);
    ZoomView(frame::kMiddleView, 100, 70000);
  } else if (phase == RoundPhase::kMelee) {
    ZoomView(frame::kCloseView, 135, 65000);
    ZoomView(frame::kMiddleView, 110, 45000);
  }
}

}  // namespace

Node BlackLayer(Millis time, Text colour) {
  return Layer(time, kBannerBlackLayer, kPlayBase, colour, ScreenWidth(), ScreenHeight())
      .Anchor(0, 0)
      .Pos(0, 0);
}

void OpenStageBanner(RoundPhase phase) {
  const PhaseLook& look = kLooks[PhaseNumber(phase) - 1];
  PlaySound(0, "change_turn");
  Node(frame::kPhaseButton).Picture(look.badge);
  Darken();
  ShowBand(look);
  ShowTitle(look);
  ShowRuler(look);
}

void CloseStageBanner(RoundPhase phase) {
  BlackLayer(6700, "IC_022");
  BlackLayer(6800, "IC_014").Show();
  for (const Text name : {kFrame, kStrip, kLeftTitle, kRightTitle, kLeftEcho, kRightEcho, kRuler,
                          kBannerBlackLayer}) {
    Node(name).RemoveAt(6900);
  }
  if (global::FIELD_CAN_ZOOM.Int() == 1) ZoomField(phase);
}

}  // namespace sortie::battle
