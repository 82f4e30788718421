// A dummy battle, from its button on the raid screen to the plane that leads into it.
#include "base/lists.h"
#include "host/messages.h"
#include "kit/forms.h"
#include "kit/item_tile.h"
#include "kit/requests.h"
#include "protocol/game_ids.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "ui/AssaultUI/check_panel/check_panel.h"
#include "ui/AssaultUI/handlers.h"
#include "ui/AssaultUI/ids.h"
#include "ui/AssaultUI/stages.h"
#include "ui/AssaultUI/widgets.h"
#include "ui/controls.h"
#include "ui/purchase.h"

namespace sortie::assault_ui {
namespace {

// The keys under which the host keeps the player's formations.
constexpr Id kFormationKeys[] = {49500, 49501, 49502, 49503, 49513, 49514, 49515};

// Serves both the price on the button and the check on a click, so that what is shown and what is
// asked for come from the same source.
ui::Price FeeOf(Level level) {
  return ui::FirstPrice(GetChapterLevelCost(level, kFundKind, kMetOrNot));
}

void DrawAttackButton(Level level) {
  constexpr Id kFeeGroup = 20;
  const ui::Price fee = FeeOf(level);
  const double top = PictureHeight(kDummyBattlePicture) - 11000;
  const Node button = DrawCheckAttackButton(kDummyBattlePicture)
                          .Keep(data::PassID, level)
                          .OnClick(MOUSE_DUMMY_ATTACK);
  Label(0, button + "_Num", button, IntToString(fee.amount), 22)
      .Pos(0, top)
      .Anchor(0, 0)
      .Outline(2000)
      .Colour(fee.Affordable() ? "SC_058" : kShortfallColour)
      .InFlow(kFeeGroup);
  Sprite(0, button + "_Icon", button, FundIcon(fee.fund))
      .Scale(60)
      .Pos(0, top)
      .Anchor(100, 0)
      .InFlow(kFeeGroup);
  // Number and icon joined the group above with provisional positions. This call centres them as a
  // row, so it has to follow both.
  button.Arrange(kFeeGroup, kRowCentred, 0);
}

void DrawCloseButton() {
  const std::string name = kCheckBackground + "_CloseBT";
  // Registers the button for the back action; CloseCheckPanel takes it off again, so the two have
  // to stay paired.
  PushBackButton(name);
  const Node button = Button(0, name, kCheckBackground, "kpsj-011", "", 22)
                          .Pos(ScreenWidth() - 38000, ScreenHeight() - 36000);
  ui::ForgiveSlips(button);
  button.OnClick(MOUSE_CHECK_PANEL_CLOSE);
}

void DrawNote() {
  const Node character = Sprite(0, "MidCharacterImage", kInfoCard, "kjtx-023")
                             .Pos(660000, 55000)
                             .Anchor(50, 0)
                             .Z(600)
                             .Scale(70);
  // Named after the character but a child of the card, so its position is measured on the card and
  // it does not take on the character's scale.
  KeyLabel(character + "_Text", kInfoCard, "DummyBattle003", 18)
      .Pos(195000, 120000)
      .Anchor(0, 50)
      .Outline(2000)
      .Colour("SC_050")
      .TextBox(400000)
      .Align(0);
}

}  // namespace

void InitDummyBattleFlags() {
  global::BOOL_DUMMY_BATTLE.Init(false);
  global::BOOL_CAN_DUMMY.Init(false);
}

void EnterDummyBattle() {
  // The order matters: the current stage has to be saved before the next line makes the dummy
  // stage current, or CloseCheckPanel would have only the dummy stage to go back to.
  global::ASSAULT_SAVE_CURRENT_PASSID.Set(global::CURRENT_PASSID.Get());
  SetCurrentStage(ClickedNode().Kept(data::PassID).Int());
  SendMessageForUIDelay(0, UI_DUMMY_CHECK_PANEL);
}

void OpenDummyCheckPanel() {
  global::MOSKILL_SELECTED_ARRAY.Set(BoxList{});
  const Level level = global::CURRENT_PASSID.Int();
  const Box stage_button = ClickedNode().Kept(data::StageNumber);
  // A current formation outside the known keys leaves the formation button without its picture,
  // though the button is still drawn and can be clicked.
  const bool has_formation = Contains(kFormationKeys, global::CURRENT_FORMATION_PARAM.Get());

  // The frame comes first because the buttons hang from its background and the card from its
  // holder. The plates, the note and the enemy info in turn need the card.
  DrawCheckFrame();
  DrawCheckFormationButton(has_formation ? kCheckFormationPicture : "", stage_button)
      .OnClick(MOUSE_RAID_FORMATION);
  DrawAttackButton(level);
  DrawCheckBackButton();
  DrawCloseButton();

  DrawInfoCard(level);
  DrawScorePlate(level, IsAirStage(level), /*graded=*/false);
  DrawDummyFieldPlates(level);
  DrawNote();
  DrawFormationRow(level, Lineup::kDummyBattle);
  RequestEnemyInfo();
}

// The fee is worked out again at the click, from the stage kept on the button. If it can be paid,
// the battle is announced and the plane starts; if raid money is short, the purchase is offered; a
// shortage of any other fund does nothing.
void AttackInDummyBattle() {
  const ui::Price fee = FeeOf(ClickedNode().Kept(data::PassID).Int());
  if (fee.Affordable()) {
    AnnounceCurrentStage(/*dummy_battle=*/true);
    SendMessageForUIDelay(0, UI_RAID_FLY_BY);
  } else if (fee.fund == kRaidMoney) {
    ui::RequestMissingFund(ui::Purchase::kDummyBattle, fee);
  }
}

void PlayFlyBy() {
  constexpr Millis kFlight = 2000;
  // Stays in force until the empty name at the end of the function, so an early return in between
  // would leave it set.
  SetQueuePRI("Fly_Performance");
  const Node shade = Backdrop(kSeniorForm + "_assaultBG", kSeniorForm, kShadeColour, 580);
  const Node sky = ScreenLayer(shade + "_Blackditu", shade, kClearColour).TakeTouches();
  RequestSound(0, "tuxifeiji");
  // Fading and moving are started side by side and both take 2000 in all. The plane is fully
  // opaque at 1000, halfway along its path at 480000, 270000, and has faded out when it leaves
  // past the bottom edge.
  Sprite(0, sky + "_plane", sky, "kjtx-013")
      .Pos(-200000, 740000)
      .Anchor(50, 50)
      .Rotate(0)
      .Opacity(200)
      .Z(580)
      .Run({FadeTo(kFlight / 2, 255), FadeTo(kFlight / 2, 0)})
      .Run({MoveTo(kFlight, 1160000, -200000)});
  shade.RemoveAt(kFlight);

  CloneAllMessageParam();
  // The wait box is asked for 500 before the shade is removed, which leaves no gap between the
  // flight and what follows. The message that the flight is over goes out at 2000, the same delay
  // as the removal.
  SendMessageForUIDelay(1500, UI_SHOW_WAIT_BOX);
  SendMessageForUIDelay(kFlight, UI_FLY_BY_OVER);
  SetQueuePRI("");
}

}  // namespace sortie::assault_ui
