/*
 * These tests drive the raid screen through the headless host: they lay down world data, open the
 * screen, click a stage, and then read the scene by node name along with the calls and events that
 * were recorded. The panel has a standard layout with a blue and a green reward strip, and a
 * pictured layout with a single strip, which the stage's tag 95 selects. Data changed while the
 * screen is open is followed by a click on the stage, which rebuilds the panel from it. Node names
 * are built by joining suffixes to the panel's name, so the tests depend on the exact spelling of
 * those suffixes.
 */
#include "base/lists.h"
#include "tests/ui/raid_fixture.h"

namespace sortie::headless::raid {
namespace {

// kStrip occurs twice in each name, for the outer node and again for the inner one that holds the
// tiles. Tile names continue these strings, which is what lets Tiles cut the prefix off.
const std::string kBlueStrip = kPanel + "_BlueBotton" + kStrip + "_Tuxi" + kStrip;
const std::string kGreenStrip = kPanel + "_GreenBotton" + kStrip + "_Tuxi" + kStrip;
const std::string kPicturedStrip = kPanel + kStrip + "_Tuxi" + kStrip;

class RaidStagePanel : public RaidTest {
 protected:
  // The tag has to be set before the screen opens. Show(false) leaves the tags alone, so it does
  // not bring a stage tagged 95 back to the standard layout; a test that needs both either takes
  // the standard one first or restarts.
  static void Show(bool pictured = false) {
    if (pictured) TagStage("95");
    OpenScreen();
  }
  // The messenger's data is kept on the stage's own node, so the screen must be open already, and
  // it must be written before the click that builds the panel. The 9 is the id that the
  // messenger's tile then carries.
  static void ClickWithMessenger(double cooldown) {
    Node(Stage(1)).Keep("huobi", 9).Keep("Time", cooldown);
    Click(Stage(1));
  }
  // Row("_NeedBG_", 2) names the second row's background; numbers start at 1.
  static std::string Row(Text kind, int number) { return Concat(kPanel, kind, number); }
};

// The tests below lean on the ids set here. Fund 3 is listed twice and yet gets one tile in each
// of two blue groups, while card 104, also listed twice, gets two tiles in the same group.
class RaidRewards : public RaidStagePanel {
 protected:
  // One of everything, in no order, for the stage and for its rule.
  RaidRewards() {
    // A bare member without braces, so that the same text fits both into the stage and into a
    // rule's object.
    constexpr Text kAwards = R"("awards": [{"fund": 1}, {"card": 100}, {"card": 101}, {"card": 102},
      {"card": 104}, {"card": 104}, {"fund": 2}, {"fund": 3}, {"fund": 3}, {"fund": 4}, {"fund": 5},
      {"fund": 6}, {"fund": 7}, {"fund": 10}])";
    SetStage(kAwards);
    // Rules 1 and 2 have the same tags but different awards, and rule 3 shares just one of those
    // tags and awards nothing, so taking another rule in place of 2 would show in the tiles.
    World(Concat(R"({"rules": {"1": {"tags": [96, 500], "awards": [{"card": 101}]},
                               "2": {"tags": [96, 500], )",
                 kAwards, R"(}, "3": {"tags": [96, 501]}}})"));
    // Shared tags tie these entries together: 601 joins fund 2 to cards 101 and 104, 602 joins
    // fund 3 to card 102, and 700 joins fund 3 to style 7, the source of its S3 and optics labels.
    World(R"({
      "cards": {"100": {"rarity": 1}, "101": {"tags": [601]}, "102": {"tags": [602]},
                "104": {"rarity": 4, "race": 1, "tags": [601]}},
      "models": {"100": {"style": [{"mode": "Head_Square", "picture": "manual"}]},
                 "104": {"style": [{"mode": "Head_Square", "picture": "face"}]}},
      "races": {"1": {"style": [{"mode": "CLASS_SMALL_ICON", "picture": "heavy"}]}},
      "rarities": {"4": {"picture": {"4": "frame", "5": "ribbon"}}},
      "funds": {"1": {"tags": [1411]}, "2": {"type": 5, "tags": [84, 601]},
                "3": {"type": 5, "tags": [90, 84, 602, 700], "picture": {"5": "icon", "9": "framed"}},
                "4": {"type": 5, "tags": [82, 1411]}, "5": {"type": 5, "tags": [83]},
                "6": {"type": 5, "tags": [1710]}, "7": {"type": 8}, "10": {}},
      "styles": {"7": {"tags": [700], "items": [{"mode": "EQULEVEL", "ratio": 3}, {"mode": "EQUTYPE", "picture": "optics"}]}}})");
  }

  // From left to right: each tile's name after the strip's, and its card or fund.
  static TextList Tiles(const std::string& strip) {
    TextList tiles;
    for (const SceneNode* tile : Look(strip).children) {
      // The number of tiles gathered so far is this tile's index, so the first is expected at
      // 5000, the second at 90000 and the third at 175000. Every caller of Tiles thus checks the
      // spacing too.
      EXPECT_EQ(tile->x, 5000 + 85000 * std::ssize(tiles));
      EXPECT_EQ(tile->data["Type1"], "Chapter");
      // A tile is expected to carry a card or a fund, with the other reading as zero, so the sum
      // is the id that is set. A tile with both would give a meaningless number.
      const Id reward = tile->data["HarbourCard"].Int() + tile->data["HarbourItem"].Int();
      tiles.push_back(Concat(tile->name.substr(strip.size()), " ", reward));
    }
    return tiles;
  }
  static double Length(Text strip) { return First(Look(strip).settings["content size"].Numbers()); }
};

// The messenger is added with no cooldown so that its item 9 takes the first place. Blue has no
// tile for funds 1, 6 and 7.
TEST_F(RaidRewards, EachStripSortsTheSameAwardsByItsOwnRules) {
  Show();
  ClickWithMessenger(0);
  EXPECT_THAT(
      Tiles(kBlueStrip),
      ElementsAre("_ewaiItemdaojuBottom1 9", "chengtouxiangbotton1 104", "chengtouxiangbotton2 104",
                  "_chengwuzhuangBottom1 2", "_ItemgaojidaojuBottom1 3",
                  "_ItemshachangzilidaojuBottom1 4", "zitouxiangbotton1 102",
                  "_ziwuzhuangBottom1 3", "_putongzhuangBottom1 5", "lantouxiangbotton1 101",
                  "_lanwuzhuangBottom1 2", "_qitawupingBottom1 10", "_EXPCardBottom1 100"));
  // Both nodes show fund 3, whose picture table holds icon under 5 and framed under 9: the blue
  // strip takes the first and the green strip the second.
  EXPECT_EQ(Look(kBlueStrip + "_ItemgaojidaojuBottom1_Item").picture, "icon");
  EXPECT_EQ(Look(kGreenStrip + "_ItemgaojidaojuBottom1_Item").picture, "framed");

  // Drops the nine tiles in front and the experience card at the end, leaving those between. The
  // offsets hold just for this set of awards and must move if a group gains or loses a tile.
  const auto others = [](const std::string& strip) {
    TextList tiles = Tiles(strip);
    return TextList(tiles.begin() + 9, tiles.end() - 1);
  };
  EXPECT_THAT(others(kGreenStrip),
              ElementsAre("_qitawupingBottom1 1", "_qitawupingBottom2 4", "_qitawupingBottom3 10"));
  // The assault opens a strip of its own. Fund 6 has a tile there though green leaves it out,
  // which moves fund 10 from third place to fourth.
  Click(kAssault);
  const std::string check_strip = kHolder + kStrip + kStrip;
  EXPECT_THAT(others(check_strip), ElementsAre("_qitawupingBottom1 1", "_qitawupingBottom2 4",
                                               "_qitawupingBottom3 6", "_qitawupingBottom4 10"));
  EXPECT_EQ(Pos(check_strip).x, 90000);
  EXPECT_EQ(Length(check_strip), 13 * 92000 + 15000);
}

// The width is 92000 for each counted tile plus 15000. Six make 567000 in the standard layout,
// five make 475000 in the pictured one, and the empty strip of stage 2 keeps the bare 15000.
// Dragging is locked at five but not at six.
TEST_F(RaidRewards, OnlyTheStandardLayoutCountsAHiddenFundTowardDragging) {
  SetStage(
      R"("awards": [{"fund": 1}, {"fund": 2}, {"fund": 3}, {"fund": 4}, {"fund": 5}, {"fund": 7}])");
  Show();
  EXPECT_EQ(Length(kBlueStrip), 567000);
  EXPECT_FALSE(Look(kBlueStrip).settings.Has("LockScrollViewDrag"));
  Click(Stage(2));
  EXPECT_EQ(Length(kGreenStrip), 15000);
  // The tag is added with the screen open, so the click alone has to change the layout.
  TagStage("95");
  Click(Stage(1));
  EXPECT_EQ(Length(kPicturedStrip), 475000);
  EXPECT_TRUE(Look(kPicturedStrip).settings.Has("LockScrollViewDrag"));
}

TEST_F(RaidRewards, TilesShowTheirRewardAndOpenItsPreview) {
  Show();
  // The second of card 104's two tiles is used, so the numbering is covered as well. Card tiles
  // join the strip's name without an underscore, unlike fund tiles.
  const std::string card = kBlueStrip + "chengtouxiangbotton2";
  EXPECT_EQ(Look(card).picture, "frame");
  EXPECT_EQ(ClickEvent(card), MOUSE_CARD_INFO);
  EXPECT_EQ(Look(card + "touxiang").picture, "face");
  EXPECT_EQ(Look(card + "_daimu").picture, "ribbon");
  EXPECT_EQ(Look(card + "_cardconcreteshuxing_2").picture, "heavy");
  EXPECT_THAT(Look(card + "blackbotton_textTR").children, SizeIs(3));
  EXPECT_EQ(Look(card + "blackbottonFightstar1").picture, "zdjs-049");
  EXPECT_EQ(Look(card + "blackbottonFightstar2").picture, "zdjs-051");

  const std::string item = kBlueStrip + "_ItemgaojidaojuBottom1";
  EXPECT_EQ(ClickEvent(item), MOUSE_ITEM_INFO);
  EXPECT_EQ(Look(item + "_ItemColor").picture, "sd-021");
  EXPECT_EQ(Look(item + "_ItemLevelMapping").text, "S3");
  EXPECT_EQ(Look(item + "_ItemType").picture, "optics");
  EXPECT_FALSE(Exists(item + "_Item_Wuzhuang"));
  // The request is picked by its place among the events, so this also fixes the order in which
  // frames are asked for.
  EXPECT_EQ(getValue(Events(UI_DRAW_ITEM_FRAME), 2).params["Father"], item + "_ItemColor");

  // This is fund 2. Cards 101 and 104 both share its tag 601, and the preview is expected to
  // settle on 104 and borrow that card's face.
  const std::string costume = kBlueStrip + "_lanwuzhuangBottom1";
  EXPECT_EQ(ClickEvent(costume), MOUSE_COSTUME_CARD_PREVIEW);
  EXPECT_EQ(Look(costume).data["CardID"], 104);
  EXPECT_EQ(Look(costume + "_Item_Wuzhuang").picture, "face");

  EXPECT_EQ(ClickEvent(kBlueStrip + "_EXPCardBottom1"), MOUSE_EXP_CARD_INFO);
  EXPECT_EQ(Look(kBlueStrip + "_EXPCardBottom1_Item").picture, "manual");
}

// Stage 1 is tagged as pictured but the screen opens on stage 2, so the first panel is a standard
// one. The click must then change the layout as well as the stage, and of two terrain icons the
// first has to be used.
TEST_F(RaidStagePanel, AClickMakesTheStageCurrentAndReplacesThePanel) {
  World(R"({"fields": {"4": {"style": [{"mode": "TERRAIN_ICON", "picture": "first"},
                                        {"mode": "TERRAIN_ICON", "picture": "last"}]}}})");
  TagStage("95");
  OpenScreen({{"StageNumber", Stage(2)}});
  EXPECT_EQ(Pos(kPanel + "_Title"), (Point2D{15000, 457000}));
  EXPECT_EQ(Look(kPanel + "_BlueBotton_TitleWord").text, "：");
  // Clears what opening the screen recorded, so that Only below sees just the click's own call.
  ForgetTimeline();

  Click(Stage(1));
  EXPECT_EQ(HexStringToEncryptData(GetStorageKeyValue("AssaultContinue_A1_1001")), Stage(1));
  EXPECT_EQ(global::CURRENT_CHAPTER_ID.Int(), 1);
  EXPECT_EQ(Only(Calls("SetCurChapterLevel")).args, BoxList{11});
  EXPECT_EQ(Look("btn_guanka_biandui").data["Field"], 4);
  EXPECT_EQ(Look("btn_guanka_biandui").data["StageNumber"], Stage(1));
  EXPECT_EQ(GetUIObjectFather("TuXi_CurrentStage_Choose"), Stage(1));
  EXPECT_EQ(Pos("TuXi_CurrentStage_Choose"), (Point2D{40000, 40000}));
  EXPECT_EQ(Look(kPanel + "_Title").text, "[Marsh]");
  EXPECT_EQ(Look(kPanel + "_FeildBottom").picture, "first");
  EXPECT_EQ(Pos(kPanel + "_pic"), (Point2D{140000, 372000}));
  // The blue part belongs to the old standard panel; its absence shows that the panel was replaced
  // and not drawn over.
  EXPECT_FALSE(Exists(kPanel + "_BlueBotton"));
}

TEST_F(RaidStagePanel, AWaitingMessengerIsGreyedUnderAClock) {
  World(
      R"({"texts": {"MessengerTuxi001": "in {1}", "TimeText006": "{1}h", "TimeText007": "{1}m"}})");
  // Standard has to come first, because nothing restarts between the passes and the tag set by the
  // pictured one would remain.
  for (const bool pictured : {false, true}) {
    const std::string tile = (pictured ? kPicturedStrip : kBlueStrip) + "_ewaiItemdaojuBottom1";
    Show(pictured);
    ClickWithMessenger(0);
    EXPECT_EQ(Look(tile + "_Item").state, kNormal);
    EXPECT_FALSE(Exists(tile + "_Itemwaikuang"));
    EXPECT_FALSE(Exists(kPanel + "_TimeClockIcon"));
    // 3661 seconds are 1 hour, 1 minute and 1 second. The seconds are dropped, which gives "1h1m".
    ClickWithMessenger(3661);
    EXPECT_EQ(Look(tile + "_Item").state, kGreyed);
    EXPECT_EQ(Look(tile).children.back()->picture, pictured ? "kjtx-030" : "zj-003");
    EXPECT_EQ(Look(kPanel + "_TimeWord2").text, "in 1h1m");
    EXPECT_EQ(Pos(kPanel + "_TimeWord2").y, pictured ? 328000 : 418000);
  }
}

// Without demands the level row reads 0 and the points row none, and neither stands in the way of
// the dummy battle.
TEST_F(RaidStagePanel, StandardDemandRowsWithdrawTheDummyBattleOnlyForTheLevel) {
  Show();
  EXPECT_EQ(Look(kPanel + "_Level").text, "0");
  EXPECT_EQ(Look(kPanel + "_Point").text, "none");
  EXPECT_THAT(Tint(kPanel + "_Point"), ElementsAre(255, 228, 0));
  EXPECT_EQ(Look(kPanel + "_GreenRing2_Red2").picture, "kpxx-046");

  // Craft 1 is demanded twice and the row shows 12, not 20; the 9 for craft 2 does not displace
  // it. The points row gets its _Red2 mark and the dummy button still stays.
  SetStage(
      R"("demands": [{"craft": 1, "value": 20}, {"craft": 1, "value": 12}, {"craft": 2, "value": 9},
                          {"quest": 70, "value": 30}, {"quest": 71, "value": 3}])");
  Click(Stage(1));
  EXPECT_EQ(Look(kPanel + "_Level").text, "12");
  EXPECT_THAT(Tint(kPanel + "_Level"), ElementsAre(0, 255, 0));
  EXPECT_EQ(Look(kPanel + "_Point").colour, "IC_024");
  EXPECT_EQ(Pos(kPanel + "_Red2"), (Point2D{12000, 291000}));
  EXPECT_EQ(Look(kDummyButton).data["PassID"], 31);

  TagStage("25226050");
  // Level 11 is one short of the 12 demanded, which is enough to mark the level row and withdraw
  // the dummy battle.
  World(R"({"crafts": {"1": {"level": 11}}, "globals": {"IS_ARABIC_BOOL": true}})");
  Click(Stage(1));
  EXPECT_EQ(Look(kPanel + "_Point").text, "3");
  EXPECT_EQ(Look(kPanel + "AssaultIcon").picture, "kjtx-040");
  EXPECT_EQ(Look(kPanel + "AssaultIcon").anchor.x, 0);
  EXPECT_EQ(Pos(kPanel + "_Word2"), (Point2D{150000, 324000}));
  EXPECT_EQ(Look(kPanel + "_Red1").picture, "kjtx-003");
  EXPECT_FALSE(Exists(kDummyButton));
  EXPECT_FALSE(global::BOOL_CAN_DUMMY.Bool());
}

TEST_F(RaidStagePanel, PicturedDemandRowsShowTheShortfall) {
  global::IS_ARABIC_BOOL.Set(true);
  Show(true);
  EXPECT_EQ(Look(kPanel + "_Level").text, "");
  EXPECT_EQ(Pos(kPanel + "_Level"), (Point2D{70000, 222000}));
  // A row that needs no points is not mirrored.
  EXPECT_EQ(Pos(kPanel + "_Starnum"), (Point2D{230000, 187000}));
  EXPECT_FALSE(Exists(kPanel + "AssaultIcon"));

  // 12 is exactly what is held, so no shortfall is written.
  SetStage(R"("demands": [{"quest": 70, "value": 12}])");
  Click(Stage(1));
  EXPECT_EQ(Pos(kPanel + "AssaultIcon").x, -10000);
  EXPECT_EQ(Look(kPanel + "_StarnumChange").text, "");
  EXPECT_TRUE(Exists(kDummyButton));

  // 30 demanded less 12 held gives the 18 in the label. Here missing points do withdraw the dummy
  // battle, unlike in the standard layout.
  SetStage(R"("demands": [{"quest": 70, "value": 30}])");
  Click(Stage(1));
  EXPECT_EQ(Look(kPanel + "_Starnum").text, "30");
  EXPECT_EQ(Look(kPanel + "_StarnumChange").text, "↓18");
  EXPECT_FALSE(Exists(kDummyButton));
}

TEST_F(RaidStagePanel, RequirementRowsAreWordedByTheirForm) {
  // A talent's count is the third part of its filter: CY_LL_7_x still counts as 7, while an absent
  // or unreadable count is met. The wording and the met mark are listed apart because plain rows
  // pair them the other way round from talent rows. "Have" fills in held, needed and limit, as in
  // 12/5/20, and with two demands the last one supplies them, giving 0/4/0.
  const struct {
    std::string item;
    bool met;
    Text standard, pictured;
  } cases[] = {
      {Talent("CY_YY_8"), true, "+talent", "+talent"},
      {Talent("CY_LL_7_x"), false, "!talent", "-talent"},
      {Talent("CY_XX_99"), true, "+talent", "+talent"},
      {Talent("CY_LL"), true, "+talent", "+talent"},
      {Talent("CY_LL_many"), true, "+talent", "+talent"},
      {R"({"mode": "RAID_XQ", "text": "plain"})", true, "!plain", "-plain"},
      {R"({"mode": "RAID_XQ", "text": "plain", "demands": [{"fund": 1}]})", false, "+plain",
       "+plain"},
      {R"({"mode": "RAID_XQ", "text": "n", "filter": "Have"})", true, "+n", "+n"},
      {R"({"mode": "RAID_XQ", "text": "n", "filter": "Have", "demands": [{"craft": 1, "value": 5, "limit": 20}]})",
       true, "+n12/5/20", "+n12/5/20"},
      {R"({"mode": "RAID_XQ", "text": "n", "filter": "Have", "demands": [{"craft": 1}, {"fund": 1, "value": 4}]})",
       false, "!n0/4/0", "-n0/4/0"},
  };
  for (const auto& row : cases) {
    for (const bool pictured : {false, true}) {
      SCOPED_TRACE(row.item + (pictured ? " pictured" : ""));
      // Tags and requirements from one pass would otherwise carry over into the next.
      Restart();
      World(R"({"texts": {"Have": "{1}/{2}/{3}"}})");
      // The item of another mode goes first, so finding the row under number 1 shows that such
      // items take no number.
      Require(R"({"mode": "OTHER"}, )" + row.item);
      Show(pictured);
      EXPECT_EQ(Look(Row("_NeedStringLabel_", 1)).text, pictured ? row.pictured : row.standard);
      EXPECT_EQ(Look(Row("_NeedBG_", 1) + "_sign").picture, row.met    ? "kpxx-046"
                                                            : pictured ? "kjtx-003"
                                                                       : "kjtx-027");
      EXPECT_EQ(Exists(Row("_NeedREDBG_", 1)), pictured && !row.met);
      // An unmet requirement withdraws the dummy battle in the pictured layout alone, while the
      // triangle below marks it in both.
      EXPECT_EQ(Exists(kDummyButton), row.met || !pictured);
      EXPECT_EQ(Exists(kGrid + "bottom_triangle1"), !row.met);
    }
  }
}

// Styles are gathered tag by tag and not merged, so the single item fills rows 1 and 2 and there
// is no row 3.
TEST_F(RaidStagePanel, AStyleThatTwoOfTheStagesTagsShareGivesItsRowsTwice) {
  TagStage("501");
  World(
      R"({"styles": {"500": {"tags": [500, 501], "items": [{"mode": "RAID_XQ", "text": "a"}]}}})");
  Show();
  EXPECT_TRUE(Exists(Row("_NeedBG_", 2)));
  EXPECT_FALSE(Exists(Row("_NeedBG_", 3)));
}

// A row is 20000 per line plus 10000. The 60 letters wrap to three lines, so the second row is
// 70000 high and the third starts at 250000 - 70000 = 180000, while the one-line first row takes
// just 30000.
TEST_F(RaidStagePanel, RowsAreRestackedByTheirHeights) {
  // The headless host wraps 25 letters to a line of 20000.
  Require(Concat(Talent("CY_YY_1"), R"(, {"mode": "RAID_XQ", "filter": "CY_YY_9", "text": ")",
                 std::string(60, 'x'), R"("}, )", Talent("CY_YY_1")));
  Show(true);
  EXPECT_EQ(Pos(Row("_NeedBG_", 1)).y, 280000);
  EXPECT_EQ(Pos(Row("_NeedBG_", 2)).y, 250000);
  EXPECT_EQ(Pos(Row("_NeedBG_", 3)).y, 180000);
  EXPECT_EQ(Look(Row("_NeedREDBG_", 2)).size.y, 70000);

  // Names that do not end in a whole row number must move nothing; the timeline is cleared first
  // so that the layout done above is not counted.
  ForgetTimeline();
  for (const Text name : {"", "label_x", "label_2.5"}) {
    Send(UI_RAID_REQUIREMENT_ROWS_LAYOUT, {{"UI_Name", name}});
  }
  EXPECT_THAT(Calls("SetUINodePos"), IsEmpty());
}

// The reasons for a refusal are ranked, and the earlier one hides the later. A cost leaves the
// button unarmed; an unmet counter gives one toast, and a lack of tone one notice, though two
// requirements are unmet as well. Those two give a toast each only when nothing else stands in the
// way. With a tone of 14, 114 is enough and 113 is not. The last row's unmet fund does not hold
// the assault back.
TEST_F(RaidStagePanel, TheAssaultIsArmedAndItsRefusalExplained) {
  constexpr MouseEventId kGo = MOUSE_RAID_ASSAULT, kRefused = MOUSE_RAID_ASSAULT_REFUSED;
  const std::string two_unmet =
      Concat(Talent("CY_YY_9"), ",", Talent("CY_LL_6"), ",", Talent("CY_ZX_1"));
  const struct {
    Text stage;
    double tone;
    std::string requirements;
    MouseEventId armed;
    std::size_t toasts = 0, tired_notices = 0;
  } cases[] = {
      {R"("costs": [{"fund": 1}])", 0, two_unmet, MOUSE_NONE},
      {R"("demands": [{"fund": 1}, {"permit": 1}])", 200, "", kGo},
      {R"("demands": [{"fund": 1}, {"counter": 1}])", 200, two_unmet, kRefused, 1},
      {R"("tone": 14)", 114, "", kGo},
      {R"("tone": 14)", 113, two_unmet, kRefused, 0, 1},
      {"", 200, two_unmet, kRefused, 2},
      {"", 200, Talent("CY_XX_9") + "," + Talent("CY_ZX"), kGo},
      {"", 200, R"({"mode": "RAID_XQ", "demands": [{"fund": 1}]})", kGo},
  };
  for (const auto& row : cases) {
    // The distance from the start of the array is the row's index, which names the failing case.
    SCOPED_TRACE(&row - cases);
    Restart();
    SetStage(row.stage);
    SetTone(102, row.tone);
    Require(row.requirements);
    Show();
    EXPECT_EQ(ClickEvent(kAssault), row.armed);
    EXPECT_EQ(Look(kAssault).data.Has("level"), row.armed != MOUSE_NONE);
    EXPECT_TRUE(Exists(kDummyButton));

    // The refusal is sent even where the assault is armed to go, to show that it then has nothing
    // to explain. With MOUSE_NONE nothing is sent and both counts stay zero.
    if (row.armed != MOUSE_NONE) ClickNew(kRefused, {{"level", 11}});
    EXPECT_THAT(Events(UI_SHOW_TOAST), SizeIs(row.toasts));
    EXPECT_THAT(Events(UI_TIRED_CARD_NOTICE), SizeIs(row.tired_notices));
  }
}

}  // namespace
}  // namespace sortie::headless::raid
