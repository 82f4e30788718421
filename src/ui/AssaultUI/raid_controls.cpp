// What the raid screen's buttons do short of a battle, and the overlay that switches one off.
#include "base/lists.h"
#include "base/optional_functions.h"
#include "host/formations.h"
#include "host/messages.h"
#include "host/texts.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "ui/AssaultUI/handlers.h"
#include "ui/AssaultUI/ids.h"
#include "ui/AssaultUI/stages.h"
#include "ui/AssaultUI/widgets.h"

namespace sortie::assault_ui {
namespace {

constexpr MessageKey kAirRaid{"IF_AIR_CRAFT"};
constexpr Text kOverlay = "Main_InterfaceForm_assaultBG_EmptyBG";

// Makes the button's value a message param, and says whether it had one.
bool PassOn(const Node& button, const MessageKey& key) {
  // Without a kept value the param is left as it was, not cleared, so an earlier request's setting
  // stays in place.
  if (!button.Keeps(key)) return false;
  key.Set(button.Kept(key));
  return true;
}

void BeginFormationRequest(const Node& button) {
  param::Type.Set("Enter");
  param::Tuxi_display.Set(true);
  for (const MessageKey& key : {param::CheckLock, param::NoAttack, param::AutoCheck}) {
    PassOn(button, key);
  }
}

void SendFormationRequest(const Node& button) {
  param::StageNumber.Set(button.Kept(data::StageNumber));
  // The two field globals are raised only for a button that keeps a field, and they are set before
  // the message below asks for the formation screen. HAVE_FIELD_BOOL is lowered again in
  // CloseRaidScreen.
  if (PassOn(button, param::Field)) {
    global::HAVE_FIELD_BOOL.Set(true);
    global::IN_BATTEL_FIELD.Set(button.Kept(data::Field));
  }
  SendMessageForUIDelay(0, UI_OPEN_FORMATION_SCREEN);
}

// The overlay takes no touches, so it does not stop a click by itself; UpdateBlockingOverlay has
// to unbind the assault button as well.
void DrawOverlay(bool air) {
  const Node overlay = ScreenLayer(kOverlay, kRaidScreen, kShadeColour).TakeTouches(false).Z(799);
  const Node board = Sprite(0, overlay + "_IMGbg", overlay, "kjtx-011")
                         .Pos(ScreenWidth() / 2 + 90000, ScreenHeight() / 2);
  const Text plane = air ? "tsts-01" : "kjtx-012";
  Sprite(0, overlay + "_FlightIMG", board, plane).Pos(20000, 20000).Anchor(0, 0);
  KeyLabel(board + "_EmptyLabel", board, air ? "AssaultText013" : "AssaultText006", 20)
      .TextBox(260000, 500000)
      .Align(0)
      .Pos(PictureWidth(plane) + 40000, PictureHeight("kjtx-011") - 30000)
      .Anchor(0, 100);
}

}  // namespace

void EnterFormationScreen() {
  const Node button = ClickedNode();
  BeginFormationRequest(button);
  PassOn(button, param::NoCondition);
  // Coming from the main battle, the back button entry and the junior form's formation background
  // are taken away before the request goes out.
  if (PassOn(button, param::MainBattle)) {
    PopBackButton();
    Node(kJuniorForm + "_FormationInfoBG").Remove();
  }
  SendFormationRequest(button);
}

void dormant::EnterFormationScreen() {
  BeginFormationRequest(ClickedNode());
  SendFormationRequest(ClickedNode());
}

void ExplainRefusal() {
  const Level stage = ClickedNode().Kept(data::level).Int();
  // The first tired card ends the explanation, so the toasts below appear only for a formation
  // with no card too tired for the stage.
  for (const Box& slot : global::CURRENT_FORMATION_ARRAY.List()) {
    const Card card = GetCapsuleDeployPairCardId(EncryptdataToCapsuleDeployPair(slot));
    if (IsTooTiredFor(stage, card)) return ReportTiredCard(card);
  }
  // Unmet demands give one toast, whatever the talents. With the demands met there is one toast
  // for each unmet talent, so two unmet talents show the same text twice and none shows nothing.
  const Id reasons = DemandsAllowAssault(stage) ? UnmetTalentCount(stage) : 1;
  for (Id told = 0; told < reasons; ++told) ShowToast(GetClientShow("AssaultText008"));
}

void UpdateBlockingOverlay() {
  const bool air = isEncryptDataHasContent(kAirRaid.Get()) && kAirRaid.Bool();
  if (!Node(kRaidScreen).Exists()) return;
  // Affordability is judged by the first stage of the first chapter in the current style, not by a
  // chosen stage. If it can be paid for, the button only explains a refusal until ArmAssault binds
  // it for a chosen stage.
  if (CanPayFor(StageOf(First(RaidChapters(RaidStyle(air)))))) {
    Node(kOverlay).Remove();
    Node(kAssaultButton).OnClick(MOUSE_RAID_ASSAULT_REFUSED);
  } else {
    DrawOverlay(air);
    Node(kAssaultButton).OnClick(MOUSE_NONE);
  }
}

void CloseRaidScreen() {
  SendMessageForUIDelay(0, UI_RAID_REMOVE_BANNER);
  PopBackButton();
  Node(kRaidScreen).Remove();
  global::MAGIC_SKILL_CARD_ARRAY.Set(BoxList{});
  Node(kBottomFrame).Show();
  global::HAVE_FIELD_BOOL.Set(false);
  SendMessageForUIDelay(0, UI_RAID_SCREEN_CLOSED);
}

}  // namespace sortie::assault_ui
