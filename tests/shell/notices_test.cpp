/*
 * Checks the notices, loudspeaker lines, download reports and social log lines that three shell
 * modules produce. Each test sends an event and compares the trace, then reads the params of the
 * messages shown.
 */
#include "tests/shell/shell_test.h"

namespace sortie::headless {
namespace {

class ShellNotices : public ShellTest {
 protected:
  ShellNotices() : ShellTest({"errorhint", "download", "social"}) {}
};

TEST_F(ShellNotices, EachKindGoesToItsOwnScreen) {
  const struct {
    Text event, messages;
    UiMessageId last;
    Text key;
  } kCases[] = {
      {"ErrorHint 1", "501", UI_SHOW_ERROR_BOX, "Client_Hint"},
      {"SystemInform", "1851 43604", UI_SYSTEM_NOTICE_FOLLOW_UP, "Text"},
      {"SystemBrd", "1920", UI_SYSTEM_BROADCAST, "Text"},
      {"SystemAttention", "1922", UI_SYSTEM_ATTENTION, "Text"},
  };
  // The event name doubles as the text sent, so each row looks for its own text and cannot pass on
  // a message left by another row.
  for (const auto& row : kCases) {
    EXPECT_EQ(After(row.event, {{"text", row.event}}), row.messages);
    EXPECT_EQ(Param(row.last, row.key), row.event);
  }
}

TEST_F(ShellNotices, LinesAreFilteredAndOnlyQueuedOnesAreCounted) {
  World(
      R"({"banned_words": ["rust"], "system": {"role": "Ann"}, "texts": {"Chattext005": "Waiting: "}})");
  // The filter works inside words: rust becomes two stars, so rusty turns into **y. A direct line
  // is shown at once, while a queued one first reports its place in the queue and is shown after
  // settling.
  EXPECT_EQ(After(HINT_SEND_DIRECT_LOUDSPEAKER, {{"Text", "rust bucket"}}),
            "BroadcastLoudWithType(1,** bucket) 3605");
  Steps(R"([{"expect": "UI 3605", "params": {"Title": "Ann", "Client_Hint": "** bucket"}}])");

  EXPECT_EQ(After(HINT_SEND_QUEUED_LOUDSPEAKER, {{"Text", "rusty"}}),
            "BroadcastLoudWithType(10,**y) LoadLoudQueueStatus(10) 511");
  EXPECT_EQ(Param(UI_LOUDSPEAKER_QUEUE_COUNT, "Client_Hint"), "Waiting: 1");
  Settle();
  Steps(R"([{"expect": "UI 2450", "params": {"Title": "Ann: ", "Client_Hint": "**y"}}])");
}

TEST_F(ShellNotices, TheApplicationDownloadFinishesEvenWithAnError) {
  World(R"({"optional": {"application_url": "store/app"}, "application_error": "No space"})");
  EXPECT_EQ(After(HINT_DOWNLOAD_APPLICATION),
            "DownloadStorageForceDownloadEntry(FullApk.apk,store/app,true)");
  Settle();
  TextList steps;
  for (const Entry& report : Events(UI_APPLICATION_DOWNLOAD_PROGRESS)) {
    const auto field = [&](Text key) { return report.params[key].String(); };
    steps.push_back(Concat(field("Step"), "|", field("Special_Info"), "|", field("Str_Rate"), "|",
                           field("Error")));
  }
  // The error does not stop the sequence: Finish still arrives, with the rate left at 50% and the
  // error in its own field.
  EXPECT_THAT(steps, ElementsAre("Prepare|Preparing|0%|", "Progress|Downloading|0%|",
                                 "Step_Display|Downloading|50%|", "Finish|Failed|50%|No space"));
}

TEST_F(ShellNotices, TheSocialHookOnlyLogs) {
  EXPECT_EQ(After("SocialCustomEventId 12345"), "");
  // Without a stored AREA_CODE the hook logs that there is none; no message or other call may
  // appear in the trace.
  EXPECT_EQ(Only(Calls("CommonLog")).subject, "no server number");
  SetStorageKeyValue("AREA_CODE", "17");
  After("SocialCustomEventId 12345");
  EXPECT_EQ(Only(Calls("CommonLog")).subject, "server number: 17");
}

}  // namespace
}  // namespace sortie::headless
