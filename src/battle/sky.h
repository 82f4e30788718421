// The sky behind an air duel: blue tiles, clouds behind the close-ups and clouds in front of them.
#pragma once

#include "kit/node.h"

namespace sortie::battle::sky {

inline constexpr Text kQueue = "SkyCloud_BG";
inline constexpr Text kSkyLayer = "TankBattleUI_ImageBase_sky_bg";
inline constexpr Text kTopCloudLayer = "TankBattleUI_PlayBase_top_cloud_bg";
// The name of the blue behind the clouds, or the start of its tiles' names.
inline constexpr Text kBlue = "TankBattleUI_ImageBase_bluesky_IMG";
inline constexpr Text kTilePicture = "zdbj-064";

inline constexpr int kTiles = 5;
// One count runs on from the middle clouds into the top clouds.
inline constexpr int kLastMiddleCloud = 50;
inline constexpr Id kDriftTag = 0;

std::string MiddleCloud(int number);
inline double TopCloudSpacing() { return PictureWidth("baiyun01"); }

// To the left, without end.
ActionList Drift(double distance, Millis period);

void CreateSkyLayer();
void CreateTopCloudLayer();
// Without a drift, the tiles stand still.
void LayTiles(const ActionList& drift = {});
// Somewhere within a screen's width from `column_x`. The height too is drawn up to that width, so
// some clouds pass above the top edge.
void Scatter(const Node& cloud, double column_x, const ActionList& drift);
void ScatterMiddleClouds(const ActionList& drift);

// Both layers, and whatever is pending in the sky's queue.
void RemoveSky();

}  // namespace sortie::battle::sky
