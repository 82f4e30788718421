// The beats that the cut-ins share. The dialogue has left the layer and the portraits, hidden.
#pragma once

#include "battle/close_up.h"
#include "battle/figure.h"
#include "battle/playback.h"
#include "protocol/fx_messages.h"

namespace sortie::competition_skill_one::cut_in {

inline constexpr Text kSpeedLines = "TankBattleUI_PlayBase_MeiLayer_suduxian";
inline constexpr Id kMainPortrait = 1;

battle::Side ActingSide();
// Without faculties, also where the portrait wears a variant.
Model ActingModel();
Millis VoiceLoadTime();

// Sends the message at once, with all the params of the one being handled.
void HandOver(FxMessageId id);

void ShowLayer();
// Mirrors the node on the reverse side, and leaves its scale alone on the obverse side.
Node Facing(battle::Side side, const Node& node);
Node Mask(const Node& masked_sprite, Text picture);

// A portrait fades in while its holder slides.
struct Entrance {
  Point2D holder;
  Point2D slide;
  // In the holder.
  Point2D figure;
  Millis length;
  double opacity = 255;
  double z = 500;
  double x_scale = 100;
};
// Returns the figure.
Node SlideIn(Id portrait, battle::Side side, const Entrance& entrance);
// The main portrait drives in, comes to a stop, attacks and glares.
void ActOut(Millis stop, Millis attack);
// The main portrait moves its lips to the line.
void Speak(Millis time, Tag line);

// The skill's two labels on the layer, still to be placed.
Node FacultyLabel(Text suffix);
Node NicknameLabel(Text suffix);

void PlayFireSound(Millis time);

}  // namespace sortie::competition_skill_one::cut_in
