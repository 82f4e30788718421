// The frames into which the amounts of money rise.
#include <optional>

#include "host/challenge_records.h"
#include "kit/item_tile.h"
#include "protocol/globals.h"
#include "ui/BattleUI/settlement/awards_page.h"

namespace sortie::battle_ui::settlement {
namespace {

// DrawStageMoney adds this to its result, so a change here also moves what waits for the money.
constexpr Millis kRiseTime = 500;
// Has the second frame to itself.
constexpr Fund kSecondFrameFund = 2;
// Listed after a ranked defeat even when it did not change.
constexpr Fund kAlwaysListedFund = 5;
constexpr Id kScoreType = 10;

// The layout of one frame. Rows start at row_y, below the view's origin, and come into sight by
// moving up by `rise` plus half an icon. The distances were set to work together, so change them
// as a group.
struct MoneyFrame {
  Text suffix;
  // Negative values put the frame below the middle of the screen.
  double above_centre;
  double view_anchor_y;
  double view_y;
  int show_zone;
  double first_x;
  // Numbers end and icons begin at nearly the same x. Icons step 2000 wider, so in kStageFrame the
  // second number ends at 188000 and its icon starts at 190000.
  double step;
  double row_y;
  double icon_scale;
  double rise;
  // When empty, the money icon is drawn without asking for a storage warning.
  std::optional<StorageWarning> warning;
  bool shows_losses = false;
};

// clang-format off
//                                   suffix           above  anchor  view  zone  first x    step   row y  icon   rise  warning
constexpr MoneyFrame kPlunderFrame{"_huobidikuang",  -35000,   0,   5000, 3, 162000, 110000, -40000, 75, 40000, {{{68000,      0}, 166}}, true};
constexpr MoneyFrame kStageFrame  {"_huobidikuang",   92000, 100, -19000, 4,  78000, 110000, -38000, 60, 60000, {{{68000, -14000}, 166}}};
constexpr MoneyFrame kFirstFrame  {"_huobidikuang1",  20000,   0, -19000, 3, 117000, 120000, -35000, 75, 60000, {{{48000, -12000}, 133}}};
constexpr MoneyFrame kSecondFrame {"_huobidikuang2", -80000,   0,   5000, 3, 178000, 120000, -40000, 75, 40000};
// clang-format on

Node DrawFrame(Millis time, const MoneyFrame& layout, const FundAwards& rows) {
  // Draws the frame, a locked view inside it that cuts off the waiting rows, and one number and
  // icon for each entry. An empty list still yields a frame.
  const Node frame = Sprite(time, kPage + layout.suffix, kPage, "zdjs-016")
                         .Pos(ScreenWidth() / 2, ScreenHeight() / 2 + layout.above_centre);
  const Node view(frame + "_huobi", time);
  CreateScrollView(time, view, frame, 400000, 60000, kBlankPicture, 400000, 60000);
  SetScrollViewDirection(time, view, 1);
  LockScrollViewDrag(time, view, true);
  SetScrollViewShowZone(time, view, layout.show_zone);
  view.Anchor(0, layout.view_anchor_y).Pos(0, layout.view_y);

  // One action, measured on the money icon, serves the whole list, so numbers and icons stay level
  // whatever picture a fund has.
  const UIAction rise = MoveBy(kRiseTime, 0, layout.rise + PictureHeight(FundIcon(kMoney)) / 2);
  for (int before = 0; const auto& [fund, amount] : rows) {
    // A negative amount brings its own minus sign, and a zero stands bare, but only where losses
    // are shown.
    const Text sign = layout.shows_losses && amount <= 0 ? "" : "+";
    const Node number = Label(time, Concat(view, "Num", before + 1), view, Concat(sign, amount), 24)
                            .Anchor(100, 50)
                            .Outline(2000)
                            .Pos(layout.first_x + before * layout.step, layout.row_y);
    const Node icon = Sprite(time, Concat(view, before + 1), view, FundIcon(fund))
                          .Anchor(0, 50)
                          .Scale(layout.icon_scale)
                          .Pos(layout.first_x + before * (layout.step + 2000), layout.row_y);
    if (fund == kMoney && layout.warning) WarnOfFullStorage(icon, *layout.warning);
    number.Run({rise});
    icon.Run({rise});
    ++before;
  }
  return frame;
}

FundAwards FundsWon() {
  FundAwards awards = FundsIn(global::BATTLE_AWARD_MONEY);
  std::erase_if(awards, [](FundAward award) { return award.amount <= 0; });
  return awards;
}

}  // namespace

void DrawPlunder() {
  FundAwards rows = FundsIn(global::BATTLE_AWARD_MONEY);
  // Losses stay in, unlike in FundsWon. A zero is dropped unless it belongs to kAlwaysListedFund,
  // and whatever is neither money nor score goes too.
  std::erase_if(rows, [](FundAward award) {
    const Id type = GetFundType(award.fund);
    return (award.amount == 0 && award.fund != kAlwaysListedFund) ||
           (type != kMoneyType && type != kScoreType);
  });
  DrawFrame(kPanelTime, kPlunderFrame, rows);
}

Millis DrawStageMoney() {
  const FundAwards rows = OfType(FundsWon(), kMoneyType);
  DrawFrame(kPanelTime, kStageFrame, rows);
  // Tells the caller when the last movement ends; without rows there is no rise to wait for.
  return rows.empty() ? kPanelTime : kPanelTime + kRiseTime;
}

FundAwards AwardedFunds(const AwardsPage& page) {
  // A replay takes its amounts from the stored record, unfiltered, since the battle globals are
  // not about the recorded fight. Other kinds get positive amounts only.
  if (page.kind != BattleKind::kRankedReplay) return FundsWon();
  return FundsOf(GetScrambleChallengeRecordSquenceLostResource(global::CURRENT_SCRAMBLE_ID.Int(),
                                                               kAttackerSequence));
}

void DrawMoneyPair(const AwardsPage& page, Millis time, const FundAwards& awards) {
  FundAwards first_rows;
  FundAwards second_rows;
  for (const FundAward award : OfType(awards, kMoneyType)) {
    (award.fund == kSecondFrameFund ? second_rows : first_rows).push_back(award);
  }
  const Node first = DrawFrame(time, kFirstFrame, first_rows);
  const Node second = DrawFrame(time, kSecondFrame, second_rows);
  // A stage battle has shown its money already.
  if (page.kind == BattleKind::kStage) {
    // The frames are hidden rather than skipped, so their nodes exist for each kind of battle.
    first.Hide();
    second.Hide();
  }
}

}  // namespace sortie::battle_ui::settlement
