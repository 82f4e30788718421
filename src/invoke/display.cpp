// Numbers, funds and appearances turned into what a screen shows.
#include "base/numbers.h"
#include "base/text.h"
#include "host/crafts.h"
#include "host/funds.h"
#include "host/models.h"
#include "invoke/serving.h"
#include "kit/durations.h"
#include "kit/styles.h"
#include "protocol/game_ids.h"

namespace sortie::invoke {
namespace {

constexpr Style kLoadingTipStyle = 1000;
constexpr Craft kHeadCraft = 43502;

// The n-th threshold goes with the n-th result, whichever styles they stand in.
StyleItems GradeThresholds() { return ItemsOf(GetArrangedStyleFromTag(kGradeTableTag), "SCORE"); }
StyleItem GradeResult(Id position) {
  return getValue(ItemsOf(GetArrangedStyleFromTag(kGradeTableTag), "LETTER_RESULT"), position);
}

// The tags of the craft's trend lead to styles, and the last item there with the given mode code
// supplies the picture.
std::string HeadPicture(Text mode_code) {
  const IdList tags = GetCraftTrendTags(GetCraftTrend(kHeadCraft));
  return LastItem(FirstStylesOfTags(tags), mode_code).Picture();
}

}  // namespace

void DurationTextShort() { Reply(ShortDurationText(Input().Number())); }
void DurationTextLong() { Reply(LongDurationText(Input().Number())); }
void DurationTextLongAlt() {
  Reply(slot::kDurationText, LongDurationText(Input(slot::kDuration).Number()));
}

// A span of 93784 seconds gives 4, 3, 2 and 1, for 1 day, 2 hours, 3 minutes and 4 seconds. The
// seconds are not rounded down, so a fraction stays in the first entry.
void DurationParts() {
  const double span = Input().Number();
  const bool has_hours = span >= kSecondsPerHour;
  const double within_hour = has_hours ? std::fmod(span, kSecondsPerHour) : span;
  Reply(std::vector<double>{
      std::fmod(span, kSecondsPerMinute),
      std::floor(within_hour / kSecondsPerMinute),
      has_hours ? std::floor(std::fmod(span, kSecondsPerDay) / kSecondsPerHour) : 0,
      has_hours ? std::floor(span / kSecondsPerDay) : 0,
  });
}

void EquipmentLevelInfo() {
  const IdList styles = FundStyles(Input(slot::kFirst).Int());
  TextList icons;
  for (const StyleItem type : ItemsOf(styles, "EQUTYPE")) icons.push_back(type.Picture());

  const StyleItem level = LastItem(styles, "EQULEVEL");
  // Without a level item only the icons are answered, and the slots for badge and level are left
  // out.
  if (!level) return Reply(slot::kSecond, icons);
  ReplyAll({{slot::kFirst, Concat("S", level.Ratio())},
            {slot::kSecond, icons},
            {slot::kThird, level.Ratio()}});
}

void IsSeniorFund() {
  Reply(slot::kSenior, Contains(GetRoleFundTags(Input(slot::kItem).Int()), kSeniorItemTag));
}

void FundSourceStyles() {
  Reply(slot::kSecond, SubStyles(ItemsOf(FundStyles(Input(slot::kFirst).Int()), "GETWAY")));
}

// Counts the thresholds reached, so it differs from the battle grade when they are out of order.
void GradeTextForScore() {
  const double score = Input(slot::kGrade).Number();
  // A score of 0 reaches nothing, even where a threshold is 0. With thresholds 0, 50 and 80, a
  // score of 60 reaches two and so takes the second result.
  const Id reached = std::ranges::count_if(GradeThresholds(), [score](StyleItem threshold) {
    return score > 0 && threshold.Ratio() <= score;
  });
  Reply(slot::kGrade, GradeResult(reached).Words());
}

// The highest threshold not above the score wins, wherever it stands in the list, and the first of
// equal ones is kept. Starting from -1 lets a threshold of 0 win. A score below them all leaves
// "LOSE" and no picture.
void BattleGradeForScore() {
  const double score = Input(slot::kScore).Number();
  double best = -1;
  std::string picture;
  std::string code = "LOSE";
  Id position = 0;
  for (const StyleItem threshold : GradeThresholds()) {
    // Counted before anything is skipped, because the position also selects the matching result.
    ++position;
    if (threshold.Ratio() > score || threshold.Ratio() <= best) continue;
    best = threshold.Ratio();
    picture = GradeResult(position).Picture();
    code = threshold.FilterCode();
  }
  ReplyAll({{slot::kGradePicture, picture}, {slot::kGradeCode, code}});
}

// Values below 1 are raised to 1, so 0, 1 and 2 give one star, 3 gives two and 4 gives three.
void StarsForValue() { Reply(getValue(IdList{1, 1, 2, 3}, std::max<Id>(Input().Int(), 1))); }

void AppearanceIconForCode() {
  const BoxList inputs = getCurrentInvokeParams(kPrimarySlot);
  const Style style = GetAppearaceArrangedStyleId(getValue(inputs, 1).Int());
  const std::string code = getValue(inputs, 2).String();
  std::string picture;
  for (const StyleItem mark : ItemsOf(SubStyles(ItemsOf(style, "MBT_MARK")))) {
    // The last mark with the code wins, and the picture stays empty when none has it.
    if (mark.ModeCode() == code) picture = mark.Picture();
  }
  Reply(picture);
}

void CraftHeadPicture() { Reply(HeadPicture("HEAD_PIC")); }
void CraftHeadSteam() { Reply(HeadPicture("HEAD_STEAM")); }

void RandomLoadingTip() {
  const Id level = GetCraftLv(kCommanderCraft);
  TextList tips;
  for (const StyleItem tip : ItemsOf(kLoadingTipStyle, "LOADINGTIPS")) {
    const auto [lowest, highest] = tip.Pos();
    // Both ends belong to the range: a tip for 10 to 20 can still be picked at level 20.
    if (lowest <= level && level <= highest) tips.push_back(tip.Words());
  }
  Reply(slot::kLoadingTip, PickRandom(tips));
}

}  // namespace sortie::invoke
