/*
 * Drives the card module through its relay events and checks both ends: the commands it gives the
 * host and the messages it sends to the UI. The tests share the funds, cards, trainings,
 * formations and levels of kGarage, and many expected numbers follow from it. Answer clears the
 * timeline, sends one event and returns the ids of the UI messages; commands and params of that
 * same event can be read afterwards, until the timeline is cleared again. World, globals and
 * switched triggers last for the whole test, so the order of steps matters.
 */
#include "headless/game/game.h"
#include "host/cards.h"
#include "host/formations.h"
#include "host/funds.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"
#include "tests/support/traffic.h"

namespace sortie::headless {
namespace {

constexpr Text kGarage = R"({
  "texts": {"WorkInfo030": "No work", "WorkInfo031": "No shift"},
  "funds": {"1": {"amount": 100}},
  "cards": {"7": {"owned": true, "evolution": [50, 50]}, "8": {"owned": true}, "9": {"owned": true, "absorb_exp": 250}},
  "trains": {"50": {"costs": [{"fund": 1, "value": 60}]}, "1": {}, "2": {}, "200": {"trends": [2, 3]}, "400": {}},
  "formations": {"2": {"tags": [3101], "cards": [7, 8], "positions": [4, 2]}, "11": {"tags": [2400]}, "12": {"tags": [1176050]}},
  "levels": {"101": {"picture": "bg-101", "decisions": {"2": [21, 22], "4": [22]}, "costs": [{"fund": 1, "value": 70}]}}
})";

class CardRelay : public HostTest {
 protected:
  CardRelay() : HostTest({"card"}, kGarage) {}

  static IdList Answer(CardEventId event, const Params& params = {}) {
    // Clearing first limits the ids returned here, and a later CommandsGiven or Events, to what
    // this one event caused.
    ForgetTimeline();
    Send(event, params);
    return SentToUi();
  }
  // Builds a commit of a single card at position 3: card 9 in formation 2 ends up as
  // SetFormation[2,1,[[9,3]]].
  static Params Formation(FormationType type, Card card) {
    return {{"FormationType", type},
            {"Formation", BoxList{CapsuleDeployPairToEncryptdata({card, 3})}}};
  }
};

TEST_F(CardRelay, EachCommandReadsItsOwnKeys) {
  // These triggers are off after a plain start, and without them the begin, submit and clear rows
  // would give no command.
  for (const int trigger : {2, 3, 4}) SwitchTrigger("card", trigger);
  World(
      R"({"globals": {"CURRENT_FORM_TYPE": "DEF", "ChangeTelent_Array": [5, 6], "ShenWu_EQUIP": [10100]}})");
  // Keys that look alike carry different values, so the command shows which one was read:
  // ProcessCapsuleTrain[2,5,[]] took CardID, not Card_ID.
  const Params params{{"Card_ID", 1},
                      {"CardID", 2},
                      {"Position_Int", 3},
                      {"ControlType", 4},
                      {"CardTrain", 5},
                      {"FormationType", 1},
                      {"FormationStep", 6},
                      {"Eat_Array", IdList{8, 9}},
                      {"Function_Type", "Other"}};
  // The rows share one host and run in order. The first event 30 submits the ShenWu_EQUIP list
  // [10100]; the second, with nothing set anew, submits an empty one.
  const std::pair<Id, TextList> cases[] = {
      {1, {"BeginFormation[3,1]"}},
      {2, {"SubmitCurFormation[[3]]"}},
      {3, {"ClearFormation[]"}},
      {4, {"AddFormationCard[3,1]"}},
      {7, {}},
      {8, {"AbsorbeCapsule[8,1]", "AbsorbeCapsule[9,1]"}},
      {10, {"BeginAbsorbeCapsule[1]"}},
      {11, {"EndAbsorbeCapsule[]"}},
      {12, {"ProcessCapsuleTrain[1,200,[5,6]]"}},
      {13, {"ProcessCapsuleTrain[1,4,[]]"}},
      {14, {"ProcessCapsuleTrain[1,400,[]]"}},
      {15, {"ForceRemoveCapsuleFromFormationList[1,[3]]"}},
      {30, {"SubmitTactics[3,6,[10100]]", "SubmitTactics[1,6,[10100]]"}},
      {30, {"SubmitTactics[3,6,[]]", "SubmitTactics[1,6,[]]"}},
      {50, {"ProcessCapsuleTrain[2,5,[]]"}},
      {1100, {"ProcessCapsuleTrain[2,5,[]]"}},
      {1200, {"ProcessCapsuleTrain[2,5,[]]"}},
      {1300, {"ProcessCapsuleTrain[2,5,[]]"}},
  };
  for (const auto& [event, commands] : cases) {
    Answer(CardEventId{event}, params);
    EXPECT_EQ(CommandsGiven(), commands) << event;
  }
}

TEST_F(CardRelay, ACommitIsAnsweredByItsFormationsTag) {
  constexpr Card kStranger = 99;
  // Formation 2 answers card 99, which is not owned, without a toast, while 11 and 12 show one
  // that opens with No work or No shift. The order of rows counts too: card 9 goes into formation
  // 2 and then 8 replaces it, which is why 8 alone is left at the end.
  const std::tuple<FormationType, Card, IdList, Text> cases[] = {
      {2, kStranger, {34876, 40201, 34206}, ""},
      {2, 9, {34876, 40201, 34883, 34206}, ""},
      {2, 8, {34876, 40201, 34206}, ""},
      {11, 9, {34876, 40201, 39703}, ""},
      {11, kStranger, {34876, 40201, 34400}, "No workerror_card_not_owned"},
      {12, 9, {40201, 39703}, ""},
      {12, kStranger, {40201, 34400, 34206}, "No shift----error_card_not_owned"}};
  SetGlobelParam("CHANGE_MAIN_CITY_GIRL", true);
  for (const auto& [type, card, messages, toast] : cases) {
    EXPECT_EQ(Answer(CARD_SET_FORMATION, Formation(type, card)), messages) << type << ' ' << card;
    for (const Entry& shown : Events(UI_SHOW_TOAST)) EXPECT_EQ(shown.params["Client_Hint"], toast);
  }
  EXPECT_THAT(GetCapsuleListInFormation(2, 1), ElementsAre(8));
}

TEST_F(CardRelay, ACommitInFlightDropsTheNext) {
  // Both events are queued before Wait(0) lets either run, so the second meets a commit that is
  // still unanswered and gives no command.
  Post({Select(CARD_SET_FORMATION), Formation(2, 9)});
  Post({Select(CARD_SET_FORMATION), Formation(3, 9)});
  Wait(0);
  EXPECT_THAT(CommandsGiven(), ElementsAre("SetFormation[2,1,[[9,3]]]"));

  // The flag is set by hand here, and the report for tag 3101 does not lift it, so the next commit
  // is dropped as well.
  SetGlobelParam("CHANGING_FORMATION", true);
  Happen(HostEvent("FormationCommitOver 3101 true"));
  EXPECT_THAT(Answer(CARD_SET_FORMATION, Formation(2, 9)), IsEmpty());
}

TEST_F(CardRelay, TheOlderSlotReportIsSilentOnASwap) {
  SwitchTrigger("card", 1);
  // Adding 7 is reported, but 9 then takes over the same position and nothing is said. The removal
  // under ATK is reported with position 2, where kGarage places card 8.
  Send(CARD_ADD_FORMATION_CARD, {{"Position_Int", 3}, {"Card_ID", 7}});
  Send(CARD_ADD_FORMATION_CARD, {{"Position_Int", 3}, {"Card_ID", 9}});
  SetGlobelParam("CURRENT_FORM_TYPE", "ATK");
  Send(CARD_REMOVE_FROM_FORMATION, {{"Card_ID", 8}});
  std::vector<BoxList> changes;
  for (const Entry& sent : Events(UI_FORMATION_SLOT_CHANGED)) {
    changes.push_back({sent.params["Card_ID"], sent.params["Aim_Position"], sent.params["Bool"]});
  }
  EXPECT_THAT(changes, ElementsAre(BoxList{7, 3, true}, BoxList{8, 2, false}));
}

TEST_F(CardRelay, ChoosingALevelSettlesTheDummyFlagAndWhoseFormationItIs) {
  SetGlobelParam("BOOL_PASS_FRIEND", true);
  EXPECT_THAT(Answer(CARD_SET_CURRENT_LEVEL, {{"Dummy_Battle", true}}), ElementsAre(42900));
  EXPECT_TRUE(GetGlobelParam("BOOL_DUMMY_BATTLE").Bool());
  // Without Dummy_Battle the flag must fall back to false instead of keeping the last true.
  // BOOL_PASS_FRIEND alone gives 52; only with FRIEND_PASS_ID set as well does 42900 come back.
  EXPECT_THAT(Answer(CARD_SET_CURRENT_LEVEL), ElementsAre(52));
  EXPECT_FALSE(GetGlobelParam("BOOL_DUMMY_BATTLE").Bool());
  SetGlobelParam("FRIEND_PASS_ID", 1);
  EXPECT_THAT(Answer(CARD_SET_CURRENT_LEVEL), ElementsAre(42900));
}

TEST_F(CardRelay, AnAttackTakesTheDecisionsOfItsSkillCardsAndReportsARefusal) {
  SetGlobelParam("CURRENT_PASSID", 101);
  // Decisions are keyed by position. Card 8 stands at 2 and brings 21 and 22, card 9 is not in the
  // formation and brings none, card 7 stands at 4 and brings 22, which is kept although it
  // repeats. The cost of 70 leaves 30 of 100, so the next attack is refused.
  Answer(CARD_ATTACK_CURRENT_LEVEL, {{"MagicSkill", IdList{8, 9, 7}}});
  EXPECT_THAT(CommandsGiven(), ElementsAre("AttackChapterLevelWithDecsion[101,[21,22,22]]"));
  EXPECT_EQ(getFundValue(kMoney), 30);

  EXPECT_THAT(Answer(CARD_ATTACK_CURRENT_LEVEL), ElementsAre(33005));
  EXPECT_EQ(Only(Events(UI_CHAPTER_ATTACK_FAILED)).params["Error_Hint"], "error_fund_not_enough");
}

TEST_F(CardRelay, DemoAndStoryLevelsAreAttackedOnlyWhenThereAreAny) {
  const TextList attack = {"SetCurChapterLevel[101]", "AttackCurChapterLevel[]"};
  const auto commands = [](CardEventId event) {
    Answer(event);
    return CommandsGiven();
  };
  EXPECT_THAT(commands(CARD_ATTACK_DEMO_LEVEL), IsEmpty());
  EXPECT_THAT(commands(CARD_ATTACK_STORY_LEVEL), IsEmpty());
  World(
      R"({"chapters": {"1": {"mode": "DEMO", "levels": [101, 102]}, "2": {"mode": "HIDDEN", "levels": [101]}}})");
  // Of the two DEMO levels the first, 101, is attacked, and its picture goes into BattleBG.
  EXPECT_EQ(commands(CARD_ATTACK_DEMO_LEVEL), attack);
  EXPECT_EQ(GetGlobelParam("BattleBG"), "bg-101");

  SwitchTrigger("card", 41);
  Answer(CARD_ATTACK_STORY_LEVEL);
  EXPECT_THAT(Calls("AttackCurChapterLevel"), SizeIs(2))
      << "the older twin picks the level for the live one";
}

TEST_F(CardRelay, ImprovementsReportTheirCardAndKind) {
  const std::tuple<Text, IdList, Text> cases[] = {
      {"Telent_LvUp", {201, 212, 221, 1704}, "TELENTLVUP"},
      {"Skill_LvUp", {201, 211, 1704}, "SKILLLVUP"},
      {"Pet_Promote", {201, 34020, 1704}, "EVOLUTION"}};
  for (const auto& [function, messages, notice] : cases) {
    EXPECT_EQ(Answer(CARD_TRAIN_FACULTY, {{"Card_ID", 7}, {"Function_Type", function}}), messages);
    EXPECT_EQ(Only(Events(UI_CARD_TRAINING_DONE)).params["Card_ID"], 7);
    EXPECT_EQ(Only(Events(UI_CARD_TRAINING_DONE)).params["Function_Type"], function);
    EXPECT_EQ(Only(Events(UI_CARD_IMPROVEMENT_NOTICE)).params["Type"], notice);
  }
  // The last row has already promoted card 7, so asking again sends nothing and the generation
  // stays at 2.
  EXPECT_THAT(Answer(CARD_TRAIN_FACULTY, {{"Card_ID", 7}, {"Function_Type", "Pet_Promote"}}),
              IsEmpty());
  EXPECT_EQ(GetCardGeneration(7), 2);
}

TEST_F(CardRelay, TheFirstListedTagOfATrainingPicksItsRefresh) {
  // The order in the list counts: 1550 gives 41105 when it comes first, but behind 84 the answer
  // is 41100.
  const std::pair<Text, Id> cases[] = {
      {"1550, 120", 41105},  {"84, 1550", 41100}, {"3004, 84", 37702}, {"3002, 3004", 38102},
      {"3003, 3002", 38005}, {"3003", 38002},     {"3001", 38002}};
  for (const auto& [tags, refresh] : cases) {
    World(Concat(R"({"trains": {"60": {"tags": [)", tags, "]}}}"));
    EXPECT_THAT(Answer(CARD_TRAIN, {{"CardID", 7}, {"CardTrain", 60}}), ElementsAre(refresh))
        << tags;
  }
}

TEST_F(CardRelay, AnUntaggedTrainingRefreshesEquipmentAndRepeatsTheLastTalentNotice) {
  const auto train = [] { return Answer(CARD_RAISE_PERFECTION, {{"Card_ID", 7}}); };
  EXPECT_THAT(train(), ElementsAre(220, 3031, 34603, 35605));
  EXPECT_EQ(Only(Events(UI_EQUIP_TRAIN_DONE)).params["Type"], "Equip");
  World(
      R"({"globals": {"ITEM_RELEASE_ALLMEMBER_TRAIN_ARRAY": [1], "All_Equip_Infor": [1], "ChangeTelent_Array": [5]}})");
  // With the three lists filled, 34603 drops out.
  EXPECT_THAT(train(), ElementsAre(220, 3031, 35605));

  SetGlobelParam("IN_TEAM_AUTOMATIC_EQUIPMENT", true);
  // The reroll gives category 5, the one in ChangeTelent_Array, the first trend of training 200,
  // which is 2. The plain training after it then sends 1704 with TELENTCHANGE once more.
  Answer(CARD_REROLL_TALENTS, {{"Card_ID", 7}});
  EXPECT_EQ(GetCurCardTalentCategoryTrend(7, 5), 2);
  EXPECT_THAT(train(), ElementsAre(220, 3031, 40908, 35605, 1704));
  EXPECT_EQ(Only(Events(UI_CARD_IMPROVEMENT_NOTICE)).params["Type"], "TELENTCHANGE");
}

TEST_F(CardRelay, Absorption) {
  // Card 9, worth 250, is listed twice on purpose; card 7 still ends at level 3 with 50 left over.
  EXPECT_THAT(Answer(CARD_ABSORB_CARDS, {{"Card_ID", 7}, {"Eat_Array", IdList{9, 9, 8}}}),
              ElementsAre(1704, 249));
  EXPECT_EQ(GetCardLv(7), 3);
  EXPECT_EQ(GetCardCurExp(7), 50);

  // The command takes only the card and its number, while the extra param Row and the argument
  // kept must come back with the answer.
  Send(CARD_PROCESS_ABSORBED_CARD,
       {{"EatedCard", AbsorbedCapsuleToEncryptdata({9, 2})}, {"Row", 4}}, {"kept"});
  EXPECT_THAT(Only(Calls("ProcessAbsorbedCapsule")).args, ElementsAre(9, 2));
  const Entry processed = Only(Events(UI_ABSORBED_CARD_PROCESSED));
  EXPECT_THAT(processed.args, ElementsAre("kept"));
  EXPECT_EQ(processed.params["Row"], 4);
}

}  // namespace
}  // namespace sortie::headless
