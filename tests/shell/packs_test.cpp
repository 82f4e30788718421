/*
 * Tests how resource packs are checked, offered, fetched and switched on at startup and in game.
 * Pack describes a pack to the simulated world, Check asks the module which one is due, and
 * Progress plays the download reports that move it onward. The choice of pack is kept in globals
 * and the search list in storage, so the order of steps within a test matters. Later tests cover
 * the alternative pack, extra packs grouped by code, and voice packs.
 */
#include "tests/shell/shell_test.h"

namespace sortie::headless {
namespace {

using ::testing::EndsWith;

class Packs : public ShellTest {
 protected:
  Packs() : ShellTest({"resourcepatch"}) {}

  // Calling this again with the same name updates that pack and leaves the others in place, which
  // is how tests mark a download as finished. Mode and size are always rewritten, so leaving them
  // out restores the defaults.
  static void Pack(Text name, Id status, Text mode = "PREINITIAL:ON", Text size = "1M") {
    World(Concat(R"({"data_packages": {")", name, R"(": {"status": )", status,
                 R"(, "remote": {"4": ")", mode, R"(", "102": ")", size, R"("}}}})"));
  }

  // The answer to a check, which always adds a search path first.
  static std::string Check() {
    After(HINT_CHECK_PACKS);
    // The answer is the message number followed by the current pack, as in 41410 a. An empty
    // string means that none of the three messages was shown.
    for (UiMessageId answer :
         {UI_CONFIRM_STARTUP_PACK, UI_PACK_CHECK_OVER, UI_ALTERNATIVE_PACK_DUE}) {
      if (!Events(answer).empty())
        return Concat(answer, " ", global::CURRENT_RESOURCEPATCH.String());
    }
    return "";
  }

  // Rate and process are fixed so that tests can find them again in the messages. In the tests
  // below, selector 9 stands for the end of a download and 0 for a report along the way.
  static std::string Progress(Id selector, Text target, Id phase = 0, Text error = "") {
    return After(Text(Concat("DataPackageProgressOnPhase ", selector)), {{"target", target},
                                                                         {"phase", phase},
                                                                         {"rate", "40%"},
                                                                         {"process", "unzip"},
                                                                         {"error", error}});
  }

  static std::string SearchList() { return GetStorageKeyValue("RESOURCE_SEARCH_PATH"); }

  static TextList Fetched() {
    TextList names;
    for (const Entry& call : Calls("DataPackageForceUpdateEntry"))
      names.push_back(call.args[0].String());
    return names;
  }
};

TEST_F(Packs, OnlyExactSwitchesAndLanguagesMakeAStartupPack) {
  const std::pair<Text, Text> kCases[] = {
      {"PREINITIAL:ON", "41410 a"},     {"LANG_FILTER:zh,en|PREINITIAL:ON", "41410 a"},
      {"PREINITIAL:on", "41414 ERROR"}, {"PREINITIAL:ON|LANG_FILTER:zh, en", "41414 ERROR"},
      {"extra", "41414 ERROR"},
  };
  // Switches are separated by bars and matched exactly: lower-case on, or a space inside the
  // language list, disqualifies the pack. Restarting drops the current pack of the previous case.
  for (const auto& [mode, answer] : kCases) {
    Restart();
    Pack("a", 2, mode);
    EXPECT_EQ(Check(), answer) << mode;
    EXPECT_EQ(SearchList(), "preinitial");
  }
}

TEST_F(Packs, LaterChecksStepAlongButNeverStrandAPendingPack) {
  Pack("old", 0), Pack("a", 2), Pack("new", 1), Pack("b", 0), Pack("c", 3);
  EXPECT_EQ(Check(), "41410 a");
  // Statuses 2 and 3 enter the list and 0 does not. Status 1 stays out as well, yet the next check
  // names that pack before returning to a.
  EXPECT_THAT(global::RESOURCEPATCH_LIST.Strings(), ElementsAre("a", "c"));
  EXPECT_EQ(Check(), "41410 new");
  EXPECT_EQ(Check(), "41410 a");

  Pack("a", 0), Pack("new", 0);
  EXPECT_EQ(Check(), "41410 c");
  Pack("c", 0);
  EXPECT_EQ(Check(), "41410 c") << "only the end of a download clears the flag";
}

TEST_F(Packs, TheCheckOffersTheAlternativePackEvenThoughEveryStartBarsIt) {
  Pack("a", 0);
  // With nothing due, the current pack is empty rather than ERROR, which the test above expects
  // when a due pack is not a startup pack.
  EXPECT_EQ(Check(), "41414 ");
  Pack("qz_pack", 1, "LANG_FILTER:zh,en", "8M");
  After("SystemInitialPrepared");
  EXPECT_THAT(Events(HINT_SYSTEM_PREPARED), SizeIs(1));
  EXPECT_EQ(GetStorageKeyValue("ANTI-QZ"), "ON");
  // The check reports the alternative pack even though ANTI-QZ is ON. The end of a download does
  // respect that switch, as a later test shows.
  EXPECT_EQ(Check(), "41415 ");
  EXPECT_EQ(SearchList(), "preinitial|qz_pack");

  EXPECT_EQ(After(HINT_OFFER_ALTERNATIVE_PACK), "41406");
  EXPECT_EQ(Param(UI_PACKS_OFFERED, "Resource_MB"), "8M");
  EXPECT_EQ(Progress(9, "qz_pack"), "41407 41409 41414");
  EXPECT_FALSE(global::BOOL_RESOURCE_NEEDDOWN.Bool());
  // An empty mode takes away the language filter, and the offer then ends the check instead.
  Pack("qz_pack", 1, "");
  EXPECT_EQ(After(HINT_OFFER_ALTERNATIVE_PACK), "41414");
}

TEST_F(Packs, TheOfferNamesOnePackButSumsAllThatArePending) {
  for (Text size : {"1.5M", "35MB", "7", "M", "xM", "1M2M"}) Pack(size, 2, "PREINITIAL:ON", size);
  Check();
  EXPECT_EQ(After(HINT_OFFER_CURRENT_PACK), "41406");
  EXPECT_THAT(Param(UI_PACKS_OFFERED, "Resource_List").Strings(), ElementsAre("1.5M"));
  // The sum is 1.5 + 35 = 36.5. Sizes without a unit, without a number or with two numbers add
  // nothing and do not spoil the total.
  EXPECT_EQ(Param(UI_PACKS_OFFERED, "Resource_MB"), "36.5M");

  // With the list empty, the size falls back to that of the current pack alone.
  global::RESOURCEPATCH_LIST.Set(BoxList());
  After(HINT_OFFER_CURRENT_PACK);
  EXPECT_EQ(Param(UI_PACKS_OFFERED, "Resource_MB"), "1.5M");
  Pack("1.5M", 0);
  EXPECT_EQ(After(HINT_OFFER_CURRENT_PACK), "41414");
}

TEST_F(Packs, InGameOnlyTheFirstDuePackIsFetched) {
  Pack("a", 0), Pack("installed", 1), Pack("unlisted", 2), Pack("b", 1), Pack("c", 2);
  World(
      R"({"data_packages": {"installed": {"local": {"1": "installed"}}, "unlisted": {"remote": {"1": ""}}}})");
  // Pack a has status 0, installed already has its local entry, and unlisted has an empty remote
  // one. That leaves b as the first due pack, and c must wait although it is due too.
  EXPECT_EQ(
      After(HINT_FETCH_PACK, {{"Bool_InGame_Res", false},
                              {"Resource_Str", TextList{"a", "installed", "unlisted", "b", "c"}}}),
      "DataPackageForceUpdateEntry(b,true)");
  // Without Bool_InGame_Res the status is not consulted, so a is fetched even at status 0. A
  // single name may be given in place of a list.
  EXPECT_EQ(After(HINT_FETCH_PACK, {{"Resource_Str", "a"}}), "DataPackageForceUpdateEntry(a,true)");
}

TEST_F(Packs, ProgressIsRelayedForTheCurrentPackWhileItIsDue) {
  Pack("a", 2, "PREINITIAL:ON", "35M"), Pack("b", 2), Pack("qz_pack", 3, "");
  // No check has named a current pack yet, so the report is dropped. After the check, a is current
  // and reports for b are dropped in the same way.
  EXPECT_EQ(Progress(0, "qz_pack", 7), "");
  Check();
  EXPECT_EQ(Progress(0, "b", 7), "");
  EXPECT_EQ(Progress(0, "a", 5), "41408");
  // An empty Box means that the param was not sent at all, which differs from false; phase 7 sends
  // it as true.
  EXPECT_EQ(Param(UI_PACK_PROGRESS, "Bool_Rate_Display"), Box());
  Progress(0, "a", 7);
  Steps(
      R"([{"expect": "UI 41408", "params": {"Bool_Rate_Display": true, "Str_Rate": "40%", "Resource_MB": "35M"}}])");
  EXPECT_EQ(Progress(0, "a", 8), "41413");
  Steps(R"([{"expect": "UI 41413", "params": {"TYPE": "LOAD", "Text_Title": "unzip"}}])");
  Progress(4, "a");
  // Here the list names every due pack, but the size is that of the current pack alone: 35M,
  // without the 1M each of the other two.
  Steps(
      R"([{"expect": "UI 41406", "params": {"Resource_List": ["a", "b", "qz_pack"], "Resource_MB": "35M"}}])");
}

TEST_F(Packs, TheEndOfADownloadDecidesWhatFollows) {
  Pack("a", 2), Pack("b", 2), Pack("qz_pack", 2, "");
  Check();
  // While a still has status 2, its end counts as a failure and is shown as progress with the
  // error text. Once its status is 0, the same report moves on: to b while that is due, then to
  // the alternative pack, and with ANTI-QZ set to ON straight to the end of the check.
  EXPECT_EQ(Progress(9, "a", 9, "no space"), "41408");
  EXPECT_EQ(Param(UI_PACK_PROGRESS, "Error_Str"), "no space");
  Pack("a", 0);
  EXPECT_EQ(Progress(9, "b"), "");
  EXPECT_EQ(Progress(9, "a"), "41411");
  Pack("b", 0);
  EXPECT_EQ(Progress(9, "a"),
            "SetExternStorgeSearchList([package/preinitial, package/qz_pack]) 41415");
  EXPECT_TRUE(global::BOOL_RESOURCE_NEEDDOWN.Bool());
  SetStorageKeyValue("ANTI-QZ", "ON");
  EXPECT_EQ(Progress(9, "a"), "41407 41409 41414");
  EXPECT_FALSE(global::BOOL_RESOURCE_NEEDDOWN.Bool());
}

TEST_F(Packs, APackThatBrokeOffIsFetchedAgainBeforeTheCheckIsOver) {
  Pack("a", 2), Pack("b", 2);
  World(R"({"login_screen": true, "data_packages": {"a": {"failures": 1}}})");
  Send(HINT_CHECK_PACKS);
  Settle();
  EXPECT_THAT(Events(UI_PACK_CHECK_OVER), IsEmpty());
  Send(HINT_CHECK_PACKS);
  Settle();
  // The first download of a breaks off and b is fetched after it, so a second check is needed to
  // fetch a again before the closing messages appear.
  EXPECT_THAT(Fetched(), ElementsAre("a", "b", "a"));
  EXPECT_THAT(Trace(), EndsWith("41407 41409 41414"));
}

TEST_F(Packs, TheSearchListIsRewrittenWithoutGaps) {
  SetStorageKeyValue("RESOURCE_SEARCH_PATH", "|a||b|a|");
  EXPECT_EQ(After(HINT_ADD_SEARCH_PATH, {{"SEARCH_PATH", ""}}), "");
  After(HINT_ADD_SEARCH_PATH, {{"SEARCH_PATH", "b"}});
  // Adding b writes the list anew: the empty parts vanish and b is not added twice, but the double
  // a stays. Removing a then takes out both copies.
  EXPECT_EQ(SearchList(), "a|b|a");
  EXPECT_EQ(After(HINT_REMOVE_SEARCH_PATH, {{"SEARCH_PATH", "a"}}),
            "SetExternStorgeSearchList([package/b])");
  EXPECT_EQ(After(HINT_REMOVE_SEARCH_PATH, {{"SEARCH_PATH", "b"}}),
            "SetExternStorgeSearchList([])");
  EXPECT_EQ(SearchList(), "");
}

TEST_F(Packs, TheAlternativePackNeedsItsSwitchAndAnUpToDateBase) {
  const struct {
    Text package, barred, installed;
    bool used;
  } kCases[] = {
      {"IS_MODE:ON", "", "2", true},
      {"IS_MODE:ON", "", "", true},
      {"IS_MODE:ON", "", "1", false},
      {"IS_MODE:ON", "ON", "2", false},
      {"IS_MODE:ON|ANTIIS_MODE:ON", "", "2", false},
      {"", "", "2", false},
  };
  for (const auto& row : kCases) {
    World(Concat(R"({"package": ")", row.package, R"(", "storage": {"ANTI-QZ": ")", row.barred,
                 R"("}, "data_packages": {"preinitial": {"remote": {"5": "2"}, "local": {"5": ")",
                 row.installed, R"("}}}})"));
    // The list starts as the opposite of the expected result, so a handler that does nothing fails
    // in every row.
    SetStorageKeyValue("RESOURCE_SEARCH_PATH", row.used ? "" : "qz_pack");
    After(HINT_DECIDE_ALTERNATIVE_PACK);
    EXPECT_EQ(SearchList(), row.used ? "qz_pack" : "") << row.package << row.installed;
    // Refusing the pack also sets ANTI-QZ to ON, and a value of ON is itself a reason to refuse,
    // so the bar outlasts the decision. An installed version must equal the remote 2 or be empty;
    // 1 is out of date.
    EXPECT_EQ(GetStorageKeyValue("ANTI-QZ"), row.used ? "" : "ON");
  }
}

TEST_F(Packs, TheAlternativePackIsDecidedOnItsHintAloneUnlessTheOtherOccasionsAreSwitchedOn) {
  // Each occasion, and whether it removed the alternative pack from the search list.
  const auto decided = [] {
    // This world's package lacks IS_MODE:ON, so every decision ends in a removal, and the removal
    // hint shows that one was made.
    std::vector<bool> decisions;
    for (const auto occasion : {"SystemInitialPrepared", "PatchProgressOnPhase 0"}) {
      After(occasion);
      decisions.push_back(!Events(HINT_REMOVE_SEARCH_PATH).empty());
    }
    Progress(0, "preinitial", 7);
    decisions.push_back(!Events(HINT_REMOVE_SEARCH_PATH).empty());
    After(HINT_DECIDE_ALTERNATIVE_PACK);
    decisions.push_back(!Events(HINT_REMOVE_SEARCH_PATH).empty());
    return decisions;
  };
  EXPECT_THAT(decided(), ElementsAre(false, false, false, true));
  // These three registrations are off by default. With them on, the first three occasions decide
  // as well.
  for (const int registration : {42, 41, 44}) SwitchRegistration("resourcepatch", registration);
  EXPECT_THAT(decided(), ElementsAre(true, true, true, true));
}

TEST_F(Packs, TheOlderQueueHintOnlyLogsTheQueueAndTheForcedGroup) {
  Pack("a", 2), Pack("b", 0);
  After(HINT_FETCH_PACK, {{"Resource_Str", "a"}});
  EXPECT_EQ(After(HINT_LOG_PACK_QUEUE), "");
  EXPECT_THAT(Calls("CommonLog"), IsEmpty());

  // This trigger is off by default, which is why the same hint logged nothing above. Pack b is
  // listed as forced even though its status is 0 and it was never queued.
  SwitchTrigger("resourcepatch", 31);
  EXPECT_EQ(After(HINT_LOG_PACK_QUEUE), "");
  TextList lines;
  for (const Entry& line : Calls("CommonLog")) lines.push_back(line.subject);
  EXPECT_THAT(lines, ElementsAre("queued: a", "forced: a", "forced: b"));
}

TEST_F(Packs, ExtraPacksAreReportedByCode) {
  Pack("a", 2, "event", "20M"), Pack("b", 0, "event"), Pack("c", 1, "event", "5M"),
      Pack("d", 0, "done"), Pack("lone", 3, "", "9M"), Pack("default", 2, "default");
  const Params request{{"RES_CODE", TextList{"event", "default", "lone", "done"}}, {"TEXT", 7}};
  After(HINT_ASK_EXTRA_PACK_STATES, request);
  // The arrays run parallel to the requested codes. For event the sizes of a and c are joined as
  // 20M+5M, and b is left out because its status is 0, though PACKAGE still names it. A code may
  // also be a pack's own name, as with lone, and then PACKAGE is empty; default reports nothing
  // even at status 2.
  Steps(
      R"([{"expect": "UI 42700", "count": 1, "params": {"DL_STAT": [true, false, true, false], "RES_SIZE": ["20M+5M", "", "9M", ""],
      "PACKAGE": [["a", "b", "c"], [], [], ["d"]], "RES_CODE": ["event", "default", "lone", "done"], "TEXT": 7}}])");

  // Although the report above marks lone as downloadable, this hint ignores it, since no pack
  // carries lone as its code.
  for (Text code : {"done", "lone"})
    EXPECT_EQ(After(HINT_ASK_NEW_RESOURCES, {{"RES_CODE", code}}), "");
  EXPECT_FALSE(global::BOOL_NEWRES_NEEDING.Bool());
  EXPECT_EQ(After(HINT_ASK_NEW_RESOURCES, {{"RES_CODE", "event"}}), "41506");
  EXPECT_TRUE(global::BOOL_NEWRES_NEEDING.Bool());
}

TEST_F(Packs, TheOlderReportTakesEveryCodeAsAPackName) {
  Pack("a", 2, "event", "20M");
  SwitchTrigger("resourcepatch", 35, false);
  SwitchTrigger("resourcepatch", 45);
  After(HINT_ASK_EXTRA_PACK_STATES, {{"RES_CODE", TextList{"event", "a"}}});
  // The code event is no pack name, so it reports false and no size, while a is found by name.
  // This report has no PACKAGE field.
  Steps(
      R"([{"expect": "UI 42700", "params": {"DL_STAT": [false, true], "RES_SIZE": ["", "20M"], "PACKAGE": null}}])");
}

TEST_F(Packs, TheVoiceLanguageIsTheFirstInstalledOneBeforeTheBuiltIn) {
  World(R"({"styles": {"5": {"items": [
      {"text": "ko", "sub_style": [{"mode": "NAME", "text": "default"}, {"mode": "CODE", "text": "voice_ko"}]},
      {"text": "jp", "sub_style": [{"mode": "CODE", "text": "voice_jp"}]},
      {"text": "zh", "sub_style": [{"mode": "CODE", "text": "default"}]},
      {"text": "en", "sub_style": [{"mode": "CODE", "text": "voice_en"}]}]}},
    "data_packages": {"voice_en": {"local": {"1": "voice_en"}}}})");
  // Items are tried in order and the built-in one, whose CODE is default, ends the search. The
  // installed en comes after it and is never reached. The default in ko is its NAME, so it must
  // not stop the search there.
  EXPECT_EQ(After(HINT_CHOOSE_VOICE_LANGUAGE), "");
  World(R"({"data_packages": {"voice_jp": {"local": {"1": "voice_jp"}}}})");
  EXPECT_EQ(After(HINT_CHOOSE_VOICE_LANGUAGE), "SetCVLanguageCode(jp)");
}

TEST_F(Packs, TheVoicePackReportsOnItsOwnAndBringsItsCompanions) {
  Pack("voice_pack_jp", 2, "voices", "60M"), Pack("songs", 2, "voices"), Pack("other", 2, "event"),
      Pack("calls", 1, "voices");
  // No check has run, so there is no current pack, yet voice pack reports pass and use message
  // numbers of their own.
  EXPECT_EQ(Progress(0, "voice_pack_jp", 6), "41501");
  EXPECT_EQ(Param(UI_VOICE_PACK_PROGRESS, "Resource_MB"), "60M");
  EXPECT_EQ(Progress(0, "voice_pack_jp", 8), "41504");
  EXPECT_EQ(Progress(9, "voice_pack_jp", 9, "broken"), "41501");
  EXPECT_TRUE(global::BOOL_IS_ON_INGAME_DL.Bool());

  After(HINT_FETCH_PACK, {{"Resource_Str", "voice_pack_jp"}});
  Settle();
  EXPECT_THAT(Events(UI_VOICE_PACK_FETCHED), SizeIs(1));
  // The companions are the due packs that share the code voices, so other is not fetched. The flag
  // raised earlier drops once the whole group has been fetched.
  EXPECT_THAT(Fetched(), ElementsAre("voice_pack_jp", "songs", "calls"));
  EXPECT_FALSE(global::BOOL_IS_ON_INGAME_DL.Bool());
}

}  // namespace
}  // namespace sortie::headless
