// The caster among turning wheels, until a white flash gives the board back.
#include "base/numbers.h"
#include "battle/CompetitionShenWu/cut_in.h"
#include "battle/CompetitionShenWu/mo_skills.h"
#include "battle/cut_in_effects.h"
#include "kit/forms.h"
#include "protocol/params.h"

namespace sortie::competition_shen_wu {
namespace {

using namespace battle;
using namespace battle::mo;

constexpr Millis kRise = 2400;
// This comes to 2700, so the figure has finished its rise 300 before the white flash starts.
constexpr Millis kEnd = kRise / 2 + 1500;

struct Wheel {
  // In thousands.
  Point2D position;
  double z;
  double scale = 100;
};

// The plate is anchored at its right edge, which travels from two screen widths to one and so ends
// flush with the edge of the screen. The text position is worked out from the size of the picture,
// so another plate picture shifts the name with it.
void SlideInSkillName() {
  constexpr Text kPicture = "bstx-006";
  const Node plate = Sprite(0, kSkillPlate, kCutInLayer, kPicture)
                         .Anchor(100, 0)
                         .Pos(2 * ScreenWidth(), 25000)
                         .Z(800);
  WriteSkillName(plate, {PictureWidth(kPicture) - 10000, PictureHeight(kPicture) / 2 + 13000});
  plate.Run({MoveTo(350, ScreenWidth(), 25000)});
}

// The running number and the group make up the node names, so two calls must not share a group.
// Each wheel draws its turning time once, between fastest and slowest, and keeps that pace for as
// long as it turns.
void TurnWheels(Text group, Text picture, Millis fastest, Millis slowest,
                std::initializer_list<Wheel> wheels) {
  int number = 0;
  for (const Wheel& wheel : wheels) {
    const Node node = Sprite(0, Concat(kCutInLayer, "_", group, ++number), kCutInLayer, picture);
    node.Pos(wheel.position.x * 1000, wheel.position.y * 1000).Z(wheel.z);
    if (wheel.scale != 100) node.Scale(wheel.scale);
    node.Run({RotateBy(random(fastest, slowest), 360), Forever()});
  }
}

void Decorate() {
  FullScreen(0, kCutInLayer + "_Layer", kCutInLayer, "SC_159");
  TurnWheels("Small", "bstx-005", 1500, 2400,
             {{{190, 440}, 300}, {{760, 376}, 300}, {{846, 70}, 300}});
  TurnWheels("Mid", "bstx-004", 2000, 3600,
             {{{44, 320}, 200}, {{804, 240}, 250}, {{960, 146}, 200}});
  TurnWheels("Large", "bstx-003", 3000, 4500,
             {{{82, 485}, 100},
              {{176, 198}, 90},
              {{44, 28}, 110, 48},
              {{846, 504}, 220},
              {{926, 288}, 210, 54},
              {{690, 70}, 100},
              {{1068, 28}, 210}});
}

// A figure of its own: the one that the banner left stays hidden.
void RaiseCaster(const CutIn& cut_in) {
  constexpr Text kWindow = "bssd";
  const CutInFigure names(0);
  // The order matters: the mask picture, the frames and the holder are created under this masked
  // sprite, and the figure then goes into the holder.
  CreateMaskedSprite(0, names.mask, kCutInLayer, "", "");
  Node(names.mask).Pos(490000, 270000).Anchor(0, 0).Z(500).Show();
  SetMask(0, names.mask + "_MaskMapping", names.mask, kWindow);
  PlayListFrame(0, Frames(0, names.mask + "_Frames", names.mask, kWindow), 100, 0, true);
  Holder(0, names.holder, names.mask).Pos(-72000, -266000).Z(100);

  const Node figure(names.figure);
  CreateHeadRole2(0, figure, names.holder, cut_in.model(), 0, 0, param::proload_rate.Number());
  figure.Pos(35000, 0).ScaleX(cut_in.direction() * 100);
  Perform(figure, pose::kIdle);
  SetLive2dPhysicsOn(0, figure, true);
  // The figure moves inside the holder while the window stays where it is, so the caster rises
  // behind a fixed opening. The glare and the end of the blinking both come halfway, at 1200.
  figure.Run({MoveBy(kRise, 25000, 50000)});
  Glare(figure.At(kRise / 2), 200);
  SetLive2dEyeBlinkEnable(kRise / 2, figure, false);
}

}  // namespace

void PlayMoStatusCastCutIn() {
  CutIn cut_in("IC_014");
  // No hit scene follows to take the layer over.
  cut_in.Own(Node(kCutInLayer));
  SlideInSkillName();
  Decorate();
  RaiseCaster(cut_in);
  // Z 400 puts this picture over the wheels, which reach 300, and under the caster's window at 500
  // and the name plate at 800.
  Sprite(0, kCutInLayer + "_Line", kCutInLayer, "bstx-002")
      .Pos(ScreenWidth() / 2 + 10000, ScreenHeight() / 2)
      .Z(400);
  // The flash and the end of the cut-in share one moment, so they have to be moved together.
  WhiteFlash(kEnd);
  cut_in.EndAt(kEnd);
}

}  // namespace sortie::competition_shen_wu
