/*
 * Checks the invokes that answer questions about a card: its slots, linked funds, trains,
 * production costs and scores. A test lays JSON over the world with World, sends an invoke through
 * Ask, AskIn or Request, and compares the reply or a global that the invoke filled. A later World
 * call changes the entries it names and keeps the rest, so the order of the calls matters.
 */
#include "tests/invoke/invoke_test.h"

namespace sortie::headless {
namespace {

using InvokeCards = InvokeTest;

TEST_F(InvokeCards, AnEmptyOpenSlotWithAFittingItemIsEquipable) {
  // Nine slot tags that would all qualify, and one tag that marks no slot.
  constexpr Text kWorld =
      R"({"cards": {"7": {"generation": 2, "tags": [99, 1, 2, 3, 4, 5, 6, 7, 8, 9]}},
    "styles": {"64398001": {"tags": [9, 8, 7, 6, 5, 4, 3, 2, 1]},
               "30": {"tags": [1], "items": [{"mode": "X"}, {"mode": "EQUIP_TAG"}]},
               "31": {"tags": [1, 2, 3, 4, 5, 6, 7, 8, 9], "items": [{"mode": "EQUIP_TAG", "sub_tag": 50}]}},
    "trains": {"20": {"tags": [1]}, "21": {"tags": [1502, 1, 2, 3, 4, 5, 6, 7, 8, 9], "demands": [{"card": 0, "generation": 2}]}},
    "funds": {"40": {"tags": [50]}, "41": {"tags": [50], "amount": 1}}})";
  // A trend at key n + 6 fills slot n, so keys 8 and 14 take away slots 2 and 8. Train 20 and
  // style 30 come before 21 and 31 and decide slot 1 alone: once they match its tag, the later
  // entry that would still allow the slot no longer helps. Fund 40 has the wanted tag 50 but no
  // amount, so setting 41 to zero leaves no slot.
  const std::pair<Text, IdList> kChanges[] = {
      {"{}", {1, 2, 3, 4, 5, 6, 7, 8}},
      {R"({"cards": {"7": {"trends": {"8": 4, "14": 4}}}})", {1, 3, 4, 5, 6, 7}},
      {R"({"trains": {"20": {"tags": [1, 1502], "demands": [{"card": 0, "generation": 0}]}}})",
       {2, 3, 4, 5, 6, 7, 8}},
      {R"({"styles": {"30": {"items": [{"mode": "EQUIP_TAG", "sub_tag": 51}]}}})",
       {2, 3, 4, 5, 6, 7, 8}},
      {R"({"cards": {"7": {"generation": 1}}})", {}},
      {R"({"funds": {"41": {"amount": 0}}})", {}}};
  for (const auto& [change, slots] : kChanges) {
    // Without a fresh start the changes would pile up, and a slot closed by one row would stay
    // closed in the next.
    Restart();
    World(kWorld);
    World(change);
    EXPECT_EQ(Box(AskIn(INVOKE_EQUIPABLE_TALENT_SLOTS, 50016, 7).List(50017)).Ids(), slots)
        << change;
  }
}

TEST_F(InvokeCards, CardsAndFundsFindEachOtherThroughTheLastSharedTag) {
  World(R"({"cards": {"7": {"tags": [1, 2], "rarity": 3}, "8": {"tags": [1], "rarity": 4}},
    "funds": {"40": {"tags": [2, 84]}, "41": {"tags": [1, 84]}, "42": {"tags": [2]}}})");
  // Card 7 has tags 1 and 2. Tag 1 leads to fund 41, but the later tag 2 leads to 40 and wins; 42
  // shares tag 2 and lacks 84. An unknown card gives 4294967295, whereas the unknown fund below
  // gives 0.
  EXPECT_EQ(AskIn(INVOKE_CARD_ARMAMENT_FUND, 50002, 7)[50003], 40);
  EXPECT_EQ(AskIn(INVOKE_CARD_ARMAMENT_FUND, 50002, 9)[50003], 4294967295);
  EXPECT_EQ(AskIn(INVOKE_FUND_CARD_RARITY, 50039, 41)[50039], 4);
  EXPECT_EQ(AskIn(INVOKE_FUND_CARD_RARITY, 50039, 43)[50039], 0);
}

TEST_F(InvokeCards, EachSlotOffersItsLastReleaseTrainThatCanRun) {
  // For tag 1 train 22 replaces 21, while 23 has an unmet demand, 24 awards nothing and 25 lacks
  // tag 1503. For tag 3 the last candidate is 26, whose award 4294967295 yields no entry, and
  // there is no falling back to 21. Tag 2 yields nothing through style 32.
  World(R"({"cards": {"7": {"tags": [1, 2, 3]}},
    "styles": {"31": {"tags": [1, 3], "items": [{"mode": "EQU", "ratio": 1}]},
               "32": {"tags": [2], "items": [{"mode": "EQU", "ratio": 2}, {"mode": "EQU"}]}},
    "trains": {"21": {"tags": [1, 2, 3, 1503], "awards": [{"fund": 40}]}, "22": {"tags": [1, 1503], "awards": [{"fund": 40}]},
               "23": {"tags": [1, 1503], "awards": [{"fund": 40}], "demands": [{"craft": 1}]}, "24": {"tags": [1, 1503]},
               "25": {"tags": [1], "awards": [{"fund": 40}]}, "26": {"tags": [3, 1503], "awards": [{"fund": 4294967295}]}}})");
  Ask(INVOKE_RELEASABLE_TRAIN_TYPES, 7);
  EXPECT_THAT(global::ITEM_RELEASE_TRAIN_ARRAY.Ids(), ElementsAre(22));
  // Card 8 does not exist, so the call must also clear the 22 that the call before left in the
  // global array.
  Ask(INVOKE_RELEASABLE_TRAIN_TYPES, 8);
  EXPECT_THAT(global::ITEM_RELEASE_TRAIN_ARRAY.Ids(), IsEmpty());
}

TEST_F(InvokeCards, ProductionFundsAreThoseOfTheRulesThatAwardTheCard) {
  World(
      R"({"cards": {"7": {"tags": [1]}}, "funds": {"3102": {"tags": [1406], "ever_obtained": true}, "3105": {"tags": [1406], "amount": 1}},
    "rules": {"21": {"tags": [1], "awards": [{"card": 7}], "demands": [{"craft": 1}], "costs": [{"fund": 1}, {"fund": 3102}, {"fund": 3103}]},
              "22": {"tags": [1, 1408], "awards": [{"card": 7}], "costs": [{"fund": 3105}]},
              "23": {"tags": [1], "awards": [{"card": 8}], "costs": [{"fund": 3105}]}, "24": {"tags": [1], "awards": [{"card": 7}]}}})");
  // The index is the fund number less 3100, so 3102 gives 2. It comes from rule 21 although craft
  // 1, which that rule demands, has no level yet. Rule 22 is passed over for its tag 1408, and
  // rule 23 awards another card.
  EXPECT_EQ(Ask(INVOKE_PRODUCTION_FUND_INDEX, 7), 2);
  EXPECT_EQ(Ask(INVOKE_PRODUCTION_FUND_INDEX, 8), 0);
  EXPECT_EQ(Ask(INVOKE_NO_OBTAINED_PRODUCTION_FUND, 7), true);

  // Craft 1 now meets the demand of rule 21, so its fund 3102, once obtained, turns the second
  // answer to false. Rule 24 gains a cost and, being last, moves the index to 6.
  World(R"({"crafts": {"1": {"level": 1}}, "rules": {"24": {"costs": [{"fund": 3106}]}}})");
  EXPECT_EQ(Ask(INVOKE_PRODUCTION_FUND_INDEX, 7), 6);
  EXPECT_EQ(Ask(INVOKE_NO_OBTAINED_PRODUCTION_FUND, 7), false);
}

struct InvokeEquipment : InvokeTest {
  InvokeEquipment()
      : InvokeTest(R"({
    "cards": {"7": {"tags": [1], "trends": {"7": 2, "14": 3}}, "8": {"trends": {"7": 2}}, "9": {"trends": {"7": 4}}},
    "trends": {"2": {"tags": [51, 52]}, "3": {"tags": [53]}, "4": {"tags": [54]}},
    "funds": {"41": {"tags": [51, 2957, 2956]}, "42": {"tags": [52, 90, 2956]}, "43": {"tags": [53, 2961]}, "44": {"tags": [52]}},
    "styles": {"1": {"tags": [1], "items": [{"mode": "EQU"}, {"mode": "EQU"}]}, "2": {"tags": [1], "items": [{"mode": "EQU"}]},
               "3": {"tags": [51], "items": [{"mode": "EQULEVEL", "ratio": 9}]}, "4": {"tags": [52, 53], "items": [{"mode": "EQULEVEL", "ratio": 3}]}}})") {
  }
};

TEST_F(InvokeEquipment, TheScoreFollowsTheItemOfEachTrendsLastTag) {
  // Levels 3 + 2 and 3 over two slots: floor(sqrt(34 / 2) / 2) + 1.
  EXPECT_EQ(Ask(INVOKE_ENEMY_EQUIPMENT_SCORE, 7), 3);
  // Card 8 has no tags and so finds no style that gives it slots; its score is 6. Card 9 has a
  // trend whose tag 54 belongs to no fund, and scores 0.
  EXPECT_EQ(Ask(INVOKE_ENEMY_EQUIPMENT_SCORE, 8), 6);
  EXPECT_EQ(Ask(INVOKE_ENEMY_EQUIPMENT_SCORE, 9), 0);
  // Levels 22 and 20 give floor(sqrt(884 / 2) / 2) + 1 = 11, which is held at 6.
  World(R"({"styles": {"4": {"items": [{"mode": "EQULEVEL", "ratio": 20}]}}})");
  EXPECT_EQ(Ask(INVOKE_ENEMY_EQUIPMENT_SCORE, 7), 6);
}

TEST_F(InvokeEquipment, OnlyATrendWithAnItemCountsAsEquipped) {
  EXPECT_EQ(Ask(INVOKE_NO_TALENT_RESET_ITEMS, 8), false);
  EXPECT_EQ(Ask(INVOKE_NO_TALENT_RESET_ITEMS, 9), true);
}

TEST_F(InvokeEquipment, SetsAreCountedOverEveryTagOfATrend) {
  const auto set_info = [](Fund item, bool counting) {
    const Answer answer =
        Request(INVOKE_EQUIPMENT_SET_INFO, Slots({{50002, item}, {50003, counting}, {50004, 7}}));
    return BoxList{answer[50000], answer[50002], answer[50003]};
  };
  // Trend 2 carries tags 51 and 52, so funds 41 and 42, which share tag 2956, both count. The
  // score above looks at the last tag alone.
  EXPECT_THAT(set_info(41, true), ElementsAre(true, 2, 3));
  // With counting off the number stays 0, though card 7 has a trend that leads to fund 43; the set
  // is still reported.
  EXPECT_THAT(set_info(43, false), ElementsAre(true, 0, 7));
  EXPECT_THAT(set_info(44, true), ElementsAre(false, 0, 0));
}

TEST_F(InvokeCards, PassiveSkillLevelsCountTwice) {
  // The sums of active + 2 * passive are 0, 4, 5, 29, 30 and 35. The rows 2, 1 and 1, 2 differ
  // just in which side holds the 2, which shows the weight.
  for (const auto& [active, passive, score] :
       {std::tuple{0, 0, 0}, {2, 1, 1}, {1, 2, 2}, {9, 10, 6}, {10, 10, 6}, {15, 10, 8}}) {
    World(Concat(R"({"cards": {"7": {"faculty_levels": {"17": )", active, R"(, "18": )", passive,
                 "}}}}"));
    EXPECT_EQ(Ask(INVOKE_CARD_SKILL_SCORE, 7), score) << active;
  }
}

}  // namespace
}  // namespace sortie::headless
