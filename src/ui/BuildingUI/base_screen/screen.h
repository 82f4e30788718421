// What the pieces of the base screen share.
#pragma once

#include <optional>

#include "kit/node.h"
#include "protocol/game_ids.h"
#include "protocol/node_data.h"
#include "ui/BuildingUI/base_screen.h"
#include "ui/BuildingUI/buildings.h"
#include "ui/controls.h"
#include "ui/purchase.h"

namespace sortie::data {
inline constexpr host::Text CheckCraft{"CheckCraft"};
}

namespace sortie::building_ui {

// The dormant handlers are the live ones in their older form.
enum class Vintage { kCurrent, kOlder };
void ShowBaseMapAs(Vintage vintage);
void CloseBaseScreenAs(Vintage vintage);
void ShowWorkBubblesAs(Vintage vintage);
void SelectTappedBuildingAs(Vintage vintage);
void OpenAcceleratePanelAs(Vintage vintage);
void OpenCancelPanelAs(Vintage vintage);
void TickHarvestBubblesAs(Vintage vintage);

inline constexpr Text kActionRing = "Main_InterfaceForm_BaseConstructionsMaskBG_CurrentBase";
inline constexpr Text kUpgradePanel = "Main_InterfaceForm_LevelUpBottom";
inline constexpr Text kBuildingInfoPanel = "Main_InterfaceForm_CheckBottom";
inline constexpr Text kCancelPanel = "Main_InterfaceForm_Senior_CancelMask";
inline constexpr Text kTypedWordPanel = "Main_InterfaceForm_Senior_ConfirmCancelMask";
inline constexpr Text kTypedWordBox = "Main_InterfaceForm_Senior_ConfirmCancelMask_YESInputBox";

inline constexpr Text kMapCountdown = "Structure_Timer";
inline constexpr Text kPanelCountdown = "Structure_LevelUp_Timer";
inline constexpr Text kHarvestTimer = "Harvest_Timer";

inline constexpr double kBuildingPanelZ = 500;
inline constexpr Text kBaseDimming = "IC_023";
inline constexpr Text kBuildingPanelFrame = "kpxx-037";
inline constexpr Text kBuildingDialogFrame = "dj-001";
inline constexpr Text kTypedWordField = "dljm-008";
inline constexpr Text kMapBubble = "zjm-023";
inline constexpr Text kGroupedFundIcon = "sbtb-024";

// The mode codes of the map's plots that lead to a screen of their own.
inline constexpr Text kHarbourMarker = "RANDOM_STORE";
inline constexpr Text kGeneratorMarker = "RANDOM_GENERATOR";
inline constexpr Text kAircraftGeneratorMarker = "AIRCRAFT_RANDOM_GENERATOR";

inline bool IsGenerator(Craft building) {
  return building == kGenerator || building == kAircraftGenerator;
}
inline double RestingScale(Craft building) { return building == kHost ? 60 : 50; }

// A craft level that a rule still waits for, in words.
struct LevelDemand {
  std::string level;
  std::string craft;

  std::string Sentence() const;
};
std::optional<LevelDemand> FirstUnmetLevel(ProduceRule rule);

// The novice step that leads the player through the first upgrade.
inline constexpr Id kUpgradeStep = 41210;
// Points at a button of the host building while that step is open, and says whether it did.
bool GuideToUpgrade(const Node& button, Point2D finger);

// A point of a frame, in percent of its width and height.
inline Point2D OnPanel(double x, double y) { return ui::Within(kBuildingPanelFrame, x, y); }
inline Point2D OnDialog(double x, double y) { return ui::Within(kBuildingDialogFrame, x, y); }

Node BuildingLevelBadge(Text name, Text digits_name, Text parent, Craft building);

// The price and its fund's icon, side by side at that point of a button or frame.
void DrawUpgradePrice(const Node& parent, const ui::Price& price, Point2D place);
void DrawAccelerationPrice(const Node& parent, const ui::Price& price, Point2D place);

// A panel over the base that closes on a press outside its frame. Returns the frame.
Node OpenBuildingPanel(Text panel, Text mask);

// Countdowns.
inline constexpr Text kTimeBarTrack = "kj-025";
Node TimeBar(Text name, Text parent);
// 0 for a run of no length.
double PercentDone(double total_seconds, double seconds_left);
void StartUpgradeCountdown(Text timer, Id tick, ProduceRule rule, Text label, Text bar);

}  // namespace sortie::building_ui
