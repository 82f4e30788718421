/*
 * Checks the weapon panel that opens on the attacker's side, the affixes that appear with it, and
 * the boss warning. The panel draws on the skill in CURRENT_SKILLID, so a test picks its data by
 * setting that global before it sends the show event. Showing a panel also sends the event for the
 * affix strip, which other tests send directly to study the affixes alone. Animated parts are
 * checked by moving the clock to a chosen moment, or afterwards from the recorded calls.
 */
#include "protocol/globals.h"
#include "tests/support/duel_test.h"

namespace sortie::headless {
namespace {

constexpr Text kOurs = "TankBattleUI_ImageBase_OurAbilityDis_Botton";
constexpr Text kTheirs = "TankBattleUI_ImageBase_TheirAbilityDis_Botton";

class WeaponPanel : public DuelTest {
 protected:
  // The styles are arranged so that a lookup by position would fail. Style 1 names "Stale" first
  // and "Armour" second, while style 2 lists their pictures the other way round, so they must be
  // matched by text. The panel shows the third part of a faculty's name, which faculty 4 lacks,
  // and skill 7 belongs to no faculty.
  WeaponPanel()
      : DuelTest({"CompetitionEffect"}, R"({
          "globals": {"CURRENT_SKILLID": 5},
          "pictures": {"zdxx-032": [300000, 180000], "zdxx-033": [320000, 190000],
                       "zdxx-001": [30000, 24000], "pvp-056": [70000, 60000]},
          "units": {"1": {"RANGE": 1500}, "7": {"RANGE": 900}},
          "funds": {"40": {"name": "Sabot", "picture": {"7": "round", "*": "icon"}}},
          "faculties": {"3": {"name": "Gun|II|Long barrel", "skills": [5]},
                        "4": {"name": "Gun|II", "skills": [6]}},
          "skills": {"5": {"nickname": "88 mm", "tags": [51, 52], "costs": [{"fund": 40}]},
                     "6": {}, "7": {}},
          "styles": {
            "1": {"tags": [1300], "items": [{"text": "Stale"}, {"text": "Armour"}, {"text": ""}]},
            "2": {"tags": [51], "items": [
              {"mode": "SKILL_STAR", "text": "Armour", "picture": "shield"},
              {"mode": "SKILL_STAR", "text": "Stale", "picture": "flame"},
              {"mode": "STAR_LEVEL", "picture": "four"}]},
            "3": {"tags": [51, 400], "items": [
              {"mode": "STAR_LEVEL", "picture": "two"},
              {"mode": "MRBANG", "picture": "big-a", "text": "Pierces"},
              {"mode": "MRBANG", "picture": "big-b", "text": "Burns"},
              {"mode": "INDEX_FUNCTION", "picture": "small-a", "text": "A"}]},
            "4": {"tags": [52, 400, 402], "items": [
              {"mode": "INDEX_FUNCTION", "picture": "small-b", "text": "B"}]}
          }})") {}

  static void ExpectPiece(const std::string& name, Text shows, Point2D position, Point2D anchor) {
    SCOPED_TRACE(name);
    const SceneNode& node = Look(name);
    // Sprites are compared by picture and other nodes by text, so one table can hold both kinds.
    EXPECT_EQ(node.kind == "sprite" ? node.picture : node.text, shows);
    EXPECT_EQ(Pos(name), position);
    EXPECT_EQ(node.anchor, anchor);
  }
};

TEST_F(WeaponPanel, ShowsTheSkillOnTheAttackersSide) {
  Send(FX_WEAPON_PANEL_SHOW, {{"Role_Index", 1}});
  EXPECT_FALSE(Exists(kTheirs));
  Send(FX_WEAPON_PANEL_SHOW, {{"Role_Index", 7}});
  const struct {
    Text suffix;
    Text shows;
    double inset;
    double depth;
  } kPieces[] = {
      {"_scienceicon1", "small-a", 10000, 8000}, {"_scienceicon2", "small-b", 35000, 8000},
      {"huoliicon", "flame", 10000, 58000},      {"_FireLevel", "two", 33000, 64000},
      {"mingzhongicon", "shield", 10000, 85000}, {"_ArmorLevel", "four", 33000, 88000},
      {"_wuqizhishi", "88 mm", 10000, 130000},   {"_wuqimingzi", "Long barrel", 10000, 155000}};
  // Insets count from the panel's outer edge and depths from its top. For the first icon that
  // gives 10000 and 180000 - 8000 = 172000 on our side, and 320000 - 10000 = 310000 and 190000 -
  // 8000 = 182000 on theirs.
  for (const auto& [suffix, shows, inset, depth] : kPieces) {
    ExpectPiece(kOurs + suffix, shows, {inset, 180000 - depth}, {0, 100});
    ExpectPiece(kTheirs + suffix, shows, {320000 - inset, 190000 - depth}, {100, 100});
  }
  ExpectPiece(kOurs + "", "zdxx-032", {0, 72000}, {0, 0});
  ExpectPiece(kTheirs + "", "zdxx-033", {1280000, 72000}, {100, 0});
  ExpectPiece(kTheirs + "_tankshecheng", "zdxx-001", {310000, 192000}, {100, 0});
  ExpectPiece(kOurs + "_tankshecheng_Num", "1500", {40000, 7000}, {0, 50});
  ExpectPiece(kTheirs + "_tankshecheng_Num", "900", {-5000, 7000}, {100, 50});

  ExpectPiece(kOurs + "_danyaotupian", "round", {50000, 50000}, {50, 50});
  // The order of the children is mirrored too: the fund's name comes first on our side and last on
  // theirs.
  EXPECT_EQ(Look(kOurs + "_sign").children.front()->text, "Sabot");
  EXPECT_EQ(Look(kTheirs + "_sign").children.back()->text, "Sabot");
  EXPECT_EQ(Pos(kTheirs + "_sign"), (Point2D{-10000, 156000}));
  EXPECT_THAT(Only(Calls("SetFlowArrange", kOurs + "_sign")).args, ElementsAre(25, 1, 2000));
  EXPECT_THAT(Only(Calls("SetFlowArrange", kTheirs + "_sign")).args, ElementsAre(20, 2, 2000));

  const Entries strips = Events(FX_SKILL_AFFIX_STRIP);
  ASSERT_THAT(strips, SizeIs(2));
  EXPECT_EQ(strips[0].params["AttriLabel"], 400);
  EXPECT_EQ(strips[0].params["Direction"], "Left");
  EXPECT_EQ(strips[1].params["Direction"], "Right");
}

// Skill 6 has a faculty but no third name part, tags or costs, so its nodes exist and stay empty.
// For skill 7, without a faculty, the name node is not even created.
TEST_F(WeaponPanel, MissingDataLeavesItsPieceBlank) {
  global::CURRENT_SKILLID.Set(6);
  Send(FX_WEAPON_PANEL_SHOW, {{"Role_Index", 1}});
  EXPECT_EQ(Look(kOurs + "_wuqimingzi").text, "");
  EXPECT_EQ(Look(kOurs + "_ArmorLevel").picture, "");
  EXPECT_EQ(Look(kOurs + "_danyaowenzi").text, "");
  EXPECT_FALSE(Exists("SkillAffixBase_1"));

  global::CURRENT_SKILLID.Set(7);
  Send(FX_WEAPON_PANEL_SHOW, {{"Role_Index", 7}});
  EXPECT_FALSE(Exists(kTheirs + "_wuqimingzi"));
}

TEST_F(WeaponPanel, ClosesOppositeTheTargetAndTakesTheAffixesAlong) {
  Send(FX_WEAPON_PANEL_SHOW, {{"Role_Index", 1}});
  WaitUntil(1000);
  // The panel to close is the one opposite the target. Unit 2 is one of ours, so this closes their
  // side and our panel stays, yet the affixes fade all the same.
  Send(FX_WEAPON_PANEL_CLOSE, {{"target_role", 2}});
  EXPECT_TRUE(Exists(kOurs));
  Wait(125);
  // Halfway through a fade of 250, the opacity is half of 255.
  EXPECT_DOUBLE_EQ(Look("SkillAffixBase_2").opacity, 127.5);
  Wait(125);
  EXPECT_FALSE(Exists("SkillAffixBase_2"));
  Send(FX_WEAPON_PANEL_CLOSE, {{"target_role", 7}});
  EXPECT_FALSE(Exists(kOurs));
}

TEST_F(WeaponPanel, AffixesPairAcrossStylesAndKeepTheirOwnTimes) {
  Send(FX_SKILL_AFFIX_STRIP, {{"AttriLabel", 400}, {"Direction", "Left"}});
  // An affix pops up between 450 and 650 and its layer follows 100 later, so at 750 even the
  // slowest one is complete.
  WaitUntil(750);
  ExpectPiece("SkillAffixBase_1", "pvp-056", {435000, 203000}, {50, 50});
  // The second large picture comes from style 3 and the second small one from style 4. They are
  // paired by their position among the pieces gathered from the matching styles.
  ExpectPiece("SkillAffixBase_2_Icon", "big-b", {35000, 30000}, {50, 50});
  ExpectPiece("SkillAffixBase_2_Text", "Burns", {77000, 48000}, {0, 100});
  EXPECT_EQ(Look("SkillAffixBase_2_Layer_Text").text, "[B]");
  EXPECT_EQ(Look("SkillAffixBase_2_Layer_Icon").picture, "small-b");
  EXPECT_FALSE(Exists("SkillAffixBase_3"));

  Settle();
  // The pop time varies, so it is worked out from the layer's creation and the other times are
  // checked against it. With a pop at 500, the text goes at 2500 and the base at 2 * 500 + 2500 =
  // 3500.
  const Millis pop = Only(Calls("CreateLayer", "SkillAffixBase_1_Layer")).time - 100;
  EXPECT_THAT(pop, testing::AllOf(testing::Ge(450), testing::Le(650)));
  EXPECT_THAT(ActionsOn("SkillAffixBase_1").front().actions, ElementsAre(ScaleTo(pop, 100)));
  EXPECT_EQ(Only(Removals("SkillAffixBase_1_Text")).time, pop + 2000);
  EXPECT_EQ(Only(Removals("SkillAffixBase_1")).time, 2 * pop + 2500);
}

TEST_F(WeaponPanel, AffixesWithoutASlotAreNotDrawn) {
  // Tag 52 now appears five times and brings up style 4, the one style with label 402, each time.
  // The right side has four places, so the fifth affix is dropped.
  World(R"({"skills": {"5": {"tags": [51, 52, 52, 52, 52, 52]}}})");
  // A direction that is neither "Left" nor "Right" has no places at all.
  Send(FX_SKILL_AFFIX_STRIP, {{"AttriLabel", 402}, {"Direction", 1}});
  EXPECT_THAT(Created("pvp-056"), IsEmpty());

  Send(FX_SKILL_AFFIX_STRIP, {{"AttriLabel", 402}, {"Direction", "Right"}});
  std::vector<Point2D> places;
  for (const Entry& base : Created("pvp-056")) places.push_back(Pos(base.subject));
  EXPECT_EQ(places, (std::vector<Point2D>{
                        {745000, 203000}, {840000, 127000}, {800000, 295000}, {760000, 382000}}));
  // Style 4 has a small picture but no large one, so the icon is left blank.
  EXPECT_EQ(Look("SkillAffixBase_1_Icon").picture, "");
}

using BossWarning = WeaponPanel;

// Follows the warning through its stages: the pieces have settled by 1100, blow up before 1775 and
// are gone at 1900. Scales read in the middle of a motion, such as 43.75 at 1775, depend on the
// exact start and length of that motion, so a change of timing shows up here.
TEST_F(BossWarning, BuildsUpBlowsUpAndIsGoneAfter1900) {
  const auto piece = [](Text suffix) -> const SceneNode& {
    return Look(battle::kPlayBase + suffix);
  };
  // Counted before the event, so that the check at 1900 finds a piece left behind whatever its
  // name.
  const std::size_t before = piece("").children.size();
  Send(FX_BOSS_WARNING);
  WaitUntil(550);
  EXPECT_DOUBLE_EQ(piece("_BossHead_1").scale_x, 450);
  WaitUntil(1100);
  EXPECT_EQ(piece("_BlackLayer").colour, "IC_023");
  EXPECT_THAT(piece("_BossWarningUp"), IsAt(640000, 670000));
  EXPECT_THAT(piece("_BossWarningDown"), IsAt(640000, 50000));
  EXPECT_THAT(piece("_BossHead_1"), IsAt(640000, 520000));
  EXPECT_DOUBLE_EQ(piece("_BossAppearFont").scale_x, 105);
  EXPECT_DOUBLE_EQ(piece("_BossWing").scale_x, 55);
  EXPECT_EQ(piece("_BossWing").z, 90);
  WaitUntil(1600);
  EXPECT_EQ(piece("_BossLightening").state, kHighlighted);
  WaitUntil(1775);
  EXPECT_DOUBLE_EQ(piece("_BossHead_1").scale_x, 300);
  EXPECT_DOUBLE_EQ(piece("_BossWing").scale_x, 450);
  EXPECT_DOUBLE_EQ(piece("_BossLightening").scale_x, 43.75);
  WaitUntil(1900);
  EXPECT_THAT(piece("").children, SizeIs(before));
  EXPECT_THAT(Times(Calls("CreateLayer")), ElementsAre(50, 100, 1800, 1850));
  EXPECT_EQ(Only(Sounds("enemy_appear")).time, 100);
}

}  // namespace
}  // namespace sortie::headless
