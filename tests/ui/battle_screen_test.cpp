// From the preparation of a battle to the way out of its settlement.
#include "headless/dispatcher.h"
#include "host/cards.h"
#include "protocol/mouse_events.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"
#include "tests/support/traffic.h"

namespace sortie::headless {
namespace {

// Takes battles from preparation through playback and drama to the settlement and its exits, by
// raising messages and clicking new buttons. The outcome is read from the messages sent, the
// globals and the nodes left behind. Tests start from the campaign below with a settlement and a
// menu node in place and an empty timeline. Table tests restart for each row and lay the row's
// values over the campaign afterwards. Where an older trigger is tested, it is switched on and its
// live twin off before the event is raised.
constexpr Text kModule = "ui/BattleUI";
// Level 102 closes chapter 1 and has drama 3 as its epilogue. Drama 4 of level 901 consists of a
// PLOT_DESC entry alone, which matters when the end of a battle chooses its drama. Two items share
// the mode BATTLE_BG_MIDDLE, and the later one wins.
constexpr Text kCampaign = R"({
  "screen": [1000000, 600000],
  "pictures": {"*": [100000, 40000], "mid": [501000, 1000]},
  "styles": {"2": {"items": [{"mode": "BATTLE_BG_MIDDLE", "picture": "lost"}, {"mode": "BATTLE_BG_MIDDLE", "picture": "mid"}]}},
  "chapters": {"1": {"levels": [101, 102]}, "9": {"mode": "HIDDEN", "levels": [901, 902]}},
  "levels": {"102": {"epilogue": [3]}, "901": {"epilogue": [4]}},
  "dramas": {"3": {"entries": [{"mode": "PLOT_DESC"}, {"mode": "TALK"}]}, "4": {"entries": [{"mode": "PLOT_DESC"}]}},
  "globals": {"CURRENT_PASSID": 102, "LOADING_IMAGE_CURRENT": "load-7", "BATTLE_HIDE_ARRAY": ["menu"]}
})";

class BattleScreen : public HostTest {
 protected:
  BattleScreen() : HostTest({"ui/BattleUI", "invoke"}, kCampaign) { Prepare(); }

  // The order matters: the nodes and switches of Prepare must belong to the restarted program, and
  // the row's world comes last so that it overrides the campaign.
  void Afresh(Text world = "{}") {
    Restart();
    Prepare();
    World(world);
  }
  // Call it after Afresh, so that the restart does not come between the switching and the event
  // under test.
  static void UseOlderTwin(int older, int live) {
    SwitchTrigger(kModule, older);
    SwitchTrigger(kModule, live, false);
  }
  // Changes only the mode and relies on the levels of chapter 1 staying as they are. Tests with
  // the current level 102 or 101 see the new mode, while the hidden chapter 9 keeps its own.
  static void SetMode(Text mode) {
    World(Concat(R"({"chapters": {"1": {"mode": ")", mode, "\"}}}"));
  }

 private:
  // A node stands in for the settlements, whose own pages stay out of these tests.
  static void Prepare() {
    for (Text page : {"trigger_____145", "trigger_____157"})
      Service<Dispatcher>().Switch(kModule, page, false);
    Holder(0, "Settlement", "competition");
    Holder(0, "menu", "root");
    // Comes last, so that the two holders do not count as something a test created.
    ForgetTimeline();
  }
};

TEST_F(BattleScreen, StartValuesAndTheirOlderTwin) {
  // An empty list and an empty value are different start values here: LEFT_HP begins as a list
  // without entries, GIRL_ARRAY_BEFOREPVE as no value at all.
  EXPECT_EQ(GetGlobelParam("LEFT_HP"), Box(BoxList{}));
  EXPECT_EQ(GetGlobelParam("GIRL_ARRAY_BEFOREPVE"), Box());
  EXPECT_EQ(GetGlobelParam("Current_UpShenWu"), 10100);
  World(R"({"globals": {"BATTLE_SPEED": 1, "JUBEN_PASS_ID": 901}})");
  UseOlderTwin(119, 133);
  // The start values have already been set once, so the event is raised again by hand to give the
  // older trigger its turn. It resets the speed but leaves JUBEN_PASS_ID alone.
  Service<Dispatcher>().Dispatch({{EventKind::kGlobelParamInit}});
  Steps(R"([{"expect_globals": {"BATTLE_SPEED": 200, "JUBEN_PASS_ID": 901}}])");
}

TEST_F(BattleScreen, OnlyAZoomRatioOfOneZoomsTheBackground) {
  // FIELD_CAN_ZOOM starts as 7 in the world below, so the last row shows that a style without a
  // CAN_ZOOM item leaves it untouched. A ratio of 2 is stored but neither moves nor scales the
  // background.
  const std::tuple<Text, Id, double, double> cases[] = {
      {R"({"mode": "CAN_ZOOM", "ratio": 1})", 1, 40000, 61},
      {R"({"mode": "CAN_ZOOM", "ratio": 2})", 2, 0, 100},
      {"", 7, 0, 100}};
  for (const auto& [items, can_zoom, middle_y, close_scale] : cases) {
    Afresh(Concat(
        R"({"globals": {"CURRENT_FIELD": 5, "FIELD_CAN_ZOOM": 7}, "fields": {"5": {"style": [)",
        items, "]}}}"));
    Send(UI_BUILD_BATTLE_FRAME);
    EXPECT_EQ(GetGlobelParam("FIELD_CAN_ZOOM"), can_zoom);
    EXPECT_EQ(Pos("TankBattleUI_ImageMainBaseBack"), (Point2D{500000, middle_y}));
    EXPECT_EQ(Look("TankBattleUI_ImageMainBase").scale_y, close_scale);
    EXPECT_EQ(Look("TankBattleUI_ImageMainBaseCloud").scale_y, 100);
  }
}

TEST_F(BattleScreen, TheFrameIsBuiltHiddenFromTheDefaultFieldStyle) {
  // The settlement shares the parent "competition", so it has to go before the children of the
  // frame are counted.
  Node("Settlement").Remove();
  Send(UI_BUILD_BATTLE_FRAME);
  EXPECT_THAT(Look("competition").children, SizeIs(11));
  for (const SceneNode* node : Look("competition").children)
    EXPECT_FALSE(node->visible) << node->name;
  EXPECT_EQ(Look("TankBattleUI_ImageBGBack").picture, "mid");
  // The tile is 1000 smaller than the picture in both directions: "mid" is 501000 by 1000, which
  // leaves 500000 by 0.
  EXPECT_THAT(Only(Calls("SetTileViewTileSize", "TankBattleUI_ImageMainBaseBack")).args,
              ElementsAre(500000, 0));
  // Half a screen width to the left of the edge and at half the height, so the start base waits
  // outside the picture.
  EXPECT_EQ(Pos("TankBattleUI_Base_BattleStartBase"), (Point2D{-500000, 300000}));
  EXPECT_THAT(Dropped(), IsEmpty());
}

TEST_F(BattleScreen, TerrainTextsStandHigherWithTheExtraAttributeMode) {
  // The extra attribute mode lifts the first line from 35000 to 40000. The second stays 25000
  // below it, at 10000 and then 15000.
  for (const auto& [package, top] : {std::pair{"", 35000.0}, {"ATTRI_EXTRA_MODE:ON", 40000.0}}) {
    World(Concat(
        R"({"styles": {"2": {"items": [{"mode": "TERRAIN_TEXT", "text": "Hills"}, {"mode": "TERRAIN_TEXT"}]}},
                     "package": ")",
        package, "\"}"));
    Send(UI_BUILD_BATTLE_FRAME);
    EXPECT_EQ(Pos("TankBattleUI_ImageBase_Topography_Text_1"), (Point2D{50000, top}));
    EXPECT_EQ(Look("TankBattleUI_ImageBase_Topography_Text_1").colour, "SC_085");
    EXPECT_EQ(Pos("TankBattleUI_ImageBase_Topography_Text_2").y, top - 25000);
    EXPECT_EQ(Look("TankBattleUI_ImageBase_Topography_Text_2").colour, "SC_084");
  }
}

TEST_F(BattleScreen, OnlyAStageBattleOfASeniorChapterGetsTheCross) {
  for (const auto& [type, mode] :
       {std::pair{"PVP", "A_SENIOR"}, {"PVE", "SENIOR"}, {"PVE", "A_SENIOR"}}) {
    // Checked at the top of the loop, so each pass looks at the result of the one before: neither
    // a PVP battle nor a plain SENIOR chapter may leave a cross. The third pass builds it, and the
    // checks after the loop read it.
    EXPECT_FALSE(Exists("TankBattleUI_Base_Center_IMG"));
    SetGlobelParam("BATTLE_ATTACK_TYPE", type);
    SetMode(mode);
    Send(UI_BUILD_BATTLE_FRAME);
  }
  // The two bases mirror each other through the screen centre at 500000, 300000: one lies 100000
  // left and 760000 above it in y, the other the same distances the opposite way.
  EXPECT_EQ(Pos("TankBattleUI_Base_DownLeftBase"), (Point2D{400000, 1060000}));
  EXPECT_EQ(Pos("TankBattleUI_Base_UpRightBase"), (Point2D{600000, -460000}));
  EXPECT_EQ(Pos("TankBattleUI_Base_RightBase"), (Point2D{1000000, 300000}));
  EXPECT_EQ(Look("TankBattleUI_Base_CenterStart_IMG").scale_x, 2000);
}

TEST_F(BattleScreen, APlayedBattleLoadsAndASkippedOneEnds) {
  World(R"({"last_battle": {"score": 77}})");
  Send(UI_BATTLE_AWARDS_READY);
  EXPECT_THAT(SentToUi(), ElementsAre(41002, 34704, 34877, 41304, 41305));
  EXPECT_EQ(Only(Events(UI_SHOW_LOADING_IMAGE)).params["Loading_Image"], "load-7");
  EXPECT_EQ(GetGlobelParam("BATTLE_RESULT_NUM"), 77);
  EXPECT_FALSE(Look("menu").visible);

  // A skipped battle shares the first message but then goes on to its end by itself. That end
  // comes 50 later, so the queue has to settle before the messages are compared.
  Afresh(R"({"globals": {"SKIP_BATTLE_BOOL": true}})");
  Send(UI_BATTLE_AWARDS_READY);
  Settle();
  EXPECT_THAT(SentToUi(), ElementsAre(41002, 41304, 41305, 34877, 2, 32004));
  EXPECT_EQ(Only(Events(UI_BATTLE_OVER)).time, 50);
}

TEST_F(BattleScreen, ThePlaybackStartsAndTheHostsPanelsGo) {
  Holder(0, "Main_InterfaceForm_Junior_LauerBG", "root");
  Send(UI_BATTLE_END_PREPARED);
  EXPECT_FALSE(Exists("Main_InterfaceForm_Junior_LauerBG"));
  // The first panel goes without a message, so both numbers expected at the end belong to the
  // steps that follow.
  EXPECT_THAT(SentToUi(), IsEmpty());
  Holder(0, "Main_InterfaceForm_Junior_PvP5BG", "root");
  Send(UI_BATTLE_END_PREPARED);
  SwitchTrigger(kModule, 142);
  Happen(HostEvent("LoadingEnd 105"));
  EXPECT_THAT(SentToUi(), ElementsAre(31018, 34706));
  // Two raised messages and one finished loading make three starts of the playback.
  EXPECT_THAT(Events(SCRAMBLE_START_REPLAY), SizeIs(3));
}

TEST_F(BattleScreen, ACostumeItemStartsEveryExchangeThatMayRun) {
  // Only fund 11 qualifies: 12 leads to card 8, which is already obtained, 13 lacks tag 84 and 14
  // lacks type 5. Of the rules with tag 600, number 2 lacks tag 1408 and number 4 demands craft 1
  // at 9, which leaves 1 and 5.
  World(R"({"funds": {"11": {"type": 5, "tags": [84, 600]}, "12": {"type": 5, "tags": [84, 601]},
                      "13": {"type": 5, "tags": [600]}, "14": {"tags": [84, 600]}},
            "cards": {"7": {"tags": [600]}, "8": {"tags": [601], "obtained": 1}},
            "rules": {"1": {"tags": [600, 1408]}, "2": {"tags": [600]}, "3": {"tags": [601, 1408]},
                      "4": {"tags": [600, 1408], "demands": [{"craft": 1, "value": 9}]}, "5": {"tags": [600, 1408]}}})");
  // Input and expectation go through the same encoding, so the lists can be compared without
  // decoding them.
  const auto awards = [](const IdList& funds) {
    BoxList boxes;
    for (const Fund fund : funds) boxes.push_back(ResourceDataToEncryptdata({kFundKind, fund, 1}));
    return Box(boxes);
  };
  SetGlobelParam("BATTLE_AWARD_MONEY", awards({1, 11, 12, 13, 14}));
  Send(UI_BATTLE_AWARDS_READY);
  IdList started;
  for (const Entry& sent : Events(CITY_CREATE_PRODUCE_LINE))
    started.push_back(sent.params["ProduceLine"].Int());
  EXPECT_THAT(started, ElementsAre(1, 5));
  EXPECT_EQ(GetGlobelParam("BATTLE_AWARD_MONEY"), awards({1, 12, 13, 14}));

  // Fund 11 has left the awards, so a second message finds nothing more to exchange. Card 7 is
  // listed twice, which matches exchanges 1 and 5.
  Send(UI_BATTLE_AWARDS_READY);
  EXPECT_THAT(GetGlobelParam("WUZHUANG_TO_AWARD_CARD").Ids(), ElementsAre(7, 7));
}

TEST_F(BattleScreen, TiredCardsAreInTheSnapshotOnlyInADummyBattle) {
  // Card 8, with its tone of 10, is the tired one. The three lists run in parallel: card 7 gives
  // level 4 and experience 30, and card 9, which states neither, gives 1 and 0.
  World(R"({"formations": {"2": {"cards": [7, 8, 9]}},
            "cards": {"7": {"owned": true, "level": 4, "exp": 30}, "8": {"owned": true, "tone": 10}, "9": {"owned": true}}})");
  Steps(R"([{"raise": "UI_BEFORE_BATTLE"},
            {"expect_globals": {"CARD_ARRAY_INBATTLE": [7, 9], "GIRL_ARRAY_BEFOREPVE": [4, 1], "GIRLEXP_ARRAY_BEFOREPVE": [30, 0]}},
            {"set": {"globals": {"BOOL_DUMMY_BATTLE": true}}},
            {"raise": "UI_BEFORE_BATTLE"},
            {"expect_globals": {"CARD_ARRAY_INBATTLE": [7, 8, 9]}}])");
}

TEST_F(BattleScreen, TheEndOfABattlePicksItsDramaAndSettlement) {
  // Single bits, so that a row can combine them with |.
  enum Flag { kAsked = 1, kSkipped = 2, kLost = 4, kVeteran = 8, kOlder = 16 };
  struct Case {
    int flags;
    Id level, story_level, score;
    Id drama, next;
  };
  // The last two columns are the expected drama, 0 for none, and the message that follows, 0 for
  // none. An epilogue needs a score above 50 when the battle was neither skipped nor lost: 51
  // plays drama 3 and 50 does not. A story level takes precedence once the drama is asked for, so
  // level 901 plays drama 4 even with a score of 0, whereas without the request it is ignored.
  const Case cases[] = {
      {0, 102, 901, 100, 0, 32000},
      {kSkipped, 102, 0, 100, 0, 32004},
      {kLost, 102, 0, 100, 0, 32000},
      {kLost | kVeteran, 102, 0, 100, 0, 32004},
      {kAsked, 102, 0, 51, 3, 32000},
      {kAsked, 102, 0, 50, 0, 32000},
      {kAsked, 901, 0, 100, 0, 32000},
      {kAsked | kSkipped, 102, 0, 100, 3, 32004},
      {kAsked | kLost, 102, 0, 100, 3, 32004},
      {kAsked, 102, 901, 0, 4, 39906},
      {kAsked, 102, 902, 100, 0, 0},
      {kOlder | kAsked | kLost, 102, 901, 100, 3, 32000},
      {kOlder, 102, 902, 100, 6, 39906},
      {kOlder | kLost | kVeteran, 102, 0, 100, 0, 32000},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(&row - cases);
    Afresh(Concat(R"({"last_battle": {"score": )", row.score, "}}"));
    // Switched after the restart and before the battle ends, since the end is what the two
    // triggers treat differently.
    if (row.flags & kOlder) UseOlderTwin(136, 140);
    if (row.flags & kVeteran) SetAssistantCustomData(4, 41010, {"FINISH"});
    SetGlobelParam("SHOW_END_DRAMA", (row.flags & kAsked) != 0);
    SetGlobelParam("SKIP_BATTLE_BOOL", (row.flags & kSkipped) != 0);
    SetGlobelParam("CURRENT_PASSID", row.level);
    SetGlobelParam("JUBEN_PASS_ID", row.story_level);
    SetGlobelParam("Danweifang", 1);
    // Gives the end of the battle a real frame to take down; without it the checks for removed
    // nodes would prove nothing.
    Send(UI_BUILD_BATTLE_FRAME);
    Holder(0, "Main_InterfaceForm_Junior_Telex", "root");
    Send(UI_BATTLE_OVER, {{"State", row.flags & kLost ? "DisConnect" : ""}});
    Settle();

    EXPECT_FALSE(Exists("TankBattleUI_PlayBase"));
    // The live trigger removes the caption box and sets Danweifang back to 0, while the older one
    // leaves both as they were.
    const bool older = (row.flags & kOlder) != 0;
    EXPECT_EQ(Exists("Main_InterfaceForm_Junior_Telex"), older) << "the caption box";
    EXPECT_EQ(GetGlobelParam("Danweifang"), older ? 1 : 0);
    // When a drama plays, 37100 is all that counts as sent here. The following message still has
    // to appear once in the timeline, which the block below checks.
    EXPECT_EQ(SentToUi(), row.next == 0 ? IdList{} : IdList{row.drama != 0 ? 37100 : row.next});
    if (row.drama != 0) {
      EXPECT_EQ(Only(Events(UI_PLAY_DRAMA)).params["DRAMA_ID"], row.drama);
      EXPECT_THAT(Events(UiMessageId{row.next}), SizeIs(1));
    }
    // A story battle empties the stage and keeps the request for the end drama. Any other battle
    // leaves the settlement in place and uses the request up.
    const bool story = row.next == 0 || row.next == 39906;
    EXPECT_EQ(Look("competition").children.empty(), story);
    EXPECT_EQ(GetGlobelParam("SHOW_END_DRAMA").Bool(), story && (row.flags & kAsked));
  }
}

TEST_F(BattleScreen, ContinuingLeadsToTheChaptersScreen) {
  struct Case {
    Text mode;
    Level level;
    bool cooling;
    Id message;  // Or the target of the loading screen.
    Text exit_type = "";
  };
  // Level 102 is the last of the chapter and 101 is not, so the same mode can lead to two places:
  // A_EXPANSION gives 42208 after 102 but 35122 after 101. CEREMONY_CARD goes to 41200 even from
  // level 101 with a cooldown running.
  const Case cases[] = {{"CEREMONY_CARD", 101, true, 41200},
                        {"CEREMONY_CARD2", 102, false, 41200},
                        {"A_EXPANSION", 102, false, 42208},
                        {"A_AIRCRAFT", 102, false, 42211},
                        {"A_PRISON_B", 102, false, 70403},
                        {"A_SENIOR", 102, false, 43551},
                        {"GATHER_MARK", 102, false, 108},
                        {"GATHER_MARK_NT", 102, false, 110},
                        {"EXPANSION", 102, true, 40301, "ForwardEnd"},
                        {"A_EXPANSION", 101, false, 35122},
                        {"GATHER_MARK", 101, true, 40301, "ForwardContinue"}};
  for (const Case& row : cases) {
    SCOPED_TRACE(&row - cases);
    Afresh(row.cooling ? R"({"cooldowns": {"1": {"tags": [11], "left": 5}}})" : "{}");
    SetMode(row.mode);
    SetGlobelParam("CURRENT_PASSID", row.level);
    Send(UI_SETTLEMENT_CONTINUE);
    // Small numbers are targets of the loading screen and not messages, so for these rows only
    // 37003 is sent.
    if (row.message < 1000) {
      EXPECT_THAT(Only(Calls("EnterLoadingWithResource")).args,
                  ElementsAre(100, row.message, "load-7"));
      EXPECT_THAT(SentToUi(), ElementsAre(37003));
    } else {
      EXPECT_THAT(SentToUi(), ElementsAre(row.message, 37003));
    }
    const Params carried = Only(Events(UI_CLEAR_GUIDE)).params;
    EXPECT_EQ(carried["Chapter_ID"], 1);
    EXPECT_EQ(carried["ExitType"].String(), row.exit_type);
    // In this table, the numbers above 41000 are the screens for which the module creates four
    // layers and removes the settlement itself. For 35122, 40301 and the loading targets no layer
    // is created.
    const bool rebuilt = row.message > 41000;
    EXPECT_EQ(Calls("CreateLayer").size(), rebuilt ? 4 : 0);
    EXPECT_EQ(Only(Removals("Settlement")).module, rebuilt ? kModule : "")
        << "else the host removes it";
  }

  Afresh();
  SetMode("CEREMONY_CARD");
  // The older trigger does not treat CEREMONY_CARD specially and returns to 40301 instead of
  // 41200.
  UseOlderTwin(141, 146);
  ClickNew(MOUSE_SETTLEMENT_CONTINUE);
  EXPECT_THAT(SentToUi(), ElementsAre(40301, 37003));
}

TEST_F(BattleScreen, TheOtherWaysBack) {
  // The chapter exit depends on the whole mode: _SIM_A_EXPANSION leads to 42208, while A_EXPANSION
  // without the prefix sends nothing. The settlement is removed in either case.
  const std::tuple<MouseEventId, Text, IdList> cases[] = {
      {MOUSE_SETTLEMENT_CHAPTER_EXIT, "_SIM_A_EXPANSION", {42208}},
      {MOUSE_SETTLEMENT_CHAPTER_EXIT, "_SIM_A_PRISON", {70403}},
      {MOUSE_SETTLEMENT_CHAPTER_EXIT, "_SIM_A_SENIOR", {}},
      {MOUSE_SETTLEMENT_CHAPTER_EXIT, "A_EXPANSION", {}},
      {MOUSE_MONTECARLO_BACK, "", {41201}},
      {MOUSE_PVP_SETTLEMENT_EXIT, "", {40301}},
      {MOUSE_PVPREP_SETTLEMENT_BACK, "", {37203}}};
  for (const auto& [button, mode, messages] : cases) {
    Afresh();
    SetMode(mode);
    ClickNew(button);
    EXPECT_EQ(SentToUi(), messages) << button << mode;
    EXPECT_FALSE(Exists("Settlement"));
  }
  // Looks at the state left by the last row alone, the way back from a PVPREP settlement, so that
  // row has to stay last.
  EXPECT_EQ(GetGlobelParam("BATTLE_ATTACK_TYPE"), "PVP");
}

TEST_F(BattleScreen, AWonMonteCarloBattleShowsItsNoticeFirst) {
  // Bool_Win on the button is what separates this from the same click in the table above: the
  // notice comes at once and the refresh waits until 1550.
  Button(0, "back", "Settlement", "zdjs-001").Keep("Bool_Win", true).OnClick(MOUSE_MONTECARLO_BACK);
  Click("back");
  Settle();
  EXPECT_THAT(Times(Events(UI_SHOW_NOTICE_TEXT)), ElementsAre(0));
  EXPECT_THAT(Times(Events(UI_MONTECARLO_REFRESH)), ElementsAre(1550));
}

TEST_F(BattleScreen, AReplayAwardsNothingAgain) {
  World(
      R"({"globals": {"BATTLE_AWARD_EXP": 9, "BATTLE_AWARD_CARD": [1], "WUZHUANG_TO_AWARD_CARD": [1]}})");
  // The replay starts the battle without preparing it again, and the awards left over from the
  // first run are emptied so that they cannot be given twice.
  ClickNew(MOUSE_SETTLEMENT_REPLAY);
  EXPECT_THAT(SentToUi(), ElementsAre(34704, 37003));
  Steps(R"([{"expect": "CompetitionStart"}, {"expect": "StartPrepareBattle", "count": 0},
            {"expect_node": "Settlement", "exists": false}, {"expect_node": "menu", "visible": false},
            {"expect_globals": {"BATTLE_AWARD_EXP": 0, "BATTLE_AWARD_CARD": [], "WUZHUANG_TO_AWARD_CARD": [],
                                "NO_ITEM_LOOT": true, "BATTLE_REPLAY": true}}])");
}

TEST_F(BattleScreen, AttackingAgainDoesNotInheritTheSkillsOfAnEarlierAttack) {
  // The passes run in one program without a restart, and the empty list comes second: cards 7 and
  // 8 left over from the first pass would show up there.
  for (const IdList& skill_cards : {IdList{7, 8}, IdList{}}) {
    // Needed in every pass, because the checks below expect the entries of a single click.
    ForgetTimeline();
    SetGlobelParam("BACKUP_MAGIC_SKILL_CARD_ARRAY", skill_cards);
    ClickNew(MOUSE_SETTLEMENT_ATTACK_AGAIN);
    EXPECT_THAT(SentToUi(), ElementsAre(34876, 37003));
    EXPECT_EQ(Only(Events(CARD_ATTACK_CURRENT_LEVEL)).params["MagicSkill"].Ids(), skill_cards);
  }
}

TEST_F(BattleScreen, ExperienceCardsHaveTheirOwnDetail) {
  World(R"({"cards": {"7": {"deploy_tag": 3}, "8": {}}})");
  ClickNew(MOUSE_SETTLEMENT_CARD_DETAIL, {{"CardID", 7}});
  // Has to be checked between the two clicks, since the detail of an ordinary card sets the flag.
  // Card 7, with deploy_tag 3, opens the experience detail and leaves it unset.
  EXPECT_FALSE(GetGlobelParam("NEW_CARD_GET").Bool());
  ClickNew(MOUSE_SETTLEMENT_CARD_DETAIL, {{"CardID", 8}});
  EXPECT_EQ(Only(Events(UI_OPEN_EXP_CARD_DETAIL)).params["Card_ID"], 7);
  EXPECT_EQ(Only(Events(UI_OPEN_CARD_DETAIL)).params["Form"], "Novice");
  EXPECT_TRUE(GetGlobelParam("NEW_CARD_GET").Bool());
}

}  // namespace
}  // namespace sortie::headless
