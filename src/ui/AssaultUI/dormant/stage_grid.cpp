// The raid stages, four to a row, each with its locks, stars and marks.
#include "ui/AssaultUI/dormant/stage_grid.h"

#include <cmath>

#include "base/lists.h"
#include "host/crafts.h"
#include "host/production.h"
#include "kit/chapter_modes.h"
#include "kit/item_tile.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "ui/AssaultUI/ids.h"
#include "ui/AssaultUI/stages.h"
#include "ui/AssaultUI/widgets.h"
#include "ui/controls.h"

namespace sortie::assault_ui {
namespace {

constexpr Text kGrid = "Main_InterfaceForm_assaultBG_Blackditugundongkuang";
constexpr Point2D kView{550000, 420000};
constexpr Id kColumns = 4;
// Three full rows of four. They take 375000 of the 420000 that the view is high, so up to this
// count nothing needs to scroll.
constexpr Id kCellsInView = 12;
constexpr Point2D kPitch{133000, 125000};
constexpr Point2D kPictureBox{91000, 101000};
constexpr Text kMask = "kjtx-005";
constexpr Tag kMessengerRules = 97;

struct Cell {
  Node button;
  Id number;
  Level stage;

  // The cell's contents hang under the button but are named after its picture.
  std::string Name(Text suffix) const { return Concat(button, "_IMG", suffix); }
};

// These names are also compared with the stored one in DrawStageGrid. Changing their form would
// make a button remembered earlier match no cell.
std::string ButtonName(Id number) { return Concat(kGrid, "bottom", number); }

// A row that is only partly filled counts in full: 13 cells make 4 rows, or 500000. The cast keeps
// the division from dropping the remainder before it is rounded up.
double HeightOfRows(Id cells) {
  return kPitch.y * std::ceil(static_cast<double>(cells) / kColumns);
}

Node DrawCover(const Cell& cell, Text suffix, Text picture) {
  return Sprite(0, cell.Name(suffix), cell.button, picture)
      .Fit(kPictureBox.x, kPictureBox.y)
      .Anchor(0, 0)
      .Pos(4000, 38000);
}

// Draws one lock at most, for the first demand on the commander's level that is above the present
// level. Other unmet craft demands draw nothing here, yet DrawProgress still does not show the
// stage as open.
void DrawLevelLock(const Cell& cell, const ResourceList& unmet) {
  for (const ResourceStruct& demand : unmet) {
    if (GetCraftFromResourceStruct(demand) == kCommanderCraft &&
        GetValueFromResourceStruct(demand) > static_cast<double>(GetCraftLv(kCommanderCraft))) {
      Sprite(0, cell.Name("_Lock"), DrawCover(cell, "_Mask", kMask), "zj-029")
          .Pos(PictureCentre(kMask))
          .Scale(85);
      return;
    }
  }
}

void DrawPointLock(const Cell& cell, double needed) {
  DrawCover(cell, "_Mask", kMask);
  Sprite(0, cell.Name("_EmptyStar"), cell.button, StarPicture(true)).Anchor(0, 0).Pos(14000, 8000);
  const Node points = Label(0, cell.Name("_EmptyLabel"), cell.button, IntToString(needed), 20)
                          .Anchor(100, 0)
                          .Pos(88000, 8000)
                          .Align(2);
  SetColor(0, points, 255, 0, 0);
}

void DrawOpenStage(const Cell& cell) {
  // Numbers below 10 are padded to two digits: 7 becomes R-07 and 12 becomes R-12.
  const std::string name = Concat(cell.number < 10 ? "R-0" : "R-", cell.number);
  Label(0, cell.Name("_NameLabel"), cell.button, name, 18)
      .TextBox(kPictureBox.x)
      .Align(1)
      .Anchor(0, 0)
      .Pos(4000, 40000);
  // A stage without a single clear gets the new mark in the place where the stars would otherwise
  // stand.
  if (GetChapterLevelAchievementAssess(cell.stage, kClearsMeasure) == 0) {
    Sprite(0, cell.Name("_New"), cell.button, "zj-030").Anchor(50, 0).Pos(49000, 8000);
  } else {
    DrawThreeStars(cell.Name(""), cell.button, {18000, 8000},
                   GetChapterLevelAchievementAssess(cell.stage, kStarsMeasure), /*air=*/false);
  }
}

// Decides which one face a cell shows. Unmet craft demands come first and hide any lack of raid
// points; only when neither kind is unmet does the stage get its name and its stars or new mark.
void DrawProgress(const Cell& cell) {
  const ResourceList crafts = GetChapterLevelDemand(cell.stage, kCraftKind, kUnmetOnly);
  if (!crafts.empty()) return DrawLevelLock(cell, crafts);
  const ResourceList points = RaidPointDemands(cell.stage, /*air=*/false, kUnmetOnly);
  for (const ResourceStruct& demand : points)
    DrawPointLock(cell, GetValueFromResourceStruct(demand));
  if (points.empty()) DrawOpenStage(cell);
}

void DrawMarks(const Cell& cell) {
  // The mark has one name and one place per cell, so it tells that something is unmet, not how
  // many requirements are.
  for (const StyleItem requirement : Requirements(cell.stage)) {
    if (IsMet(requirement)) continue;
    Sprite(0, Concat(kGrid, "bottom_triangle", cell.number), cell.button, kRedMark)
        .Anchor(0, 50)
        .Pos(15000, 90000);
  }
  if (GetChapterLevelAchievementAssess(cell.stage, kPerfectClearsMeasure) > 0) {
    Sprite(0, cell.button + "_PerfectIcon", cell.button, "kjtx-028").Pos(80000, 45000).Scale(60);
  }
}

// The lowest score among the chapters of the level's mode, except that a 0 gives way to the next.
double ModeScore(Level level) {
  const std::string mode = ModeCodeOfLevel(level);
  // The 0 serves as the start value too, so the first score simply replaces it. Scores of 0, 70
  // and 50 take the running value through 0, 70 and 50. A mode without chapters ends at 0.
  double lowest = 0;
  for (const Chapter chapter : GetChapterNum()) {
    if (GetChapterModeCode(chapter) != mode) continue;
    const double score = GetChapterLevelAchievementAssess(StageOf(chapter), kScoreMeasure);
    lowest = lowest == 0 ? score : std::min(lowest, score);
  }
  return lowest;
}

// The defaults stand for rules that ask for nothing: a needed score of 0 and no time left to wait.
struct MessengerTerms {
  Level scored_level = 0;
  double needed_score = 0;
  double cooldown = 0;
};

// What is read last wins, from whichever rule it comes.
MessengerTerms TermsOf(const IdList& rules) {
  MessengerTerms terms;
  for (const ProduceRule rule : rules) {
    // Read whether met or not, since the score that is asked for is compared later, in
    // DrawMessenger. The cooldown loop below takes unmet demands only, so a cooldown that has run
    // out leaves the time at 0.
    for (const ResourceStruct& demand : GetProduceLineDemand(rule, kAnyKind, kMetOrNot)) {
      if (const Level level = GetChapterLevelFromResourceStruct(demand); level > 0) {
        terms.scored_level = level;
        terms.needed_score = GetValueFromResourceStruct(demand);
      }
    }
    for (const ResourceStruct& demand : GetProduceLineDemand(rule, kAnyKind, kUnmetOnly)) {
      terms.cooldown = GetCoolDownLeftTime(GetCooldownFromResourceStruct(demand));
    }
  }
  return terms;
}

// The messenger appears only if the stage has such rules and the mode's score reaches the needed
// one. A running cooldown does not hide the icon but greys it.
void DrawMessenger(const Cell& cell) {
  const IdList rules = RulesOfStage(cell.stage, kMessengerRules);
  if (rules.empty()) return;
  const MessengerTerms terms = TermsOf(rules);
  if (ModeScore(terms.scored_level) < terms.needed_score) return;

  // The icon shows the last fund award of the last rule; a rule without fund awards falls back to
  // kNoFund.
  const ResourceList awards = GetProduceLineAward(rules.back(), kFundKind);
  const Fund fund = awards.empty() ? kNoFund : GetFundFromResourceStruct(awards.back());
  const Node icon =
      Sprite(0, cell.button + "_MassagerIcon", cell.button, GetFundResource(fund, kFramedFundIcon))
          .Anchor(100, 100)
          .Pos(95000, 98000)
          .Scale(35);
  // Kept on the button so that the stage panel can read them when it is clicked. A cell that
  // returned earlier has neither value.
  cell.button.Keep(data::huobi, fund).Keep(data::Time, terms.cooldown);
  if (terms.cooldown > 0) icon.State(kGreyed);
}

void DrawCell(Id number, Level stage, Text picture, double content_height) {
  // Cell numbers start at 1, hence the subtraction. Cell 6 falls in column 1 and row 1, both
  // counted from 0: its x is 153000, and in content 500000 high its y is 268000. Rows go downwards
  // from the top edge of the content.
  const auto column = static_cast<double>((number - 1) % kColumns);
  const double row = std::floor(static_cast<double>(number - 1) / kColumns);
  const Node button = Button(0, ButtonName(number), kGrid, kStagePlate)
                          .Anchor(0, 0)
                          .Pos(20000 + column * kPitch.x, content_height - 107000 - row * kPitch.y)
                          .Keep(data::StageNumber, stage)
                          .OnClick(MOUSE_RAID_STAGE);
  SetButtonClickDelay(0, button, ui::kClickDelay);
  ui::LetDragsThrough(button);

  const Cell cell{button, number, stage};
  // The cover takes the cell's bare picture name, and the locks and labels that follow add their
  // suffixes to that same name.
  DrawCover(cell, "", picture);
  DrawProgress(cell);
  DrawMarks(cell);
  DrawMessenger(cell);
}

// At offset 0 the bottom of the grid is in view.
void ScrollTo(Id number, Id cells) {
  if (number <= kCellsInView) return;
  // Counts the cells to be left below the view. For cell 14 of 40 it is 14, which fills 4 rows, so
  // the offset is -500000. For cell 30 it is -2, and the view stays at the bottom.
  const Id above_the_last_view = cells - kCellsInView - number;
  SetScrollViewContentOffset(0, kGrid, kY,
                             above_the_last_view > 0 ? -HeightOfRows(above_the_last_view) : 0);
}

// The stored text is the hex form of an encrypted name and has to be decoded before it can be
// compared. Nothing stored gives no value, which equals no button name.
std::optional<std::string> RememberedButton() {
  const std::string stored = GetStorageKeyValue(ContinueKey());
  if (stored.empty()) return std::nullopt;
  return HexStringToEncryptData(stored).String();
}

}  // namespace

void DrawStageGrid(const IdList& chapters, Style raid_style) {
  const Id cells = GetArraySize(chapters);
  // Content no higher than the view for up to 12 cells; beyond that it grows by whole rows.
  const double height = cells <= kCellsInView ? kView.y : HeightOfRows(cells);
  CreateScrollView(0, kGrid, kControlLayer, kView.x, kView.y, kBlankPicture, kView.x, height);
  SetScrollViewDirection(0, kGrid, 1);
  SetScrollViewShowZone(0, kGrid, 3);
  Node(kGrid).Z(210).Anchor(0, 0).Pos(300000, 5000);

  const StyleItems pictures = ItemsOf(raid_style, "STORY");
  const std::optional<std::string> remembered = RememberedButton();
  for (Id number = 0; const Chapter chapter : chapters) {
    // The number is raised inside this comparison, on each pass, so DrawCell and the picture
    // lookup below both get the count starting at 1. The pictures are matched to chapters purely
    // by position.
    if (remembered == ButtonName(++number)) ScrollTo(number, cells);
    DrawCell(number, StageOf(chapter), getValue(pictures, number).Picture(), height);
  }

  // The formation screen names the stage that it was opened for, and may want the check again.
  if (param::StageNumber.Has()) {
    ProcessUIObjectCustomEvent(0, param::StageNumber.String(), kClick);
    // Delayed by 100 so that the stage's click, queued with no delay, comes first and the assault
    // button acts on that stage.
    if (param::AutoCheck.Has()) ProcessUIObjectCustomEvent(100, kAssaultButton, kClick);
  } else {
    // Without a param the remembered button is pressed, or else the first one.
    ProcessUIObjectCustomEvent(0, remembered.value_or(ButtonName(1)), kClick);
  }
}

}  // namespace sortie::assault_ui
