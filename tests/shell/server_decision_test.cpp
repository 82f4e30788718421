/*
 * Checks which server the login module connects to, labels, stores or offers when one event
 * arrives in a given situation. Arrange restarts the host and builds the world that the situation
 * describes, Outcome raises the event and writes the trace and the changed state as one line, and
 * Expect does both for each row of a table. The tests written out step by step raise several
 * events in one world, so there each step builds on the state left by the one before.
 */
#include "base/lists.h"
#include "tests/shell/shell_test.h"

namespace sortie::headless {
namespace {

// A situation is told in words: "signed" or not, "game" inside it, "one" or "many" visible servers
// or none, "current" when s2 is the current server, "lost" after a connection lost outside the
// game. The outcome lists what was connected and sent, then what changed. The stored server is
// "old".
struct Case {
  Text situation;
  Text outcome;
};

class ServerDecision : public ShellTest {
 protected:
  ServerDecision() : ShellTest({"login"}) {}

  void Arrange(Text situation) {
    // Matches whole words in any order, so "signed many lost" and "lost signed many" arrange the
    // same world.
    const auto is = [&](Text word) { return Contains(StringToken(situation, " "), word); };
    Restart();
    // The description "hide" marks a hidden server. With "one" only s1 is visible, with "many" s1
    // and s2 are, and "old" is hidden in every situation. In "one current" the current server s2
    // is therefore a hidden one.
    World(Concat(R"({"servers": {"s1": {"name": "One", "description": ")",
                 is("one") || is("many") ? "" : "hide",
                 R"("}, "s2": {"name": "Two", "description": ")", is("many") ? "zh,en" : "hide",
                 R"("}, "old": {"name": "Old", "description": "hide"}}, "sign_in": {"signed": )",
                 is("signed") ? "true" : "false",
                 R"(}, "storage": {"AREA_CODE": "old"}, "texts": {"SelectServer004": " Zone"}})"));
    global::ConnectInGame.Set(is("game"));
    global::BOOL_NEEDTO_SELECTSERVER.Set(!is("lost"));
    if (is("current")) global::Current_Area.Set("s2");
    SwitchTrigger("login", 14, false);
  }

  static std::string Outcome(Text event) {
    // Both have to be read before the event, which may overwrite them.
    const Box current = global::Current_Area.Get();
    const Box flag = global::BOOL_NEEDTO_SELECTSERVER.Get();
    std::string outcome = After(event);
    constexpr Text kCall = "ConnectServerByKey";
    // Shortens "ConnectServerByKey(s1) 26 3" to "(s1) 26 3". Only the first call is shortened, so
    // a second connection would stay in full and break the match.
    if (const auto at = outcome.find(kCall); at != Text::npos) outcome.erase(at, kCall.size());
    if (GetStorageKeyValue("AREA_CODE") != "old")
      outcome += Concat(" stored=", GetStorageKeyValue("AREA_CODE"));
    if (global::AREA_CURRENT_ZONE.String() == "1 Zone")
      outcome += Concat(" label=", global::AREA_CURRENT_NAME.String());
    if (global::Current_Area.Get() != current)
      outcome += Concat(" current=", global::Current_Area.String());
    // Tells that the flag changed, not its value: after "lost" it starts false, so there "flag"
    // means it became true.
    if (global::BOOL_NEEDTO_SELECTSERVER.Get() != flag) outcome += " flag";
    return outcome;
  }

  // `dormant` is switched on in place of `live`.
  void Expect(Text event, const std::vector<Case>& cases, int live = 0, int dormant = 0) {
    // Each row restarts the host, so the triggers are swapped inside the loop, after Arrange. The
    // world of the last row stays in place afterwards.
    for (const auto& [situation, outcome] : cases) {
      Arrange(situation);
      if (dormant != 0) SwitchTrigger("login", live, false), SwitchTrigger("login", dormant);
      EXPECT_EQ(Outcome(event), outcome) << situation;
    }
  }
};

// clang-format off
TEST_F(ServerDecision, OnEntry) {
  // Compare "signed one current" with "signed many current": in the first s2 is hidden and only 26
  // is sent, in the second it is visible and gets connected.
  Expect("LOGIN 21", {
      {"current",                        "() 26 3"},
      {"one lost game",                  "(s1) 3 stored=s1 label=One current=s1 flag"},
      {"many game",                      "24"},
      {"one current",                    "(s2) 26 3 label=Two"},
      {"many current lost",              "(s2) 26 label=Two"},
      {"signed",                         "() 26 3"},
      {"signed one lost",                "(s1) 3 stored=s1 label=One current=s1 flag"},
      {"signed many",                    "24"},
      {"signed one current",             "26"},
      {"signed many current",            "(s2) 26 3 label=Two"},
      {"signed many current lost",       "26"},
      {"signed game one lost",           "(s1) 26 3 stored=s1 label=One flag"},
      {"signed game many",               "(old) 26 3"},
      {"signed game many lost",          "26"},
      {"signed game one current lost",   "(s2) 26 3 label=Two"},
  });
}

TEST_F(ServerDecision, TheSecondTime) {
  Expect("LOGIN 104", {
      {"game current",                   "() 34891 3"},
      {"signed game many",               "34891 24 3"},
      {"one lost",                       "3 stored=s1 label=One current=s1 flag"},
      {"game one lost",                  "(s1) 34891 3 stored=s1 label=One current=s1"},
      {"signed game one lost",           "34891 3 stored=s1 label=One current=s1 flag"},
      {"many current",                   "(s2) 3 label=Two"},
      {"many current lost",              "3"},
      {"signed game one current",        "(s2) 34891 3 label=Two"},
      {"signed many current",            "3 label=Two"},
  });
}

TEST_F(ServerDecision, DefaultLabelsAreForSignedBuildsOutsideTheGame) {
  Expect("LOGIN 100", {
      {"one",                ""},
      {"signed one",         "40001 stored=s1 label=One"},
      {"signed many",        "40001"},
      {"signed one game",    "40001"},
      {"signed one current", "40001"},
  });
  // The stored server is replaced after Arrange, which would put "old" back. The outcome shows
  // stored=s2 because it differs from "old"; the test itself put it there.
  Arrange("signed many");
  SetStorageKeyValue("AREA_CODE", "s2");
  EXPECT_EQ(Outcome("LOGIN 100"), "40001 stored=s2 label=Two");
}

TEST_F(ServerDecision, TheOlderDecisions) {
  Expect("LOGIN 104", {
      {"one",                    "3"},
      {"game",                   "() 34891 3"},
      {"game one",               "(s1) 34891 3 label=One"},
      {"signed game many",       "(old) 34891 3"},
      {"game many current lost", "(s2) 34891 3"},
  }, 43, 44);
  Expect("ReturnLogin", {
      {"signed game current", "3"},
      {"game current",        "(s2) 3"},
      {"game one",            "24 3"},
  }, 34, 3);
  // Looks at the message 24 left by the last row above, "game one", so that row has to stay last.
  // The list holds s2 and "old" although both are hidden in that world.
  Steps(R"([{"expect": "UI 24", "params": {"Area_Code": ["s1", "s2", "old"], "Area_Des": null}}])");
  Expect("LoginSignValidateResult true", {
      {"current",        ""},
      {"signed current", "(s2)"},
      {"signed one",     "24"},
  }, 38, 31);
}
// clang-format on

TEST_F(ServerDecision, TheStoredServerCountsOnceDataWasLoaded) {
  Arrange("many lost");
  EXPECT_EQ(After("SucceedLoadData"), "97 37209");
  // Outcome forgets the timeline but not the state, so the load above still counts and the hidden
  // stored server is connected.
  EXPECT_EQ(Outcome("LOGIN 21"), "(old) 26 3 label=Old current=old");
  EXPECT_EQ(Param(UI_SERVER_DECIDED, "Bool_Enter"), true);
}

TEST_F(ServerDecision, HiddenServersAreListedOnlyBehindTheExactSwitch) {
  Arrange("many");
  // With "on" the hidden server is left out and with "ON" it is listed, so the case of the letters
  // matters.
  Steps(R"([{"set": {"storage": {"BACKDOOR_SERVER": "on"}}}, {"raise": "LOGIN 23"},
    {"expect": "UI 24", "params": {"Area_Code": ["s1", "s2"], "Area_Name": ["One", "Two"], "Area_Des": ["", "zh,en"], "Bool_Enter": false}},
    {"set": {"storage": {"BACKDOOR_SERVER": "ON"}}}, {"raise": "LOGIN 23"},
    {"expect": "UI 24", "params": {"Area_Code": ["s1", "s2", "old"]}}])");

  EXPECT_EQ(After(LOGIN_SERVER_CHOSEN, {{"Code", "s2"}}), "ConnectServerByKey(s2)");
  EXPECT_EQ(global::Current_Area.String(), "s2");
  EXPECT_EQ(GetStorageKeyValue("AREA_CODE"), "old");
}

TEST_F(ServerDecision, TheOlderLanguageCheckListsTheServersAgain) {
  Arrange("many");
  SwitchTrigger("login", 46);
  EXPECT_EQ(After(LOGIN_CHECK_SERVER_LANGUAGE), "24");
  EXPECT_TRUE(global::RELOGIN_AREA.Bool());
  // The description of s2, "zh,en", includes the en that ShellTest sets for language 1, and this
  // time nothing is sent.
  SetStorageKeyValue("AREA_CODE", "s2");
  EXPECT_EQ(After(LOGIN_CHECK_SERVER_LANGUAGE), "");
}

}  // namespace
}  // namespace sortie::headless
