/*
 * Checks how the units' bases are laid out around the board, and when the move-in that follows
 * announces a gift. The first group patches the data with World, Units or Dress, calls Build, and
 * then reads the resulting nodes, the recorded calls and the shared global lists. Patches add to
 * what is already loaded, so their order matters wherever two of them set the same key. The second
 * group skips the building, loads a battle record and sends the move-in, telling the outcome by
 * the number of waits. UseTwin switches a test to the older builder or the older scan, whose
 * results differ in places.
 */
#include "tests/battle/board_fixture.h"

namespace sortie::headless {
namespace {

using namespace battle;
using ::testing::AnyOf;

class UnitBases : public BoardTest {
 protected:
  // Units 1 and 7 wear a wedding dress with a medal; unit 2 only owns one.
  static void Dress() {
    // A look is worn when its faculty has a level: faculty 40 is at 1 for units 1 and 7, which
    // leads through looks 40 to model 501, and at 0 for unit 2, which stays with model 101. Model
    // 501 lists Head_Square twice, and the tests expect the later one, "bride". The medal ratio is
    // 0 on model 101 and 1 on 501, so the medal also shows which model was read.
    World(R"({
      "units": {
        "1": {"faculties": {"40": 1, "41": 0}, "MAXMP": 1, "SCOUT": 35, "MAXHP": 640},
        "2": {"appearance": 101, "faculties": {"40": 0}},
        "7": {"appearance": 101, "faculties": {"40": 1}, "MAXMP": 5, "AIRCRAFT": 100}
      },
      "cards": {"101": {"talents": {"20": {"10": 40}}, "max_generation": 3, "generation": 2}},
      "appearances": {
        "101": {"name": "Badger", "race": 4, "rarity": 2, "looks": {"40": {"model": 501}}},
        "103": {"race": 4, "style": [{"mode": "MBT_MARK",
                                      "sub_style": [{"mode": "JDDT_MARK", "picture": "own-class"}]}]}
      },
      "models": {
        "101": {"style": [{"mode": "Head_Square", "picture": "plain"}, {"mode": "MEDAL", "ratio": 0},
                          {"mode": "SIDE_MINI", "picture": "emblem"}]},
        "103": {"style": [{"mode": "MEDAL", "ratio": 1}]},
        "501": {"style": [{"mode": "Head_Square", "picture": "first"}, {"mode": "MEDAL", "ratio": 1},
                          {"mode": "Head_Square", "picture": "bride"}]}
      },
      "races": {"4": {"style": [{"mode": "CLASS_SMALL_ICON", "picture": "race-class"}]}},
      "rarities": {"2": {"picture": {"5": "rare", "1": "rank"}}},
      "faculties": {"40": {"skills": [50]}, "41": {"skills": [{"id": 51, "from": 0}, {"id": 52, "from": 0}]}},
      "skills": {"50": {"competition_tags": [121], "costs": [{"fund": 8}]},
                 "51": {"competition_tags": [121], "costs": [{"fund": 9}]}},
      "funds": {"8": {"picture": {"7": "shell"}}, "9": {"picture": {"7": "rocket"}}}
    })");
  }

  static void Build() {
    // Bases that already stand are taken away first, so that the nodes a test looks up come from
    // this build and its data.
    RemoveBases();
    Send(FX_BUILD_UNIT_BASES);
    Settle();
  }
};

// Slots in a row are 222000 apart, starting at -115000 for the anchor used by the own row, so the
// third slot is at -115000 + 2 * 222000 = 329000. Bases start 110000 outside their home, below it
// for the own row (-105000 against 5000) and above it for the enemy's (745000 against 635000).
// Each slot starts 50 later than the one before, counted separately for each row.
TEST_F(UnitBases, AreBuiltOffScreenInSlotOrderAndThenJumpHome) {
  // Units 2 and 3 share order 4, and the tie goes to the lower number. Unit 1 with order 9
  // therefore comes third, although its number is the lowest.
  Units(R"({"1": {"order": 9}, "2": {"order": 4}, "3": {"order": 4}, "9": {"side": 2}})");
  // An entry put in beforehand shows that the builder appends to this list and does not replace
  // it.
  global::BATTLE_END_HIDE.Set(TextList{"frame"});
  Build();

  EXPECT_THAT(Times(Calls("CreateUINodeSpriteByResourceTag", "RoleNameBase_1")), ElementsAre(100));
  EXPECT_THAT(Times(Calls("CreateUINodeSpriteByResourceTag", "RoleNameBase_7")), ElementsAre(0));
  ExpectPlaced({{"RoleNameBase_2", "tm-001", {-115000, -105000}, {100, 0}, 500},
                {"RoleNameBase_1", "tm-001", {329000, -105000}, {100, 0}, 500},
                {"RoleNameBase_8", "tm-001", {507000, 745000}, {0, 0}, 500}});
  // Unit 9 was moved to side 2, which belongs to neither row, so it gets no base.
  EXPECT_FALSE(Exists("RoleNameBase_9"));
  EXPECT_THAT(global::BATTLE_END_HIDE.Strings(),
              ElementsAre("frame", "RoleNameBase_2", "RoleNameBase_3", "RoleNameBase_1",
                          "RoleNameBase_7", "RoleNameBase_8"));
  // Index 3 is the fourth entry: the three own units come first and unit 7 opens the enemy's part.
  EXPECT_EQ(global::BATTLE_UNIT_OBVERSE.Strings().at(3), "RoleNameBase_7_RoleBase");
  EXPECT_EQ(global::BATTLE_UNIT_REVERSE.Strings().at(0), "RoleNameBase_2_RoleBackBase");
  EXPECT_THAT(Events(FX_VOICE_PRELOAD), SizeIs(1));

  Send(FX_UNITS_MOVE_IN);
  Wait(50);
  // After 50 the second slot of both rows is home, while unit 1 in the third slot has yet to jump,
  // which it does at 100.
  EXPECT_EQ(Pos("RoleNameBase_3"), (Point2D{107000, 5000}));
  EXPECT_EQ(Pos("RoleNameBase_8"), (Point2D{507000, 635000}));
  EXPECT_EQ(Pos("RoleNameBase_1").y, -105000);
  Wait(50);
  EXPECT_EQ(Pos("RoleNameBase_1"), BaseHome(1));
  // The wait covers the last jump and 500 more: 100 + 500 = 600.
  EXPECT_THAT(Waits(), ElementsAre(600));
}

TEST_F(UnitBases, LongerRowGoesOnToTheRightAndSetsTheWait) {
  Units(R"({"4": {}, "5": {}, "6": {}, "13": {"side": 0}})");
  Build();
  // The seventh slot of the bottom row, one pitch right of the sixth.
  ExpectPlaced({{"RoleNameBase_13", "tm-001", {1217000, -105000}, {100, 0}, 500},
                {"RoleNameBase_13_ObserveBase", "tm-001", {1133000, 134000}, {50, 50}, 930}});
  // TempX keeps the x of the base, here -115000 + 6 * 222000 = 1217000. The observe base checked
  // above stands 84000 to the left of it, at 1133000, and its depth falls by 10 a slot, from 990
  // in the first to 930 in the seventh.
  EXPECT_EQ(Look("RoleNameBase_13").data["TempX"], 1217000);
  EXPECT_THAT(Times(Calls("CreateUINodeSpriteByResourceTag", "RoleNameBase_13")), ElementsAre(300));

  // Drops the calls recorded while building, so that the position changes found below belong to
  // the move-in. The clock is not set back, which is why the times are compared with start.
  ForgetTimeline();
  const Millis start = Now();
  Send(FX_UNITS_MOVE_IN);
  Settle();
  // The longer row decides the wait: the seventh slot jumps at 6 * 50 = 300, and 300 + 500 = 800.
  // Unit 9, third in the shorter row, still jumps at 100.
  EXPECT_THAT(Waits(), ElementsAre(800));
  EXPECT_THAT(Times(Calls("SetUINodePos", "RoleNameBase_13")), ElementsAre(start + 300));
  EXPECT_THAT(Times(Calls("SetUINodePos", "RoleNameBase_9")), ElementsAre(start + 100));
  EXPECT_EQ(Pos("RoleNameBase_13"), (Point2D{1217000, 5000}));
}

// Both rows use the same pieces, but the enemy's are mirrored towards the middle. The foot icons,
// for instance, hang at 80000 with their bottom anchored in the own row, and at 0 with their top
// anchored in the enemy's.
TEST_F(UnitBases, PiecesFaceTheMiddleOfTheBoard) {
  Dress();
  World(R"({"package": "SHOW_BLOOD_LABEL:ON"})");
  Build();

  const std::string own = "RoleNameBase_1";
  const std::string enemy = "RoleNameBase_7";
  ExpectPlaced({
      {own + "_InvisiableBT", "tm-001", {0, 0}, {50, 0}, 20},
      {own + "_RoleBase_Head", "bride", {100000, 40000}, {50, 50}, 10},
      {own + "_RoleBase_Honor", "zdjm-085", {100000, 8000}, {50, 100}, 50},
      {enemy + "_RoleBase_Honor", "zdjm-086", {100000, 81000}, {50, 100}, 50},
      {own + "_RoleBase_RareIcon", "rare", {196000, 76000}, {100, 100}, 20},
      {own + "_RoleBase_HpBar", "zdjm-005", {108000, 0}, {0, 0}, 100},
      {own + "_RoleBase_blood_LABEL", "", {95000, 66000}, {100, 100}, 100},
      {own + "_RoleBackBase_Text", "", {95000, 66000}, {50, 100}},
      {own + "_FootIcon_5", "zdxx-041", {-18000, 80000}, {0, 0}, 10},
      {enemy + "_FootIcon_1", "zdxx-050", {-98000, 0}, {0, 100}, 10},
      {own + "_LightIcon", "zc-013", {-84000, 99000}, {50, 50}, 10},
      {enemy + "_LightProcessBar", "zc-015", {-68000, -19000}, {0, 50}, 10},
      {own + "_ObserveBase", "tm-001", {-199000, 134000}, {50, 50}, 990},
      {"RoleNameBase_8_ObserveBase", "tm-001", {423000, 586000}, {50, 50}, 980},
  });
  // The minus sign flips the picture left to right, while its size stays at 60.
  EXPECT_EQ(Look(enemy + "_RoleBase_Head").scale_x, -60);
  // These texts come straight from Dress: MAXHP 640, SCOUT 35 and the appearance's name.
  EXPECT_EQ(Look(own + "_RoleBase_blood_LABEL").text, "640");
  EXPECT_EQ(Look(own + "_ObserveBase_Num").text, "35");
  EXPECT_EQ(Look(own + "_RoleBackBase_Text").text, "Badger");
  // These pieces are built but start hidden. Look has to find each of them, so a piece that is not
  // built at all would not do here.
  for (const Text hidden : {"_RoleBackBase", "_RoleBase_IconBase", "_FootIcon_3", "_LightIcon",
                            "_ObserveBase", "_LightProcessBar"}) {
    EXPECT_FALSE(Look(own + hidden).visible) << hidden;
  }

  const SceneNode& touch_area = Look(enemy + "_InvisiableBT");
  EXPECT_EQ(touch_area.events.at(kPress), 12209);
  EXPECT_EQ(touch_area.events.at(kClick), 12210);
  EXPECT_EQ(touch_area.data["X"], 1);
  EXPECT_EQ(touch_area.data["HaveFootman"], true);
  // Ten fits five icons for each of units 1 and 7, the two that Dress gives MAXMP. Unit 1 has a
  // fifth icon although its MAXMP is 1.
  EXPECT_THAT(global::FOOTMAN_UI_ARRAY.List(), SizeIs(10));
  // Eighteen is three entries for each of the six units.
  EXPECT_THAT(global::OBSERVE_UI_ARRAY.List(), SizeIs(18));
  // The flag follows from unit 7's AIRCRAFT of 100; with 50 the next test expects it to be false.
  EXPECT_TRUE(global::BOOL_AIR_IN_BATTLE.Bool());
}

// Changes the data behind each picture and checks the source it is taken from. The arm icon of
// unit 1 shows the path: faculty 40 gives skill 50, fund 8 and "shell", then faculty 41 gives
// skill 51, fund 9 and "rocket". Skill 52 comes after them, but Dress gives it neither a
// competition tag nor costs, so "rocket" remains.
TEST_F(UnitBases, PicturesFollowTheUnitsData) {
  Dress();
  Units(R"({"3": {"faculties": {"40": 1}}, "7": {"AIRCRAFT": 50}})");
  // Unit 3 now wears look 42, model 503, for which no style is set here. Model 103, its base, has
  // a medal ratio of 1.
  World(R"({"cards": {"103": {"talents": {"20": {"10": 42}}}},
            "appearances": {"103": {"looks": {"42": {"model": 503}}}}})");
  Build();

  EXPECT_EQ(Look("RoleNameBase_2").data["Head"], "plain");
  // Unit 2 has faculty 40 at level 0, so the medal ratio of 0 on model 101 applies and no medal
  // node is made.
  EXPECT_FALSE(Exists("RoleNameBase_2_RoleBase_Honor"));
  EXPECT_EQ(Look("RoleNameBase_3_RoleBase_Honor").picture, "hz-014");
  // The last weapon skill counts, even from a faculty at level 0.
  EXPECT_EQ(Look("RoleNameBase_1_RoleBackBase_Arm").picture, "rocket");
  EXPECT_FALSE(Exists("RoleNameBase_8_RoleBackBase_Arm"));
  // Appearances 101 and 103 share race 4. The first has no mark of its own and falls back to the
  // race's icon, while the second has one that takes precedence.
  EXPECT_EQ(Look("RoleNameBase_1_RoleBackBase_TankType").picture, "race-class");
  EXPECT_EQ(Look("RoleNameBase_3_RoleBackBase_TankType").picture, "own-class");
  EXPECT_EQ(Look("RoleNameBase_7_FootIcon_1").picture, "zdxx-042");
  EXPECT_FALSE(global::BOOL_AIR_IN_BATTLE.Bool());
  EXPECT_FALSE(Exists("RoleNameBase_2_FootIcon_1"));
  // The label depends on the SHOW_BLOOD_LABEL switch, which this test leaves alone.
  EXPECT_FALSE(Exists("RoleNameBase_1_RoleBase_blood_LABEL"));
}

TEST_F(UnitBases, TwoToSixIconsStandInRowsOfThree) {
  // The number of icons and their pictures are drawn at random, so a fixed seed keeps the run
  // repeatable.
  World(R"({"seed": 1})");
  Build();
  int second_rows = 0;
  for (const Unit unit : CompetitionAllHandle()) {
    const std::string icon = BaseName(unit) + "_State_";
    const bool own = unit < 7;
    // The second icon is looked up for each unit, so two is the least a unit may have. The seventh
    // must be missing, which sets the upper end at six.
    EXPECT_EQ(Pos(icon + "2"), (Point2D{-85000, own ? 80000.0 : -8000.0}));
    EXPECT_THAT(Look(icon + "2").picture, AnyOf("battleuiicon_003", "battleuiicon_002"));
    EXPECT_FALSE(Exists(icon + "7"));
    if (!Exists(icon + "4")) continue;
    ++second_rows;
    // The fourth icon starts the second row, back at the left edge. That row is 10000 nearer the
    // middle of the board: up from 80000 for own units, down from -8000 for the enemy's.
    EXPECT_EQ(Pos(icon + "4"), (Point2D{-100000, own ? 90000.0 : -18000.0}));
  }
  // Guards the loop itself: if no unit had drawn more than three icons, the check of the second
  // row would have been skipped without notice.
  EXPECT_GT(second_rows, 0);
}

// Goes through the conditions as a table, one fresh start per row. In PVP the level of craft 1
// decides, with 19 too low and 20 enough, and the older builder offers no button even then. A
// battle without a kind needs the package switch or a replay.
TEST_F(UnitBases, SkipButtonIsOfferedByKindOfBattle) {
  struct Case {
    Text kind;
    Text world;
    bool offered;
    bool older_builder = false;
  };
  constexpr Text kVeteran = R"({"crafts": {"1": {"level": 20}}})";
  for (const Case& row : {
           Case{"PVE", "{}", true},
           Case{"PVPREP", "{}", true},
           Case{"PVPREP", R"({"assistant": {"4": {"41010": ["OPEN"]}}})", false},
           Case{"PVP", R"({"crafts": {"1": {"level": 19}}})", false},
           Case{"PVP", kVeteran, true},
           Case{"PVP", kVeteran, false, true},
           Case{"", kVeteran, false},
           Case{"", R"({"package": "SKIP_BATTLE:ON"})", true},
           Case{"", R"({"globals": {"BATTLE_REPLAY": true}})", true, true},
       }) {
    SCOPED_TRACE(Concat(row.kind, row.world));
    Restart();
    if (row.older_builder) UseTwin(173, 309);
    // Loaded before the row's own world, so that the row with "OPEN" can overwrite "FINISH" and
    // lose the button.
    World(R"({"assistant": {"4": {"41010": ["FINISH"]}}})");
    World(row.world);
    global::BATTLE_ATTACK_TYPE.Set(row.kind);
    Build();
    // An assertion and not an expectation, because the lines below look up the button and its
    // place in the list.
    ASSERT_EQ(Exists("EndBattleBT"), row.offered);
    // The button goes to the front of the list, before the bases.
    EXPECT_EQ(global::BATTLE_END_HIDE.Strings().front() == "EndBattleBT", row.offered);
    if (!row.offered) continue;
    ExpectPlaced({{"EndBattleBT", "zdjm-007", {1270000, 12000}, {100, 0}, 500}});
    EXPECT_EQ(Look("EndBattleBT").events.at(kClick), 12200);
    // The button is built hidden, and the move-in is what shows it.
    EXPECT_FALSE(Look("EndBattleBT").visible);
    Send(FX_UNITS_MOVE_IN);
    EXPECT_TRUE(Look("EndBattleBT").visible);
  }
}

TEST_F(UnitBases, OlderBuilderDrawsEmblemsFromTheBaseModel) {
  Dress();
  World(R"({"package": "SHOW_BLOOD_LABEL:ON"})");
  UseTwin(173, 309);
  // Set beforehand so that the last check can tell whether the older builder writes to the flag at
  // all.
  global::BOOL_AIR_IN_BATTLE.Set(true);
  Build();

  const std::string base = "RoleNameBase_7";
  EXPECT_EQ(Look(base).data["Head"], "plain");
  // The emblem takes its picture from model 101 even though unit 7 wears 501. Its rank uses
  // picture "1" of the rarity, where the newer icon uses "5". With a generation of 2 out of 3, the
  // second star gets zdjs-049 and the third zdjs-051.
  const std::string emblem = base + "_RoleBase_HpBar_Icon";
  ExpectPlaced({{base, "tm-001", {285000, 745000}, {0, 0}, 200},
                {base + "_RoleBase_Head", "plain", {100000, 40000}, {50, 50}, 10},
                {base + "_RoleBase_HpBar", "zdjm-005", {108000, 0}, {0, 0}, 20},
                {base + "_FootIcon_1", "zdxx-042", {-98000, 0}, {0, 100}, 10},
                {emblem, "emblem", {110000, 17000}, {50, 0}},
                {emblem + "_TankRank", "rank", {2000, 4000}, {0, 0}},
                {emblem + "_TankType", "race-class", {-2000, 2000}, {100, 0}},
                {emblem + "_textTRFightstar2", "zdjs-049", {0, 0}},
                {emblem + "_textTRFightstar3", "zdjs-051", {95000, 0}}});
  // The blood label is missing although its switch is on, since the older builder does not draw
  // it.
  for (const Text missing : {"_InvisiableBT", "_RoleBase_Honor", "_RoleBase_blood_LABEL",
                             "_RoleBackBase_Text", "_RoleBackBase_Range"}) {
    EXPECT_FALSE(Exists(base + missing)) << missing;
  }
  EXPECT_FALSE(Look(base + "_RoleBase").data.Has("Role"));
  EXPECT_TRUE(global::BOOL_AIR_IN_BATTLE.Bool()) << "left as it was";
}

// Each call of Announces is a complete run: it restarts, loads a world in which the gift is
// allowed, sets the drawn phase and duel, and moves the units in. The defaults meet every
// condition, so a test needs to name just what it changes.
class GiftAnnouncement : public BoardTest {
 protected:
  // Whether the move-in announces a gift drawn for that duel of that phase.
  bool Announces(Text record, Id phase, Id duel, Text world = "{}", bool older = false) {
    Restart();
    if (older) UseTwin(250, 307);
    World(R"({
      "globals": {"BATTLE_ATTACK_TYPE": "PVE", "CURRENT_CHAPTER_ID": 5},
      "chapters": {"5": {"mode": "_NORMAL"}},
      "rules": {"60": {"achievement": "INVISIBLE", "name": "XMAS_2016"}, "61": {"tags": [742, 745]}}
    })");
    // Has to follow the defaults above, because callers use it to overwrite single values of them.
    World(world);
    global::CHRISMAS_STAGE_NUM.Set(phase);
    global::CHRISMAS_ATTACK_COUNT.Set(duel);
    LoadRecord(record);
    Send(FX_UNITS_MOVE_IN);
    // The move-in waits once for the units, and an announced gift adds a second wait.
    return Waits().size() == 2;
  }

  // The damage is exactly 60, the least that makes a plain hit count as a duel, and turn 5 opens
  // the first phase.
  static constexpr Text kOneDuel = R"([{"turn": 5}, {"action": 1, "hit": 7, "damage": 60}])";
};

TEST_F(GiftAnnouncement, SpinsInAndHoldsTheRecord) {
  ASSERT_TRUE(Announces(kOneDuel, 1, 1));
  EXPECT_THAT(Waits(), ElementsAre(600, 2250));
  const Text icon = "TankBattleUI_PlayBase_XmasLoopIcon";
  // The actions started at 1100 have run their course by now and the next one is just starting, so
  // the icon is seen at its full scale and after one whole turn.
  WaitUntil(1900);
  ExpectPlaced({{std::string(icon), "zdjm-096", {640000, 360000}, {50, 50}, 100}});
  EXPECT_EQ(Look(icon).scale_x, 150);
  EXPECT_EQ(Look(icon).rotation, 360);
  Settle();
  EXPECT_THAT(Times(ActionsOn(icon)), ElementsAre(1100, 1100, 1100, 1900, 2500, 2500));
  // The two waits add up to 2850, so the icon is removed 300 later than that sum.
  EXPECT_THAT(Times(Removals(icon)), ElementsAre(3150));
}

// The scan reads through the record at move-in, before the battle is played. Whatever it uses
// along the way must be put back, or the battle would start from the state of the record's last
// hit.
TEST_F(GiftAnnouncement, ScanLeavesTheSharedKeysAlone) {
  for (const bool older : {false, true}) {
    ASSERT_TRUE(
        Announces(kOneDuel, 1, 1, R"({"globals": {"BATTLE_EFFECT_TYPE": "COMMON"}})", older));
    EXPECT_EQ(global::BATTLE_EFFECT_TYPE.String(), "COMMON");
    EXPECT_EQ(global::LAST_ATTACK_ROLE.Int(), 0);
    EXPECT_EQ(global::LAST_ATTACK_ROUND.Int(), 0);
    EXPECT_EQ(global::DAMAGE_STATE.String(), "");
  }
}

// The drawn duel is the first of phase 2, so the single hit in turn 7 decides the answer. A plain
// hit needs 60, a fatal one 30, and for a ricochet 70 is too little but 100 will do. A miss is
// rated by its expected damage. Super hits, scouting and skill 122 do not count even at 70.
TEST_F(GiftAnnouncement, RatesEachHit) {
  for (const auto& [hit, is_duel] : std::initializer_list<std::pair<Text, bool>>{
           {R"("damage": 59)", false},
           {R"("result": "miss", "expected": 60)", true},
           {R"("damage": 30, "quality": "fatal")", true},
           {R"("damage": 29, "quality": "fatal")", false},
           {R"("damage": 70, "quality": "ricochet")", false},
           {R"("damage": 100, "quality": "ricochet")", true},
           {R"("damage": 70, "quality": "super")", false},
           {R"("damage": 70, "kind": "footman")", true},
           {R"("damage": 70, "kind": "scouting")", false},
           {R"("damage": 70, "skill": 122)", false},
       }) {
    const std::string record = Concat(R"([{"turn": 7}, {"action": 1, "hit": 7, )", hit, "}]");
    EXPECT_EQ(Announces(record, 2, 1), is_duel) << hit;
  }
}

TEST_F(GiftAnnouncement, CountsDuelsByPhase) {
  // Two duels, in the given turns.
  const auto duels = [](Id first, Id second, Unit second_attacker = 2) {
    return Concat(R"([{"turn": )", first, R"(}, {"action": 1, "hit": 7, "damage": 70}, {"turn": )",
                  second, R"(}, {"action": )", second_attacker, R"(, "hit": 8, "damage": 70}])");
  };
  // The count starts anew when a phase opens. With turns 5 and 6 the hits are duels 1 and 2 of
  // phase 1. With 4 and 5, turn 5 opens the phase and its hit is duel 1, so duel 2 is never
  // reached. With 4 and 6 nothing resets the count, and turn 6 brings it to 2.
  EXPECT_TRUE(Announces(duels(5, 6), 1, 2));
  EXPECT_FALSE(Announces(duels(4, 5), 1, 2));
  EXPECT_TRUE(Announces(duels(4, 6), 1, 2)) << "only a hit in turn 5 opens the first phase";
  EXPECT_TRUE(Announces(duels(6, 7), 2, 1));
  EXPECT_TRUE(Announces(duels(8, 9), 3, 2));
  // The duel of turn 7 belongs to phase 2, so the one in turn 9 is the first of phase 3 and not
  // the second.
  EXPECT_FALSE(Announces(duels(7, 9), 3, 2));
  EXPECT_FALSE(Announces(duels(5, 5, 1), 1, 2)) << "one attacker in one turn is one duel";
  // The older scan counts the two hits separately, so the same record does reach a second duel.
  EXPECT_TRUE(Announces(duels(5, 5, 1), 1, 2, "{}", /*older=*/true));
  // The count stands at 1 all through turn 6, but no duel of that phase brought it there.
  EXPECT_FALSE(Announces(R"([{"turn": 4}, {"action": 1, "hit": 7, "damage": 70},
                             {"turn": 6}, {"action": 2, "hit": 8, "damage": 1}])",
                         1, 1));
  // A hit of an MO skill is not rated, but it still opens the phase.
  EXPECT_TRUE(Announces(R"([{"turn": 4}, {"action": 1, "hit": 7, "damage": 70},
                            {"turn": 5}, {"action": 2, "hit": 8, "damage": 70, "skill": 122},
                            {"turn": 6}, {"action": 3, "hit": 9, "damage": 70}])",
                        1, 1));
  // An action that never ends is not scanned.
  EXPECT_FALSE(Announces(R"([{"turn": 5}, {"action": 2, "hit": 8, "damage": 1},
                             {"begin": 1}, {"hit": 7, "by": 1, "damage": 70}])",
                         1, 1));
}

// Each world spoils a single condition of the defaults, and that alone must stop the gift: the
// kind of battle, the chapter's mode, a replay, a demand on either rule, or a tag of rule 61.
TEST_F(GiftAnnouncement, NeedsAnOpenEventAndARealStageBattle) {
  constexpr Text kEventClosed = R"({"rules": {"60": {"demands": [{"fund": 1}]}}})";
  for (const Text world : std::initializer_list<Text>{
           R"({"globals": {"BATTLE_ATTACK_TYPE": "PVP"}})",
           R"({"chapters": {"5": {"mode": "_SIM_NORMAL"}}})",
           R"({"globals": {"BATTLE_REPLAY": true}})",
           kEventClosed,
           R"({"rules": {"61": {"demands": [{"fund": 1}]}}})",
           R"({"rules": {"61": {"tags": [742, 743]}}})",
       }) {
    EXPECT_FALSE(Announces(kOneDuel, 1, 1, world)) << world;
  }
  // The older scan announces the gift in spite of the demand on rule 60.
  EXPECT_TRUE(Announces(kOneDuel, 1, 1, kEventClosed, /*older=*/true));
}

}  // namespace
}  // namespace sortie::headless
