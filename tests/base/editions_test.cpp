// Which functions a module offers by name, and those that depend on the host.
#include <ctime>

#include "base/library.h"
#include "base/optional_functions.h"
#include "headless/dispatcher.h"
#include "modules.h"
#include "tests/support/call_tables.h"
#include "tests/support/host_test.h"

namespace sortie::headless {
namespace {

class Library : public HostTest {
 protected:
  Library() : HostTest({"ComputeValue"}) {}
};

// Each number is how many entries of AllModules() carry the function, so adding a function to a
// module, or taking it away, means changing its row here.
TEST_F(Library, EachFunctionStandsInItsShareOfTheModules) {
  const std::pair<Text, int> kCarriers[] = {
      {"evaluate__value", 24},
      {"StartTimer", 24},
      {"random", 24},
      {"StringToken", 23},
      {"GetCurrentTime", 23},
      {"get_nake_name", 23},
      {"percentOf", 23},
      {"getSerialParamTableAllKeys", 23},
      {"GetClientShowPrefixPrior", 23},
      {"stringICompare", 22},
      {"isEncryptDataHasContent", 22},
      {"GetUpdateApplicationUrl", 21},
      {"numberToStrList", 18},
      {"json", 18},
      {"GetSupportedWindowSizeList", 18},
      {"GetScrambleEnemyPlayerID", 18},
      {"urlEncode", 17},
      {"verifyIDCard", 17},
      {"TriggerRegisterEvRequiredIAPInfoEvent", 17},
      {"GetScramblePhaseChallengeConsume", 14},
      {"MathSinRadian", 12},
      {"TriggerRegisterEvOnSDKUIMessageEvent", 11},
      {"isCJKCode", 5},
      {"CraftToInt", 23},
      {"IntToCAMPAIGN_TYPE_ID", 14},
      {"UIMapToString", 12},
      {"IntToEffectCustomType", 7},
  };
  for (const auto& [name, count] : kCarriers) {
    // The init-capture makes a plain variable of the structured binding, which not every compiler
    // lets a lambda capture directly.
    const auto carries = [name = name](const Module* module) {
      return FindLibraryFunction(*module, name).has_value();
    };
    EXPECT_EQ(std::ranges::count_if(AllModules(), carries), count) << name;
  }
  ExpectCalls("AirCraft", "UIMapToString", {{{"zdjm-029"}, {"zdjm-029"}}});
}

// The same name gives different shapes: resourcepatch returns two sizes in an object keyed from
// "0", city returns four sizes in a list.
TEST_F(Library, ThePatchModuleHasWindowSizesOfItsOwn) {
  Steps(R"([
    {"call": "GetSupportedWindowSizeList", "in": "resourcepatch", "result": [{"0": {"x": 100, "y": 100}, "1": {"x": 200, "y": 200}}]},
    {"call": "GetSupportedWindowSizeList", "in": "city",
     "result": [[{"x": 960, "y": 540}, {"x": 1280, "y": 720}, {"x": 1600, "y": 900}, {"x": 1920, "y": 1080}]]}])");
}

// The module is looked up first, then the function, then the arguments are converted. The last
// case gets as far as the conversion because city does carry percentOf.
TEST_F(Library, ABadCallIsAnError) {
  EXPECT_EQ(CallByName("nowhere", "json", {}).error, "nowhere json: no such module");
  EXPECT_EQ(CallByName("social", "json", {}).error, "social json: no such function");
  EXPECT_EQ(CallByName("city", "percentOf", {"many"}).error,
            "city percentOf: an argument should be a number");
}

// Each step misses in its own way: the text "3" comes back instead of the number 3, a call
// succeeds where an error is expected, and an unknown function fails where an empty result is
// expected.
TEST_F(Library, TheCallStepFailsOnAnotherOutcome) {
  for (Text step : {R"([{"call": "IntToString", "in": "city", "args": [3], "result": [3]}])",
                    R"([{"call": "IntToString", "in": "city", "args": [3], "error": true}])",
                    R"([{"call": "missing", "in": "city", "result": []}])"}) {
    Steps(step);
    EXPECT_THAT(Service<Timeline>().Failures(), SizeIs(1)) << step;
    // Without this the next step would find two failures instead of one.
    Service<Timeline>().Clear();
  }
}

TEST_F(Library, TheHostsOptionalFunctionsWinOverTheDefaults) {
  World(
      R"({"calendar": {"time": 1000}, "lines": {"4": {"text": "Forward!"}}, "funds": {"1": {"amount": 5}},
            "optional": {"application_url": "store/app", "enemy_player": 77,
                         "phase_costs": {"2": [{"fund": 1, "value": 5}, {"fund": 2, "value": 1}]}}})");
  Wait(2500);
  // The calendar starts at 1000 seconds and 2500 milliseconds pass. The half second is cut off,
  // which leaves 1002.
  EXPECT_EQ(GetCurrentTime(), 1002);
  EXPECT_EQ(GetUpdateApplicationUrl(), "store/app");
  EXPECT_EQ(GetScrambleEnemyPlayerID(), 77);
  EXPECT_EQ(GetDescriptionWithDialogueStyleId(4), "Forward!");

  World(
      R"({"optional": {"without": ["GetCurrentTime", "GetUpdateApplicationUrl", "GetScrambleEnemyPlayerID",
      "GetDescriptionWithDialogueStyleId", "isEncryptDataHasContent", "GetScramblePhaseChallengeConsume"]}})");
  // With the host's function gone the time comes from the real clock, so the test allows a margin
  // of 60 seconds.
  EXPECT_NEAR(GetCurrentTime(), std::time(nullptr), 60);
  EXPECT_EQ(GetUpdateApplicationUrl(), "");
  EXPECT_EQ(GetScrambleEnemyPlayerID(), -1);
  EXPECT_EQ(GetDescriptionWithDialogueStyleId(4), "");
  // A missing argument and an empty text count as no content, while 0 and false count as content.
  ExpectCalls("city", "isEncryptDataHasContent",
              {{{}, {false}}, {{""}, {false}}, {{0}, {true}}, {{false}, {true}}});
  // The default gives nothing for a first argument of {9}. For an empty one the last flag decides
  // between two entries and one.
  EXPECT_THAT(GetScramblePhaseChallengeConsume({9}, 2, false), IsEmpty());
  EXPECT_THAT(GetScramblePhaseChallengeConsume({}, 2, false), SizeIs(2));
  EXPECT_THAT(GetScramblePhaseChallengeConsume({}, 2, true), SizeIs(1));
}

TEST_F(Library, TheDefaultRegistrarRegistersNothing) {
  // Static storage is needed here, since a constexpr module can only refer to a table with a fixed
  // address.
  static constexpr Trigger kTriggers[] = {{1, DoNothing}};
  static constexpr Module kSample{
      .name = "AirCraft", .edition = Edition::kStandard, .unregistered = kTriggers};
  Service<Dispatcher>().Start(kSample);
  // The first registration reaches the host and takes effect. The second comes after the host's
  // function is removed and falls to the default, so raising 8 runs nothing and the run for 7 is
  // the single one.
  Steps(R"([
    {"call": "TriggerRegisterEvOnSDKUIMessageEvent", "in": "AirCraft", "args": ["trigger_____1", "event_____1", 7]},
    {"set": {"optional": {"without": ["TriggerRegisterEvOnSDKUIMessageEvent"]}}},
    {"call": "TriggerRegisterEvOnSDKUIMessageEvent", "in": "AirCraft", "args": ["trigger_____1", "event_____2", 8]},
    {"raise": "OnSDKUIMessage 7"}, {"raise": "OnSDKUIMessage 8"}])");
  EXPECT_THAT(Calls("runs"), SizeIs(1));
}

TEST_F(Library, EachPeriodicTimerRunsItsTrigger) {
  Steps(R"([
    {"call": "TriggerRegisterPeriodsTimerEvent", "in": "ComputeValue", "args": ["trigger_____1", "event_____1", 200]},
    {"call": "TriggerRegisterPeriodsTimerEvent", "in": "ComputeValue", "args": ["trigger_____1", "event_____2", 300]}])");
  Wait(650);
  // The 200 timer fires at 200, 400 and 600, the other at 300 and 600. Both runs at 600 are kept
  // although they share a trigger, and the next one, at 800, lies beyond the 650 waited.
  EXPECT_THAT(Times(Calls("runs")), ElementsAre(200, 300, 400, 600, 600));
}

}  // namespace
}  // namespace sortie::headless
