/*
 * Drives the ScrambleChallenge module from matching an opponent through the battle to its awards
 * and replays. Events become host commands, and what the host reports becomes UI messages and
 * global values, among them the award lists. A battle can be challenged only after a match, and
 * globals outlive it, so the tests also check what one battle leaves for the next.
 */
#include "base/lists.h"
#include "host/cards.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"
#include "tests/support/traffic.h"

namespace sortie::headless {
namespace {

constexpr Text kLadder = R"({
  "cards": {"7": {"owned": true, "reward_exp": 40}},
  "battle": {"record": [{"turn": 1}]},
  "challenge_records": {"5": {"opponent": 31, "score": 40}},
  "next_battle": {"commander_exp": 12},
  "challenge": {"opponents": {"31": "Marten"},
                "awards": [{"fund": 1, "value": 300}, {"craft": 19, "value": 2}, {"card": 7}, {"card": 8}]}
})";

class ChallengeRelay : public HostTest {
 protected:
  ChallengeRelay() : HostTest({"ScrambleChallenge"}, kLadder) {}

  // The opponent has to be matched first; clearing in between leaves only what the challenge
  // itself causes.
  static void Challenge() {
    Send(SCRAMBLE_MATCH_OPPONENT);
    ForgetTimeline();
    Send(SCRAMBLE_CHALLENGE);
  }
  // The award lists hold packed entries. This unpacks each and keeps the number of the fund, craft
  // or card, so an award of 300 of fund 1 becomes 1.
  static IdList Subjects(Text key) {
    IdList subjects;
    for (const Box& entry : GetGlobelParam(key).List())
      subjects.push_back(EncryptdataToResourceData(entry).subject);
    return subjects;
  }
};

TEST_F(ChallengeRelay, CommandsAndTheirAnswers) {
  const Params params{{"Start_Num", 11},
                      {"End_Num", 20},
                      {"PlayerID", 31},
                      {"PlayerIDArray", IdList{3, 4}},
                      {"BattleID", 5}};
  // The order of rows carries state: 2 discards the opponent that 1 matched, so challenge 3 is
  // refused. Event 8 takes revenge for record 5 and plays the battle, and is refused the second
  // time. Event 7 turns BattleID 5 into 1000005.
  const std::tuple<Id, TextList, IdList> cases[] = {
      {1, {"MatchScrambleTarget[]"}, {800}},
      {4, {"UpdateEnemyFormationReq[]"}, {52}},
      {2, {"DiscardScrambleTarget[]"}, {}},
      {3, {"ScramblePhaseChallenge[]"}, {34400, 34877, 34879}},
      {6, {"LoadScrambleHistoryRecord[]"}, {1500}},
      {7, {"ReplayCombatByID[1000005]"}, {1005}},
      {8, {"RevengeFromScrambleRecord[5]", "ReplayCombatByID[1]"}, {1004, 34879, 1005}},
      {8, {"RevengeFromScrambleRecord[5]"}, {34400, 34877, 34879}},
      {20, {"LoadFundRankingList[5,11,20]"}, {1151}},
      {21, {"LoadPlayerCapsuleList[31]"}, {1152}},
      {22, {"LoadPlayerSocialBriefList[[3,4],0]"}, {812}},
      {100, {"SkipCombatPlayToResult[]"}, {}},
      {101, {}, {}},
  };
  for (const auto& [event, commands, messages] : cases) {
    ForgetTimeline();
    Send(ScrambleEventId{event}, params);
    EXPECT_EQ(CommandsGiven(), commands) << event;
    EXPECT_EQ(SentToUi(), messages) << event;
  }
  EXPECT_EQ(GetGlobelParam("RANKLIST_START"), 11);

  Restart();
  SwitchTrigger("ScrambleChallenge", 28);
  Challenge();
  ForgetTimeline();
  Send(SCRAMBLE_REPLAY_LAST_CHALLENGE);
  EXPECT_THAT(CommandsGiven(), ElementsAre("ReplayCombatByID[1]"))
      << "the older replay of the last one";
}

TEST_F(ChallengeRelay, EachFailureLooksItsCodeUpInItsOwnWay) {
  World(R"({"texts": {"PkError_busy": "Nobody is free", "busy": "Try later"}})");
  // The code busy is looked up as PkError_busy after a failed match, as busy after a failed
  // replay, and not at all after a refused challenge. A code without a text, such as odd, is shown
  // as it is.
  const std::tuple<Text, Text, IdList, Text> cases[] = {
      {"MatchScrambleTargetFailed", "busy", {34400, 37215}, "Nobody is free"},
      {"MatchScrambleTargetFailed", "odd", {34400, 37215}, "odd"},
      {"LoadReplayResult false", "busy", {1006, 501}, "Try later"},
      {"FailedChallengeForBattle", "busy", {34400, 34877, 34879}, "busy"}};
  for (const auto& [event, code, messages, shown] : cases) {
    ForgetTimeline();
    Happen(HostEvent(event, {{"error", code}}));
    EXPECT_EQ(SentToUi(), messages);
    EXPECT_EQ(Only(Events(UiMessageId{messages.back()})).params["Client_Hint"], shown);
  }
  EXPECT_EQ(GetGlobelParam("BattleID"), -1);
}

TEST_F(ChallengeRelay, ABattlesAwardsReplaceThoseOfTheLast) {
  World(R"({"next_battle": {"addition_symbol": 2, "addition": [{"fund": 4}]}})");
  Challenge();
  // Card 7 is already owned, so it goes to the two EATED lists, and BATTLE_AWARD_CARD gets only
  // the new card 8.
  EXPECT_THAT(Subjects("BATTLE_AWARD_MONEY"), ElementsAre(1));
  EXPECT_THAT(Subjects("BATTLE_AWARD_CRAFT"), ElementsAre(19));
  EXPECT_THAT(Subjects("BATTLE_AWARD_CARD"), ElementsAre(8));
  EXPECT_THAT(Subjects("BATTLE_EATED_CARDEXP"), ElementsAre(7));
  EXPECT_THAT(Subjects("PASS_ADDITION_AWARD_ARRAY"), ElementsAre(4));
  EXPECT_EQ(EncryptdataToAbsorbedCapsule(First(GetGlobelParam("BATTLE_EATED_CARD").List())).card,
            7);
  Steps(R"([{"expect_globals": {"BATTLE_AWARD_EXP": 12, "PASS_ADDITION_AWARD_SYMBOL": 2,
             "DISCONNECT_LOCATION": "IN_BATTLE", "PVP_ENEMY_NAME": "Marten"}}])");

  // The next battle names only a score, so the experience of 12 and the bonus must not carry over.
  // WUZHUANG_TO_AWARD_CARD is filled beforehand to show that it is emptied too.
  World(R"({"next_battle": {"score": 20}, "globals": {"WUZHUANG_TO_AWARD_CARD": [3]}})");
  Challenge();
  Steps(
      R"([{"expect_globals": {"BATTLE_AWARD_EXP": 0, "BATTLE_AWARD_MONEY": [], "BATTLE_EATED_CARD": [],
             "PASS_ADDITION_AWARD_SYMBOL": 0, "PASS_ADDITION_AWARD_ARRAY": [], "WUZHUANG_TO_AWARD_CARD": []}}])");
}

TEST_F(ChallengeRelay, OnlyABattleThatWasJustLoadedPlays) {
  const auto starts = [] {
    ForgetTimeline();
    Send(SCRAMBLE_START_REPLAY);
    return Events(Selector{EventKind::kCompetitionStart}).size();
  };
  Challenge();
  EXPECT_EQ(starts(), 1);
  // With the skip flag the challenge runs on to 803 by itself, and the start event afterwards
  // finds no battle to play.
  SetGlobelParam("SKIP_BATTLE_BOOL", true);
  Challenge();
  EXPECT_THAT(SentToUi(), ElementsAre(1004, 34879, 1005, 803));
  EXPECT_EQ(starts(), 0);
}

TEST_F(ChallengeRelay, TheOlderPreparationClearsAndLoadsNothing) {
  // Trigger 27 goes off so that only the older trigger 9 prepares the battle. The values 5 and 1
  // set beforehand then survive the challenge, although the money award is still filled in.
  SwitchTrigger("ScrambleChallenge", 27, false);
  SwitchTrigger("ScrambleChallenge", 9);
  World(R"({"globals": {"BATTLE_EATED_CARDEXP": 5, "PASS_ADDITION_AWARD_SYMBOL": 1}})");
  Challenge();
  EXPECT_THAT(Subjects("BATTLE_AWARD_MONEY"), ElementsAre(1));
  EXPECT_THAT(Calls("ReplayCombatByID"), IsEmpty());
  Steps(
      R"([{"expect_globals": {"BATTLE_EATED_CARDEXP": 5, "PASS_ADDITION_AWARD_SYMBOL": 1}}, {"expect": "UI 1004"}])");
}

}  // namespace
}  // namespace sortie::headless
