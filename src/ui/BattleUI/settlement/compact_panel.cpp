// The compact panel's frame, its grade, and its money or its advice.
#include "base/lists.h"
#include "host/chapters.h"
#include "host/texts.h"
#include "kit/forms.h"
#include "kit/item_tile.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "ui/BattleUI/settlement/quick_settlement.h"

namespace sortie::battle_ui::settlement {
namespace {

constexpr Text kMoneyPlate = "kpsj-040";

// Measures of the panel picture that the rest is placed by. As top is the picture's height, parts
// near the upper edge subtract from it and keep their distance when the version changes the
// picture.
struct Panel {
  double middle;
  double top;
};

Node PanelPicture(Text suffix, Text picture) { return Sprite(0, kPanel + suffix, kPanel, picture); }

// Creates kPanel, the parent of what PanelPicture and the labels add, so it has to run before the
// other draw functions here.
Panel DrawFrame(Version version) {
  const Text picture = version == Version::kLive ? "tck-012" : "dj-001";
  const Panel panel{PictureWidth(picture) / 2, PictureHeight(picture)};
  Backdrop(kPanelBackdrop, kBattleLayer, "SC_140", 500);
  Sprite(0, kPanel, kPanelBackdrop, picture).Pos(ScreenCentre());
  // The clear layer has the size of the picture, so that it takes the touches over the whole
  // panel.
  Layer(0, kPanel + "_Mask", kPanel, kClearColour, PictureWidth(picture), PictureHeight(picture))
      .Pos(PictureCentre(picture))
      .TakeTouches();

  // The old panel has only a turned line for decoration and leaves before the live ornaments.
  if (version == Version::kOld) {
    PanelPicture("_Line", "xjn-012").Pos(panel.middle, 98000).Rotate(90);
    return panel;
  }
  PanelPicture("_Left_Decoration_IMG", "tck-015").Pos(panel.middle - 160000, panel.top - 16000);
  PanelPicture("_Right_Decoration_IMG", "tck-015")
      .Pos(panel.middle + 160000, panel.top - 16000)
      .Flip(kX);
  PanelPicture("_BG_Decoration_IMG", "djbb-007").Scale(80).Pos(panel.middle, panel.top - 10000);
  return panel;
}

// There are three layouts: two words and a letter, one word meeting the letter, and the old
// English one with fixed places. All pictures are drawn at 35 percent, 6000 under the panel's top.
void DrawGrade(Panel panel, const Grade& grade, Version version) {
  const TextList words = WordArt(grade);
  const std::string letter = LetterByPosition(grade);
  const auto draw = [panel](Text suffix, Text picture, double x) -> Node {
    return PanelPicture(suffix, picture).Pos(x, panel.top - 6000).Scale(35);
  };
  const bool live = version == Version::kLive;
  const bool english = WordArtIsEnglish();

  // The live version uses the three-part layout only while the extra attribute switch is off; the
  // old one ignores the switch. The live places are the old ones moved right by 100000.
  if (!english && !(live && PackageSwitch(kExtraAttributeSwitch))) {
    draw("_Text1", getValue(words, 1), live ? 224000 : 124000);
    draw("_Text2", getValue(words, 2), live ? 274000 : 174000);
    draw("_Text3", letter, live ? 326000 : 226000);
  } else if (live) {
    // One word and the letter meet at a point. In a right-to-left English build they change sides.
    const bool right_to_left = global::IS_ARABIC_BOOL.Bool();
    // The limit is for the unscaled picture: at 35 percent a width of 356000 covers 124600. A
    // wider word moves the meeting point 30000 away from the word's side to make room.
    const bool wide = PictureWidth(First(words)) > 356000;
    const double meeting = right_to_left ? (wide ? 215000 : 245000) : (wide ? 335000 : 305000);
    // An anchor of 100 puts the word's right edge on the meeting point, and the letter gets the
    // opposite anchor, 0, for its left edge. A word 300000 wide thus ends at 305000, where the
    // letter begins.
    const double word_anchor = right_to_left && english ? 0 : 100;
    draw("_Text1", First(words), meeting).Anchor(word_anchor, 50);
    draw("_Text3", letter, meeting).Anchor(100 - word_anchor, 50);
  } else {
    draw("_Text1", First(words), 124000);
    draw("_Text3", letter, 242000).Anchor(100, 50);
  }
}

void DrawAdvice(Panel panel) {
  PanelPicture("_Meizi", "zdjs-054").Pos(panel.middle - 12000, 222000).Anchor(50, 0);
  Label(0, kPanel + "_LoseInfo", kPanel, "", 20)
      .Pos(112000, 182000)
      .Anchor(0, 0)
      .Caption(GetClientShow("chapter015"))
      .Outline(2000)
      .Colour("SC_025");
}

// Where a number ends and its icon begins: in the middle, or in two columns.
Point2D MoneySpot(int before, std::size_t count) {
  // The index counts from 0. With three amounts, index 1 lands at (182000, 40000) and index 2
  // starts the second row at (74000, 10000); with exactly two, both stay at height 24000.
  if (count == 1) return {PictureWidth(kMoneyPlate) / 2, 24000};
  const int column = before % 2;
  const int row = before / 2;
  return {74000.0 + column * 108000, count == 2 ? 24000 : 40000.0 - row * 30000};
}

void DrawMoney(Panel panel, const FundAwards& currencies) {
  // Tests the whole list, before the filter by type below, so the plate is left out only when
  // nothing at all was won.
  if (currencies.empty()) return;
  const Node plate =
      PanelPicture("_MoneyBase", kMoneyPlate).Anchor(50, 100).Pos(panel.middle, panel.top - 46000);
  const FundAwards money = OfType(currencies, kMoneyType);
  const double icon_lift = money.size() == 1 ? 0 : 1000;
  for (int before = 0; const auto& [fund, amount] : money) {
    const Point2D spot = MoneySpot(before, money.size());
    // MoneySpot needs the index from 0 and the node names count from 1, so the spot is taken
    // before this step.
    const int number = ++before;
    // The number's right edge and the icon's left edge share the same spot, so a longer amount
    // grows to the left and never runs into its icon.
    Label(0, Concat(plate, "_MoneyNum", number), plate, "", 22)
        .Anchor(100, 50)
        .Caption(Concat(amount))
        .Outline(2000)
        .Pos(spot);
    const Node icon = Sprite(0, Concat(plate, "_MoneyIcon", number), plate, FundIcon(fund))
                          .Scale(65)
                          .Anchor(0, 50)
                          .Pos(spot.x, spot.y + icon_lift);
    if (fund == kMoney) WarnOfFullStorage(icon, {{68000, -14000}, 166});
  }
}

}  // namespace

// The frame comes first because all else hangs on it. The grade then decides: a defeat shows
// advice and the home button and ignores the loot; any other result shows money, items, cards and
// the continue button.
void ShowCompactPanel(const QuickLoot& loot, Version version, bool auto_battle) {
  const Panel panel = DrawFrame(version);
  const double score = GetCurLevelQuestAssess();
  // Published before the result is tested, so that a defeat leaves its score there too.
  global::BATTLE_RESULT_NUM.Set(score);
  const Grade grade = GradeFor(score);
  DrawGrade(panel, grade, version);

  if (grade.result == kLost) {
    DrawAdvice(panel);
    DrawHomeButton();
    return;
  }
  DrawMoney(panel, loot.currencies);
  DrawPanelItems(loot, version);
  DrawPanelCards(loot, version);
  DrawContinueButton(version, auto_battle);
}

}  // namespace sortie::battle_ui::settlement
