// These run on the stand-in bases: unit 1 rests at (200000, 20000), unit 7 at (700000, 600000).
#include "base/lists.h"
#include "host/models.h"
#include "protocol/ui_messages.h"
#include "tests/battle/board_fixture.h"

namespace sortie::headless {
namespace {

using namespace battle;
using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

// Both ends are included, so a range with equal ends, such as 345000 to 345000, demands that exact
// value.
auto Between(double low, double high) { return AllOf(Ge(low), Le(high)); }

class Highlight : public BoardTest {
 protected:
  // The x has to be that of the base's home, so a turned base may have moved in y alone.
  static void ExpectBase(Unit unit, double y, Text front, Text back) {
    SCOPED_TRACE(unit);
    EXPECT_EQ(Pos(BaseName(unit)), (Point2D{BaseHome(unit).x, y}));
    EXPECT_EQ(Look(FrontFaceName(unit)).picture, front);
    EXPECT_EQ(Look(BackFaceName(unit)).picture, back);
  }
};

TEST_F(Highlight, SingleTargetTurnsBothFacesAndIsRestoredByName) {
  // The target list names unit 2, but the single-target message takes its defender from the shot.
  // So units 7 and 1 move 20000 toward each other, 600000 to 580000 and 20000 to 40000, and unit 2
  // stays as it was.
  Send(FX_ATTACKER_HIGHLIGHT_REVERSE, ShotParams(7, 1, {{"TargetRole_Array", IdList{2}}}));
  ExpectBase(7, 580000, "zdjm-028", "zdjm-028");
  ExpectBase(1, 40000, "zdjm-027", "zdjm-027");
  ExpectBase(2, 20000, "zdjm-029", "zdjm-026");

  Send(FX_HIGHLIGHT_RESTORE_OBVERSE, {{"Role_Index", 7}});
  ExpectBase(7, 600000, "zdjm-029", "zdjm-026");
  ExpectBase(1, 40000, "zdjm-027", "zdjm-027");
}

TEST_F(Highlight, AreaTargetsTurnTheFrontAndAreRestoredByGroup) {
  const IdList targets{2, 7, 8};
  // Here the list counts: unit 8 is named nowhere else and still moves. An area target turns its
  // front and keeps zdjm-026 on its back.
  Send(FX_ATTACKER_HIGHLIGHT_OBVERSE, ShotParams(1, 7, {{"TargetRole_Array", targets}}));
  ExpectBase(8, 580000, "zdjm-027", "zdjm-026");

  // The restore messages carry no targets, so the group has to be in this global first. The
  // reverse one brings unit 8 home, while unit 2 from the same list waits for the obverse one.
  global::ENCRYPT_AOE_ARRAY.Set(targets);
  Send(FX_HIGHLIGHT_RESTORE_REVERSE, {{"Role_Index", 1}});
  ExpectBase(8, 600000, "zdjm-029", "zdjm-026");
  ExpectBase(2, 40000, "zdjm-027", "zdjm-026");
  ExpectBase(1, 40000, "zdjm-028", "zdjm-028");
  Send(FX_HIGHLIGHT_RESTORE_OBVERSE);
  ExpectBase(2, 20000, "zdjm-029", "zdjm-026");
}

class HpDrop : public BoardTest {
 protected:
  // Plays the whole drop and returns when the bar fell.
  static Millis Drop(EffectType type, Unit unit, const Params& params = {{"hitquality", 3}}) {
    SetEffectType(type);
    // The two waits add up: 2000 + 1000 lets the bar fall at 3000 or shortly after. A drop that
    // leaves HIT_TIME out falls near 2000 instead.
    SetHitMoment(2000);
    global::HIT_TIME.Set(1000);
    Send(FX_HP_DROP, params, {unit, true, 352, "Skill"});
    Settle();
    // A test that expects no bar call has to ignore this result, as there is no fall to time.
    return First(Times(Calls("SetProcessBarValue", HpBarName(unit))));
  }
};

TEST_F(HpDrop, BarTakesThePercentAndItsFill) {
  struct Case {
    double hp, maximum, percent;
    Text fill;
  };
  // Both bounds belong to the fuller bar: 100 of 200 is 50 percent and takes zdjm-005, 99 is 49.5
  // and takes zdjm-003, 39 is 19.5 and takes zdjm-001. A maximum of 0 has to give 0 percent, not a
  // division by zero. HP is what is left after the hit, so the damage of 352 is not taken off
  // again.
  for (const Case& row : {Case{100, 200, 50, "zdjm-005"}, Case{99, 200, 49.5, "zdjm-003"},
                          Case{40, 200, 20, "zdjm-003"}, Case{39, 200, 19.5, "zdjm-001"},
                          Case{5, 0, 0, "zdjm-001"}}) {
    for (const bool by_status : {false, true}) {
      Restart();
      Units(Concat(R"({"7": {"MAXHP": )", row.maximum, R"(, "HP": )", row.hp, "}}"));
      if (by_status) {
        Send(FX_STATUS_HIT, {{"Status_ID", 13}}, {7, true, 1});
      } else {
        EXPECT_THAT(Drop(EffectType::kCommon, 7), Between(3000, 3150));
      }
      EXPECT_DOUBLE_EQ(Look(HpBarName(7)).percent, row.percent);
      EXPECT_EQ(Look(HpBarName(7)).picture, row.fill);
    }
  }
}

TEST_F(HpDrop, EffectTypeDecidesWhatIsAskedForAndHowLongTheRecordWaits) {
  // All in ms after the bar fell.
  struct Case {
    EffectType type;
    bool area;
    std::vector<Millis> digits, area_digits, pin, voice;
    // Added to the time of the fall. The 0 of the kCommon row goes unused, since that type expects
    // a fixed 10.
    Millis step;
  };
  // Quality 1 asks for a pin. In a common shot it comes with the digits, 700 after the fall; in a
  // single roll it comes 1500 before the fall, hence the negative time. The area roll has no pin
  // and swaps the plain digits for the area message, which kRoundChange and kFeature do not do
  // although their list holds two units as well.
  for (const Case& row : {
           Case{EffectType::kCommon, false, {700}, {}, {700}, {}, 0},
           Case{EffectType::kRoundChange, true, {700}, {}, {700}, {}, 1500},
           Case{EffectType::kRoll, false, {700}, {}, {-1500}, {400}, 1800},
           Case{EffectType::kRoll, true, {}, {700}, {}, {400}, 1800},
           Case{EffectType::kFeature, true, {700}, {}, {}, {400}, 1500},
           Case{EffectType::kNone, false, {}, {}, {}, {}, 1500},
       }) {
    SCOPED_TRACE(static_cast<int>(row.type));
    Restart();
    global::VOICE_LOAD_TIME.Set(300);
    global::ENCRYPT_AOE_ARRAY.Set(row.area ? IdList{7, 8} : IdList{7});
    const Millis hurt = Drop(row.type, 7, {{"hitquality", 1}});
    // The fall itself may come up to 150 ms late, so the table can hold exact times only when they
    // are counted from it.
    const auto after_hurt = [hurt](auto id) {
      std::vector<Millis> times = Times(Events(id));
      for (Millis& time : times) time -= hurt;
      return times;
    };
    EXPECT_EQ(after_hurt(FX_DAMAGE_DIGITS), row.digits);
    EXPECT_EQ(after_hurt(FX_AREA_DAMAGE_DIGITS), row.area_digits);
    EXPECT_EQ(after_hurt(FX_RICOCHET_PIN), row.pin);
    EXPECT_EQ(after_hurt(UI_PLAY_VOICE), row.voice);
    EXPECT_EQ(StepDuration(), row.type == EffectType::kCommon ? 10 : hurt + row.step);
    for (const Entry& voice : Events(UI_PLAY_VOICE)) {
      EXPECT_EQ(voice.params["AOE"], row.area ? "Aoe" : "NoAoe");
    }
  }
}

TEST_F(HpDrop, DigitsAreAnchoredByTheBaseOrTheCloseUp) {
  struct Case {
    EffectType type;
    Unit unit;
    double x, lowest, highest;
  };
  // On the board the anchor is the base: x is its home plus 220000, so 200000 gives 420000 and
  // 700000 gives 920000, and y may lie anywhere in a band 50000 high. In a roll the anchor is a
  // fixed point, so both ends of the y range are the same.
  for (const Case& row : {Case{EffectType::kCommon, 1, 420000, 70000, 120000},
                          Case{EffectType::kFeature, 7, 920000, 580000, 630000},
                          Case{EffectType::kCommon, 4, 0, 10000, 60000},
                          Case{EffectType::kRoll, 1, 360000, 345000, 345000},
                          Case{EffectType::kRoll, 7, 1100000, 365000, 365000}}) {
    Restart();
    Units(R"({"4": {}})");
    Drop(row.type, row.unit);
    const Params digits = Only(Events(FX_DAMAGE_DIGITS)).params;
    EXPECT_EQ(digits["TempX"], row.x);
    EXPECT_THAT(digits["TempY"].Number(), Between(row.lowest, row.highest));
    EXPECT_EQ(digits["Hit_Num"], 352);
    EXPECT_EQ(digits["Role_Index"], row.unit);
    EXPECT_THAT(Events(FX_RICOCHET_PIN), IsEmpty());
  }
}

TEST_F(HpDrop, VoiceLineFitsTheDamage) {
  for (const auto& [damage, dies, line] :
       std::initializer_list<std::tuple<Text, bool, Tag>>{{"Little", false, 1016},
                                                          {"Huge", false, 1015},
                                                          {"", false, 1024},
                                                          {"Huge", true, 1018}}) {
    Restart();
    global::DAMAGE_STATE.Set(damage);
    // The two spellings get opposite values, so a row passes only if Bool_Die is the one that is
    // read. A death outranks the damage: Huge alone is 1015, Huge with a death is 1018.
    Drop(EffectType::kRoll, 7, {{"hitquality", 3}, {"Bool_Die", dies}, {"bool_die", !dies}});
    const Params voice = Only(Events(UI_PLAY_VOICE)).params;
    EXPECT_EQ(voice["Attri_Label"], line);
    EXPECT_EQ(voice["Model_ID"], GetModelIDFromDetailedAppearance(107));
  }
}

TEST_F(HpDrop, MoSkillsShowTheirOwnDamage) {
  for (const bool support_strike : {false, true}) {
    Restart();
    global::CURRENT_SKILLID.Set(122);
    global::AIR_FIGHT_SKIP.Set(support_strike);
    // The hit is handed on at time 0, before the hit moment, and no bar falls. Finding 777 again
    // at the end shows that the step duration was left alone too.
    SetStepDuration(777);
    Drop(EffectType::kRoll, 7);
    const Entry handed =
        Only(Events(support_strike ? FX_AIRFIGHT_DAMAGE_NUMBERS : FX_MO_DAMAGE_NUMBERS));
    EXPECT_EQ(handed.time, 0);
    EXPECT_EQ(handed.params["Hit_Num"], 352);
    EXPECT_EQ(handed.params["hitquality"], 3);
    EXPECT_THAT(Calls("SetProcessBarValue"), IsEmpty());
    EXPECT_EQ(StepDuration(), 777);
  }
}

TEST_F(HpDrop, OlderDropTakesEveryHitForABoardShot) {
  Send(FX_NATURAL_HP_DOWN, {}, {7, -5});
  // The dormant handler comes first, the live one it replaces second. This one treats a roll like
  // a shot on the board: the digits stand at 700000 + 220000 instead of 1100000, and the pin comes
  // 700 after the fall instead of 1500 before it.
  UseTwin(317, 179);
  const Millis hurt = Drop(EffectType::kRoll, 7, {{"hitquality", 1}});
  EXPECT_EQ(Only(Events(FX_DAMAGE_DIGITS)).params["TempX"], 920000);
  EXPECT_THAT(Times(Events(FX_RICOCHET_PIN)), ElementsAre(hurt + 700));
  EXPECT_THAT(Events(UI_PLAY_VOICE), IsEmpty());
  EXPECT_EQ(StepDuration(), 10);
}

TEST_F(HpDrop, OldestDropFliesALabelOrOnlyRecords) {
  UseTwin(196, 179);
  const Millis hurt = Drop(EffectType::kRoll, 1);
  EXPECT_THAT(hurt, Between(2000, 2150));
  const Entry label = Only(Calls("CreatePictureLabelByResource"));
  EXPECT_EQ(label.time, hurt + 200);
  EXPECT_EQ(label.args[1], "352");
  // The label hangs on this node, which is placed 80000 above the home of unit 1 and whose removal
  // ends the label. The label's own action has to start 300 ms before that.
  const std::string carrier = label.args[0].String();
  EXPECT_THAT(Only(Calls("SetUINodePos", carrier)).args, ElementsAre(200000, 100000));
  const Millis end = Only(Removals(carrier)).time;
  EXPECT_THAT(end - label.time, Between(800, 1200));
  EXPECT_THAT(Times(ActionsOn(label.subject)), ElementsAre(end - 300));
  EXPECT_THAT(Calls("SetProgressBarProgressSprite"), IsEmpty());

  // Without this the empty check on the bar would find the calls of the first drop.
  ForgetTimeline();
  SetTurn(100);
  Drop(EffectType::kRoll, 7);
  EXPECT_THAT(Calls("SetProcessBarValue"), IsEmpty());
  EXPECT_THAT(global::ALLSHOT_HPDROPROLE_ARRAY.Ids(), ElementsAre(7));
  EXPECT_THAT(global::ALLSHOT_HPDROPNUM_ARRAY.Ids(), ElementsAre(352));
}

class DamageDigits : public BoardTest {
 protected:
  static void Show(FxMessageId id, Unit unit, Id quality) {
    Send(id, {{"Role_Index", unit},
              {"Hit_Num", 352},
              {"hitquality", quality},
              {"TempX", 500000},
              {"TempY", 300000}});
  }
  // Finding a digit by its picture works because 352 has no digit twice.
  static std::string NodeShowing(Text picture) { return Only(Created(picture)).subject; }
};

TEST_F(DamageDigits, RowsReadLeftToRightOnBothSides) {
  struct Case {
    FxMessageId message;
    Unit unit;
    Id quality;
    Text pictures;
    double first_x, pitch, y, scale;
    int dormant = 0, live = 0;
    EffectType type = EffectType::kFeature;
  };
  // The pitch is 27000 times the scale: 13500 at 50, 16200 at 60. The plain row of unit 1 starts
  // one pitch after 120000, at 133500 or 147000; that of unit 7 counts back from 342000, so 342000
  // - 3 * 13500 = 301500. The font rate of 50 does not act on the roll row, the plain zdbj rows or
  // the area rows. The dormant handlers use a pitch of 54000 instead.
  for (const Case& row : {
           Case{FX_DAMAGE_DIGITS, 1, 3, "dfgj-0", 133500, 13500, 300000, 50},
           Case{FX_DAMAGE_DIGITS, 7, 1, "jfgj-0", 301500, 13500, 300000, 50},
           Case{FX_DAMAGE_DIGITS, 1, 3, "dfgj-0", 147000, 27000, 300000, 100, 0, 0,
                EffectType::kRoll},
           Case{FX_DAMAGE_DIGITS, 7, 0, "zdbj-0", -123000, 27000, -27000, 100},
           Case{FX_DAMAGE_DIGITS, 1, 2, "zdbj-0", -123000, 27000, -27000, 100},
           Case{FX_AREA_DAMAGE_DIGITS, 1, 3, "dfgj-0", 36200, 16200, -20000, 60},
           Case{FX_AREA_DAMAGE_DIGITS, 7, 2, "zdbj-0", -58600, 16200, -20000, 60},
           Case{FX_DAMAGE_DIGITS, 7, 3, "jfgj-0", 419000, 27000, 300000, 50, 219, 280},
           Case{FX_DAMAGE_DIGITS, 7, 0, "zdbj-0", -57000, 54000, -67000, 100, 226, 283},
           Case{FX_AREA_DAMAGE_DIGITS, 7, 3, "jfgj-0", -107200, 32400, -20000, 60, 256, 279},
       }) {
    SCOPED_TRACE(row.first_x);
    Restart();
    if (row.dormant != 0) UseTwin(row.dormant, row.live);
    Holder(0, Concat("TankBattleUI_ImageBase_AOE_Base_", row.unit), kImageBase);
    SetEffectType(row.type);
    global::BATTLE_FONT_RATE.Set(50);
    Show(row.message, row.unit, row.quality);
    // The digits slide and fade in first; an earlier look would catch them on their way.
    Wait(500);
    double x = row.first_x;
    for (const Text digit : {"3", "5", "2"}) {
      const std::string picture = row.pictures + digit;
      ExpectPlaced({{NodeShowing(picture), picture, {x, row.y}, {50, 0}, 900}});
      EXPECT_EQ(Look(NodeShowing(picture)).scale_x, row.scale);
      x += row.pitch;
    }
    EXPECT_THAT(Calls("CreateUINodeSpriteByResourceTag", "TankBattleUI_ImageBase*"), SizeIs(4));
    EXPECT_THAT(Events(FX_RICOCHET_PIN), IsEmpty());
  }
}

TEST_F(DamageDigits, ReverseRowSlidesInFromItsLastDigit) {
  Show(FX_DAMAGE_DIGITS, 7, 3);
  // The row of unit 7 is built from its right end: the 2 belongs at 315000, and the 3, two pitches
  // of 27000 further left, comes last.
  const std::string first = NodeShowing("jfgj-02");
  const std::string last = NodeShowing("jfgj-03");
  EXPECT_EQ(Pos(last).x, 261000 - 13500);
  EXPECT_EQ(Look(last).opacity, 0);
  Settle();
  EXPECT_THAT(ActionsOn(first).at(0).actions, ElementsAre(MoveTo(400, 315000, 300000)));
  EXPECT_THAT(ActionsOn(last).at(0).actions, ElementsAre(MoveTo(150, 261000, 300000)));
  EXPECT_THAT(ActionsOn(last).at(1).actions, ElementsAre(FadeTo(240, 255)));
  // Move and fade start together, so the 3 is in place at 350 and fully visible at 440.
  EXPECT_THAT(Times(ActionsOn(last)), ElementsAre(200, 200));
  EXPECT_THAT(Times(Removals("TankBattleUI_ImageBase*")), ElementsAre(1700, 1700, 1700));
}

TEST_F(DamageDigits, CriticalsAndPinsFlyTowardTheEnemy) {
  Show(FX_CRITICAL_DIGITS, 1, 0);
  Show(FX_RICOCHET_PIN, 7, 1);
  const std::string critical = GetUIObjectFather(NodeShowing("zd-061"));
  const std::string pin = GetUIObjectFather(NodeShowing("zd-059"));
  EXPECT_EQ(GetUIObjectFather(NodeShowing("zdbj-03")), critical);
  Wait(200);
  EXPECT_DOUBLE_EQ(Look(critical).scale_x, 250);
  // Both groups are removed at 1500, so the last look has to come just before. From (500000,
  // 300000) they have flown 40000 in x and 60000 in y, added for unit 1 and subtracted for unit 7;
  // the tolerance of 10 covers the rest of the way.
  WaitUntil(1499.999);
  EXPECT_DOUBLE_EQ(Look(pin).rotation, 720);
  EXPECT_LT(Distance(Pos(critical), {540000, 360000}), 10);
  EXPECT_LT(Distance(Pos(pin), {460000, 240000}), 10);
  EXPECT_THAT(Times(ActionsOn(pin + "_Pin")), ElementsAre(1200));
  Wait(1);
  EXPECT_FALSE(Exists(critical) || Exists(pin));
}

TEST_F(DamageDigits, OlderRowsThrowTheirOwnPinAndSkipCriticalAreaHits) {
  UseTwin(219, 280);
  UseTwin(227, 282);
  UseTwin(256, 279);
  Show(FX_AREA_DAMAGE_DIGITS, 7, 2);
  EXPECT_THAT(Calls("CreateUINodeSpriteByResourceTag"), IsEmpty());
  Show(FX_DAMAGE_DIGITS, 7, 1);
  EXPECT_THAT(Created("zd-059"), SizeIs(1));
  // No time has passed, so the 5 is still 18000 left of its place. The row starts at 500000 - 3 *
  // 54000 = 338000, which puts its second digit at 392000.
  EXPECT_EQ(Pos(NodeShowing("jfgj-05")).x, 500000 - 108000 - 18000);
}

using InfantryLosses = BoardTest;

TEST_F(InfantryLosses, MarkerDriftsInwardAndTheIconsFollow) {
  World(R"({
    "texts": {"BattleInfo010": "Riders"},
    "units": {"7": {"template": 70, "MAXMP": 100, "MP": 41}},
    "models": {"70": {"style": [{"mode": "Infantry", "sub_style": [
      {"mode": "OTHER", "picture": "other"}, {"mode": "FOOTMAN_ICON", "picture": "rifleman"}]}]}}
  })");
  SetHitMoment(500);
  global::HIT_TIME.Set(1000);
  Send(FX_FOOTMAN_LOSSES, {{"target_role", 7}, {"Hit_Num", 12}});
  // The marker is due at 500 + 1000 and may be up to 250 ms late, so by 1750 it has to exist.
  Wait(1750);

  const Entry image = Only(Created("rifleman"));
  const std::string marker = GetUIObjectFather(image.subject);
  EXPECT_THAT(image.time, Between(1500, 1750));
  EXPECT_THAT(Times(Events(FX_FOOTMAN_ICONS_UPDATE)), ElementsAre(image.time));
  EXPECT_EQ(Look(marker + "_Text").text, "Riders-12");
  // Two icons cover 40 of 100, so an MP of 41 keeps the third one full and leaves the fourth
  // empty.
  ExpectPlaced({{"RoleNameBase_7_FootIcon_3", "zdxx-042", {-58000, -18000}, {0, 0}, 10},
                {"RoleNameBase_7_FootIcon_4", "zdxx-043", {-38000, -18000}, {0, 0}, 10}});
  WaitUntil(image.time + 1250);
  ExpectPlaced({{marker, "tm-001", {700000, 520000}, {50, 0}, 650}});
  EXPECT_DOUBLE_EQ(Look(image.subject).opacity, 127.5);
  Wait(250);
  EXPECT_FALSE(Exists(marker));
}

TEST_F(InfantryLosses, EachIconStandsForAFifth) {
  Units(R"({"1": {"MAXMP": 200, "AIRCRAFT": 100}})");
  SetUpBoard();
  // The share is cut to a whole percent, and then each fifth that has begun counts as full. 41 of
  // 200 is 20.5, cut to 20, which is one icon; 42 is 21, which begins a second. More than the
  // maximum still gives five.
  for (const auto& [strength, full] : {std::pair{0, 0}, {41, 1}, {42, 2}, {200, 5}, {300, 5}}) {
    Units(Concat(R"({"1": {"MP": )", strength, "}}"));
    Send(FX_FOOTMAN_ICONS_UPDATE, {{"target_role", 1}});
    for (int icon = 1; icon <= 5; ++icon) {
      EXPECT_EQ(Look(Concat("RoleNameBase_1_FootIcon_", icon)).picture,
                icon <= full ? "zdxx-049" : "zdxx-051")
          << strength;
    }
  }
  EXPECT_FALSE(Look("RoleNameBase_1_FootIcon_1").visible) << "hidden until the contest is over";
}

using DuelHpBar = BoardTest;

TEST_F(DuelHpBar, ChunkCoversAllThatWasLostSinceTheEntry) {
  const Node bar = ProgressBar(0, "TankBattleUI_ImageBase_Base_7_ProcessBar", kImageBase, "", "");
  // The percent at the entry, which the messages below do not update: the chunk is 80 - 55 = 25
  // wide at first and then 80 - 33 = 47, not 22.
  bar.Keep("ProcessNum", 80);
  global::ROLL_MAIN_ROLE.Set(7);
  for (const auto& [hp, maximum, percent] :
       {std::tuple{559, 1000, 55}, {339, 1000, 33}, {1, 0, 0}}) {
    Units(Concat(R"({"7": {"MAXHP": )", maximum, R"(, "HP": )", hp, "}}"));
    // The message names unit 1, yet the bar of unit 7, the main role set above, has to move. Its
    // percent is cut to a whole number, 55.9 to 55, and the chunk begins where the bar ends, at
    // 2000 + 55 * 1000.
    Send(FX_DUEL_HP_BARS, {{"Role_Index", 1}});
    EXPECT_EQ(Look(bar).percent, percent);
    ExpectPlaced({{bar + "_Image", "zdjm-060", {2000.0 + percent * 1000, 2000}, {0, 0}}});
    EXPECT_EQ(Look(bar + "_Image").scale_x, 80 - percent);
    Wait(1000);
    EXPECT_NEAR(Look(bar + "_Image").scale_x, 0, 1e-9);
  }
}

using StatusHit = BoardTest;

TEST_F(StatusHit, PlatesStackInAColumnAndGoOneByOne) {
  Send(FX_STATUS_HIT, {{"Status_ID", 13}}, {1, true, 1234});
  // This gap keeps the two plates of unit 1 apart in age: when the first goes at 3500, the second
  // is 2500 old and has to stay.
  Wait(1000);
  Send(FX_STATUS_HIT, {{"Status_ID", 12}}, {1, true, 5});
  Send(FX_STATUS_HIT, {{"Status_ID", 12}}, {7, true, 5});

  const TextList plates = GetNodeAllChildren("RoleNameBase_1_StatusLayer", false);
  ASSERT_THAT(plates, SizeIs(2));
  ExpectPlaced({{"RoleNameBase_1_StatusLayer", "", {100000, 80000}, {0, 0}, 900},
                {"RoleNameBase_7_StatusLayer", "", {600000, 530000}, {0, 0}, 900},
                {plates[1], "zdjm-061", {100000, 110000}, {50, 0}},
                {plates[0] + "_Icon", "fire", {12000, 3000}, {0, 0}}});
  EXPECT_THAT(Only(Calls("SetFlowArrange", "RoleNameBase_7_StatusLayer")).args,
              ElementsAre(27, 4, 10000));
  EXPECT_EQ(Look(plates[0] + "_Damage").text, "1234");
  EXPECT_EQ(Look(plates[0] + "_Icon").state, kNormal);
  EXPECT_EQ(Look(plates[1] + "_Icon").state, kHighlighted);

  // The middle of the last third of the plate's 3500 ms. The number is half faded by then, while
  // the plate itself stays opaque until it is removed.
  WaitUntil(3500.0 * 5 / 6);
  EXPECT_NEAR(Look(plates[0] + "_Damage").opacity, 127.5, 0.01);
  EXPECT_EQ(Look(plates[0]).opacity, 255);
  WaitUntil(3500);
  EXPECT_THAT(GetNodeAllChildren("RoleNameBase_1_StatusLayer", false), ElementsAre(plates[1]));
}

using AllShotLists = BoardTest;

TEST_F(AllShotLists, GrowInOrder) {
  Send(FX_ALLSHOT_RECORD_ATTACK, ShotParams(1, 7));
  Send(FX_ALLSHOT_RECORD_MISS, {{"target_role", 8}});
  for (const Unit dead : {3, 7}) Send(FX_ALLSHOT_RECORD_DEATH, {}, {dead});
  EXPECT_THAT(global::ALLSHOT_ATTACKROLE_ARRAY.Ids(), ElementsAre(1));
  EXPECT_THAT(global::ALLSHOT_DENFENSEROLE_ARRAY.Ids(), ElementsAre(7));
  EXPECT_THAT(global::ALLSHOT_MISSROLE_ARRAY.Ids(), ElementsAre(8));
  EXPECT_THAT(global::ALLSHOT_DIEROLE_ARRAY.Ids(), ElementsAre(3, 7));
}

using HurtFrames = BoardTest;

TEST_F(HurtFrames, PlayOnlyWhenSwitchedOnAndOnlyFrameLists) {
  Units(R"({"7": {"height": 50000}})");
  SetHitMoment(400);
  // Played before the switch is on, so it may leave no trace. The next one is refused for its
  // effect_type0, and the single creation time below shows that just the third is drawn.
  PlayImpact(EFFECT_HURT_FRAMES, EffectType::kCommon, 1, 7);
  SwitchTrigger("CompetitionEffect", 69);
  PlayImpact(EFFECT_HURT_FRAMES, EffectType::kCommon, 1, 7, {{"effect_type0", 1}});
  PlayImpact(EFFECT_HURT_FRAMES, EffectType::kCommon, 1, 7, {{"behit_res_rate", 80}});
  // The effect lives from the hit moment at 400 until 1000, so this is the last whole millisecond
  // at which it can be seen.
  Wait(999);
  EXPECT_THAT(Times(Created("sample_effect")), ElementsAre(400));
  ExpectPlaced({{"RoleNameHurtEffect__7", "sample_effect", {0, 25000}, {50, 50}, 100}});
  EXPECT_EQ(Look("RoleNameHurtEffect__7").scale_y, 80);
  Wait(1);
  EXPECT_FALSE(Exists("RoleNameHurtEffect__7"));
}

}  // namespace
}  // namespace sortie::headless
