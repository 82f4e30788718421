/*
 * Hangs up to three looping animations on a duel's shell, one for each known tag among the shot's
 * skill tags. The tags are tested separately, so a shell can wear several at once.
 */
#include "battle/shots/decorations.h"

#include "base/lists.h"
#include "kit/requests.h"

namespace sortie::battle::shots {
namespace {

constexpr Tag kBallisticCapTag = 145001;
constexpr Tag kPiercingCapTag = 145111;
constexpr Tag kTracerTag = 145112;

}  // namespace

void Decorate(const Shot& shot, const Node& shell, const Decorations& look) {
  const auto attach = [&](Text suffix, Text frames, Point2D offset, double scale, Millis pace) {
    // The part starts at the shell's time and takes its name from the shell's, which keeps the
    // parts of different shells apart.
    const Node part = Frames(shell.time(), shell.name() + suffix, shell, frames)
                          .Anchor(100, 50)
                          .Pos(PictureWidth(look.reference_picture) + offset.x,
                               PictureHeight(look.reference_picture) / 2 + offset.y);
    if (scale != 100) part.Scale(scale);
    part.Loop(pace);
  };

  if (Contains(shot.skill_tags, kBallisticCapTag)) {
    const bool on_edge = look.heeds_build && PackageValue("MIRVA_VER") == "4";
    // The ballistic cap keeps its full size; `look.scale` applies to the other two.
    attach("_FengMao", "fengmao", on_edge ? Point2D{} : look.ballistic_cap, 100, 50);
  }
  if (Contains(shot.skill_tags, kPiercingCapTag)) {
    attach("_BeiMao", "beimao", look.piercing_cap, look.scale, 75);
  }
  if (Contains(shot.skill_tags, kTracerTag)) {
    attach("_YeGuang", "yeguang", look.tracer, look.scale, 75);
  }
}

}  // namespace sortie::battle::shots
