// Under each side's rows: how much of the other side's HP it destroyed.
#include "base/lists.h"
#include "host/texts.h"
#include "protocol/globals.h"
#include "ui/BattleUI/settlement/result_page.h"

namespace sortie::battle_ui::settlement {
namespace {

constexpr Millis kAppear = 200;
constexpr Millis kFadeTime = 1500;
// 200 + 1500 = 1700 ms: the bar is created and starts to fill only when the other parts have faded
// in.
constexpr Millis kFillStart = kAppear + kFadeTime;
constexpr Millis kFullRun = 1000;
constexpr Text kBasePicture = "zdjs-013";

// The look of one bar, kept apart from its place, because in the replay of a record the two sides
// exchange styles while the layouts stay.
struct BarStyle {
  Text frame;
  Text fill;
  Text tank;
  Text caption;
  Text caption_colour;
};
constexpr BarStyle kPlayersBar{"zdjs-010", "zdjs-009", "zdjs-008", "BattleInfo001", "SC_007"};
constexpr BarStyle kOpponentsBar{"zdjs-007", "zdjs-006", "zdjs-005", "BattleInfo002", "SC_008"};

// The place of one side's bar. bar_x serves both the frame sprite and the progress bar, which must
// lie exactly on each other.
struct BarLayout {
  Text side;
  double view_x;
  double bar_x;
  double tank_x;
  double caption_x;
  double caption_size;
};

// The nodes that a caller still has to adjust for its own side after DrawBar.
struct DamageBar {
  Node view;
  Node caption;
  Node bar;
};

// Gives a share from 0 to 1. Units with 100 and 300 full HP that have 50 and 150 left give (400 -
// 200) / 400 = 0.5.
double ShareDestroyed(GlobalKey units, GlobalKey full_hp, GlobalKey remaining_hp) {
  // The number of units comes from the units list and is used for both sums, so the two HP lists
  // are read over the same places, counted from 1.
  const auto total = [count = GetArraySize(units.List())](const BoxList& values) {
    double sum = 0;
    for (Id unit = 1; unit <= count; ++unit) sum += getValue(values, unit).Number();
    return sum;
  };
  const double full = total(full_hp.List());
  // With no units, or no HP on record, the share is 0 instead of a division by zero.
  return full == 0 ? 0 : (full - total(remaining_hp.List())) / full;
}

// Expects a percentage, not a share. The tank and the progress bar are children of base and the
// caption is a child of the tank, so moving base carries the whole group.
DamageBar DrawBar(const BarLayout& layout, const BarStyle& style, double percent) {
  const Node view(layout.side + kDamageView);
  CreateScrollView(0, view, kPage, 480000, 200000, kBlankPicture, 480000, 200000);
  LockScrollViewDrag(0, view, true);
  view.Anchor(0, 0).Pos(layout.view_x, 0);

  const Node base =
      Sprite(0, layout.side + "_xuetiaodi", view, kBasePicture).Anchor(0, 0).Pos(70000, -62000);
  const Node frame =
      Sprite(0, base + "_xuewaikuang", base, style.frame).Anchor(0, 0).Pos(layout.bar_x, 3500);
  const Node tank = Sprite(0, base + "_tank", base, style.tank).Pos(layout.tank_x, 30000);
  const Node caption =
      Label(0, tank + "_text", tank, GetClientShow(style.caption), layout.caption_size)
          .Colour(style.caption_colour)
          .Pos(layout.caption_x, 3000)
          .Outline(3000);
  // All four parts are made at time 0 but stay invisible until kAppear, when they fade in
  // together.
  for (const Node& part : {base, frame, tank, caption}) {
    part.Opacity(0).At(kAppear).Run({FadeIn(kFadeTime)});
  }
  // Lifts the group from -62000 to 38000. The move ends at 1200 ms, well before the bar is added
  // at 1700.
  base.At(kAppear).Run({MoveBy(1000, 0, 100000)});

  const Node bar = ProgressBar(kFillStart, base + "_jindutiao", base, style.frame, style.fill)
                       .Anchor(0, 0)
                       .Pos(layout.bar_x, 3500);
  SetProgressBarMovieWithSetMod(kFillStart, bar, 0, percent, kFullRun, false);
  return {view, caption, bar};
}

}  // namespace

// In the replay of a record the player is the defender, on the right.
double DrawOwnDamageBar(BattleKind kind) {
  // The player's bar measures the losses of the right side. The factor is 99, so a share of 0.5
  // gives 49.5 and total destruction 99.
  const double percent =
      ShareDestroyed(global::RIGHT_OUTLOOK, global::RIGHT_HP, global::RIGHT_HPREMAIN) * 99;
  const DamageBar drawn =
      DrawBar({.side = kOwnSide,
               .view_x = 50000,
               .bar_x = 20000,
               .tank_x = -16000,
               .caption_x = 30000,
               .caption_size = 17},
              kind == BattleKind::kRankedReplay ? kOpponentsBar : kPlayersBar, percent);
  SetLabelStrokeColor(0, drawn.caption, "IC_002");
  return percent;
}

// The mirror of the own bar: it measures the left side's losses with a factor of 100, and the
// calls after DrawBar set the view's direction and reverse the filling.
double DrawEnemyDamageBar(BattleKind kind) {
  const double percent =
      ShareDestroyed(global::LEFT_OUTLOOK, global::LEFT_HP, global::LEFT_HPREMAIN) * 100;
  const DamageBar drawn =
      DrawBar({.side = kEnemySide,
               .view_x = 600000,
               .bar_x = 4000,
               .tank_x = PictureWidth(kBasePicture) + 21000,
               .caption_x = 40000,
               .caption_size = 20},
              kind == BattleKind::kRankedReplay ? kPlayersBar : kOpponentsBar, percent);
  SetScrollViewDirection(0, drawn.view, 1);
  SetScrollViewShowZone(0, drawn.view, 3);
  // Sent at kFillStart because the bar does not exist before that moment.
  SetProgressBarReverseShow(kFillStart, drawn.bar, true);
  return percent;
}

// Pass the percentage that the draw function returned: the running time is asked for with the same
// percentage and full run as the movie, so the two agree.
Millis DamageBarFilledAt(double percent) {
  return kFillStart + GetProgressBarMovieTime(0, percent, kFullRun);
}

}  // namespace sortie::battle_ui::settlement
