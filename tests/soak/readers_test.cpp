
/*
 * Feeds damaged text to the functions that read JSON, URLs, expressions, identity numbers, hex
 * boxes, bulletins and scenario files. Feed picks a valid or nearly valid sample, Mutate makes a
 * few random edits, and the reader given by the test must get through the result. Where a rule
 * holds for damaged input too, such as a round trip, the test checks that as well.
 */
#include "base/evaluator.h"
#include "base/identity_number.h"
#include "base/json.h"
#include "base/serial_params.h"
#include "base/url.h"
#include "headless/scenario/scenario.h"
#include "headless/system.h"
#include "protocol/invoke_ids.h"
#include "tests/soak/soak.h"
#include "tests/support/host_test.h"

namespace sortie::headless {
namespace {

constexpr Text kSplinters[] = {"\"",         "\\",      "{",   "}",       "[",
                               "]",          "(",       ":",   ",",       "-",
                               "%",          "^",       "=",   "===",     "#POP#",
                               "null",       "1e999",   "-1",  "0",       "99999999999999999999",
                               "2147483648", "0.5",     "\\u", "\\ud800", "\xff",
                               "X",          "ffffffff"};

std::string Mutate(std::string text, Dice& dice) {
  for (int edits = dice.Between(1, 3); edits > 0; --edits) {
    // The extra one allows a position at the very end, which erase, replace, insert and substr
    // accept, and keeps the range from being empty when the text is.
    const std::size_t at = dice.Below(text.size() + 1);
    const std::size_t length = dice.Below(8);
    switch (dice.Below(5)) {
      case 0:
        text.erase(at, length);
        break;
      case 1:
        text.replace(at, 1, 1, static_cast<char>(dice.Below(256)));
        break;
      case 2:
        text.replace(at, 1, 1, static_cast<char>('0' + dice.Below(10)));
        break;
      case 3:
        text.insert(at, dice.Pick(kSplinters));
        break;
      default:
        const std::string piece = text.substr(at, length);
        // One time in twenty the piece is repeated 2000 times, so a single "[" becomes nesting
        // 2000 deep.
        for (int copies = dice.OneIn(20) ? 2000 : 1; copies > 0; --copies) text.insert(at, piece);
    }
  }
  return text;
}

// Surviving is most of the test: the sanitizers watch every read.
template <class Read>
void Feed(const TextList& samples, Read read) {
  // The fixed seed gives the same mutants on each run, so a failure can be repeated.
  Dice dice(1);
  for (int i = 0; i < Share(100'000) && !::testing::Test::HasFailure(); ++i)
    read(Mutate(dice.Pick(samples), dice));
}

class ReaderSoak : public HostTest {
 protected:
  ReaderSoak()
      : HostTest({"invoke"},
                 R"({"styles": {"2351": {"items": [{"mode": "GIFT", "sub_tag": 5}]}}})") {}
};

TEST_F(ReaderSoak, Json) {
  Feed({R"({"a": "x[1]\"y\u00e9", "b": {"c": -2.5e3, "d": true}, "e": null})"},
       [](const std::string& text) {
         if (!json(text)) {
           EXPECT_THAT(get_json_keys(text), IsEmpty()) << text;
         }
       });
}

TEST_F(ReaderSoak, Urls) {
  Feed({"a%20b%2Fc%e4%B8%80+%"}, [](std::string text) {
    EXPECT_LE(urlDecode(text).size(), text.size());
    // Spaces are dropped first, so the round trip is claimed only for text without them.
    std::erase(text, ' ');
    EXPECT_EQ(urlDecode(urlEncode(text)), text);
  });
}

TEST_F(ReaderSoak, Expressions) {
  Feed({"return -(1.5e2 + 2) ^ -3 % (7 / 0) * 4;"},
       [](const std::string& text) { evaluate_value(text); });
}

TEST_F(ReaderSoak, IdentityNumbers) {
  Feed({"11010519491231002X"}, [](const std::string& text) {
    // The single & runs both checks on each text, where && would skip checkSum whenever the first
    // one fails.
    const bool parts_hold = isAllNumberOrWithXInEnd(text) & checkSum(text);
    isBirthDate(text);
    if (verifyIDCard(text)) {
      EXPECT_TRUE(parts_hold && text.size() == 18) << text;
    }
  });
}

TEST_F(ReaderSoak, HexBoxes) {
  Feed({EncryptDataToHexString(BoxList{2.5, "text", true, IdList{7}})},
       [](const std::string& text) {
         // A mutant may decode to a different box than the sample, so the round trip starts from
         // whatever box came out, not from the text.
         const Box box = HexStringToEncryptData(text);
         EXPECT_EQ(HexStringToEncryptData(EncryptDataToHexString(box)), box) << text;
       });
}

TEST_F(ReaderSoak, BulletinWindows) {
  // Keeps the timeline from growing with two invocations for each mutant.
  Service<Timeline>().recording = false;
  Feed({"2021-1-1-8-30===2030-12-31#POP#news",
        R"({"WITHINTIME":"2021-1-1===2030-2-1-9-0","GIFT":"2021-1-1===2030-1-1"})"},
       [](const std::string& text) {
         Service<System>().bulletin = text;
         for (InvokeId id : {INVOKE_BULLETIN_IN_WINDOW, INVOKE_SHOW_GIFT_PACK_OFFER})
           EXPECT_TRUE(runInvokeModule(id, {}).succeeded);
       });
}

TEST(ScenarioSoak, AMutatedFilePlaysOrIsRefusedWithItsPlace) {
  const TextList samples = {
      R"({"world": {"modules": ["invoke"], "seed": 3, "calendar": {"time": 1600000000}, "pictures": {"*": [10, 20]},
            "funds": {"1": {"amount": 300, "bound": 500}}, "crafts": {"1": {"level": 4}},
            "rules": {"70": {"tags": [500], "seconds": 60, "costs": [{"fund": 1, "value": 200}]}}},
          "steps": [{"note": "n"}, {"place": "a", "on_click": "MOUSE 5", "data": {"k": [1, "x"]}}, {"click": "a"},
            {"wait": 100}, {"invoke": 10, "slots": {"50000": 3700}}, {"expect": "MOUSE 5", "at": 0},
            {"call": "IntToFormatString", "in": "invoke", "args": [7, 3]}, {"expect_node": "a", "x": 0}]})",
      R"({"world": {"modules": ["Competition"], "units": {"1": {"MAXHP": 90}, "7": {"HP": 50}}},
          "steps": [{"battle": {"record": [{"turn": 5}, {"action": 1, "hit": 7, "damage": 60, "quality": ["fatal"]}]}},
            {"wait": "idle"}]})"};
  const auto play = [](const std::string& text) {
    Host host;
    PlayScenario(host, Input::FromText(text, "mutant.json"));
  };
  // The untouched samples have to play, or the loop below could pass with each mutant refused for
  // a fault in the sample itself.
  for (const std::string& sample : samples) ASSERT_NO_THROW(play(sample));
  Feed(samples, [&](const std::string& text) {
    // BadInput is the only exception accepted, and its message must start with the file name given
    // to FromText; another type escapes and fails the test.
    try {
      play(text);
    } catch (const BadInput& error) {
      EXPECT_TRUE(Text(error.what()).starts_with("mutant.json: ")) << error.what();
    }
  });
}

}  // namespace
}  // namespace sortie::headless
