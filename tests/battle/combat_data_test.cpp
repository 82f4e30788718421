/*
 * Replays a small recorded battle through the combat data panel and checks the figures it shows,
 * first in the list of one side's units and then in the detail of one row split by opponent. The
 * constructor opens the panel, so each test starts with it on screen. List picks a view and
 * redraws the list; Detail goes through List, because the data kept on a row's button is what the
 * detail message needs. Cells then reads a row's texts back for comparison.
 */
#include "protocol/combat_data.h"

#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "tests/support/duel_test.h"

namespace sortie::headless {
namespace {

using combat_data::kDetail;
using combat_data::kList;
using combat_data::RowName;
using testing::Pair;

// Unit 2 stands first on its side, and unit 1 doubles its firepower half way through.
class CombatData : public DuelTest {
 protected:
  // The record mixes entries that count with ones that must not. Left out of the figures are the
  // hits of skill 6, which carries tag 122, the scouting action, the hit on unit 9 outside an
  // action, and the last hit, whose action is begun but not finished. All of these belong to unit
  // 3, so its row stays empty.
  CombatData()
      : DuelTest({"CompetitionEffect", "invoke"}, R"({
          "pictures": {"zdtj-009": [700000, 40000], "zdtj-002": [700000, 70000],
                       "zdjm-026": [90000, 80000], "zdjm-027": [94000, 84000]},
          "texts": {"BattleStatistics001": "Dealt", "BattleStatistics006": "Taken",
                    "BattleStatistics014": "Their defence", "BattleStatistics015": " glanced"},
          "units": {"1": {"order": 2}, "2": {"order": 1}, "3": {"order": 2}, "8": {"MAXHP": 900}},
          "skills": {"6": {"competition_tags": [122]}},
          "appearances": {"101": {"name": "Bramble", "rarity": 2}, "107": {}},
          "rarities": {"2": {"picture": {"1": "silver"}}},
          "models": {
            "101": {"style": [{"mode": "Head_Square", "picture": "head-1"},
                              {"mode": "SIDE_MINI", "picture": "mini-1"}]},
            "107": {"style": [{"mode": "Head_Square", "picture": "head-7"}]}},
          "cards": {"61": {"owned": true}, "62": {"owned": true, "generation": 3}},
          "globals": {"CARD_ARRAY_INBATTLE": [61, 62]},
          "battle": {"record": [
            {"action": 2, "hit": 7, "damage": 57},
            {"action": 1, "hit": 8, "damage": 10, "quality": "ricochet"},
            {"action": 1, "hit": 8, "damage": 20, "result": "miss", "quality": "fatal"},
            {"action": 7, "hit": 1, "damage": 30},
            {"increase": 1, "attribute": "POWER", "amount": 100},
            {"action": 1, "hit": 7, "damage": 420, "quality": "fatal"},
            {"action": 3, "skill": 6, "hit": 8, "damage": 5},
            {"action": 3, "kind": "scouting", "hit": 8, "damage": 5},
            {"hit": 9, "by": 3, "damage": 100},
            {"begin": 3}, {"hit": 8, "by": 3, "damage": 5}
          ]}})") {
    Holder(0, kJuniorForm, kBottomLayer);
    Send(FX_COMBAT_DATA_PANEL);
  }

  // The message carries no view, so SETTLETYPE has to be set before it is sent.
  static void List(Text view) {
    global::SETTLETYPE.Set(view);
    Send(FX_COMBAT_DATA_LIST);
  }
  // As the battle screen answers a press on the row's button.
  static void Detail(Text view, Id row) {
    List(view);
    // The button's data is copied before the detail message goes out, and its TransData1 is passed
    // on under the name TransArray.
    const Params kept = Look(RowName(kList, row) + "chakan").data;
    global::TEMP_SETTLE_ROLE.Set(kept["TempRole"]);
    Send(FX_COMBAT_DATA_DETAIL, {{"Index", kept["Index"]},
                                 {"Survival", kept["Survival"]},
                                 {"TransArray", kept["TransData1"]}});
  }

  static const SceneNode& Piece(Text sheet, Id row, Text suffix = "") {
    return Look(RowName(sheet, row) + suffix);
  }
  // Returns the texts in the order of the row's children. A row with a ricochet has six of them
  // instead of five, the extra one standing fourth.
  static TextList Cells(Text sheet, Id row) {
    TextList texts;
    for (const SceneNode* child : Piece(sheet, row).children) {
      if (child->name.find("_Data") != std::string::npos) texts.push_back(child->text);
    }
    return texts;
  }
  // One child of the small tank is its rank picture and not a star. The row must have been drawn
  // first: with no children the unsigned subtraction would wrap round to a huge number.
  static std::size_t Stars() { return Piece(kDetail, 1, "_SmallTank").children.size() - 1; }
};

TEST_F(CombatData, PanelPressesItsFirstTab) {
  EXPECT_EQ(global::SETTLETYPE.String(), "We_Attack");
  EXPECT_THAT(Events(MOUSE_COMBAT_DATA_TAB), SizeIs(1));
  EXPECT_EQ(GetCurCustomMouseUINode(), kList + "_FunctionBT_We_Attack");
  EXPECT_THAT(Pos(kList + "_FunctionBT_Enemy_Defence"), IsAt(27000, 445000));
  EXPECT_EQ(Look(kList + "_FunctionBT_Enemy_Defence_Text").text, "Their defence");
  EXPECT_TRUE(Look(kList).takes_touches);
  Click(kList + "_CombatDataBackBT");
  EXPECT_THAT(Events(MOUSE_COMBAT_DATA_BACK), SizeIs(1));
}

// Unit 1 dealt 10 + 20 + 420 = 450 in three hits, the one marked as a miss included, and the
// ricochet leaves two in the third column. The percentage divides total damage by total firepower:
// 450 / (100 + 200) = 150%, the 200 being its doubled value. For unit 2, 57 against 100 shows as
// 56%, since 0.57 * 100 falls just below 57 in floating point and is cut off.
TEST_F(CombatData, ListCountsTheDamageHitsOfFinishedActions) {
  List("We_Attack");
  EXPECT_EQ(Look(kList + "TitleBottom_shanghai").text, "Dealt");
  EXPECT_THAT(Cells(kList, 1), ElementsAre("57", "1", "1", "56%", "0"));
  EXPECT_THAT(Cells(kList, 2), ElementsAre("450", "3", "2", "1 glanced", "150%", "1"));
  EXPECT_THAT(Cells(kList, 3), ElementsAre("--", "0", "0", "--", "0"));

  EXPECT_THAT(Piece(kList, 2), IsAt(500000, 544000));
  EXPECT_EQ(Piece(kList, 2).picture, "zdtj-002");
  EXPECT_THAT(Piece(kList, 1, "_Data3"), IsAt(431000, 35000));
  EXPECT_THAT(Piece(kList, 2, "_Data3"), IsAt(431000, 47000));
  EXPECT_THAT(Piece(kList, 2, "_Data3Y"), IsAt(431000, 23000));
  EXPECT_THAT(Piece(kList, 2, "_Head"), IsAt(45000, 40000));
  EXPECT_FALSE(Exists(RowName(kList, 1) + "_Head"));
  EXPECT_THAT(Piece(kList, 2, "chakan").events,
              ElementsAre(Pair(0, MOUSE_COMBAT_DATA_DETAIL_CLOSE), Pair(1, MOUSE_COMBAT_DATA_ROW),
                          Pair(6, MOUSE_COMBAT_DATA_DETAIL_CLOSE)));
}

// Unit 7 took 57 + 420 = 477 against firepower of 100 + 200, which is 159%. Despite its name,
// Survival is true for a unit that has died.
TEST_F(CombatData, DefenceCountsWhatWasTakenAndMarksTheDead) {
  List("Enemy_Defence");
  EXPECT_EQ(Look(kList + "TitleBottom_shanghai").text, "Taken");
  EXPECT_THAT(Cells(kList, 1), ElementsAre("477", "2", "2", "159%", "1"));
  EXPECT_EQ(Piece(kList, 1).picture, "zdtj-011");
  EXPECT_EQ(Piece(kList, 1, "_HeadBottom").state, kGreyed);
  EXPECT_EQ(Piece(kList, 1, "_Head").opacity, 153);
  EXPECT_EQ(Piece(kList, 1, "_HeadBottom_AngelIcon").picture, "zdjm-064");
  // Unit 9 died outside every action.
  EXPECT_EQ(Piece(kList, 3, "chakan").data["Survival"], true);
}

// The first row repeats the list's row, and the opponents follow it in their own order. Firepower
// is taken as it stood at each hit: 420 / 200 = 210% against unit 7, after the increase, and 30 /
// 100 = 30% against unit 8, before it. Unit 9 gets a row although unit 1 never hit it.
TEST_F(CombatData, DetailSplitsARowByOpponent) {
  Detail("We_Attack", 2);
  EXPECT_EQ(Cells(kDetail, 1), Cells(kList, 2));
  EXPECT_THAT(Cells(kDetail, 2), ElementsAre("420", "1", "1", "210%", "1"));
  EXPECT_THAT(Cells(kDetail, 3), ElementsAre("30", "2", "1", "1 glanced", "30%", "0"));
  EXPECT_THAT(Cells(kDetail, 4), ElementsAre("--", "0", "0", "--", "0"));
  EXPECT_EQ(Piece(kDetail, 1, "_Name").text, "Bramble");
  EXPECT_EQ(Piece(kDetail, 1, "_SmallTank").picture, "mini-1");
  EXPECT_EQ(Piece(kDetail, 1, "_SmallTank_TankRank").picture, "silver");
  EXPECT_EQ(Stars(), 3);
  EXPECT_EQ(Piece(kDetail, 1, "_HeadBottom").opacity, 77);
  EXPECT_THAT(Piece(kDetail, 1, "_Head"), IsAt(40000, 35000));
  EXPECT_THAT(Piece(kDetail, 2, "_Head"), IsAt(105000, 35000));
  EXPECT_THAT(Piece(kDetail, 2, "_HeadBottom_AngelIcon"), IsAt(94000, 82000));

  Detail("We_Defence", 2);
  EXPECT_THAT(Cells(kDetail, 2), ElementsAre("30", "1", "1", "30%", "0"));
}

// Enemy row 1 has zdtj-011 in the defence test and zdtj-001 here. The detail keeps the enemy's own
// colours in its first row and gives zdtj-001 to the opponent below.
TEST_F(CombatData, RankedReplaySwapsTheColoursOfTheListOnly) {
  global::BATTLE_ATTACK_TYPE.Set("PVPREP");
  Detail("Enemy_Attack", 1);
  EXPECT_EQ(Piece(kList, 1).picture, "zdtj-001");
  EXPECT_EQ(Piece(kDetail, 1).picture, "zdtj-012");
  EXPECT_EQ(Piece(kDetail, 1, "_HeadBottom").picture, "zdjm-027");
  EXPECT_THAT(Piece(kDetail, 1, "_HeadBottom_AngelIcon"), IsAt(90000, 78000));
  EXPECT_EQ(Piece(kDetail, 2).picture, "zdtj-001");
}

// The detail is of row 2, so {1, 3} gives its second entry, 3 stars, and {4} has no second entry
// and gives none. An empty list in a PVE battle falls back to the row number, 2, while a ranked
// replay shows no stars.
TEST_F(CombatData, EnemyStarsComeFromTheRecordedGenerationsOrElseTheRow) {
  const struct {
    Text battle;
    IdList generations;
    std::size_t stars;
  } kCases[] = {{"PVE", {}, 2}, {"PVE", {1, 3}, 3}, {"PVE", {4}, 0}, {"PVPREP", {}, 0}};
  for (const auto& [battle, generations, stars] : kCases) {
    global::BATTLE_ATTACK_TYPE.Set(battle);
    global::ENEMY_GEN.Set(generations);
    Detail("Enemy_Defence", 2);
    EXPECT_EQ(Stars(), stars);
    EXPECT_EQ(Cells(kDetail, 3).front(), "30");
  }
}

// The known view comes first so that there are rows to clear. The detail message without an index
// still draws one row, and TextList(6) stands for its six empty texts; no opponents follow.
TEST_F(CombatData, UnknownViewShowsEmptyHeadersAndNoFigures) {
  List("We_Attack");
  List("Nobody");
  EXPECT_EQ(Look(kList + "TitleBottom_shanghai").text, "");
  EXPECT_FALSE(Exists(RowName(kList, 1)));

  Send(FX_COMBAT_DATA_DETAIL, {{"TransArray", TextList{"1", "2"}}});
  EXPECT_EQ(Piece(kDetail, 1).picture, "");
  EXPECT_EQ(Cells(kDetail, 1), TextList(6));
  EXPECT_FALSE(Exists(RowName(kDetail, 2)));
}

}  // namespace
}  // namespace sortie::headless
