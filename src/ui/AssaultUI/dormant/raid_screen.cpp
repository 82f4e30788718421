// The raid screen: its background, its buttons and the raid-point total.
#include <algorithm>
#include <array>

#include "base/lists.h"
#include "host/messages.h"
#include "kit/battle_kind.h"
#include "kit/chapter_modes.h"
#include "kit/forms.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "ui/AssaultUI/dormant/stage_grid.h"
#include "ui/AssaultUI/handlers.h"
#include "ui/AssaultUI/ids.h"
#include "ui/AssaultUI/stages.h"
#include "ui/AssaultUI/widgets.h"

namespace sortie::assault_ui {
namespace {

// The same sky is drawn twice. The lower copy stands still and is the root of the screen; the
// upper one drifts 20000 to the left and back without end, and the strip that it uncovers at the
// edge still shows sky. The control layer comes last, and the buttons and panels hang from it.
void DrawBackground() {
  constexpr Text kSky = "kjtx-010";
  constexpr double kSway = 20000;
  ScreenPicture(kRaidScreen, kMainForm, kSky).Z(580);
  ScreenPicture(kMainForm + "_assaultBGIMG", kRaidScreen, kSky)
      .Run({MoveBy(5000, -kSway, 0), MoveBy(5000, kSway, 0), Forever()});
  ScreenLayer(kControlLayer, kRaidScreen, kClearColour).TakeTouches();
}

void DrawBackButton() {
  const std::string name = kControlLayer + "_back_BT";
  PushBackButton(name);
  SideButton(name, kControlLayer, "zj-020", kBackPlace).OnClick(MOUSE_RAID_BACK);
}

// Stands in for the stage panel until a stage is chosen.
void DrawBlankStagePanel() {
  constexpr Chapter kCoverChapter = 5;
  // Rows are given as a depth below the panel's top edge, which place turns into a height from the
  // bottom. On a panel 500000 high, a depth of 190000 becomes 310000. All of a row's nodes are
  // anchored at their middle, so equal depths line up whatever the text size.
  const double top = PictureHeight(kStagePanelPicture);
  const Node panel =
      Sprite(0, kStagePanel, kControlLayer, kStagePanelPicture).Pos(0, 5000).Anchor(0, 0);
  const auto place = [top](const Node& node, double x, double depth) {
    return node.Anchor(0, 50).Pos(x, top - depth);
  };
  const auto blank = [&](Text suffix, double size, double x, double depth) {
    place(Label(0, panel + suffix, panel, "", size), x, depth);
  };
  // Hands back both the mark and the caption, so that a caller can treat the row as a unit, as the
  // third row does below when it is hidden.
  const auto row = [&](int number, Text caption, double depth) {
    return std::array{
        place(Sprite(0, Concat(panel, "_Red", number), panel, kRedMark), 15000, depth),
        place(KeyLabel(Concat(panel, "_Word", number), panel, caption, 18), 35000, depth)};
  };

  Sprite(0, panel + "_pic", panel, GetChapterBackground(kCoverChapter))
      .Pos(PictureWidth(kStagePanelPicture) / 2, top)
      .Anchor(50, 100);
  blank("_Title", 20, 15000, 190000);
  place(KeyLabel(panel + "_Title2", panel, "AssaultText002", 18), 15000, 222000);
  row(1, "AssaultText003", 248000);
  place(Label(0, panel + "_LV_label", panel, "LV", 24), 185000, 248000);
  blank("_Level", 24, 220000, 248000);
  row(2, "AssaultText004", 283000);
  blank("_Starnum", 20, 185000, 283000);
  blank("_StarnumChange", 16, 220000, 283000);
  for (const Node& node : row(3, "AssaultText005", 315000)) node.Hide();
}

// The button starts out with the first chapter's stage, before any stage has been pressed. Whether
// it attacks or refuses is settled here, when it is drawn: one tired member of the formation is
// enough to give it the refusing handler.
void DrawAssaultButton(Chapter first_chapter) {
  const Level stage = StageOf(first_chapter);
  const bool tired = std::ranges::any_of(AttackFormation(), IsTired);
  SideButton(kAssaultButton, kControlLayer, "kjtx-009", kAttackPlace)
      .Keep(data::Bool_Assault, true)
      .Keep(data::bar_width, PictureWidth(kAttackBar))
      .Keep(data::level_id, stage)
      .Keep(data::Chapter_ID, first_chapter)
      .Keep(data::PassID, stage)
      .OnClick(tired ? MOUSE_RAID_ASSAULT_REFUSED : MOUSE_RAID_ASSAULT);
  // Sent after the button is drawn, and only when the stage cannot be paid for.
  if (!CanPayFor(stage)) SendMessageForUIDelay(0, UI_RAID_BLOCKING_OVERLAY);
}

void DrawPointTotal(double points) {
  constexpr Text kBox = "ddj-002";
  const double middle = PictureHeight(kBox) / 2;
  // Laid out from the right edge inwards, so that a longer total grows to the left. With a box
  // 300000 wide and a star 40000 wide, the star ends at 290000 and the number at 245000.
  const double right = PictureWidth(kBox) - 10000;
  const Node box = Sprite(0, kControlLayer + "_tuxizongfendikuang", kControlLayer, kBox)
                       .Anchor(0, 100)
                       .Pos(ScreenWidth() / 2 + 60000, ScreenHeight() - 70000);
  KeyLabel(box + "_Title", box, "AssaultText001", 18).Anchor(0, 50).Pos(10000, middle);
  Sprite(0, box + "_UseIcon", box, StarPicture(true)).Anchor(100, 50).Pos(right, middle);
  Label(0, box + "_Scroe", box, IntToString(points), 20)
      .Anchor(100, 50)
      .Pos(right - PictureWidth(StarPicture(true)) - 5000, middle);
}

}  // namespace

// State left from an earlier battle or screen is reset before anything is drawn. The background
// has to come first, because it creates the layer that the buttons, the panel and the grid hang
// from.
void dormant::OpenRaidScreen() {
  global::AIR_ASSAULT_FORWARD.Set(false);
  Node(kMainForm + "_BattleBG").Remove();
  global::CURRENT_PASSID.Set(-1);
  global::SKIP_BATTLE_BOOL.Set(false);
  Node(kBottomFrame).Hide();
  SetBattleKind(BattleKind::kStage);
  SendMessageForUIDelay(0, UI_RAID_BUILD_BANNER);

  DrawBackground();
  SideButton(kFormationButton, kControlLayer, "kjtx-021", kFormationPlace)
      .OnClick(MOUSE_RAID_FORMATION);
  DrawBackButton();
  DrawBlankStagePanel();

  const Style raids = RaidStyle(/*air=*/false);
  const IdList chapters = RaidChapters(raids);
  DrawAssaultButton(First(chapters));
  DrawPointTotal(RaidPointsFor(StageOf(First(chapters)), /*air=*/false).owned);
  // Goes last because the grid queues a press on a stage as soon as it is built, and may queue one
  // on the assault button too. Both the blank panel and that button should exist by then.
  DrawStageGrid(chapters, raids);
}

// Stops at the first chapter whose mode code has EXPANSION as its second word. If there is none,
// no message is sent and the param stays untouched.
void dormant::ShowFirstExpansionChapter() {
  for (const Chapter chapter : GetChapterNum()) {
    if (ModeWord(GetChapterModeCode(chapter), 2) != "EXPANSION") continue;
    // Set before the message is sent, so that the chapter is in place for whoever handles it.
    param::Chapter_ID.Set(chapter);
    SendMessageForUIDelay(0, UI_SHOW_CHAPTER);
    return;
  }
}

}  // namespace sortie::assault_ui
