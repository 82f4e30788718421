// An assault: the checks that may turn the player back, and the panel that opens after them.
#include <algorithm>
#include <cmath>

#include "base/serial_params.h"
#include "host/texts.h"
#include "kit/card_totals.h"
#include "kit/requests.h"
#include "protocol/battle_frame.h"
#include "protocol/globals.h"
#include "protocol/invoke_ids.h"
#include "protocol/node_data.h"
#include "ui/AssaultUI/check_panel/check_panel.h"
#include "ui/AssaultUI/handlers.h"
#include "ui/AssaultUI/ids.h"
#include "ui/AssaultUI/reward_strip.h"
#include "ui/AssaultUI/stages.h"
#include "ui/AssaultUI/widgets.h"
#include "ui/controls.h"

namespace sortie::assault_ui {
namespace {

// The limit is inclusive: a score of 92 is enough.
constexpr double kScoreToSkip = 92;
constexpr Text kLineupControls[] = {frame::kLineupBackButton, "Main_InterfaceForm_BattleBG_chuji",
                                    "Main_InterfaceForm_lineup_chapter_ChangeBottom",
                                    "Main_InterfaceForm_lineup_chapter_EquipCondition_Button"};

// What the clicked control says. It is read first, because the panel may take the control away.
struct Entrance {
  Level stage = 0;  // 0 keeps the stage that was chosen before.
  Box stage_button;
  // Its presence alone marks an entrance through a friend, whatever value it holds.
  std::optional<Box> friend_pass;
  bool semaphore = false;
  bool assault = false;

  bool FromHostScreen() const { return semaphore || friend_pass; }
};

Entrance ReadEntrance(const Node& control) {
  Entrance entrance{.stage_button = control.Kept(data::StageNumber),
                    .semaphore = control.Keeps(data::Semaphore_Bool),
                    .assault = control.Keeps(data::Bool_Assault)};
  // The later key wins: if both hold a positive stage, StageNumber_Int replaces PassID. Zero and
  // negative values are passed over, so the stage can stay 0.
  for (const Text key : {data::PassID, data::StageNumber_Int}) {
    if (const Level stage = control.Kept(key).Int(); stage > 0) entrance.stage = stage;
  }
  if (control.Keeps(data::Friend_Pass)) entrance.friend_pass = control.Kept(data::Friend_Pass);
  return entrance;
}

// The scale puts kRestedTone at 50 and twice that at 100, which is where the limit of 50 in
// FormationIsRested comes from.
double WholePercent(double tone) { return std::floor(tone * 100 / (2 * kRestedTone)); }

// Each of these tells the player why when it answers false.
bool FormationIsRested(Level stage) {
  for (const Card card : AttackFormation()) {
    // Both shares are rounded down before they are subtracted. A card at 70.9 with 20.9 withheld
    // counts as 70 less 20, which is 50 and passes; with 21 withheld it is 49 and refused.
    if (WholePercent(Tone(card)) - WholePercent(WithheldTone(stage, card)) < 50) {
      ReportTiredCard(card);
      return false;
    }
  }
  return true;
}

// Stops at the first requirement with an unmet demand, so the player sees one toast at a time.
bool RequirementDemandsAreMet(Level stage) {
  for (const StyleItem requirement : Requirements(stage)) {
    if (!requirement.Demands(kUnmetOnly).empty()) {
      ShowWarningToast(requirement.Words());
      return false;
    }
  }
  return true;
}

// The first check that fails speaks and ends the test. Tiredness is tested only when the player
// comes from a host screen, and the requirements only while IN_SEMAPHORE_BOOL is set.
bool MayEnter(const Entrance& entrance, Level stage) {
  if (stage <= 0) {
    ShowToast(GetClientShow("MonteCarlo002"));
    return false;
  }
  if (Request(INVOKE_FORMATION_EMPTY).Primary().Bool()) {
    ShowWarningToast(GetClientShow("CustomHint008"));
    return false;
  }
  if (entrance.FromHostScreen() && !FormationIsRested(stage)) return false;
  return !global::IN_SEMAPHORE_BOOL.Bool() || RequirementDemandsAreMet(stage);
}

void CloseLineupScreen() {
  if (!Node(frame::kLineupScreen).Exists()) return;
  Node(frame::kLineupScreen).Remove();
  // These go by name, apart from the screen itself, and only if the screen was there.
  for (const Text control : kLineupControls) Node(control).Remove();
}

void DrawFormationButton(const Entrance& entrance) {
  const Node button = DrawCheckFormationButton(kCheckFormationPicture, entrance.stage_button);
  if (entrance.friend_pass) {
    button.Keep(data::Friend_Pass, *entrance.friend_pass)
        .Keep(data::Current_Pass, entrance.stage_button)
        .OnClick(MOUSE_FRIEND_FORMATION);
  } else {
    button.OnClick(MOUSE_RAID_FORMATION);
  }
}

void DrawAttackButton(const Entrance& entrance) {
  IdList cards = AttackFormation();
  // The card in the friend's slot does not count towards tiredness. Of six cards the one at index
  // 5 is dropped and five are tested; a shorter formation is tested whole.
  if (std::ssize(cards) >= kFriendSlot) cards.erase(cards.begin() + kFriendSlot - 1);

  // A tired card does not disable the button. It is given the handler that refuses the attack
  // instead.
  const Node button = DrawCheckAttackButton("bd-009");
  if (entrance.assault) button.Keep(data::Bool_Assault, true);
  button.Keep(data::bar_width, PictureWidth(kAttackBar))
      .Keep(data::level_id, 0)
      .Keep(data::Chapter_ID, 0)
      .OnClick(std::ranges::any_of(cards, IsTired) ? MOUSE_RAID_ASSAULT_REFUSED
                                                   : MOUSE_ATTACK_LEVEL);
}

void OfferSkipping(const Entrance& entrance, Level stage) {
  constexpr Text kPicture = "jddt-040";
  // Read first, because the global is cleared further down before the old choice is restored.
  const bool was_on = global::SKIP_BATTLE_BOOL.Bool();
  const bool earned =
      entrance.semaphore && GetChapterLevelAchievementAssess(stage, kScoreMeasure) >= kScoreToSkip;
  if (!earned && !PackageSwitch(kSkipBattleSwitch)) {
    // When skipping is not on offer, a choice left from an earlier battle must not carry over into
    // this one.
    if (was_on) global::SKIP_BATTLE_BOOL.Set(false);
    return;
  }

  const Node toggle = Button(0, kInfoCard + "_bottonone", kInfoCard, kPicture)
                          .Pos(4000, PictureHeight(kInfoCardPicture))
                          .Anchor(0, 100)
                          .Z(200)
                          .Keep(data::Bool, false)
                          .Keep(data::Chapter_ID, entrance.stage)
                          .OnClick(MOUSE_SKIP_TOGGLE);
  ui::ForgiveSlips(toggle);
  KeyLabel(toggle + "_Text", toggle, "chapter014", 20)
      .Pos(PictureWidth(kPicture) + 4000, PictureHeight(kPicture) / 2)
      .Anchor(0, 50);

  // The toggle starts off and the host flips it, so whatever remembers it presses it just once.
  global::SKIP_BATTLE_BOOL.Set(false);
  // The last choice returns only for the same chapter, whereas the stored "On" applies to any.
  // Joining them in one condition matters: a second click would flip the toggle back.
  if ((was_on && global::LAST_SKIP_CHAPTER.Int() == entrance.stage) ||
      GetStorageKeyValue("SkipFight") == "On") {
    ProcessUIObjectCustomEvent(0, toggle, kClick);
  }
}

void DrawRewards(Level stage) {
  const Node frame =
      Sprite(0, kCheckHolder + kStripSuffix, kInfoCard, kStripFrame).Pos(462000, 109000);
  Sprite(0, frame + "_WordPic", frame, "jddt-036").Pos(10000, 73000).Anchor(0, 100);
  DrawRewardStrip(frame, AwardsOfLevel(stage), {.left = 90000, .shows_sundries = true});
}

}  // namespace

// Settles the stage, runs the checks and then builds the panel from the back forwards. The chosen
// skills are emptied and the stage is set before the checks, so both changes remain even if the
// player is turned back.
void OpenCheckPanel() {
  global::MOSKILL_SELECTED_ARRAY.Set(BoxList{});
  const Entrance entrance = ReadEntrance(ClickedNode());
  if (entrance.stage > 0) {
    SetCurrentStage(entrance.stage);
    // A dummy battle that was fought leaves its stage saved, and the close would bring that back.
    global::ASSAULT_SAVE_CURRENT_PASSID.Set(0);
  }
  // Taken from the global and not from the entrance, whose stage is 0 when the control named none.
  const Level stage = global::CURRENT_PASSID.Int();
  if (!MayEnter(entrance, stage)) return;

  // Cleared only now, since MayEnter has just used it to decide whether the requirements apply.
  global::IN_SEMAPHORE_BOOL.Set(false);
  CloseLineupScreen();
  // Old enemies are dropped before the request at the end asks for new ones.
  ForgetEnemies();

  // A raid screen that is already open is reused.
  if (!Node(kRaidScreen).Exists()) Holder(0, kRaidScreen, kMainForm).Pos(0, 0).Anchor(0, 0).Z(580);
  DrawCheckFrame();
  if (entrance.FromHostScreen()) ScreenPicture(kMainForm + "_BaseBG", kCheckBackground, "zdcj-001");
  // Has to come before DrawFormationRow, which keeps the friend's index on this button.
  DrawFormationButton(entrance);
  DrawAttackButton(entrance);
  DrawCheckBackButton();

  // The toggle, the rewards and the formation row are all attached to this card, so it is drawn
  // before them.
  DrawInfoCard(stage);
  OfferSkipping(entrance, stage);
  DrawScorePlate(stage, IsAirStage(entrance.stage), entrance.friend_pass.has_value());
  DrawFieldPlates(stage);
  DrawRewards(stage);
  DrawFormationRow(stage, entrance.friend_pass ? Lineup::kWithFriend : Lineup::kOwn);
  AnnounceCurrentStage(/*dummy_battle=*/false);
  // Comes last because the host draws the enemies into the card, which must exist by then.
  RequestEnemyInfo();
}

}  // namespace sortie::assault_ui
