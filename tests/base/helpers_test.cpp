// The library's helpers, called by name as a host would.
#include <cmath>
#include <set>

#include "base/calendar.h"
#include "base/evaluator.h"
#include "base/identity_number.h"
#include "base/json.h"
#include "base/serial_params.h"
#include "base/text.h"
#include "tests/support/call_tables.h"
#include "tests/support/host_test.h"

namespace sortie::headless {
namespace {

class Helpers : public HostTest {
 protected:
  // Calls by name go to this module, whatever module the base class is given.
  static constexpr Text kModule = "ui/BuildingUI";
  Helpers() : HostTest({"ComputeValue"}) {}

  static void Expect(Text function, const std::vector<CallCase>& cases) {
    ExpectCalls(kModule, function, cases);
  }
  static Value Call(Text function, const Values& arguments) {
    // at() throws when the call returned no value, so a failed call cannot be read as a result.
    return CallByName(kModule, function, arguments).values.at(0);
  }
};

TEST_F(Helpers, EditorArrayCountsItsFirstRunAndReadsItsDefaultElsewhere) {
  EditorArray array = GetEmptyArray();
  // Index 1 holds false and index 4 stays empty. The count starts at 1 and stops at the first gap,
  // so it gives 3; element 0 is left out, and false still counts as an element.
  for (Id index : {0, 1, 2, 5, 3, 6}) array.Store(index, index != 1);
  EXPECT_EQ(GetArraySize(array), 3);
  Expect("getValue", {{{array, 4}, {}}, {{array, 0}, {true}}});

  // The default answers for any index that holds nothing, including -1, 1.5 and no index at all.
  // Index 1 keeps its own false, since a stored false is not a gap.
  array.Store(kDefaultElement, "none");
  Expect("getValue", {{{array, 1}, {false}},
                      {{array, 4}, {"none"}},
                      {{array, -1}, {"none"}},
                      {{array, 1.5}, {"none"}},
                      {{array}, {"none"}}});
  // This is a second handle to the same array, not a copy. Storing 4 closes the gap and makes the
  // run 1 to 6; storing nothing at 3 removes that element and cuts the run to 2, while 6 can still
  // be read.
  EditorArray same = array;
  same.Store(4, true);
  EXPECT_EQ(GetArraySize(array), 6);
  same.Store(3, {});
  EXPECT_EQ(GetArraySize(array), 2);
  EXPECT_EQ(getValue(array, 6), true);
}

TEST_F(Helpers, CopiesAreDeepAndKeepTheDefaultAndElementZero) {
  Table inner({1, 2});
  EditorArray source({"a", inner});
  source.Store(0, "zero");
  source.Store(kDefaultElement, "");

  const EditorArray longer = ArrayAppend(source, "c");
  // Changing the inner table after the append shows whether the copy is deep: longer must still
  // hold 1 and 2. Body() lists the elements from 1 on, so "zero" and the default are read by index
  // instead.
  inner.Store(1, 9);
  EXPECT_EQ(longer.Body(), (Values{"a", List({1, 2}), "c"}));
  EXPECT_EQ(getValue(longer, 0), "zero");
  EXPECT_EQ(getValue(longer, 7), "");
  EXPECT_EQ(GetArraySize(source), 2);
  // Appending nothing adds no element, and duplicating something that is not a table gives
  // nothing.
  EXPECT_EQ(ArrayAppend(source, {}), source);
  Expect("th_table_dup", {{{source}, {source}}, {{5}, {}}});
}

TEST_F(Helpers, SerialParamTableHoldsTheListItselfAndHandsOutCopies) {
  SerialParamTable table;
  const auto list = std::make_shared<BoxList>(BoxList{1, 2});
  setSerialParamTableItem(table, 50017, list);
  setSerialParamTableItem_Single(table, 50000, std::nullopt);
  const BoxList before = getSerialParamsTableItem(table, 50017);
  // The table shares this list, so the push shows up in later reads. The list read before it was a
  // copy and keeps its two elements.
  list->push_back(3);
  EXPECT_THAT(before, SizeIs(2));
  EXPECT_THAT(getSerialParamsTableItem(table, 50017), SizeIs(3));
  EXPECT_TRUE(isSerialParamTableHasKey(table, 50000));
  EXPECT_EQ(getSerialParamsTableItem_Single(table, 50000), Box());
  // A null list removes the key, unlike the nullopt stored under 50000, which keeps its key and
  // reads as an empty box.
  setSerialParamTableItem(table, 50017, nullptr);
  EXPECT_THAT(getSerialParamTableAllKeys(table), ElementsAre(50000));

  const Table by_name;
  EditorArray stored({7, 8});
  // Element 0 is not part of the stored list: 50002 reads back as 7 and 8, and its single value is
  // 7. A deleted key reads as an empty list, a key set without a value as an empty text.
  stored.Store(0, 6);
  Expect("setSerialParamTableItem",
         {{{by_name, 50002, stored}, {}}, {{by_name, 50003, stored}, {}}});
  Expect("setSerialParamTableItem_Single", {{{by_name, 50000}, {}}});
  Expect("delSerialParamTableItem", {{{by_name, 50003}, {}}});
  Expect("getSerialParamTableAllKeys", {{{by_name}, {List({50000, 50002})}}});
  Expect("getSerialParamsTableItem",
         {{{by_name, 50002}, {List({7, 8})}}, {{by_name, 50003}, {List({})}}});
  Expect("getSerialParamsTableItem_Single", {{{by_name, 50002}, {7}}, {{by_name, 50000}, {""}}});
}

TEST_F(Helpers, NumbersAreWrittenAndRead) {
  // Numbers are written with up to 14 significant digits. 1e14 would need 15, so it switches to an
  // exponent, as does anything below 0.0001.
  Expect("IntToString", {{{-7}, {"-7"}},
                         {{4294967295}, {"4294967295"}},
                         {{-0.5}, {"-0.5"}},
                         {{2.0 / 3}, {"0.66666666666667"}},
                         {{0.0001}, {"0.0001"}},
                         {{0.00001}, {"1e-05"}},
                         {{1e14}, {"1e+14"}}});
  // Blanks around the number and an exponent are accepted. Text that is not a number to its end
  // gives nothing, not 0.
  Expect("StringToInt", {{{" 2000"}, {2000}},
                         {{"-2.5e1 "}, {-25}},
                         {{""}, {}},
                         {{"12x"}, {}},
                         {{"inf"}, {}},
                         {{"+-1"}, {}}});
  Expect("StringAppend", {{{12.5, "%"}, {"12.5%"}}});
  // The minus sign counts towards the width, so -7 in 3 places has one zero. A number that is
  // already wider is not cut.
  Expect("IntToFormatString",
         {{{7, 3}, {"007"}}, {{-7, 3}, {"-07"}}, {{12345, 3}, {"12345"}}, {{7, -1}, {"7"}}});
  // The length of the digit text is the base: 255 with 16 digits is 15 * 16 + 15, hence "FF". Zero
  // yields no digits, and with fewer than two digits to choose from the result is empty, since
  // dividing by 1 would never bring the number down.
  Expect("numberToStrList", {{{255, "0123456789ABCDEF"}, {"FF"}},
                             {{10, "01"}, {"1010"}},
                             {{0, "01"}, {""}},
                             {{5, ""}, {""}},
                             {{5, "1"}, {""}}});
  // The decimal point keeps its place in the list as an empty entry.
  Expect("get_number_list", {{{305}, {List({3, 0, 5})}}, {{2.5}, {List({2, {}, 5})}}});
  Expect("percentOf", {{{-50, 3}, {-1.5}}});
  EXPECT_NEAR(*Call("MathCotRadian", {Call("AngleToRadian", {60})}).As<double>(), 1 / std::sqrt(3),
              1e-12);
}

TEST_F(Helpers, TextsAreSplitAndNamesTakenApart) {
  // The separator is a pattern: "%." is a plain dot, while "." matches any character and splits
  // "ab" into three empty pieces. Matching goes from the left, so "====" cut by "===" leaves one
  // "=" behind. An empty separator returns the text whole.
  Expect("StringToken", {{{"_a__b_", "_"}, {List({"", "a", "", "b", ""})}},
                         {{"", ","}, {List({""})}},
                         {{"a====b", "==="}, {List({"a", "=b"})}},
                         {{"1.2.30", "%."}, {List({"1", "2", "30"})}},
                         {{"ab", "."}, {List({"", "", ""})}},
                         {{"abc", ""}, {List({"abc"})}}});
  Expect("stringICompare", {{{"yes", "YeS"}, {true}}, {{"yes", "yes "}, {false}}});
  // The result is not simply the numeral at the end: "Volley II" gives 5 while "Tiger II" gives 0.
  Expect("get_skill_level", {{{"aim IX"}, {9}},
                             {{"aim XI"}, {0}},
                             {{"Volley II"}, {5}},
                             {{"Tiger II"}, {0}},
                             {{""}, {0}}});
  Expect("get_nake_name", {{{"Vixen IX"}, {"ixen "}}});
  Expect("get_player_first_name", {{{"a·b·c"}, {"a"}}, {{"·b"}, {""}}, {{"ab"}, {"ab"}}});
  Expect("get_absorbed_capsule", {{{6001, 2}, {Object({{"id", 6001}, {"generate", 2}})}}});
  Expect("ResourceGrayCovert", {{{"zdjm-029"}, {"zdjm-029_blk"}}});

  // There is a "Night_Hi" but no "Day_Hi", so the second call falls back to the plain key.
  World(R"({"texts": {"Hi": "Hello {1}", "Night_Hi": "Evening {1}"}})");
  Expect("GetClientShowPrefixPrior", {{{"Hi", List({"Ann"}), "Night"}, {"Evening Ann"}},
                                      {{"Hi", List({"Ann"}), "Day"}, {"Hello Ann"}}});
}

TEST_F(Helpers, EvaluatorTakesArithmeticAndNothingElse) {
  // The remainder rounds down, so 7 % -3 is 7 - 9 = -2. Powers bind tighter than the sign, which
  // makes -2^2 equal -4, and group from the right: 2^3^2 is 2^9.
  const std::pair<Text, double> kSums[] = {{"return 7/2", 3.5},       {"return 7 % -3", -2},
                                           {"return -2^2", -4},       {"return 2^-3", 0.125},
                                           {"return 2^3^2", 512},     {" return(1+2)*4; ", 12},
                                           {"return 9-3-2*1.5e0", 3}, {"return 1/0", HUGE_VAL}};
  for (const auto& [text, number] : kSums) Expect("evaluate__value", {{{text}, {number}}});
  // The text must begin with return, may end in one semicolon, and takes no leading plus. In 1--2
  // the second minus is not read as a sign.
  for (Text text : {"", "2*3", "return", "return2", "return x+1", "return 1--2", "return 1<2",
                    "return (1", "return 1;;", "return +1"}) {
    EXPECT_EQ(evaluate_value(text), std::nullopt) << text;
  }
  const auto nested = [](int depth) {
    return Concat("return ", std::string(depth, '('), 1, std::string(depth, ')'));
  };
  // Nesting is limited somewhere between these two depths, so that deep input gives no value
  // instead of exhausting the stack.
  EXPECT_EQ(evaluate_value(nested(100)), 1);
  EXPECT_EQ(evaluate_value(nested(100000)), std::nullopt);
}

TEST_F(Helpers, JsonReadsObjectsAndLeavesStringsAlone) {
  // Null members are dropped, keys lose the blanks around them and a bracketed index, and -02.5e1
  // is read despite its leading zero. Brackets and escaped quotes inside string values must come
  // through unchanged.
  const std::pair<Text, Value> kReadable[] = {
      {R"({"a": "x", "b": -02.5e1, "c": {"null": true}})",
       Object({{"a", "x"}, {"b", -25}, {"c", Object({{"null", true}})}})},
      {R"({"a": null, " b ": false})", Object({{"b", false}})},
      {R"({"a": "x[1]y"})", Object({{"a", "x[1]y"}})},
      {R"({"a": "[", "b": "]", "c": 3})", Object({{"a", "["}, {"b", "]"}, {"c", 3}})},
      {R"({"a": "p\":q"})", Object({{"a", "p\":q"}})},
      {R"({"k[1]": "\\"})", Object({{"k", "\\"}})},
      {R"("\n\/\u0041\u00e9\u4e2d\ud83d\ude00")", "\n/Aé中😀"},
      {" 42 ", 42},
      {"null", {}},
  };
  for (const auto& [text, value] : kReadable) EXPECT_EQ(json(text), value) << text;

  // Arrays, a blank before the colon, a trailing comma and keys that are not plain names are
  // refused. Called by name, json reports an error for these, while json2table answers with an
  // empty table.
  for (Text text : {R"({"a": [1], "b": 2})", R"({"a" : 1})", R"({"a": 1,})", R"({"1a": 1})",
                    R"({"true": 1})", R"({"a-b": 1})", R"({"": 1})", R"("\x")", R"("\ud83d")",
                    "\"a\nb\"", "\"open", "1.", "- 1", "1 2", "truer", "[1]", "plain prose", ""}) {
    EXPECT_NE(CallByName(kModule, "json", {text}).error, "") << text;
    EXPECT_EQ(json2table(text), Table()) << text;
  }
  std::string deep;
  for (int i = 0; i < 50000; ++i) deep += R"({"a":)";
  EXPECT_EQ(json(Concat(deep, 1, std::string(50000, '}'))), std::nullopt);

  const Text bulletin = R"({"n": 2, "no": false, "gone": null})";
  // A false member reads as an empty text, just like a missing key, a key in the wrong case, or a
  // document that is not an object. get_json_keys does tell them apart: it lists "no" but not the
  // null member.
  Expect("get_json_value", {{{bulletin, "n"}, {2}},
                            {{bulletin, "no"}, {""}},
                            {{bulletin, "N"}, {""}},
                            {{"42", "n"}, {""}}});
  Expect("get_json_keys", {{{bulletin}, {List({"n", "no"})}}, {{"42"}, {List({})}}});
}

TEST_F(Helpers, UrlDecodingUndoesAllButThePlus) {
  // The encoder turns a blank into "+" and a plus into %2B. The decoder leaves "+" alone, so
  // blanks do not survive a round trip. It decodes once, %2541 to %41, and keeps broken escapes as
  // they are.
  Expect("urlEncode", {{{"a-1. _+中"}, {"a-1.+%5F%2B%E4%B8%AD"}}});
  Expect("urlDecode",
         {{{"a+%5f%E4%B8%AD"}, {"a+_中"}}, {{"%2541 %4G %-1 %4"}, {"%41 %4G %-1 %4"}}});
}

TEST_F(Helpers, IdentityNumberNeedsProvinceDateAndCheckCharacter) {
  Expect("verifyIDCard", {{{"11010519491231002X"}, {true}},
                          {{"11010519491231002x"}, {false}},
                          {{"11010519491231002X0"}, {false}}});
  // Province, "0101", date and "001" make 17 characters, and the loop tries each possible 18th.
  // One fit means that province and date are accepted, none that they are refused whatever the
  // check character.
  const auto fitting_endings = [](Text province, Text date) {
    return std::ranges::count_if(Text("0123456789X"), [&](char last) {
      return verifyIDCard(Concat(province, "0101", date, "001") + last);
    });
  };
  for (Text province : {"11", "65"}) EXPECT_EQ(fitting_endings(province, "20000229"), 1);
  for (Text province : {"10", "66"}) EXPECT_EQ(fitting_endings(province, "20000229"), 0);
  for (Text date : {"19000101", "21001231"}) EXPECT_EQ(fitting_endings("11", date), 1) << date;
  // Years just outside 1900 to 2100, then dates that do not exist: 1900 was no leap year, unlike
  // 2000, and April has no 31st.
  for (Text date :
       {"18991231", "21010101", "19000229", "20000001", "20001301", "20000100", "20000431"}) {
    EXPECT_EQ(fitting_endings("11", date), 0) << date;
  }
  Expect("isAllNumberOrWithXInEnd",
         {{{"1X"}, {true}}, {{"X"}, {false}}, {{"1XX"}, {false}}, {{""}, {false}}});
}

TEST_F(Helpers, DatesAreLocalAndCarryOver) {
  World(R"({"calendar": {"zone": "CET-1CEST,M3.5.0,M10.5.0/3"}})");
  // Saturday 2 July 2016, 22:30:05 UTC.
  constexpr Seconds kSummerNight = 1467498605;
  // Summer time is two hours ahead of UTC, so 22:30:05 on 2 July becomes 00:30:05 on the 3rd.
  Expect("ExplainTime", {{{kSummerNight}, {2016, 7, 3, 0, 30, 5}}});
  // Weekdays count from Sunday as 1. An hour earlier it is still Saturday, 7.
  Expect("GetWDay", {{{kSummerNight}, {1}}, {{kSummerNight - 3600}, {7}}});
  // Hour 24 runs into the next day and month 13 of 2015 is January 2016, where 01:00 local time is
  // midnight UTC.
  Expect("CreateTime",
         {{{2016, 7, 2, 24, 30, 5}, {kSummerNight}}, {{2015, 13, 1, 1, 0, 0}, {1451606400}}});
  // Day 0 of March is the last day of February, the 29th in 2016.
  EXPECT_EQ(GetDay(CreateTime(2016, 3, 0, 12, 0, 0)), 29);
  // 3600 + 90 * 60 - 5 = 8995.
  Expect("CreateDiff", {{{1, 90, -5}, {8995}}});
  Expect("DiffTime", {{{5, 8}, {-3}}});
}

TEST_F(Helpers, CharactersAreCutByTheirLeadBytes) {
  // The second result is the length in bytes, here 1 + 2 + 3 + 4. The lead byte alone sets how
  // much is taken: \xC3 takes the "z" along, and \xE4 gets the two bytes that are left although it
  // asks for three.
  Expect("stringToChars",
         {{{"aé中😀"}, {List({"a", "é", "中", "😀"}), 10}},
          {{"\x80\xC3zq\xE4\xB8"}, {List({"\x80", "\xC3z", "q", "\xE4\xB8"}), 6}}});
  // The code points sit in pairs at the range ends: 2E80, 9FBF and FE4F are kept, their neighbours
  // 2E7F, 9FC0 and FE50 are dropped.
  Expect("FilterStringByCN", {{{"aé中😀。，あ한\uFE50\uFE4F\u2E7F\u2E80\u2FE0\u9FBF\u9FC0"},
                               {"中。あ한\uFE4F\u2E80\u9FBF"}}});
}

TEST_F(Helpers, RandomCutsItsBoundsByEdition) {
  const auto seen = [](Text module, double first, double second) {
    std::set<double> draws;
    for (int i = 0; i < 200; ++i)
      draws.insert(*CallByName(module, "random", {first, second}).values.at(0).As<double>());
    return draws;
  };
  // The bounds may come in either order. city rounds down, making 0.7 and -2.5 into 0 and -3,
  // while social cuts towards zero and stops at -2. With 200 draws a missing value is next to
  // impossible.
  EXPECT_THAT(seen("city", 0.7, -2.5), ElementsAre(-3, -2, -1, 0));
  EXPECT_THAT(seen("social", 0.7, -2.5), ElementsAre(-2, -1, 0));
  EXPECT_THAT(seen("ComputeValue", 5, 3), ElementsAre(3, 4, 5));
}

}  // namespace
}  // namespace sortie::headless
