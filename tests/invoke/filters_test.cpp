/*
 * Checks the filters behind the card list and the item bag. Both read their selection from
 * globals, which a test sets before it asks, and both return nested lists once the result is
 * paged. Cards come back as two pages, the second taking whatever exceeds 250; items stay a flat
 * list up to 255 and then become ten pages. An empty selection means opposite things: card filters
 * hand the input back untouched, while a bag filter lets nothing through.
 */
#include <numeric>

#include "tests/invoke/invoke_test.h"

namespace sortie::headless {
namespace {

// Reduces a paged answer to the length of each page, which is enough where the tests care about
// the split and not the contents.
IdList PageSizes(const Box& pages) {
  IdList sizes;
  for (const Box& page : pages.List()) sizes.push_back(std::ssize(page.List()));
  return sizes;
}

// Sends four cards through one filter. They are spread over three pages on purpose, so the filter
// has to join its input before testing it, and four cards must leave the second of the two result
// pages empty.
struct CardFilters : InvokeTest {
  // The cards 1 to 4 that pass.
  static IdList Passing(InvokeId filter) {
    const BoxList pages = Ask(filter, std::vector<IdList>{{1}, {2, 3}, {4}}).List();
    EXPECT_THAT(pages, ElementsAre(::testing::_, Box(IdList{})));
    return pages.at(0).Ids();
  }
};

TEST_F(CardFilters, WithoutASelectionTheInputComesBackAsItIs) {
  // The empty page and the odd order would be lost if the filter rebuilt the pages, so equality
  // shows that the input is passed through.
  const Box pages = std::vector<IdList>{{3}, {}, {2, 1}};
  // The ids 53 to 58 are walked as numbers, so a change to the numbering of the invokes must be
  // carried over here.
  for (Id filter = 53; filter <= 58; ++filter)
    EXPECT_EQ(Ask(InvokeId{filter}, pages), pages) << filter;
  EXPECT_EQ(global::Bool_Show_Caiyi.Get(), false);
  EXPECT_EQ(Ask(INVOKE_FILTER_SELECTED), false);
  global::FILTER_SELECTED_UI.Append("button");
  EXPECT_EQ(Ask(INVOKE_FILTER_SELECTED), true);
}

TEST_F(CardFilters, TheFirstPageHolds250AndTheSecondTheRest) {
  // The word is no known option and lets every card pass, but it makes the selection non-empty,
  // and without that the input would return unpaged.
  global::FILTER_OTHER.Append("anything");
  // The second page has no limit of its own, so 600 cards split into 250 and 350. The same card
  // repeated is not merged.
  for (const auto& [count, sizes] :
       {std::pair{0, IdList{0, 0}}, {250, {250, 0}}, {251, {250, 1}}, {600, {250, 350}}}) {
    EXPECT_EQ(
        PageSizes(Ask(INVOKE_FILTER_CARDS_BY_OTHER, std::vector<IdList>(1, IdList(count, 7)))),
        sizes);
  }
}

TEST_F(CardFilters, RaceAndNationNeedAnySelectedName) {
  World(
      R"({"globals": {"FILTER_TANK_TYPE": ["Light", "Heavy"], "FILTER_NATION": ["North", "North"]},
    "races": {"1": {"name": "Heavy"}, "2": {"name": "Light"}, "3": {"name": "light"}}, "nations": {"1": {"name": "North"}},
    "cards": {"1": {"race": 1}, "2": {"race": 3, "nation": 1}, "4": {"race": 2}}})");
  // Names are compared with regard to case: race 3 is called light, so card 2 fails against Light.
  EXPECT_THAT(Passing(INVOKE_FILTER_CARDS_BY_TANK_TYPE), ElementsAre(1, 4));
  // North is selected twice, and card 2 is added once for each matching entry.
  EXPECT_THAT(Passing(INVOKE_FILTER_CARDS_BY_NATION), ElementsAre(2, 2));
}

TEST_F(CardFilters, ShellsMustAllBeFired) {
  // Card 2 gains the second shell at generation 3, and card 3 has no level in the slot.
  World(
      R"({"globals": {"FILTER_SHELL": [201, 202]}, "trains": {"21": {"trends": [2]}, "22": {"trends": [2, 3]}},
    "faculties": {"31": {"skills": [41]}, "32": {"skills": [40, 42]}},
    "skills": {"41": {"costs": [{"fund": 201}, {"fund": 202}]}, "42": {"costs": [{"fund": 202}]}},
    "cards": {"1": {"trains": {"3": [21, 22]}, "talents": {"3": {"2": 31, "3": 32}}, "faculty_levels": {"3": 1}},
              "2": {"trains": {"3": [21, {"id": 22, "from": 3}]}, "talents": {"3": {"2": 31, "3": 32}}, "faculty_levels": {"3": 1}},
              "3": {"trains": {"3": [22]}, "talents": {"3": {"2": 31, "3": 32}}}}})");
  // Card 1 reaches both shells through skills 41 and 42. Skill 41 alone names both as costs, yet
  // card 2, which has just that skill for now, fails: the second cost is not counted.
  EXPECT_THAT(Passing(INVOKE_FILTER_CARDS_BY_SHELL), ElementsAre(1));
  // With this flag set, neither the generation a train starts from nor a missing level holds a
  // card back, so cards 2 and 3 join.
  global::FILTER_IN_STAMP.Set(true);
  EXPECT_THAT(Passing(INVOKE_FILTER_CARDS_BY_SHELL), ElementsAre(1, 2, 3));
  // The selection now holds three entries for two different shells, and no card can match that
  // number.
  global::FILTER_SHELL.Append(201);
  EXPECT_THAT(Passing(INVOKE_FILTER_CARDS_BY_SHELL), IsEmpty());

  // The twin lets card 2 through with the flag off, but it still wants a level in the slot, which
  // keeps card 3 out.
  SwitchToTwin(84, 70);
  global::FILTER_IN_STAMP.Set(false);
  EXPECT_THAT(Passing(INVOKE_FILTER_CARDS_BY_SHELL), ElementsAre(1, 2));
}

TEST_F(CardFilters, TalentsSortByExchange) {
  World(
      R"({"globals": {"FILTER_CAIYI": [31]}, "traits": {"11": {"tags": [31]}, "12": {"tags": [32]}},
    "cards": {"1": {"traits": {"11": 2, "12": 1}}, "2": {"traits": {"11": 1, "12": 9}, "level": 5},
              "3": {"traits": {"11": 1}}, "4": {"traits": {"11": 2, "12": 3}, "level": 5}}})");
  // Cards 1 to 4 have trait 11 at 2, 1, 1 and 2. Moving 4 up swaps it with 2, which therefore
  // lands behind 3 although the two are equal; a stable sort would give 1, 4, 2, 3.
  EXPECT_THAT(Passing(INVOKE_FILTER_CARDS_BY_TALENT), ElementsAre(1, 4, 3, 2));
  EXPECT_EQ(global::Bool_Show_Caiyi.Get(), true);
  global::CARDBOOK_ENTER_TYPE.Set("Work");
  // For Work the card level breaks ties, so 4 goes before 1 and 2 before 3.
  EXPECT_THAT(Passing(INVOKE_FILTER_CARDS_BY_TALENT), ElementsAre(4, 1, 2, 3));
  global::FILTER_CAIYI.Set(IdList{32, 31});
  // Both selected tags are now required, and card 3 has no trait with tag 32.
  EXPECT_THAT(Passing(INVOKE_FILTER_CARDS_BY_TALENT), ElementsAre(2, 4, 1));

  SwitchToTwin(85, 71);
  // No trait has tag 33, so requiring the full selection would leave nobody. The twin accepts a
  // card with one match, which brings card 3 back.
  global::FILTER_CAIYI.Append(33);
  EXPECT_THAT(Passing(INVOKE_FILTER_CARDS_BY_TALENT), ElementsAre(2, 4, 1, 3));
}

TEST_F(CardFilters, TechnologiesCountOnceTheirTrainCanBeTaken) {
  // Card 1 reaches tags 51 and 52 through trains in slots 4 and 6. Card 2 lists train 21 twice and
  // has 22 in slot 7, which is enough for the twin alone. Card 3 depends on craft 43, which has no
  // level.
  World(R"({"globals": {"FILTER_ANTI": [51, 52]},
    "crafts": {"41": {"tags": [51], "level": 1}, "42": {"tags": [52], "level": 1}, "43": {"tags": [51, 52]}},
    "trains": {"21": {"demands": [{"craft": 41}, {"craft": 42}]}, "22": {"demands": [{"craft": 42}]}, "23": {"demands": [{"craft": 43}]}},
    "cards": {"1": {"trains": {"4": [20, 21], "6": [22]}}, "2": {"trains": {"5": [21, 21], "7": [22]}}, "3": {"trains": {"5": [23]}}}})");
  EXPECT_THAT(Passing(INVOKE_FILTER_CARDS_BY_ANTI), ElementsAre(1));
  global::FILTER_IN_STAMP.Set(true);
  // The flag lifts the need for a craft level, so the single craft 43 gives card 3 both tags.
  EXPECT_THAT(Passing(INVOKE_FILTER_CARDS_BY_ANTI), ElementsAre(1, 3));
  SwitchToTwin(86, 72);
  EXPECT_THAT(Passing(INVOKE_FILTER_CARDS_BY_ANTI), ElementsAre(1, 2, 3));
}

TEST_F(CardFilters, EveryOptionAndOneTierMustHold) {
  // Card 3's first skin style has no skin.
  World(R"({"formations": {"3": {"cards": [2]}, "11": {"tags": [2400], "cards": [1]}},
    "styles": {"8": {"tags": [120, 63]}, "9": {"tags": [120, 61], "items": [{"mode": "Skin"}]}},
    "cards": {"1": {"tags": [61], "style": [{"mode": "TUPU_LV", "text": "N1"}, {"mode": "TUPU_LV", "text": "N3"}]},
              "2": {"tags": [61], "style": [{"mode": "TUPU_LV", "text": "N4"}]},
              "3": {"tags": [61, 63], "style": [{"mode": "TUPU_LV", "text": "N4"}], "faculty_levels": {"20": 1}},
              "4": {"appearances": [4, 40], "style": [{"mode": "TUPU_LV", "text": "N5"}]}},
    "appearances": {"40": {"style": [{"mode": "TUPU_LV", "text": "N6"}]}}})");
  // Words other than tiers must hold together, while of several tiers one is enough: n13 takes
  // card 1 and n5 card 4. For junlv the tagged formation 11 rules out card 1, and for fangshou the
  // untagged formation 3 rules out card 2. An unknown word lets everyone through, even beside n6,
  // which alone finds nobody.
  const std::pair<TextList, IdList> kCases[] = {{{"junlv"}, {2, 3, 4}},
                                                {{"fangshou", "n4"}, {3}},
                                                {{"jiehun"}, {3}},
                                                {{"n13", "n5"}, {1, 4}},
                                                {{"n6"}, {}},
                                                {{"n6", "unknown"}, {1, 2, 3, 4}},
                                                {{"changeskin"}, {1, 2}},
                                                {{"changeskin", "n4"}, {2}},
                                                {{"changeskin", "fangshou"}, {1}},
                                                {{"junlv", "changeskin"}, {2}}};
  for (const auto& [words, cards] : kCases) {
    global::FILTER_OTHER.Set(words);
    EXPECT_EQ(Passing(INVOKE_FILTER_CARDS_BY_OTHER), cards) << ::testing::PrintToString(words);
  }
  // The N6 entry belongs to appearance 40 of card 4, not to the card's own style, and it is looked
  // at when this flag is set.
  World(R"({"globals": {"FILTER_OTHER": ["n6"], "FILTER_IN_STAMP": true}})");
  EXPECT_THAT(Passing(INVOKE_FILTER_CARDS_BY_OTHER), ElementsAre(4));
}

using BagFilters = InvokeTest;

TEST_F(BagFilters, EachPassesTheItemsOfItsOwnSelection) {
  World(
      R"({"funds": {"1": {"tags": [21, 31]}, "2": {"tags": [22, 90, 32]}, "3": {"tags": [21, 90]}},
    "cards": {"7": {"tags": [31], "attributes": {"6": 4}}, "8": {"tags": [31, 32], "attributes": {"5": -1}}}})");
  // Results keep the input order 3, 2, 1, and item 1 appears once although both 21 and 31 match
  // it. Attributes are selected by key, not value: the 4 stored under key 6 does not count, while
  // the negative value under key 5 does. Item 1 shares tag 31 with cards 7 and 8 but is judged by
  // card 7. Senior type 2 takes items with tag 90, type 1 those without.
  const std::tuple<InvokeId, GlobalKey, IdList, IdList> kCases[] = {
      {INVOKE_FILTER_BAG_BY_SLOT_TYPE, global::FILTER_EQ_SLOT_TYPE, {}, {}},
      {INVOKE_FILTER_BAG_BY_SLOT_TYPE, global::FILTER_EQ_SLOT_TYPE, {21, 31}, {3, 1}},
      {INVOKE_FILTER_BAG_BY_LEVEL, global::FILTER_EQ_LEVEL, {22}, {2}},
      {INVOKE_FILTER_BAG_BY_ATTRIBUTE_TYPE, global::FILTER_EQ_ATT_TYPE, {4, 5}, {2}},
      {INVOKE_FILTER_BAG_BY_SENIOR_TYPE, global::FILTER_SENIOR_TYPES, {1}, {1}},
      {INVOKE_FILTER_BAG_BY_SENIOR_TYPE, global::FILTER_SENIOR_TYPES, {2}, {3, 2}}};
  for (const auto& [filter, key, selection, items] : kCases) {
    key.Set(selection);
    EXPECT_EQ(Ask(filter, IdList{3, 2, 1}), items) << key.name;
    EXPECT_EQ(global::FUND_MAX_COUNT.Get(), items.size()) << key.name;
  }
}

TEST_F(BagFilters, MoreThan255ItemsTravelInTenPages) {
  global::FILTER_SENIOR_TYPES.Set(IdList{1});
  const auto filter = [](Id count) {
    IdList items(count);
    std::iota(items.begin(), items.end(), 1);
    // Clearing the flag first keeps a paged result of an earlier call from influencing the check.
    global::BOOL_BAG_ITEM_OVERLIST.Set(false);
    return Ask(INVOKE_FILTER_BAG_BY_SENIOR_TYPE, items);
  };
  EXPECT_THAT(filter(255).List(), SizeIs(255));
  EXPECT_EQ(global::BOOL_BAG_ITEM_OVERLIST.Get(), false);
  EXPECT_THAT(PageSizes(filter(256)), ElementsAre(255, 1, 0, 0, 0, 0, 0, 0, 0, 0));

  const Box paged = filter(3000);
  EXPECT_THAT(PageSizes(paged), ElementsAre(255, 255, 255, 255, 255, 255, 255, 255, 255, 705));
  // Joining 3000 items and splitting them again gives the same pages, so filtering a paged bag
  // twice changes nothing.
  EXPECT_EQ(Ask(INVOKE_FILTER_BAG_BY_SENIOR_TYPE, paged), paged);

  // A paged bag is joined before it is filtered: the senior items 1 to 400 of 700 drop out.
  const Box seven_hundred = filter(700);
  std::string seniors = R"({"funds": {"1": {"tags": [90]})";
  for (int item = 2; item <= 400; ++item) seniors += Concat(R"(, ")", item, R"(": {"tags": [90]})");
  World(seniors + "}}");
  const Box rest = Ask(INVOKE_FILTER_BAG_BY_SENIOR_TYPE, seven_hundred);
  EXPECT_THAT(PageSizes(rest), ElementsAre(255, 45, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(rest.List().at(0).List().at(0), 401);
  EXPECT_EQ(global::FUND_MAX_COUNT.Get(), 300);
}

}  // namespace
}  // namespace sortie::headless
