// The range and height marks of the stage banner.
#include "base/lists.h"
#include "battle/playback.h"
#include "battle/stage_banner.h"
#include "battle/unit_base.h"
#include "host/skills.h"
#include "host/texts.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"

namespace sortie::battle {
namespace {

// FieldValues pads or cuts its result to this length, so callers can index it by phase.
constexpr std::size_t kPhaseCount = 3;

// An icon, a second icon that only passes, and a number that then takes its place.
struct Mark {
  Text icon;
  Text icon_picture;
  Text passing_icon;
  Text passing_picture;
  Text number;
  double above_middle;
};

constexpr Mark kRangeMark{kRangeIcon,
                          "jl-015",
                          "TankBattleUI_PlayBaseRangeIcon2",
                          "jl-013",
                          "TankBattleUI_PlayBaseRangeNum",
                          100000};
constexpr Mark kHeightMark{"TankBattleUI_PlayBaseHeightIcon",  "jl-017",
                           "TankBattleUI_PlayBaseHeightIcon2", "jl-016",
                           "TankBattleUI_PlayBaseHeightNum",   200000};

// Starts count from off the left edge, stops from the middle of the screen.
struct Layout {
  double passing_start;
  double passing_stop;
  double number_start;
  double number_stop;
  double number_second_stop;
};

// The layout steers only the passing icon and the number; FlyIcon takes the same path in both
// directions.
constexpr Layout kLeftToRight{-50000, -50000, 80000, 80000, -50000};
constexpr Layout kRightToLeft{80000, 100000, -50000, -165000, -65000};

// The moment the 600 ms slide to the first stop ends: 1200 + 600 = 1800.
constexpr Millis kUnfold = kMarksStart + 600;

double FromMiddle(double x) { return ScreenWidth() / 2 + x; }

// Moves the start half a screen's height further left than x and flattens the node to a twentieth
// of its height. With a screen height of 640000, an x of -200000 becomes -520000.
void StartFolded(const Node& node, double x, double y) {
  node.Pos(x - ScreenHeight() / 2, y).Scale(100, 5);
}

// The node fades out, so that its jump to the corner is not seen, and pops up there.
void UnfoldAndSettle(const Node& node, double pop_scale, double rest_scale) {
  node.At(kUnfold).Run({ScaleTo(400, 100), Pause(3900), ScaleTo(500, 1), ScaleTo(300, pop_scale),
                        ScaleTo(300, rest_scale)});
  node.After(4000).Run(
      {FadeTo(200, 50), FadeTo(300, 0), Pause(1000), FadeTo(200, 200), FadeTo(300, 255)});
  // The mark stays in its corner after the banner, so its end is tied to that of the battle.
  HideAtBattleEnd(kMarksStart, node);
}

void FlyIcon(const Node& icon, double y, double corner_y) {
  StartFolded(icon, -200000, y);
  // The pause of 400 takes as long as the number's rise in FlyNumber. Both lists thus add up to
  // 600 + 400 + 1000 + 500 + 2000 = 4500 ms, and icon and number jump together.
  icon.Run({MoveTo(600, FromMiddle(-200000), y), Pause(400), Pause(1000),
            MoveTo(500, FromMiddle(-100000), y), Pause(2000), MoveTo(0, 24000, corner_y)});
  UnfoldAndSettle(icon, 100, 50);
}

// Unfolds from 1800 to 2200, then shrinks and fades from 3200 to 3700, while the number moves to
// its second stop. From left to right, that stop is the very place this icon leaves, 50000 left of
// the middle.
void FlyPassingIcon(const Node& icon, double y, const Layout& layout) {
  StartFolded(icon, layout.passing_start, y);
  icon.Run({MoveTo(600, FromMiddle(layout.passing_stop), y)});
  icon.At(kUnfold).Run({ScaleTo(400, 100), Pause(1000), ScaleTo(500, 1)});
  icon.After(2000).Run({FadeTo(200, 50), FadeTo(300, 0)});
  icon.After(3500).Hide();
}

void FlyNumber(const Node& number, double y, double corner_y, const Layout& layout) {
  const double stop = FromMiddle(layout.number_stop);
  const double raised = y + 14000;
  StartFolded(number.Anchor(0, 50), layout.number_start, y);
  number.Run({MoveTo(600, stop, y), MoveTo(400, stop, raised), Pause(1000),
              MoveTo(500, FromMiddle(layout.number_second_stop), raised), Pause(2000),
              MoveTo(0, 44000, corner_y)});
  UnfoldAndSettle(number, 80, 40);
}

void ShowMark(const Mark& mark, Text value, const RangeMarkOptions& options) {
  const Layout& layout = options.right_to_left ? kRightToLeft : kLeftToRight;
  const double y = ScreenHeight() / 2 + mark.above_middle;
  // The second line lies 36000 below the first, which leaves room for both marks in the corner.
  const double corner_y = ScreenHeight() - (options.second_line ? 91000 : 55000);
  FlyIcon(options.icon_is_button ? Button(kMarksStart, mark.icon, kPlayBase, mark.icon_picture)
                                 : Sprite(kMarksStart, mark.icon, kPlayBase, mark.icon_picture),
          y, corner_y);
  FlyPassingIcon(Sprite(kMarksStart, mark.passing_icon, kPlayBase, mark.passing_picture), y,
                 layout);
  FlyNumber(PictureLabel(kMarksStart, mark.number, kPlayBase, value, "num-range"), y,
            corner_y + 6000, layout);
}

void ShowVerdict(Text label, Text back_face, double distance) {
  const Unit unit = Node(back_face).Kept(data::Role).Int();
  // A distance equal to the range still counts as reached: a range of 500 covers 500 but not 501.
  const bool falls_short = distance > GetCompetitionRoleAttribute(unit, attribute::kRange);
  Label(kMarksStart, label, back_face, "", 18)
      .Anchor(0, 0)
      .Pos(56000, 30000)
      .Outline(2000)
      .Caption(GetClientShow(falls_short ? "PVPInfo040" : "PVPInfo041"))
      .Colour(falls_short ? "IC_024" : "SC_068");
}

}  // namespace

// The first skill with exactly three values wins; failing that, the last one has its gaps filled.
TextList FieldValues(std::optional<Tag> tag) {
  TextList values;
  for (const Skill skill : GetFieldTypeCarryingSkillList(global::CURRENT_FIELD.Int())) {
    if (tag && !GetSkillHasCompetitionTag(skill, *tag)) continue;
    // Only the part before the first "|" counts. A description of "300,400,600|x" gives 300, 400
    // and 600.
    values = StringToken(First(StringToken(GetSkillDescription(skill, 1), "|")), ",");
    if (values.size() == kPhaseCount) break;
  }
  // Fills up and cuts off alike: "300,400" becomes 300, 400, 500, a fourth value is dropped, and a
  // field without a matching skill gets 500 three times.
  values.resize(kPhaseCount, "500");
  return values;
}

void ShowRangeMark(Text distance, const RangeMarkOptions& options) {
  ShowMark(kRangeMark, distance, options);
}

void ShowHeightMark(Text height) { ShowMark(kHeightMark, height, {}); }

void ShowRangeVerdicts(Text distance) {
  const std::optional<double> number = StringToInt(distance);
  for (const std::string& back_face : global::BATTLE_UNIT_REVERSE.Strings()) {
    const Node label(back_face + "_RangeInfo", kMarksStart);
    // The last banner's verdict goes first, even when the distance is no number and no new one
    // follows.
    label.Remove();
    if (number) ShowVerdict(label, back_face, *number);
  }
}

}  // namespace sortie::battle
