/*
 * Runs every invoke id once and then looks closely at single answers: switches read from the
 * package text, the need for a download, masking and voice texts. World merges its JSON into what
 * is there, so a later call in a test builds on the earlier ones until Restart.
 */
#include "tests/invoke/invoke_test.h"

namespace sortie::headless {
namespace {

using InvokeDispatch = InvokeTest;

TEST_F(InvokeDispatch, EveryIdIsServedAndAllButOneHandBackATable) {
  for (Id id = 1; id <= 85; ++id) {
    // With an empty request, ids 30 and 85 report no success and must leave the table empty; id 39
    // succeeds and still leaves it empty.
    const InvokeResult result = runInvokeModule(InvokeId{id}, {});
    EXPECT_EQ(result.succeeded, id != 30 && id != 85) << id;
    EXPECT_EQ(!result.table.empty(), result.succeeded && id != 39) << id;
  }
}

using InvokeSwitches = InvokeTest;

TEST_F(InvokeSwitches, ExtraAttributesFollowTheSwitchOrTheLanguage) {
  // With the same language, ON counts and on does not, so case matters. The other rows vary the
  // language: 1, 4 and 5 turn the mode on, 2 does not.
  const std::tuple<Text, int, bool> kCases[] = {{"ON", 0, true}, {"on", 0, false}, {"", 1, true},
                                                {"", 2, false},  {"", 4, true},    {"", 5, true}};
  for (const auto& [value, language, on] : kCases) {
    World(Concat(R"({"package": "ATTRI_EXTRA_MODE:)", value, R"(", "system": {"language": )",
                 language, "}}"));
    EXPECT_EQ(Ask(INVOKE_EXTRA_ATTRIBUTE_MODE), on) << value << language;
  }
}

TEST_F(InvokeSwitches, EventTestEndsWithAllSixCardsInTheFormation) {
  World(R"({"formations": {"2": {"cards": [6042, 6791, 6512, 6021, 6365, 1]}}})");
  EXPECT_EQ(Ask(INVOKE_EVENT_TEST_ACTIVE), false);
  World(R"({"package": "EVENT_TEST:ON"})");
  EXPECT_EQ(Ask(INVOKE_EVENT_TEST_ACTIVE), true);
  // The switch from the call before is still on. Card 6802 now joins the five already listed,
  // which completes the six and ends the test.
  World(R"({"formations": {"2": {"cards": [6802, 6042, 6791, 6512, 6021, 6365]}}})");
  EXPECT_EQ(Ask(INVOKE_EVENT_TEST_ACTIVE), false);
}

TEST_F(InvokeSwitches, CommanderNamesCompareExactly) {
  World(R"({"package": "CMDR_NAME:Elm,Ash", "system": {"role": "Ash"}})");
  EXPECT_EQ(Ask(INVOKE_ROLE_IS_COMMANDER), true);
  // The space after the comma is not trimmed, so the role Ash, kept from the first call, no longer
  // matches.
  World(R"({"package": "CMDR_NAME:Elm, Ash"})");
  EXPECT_EQ(Ask(INVOKE_ROLE_IS_COMMANDER), false);
}

TEST_F(InvokeSwitches, OnlyAListedForcedPackThatIsOutOfDateNeedsADownload) {
  // At status 1 the local copy decides: pack is up to date, older is not. A slot 4 that names
  // music no longer offers the voice code asked for, so nothing is needed.
  const std::pair<Text, bool> kPacks[] = {
      {R"({"status": 0})", false},
      {R"({"status": 1, "local": {"1": "pack"}})", false},
      {R"({"status": 1, "local": {"1": "older"}})", true},
      {R"({"status": 2})", true},
      {R"({"status": 3})", true},
      {R"({"status": 3, "remote": {"1": ""}})", false},
      {R"({"status": 3, "remote": {"4": "music"}})", false},
      {R"({"status": 3, "group": "other"})", false},
  };
  for (const auto& [pack, needed] : kPacks) {
    // Without a restart, the local or group entry of one row would stay in the world for the next.
    Restart();
    World(R"({"data_packages": {"pack": {"remote": {"4": "voice"}}}})");
    World(Concat(R"({"data_packages": {"pack": )", pack, "}}"));
    EXPECT_EQ(Ask(INVOKE_RESOURCE_CODE_NEEDS_DOWNLOAD, "voice"), needed) << pack;
  }
}

TEST_F(InvokeSwitches, ComparisonSignsAreMasked) {
  // Each sign becomes its own star, and the multi-byte é must come through whole.
  EXPECT_EQ(Ask(INVOKE_MASK_COMPARISON_SIGNS, "a>=é<b"), "a**é*b");
}

TEST_F(InvokeSwitches, VoiceTextsSplitIntoStyleAndWords) {
  // The number before the first marker is the style, and the words run to the next marker, so more
  // is dropped. Without a number followed by a marker the style falls back to 8 and the flag is
  // false; a lone 12 is therefore words, not a style.
  const std::tuple<Text, int, Text, bool> kCases[] = {
      {"12#VOICE#hello#VOICE#more", 12, "hello", true},
      {"12#VOICE#", 12, "", true},
      {"12", 8, "12", false},
      {"word#VOICE#hello", 8, "hello", false},
      {"#VOICE#hello", 8, "hello", false}};
  for (const auto& [text, style, words, given] : kCases) {
    const Answer answer = AskIn(INVOKE_SPLIT_VOICE_TEXT, 50000, text);
    EXPECT_THAT((BoxList{answer[50000], answer[50002], answer[50003]}),
                ElementsAre(style, words, given))
        << text;
  }
}

}  // namespace
}  // namespace sortie::headless
