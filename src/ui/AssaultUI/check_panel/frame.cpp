// The check panel's layers, its buttons and its info card.
#include "base/optional_functions.h"
#include "host/chapters.h"
#include "host/messages.h"
#include "kit/forms.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "ui/AssaultUI/check_panel/check_panel.h"
#include "ui/AssaultUI/handlers.h"
#include "ui/AssaultUI/ids.h"
#include "ui/AssaultUI/widgets.h"

namespace sortie::assault_ui {
namespace {

// Reads only the first prologue and walks its entries from the highest number down to 1, so the
// last one marked PLOT_DESC supplies the text: with marks on entries 2 and 4, entry 4 is returned.
// No prologue or no marked entry gives an empty string, and DrawInfoCard then draws an empty
// label.
std::string PlotOf(Level level) {
  const IdList prologues = GetChapterLevelDramaList(level, "PROLOGUE");
  if (prologues.empty()) return "";
  const Drama drama = prologues.front();
  for (Id entry = GetDramaEntryCount(drama); entry >= 1; --entry) {
    if (GetDramaEntryModeCode(drama, entry) == "PLOT_DESC")
      return GetDramaEntryTextContent(drama, entry);
  }
  return "";
}

}  // namespace

// Has to run before the buttons and the info card are drawn, because they name the holder and the
// background made here as their parents. The whole stack hangs from kCheckPanel, the one node that
// CloseCheckPanel removes.
void DrawCheckFrame() {
  Backdrop(kCheckPanel, kRaidScreen, kShadeColour, 800);
  Holder(0, kCheckHolder, kCheckPanel).Pos(0, 0).Anchor(0, 0).Z(10);
  Backdrop(kCheckBackground, kCheckHolder, kShadeColour, 20);
}

// Comes back without a click handler, so the caller has to attach one. DrawStageGrid looks for
// params named StageNumber and AutoCheck, like two of the values kept here.
Node DrawCheckFormationButton(Text picture, const Box& stage_button) {
  return SideButton(kCheckFormationButton, kCheckBackground, picture, kFormationPlace)
      .Keep(data::StageNumber, stage_button)
      .Keep(data::CheckLock, false)
      .Keep(data::NoAttack, true)
      .Keep(data::AutoCheck, true);
}

Node DrawCheckAttackButton(Text picture) {
  return SideButton("_assault_AttackBG", kCheckBackground, picture, kAttackPlace);
}

void DrawCheckBackButton() {
  SideButton(kCheckBackground + "_back_BT", kCheckBackground, "jddt-014", kBackPlace)
      .OnClick(MOUSE_CHECK_PANEL_CLOSE);
}

void DrawInfoCard(Level level) {
  const double height = PictureHeight(kInfoCardPicture);
  const Node card = Sprite(0, kInfoCard, kCheckHolder, kInfoCardPicture)
                        .Pos(ScreenWidth() / 2 - 40000, 45000)
                        .Anchor(50, 0)
                        .Z(30);
  Button(0, card + "_BlockBT", card, kBlankPicture, "", 22)
      .Pos(0, 0)
      .Anchor(0, 0)
      .Size(PictureWidth(kInfoCardPicture), height);
  Sprite(0, kCheckHolder + "_pic", card, GetChapterLevelResource(level, 1))
      .Pos(4000, 4000)
      .Anchor(0, 0);
  Label(0, card + "_Title", card, GetChapterTitle(global::CURRENT_CHAPTER_ID.Int()), 24)
      .Pos(20000, height - 30000)
      .Anchor(0, 100)
      .Colour("SC_061")
      .Outline(2000);
  Label(0, card + "_Word", card, PlotOf(level), 18)
      .Pos(20000, height - 70000)
      .Anchor(0, 100)
      .TextBox(600000, 200000)
      .Align(0)
      .Outline(2000);
}

void RequestEnemyInfo() {
  Sprite(0, "chapterLevel_enemy_info", kInfoCard, "jddt-015")
      .Pos(PictureWidth(kInfoCardPicture) / 2, 10000)
      .Anchor(50, 0);
  SendMessageForUIDelay(0, UI_DRAW_ENEMY_INFO);
}

void CloseCheckPanel() {
  const Box saved_stage = global::ASSAULT_SAVE_CURRENT_PASSID.Get();
  // EnterDummyBattle saves the stage that was current before it, and 0 stands for nothing saved.
  // If 120 was current and the dummy battle is on 340, closing puts 120 back and writes 0, so that
  // a later close leaves the current stage alone.
  if (isEncryptDataHasContent(saved_stage) && saved_stage.Int() != 0) {
    global::CURRENT_PASSID.Set(saved_stage);
    global::ASSAULT_SAVE_CURRENT_PASSID.Set(0);
  }
  // Pairs with the PushBackButton made when the close button was drawn; each opening needs exactly
  // one pop.
  PopBackButton();
  Node(kCheckPanel).Remove();
  global::MAGIC_SKILL_CARD_ARRAY.Set(BoxList{});
}

}  // namespace sortie::assault_ui
