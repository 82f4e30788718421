/*
 * Opens an MO skill and plays its cut-in. The opener passes the cut-in's message and timings to
 * Open. The cut-in lays out its whole timeline at once: the caster flies in, speaks on arrival,
 * and the title scene follows. Its nodes gather in one list, so a single call clears the screen.
 */
#include "battle/CompetitionStatus/mo_variant.h"

#include "battle/mo/duel_image.h"
#include "battle/mo/opener.h"
#include "battle/mo/scenery.h"
#include "battle/playback.h"
#include "battle/unit_model.h"
#include "kit/requests.h"
#include "protocol/params.h"

namespace sortie::competition_status {
namespace {

using namespace battle;
using namespace battle::mo;

// The flight's length is also the moment of speech. The title starts at 1800, and the name and
// picture share one slide time, so both arrive at 2150.
constexpr Millis kFlyIn = 800;
constexpr Millis kTitle = 1800;
constexpr Millis kSlide = 350;
constexpr double kBarHeight = 150000;

// Built hidden at time 0; the caller shows it when the title starts.
Node Bar(Text suffix, double y) {
  return Layer(0, kCutInLayer + suffix, kPlayBase, "IC_014", ScreenWidth(), kBarHeight)
      .Anchor(0, 0)
      .Pos(0, y)
      .Hide();
}

// The base does the mirroring, so the flight is the same on both sides.
void FlyIn(const DuelImage& image, Side side) {
  image.Stage({.base = {side.Pick(-70000.0, ScreenWidth() + 70000), 100000},
               .picture_y = 250000,
               .figure = {-80000, 0},
               .figure_scale = {600, 600},
               .physics = false});
  image.base.Scale(side.direction() * 40, 40);
  // The flight and the shrinking from 600 to 150 run side by side, so the caster seems to recede
  // as it crosses.
  image.figure.Run({AccelerateBy(kFlyIn, ScreenWidth() - 200000, 0, 0)})
      .Run({ScaleTo(kFlyIn, 150)});
}

void Speak(const Node& figure, Model model) {
  // The node carries its own time, so the caller picks the moment of speech with At.
  SetLive2dEyeBlinkEnable(figure.time(), figure, true);
  Perform(figure, pose::kAttack);
  RequestVoice(figure.time(), model, voice::kEntry, figure);
}

// It comes from the enemy's edge and stays there.
Node SlideInPicture(Side side) {
  const std::string picture = param::effect_res0.String();
  // The picture starts one full width outside this edge. With direction 1 that is the screen's
  // width plus the picture's; with -1 it is minus the picture's width.
  const double edge = side.Pick(ScreenWidth(), 0.0);
  return Sprite(kTitle, kSkillPlate + "_IMG", kPlayBase, picture)
      .ScaleX(side.direction() * 100)
      .Anchor(100, 0)
      .Pos(edge + side.direction() * PictureWidth(picture), kBarHeight)
      .Z(800)
      .Run({MoveTo(kSlide, edge, kBarHeight)});
}

}  // namespace

void OpenMoCutInVariant() {
  Open({.cut_in = FX_MO_VARIANT_CUTIN,
        .panel = PanelTime::kWithHits,
        .damage_spot = {40000, 60000},
        .hit_moment = 1000,
        .step = 4000});
}

void PlayMoVariantCutIn() {
  const QueueScope queue;
  const Unit caster = param::source_role.Int();
  const Side side = SideOf(caster);
  const Model model = BaseModel(caster);
  const DuelImage image(caster);

  NodeList nodes;
  nodes.Add(CoverScreen("IC_014"));
  nodes.Add(Bar("_BGLayer1", 0)).At(kTitle).Show();
  nodes.Add(Bar("_BGLayer2", 400000)).At(kTitle).Show();
  FlyIn(image, side);
  Speak(image.figure.At(kFlyIn), model);

  nodes.Add(SweepSkillName(kTitle, side, kSlide, 47000));
  nodes.Add(SlideInPicture(side));
  PlaySound(kTitle, "start_attack");
  nodes.Add(image.base);
  // The pose starts at 800, so the nodes stay 3800 beyond its end: a pose of 2000 ends at 2800 and
  // all is removed at 6600.
  nodes.RemoveAt(kFlyIn + 800 + GetArmatureActionTimeWithModelId(model, pose::kAttack) + 3000);
}

}  // namespace sortie::competition_status
