// The base screen as it was before the back key, the generators and the typed confirmation.
#include "host/messages.h"
#include "protocol/params.h"
#include "protocol/relay_events.h"
#include "ui/BuildingUI/base_screen/screen.h"

namespace sortie::building_ui::dormant {
namespace {

// Both positions are worked out afresh from the field's centre and the middle of the screen, so
// repeated calls do not add up.
void LiftTypedWordPanel(double box_lift, double frame_lift) {
  const Point2D field = PictureCentre(kTypedWordField);
  Node(kTypedWordBox).Pos(field.x, field.y + box_lift);
  Node(kTypedWordPanel + "_BlueBottom").Pos(ScreenWidth() / 2, ScreenHeight() / 2 + frame_lift);
}

}  // namespace

// These wrappers only choose the older vintage; what differs is decided inside the shared
// routines.
void ShowBaseMap() { ShowBaseMapAs(Vintage::kOlder); }
void CloseBaseScreen() { CloseBaseScreenAs(Vintage::kOlder); }
void ShowWorkBubbles() { ShowWorkBubblesAs(Vintage::kOlder); }
void SelectTappedBuilding() { SelectTappedBuildingAs(Vintage::kOlder); }
void OpenAcceleratePanel() { OpenAcceleratePanelAs(Vintage::kOlder); }
void OpenCancelPanel() { OpenCancelPanelAs(Vintage::kOlder); }
void TickHarvestBubbles() { TickHarvestBubblesAs(Vintage::kOlder); }

void CancelWithoutTyping() {
  // The message names no line, so the line is taken from the tapped node and stored before the
  // panel goes and the message is sent.
  param::Produce_Line.Set(ClickedNode().Kept(data::CancelProduceLine2));
  Node(kCancelPanel).Remove();
  SendMessageToCityDelay(0, CITY_REMOVE_PRODUCE_RULE);
}

// A lift of a quarter puts the frame at three quarters of the screen's height.
void ClearTheKeyboard() { LiftTypedWordPanel(5000, ScreenHeight() / 4); }
void CentreTypedWordPanel() { LiftTypedWordPanel(0, 0); }

}  // namespace sortie::building_ui::dormant
