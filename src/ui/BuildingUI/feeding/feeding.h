// What the screens of the feeding event share.
#pragma once

#include <optional>

#include "ui/BuildingUI/feeding/handlers.h"
#include "ui/controls.h"

namespace sortie::building_ui::feeding {

using ui::OnScreen;
using ui::Within;

inline constexpr Text kScreen = "Main_InterfaceForm_feeding_event_aircraft";
inline constexpr Text kResult = "Main_InterfaceForm_FeedingSuccess_Base";
inline constexpr Text kResultTapArea = "Main_InterfaceForm_FeedingSuccess_Base_CloseBT";
inline constexpr Text kSpeechBubble = "Main_InterfaceForm_FeedingSuccess_Base_Bubble_Base_IMG";
inline constexpr Text kTapPrompt = "Main_InterfaceForm_FeedingSuccess_BaseWordPic";

inline constexpr Text kScenery = "xnhd-003";
inline constexpr Text kGeneratorPicture = "xnhd-004";

// On a fund: it can be fed. On a rule: it is a feed.
inline constexpr Tag kFeedingTag = 4713;

struct Meal {
  ProduceRule rule;
  double cost;
};
// Of several rules that consume the item the last counts.
std::optional<Meal> MealOf(Fund item);
// Builds the screen again with the item in its slot; the caller has set `produce_line`.
void ServeItem(Fund item, double cost);

// The item as the slot and the result show it. Returns its base, picture, level mark and top type
// mark.
std::vector<Node> DrawFeedItem(const Node& plate, Fund item);
bool FeedingCoolsDown();
// What stands in place of the feed button meanwhile.
void DrawCooldownButton(const Node& panel, Point2D place);
void BlinkTapPrompt(Millis time);
// The picture for the inside of a frame, or else the icon.
std::string PictureOrIcon(Fund item);

// Shows the item and the ways to obtain it.
void ShowItemSources(Fund item);

}  // namespace sortie::building_ui::feeding
