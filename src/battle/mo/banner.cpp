/*
 * Builds a full-screen layer on which a stripe and a framed head slide in, with a random battle
 * cry beside the head. ShowBanner works from the outside in: layer, container, stripe and frame,
 * then the head and the line as children of the frame, so that they travel with it. Removing the
 * layer ends the whole banner.
 */
#include "battle/mo/banner.h"

#include "battle/figure.h"
#include "battle/unit_base.h"
#include "kit/forms.h"
#include "kit/styles.h"
#include "protocol/globals.h"

namespace sortie::battle::mo {
namespace {

constexpr Text kLayer = "Battle_Dialogue_BackgroundLayer";
constexpr Text kContainer = "Battle_Dialogue_BackgroundLayer_BG";
constexpr Millis kSlide = 500;

constexpr Text FramePicture(Side side) { return side.Pick<Text>("mgjsf-001", "mgjsf-002"); }

// It comes from the far edge and crosses behind the head.
void SlideInStripe(Side side) {
  constexpr Text kPicture = "mgjsf-003";
  const double middle = ScreenHeight() / 2;
  // On the obverse side the stripe is anchored by its left end and starts at the right edge, so it
  // begins just out of sight. The reverse side swaps ends and edges, and its rest point has to
  // include the picture's width.
  const double rest = side.Pick(-225000.0, PictureWidth(kPicture) + 285000);
  const Node stripe = Sprite(0, kContainer + "_MoLine", kContainer, kPicture)
                          .Anchor(side.Pick(0, 100), 50)
                          .Scale(80)
                          .Z(100)
                          .Pos(side.Pick(ScreenWidth(), 0.0), middle + 47000)
                          .Run({MoveTo(kSlide, rest, middle + 35000)});
  const Point2D centre = PictureCentre(kPicture);
  // The lettering is a child of the stripe, centred on it, and so needs no move of its own.
  Sprite(0, kContainer + "_MoFont", stripe, "mgjsf-004").Scale(80).Pos(centre.x, centre.y + 15000);
}

Node SlideInFrame(Side side, Millis start) {
  const Point2D rest{side.Pick(1000.0, ScreenWidth() - 1000), 129000};
  // The frame waits one full screen width outside its rest point: on a screen 1280000 wide, an
  // obverse frame goes from -1279000 to 1000.
  const Node frame = Sprite(0, kContainer + "_Circle", kContainer, FramePicture(side))
                         .Pos(rest.x - side.direction() * ScreenWidth(), rest.y)
                         .Anchor(side.Pick(0, 100), 0);
  // Only the move is put at `start`. The returned node keeps moment 0, so the head and the line
  // are in place before the frame slides.
  frame.At(start).Run({MoveTo(kSlide, rest)});
  return frame;
}

void ShowHead(const Banner& banner, Text frame) {
  const std::string picture = HeadSquare(banner.speaker);
  const Point2D half = PictureCentre(picture);
  // A reverse head is measured from the frame's right edge: a frame 400000 wide and a half head of
  // 60000 give 342000.
  const double x =
      banner.side.Pick(half.x + 5000, PictureWidth(FramePicture(kReverse)) - half.x + 2000);
  const Node head = Sprite(0, kContainer + "_Head", frame, picture).Pos(x, half.y + 18000);
  if (banner.mirrors_head && banner.side == kReverse) head.ScaleX(-100);
}

void ShowLine(const Banner& banner, const Node& frame) {
  const double top = PictureHeight(FramePicture(banner.side)) - 50000;
  WriteLine(frame, kBannerLine, RandomLine(banner.speaker, voice::kBattleCry),
            {banner.side.Pick(185000.0, 250000.0), top});
}

}  // namespace

Millis BannerTime() { return global::MO_DIALOGUE_TIME.Number(); }

Millis ShowBanner(const Banner& banner) {
  const Node layer = FullScreen(0, kLayer, kPlayBase, "IC_002").Z(banner.z);
  Holder(0, kContainer, layer).Pos(0, 0).Anchor(0, 0).Z(900);
  SlideInStripe(banner.side);
  const Node frame = SlideInFrame(banner.side, banner.frame_start);
  ShowHead(banner, frame);
  ShowLine(banner, frame);
  // The time counts from the banner's start, so a later `frame_start` shortens the frame's stay:
  // with 3000 in all and a start at 500, it rests for 2000.
  layer.RemoveAt(BannerTime());
  return BannerTime();
}

void WriteLine(const Node& frame, Text name, Text words, Point2D top_left) {
  // Anchored by its top left corner, so longer words grow downward and the first line stays put.
  const Node line = Label(frame.time(), name, frame, words, 30).Pos(top_left).Anchor(0, 100);
  SetLabelStrokeColor(line.time(), line, "SC_144");
  line.Align(0).TextBox(450000);
}

}  // namespace sortie::battle::mo
