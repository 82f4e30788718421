// A band of speed lines opens, the face flies through a window in it, and the band closes again.
#include "battle/CompetitionSkillOne/cut_ins.h"
#include "battle/CompetitionSkillOne/cut_ins/beats.h"
#include "host/params.h"
#include "kit/requests.h"
#include "kit/styles.h"

namespace sortie::competition_skill_one {
namespace {

using namespace battle;
using namespace cut_in;

// The band, the window in it and the place where the face stops all hang on this height, so they
// move together when it changes.
constexpr double kBandHeight = 250000;
constexpr Millis kBeat = 300;
constexpr Millis kFaceLeaves = 1500;
constexpr Millis kBandCloses = 1600;
constexpr Millis kStreaksGo = 1800;
constexpr Millis kEnd = 3300;

// With direction 1 the band comes in from the left and leaves to the right; -1 mirrors both ways.
// It slides in as a thin line until 300, unfolds until 600, flattens from 1600 to 1900 and is gone
// by 2200.
void OpenAndCloseBand(double direction) {
  const Node band = Frames(0, kSpeedLines, kCutInLayer, "lansechangsuduxian")
                        .Loop(150)
                        .Anchor(0, 50)
                        .Pos(-1920000 * direction, kBandHeight)
                        .ScaleY(1)
                        .Run({AccelerateTo(kBeat, {0, kBandHeight}, 500000)});
  band.At(kBeat).Run({ScaleTo(kBeat, 100)});
  band.At(kBandCloses).Run({ScaleTo(kBeat, 100, 1)});
  band.At(kBandCloses + kBeat)
      .Run({AccelerateTo(kBeat, {ScreenWidth() * direction, kBandHeight}, 500000)});
}

// The face stops at the middle of the smallest screen, wherever the window is.
void FlyFaceThrough(double direction) {
  const CutInFigure names(kMainPortrait);
  const Node window = Node(names.mask).Pos(0, 0).Z(500);
  Mask(window, "mb-004").Pos(ScreenWidth() / 2, kBandHeight);
  Node(names.holder).Pos(0, 0).Z(520);
  window.At(kBeat).Show();

  // The head's x offset flips with the mirrored figure, so it is taken off in the sense of the
  // direction: an offset of 20000 puts the figure at 460000 with direction 1 and at 500000 with
  // -1.
  const Point2D head = LastItem(ModelStyle(ActingModel()), "Head_Center").Offset();
  const Node figure =
      Node(names.figure, kBeat).Pos(-2000000 * direction, 0).ScaleX(100 * direction);
  SetLive2dPhysicsOn(kBeat, figure, true);
  Perform(figure, pose::kAttack);
  figure.Run({MoveTo(kBeat, 480000 - head.x * direction, kBandHeight + head.y)})
      .Run({ScaleTo(kBeat, 62 * direction, 62), ScaleTo(kBeat, 60 * direction, 60)});

  SetLive2dEyeBlinkEnable(800, figure, false);
  Glare(figure.At(800), 50);
  // The face goes on the way it came, from 1500 to 2100, so it is already moving when the band
  // starts to close at 1600.
  figure.At(kFaceLeaves).Run({MoveBy(600, 2000000 * direction, 0)});
}

// Named after the masked sprite, but a child of the layer.
Node Frame(int number, Text picture, Point2D position) {
  // The frames come at 600, when the band has just finished unfolding.
  const std::string name = Concat(CutInFigure(kMainPortrait).mask, "_Frame", number);
  return Sprite(2 * kBeat, name, kCutInLayer, picture).Pos(position).Anchor(50, 50);
}

void FrameWindow(double direction) {
  const Point2D window{ScreenWidth() / 2, kBandHeight};
  const double ahead = 2 * ScreenWidth() * direction;
  Frame(1, "zdjm-031", window)
      .At(kBandCloses)
      .Run({ScaleTo(kBeat, 100, 0)})
      .RemoveAt(kBandCloses + kBeat);
  // Removed 500 into a move of 800. By then it has covered about 1.56 of its 2.5 screen widths,
  // which puts it beyond the edge.
  Frame(2, "zdjm-030", window).At(800).Run({MoveTo(800, -ahead, kBandHeight)}).RemoveAt(1300);

  constexpr Text kStreak = "zd-008";
  Frame(4, kStreak, {ahead, 170000})
      .At(1440)
      .Run({MoveTo(960, -ahead, 170000)})
      .RemoveAt(kStreaksGo);
  Frame(3, kStreak, {ahead, 300000}).ScaleX(75).RemoveAt(kStreaksGo);
}

void PlayFaceCloseUp(Side side) {
  const QueueScope queue;
  ShowLayer();
  RequestSound(0, "bubingfadong");
  OpenAndCloseBand(side.direction());
  FlyFaceThrough(side.direction());
  FrameWindow(side.direction());
  // Asked for earlier by the load time, so that the voice is due as the face leaves: a load time
  // of 400 gives 1100.
  RequestVoice(kFaceLeaves - VoiceLoadTime(), ActingModel(), voice::kAttack);
  Node(kCaptionBox).RemoveAt(kStreaksGo);

  PlayFireSound(kEnd);
  Node(kCutInLayer).RemoveAt(kEnd);
  Node(kSpeedLines).RemoveAt(kEnd);
}

}  // namespace

// The params are cloned before the message is sent, and the acting side picks which of the two
// players below receives it.
void DispatchFaceCloseUp() {
  const QueueScope queue;
  CloneAllMessageParam();
  RequestVoice(VoiceLoadTime(), ActingModel(), voice::kEntry);
  SendMessageForCompetitionEffectDelay(
      0, ActingSide().Pick(FX_CUTIN_FACE_CLOSEUP_OBVERSE, FX_CUTIN_FACE_CLOSEUP_REVERSE));
}

void PlayFaceCloseUpObverse() { PlayFaceCloseUp(kObverse); }
void PlayFaceCloseUpReverse() { PlayFaceCloseUp(kReverse); }

}  // namespace sortie::competition_skill_one
