// Cancelling a running rule gives nothing back, so the player is asked twice and has to type "yes".
#include "host/messages.h"
#include "host/texts.h"
#include "kit/forms.h"
#include "kit/requests.h"
#include "protocol/params.h"
#include "protocol/relay_events.h"
#include "ui/BuildingUI/base_screen/screen.h"

namespace sortie::building_ui {
namespace {

constexpr Text kAcceptPicture = "yxsz-006";
constexpr Text kPlainPicture = "kpxx-039";

// The backdrop bears the panel's name and the returned frame hangs from it, so removing the panel
// by name clears the whole dialog.
Node OpenDialog(Text panel) {
  Backdrop(panel, kSeniorForm, kBaseDimming, kBuildingPanelZ);
  return Sprite(0, panel + "_BlueBottom", panel, kBuildingDialogFrame).Pos(ScreenCentre());
}

void DrawBuilding(const Node& frame, Text picture) {
  Sprite(0, frame + "_Structure", frame, picture).Pos(OnDialog(50, 70)).Scale(50);
}

// Draws the button and its caption but binds no click; that is left to the caller, along with the
// data the handler will need.
Node FootButton(Text name, const Node& frame, Text picture, double percent_x, Text caption) {
  const Node button = Button(0, name, frame, picture).Pos(OnDialog(percent_x, 11));
  Label(0, button + "_Text", button, caption, 22).Pos(PictureCentre(picture)).Outline(2000);
  return button;
}

void DrawInputField(const Node& frame) {
  const Node field =
      Sprite(0, kTypedWordPanel + "_YESInputBase", frame, kTypedWordField).Pos(OnDialog(50, 32));
  // The box has a fixed name because AcceptTypedWord reads the text back by that name.
  const Node box(kTypedWordBox);
  CreateInputLabel(0, box, field, kBlankPicture, PictureWidth(kTypedWordField),
                   PictureHeight(kTypedWordField));
  for (const int rule : {6, 1}) SetInputLabelRule(0, box, rule, 1);
  // Three characters are just enough for "yes".
  SetInputLabelLimit(0, box, 3);
  box.Pos(PictureCentre(kTypedWordField)).Caption("").Align(1);
  SetUINodeEventId(0, box, kEditBegin, MOUSE_TYPING_BEGINS);
  SetUINodeEventId(0, box, kEditEnd, MOUSE_TYPING_ENDS);
}

}  // namespace

void OpenCancelPanelAs(Vintage vintage) {
  const Node entry = ClickedNode();
  const std::string picture = GetCraftIcon(entry.Kept(data::Craft).Int());
  const Node frame = OpenDialog(kCancelPanel);
  Label(0, frame + "_Title", frame, GetClientShow("BaseText004"), 24)
      .Pos(OnDialog(50, 93))
      .Outline(2000);
  DrawBuilding(frame, picture);
  Label(0, frame + "_Text", frame, GetClientShow("BaseText003"), 20)
      .Pos(OnDialog(50, 38))
      .TextBox(PictureWidth(kBuildingDialogFrame));

  // A Node made from a name is only a handle, so both can be named before their buttons are drawn.
  // That lets the branches differ in looks while the rule and the clicks are bound once, below.
  const Node confirm(frame + "_ConfirmButton");
  const Node back(frame + "_CancelButton");
  // The two vintages mirror each other: the current one confirms on the left at 28 percent, the
  // older one on the right at 72. Only the current one keeps the picture, which AskForTypedWord
  // shows again.
  if (vintage == Vintage::kCurrent) {
    FootButton(confirm, frame, kAcceptPicture, 28, GetClientShow("MoneyHint019"))
        .Keep(data::ICON, picture);
    PushBackButton(back);
    FootButton(back, frame, kPlainPicture, 72, GetClientShow("MoneyHint020"));
  } else {
    FootButton(confirm, frame, kPlainPicture, 72, GetClientShow("ItemBagText013"));
    FootButton(back, frame, "kpxx-006", 28, "取消");
  }
  // The rule moves from the ring's key to a second one, under which AskForTypedWord looks for it.
  confirm.Keep(data::CancelProduceLine2, entry.Kept(data::CancelProduceLine1))
      .OnClick(MOUSE_CANCEL_PRODUCTION);
  back.OnClick(MOUSE_CLOSE_CANCEL);
}

void OpenCancelPanel() { OpenCancelPanelAs(Vintage::kCurrent); }

void CloseCancelPanel() {
  PopBackButton();
  Node(kCancelPanel).Remove();
}

// The clicked button belongs to the first panel, so its rule and picture are read before that
// panel is removed.
void AskForTypedWord() {
  const Box rule = ClickedNode().Kept(data::CancelProduceLine2);
  const std::string picture = ClickedNode().Kept(data::ICON).String();
  Node(kCancelPanel).Remove();
  // Gives up the first panel's entry before the second pushes its own, so one pop is enough when
  // the second closes.
  PopBackButton();

  const Node frame = OpenDialog(kTypedWordPanel);
  DrawBuilding(frame, picture);
  DrawInputField(frame);
  Label(0, frame + "_describe", frame, GetClientShow("MoneyHint021"), 20)
      .Pos(OnDialog(50, 46))
      .Fit(PictureWidth(kBuildingDialogFrame), 40000);

  const std::string close = frame + "_CloseButton";
  PushBackButton(close);
  Button(0, close, kTypedWordPanel, "kpsj-011")
      .Anchor(100, 100)
      .Pos(ScreenWidth(), ScreenHeight())
      .OnClick(MOUSE_CLOSE_TYPED_WORD);
  // Hands the rule on once more. Until the word is accepted, nothing has been sent to the city.
  FootButton(frame + "_YESConfirmButton", frame, kAcceptPicture, 50, GetClientShow("MoneyHint022"))
      .Keep(data::CancelProduceLine2, rule)
      .OnClick(MOUSE_ACCEPT_TYPED_WORD);
}

void CloseTypedWordPanel() {
  Node(kTypedWordPanel).Remove();
  PopBackButton();
}

// Both the text box and the clicked button vanish with the panel, so the word and the rule are
// read before it closes. The panel closes whatever was typed. A wrong word leaves the param set,
// but without the message no cancellation is requested.
void AcceptTypedWord() {
  const std::string word = GetLabelText(kTypedWordBox);
  param::Produce_Line.Set(ClickedNode().Kept(data::CancelProduceLine2));
  CloseTypedWordPanel();
  if (stringICompare(word, "yes")) SendMessageToCityDelay(0, CITY_REMOVE_PRODUCE_RULE);
}

}  // namespace sortie::building_ui
