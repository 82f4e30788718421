/*
 * Draws the last page of a watched battle. The results slide aside, then the page shows the
 * winnings, the defeat in a ranked battle or advice after any other defeat, and finally the ways
 * out. AwardsPage carries the version, the kind and the result of the battle to the drawing
 * functions. The captions and pictures drawn here are set for kPanelTime, when the two sides have
 * come to rest.
 */
#include "ui/BattleUI/settlement/awards_page.h"

#include "host/funds.h"
#include "host/messages.h"
#include "host/texts.h"
#include "kit/guide.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"
#include "ui/BattleUI/settlement.h"
#include "ui/achievements.h"

namespace sortie::battle_ui::settlement {
namespace {

constexpr MouseEventId MOUSE_STRENGTHEN_CARDS{11008};
constexpr Fund kRankedWinCounter = 401;

// `wins` is the count of ranked victories at which the achievement is reached.
struct Milestone {
  Text achievement;
  double wins;
};
constexpr Milestone kRankedMilestones[] = {
    {"TARVELLO_016", 3},  {"TARVELLO_017", 5},  {"TARVELLO_018", 10}, {"TARVELLO_019", 20},
    {"TARVELLO_020", 30}, {"TARVELLO_021", 40}, {"TARVELLO_022", 50}, {"TARVELLO_023", 60},
};

void SlideResultsAside() {
  const Node own_side(kOwnSide);
  own_side.Run({MoveBy(kPanelTime, -190000, 0)});
  for (const std::string& bar : own_side.Kept(data::Tired_Array).Strings()) {
    Node(bar, kPanelTime).Show();
  }
  Node(kOwnSide + kDamageView).Run({MoveBy(200, -410000, 0)});
  Node(kEnemySide).Run({MoveBy(kPanelTime, 190000, 0)});
  Node(kEnemySide + kDamageView).Run({MoveBy(200, 410000, 0)});
}

Node Words(Text name, Text parent, Text key, double size) {
  return Label(kPanelTime, name, parent, GetClientShow(key), size);
}

// The ranked panels stack their pictures and captions on the screen's middle line.
void DrawRankedPicture(Text suffix, Text picture, double above_centre) {
  // A positive `above_centre` goes up and a negative one down, as with the -42000 of the last
  // victory caption.
  Sprite(kPanelTime, kPage + suffix, kPage, picture)
      .Pos(ScreenWidth() / 2, ScreenHeight() / 2 + above_centre);
}

void DrawRankedCaption(Text suffix, Text key, double above_centre) {
  Words(kPage + suffix, kPage, key, 20)
      .Colour("SC_025")
      .Pos(ScreenWidth() / 2, ScreenHeight() / 2 + above_centre);
}

void DrawRankedDefeat() {
  DrawRankedPicture("_zhanbaimeizitouxiang", "zdjs-054", 110000);
  DrawRankedCaption("_qingjixunuli", "CloseCost001", 8000);
  DrawPlunder();
}

void DrawRankedVictory() {
  DrawRankedPicture("_zhanshengtanketouxiang", "zdjs-053", 145000);
  DrawRankedCaption("_nindedaole", "CloseCost002", 58000);
  DrawRankedCaption("_ewaijiangli", "CloseCost003", -42000);
}

void ReportRankedVictory() {
  ui::ReportAchievement("TARVELLO_003", 1, 1);
  // Each victory reports all milestones with the same counter: at 12 wins, those for 3, 5 and 10
  // are reached, and the one for 20 stands at 12.
  for (const auto& [achievement, wins] : kRankedMilestones) {
    ui::ReportAchievement(achievement, getFundValue(kRankedWinCounter), wins);
  }
}

void DrawAdvice() {
  constexpr Text kButtonPicture = "zdjs-038";
  const double middle = ScreenWidth() / 2;
  // Heights count from the bottom, so offsets below the upper edge are subtracted.
  const double top = ScreenHeight();
  const Node title =
      Words(kPage + "_textName", kPage, "jiesuan006", 18).Colour("SC_013").Pos(middle, top - 80000);
  // While kFirstBattleStep is open, the title stands alone, without the hint and the button.
  if (NoviceStepIsOpen(kFirstBattleStep)) return;

  Words(title + "_text1_0", kPage, "CustomHint012", 22)
      .Anchor(0, 100)
      .Align(0)
      .TextBox(365000)
      .Colour("SC_121")
      .Pos(middle - 190000, top - 98000);
  const Node button = Button(kPanelTime, title + "_QHkuang1", kPage, kButtonPicture)
                          .Anchor(50, 50)
                          .Pos(middle, top - 208000)
                          .Keep(data::Type, "Battle")
                          .OnClick(MOUSE_STRENGTHEN_CARDS);
  const double height = PictureHeight(kButtonPicture);
  Sprite(kPanelTime, title + "_tubiao1", button, "zjm-002")
      .Scale(60)
      .Anchor(0, 50)
      .Pos(-18000, height / 2);
  Words(title + "_text1", button, "jiesuan007", 22)
      .Anchor(0, 100)
      .Colour("SC_014")
      .Pos(90000, height - 5000);
  Words(title + "_text1_1", button, "jiesuan008", 18)
      .Anchor(0, 100)
      .Align(0)
      .TextBox(205000)
      .Pos(90000, height - 30000);
}

void DrawWinnings(const AwardsPage& page) {
  // This function runs for each result that is not a defeat, so a victory has to be tested for
  // itself. The older version reports nothing.
  const bool report = page.live() && page.result == kWon;
  Millis time = kPanelTime;
  if (page.kind == BattleKind::kStage) {
    if (report) ui::ReportAchievement("TARVELLO_002", 1, 1);
    DrawExperience(page);
    // DrawStageMoney answers the time from which the rows after it are drawn; a ranked battle
    // keeps kPanelTime.
    time = DrawStageMoney();
  } else if (page.kind == BattleKind::kRanked) {
    DrawRankedVictory();
    if (report) ReportRankedVictory();
  }
  const FundAwards awards = AwardedFunds(page);
  DrawMoneyPair(page, time, awards);

  // A battle that is watched again gives nothing again.
  if (global::NO_ITEM_LOOT.Bool()) return;
  const IdList cards = DrawCardRow(page, time);
  DrawItemRow(page, time, awards);
  RevealCards(200, cards);
}

}  // namespace

void ShowAwardsPage(Version version) {
  AwardsPage page{version, CurrentBattleKind(), global::BATTLE_RESULT.String()};
  // The live version alone clears the mark of a running battle and fills these two fields; the
  // older one leaves them at their defaults.
  if (page.live()) {
    global::IN_BATTELE_BOOL.Set(false);
    page.dummy_battle = global::BOOL_DUMMY_BATTLE.Bool();
    page.addition = LevelAddition();
  }
  SlideResultsAside();

  // The exits are offered without delay, except after a ranked defeat, where they wait for the
  // panel that is drawn at kPanelTime.
  Millis exits = 0;
  if (!page.lost()) {
    DrawWinnings(page);
  } else if (page.kind == BattleKind::kRanked) {
    DrawRankedDefeat();
    exits = kPanelTime;
  } else {
    DrawAdvice();
  }
  // Comes after DrawWinnings has read it and applies to defeats too, so the mark of one battle
  // does not reach the next.
  global::NO_ITEM_LOOT.Set(false);
  OfferExits(page, exits);
}

}  // namespace sortie::battle_ui::settlement
