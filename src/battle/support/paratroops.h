// The beats that the paratroop drop and its older form have in common. Names and suffixes follow
// that of the sky layer, under which everything stands.
#pragma once

#include <array>

#include "battle/support/sky.h"

namespace sortie::battle::support {

// Sets the playback's style. False for a further target of an area attack, which shows nothing.
bool BeginDrop();

inline constexpr Text kFirstClouds = "_Cloud_IMG_BG_";
// Returns the names of the six clouds.
TextList DriftClouds(Millis time, Text suffix);

struct Flight {
  // The y counts from the top of the screen.
  Point2D from;
  // The x counts from its right edge.
  Point2D to;
};
using PlaneWave = std::array<Flight, 4>;
inline constexpr Text kFirstPlanes = "_plane_BG_";
inline constexpr PlaneWave kFirstWave = {{
    {{-400000, 50000}, {100000, -100000}},
    {{-100000, 35000}, {650000, -200000}},
    {{100000, 170000}, {650000, 55000}},
    {{-300000, 270000}, {300000, 100000}},
}};
// Places the planes at once and starts them at `take_off`. Returns their names.
TextList FlyPlanes(Text suffix, const PlaneWave& wave, Millis take_off);

inline constexpr Text kParatrooper = "_Paratrooper_";
inline constexpr Text kJumperPicture = "sbtx-002";
inline constexpr Text kChutePicture = "sbtx-003";
Node Paratrooper(Millis time, Text name, Text picture, Point2D position, double scale);
ActionList KeepGrowing(Millis period, double percent);
// Turns the node by a random angle, which it returns.
double Tilt(const Node& node, double most);
void SwingUpright(const Node& chute, double tilt);
// The smaller the chute, the shorter and slower its swing.
void SwaySideways(const Node& chute, double scale);

// The wipe starts this long before the second half.
inline constexpr Millis kWipeLead = 600;
void ShowCloseChutes(Millis time, const std::array<double, 6>& scales, bool tilted);
// A paratrooper spins toward the viewer and breaks the glass, and the sky goes soon after. Returns
// the glass, at the moment it breaks.
Node TumbleIntoGlass(Millis start);

}  // namespace sortie::battle::support
