// The system bulletin and the prompts that it switches. It is either plain, "window#POP#text", or a
// JSON object.
#include "base/calendar.h"
#include "base/json.h"
#include "base/optional_functions.h"
#include "base/text.h"
#include "host/crafts.h"
#include "host/params.h"
#include "host/shop.h"
#include "host/system.h"
#include "invoke/serving.h"
#include "kit/requests.h"
#include "kit/styles.h"

namespace sortie::invoke {
namespace {

constexpr Text kPopMark = "#POP#";
constexpr Style kRatingStyle = 2341;
constexpr Style kGiftPackStyle = 2351;

std::string BulletinKey(Text key) { return get_json_value(GetSystemBulletin(), key).String(); }

// "year-month-day" at the given time of day, or "year-month-day-hour-minute".
std::optional<Seconds> ReadDate(Text date, Id hour, Id minute) {
  const TextList parts = StringToken(date, "-");
  Id fields[] = {0, 0, 0, hour, minute};
  // Three parts or at least five are accepted; four would give an hour without its minute. With
  // three, the hour and minute passed in stay in place, so 2024-5-6 with 23 and 59 gives 23:59:00
  // on that day. Parts after the fifth are ignored.
  if (parts.size() != 3 && parts.size() < std::size(fields)) return std::nullopt;
  for (std::size_t index = 0; index < std::min(parts.size(), std::size(fields)); ++index) {
    const std::optional<double> number = StringToInt(parts[index]);
    if (!number) return std::nullopt;
    fields[index] = ToId(*number);
  }
  return CreateTime(fields[0], fields[1], fields[2], fields[3], fields[4], 0);
}

// "begin===end", both included. A malformed window never holds.
bool HoldsNow(Text window) {
  // The begin defaults to the start of its day and the end to 23:59 of its day, so one date on
  // both sides covers that day up to 23:59:00.
  const TextList dates = StringToken(window, "===");
  const std::optional<Seconds> begin = ReadDate(getValue(dates, 1), 0, 0);
  const std::optional<Seconds> end = ReadDate(getValue(dates, 2), 23, 59);
  const Seconds now = GetCurrentTime();
  return begin && end && *begin <= now && now <= *end;
}

// Compares the first two parts as text and ignores the rest. Version 1.2.3 runs "1.2", while
// 1.20.3 does not.
bool RunsVersion(Text major_and_minor) {
  const TextList parts = StringToken(GetSystemVersionCode(), "%.");
  return parts.size() >= 2 && Concat(parts[0], ".", parts[1]) == major_and_minor;
}

// The key differs by server and account and the value carries the version, so a rating given for
// one version does not count for the next.
bool HasRated(Text version) {
  const std::string key = Concat(ServerAndAccount(), "_PINGJIA");
  return GetStorageKeyValue(key) == Concat(version, "YES");
}

// As the host stores it: without leading zeros, so January 11 equals November 1.
std::string DayStamp(Seconds time) { return Concat(GetYear(time), GetMonth(time), GetDay(time)); }

}  // namespace

void BulletinText() {
  // A JSON bulletin supplies its text under this key. If that gives nothing, the whole bulletin is
  // taken, and the text after the mark is cut out when there is one.
  std::string text = BulletinKey("bulletin");
  if (text.empty()) text = GetSystemBulletin();
  const TextList pieces = StringToken(text, kPopMark);
  Reply(pieces.size() > 1 ? pieces[1] : text);
}

void BulletinInWindow() {
  const TextList pieces = StringToken(GetSystemBulletin(), kPopMark);
  // In the plain form the window stands before the mark; without a mark it is read from the JSON
  // object.
  Reply(HoldsNow(pieces.size() > 1 ? pieces.front() : BulletinKey("WITHINTIME")));
}

void ShowRatingPrompt() {
  // This one value is used twice: the running version must match it, and an earlier rating must
  // have been given for it.
  const std::string version = PackageValue("REVIEW_VERSION");
  Reply(GetCraftLv(kCommanderCraft) >= LastItem(kRatingStyle, "BEGINLV").Ratio() &&
        BulletinKey("EVALUATE") == "OPEN" && !PackageValue("REVIEW_URL").empty() &&
        RunsVersion(version) && !HasRated(version));
}

void ShowGiftPackOffer() {
  IdList offered;
  for (const StyleItem pack : ItemsOf(kGiftPackStyle)) {
    // Windows may overlap. Each pack whose window holds replaces the list before it, so the last
    // one in item order decides, even if its own list is empty.
    if (HoldsNow(BulletinKey(pack.ModeCode()))) offered = GetCommodityFromTag(pack.SubTag());
  }
  // The first commodity speaks for the pack, and one unmet show demand hides the offer.
  Reply(!offered.empty() && GetCommodityShowDemand(offered.front(), kAnyKind, kUnmetOnly).empty());
}

void ShowBulletinPopup() {
  const bool plain = GetSystemBulletin().find(kPopMark) != std::string::npos;
  // Only a JSON bulletin with exactly this value is limited to once a day; a plain one is shown on
  // every call.
  const bool once_a_day = !plain && BulletinKey("ONCETIME") == "TURE";
  // This compares the stored day and does not write it, so asking again gives the same answer
  // until the stored value changes.
  Reply(!once_a_day || GetStorageKeyValue("GonggaoTime") != DayStamp(GetCurrentTime()));
}

}  // namespace sortie::invoke
