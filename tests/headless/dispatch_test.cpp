/*
 * Runs a small module of recording handlers through the dispatcher and checks which handlers ran,
 * in what order and at what time. Tests send messages, ask requests or start timers, and the
 * handlers append ids to the kTrail global, which the tests then compare. A test that needs its
 * own handler body stores it in the shared script pointer before kScript is delivered. The module
 * is started in the fixture's constructor, so its registrations are in place before a test body
 * begins.
 */
#include <stdexcept>

#include "base/keys.h"
#include "base/module.h"
#include "base/serial_params.h"
#include "headless/clock.h"
#include "headless/dispatcher.h"
#include "host/messages.h"
#include "host/timers.h"
#include "tests/support/host_test.h"

namespace sortie::headless {
namespace {

constexpr UiMessageId kPing{900001};
constexpr UiMessageId kScript{900002};
constexpr UiMessageId kUnheard{900003};
constexpr InvokeId kSumUpTo{9001};
constexpr Id kTick = 77;
constexpr GlobalKey kTrail{"TRAIL"};

// The pointer keeps its last value after a send, so a later or delayed kScript runs whatever was
// stored last.
void (*script)() = DoNothing;

template <int kMark>
void Mark() {
  kTrail.Append(kMark);
}

// Adds its own input to the answer for the number below it, stopping at 0. The input is read again
// after the nested Ask, so the sum is right only if the inner request leaves the outer one's
// parameters intact.
void SumUpTo() {
  const Id last = getCurrentInvokeParamPrimary(kPrimarySlot).Int();
  const Id rest = last > 0 ? Ask(kSumUpTo, last - 1).Int() : 0;
  setCurrentInvokeReturn(
      Slots({{kPrimarySlot, rest + getCurrentInvokeParamPrimary(kPrimarySlot).Int()}}));
}

// The first number is the one SwitchTrigger takes, the second the one SwitchRegistration takes.
// Trigger 3 is registered twice for the same message, and trigger 4 has a condition that refuses
// every time, so a 4 in the trail would be an error.
constexpr Registration kRegistrations[] = {
    {7, 1, UiMessage(kPing), Mark<7>},
    {3, 2, UiMessage(kPing), Mark<3>},
    {3, 3, UiMessage(kPing), Mark<3>},
    {4, 4, UiMessage(kPing), Mark<4>, [] { return false; }},
    {5, 5, UiMessage(kScript), [] { script(); }},
    {6, 6, On<TriggerRegisterOnRunInvokeModuleEvent>(kSumUpTo), SumUpTo},
    {8, 8, TimerTick(kTick), [] { kTrail.Append(GetTimerLeftTime(GetCurTimerName())); }},
};
constexpr int kTriggersOff[] = {7};
constexpr Module kSample{"Sample", "", Edition::kMinimal, kRegistrations, kTriggersOff};

class Dispatch : public HostTest {
 protected:
  Dispatch() : HostTest({"ComputeValue"}) { Service<Dispatcher>().Start(kSample); }

  static void InHandler(void (*actions)(), const Params& params = {}) {
    script = actions;
    Send(kScript, params);
  }
};

// The first ping leaves one 3, although trigger 3 matches through two registrations. Once 7 is on,
// the second ping adds 7 and then 3, the order of the table.
TEST_F(Dispatch, ADormantTriggerRunsOnceSwitchedOnInRegistrationOrder) {
  Send(kPing);
  EXPECT_THAT(kTrail.Ids(), ElementsAre(3));
  SwitchTrigger("Sample", 7);
  Send(kPing);
  EXPECT_THAT(kTrail.Ids(), ElementsAre(3, 7, 3));
}

TEST_F(Dispatch, ATriggerStaysLiveOnItsOtherRegistrations) {
  SwitchRegistration("Sample", 2, false);
  Send(kPing);
  SwitchRegistration("Sample", 3, false);
  Send(kPing);
  EXPECT_THAT(kTrail.Ids(), ElementsAre(3));
}

// The trail starts with 0 because GetMessageParam reads the incoming parameters, not the outgoing
// "own". The ping carries 1, the value at the time of sending, while the 2 set afterwards is still
// there for the second handler's message.
TEST_F(Dispatch, SendsWaitForTheHandlerAndCopyTheOutgoingParams) {
  InHandler([] {
    SetMessageParam("own", 1);
    SendMessageToUI(kPing);
    SetMessageParam("own", 2);
    kTrail.Append(GetMessageParam("own").Int());
  });
  InHandler(
      [] {
        CloneAllMessageParam();
        SendMessageForUIDelay(10, kUnheard);
      },
      {{"incoming", true}});
  Settle();

  EXPECT_THAT(kTrail.Ids(), ElementsAre(0, 3));
  EXPECT_EQ(Describe(Only(Events(kPing)).params), R"({"own": 1})");
  EXPECT_EQ(Describe(Only(Events(kUnheard)).params), R"({"own": 2, "incoming": true})");
}

// In floating point 0.1 + 0.2 is slightly more than 0.3, yet both must count as one moment. The
// message is booked first and still has to find the node.
TEST_F(Dispatch, NodeOperationsOfAMomentComeBeforeItsMessages) {
  script = [] { kTrail.Append(GetUIObjectIsExist("late")); };
  SendMessageForUIDelay(0.1 + 0.2, kScript);
  Holder(0.3, "late", "root");
  Settle();
  EXPECT_THAT(kTrail.Ids(), ElementsAre(1));
}

// The removal at 50 and the ping at 9000 are dropped, but the move already running goes on to 500.
// The clock stops at 100, the time of the message booked after the queue was changed.
TEST_F(Dispatch, CleaningAQueueDropsOnlyWhatIsPendingInIt) {
  SetQueuePRI("Competition");
  Holder(0, "mover", "root").Run({MoveBy(100, 500, 0)}).RemoveAt(50);
  SendMessageForUIDelay(9000, kPing);
  SetQueuePRI("");
  SendMessageForUIDelay(100, kUnheard);
  CleanupQueuePRI("Competition");
  Settle();

  EXPECT_EQ(Now(), 100);
  EXPECT_EQ(Look("mover").x, 500);
  EXPECT_THAT(Events(kPing), IsEmpty());
}

TEST_F(Dispatch, RequestsNestAndAnUnservedOneSaysSo) {
  EXPECT_EQ(Ask(kSumUpTo, 4), 10);
  EXPECT_FALSE(runInvokeModule(InvokeId{9002}, {}).succeeded);
}

// With a step of 1000, a total of 2500 ticks at 1500, 500 and finally 0 left, and a total of 0
// gives no tick. In the last run the node goes at 1500, so only the tick at 1000 is seen, with
// 4000 left.
TEST_F(Dispatch, ACountdownEndsOnZeroAndEndsWithItsNode) {
  const auto start = [](Millis total) {
    kTrail.Set(BoxList());
    StartOneTimer("countdown", false, 0);
    SetTimerProcessAtTimePoint("countdown", 1000);
    SetTimerMatureEventId("countdown", kTick);
    SetTimerTotalTime("countdown", total);
  };
  start(2500);
  Wait(9000);
  EXPECT_THAT(kTrail.Ids(), ElementsAre(1500, 500, 0));

  start(0);
  Wait(9000);
  EXPECT_THAT(kTrail.Ids(), IsEmpty());

  start(5000);
  BindTimerToUINode(0, "countdown", Holder(0, "label", "root").RemoveAt(1500));
  Wait(9000);
  EXPECT_THAT(kTrail.Ids(), ElementsAre(4000));
}

TEST_F(Dispatch, FaultsAreReportedWithTheirTriggerAndTheHostGoesOn) {
  InHandler([] { throw std::runtime_error("boom"); });
  InHandler([] { Holder(0, "lost", "root").Pos(std::nan(""), 0).RemoveAt(HUGE_VAL); });
  Send(kPing);

  const auto& failures = Service<Timeline>().Failures();
  // Asserted rather than expected, because the lines below index into the list.
  ASSERT_GE(failures.size(), 3u);
  EXPECT_EQ(failures[0].trigger, "trigger_____5");
  EXPECT_EQ(failures[0].kind, Entry::kFailure);
  EXPECT_EQ(failures[1].kind, Entry::kNotFinite);
  EXPECT_THAT(kTrail.Ids(), ElementsAre(3));
  Service<Timeline>().Clear();
}

// The stored script sends the message that runs it, so each delivery queues another and the run
// can end only by being aborted.
TEST_F(Dispatch, AMessageLoopEndsTheRun) {
  Service<Timeline>().recording = false;
  EXPECT_THROW(InHandler([] { SendMessageToUI(kScript); }), RunFailed);
}

TEST_F(Dispatch, BoxesSurviveTheirHexFormAndMalformedHexIsTheEmptyBox) {
  const Box nested = BoxList{2.5, "text", true, Box(), IdList{4294967295}};
  const std::string hex = EncryptDataToHexString(nested);
  EXPECT_EQ(HexStringToEncryptData(hex), nested);
  EXPECT_EQ(Box(5), Box(5.0));
  EXPECT_EQ(Box(0), Box(-0.0));
  // Besides the empty and non-hex texts, this tries a valid form with one byte too many and one
  // cut after 31 digits, which ends in half a byte.
  for (const std::string& bad : TextList{"", "zz", "04ffffffff", hex + "00", hex.substr(0, 31)}) {
    EXPECT_EQ(HexStringToEncryptData(bad), Box()) << bad;
  }
}

}  // namespace
}  // namespace sortie::headless
