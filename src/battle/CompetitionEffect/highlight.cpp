/*
 * Moves an attacker and its targets out of their rows, changes their face pictures, and later
 * undoes both. Positions are worked out from the home position, not the current one, so a repeated
 * highlight pushes no base farther. HighlightAttack reads its targets from the message, while
 * restoring reads the global ENCRYPT_AOE_ARRAY.
 */
#include "battle/CompetitionEffect/hit_feedback.h"
#include "battle/playback.h"
#include "battle/unit_base.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_effect {

using namespace battle;

namespace {

constexpr Text kAttackerFace = "zdjm-028";
constexpr Text kTargetFace = "zdjm-027";

void StepOut(Unit unit, Text front_face) {
  const Point2D home = BaseHome(unit);
  Node(BaseName(unit)).Pos(home.x, home.y + 20000 * SideOf(unit).direction());
  Node(FrontFaceName(unit)).Picture(front_face);
}

void StepOutWithBothFaces(Unit unit, Text picture) {
  StepOut(unit, picture);
  Node(BackFaceName(unit)).Picture(picture);
}

void StepBack(Unit unit) {
  Node(BaseName(unit)).Pos(BaseHome(unit));
  Node(FrontFaceName(unit)).Picture(kFrontFacePicture);
  Node(BackFaceName(unit)).Picture(kBackFacePicture);
}

// The group matters only while an area attack's targets are still listed.
void RestoreBases(Id group) {
  const QueueScope queue;
  const IdList targets = global::ENCRYPT_AOE_ARRAY.Ids();
  // With at most one target listed the group is ignored and the unit in Role_Index goes back.
  if (targets.size() <= 1) return StepBack(param::Role_Index.Int());
  for (const Unit target : targets) {
    if (GetCompetitionUnuitGroup(target) == group) StepBack(target);
  }
}

}  // namespace

void HighlightAttack() {
  const QueueScope queue;
  StepOutWithBothFaces(param::source_role.Int(), kAttackerFace);
  const IdList targets = param::TargetRole_Array.Ids();
  // An empty list also ends up here, so a single target must be given in target_role.
  if (targets.size() <= 1) return StepOutWithBothFaces(param::target_role.Int(), kTargetFace);
  for (const Unit target : targets) StepOut(target, kTargetFace);
}

void RestoreObverseBases() { RestoreBases(0); }
void RestoreReverseBases() { RestoreBases(1); }

}  // namespace sortie::competition_effect
