/*
 * Drives the city module, with invoke beside it, through buildings, production rules, purchases
 * and conversions. A test sends a relay event or raises a host notification, then checks the
 * commands given, the UI messages sent, or the funds, levels and times left in the host. A rule is
 * paid when it starts, runs for its seconds and then brings its awards, and Wait moves the clock
 * to each of these stages. World, globals and triggers carry over within a test, and several tests
 * switch a live trigger off and an older one on to show how their answers differ.
 */
#include "host/cards.h"
#include "host/crafts.h"
#include "host/funds.h"
#include "host/production.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"
#include "tests/support/traffic.h"

namespace sortie::headless {
namespace {

// The rules hang together with the crafts: at level 1, rule 71 is the next upgrade of craft 30 and
// rule 81 that of craft 31, each the second entry of its list. Rules 90 and 91 carry tag 20 and
// bring fund 3.
constexpr Text kBase = R"({
  "texts": {"WorkInfo030": "No work"},
  "funds": {"1": {"amount": 500, "bound": 600, "stored": 250}, "1000": {"amount": 10}},
  "crafts": {"30": {"level": 1, "upgrades": [70, 71, 72], "stores": [1]},
             "31": {"level": 1, "upgrades": [80, 81]}},
  "accelerators": {"5": {"fund": 1, "seconds_per_unit": 10}},
  "formations": {"11": {"tags": [2200]}},
  "rules": {
    "71": {"seconds": 120, "accelerators": [5], "costs": [{"fund": 1, "value": 200}],
           "demands": [{"craft": 31, "value": 1}, {"craft": 30, "value": 1}]},
    "81": {"seconds": 60},
    "90": {"tags": [20], "costs": [{"fund": 1, "value": 550}], "awards": [{"fund": 3, "value": 2}]},
    "91": {"tags": [20, 2200], "seconds": 30, "awards": [{"fund": 3, "value": 4}]}}
})";

class CityRelay : public HostTest {
 protected:
  CityRelay() : HostTest({"city", "invoke"}, kBase) {}

  static void Start(ProduceRule rule) { Send(CITY_CREATE_PRODUCE_LINE, {{"ProduceLine", rule}}); }
  static IdList Relayed(Text event, const Params& facts = {}) {
    ForgetTimeline();
    Happen(HostEvent(event, facts));
    return SentToUi();
  }
  static Params LastParams(Id message) { return Only(Events(UiMessageId{message})).params; }
};

TEST_F(CityRelay, EachCommandReadsItsOwnKeys) {
  World(R"({"commodities": {"4": {"rules": [44, 45], "price": 99}}})");
  // ProduceLine, Produce_Line, Produce and Produceline are four separate keys, each with its own
  // value, so a command shows which one was read. Event 4, for example, gives
  // CreateProduceLineFromCraft[2,5] from Produce_Line and CurrentCraft_Int.
  const Params params{{"ProduceLine", 1},
                      {"Produce_Line", 2},
                      {"Produce", 3},
                      {"Produceline", 4},
                      {"CurrentCraft_Int", 5},
                      {"Craft", 6},
                      {"CraftID", 7},
                      {"NeedLine_ID", 8},
                      {"ProduceGroup", 9},
                      {"ProduceLineNum", 10},
                      {"ProduceAccRule", 11},
                      {"GoodsID", 12},
                      {"Price", 13},
                      {"Money", 14},
                      {"Num", 15},
                      {"Card_ID", 16},
                      {"MoneyArray", IdList{17, 18}},
                      {"ProductionLine", IdList{19, 20}},
                      {"Collect_Money_Array", IdList{21}}};
  const std::string buy = "BuyFundNeedDiamond[13,14,15]";
  // Written to CurrentProduce before each event; a row that still finds it afterwards shows that
  // the handler leaves the global alone.
  constexpr Id kUntouched = -1;
  const std::tuple<Id, TextList, Id> cases[] = {
      {1, {"LvUpCurBuilding[]"}, kUntouched},
      {2, {"BuyCommodity[77]"}, 0},
      {3, {"GatherCraftFund[0]"}, kUntouched},
      {4, {"CreateProduceLineFromCraft[2,5]"}, 2},
      {5, {"RemoveProduceRuleByCraft[2,5]"}, kUntouched},
      {6, {"AccelerateCraftProduceLine[2,5]"}, kUntouched},
      {7, {"CancelBuildingLvup[5]"}, kUntouched},
      {8, {"AccelerateBuildingLvup[5]"}, kUntouched},
      {9, {buy, "pushAutoCreateProduceLine[4]"}, 4},
      {10, {buy, "BuyCommodity[4]"}, 44},
      {11, {buy, "CreateProduceLineFromCraft[4,7]"}, 4},
      {13, {"CancelSelectBuilding[]"}, kUntouched},
      {15, {"AccelerateBuildingLvup[6]", "pushAutoCreateProduceLineUpdate[8]"}, kUntouched},
      {17, {"SelectBuilding[5]"}, kUntouched},
      {19, {"CreateProduceLine[2]"}, 2},
      {20, {"RemoveProduceRule[2]"}, kUntouched},
      {21, {"AccelerateProduceRule[2]"}, kUntouched},
      {22, {buy, "CreateProduceLine[4]"}, 4},
      {24, {"CreateProduceLine[1]"}, 1},
      {26, {buy, "CreateProduceOnLine[4,9]"}, 4},
      {60, {"ResetBuildingGatherFunds[5,[17,18]]"}, kUntouched},
      {61, {"CreateProduceOnLine[3,9]"}, 3},
      {62, {"RemoveProduceOnLine[3,9]"}, kUntouched},
      {63, {"AccelerateProduceOnLine[3,9]"}, kUntouched},
      {64, {"GatherFundInList[[21]]"}, kUntouched},
      {65, {"CreateProduceLine[1]"}, 1},
      {66, {"BuyCommodity[12]"}, kUntouched},
      {67, {"GatherFundByConvert[1000,13,[14],false,15,false]"}, kUntouched},
      {68, {"ConvertToneNeedFund[16,7,13,1,15]"}, kUntouched},
      {69, {"CreateProduceWithMultiply[1,10]"}, kUntouched},
      {70, {"HoldProduceOnLine[1,19,false]", "HoldProduceOnLine[1,20,false]"}, kUntouched},
      {201, {"AccelerateProduceByRule[1,11]"}, kUntouched},
      {202, {}, kUntouched},
  };
  for (const auto& [event, commands, current_produce] : cases) {
    SCOPED_TRACE(event);
    ForgetTimeline();
    SetGlobelParam("CurrentProduce", kUntouched);
    // Event 2 takes its commodity from the argument 77, not from a key. The world has no commodity
    // 77, so CurrentProduce becomes 0, while event 10 buys commodity 4 and stores the first of its
    // rules, 44.
    Send(CityEventId{event}, params, {77});
    EXPECT_EQ(CommandsGiven(), commands);
    EXPECT_EQ(GetGlobelParam("CurrentProduce"), current_produce);
  }
}

TEST_F(CityRelay, NotificationsReachTheScreens) {
  // An empty list means that the notification must stay silent, not that it is left unchecked.
  const std::pair<Text, IdList> cases[] = {{"SelectBuildings true", {40}},
                                           {"SelectBuildings false", {41}},
                                           {"SelectedBuildingBeginLvup", {40}},
                                           {"SelectedBuildingLvupEnd", {40, 631}},
                                           {"CurSelectBuildingFundUpdate", {601}},
                                           {"SelectedBuildingProduceRuleUpdate", {603}},
                                           {"BuildingStatusUpdate", {630}},
                                           {"MovesBuildings", {622}},
                                           {"CancelCreateBuilding", {620}},
                                           {"CraftUpdate 1", {34830}},
                                           {"CraftUpdate 19", {85}},
                                           {"CampaignUpdate", {40600}},
                                           {"RolePropertryUpdate 11", {400}},
                                           {"FundNotEnough", {1400}},
                                           {"ProduceLineLaunchResult 3600 false", {34877}},
                                           {"ConvertForToneOverWithTag 0 false", {}},
                                           {"FundUpdate 20", {123416}},
                                           {"FundUpdate 21", {123415}},
                                           {"FundUpdate 4177", {70307}},
                                           {"FundUpdate 4186", {70406}},
                                           {"FundUpdate 3", {}},
                                           {"FundUpdateWithTag 82", {}}};
  for (const auto& [event, messages] : cases) EXPECT_EQ(Relayed(event), messages) << event;

  Id message = 34800;
  // The order of this list is the order of the messages: fund 1 gives 34800, 1000 gives 34801, 2
  // gives 34802. A fund put in or moved shifts the expected id of those behind it.
  for (Fund fund :
       {1, 1000, 2, 5015, 5012, 5014, 5013, 5016, 5011, 5017, 4, 6, 7, 9, 8, 5, 13, 16, 17, 15}) {
    EXPECT_THAT(Relayed(Concat("FundUpdate ", fund)), ElementsAre(message++));
  }
  message = 36301;
  // Here the messages run on by one while the funds step by four: 3003, 3007 and 3011 give 36301
  // to 36303.
  for (Fund fund : {3003, 3007, 3011, 3002, 3006, 3010, 3004, 3008, 3012, 3001, 3005, 3009}) {
    EXPECT_THAT(Relayed(Concat("FundUpdate ", fund)), ElementsAre(message++));
  }
  for (const Id series : {1, 2}) {
    // Series 1 covers funds 5001 to 5010 and answers with 47, series 2 covers 6001 to 6010 and
    // answers with 48. Ten funds share one id, so the fund itself has to travel in Money.
    for (Fund fund = 4001 + 1000 * series; fund <= 4010 + 1000 * series; ++fund) {
      ASSERT_THAT(Relayed(Concat("FundUpdate ", fund)), ElementsAre(46 + series));
      EXPECT_EQ(LastParams(46 + series)["Money"], fund);
      EXPECT_EQ(LastParams(46 + series)["Money_Type"], series);
    }
  }
}

TEST_F(CityRelay, AnUpgradeIsPaidRunsAndRaisesItsBuilding) {
  Start(71);
  EXPECT_THAT(SentToUi(), ElementsAre(34800, 630, 39716, 603, 34608));
  EXPECT_EQ(LastParams(630)["CurrentCraft_Int"], 30);
  EXPECT_EQ(LastParams(34608)["ProduceGroup"], Box(IdList{1}));

  Start(71);
  EXPECT_EQ(getFundValue(kMoney), 300) << "a running rule is not paid twice";
  // The rule lasts 120 seconds, so craft 30 is still at level 1 one millisecond before the end.
  // Clearing the timeline there leaves only the messages of the finish.
  Wait(119'999);
  EXPECT_EQ(GetCraftLv(30), 1);
  ForgetTimeline();
  Wait(1);
  EXPECT_THAT(SentToUi(), ElementsAre(630, 39716, 603, 34608, 90, 260, 34604, 34877));
  EXPECT_EQ(LastParams(90)["CurrentLine"], 71);
  EXPECT_EQ(GetCraftLv(30), 2);
}

TEST_F(CityRelay, ARunEndsOnceWhenAcceleratedAndNeverWhenCancelled) {
  Start(71);
  Start(81);
  Wait(20'000);
  // After 20 of its 120 seconds rule 71 has 100 left, and accelerator 5 covers 10 seconds a unit,
  // so this costs 10 of fund 1: 500 less 200 for the start less 10 makes 290.
  Send(CITY_ACCELERATE_PRODUCE_BY_RULE, {{"ProduceLine", 71}, {"ProduceAccRule", 5}});
  EXPECT_EQ(getFundValue(kMoney), 290);
  EXPECT_EQ(GetCraftLv(30), 2);
  Send(CITY_REMOVE_PRODUCE_RULE, {{"Produce_Line", 81}});
  // Passes the planned ends of both rules: 71 must not raise craft 30 a second time, and the
  // cancelled 81 must not raise craft 31.
  Wait(200'000);
  EXPECT_EQ(GetCraftLv(30), 2);
  EXPECT_EQ(GetCraftLv(31), 1);
}

TEST_F(CityRelay, ARuleWithoutAFreeLineStartsOnceTheUpgradeIsFinished) {
  // The only builder is busy with rule 71, so 81 cannot start. Message 621 names the craft in the
  // way and the rule that waits, and sending its params back finishes 71 for 2 of the 10 diamonds
  // and starts 81 with its full 60 seconds.
  World(R"({"builders": 1, "rules": {"71": {"left": 90}}})");
  Start(81);
  const Params notice = LastParams(621);
  EXPECT_EQ(notice["Craft"], 30);
  EXPECT_EQ(notice["NeedLine_ID"], 81);
  Send(CITY_FINISH_LEVEL_UP_FOR_LINE, notice);
  EXPECT_EQ(getFundValue(kDiamonds), 8);
  EXPECT_EQ(GetProduceRuleLeftTime(81), 60);
}

TEST_F(CityRelay, WorkWaitsOnItsLineUntilItIsLetGo) {
  Send(CITY_CREATE_PRODUCE_MULTIPLE, {{"ProduceLine", 91}, {"ProduceLineNum", 3}});
  EXPECT_THAT(SentToUi(), ElementsAre(39709, 39715, 39716, 603, 34608));
  // The 30 seconds of rule 91 are long over, yet nothing is paid: the work stays on its line until
  // the hold event. Then the three batches of 4 arrive together as 12.
  Wait(60'000);
  EXPECT_EQ(getFundValue(3), 0);
  Send(CITY_HOLD_PRODUCE_RULE_LINES, {{"ProduceLine", 91}});
  EXPECT_EQ(getFundValue(3), 12);
}

TEST_F(CityRelay, AGoodIsRefusedUntilTheMissingFundIsBoughtWithIt) {
  // The rule costs 550 and only 500 are there, so it is refused.
  Start(90);
  EXPECT_THAT(SentToUi(), ElementsAre(1400, 34400));
  EXPECT_EQ(LastParams(34400)["Client_Hint"], "No work====error_fund_not_enough");
  // The event buys 50 of fund 1 for 4 diamonds and starts the rule in one go: diamonds fall from
  // 10 to 6, the 550 are spent to the last, and the award of 2 arrives.
  Send(CITY_BUY_FUND_THEN_CREATE_PRODUCE_LINE,
       {{"Price", 4}, {"Money", 1}, {"Num", 50}, {"Produceline", 90}});
  EXPECT_EQ(getFundValue(kDiamonds), 6);
  EXPECT_EQ(getFundValue(kMoney), 0);
  EXPECT_EQ(getFundValue(3), 2);
  EXPECT_THAT(Events(UI_WORK_RULE_STARTED), IsEmpty());
}

TEST_F(CityRelay, CompletionDependsOnBatchesAndOnBuyingAll) {
  World(
      R"({"rules": {"5": {"tags": [1405, 25226004]}}, "globals": {"BEFORE_PRODUCE_ARRAY": [1]}})");
  const auto completion = [](Id rule) { return Relayed("ProduceLineCompleted", {{"rule", rule}}); };
  EXPECT_THAT(completion(5), ElementsAre(90, 260, 34604, 34877, 43201));
  // With two entries in BEFORE_PRODUCE_ARRAY and the list for buying all set, rule 5 is answered
  // with 34612 alone, while rule 90 still gets its full series.
  World(R"({"globals": {"BEFORE_PRODUCE_ARRAY": [1, 2], "BUY_HARBOUR_PRODUCELINE_ALL": [9]}})");
  EXPECT_THAT(completion(5), ElementsAre(34612));
  EXPECT_THAT(completion(90), ElementsAre(36405, 260, 34604, 34877));

  // Trigger 37 replaces 138 here. It answers rule 90 with 34612 as well while two entries are in
  // the array, and once the array is empty it sends 34612 among the other messages.
  SwitchTrigger("city", 138, false);
  SwitchTrigger("city", 37);
  EXPECT_THAT(completion(90), ElementsAre(34612));
  World(R"({"globals": {"BEFORE_PRODUCE_ARRAY": []}})");
  EXPECT_THAT(completion(5), ElementsAre(36405, 260, 34604, 34612, 34877));
}

TEST_F(CityRelay, GatheringStopsAtTheCapAndReportsEvenNothing) {
  Send(CITY_SELECT_BUILDING, {{"CurrentCraft_Int", 30}});
  // Fund 1 holds 500 and is bound at 600, so only 100 of the 250 stored are taken. The second
  // gathering finds it full and must still report, with an empty list.
  Send(CITY_GATHER_SELECTED_BUILDING);
  EXPECT_EQ(LastParams(623)["CurrentCraft_Int"], 30);
  EXPECT_EQ(LastParams(623)["Money"], Box(IdList{1}));
  EXPECT_EQ(LastParams(623)["MoneyNum"], Box(IdList{100}));
  ForgetTimeline();
  Send(CITY_GATHER_SELECTED_BUILDING);
  EXPECT_EQ(LastParams(623)["MoneyNum"], Box(IdList{}));
}

TEST_F(CityRelay, Commodity26IsJudgedByTheDiamondsBeforeItsPurchase) {
  // The price equals all 10 diamonds, so a check made after paying would find 0 and refuse. The
  // second purchase does start at 0: it gets 1404 and 1400, and CurrentProduce keeps the 8 of the
  // first.
  World(R"({"commodities": {"26": {"price": 10}}})");
  Send(CITY_BUY_COMMODITY_26, {{"Produceline", 8}});
  EXPECT_THAT(Only(Events(UI_COMMODITY_26_AFFORDABLE)).args, ElementsAre(8, "Produce"));
  EXPECT_EQ(getFundValue(kDiamonds), 0);
  ForgetTimeline();
  Send(CITY_BUY_COMMODITY_26, {{"Produceline", 9}});
  EXPECT_THAT(SentToUi(), ElementsAre(1404, 1400));
  EXPECT_EQ(GetGlobelParam("CurrentProduce"), 8);
}

TEST_F(CityRelay, OnlyTheLaterPurchaseNoticesCarryTheIncomingParams) {
  // The event number doubles as the amount, so the three purchases bring 12 + 14 + 16 = 42 of fund
  // 3. The notice of event 12 has no Num, which then reads as 0.
  for (const auto& [event, notice] : {std::pair{12, 1401}, {14, 1402}, {16, 1403}}) {
    Send(CityEventId{event}, {{"Price", 1}, {"Money", 3}, {"Num", event}});
    EXPECT_EQ(LastParams(notice)["Num"].Int(), event == 12 ? 0 : event);
  }
  EXPECT_EQ(getFundValue(3), 42);
}

TEST_F(CityRelay, AConversionResumesTheAutoPlayThatWaitedForItsFund) {
  // Message 42503 marks the resumed play: PASS_AUTO_PLAY gets it on fund 8 and AP_AUTO_PLAY on
  // fund 4. When fund 8 arrives for AP_AUTO_PLAY there is no such message, and the location is
  // kept.
  const std::tuple<Fund, Text, IdList, Text> cases[] = {
      {8, "PASS_AUTO_PLAY", {33309, 34831, 42503, 43605}, ""},
      {4, "AP_AUTO_PLAY", {33309, 34831, 42503}, ""},
      {8, "AP_AUTO_PLAY", {33309, 34831, 43605}, "AP_AUTO_PLAY"},
      {1, "HARBOUR_BUY", {33309, 34831, 43606}, "HARBOUR_BUY"}};
  for (const auto& [fund, location, messages, location_after] : cases) {
    SetGlobelParam("LACKMONEY_LOCATION", location);
    EXPECT_EQ(Relayed("ConvertForFundOverWithTag 0 true", {{"fund", fund}}), messages);
    EXPECT_EQ(GetGlobelParam("LACKMONEY_LOCATION"), location_after);
  }
}

TEST_F(CityRelay, ConversionsAndToneAnswerWithWhatWasBought) {
  World(R"({"funds": {"3": {"tags": [1403]}}, "cards": {"7": {"owned": true, "tone": 20}}})");
  Send(CITY_CONVERT_DIAMONDS_TO_FUND, {{"Price", 10}, {"Money", 3}, {"Num", 6}});
  EXPECT_THAT(SentToUi(), ElementsAre(34880, 34801, 34829, 33309, 34831));
  EXPECT_EQ(LastParams(34829)["Money"], 3);
  // The first purchase lifts the tone from 20 to 100, and the same purchase again leaves it there.
  Send(CITY_BUY_CARD_TONE, {{"Card_ID", 7}, {"Price", 300}, {"Num", 80}});
  Send(CITY_BUY_CARD_TONE, {{"Card_ID", 7}, {"Price", 300}, {"Num", 80}});
  EXPECT_EQ(LastParams(36502)["Card_ID"], 7);
  EXPECT_EQ(GetCardToneValue(7, 1), 100);

  // Restart goes back to kBase, so card 7 has to be given anew before the triggers are swapped.
  Restart();
  World(R"({"cards": {"7": {"owned": true}}})");
  SwitchTrigger("city", 127, false);
  SwitchTrigger("city", 111);
  Send(CITY_BUY_CARD_TONE, {{"Card_ID", 7}, {"Price", 300}, {"Num", 1}});
  EXPECT_FALSE(LastParams(36502).Has("Card_ID")) << "the older twin names no card";
}

TEST_F(CityRelay, AFirstUseIsFetchedOnce) {
  World(
      R"({"rules": {"90007": {"awards": [{"quest": 3}]}, "90000": {}, "89999": {"awards": [{"quest": 4}]}}})");
  // Four events give one command. The second EMAILSET finds 90007 already fetched, and DEF and
  // OTHER must start neither 90000, which awards nothing, nor 89999, although it has an award.
  for (Text type : {"EMAILSET", "EMAILSET", "DEF", "OTHER"})
    Send(CITY_FETCH_FIRST_USE_RULE, {{"Type", type}});
  EXPECT_THAT(CommandsGiven(), ElementsAre("CreateProduceLine[90007]"));
}

TEST_F(CityRelay, DevelopmentTakesItsRuleAndArmamentInputFromTheOpenBuilding) {
  World(R"({"globals": {"MONEYCOST_WITH_DEVELOP": [5, 6], "WUZHUANG_WITH_DEVELOP": 1}})");
  Send(CITY_DEVELOP_BY_INPUTS);
  Send(CITY_PRODUCE_BY_FUND_INPUTS);
  EXPECT_THAT(SentToUi(), IsEmpty()) << "no rule carries the tags";

  World(R"({"funds": {"11": {"amount": 5}, "12": {"amount": 6}},
            "rules": {"1": {"tags": [3300, 3301, 3305], "seconds": 9}, "2": {"tags": [3304]}, "3": {"tags": [1711]}}})");
  // The two costs 5 and 6 are filled up with 0 to three inputs, for funds 11 to 13, and an
  // armament input follows them.
  Send(CITY_DEVELOP_BY_INPUTS);
  EXPECT_EQ(LastParams(40809)["LastFormula"], Box(IdList{5, 6, 0}));
  EXPECT_THAT(Events(UI_DEVELOP_PRODUCE_STATUS_CHANGED), SizeIs(1));
  // With building 18509 open the same event takes rule 2 instead of 1, and its fourth input starts
  // with 14 instead of 10.
  SetGlobelParam("CURRENT_BUILDING_ID", 18509);
  Send(CITY_DEVELOP_BY_INPUTS);
  // The amounts 4 to 7 of money_group go in order to inputs 20 to 23 of rule 3.
  Send(CITY_PRODUCE_BY_FUND_INPUTS, {{"money_group", IdList{4, 5, 6, 7}}});
  EXPECT_THAT(
      CommandsGiven(),
      ElementsAre("CreateProduceByOccupyInputs[1,[[11,11,5],[12,12,6],[13,13,0],[10,1,1]],1]",
                  "CreateProduceByOccupyInputs[2,[[11,11,5],[12,12,6],[13,13,0],[14,1,1]],1]",
                  "CreateProduceByOccupyInputs[3,[[20,4,1],[21,5,1],[22,6,1],[23,7,1]],1]"));
}

TEST_F(CityRelay, AFeedStartsACooldownThatAnotherRuleClears) {
  World(R"({"cooldowns": {"402": {"seconds": 600}},
            "rules": {"1": {"tags": [4713], "costs": [{"cooldown": 402}], "awards": [{"fund": 3}]},
                      "2": {"achievement": "AWARD", "awards": [{"cooldown": 402, "value": -600}]}}})");
  // Rule 1 feeds and starts the 600 seconds, the second 1 is blocked by them, and 2 takes 600 off
  // so that the next 1 feeds again. Rule 2 does not work a second time, so the last 1 is blocked
  // and the full 600 are left.
  for (const ProduceRule rule : {1, 1, 2, 1, 2, 1}) Start(rule);
  EXPECT_THAT(Events(UI_FEEDING_RESULT), SizeIs(2)) << "the achievement is fetched only once";
  EXPECT_EQ(GetCoolDownLeftTime(402), 600);
}

TEST_F(CityRelay, OlderReports) {
  World(R"({"rules": {"92": {"tags": [20, 1176050]}}})");
  const auto status = [](Id rule) { return Relayed("ProduceLineStatusChanged", {{"rule", rule}}); };
  // Trigger 121 takes the place of 126. For rule 71 it sends 630, 603 and 34608, without the 39716
  // that the live one adds.
  SwitchTrigger("city", 126, false);
  SwitchTrigger("city", 121);
  EXPECT_THAT(status(91), ElementsAre(39709, 603, 34608));
  EXPECT_THAT(status(71), ElementsAre(630, 603, 34608));
  SwitchTrigger("city", 121, false);
  // Trigger 122 answers rule 92 with 39709 until WORK_RESULT_PRODUCELINE names that rule, and from
  // then on with 603 and 34608 instead.
  SwitchTrigger("city", 122);
  EXPECT_THAT(status(92), ElementsAre(39709));
  SetGlobelParam("WORK_RESULT_PRODUCELINE", 92);
  EXPECT_THAT(status(92), ElementsAre(603, 34608));

  SwitchTrigger("city", 124, false);
  SwitchTrigger("city", 123);
  EXPECT_THAT(Relayed("ProduceLineLaunchResult 20 true", {{"rule", 91}}), ElementsAre(39709));

  SwitchTrigger("city", 71);
  // Builds a mail with one attachment of 33. Only the scope differs between the two calls: 9 stays
  // silent, and 10 is reported with the amount in Num.
  const auto mail = [](Id scope) {
    const Box attachment = ResourceDataToEncryptdata({kAttachmentKind, scope, 33});
    return Relayed("MailUpdate 5", {{"attachments", BoxList{attachment}}});
  };
  EXPECT_THAT(mail(9), IsEmpty());
  EXPECT_THAT(mail(10), ElementsAre(1851));
  EXPECT_EQ(LastParams(1851)["Num"], 33);
}

}  // namespace
}  // namespace sortie::headless
