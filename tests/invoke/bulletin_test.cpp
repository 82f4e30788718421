/*
 * Checks how a bulletin text, together with the clock, the stored values and the app's version,
 * decides what is shown: the text itself, a popup, a rating prompt or a gift pack. The bulletin is
 * either plain text divided by #POP# or a JSON object, and time windows are written as two dates
 * joined by ===. The fixture sets the clock to noon on 11 January 2021, and the windows in the
 * tests are placed around that moment.
 */
#include "base/calendar.h"
#include "headless/system.h"
#include "tests/invoke/invoke_test.h"

namespace sortie::headless {
namespace {

struct InvokeBulletin : InvokeTest {
  InvokeBulletin() { SetClock(CreateTime(2021, 1, 11, 12, 0, 0)); }

  static void SetClock(Seconds time) { World(Concat(R"({"calendar": {"time": )", time, "}}")); }
  // Stores the bulletin before asking. It stays in place, so a plain Ask afterwards is answered
  // from the same text.
  static Box With(Text bulletin, InvokeId id) {
    Service<System>().bulletin = bulletin;
    return Ask(id);
  }
};

TEST_F(InvokeBulletin, TextAndWindowAreReadFromEitherForm) {
  // The text is the part between the first and second #POP#, even when what comes before is no
  // window. In the last row both windows hold, yet the answer is false: a bulletin inside JSON
  // that carries its own window is not in window.
  const std::tuple<Text, Text, bool> kCases[] = {
      {"", "", false},
      {"news", "news", false},
      {"2021-1-11===2021-1-11#POP#news#POP#more", "news", true},
      {"2021-1-11#POP#news", "news", false},
      {R"({"bulletin":"news","WITHINTIME":"2021-1-1===2021-2-1"})", "news", true},
      {R"({"bulletin":"2021-1-1===2021-2-1#POP#news","WITHINTIME":"2021-1-1===2021-2-1"})", "news",
       false}};
  for (const auto& [bulletin, text, in_window] : kCases) {
    EXPECT_EQ(With(bulletin, INVOKE_BULLETIN_TEXT), text) << bulletin;
    EXPECT_EQ(Ask(INVOKE_BULLETIN_IN_WINDOW), in_window) << bulletin;
  }
}

TEST_F(InvokeBulletin, AWindowHoldsBothItsEndsAndAMalformedOneNeverDoes) {
  // The first window starts and ends at the very minute of the clock, and its extra sixth field is
  // ignored. A date with two or four fields, or with a month that is no number, makes the window
  // malformed.
  const std::pair<Text, bool> kWindows[] = {{"2021-1-11-12-0===2021-1-11-12-0-x", true},
                                            {"2021-1-11-12-1===2021-2-1", false},
                                            {"2021-1-1===2021-1-11-11-59", false},
                                            {"2021-1===2021-2-1", false},
                                            {"2021-1-1===2021-2-1-5", false},
                                            {"2021-x-1===2021-2-1", false}};
  for (const auto& [window, holds] : kWindows) {
    EXPECT_EQ(With(Concat(window, "#POP#"), INVOKE_BULLETIN_IN_WINDOW), holds) << window;
  }
  // An end without a time lasts until 23:59:00 of that day, so one second later the window is
  // over.
  for (const int second : {0, 1}) {
    SetClock(CreateTime(2021, 1, 11, 23, 59, second));
    EXPECT_EQ(With("2021-1-11===2021-1-11#POP#", INVOKE_BULLETIN_IN_WINDOW), second == 0);
  }
}

TEST_F(InvokeBulletin, ThePopupCanBeLimitedToOnceADayStamp) {
  EXPECT_EQ(With(R"({"ONCETIME":"TURE"})", INVOKE_SHOW_BULLETIN_POPUP), true);
  // The stamp is year, month and day written without padding. With it stored for today the popup
  // stays away, but only for the value spelled TURE: TRUE sets no limit, and neither does a
  // bulletin that contains #POP#.
  SetStorageKeyValue("GonggaoTime", "2021111");
  EXPECT_EQ(Ask(INVOKE_SHOW_BULLETIN_POPUP), false);
  EXPECT_EQ(With(R"({"ONCETIME":"TRUE"})", INVOKE_SHOW_BULLETIN_POPUP), true);
  EXPECT_EQ(With(R"({"ONCETIME":"TURE","bulletin":"#POP#"})", INVOKE_SHOW_BULLETIN_POPUP), true);
}

TEST_F(InvokeBulletin, TheRatingPromptNeedsAllItsConditions) {
  // The world below meets every condition, and each row breaks one. A level of 5 is enough because
  // the last BEGINLV item says 5, not 9. Version 1.2 matches 1.2.30 but not 1.20.3, so whole parts
  // are compared and not just leading characters.
  const std::pair<Text, bool> kChanges[] = {
      {"{}", true},
      {R"({"crafts": {"1": {"level": 4}}})", false},
      {R"({"system": {"bulletin": "{\"EVALUATE\":\"SHUT\"}"}})", false},
      {R"({"package": "REVIEW_VERSION:1.2"})", false},
      {R"({"system": {"version": "1.20.3"}})", false},
      {R"({"system": {"version": "1"}, "package": "REVIEW_URL:u|REVIEW_VERSION:1."})", false},
      {R"({"storage": {"east_77_PINGJIA": "1.2YES"}})", false}};
  for (const auto& [change, shown] : kChanges) {
    Restart();
    World(
        R"({"package": "REVIEW_URL:u|REVIEW_VERSION:1.2", "storage": {"AREA_CODE": "east", "east_77_PINGJIA": "1.1YES"},
      "system": {"version": "1.2.30", "account": "77", "bulletin": "{\"EVALUATE\":\"OPEN\"}"}, "crafts": {"1": {"level": 5}},
      "styles": {"2341": {"items": [{"mode": "BEGINLV", "ratio": 9}, {"mode": "BEGINLV", "ratio": 5}]}}})");
    World(change);
    EXPECT_EQ(Ask(INVOKE_SHOW_RATING_PROMPT), shown) << change;
  }
}

TEST_F(InvokeBulletin, TheLastHoldingWindowPicksTheGiftPack) {
  World(
      R"({"styles": {"2351": {"items": [{"mode": "OPEN", "sub_tag": 1}, {"mode": "LOCKED", "sub_tag": 2}, {"mode": "NONE", "sub_tag": 3}]}},
    "commodities": {"8": {"tags": [2], "demands": [{"craft": 1}]}, "9": {"tags": [1, 2]}}})");
  // OPEN always holds and leads to tag 1, which commodity 9 offers. A past or malformed LOCKED
  // window leaves that choice alone. A holding one moves on to tag 2, where commodity 8 comes
  // first and has an unmet demand, although 9 carries that tag too. Tag 3, chosen by NONE, has no
  // commodity.
  const std::pair<Text, bool> kLaterWindows[] = {{R"("LOCKED":"2020-1-1===2020-2-1")", true},
                                                 {R"("LOCKED":"2021-1===2021-2-1")", true},
                                                 {R"("LOCKED":"2021-1-1===2021-2-1")", false},
                                                 {R"("NONE":"2021-1-1===2021-2-1")", false}};
  for (const auto& [later, offered] : kLaterWindows) {
    EXPECT_EQ(
        With(Concat(R"({"OPEN":"2021-1-1===2021-2-1",)", later, "}"), INVOKE_SHOW_GIFT_PACK_OFFER),
        offered)
        << later;
  }
}

}  // namespace
}  // namespace sortie::headless
