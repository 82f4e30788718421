// The queue of new cards, and the box that opens for each of them.
#include "base/numbers.h"
#include "host/messages.h"
#include "host/models.h"
#include "kit/card_tile.h"
#include "kit/forms.h"
#include "kit/guide.h"
#include "kit/requests.h"
#include "kit/styles.h"
#include "ui/CardControlUI/card_screens.h"
#include "ui/CardControlUI/names.h"
#include "ui/CardControlUI/presentation.h"

namespace sortie::card_control_ui {
namespace {

constexpr Drama kFirstCardsSeenDrama = 4;
constexpr UiMessageId UI_FIRST_CARDS_SEEN_DRAMA_ENDED{37012};

constexpr Text kFrame = "zdjm-029";

constexpr Millis kCardFlies = 500;
constexpr Millis kLightPlays = 1400;
constexpr Millis kBoxIsOpen = 2800;
// Used for every version but the live one, which accepts the tap as soon as the box is open.
constexpr Millis kOldTapAllowed = 4500;

// The senior form stands for the whole set: if it exists, nothing is created. The novice form is
// checked on its own, since it may already be there without the others.
void CreateMissingForms() {
  if (Node(kSeniorForm).Exists()) return;
  if (!Node(kNoviceForm).Exists()) CreateForm(kNoviceForm, kNoviceLayer, 0);
  CreateMainForms();
}

// Puts on a control the data that goes with its press: the card, its type and the lack of a fund.
// The close icon and the tap area both get it, so either can lead to the same handler.
Node StandFor(Card card, const Node& control) {
  return control.Z(kTapAreaZ)
      .Keep(data::Card_ID, card)
      .Keep(data::TYPE, kAcquiredCard)
      .Keep(data::FUND, kNoFund);
}

Node CloseIcon(Card card) {
  return StandFor(card, Button(0, kOpeningLayer + "_closeiconBtn", kOpeningLayer, "zdjm-007"))
      .Anchor(100, 100)
      .Pos(ScreenWidth(), ScreenHeight())
      .OnPress(MOUSE_REVEAL_CONTINUE);
}

// The doors wait 200 and slide for 300, so they are out of the way at 500, just as the card starts
// to fly. The prefix only names the pieces; their parent is the opening layer.
void SlideDoorsApart(Text prefix) {
  const auto piece = [prefix](Text name, Text picture, double z) {
    return Sprite(0, prefix + name, kOpeningLayer, picture).Pos(ScreenCentre()).Z(z);
  };
  piece("_Bluebottom", "ck-031", 540);
  piece("Rightdoor", "ck-029", 530).Run({Pause(200), MoveBy(300, 800000, 0)});
  piece("Leftdoor", "ck-030", 530).Run({Pause(200), MoveBy(300, -800000, 0)});
}

Node FlashBackdrop() {
  Node backdrop = Sprite(0, kOpeningLayer + "_Blackditu", kOpeningLayer, "ck-032")
                      .Pos(ScreenCentre())
                      .Opacity(0);
  backdrop.At(kCardFlies).Run({FadeTo(100, 200), FadeTo(100, 255)});
  return backdrop;
}

// The corners are not equally likely.
Point2D RandomCorner() {
  // Each call rolls anew, which makes the odds uneven. With four equally likely faces, x falls
  // left of the centre in 7 of 16 cases and y below it in 43 of 64.
  const auto rolls = [](double face) { return random(1, 4) == face; };
  const auto offset = [](bool negative) { return (negative ? -1 : 1) * random(100000, 150000); };
  const double x = offset(rolls(1) || rolls(2));
  const double y = offset(rolls(1) || (!rolls(2) && !rolls(3)));
  return {ScreenWidth() / 2 + x, ScreenHeight() / 2 + y};
}

// Unseen until the card flies in.
Node CardPiece(Text name, Text parent, Text picture) {
  Node piece = Sprite(0, name, parent, picture).Opacity(0);
  piece.At(kCardFlies).Opacity(255);
  return piece;
}

void DrawRoleIcons(Card card, const Node& frame, const Node& head) {
  const Node base = CardPiece(frame + "_IconBase", frame, kCardStrip)
                        .Anchor(50, 0)
                        .Pos(PictureWidth(kFrame) / 2, 0)
                        .Z(20);
  // Remembers the icon drawn last, because the rarity icon is attached to it. If neither style has
  // an icon, the rarity icon hangs on the portrait instead.
  Node last = head;
  double class_width = 0;
  for (const StyleItem item : ItemsOf(RaceStyle(card), "CLASS_SMALL_ICON")) {
    last = CardPiece(base + "_TankType", base, item.Picture()).Anchor(0, 0).Pos(0, 0);
    class_width = PictureWidth(item.Picture());
  }
  const Style model_style = ModelStyle(GetModelIDFromDetailedAppearance(card));
  for (const StyleItem item : ItemsOf(model_style, "SIDE_MINI")) {
    last = CardPiece(base + "_TankIcon", base, item.Picture()).Anchor(0, 0).Pos(class_width, 0);
  }
  CardPiece(last + "_TankType", last, GetRareResource(GetRareFromUnitAppearance(card), 1))
      .Anchor(0, 0)
      .Pos(0, 0);
}

void FlyCardIn(Card card, const Node& backdrop) {
  const Node frame =
      CardPiece(backdrop + "_Card", backdrop, kFrame).Pos(RandomCorner()).Scale(25).Z(500);
  // Flight, spin and growth run side by side. The spin makes four full turns, and the last change
  // of scale ends at 500 + 900 = 1400, when the light starts to play.
  frame.At(kCardFlies)
      .Run({MoveTo(500, ScreenCentre())})
      .Run({RotateTo(500, 1440)})
      .Run({ScaleTo(500, 100), ScaleTo(200, 125), ScaleTo(200, 100)});
  const Node head = CardPiece(frame + "_Head", frame, WornPortrait(card))
                        .Pos(PictureCentre(kFrame))
                        .Scale(IsExperienceCard(card) ? 35 : 60)
                        .Z(10);
  if (GetCapsuledeployTag(card) == kRoleCard) DrawRoleIcons(card, frame, head);
}

void PlayLight(const Node& backdrop) {
  constexpr Text kLight = "danyaoxiang_guangxiao";
  Frames(kLightPlays, kSeniorForm + "_Cannon", backdrop, kLight)
      .Pos(ScreenCentre())
      .Scale(150)
      .Z(600)
      .Play(150)
      .RemoveAt(kLightPlays + PassTime(kLight, 150));
}

// Builds the whole opening at once and leaves the timing to delays counted from this call. The
// live version also creates missing forms and blocks the back key until the box is open.
void OpenCardBox(Card card, Version version) {
  const bool live = version == Version::kLive;
  if (live) {
    CreateMissingForms();
    SendMessageForUIDelay(0, UI_BACK_KEY_LOCK);
  }
  Backdrop(kOpeningLayer, kSeniorForm, "IC_002", 999);
  const Node tap_area = StandFor(card, TapArea(kOpeningLayer + "_closeBtn", kOpeningLayer));
  if (live) {
    SendMessageForUIDelay(kBoxIsOpen, UI_BACK_KEY_UNLOCK);
    param::Type.Set("PressDown");
    // One millisecond after the unlock message, so that the back key is free again before the tap
    // area is registered for it.
    PushBackButton(tap_area, kBoxIsOpen + 1);
  }
  tap_area.At(live ? kBoxIsOpen : kOldTapAllowed).OnPress(MOUSE_REVEAL_CONTINUE);

  // Outside the live version a close icon is offered, except during the novice step for the first
  // cards. Unlike the tap area, it answers from the start, so the opening can be cut short.
  const bool may_skip = !live && !NoviceStepIsOpen(kFirstCardsSeenStep);
  SlideDoorsApart(may_skip ? CloseIcon(card) : tap_area);
  const Node backdrop = FlashBackdrop();
  FlyCardIn(card, backdrop);
  PlayLight(backdrop);
  PromptBar(kBoxIsOpen, kOpeningLayer).Z(kPromptBarZ);
}

void PlayDramaBetweenNoviceSteps() {
  const bool first_card_due = NoviceStepIsOpen(kFirstCardStep);
  const bool drama_due = NoviceStepIsOpen(kFirstCardsSeenStep);
  if (!first_card_due && drama_due)
    PlayDrama(kFirstCardsSeenDrama, UI_FIRST_CARDS_SEEN_DRAMA_ENDED);
}

// Handles one card a call. An empty list ends the run and may start the drama. Live experience
// cards go to their own panel by message; all others get the box.
void TakeNextCard(Version version) {
  const bool live = version == Version::kLive;
  // Leaves before the list is touched, so no card is lost while the loading layer is up.
  if (live && Node("UI_LodingLayer").Exists()) return;
  const BoxList waiting = global::CURRENT_GET_CARD_LIST.List();
  if (waiting.empty()) return PlayDramaBetweenNoviceSteps();

  const Card card = waiting.front().Int();
  // Only the stored list gets shorter. The local copy still begins with the current card, so with
  // three cards waiting, two stay stored and the message for a role card below carries all three.
  global::CURRENT_GET_CARD_LIST.Set(BoxList(waiting.begin() + 1, waiting.end()));
  SendMessageForUIDelay(0, UI_ACQUISITION_REFRESH);
  if (live && IsExperienceCard(card)) {
    // The parameters have to be set before the message that is sent after them.
    param::Type.Set(kFirstExpCard);
    param::Card_ID.Set(card);
    return SendMessageForUIDelay(0, UI_SHOW_EXP_CARD);
  }

  OpenCardBox(card, version);
  global::Gacha_Produce_Line.Set(0);
  if (GetCapsuledeployTag(card) == kRoleCard) {
    param::Card_Array.Set(waiting);
    SendMessageForUIDelay(kBoxIsOpen, UI_SHOW_CARDS_ACQUIRED);
  }
}

}  // namespace

void PresentNextCard(Version version) {
  // TakeNextCard has several early returns. Setting the queue around the call makes sure that the
  // second SetQueuePRI follows each of them.
  SetQueuePRI(kAcquisitionQueue);
  TakeNextCard(version);
  SetQueuePRI("");
}

}  // namespace sortie::card_control_ui
