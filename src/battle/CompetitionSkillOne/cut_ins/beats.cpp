/*
 * Supplies the steps that the cut-ins share: finding out who acts, passing a message on, bringing
 * in a portrait, making it act and speak, and labelling the skill. The lookups read the playback
 * params and globals anew at every call, so they answer for the message being played and keep no
 * state here. A portrait has to be brought in by SlideIn before ActOut or Speak can use it, and
 * both of those address the main portrait only.
 */
#include "battle/CompetitionSkillOne/cut_ins/beats.h"

#include "battle/cut_in_effects.h"
#include "battle/faculty_name.h"
#include "battle/unit_model.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_skill_one::cut_in {

using namespace battle;

Side ActingSide() { return SideOf(param::source_role.Int()); }
Model ActingModel() { return BaseModel(param::source_role.Int()); }
Millis VoiceLoadTime() { return global::VOICE_LOAD_TIME.Number(); }

void HandOver(FxMessageId id) {
  // Comes before the send, because the cut-in that receives the message reads the same params.
  CloneAllMessageParam();
  SendMessageForCompetitionEffectDelay(0, id);
}

void ShowLayer() { Node(kCutInLayer).Anchor(0, 0).Pos(0, 0).Show(); }

Node Facing(Side side, const Node& node) { return side == kReverse ? node.ScaleX(-100) : node; }

// The mask takes its time from the masked sprite, so the node passed in must carry the time at
// which that sprite exists. It is returned for the caller to place and turn.
Node Mask(const Node& masked_sprite, Text picture) {
  const Node mask(masked_sprite.name() + "_Image", masked_sprite.time());
  SetMask(mask.time(), mask, masked_sprite, picture);
  return mask;
}

// The work is split over nested nodes: the mask fades in, the holder slides, and the figure keeps
// a fixed offset inside the holder. The figure ends where the holder's start, the slide and that
// offset add up to.
Node SlideIn(Id portrait, Side side, const Entrance& entrance) {
  const CutInFigure names(portrait);
  Node(names.mask)
      .Pos(0, 0)
      .Opacity(0)
      .Show()
      .Z(entrance.z)
      .Run({FadeTo(entrance.length, entrance.opacity)});
  Node(names.holder)
      .Pos(entrance.holder)
      .Run({MoveBy(entrance.length, entrance.slide.x, entrance.slide.y)});
  SetLive2dPhysicsOn(0, names.figure, true);
  return Node(names.figure).Pos(entrance.figure).ScaleX(side.direction() * entrance.x_scale);
}

// Both times count from the start of the cut-in, not from each other. With an attack at 1550 the
// blinking stops at once and the glare follows at 1750.
void ActOut(Millis stop, Millis attack) {
  const Node figure(CutInFigure(kMainPortrait).figure);
  Perform(figure, pose::kDriveIn);
  SwingToRest(figure.At(stop));
  Perform(figure.At(attack), pose::kAttack);
  SetLive2dEyeBlinkEnable(attack, figure, false);
  Glare(figure.At(attack + 200), 50);
}

void Speak(Millis time, Tag line) {
  RequestVoice(time, ActingModel(), line, CutInFigure(kMainPortrait).figure);
}

Node FacultyLabel(Text suffix) {
  // A skill without a faculty name still gets a label, an empty one, so callers can place and move
  // it without asking.
  const std::string name = FacultyName(global::CURRENT_SKILLID.Int()).value_or("");
  return Label(0, kCutInLayer + suffix, kCutInLayer, name, 36)
      .Colour("SC_142")
      .Outline(5000)
      .Z(600);
}

Node NicknameLabel(Text suffix) {
  const std::string nickname = GetSkillNickname(global::CURRENT_SKILLID.Int());
  return Label(0, kCutInLayer + suffix, kCutInLayer, nickname, 48)
      .Colour("SC_143")
      .Outline(5000, "SC_144")
      .Z(600);
}

void PlayFireSound(Millis time) { PlaySound(time, param::fire_sound.String()); }

}  // namespace sortie::competition_skill_one::cut_in
