// The damage numbers and misses of MO skills, and the panel of an area attack.
#include "tests/battle/mo_fixture.h"

namespace sortie::headless {
namespace {

// Looked up as it stands, with no parent's name in front, unlike the area bar, whose name starts
// with that of its head.
constexpr Text kBar = "_MagicProcessBar";

// Aim prepares a fresh run with known random draws, Hit sends the damage, and the tests compare
// what appears at the returned time. Aim has to come first, and again for each case in a loop.
class MoDamage : public MoTest {
 protected:
  // Returns the hit time that the next draw gives; the draws after it are the test's to repeat.
  Millis Aim(const IdList& targets) {
    // The list must not be empty, as its first target is the panel's Role_Index. The target array
    // is filled before the panel message, which lays out its heads from it.
    Restart();
    World(R"({"globals": {"HIT_TIME": 2000, "MO_DAMAGE_X": 300000, "MO_DAMAGE_Y": 60000},
              "units": {"1": {"HP": 30}, "7": {"HP": 30}}})");
    global::ENCRYPT_AOE_ARRAY.Set(targets);
    Send(FX_AOE_TARGET_PANEL, {{"Role_Index", First(targets)}});
    // Seeded only after the panel message, so that the panel's own draws do not shift these. The
    // time is drawn first and the height second, then the seed is set again so that the effect
    // gets the same pair. The time falls within 3000 to 3150 and the height within -45000 to
    // 15000.
    SeedRandom(3);
    const Millis time = 3000 + random(0, 150);
    first_height_ = -20000 + random(-25000, 35000);
    SeedRandom(3);
    return time;
  }
  static void Hit(Unit unit, double loss, HitQuality quality = kBlast) {
    Send(FX_MO_DAMAGE_NUMBERS, {{"Role_Index", unit}, {"Hit_Num", loss}, {"hitquality", quality}});
  }
  // The first argument of the call that created the picture names the node it was put on. It
  // expects the picture to have been created just once.
  static std::string Carrier(Text picture) { return Only(Created(picture)).args[0].String(); }

  // Holds the height drawn by the latest Aim.
  double first_height_ = 0;
};

// Each digit is a picture of its own, dfgj for unit 1 and jfgj for unit 7. For 25 on unit 7, the 5
// settles at 301500 and the 2 at 261000, 40500 further left.
TEST_F(MoDamage, DigitsBuildUpAwayFromTheirSidesEdge) {
  Millis time = Aim({1});
  Hit(1, 25);
  Settle();
  EXPECT_THAT(Shown("dfgj-02"),
              ElementsAre(Drawn{time, time + 1700, {360500, 60000}, {150, 150}, 0, 900}));
  EXPECT_EQ(First(Shown("dfgj-05")).position.x, 401000);
  EXPECT_EQ(First(Shown("zdjm-058")).position, (Point2D{276000, 172000}));

  time = Aim({7});
  Hit(7, 25);
  Settle();
  EXPECT_THAT(MovesOf("jfgj-05"), ElementsAre(MoveTo(400, 301500, 60000), FadeTo(240, 255)));
  EXPECT_EQ(First(Shown("jfgj-02")).position.x, 252000);
  // Shown gives the place where a picture starts, not where it lands: the 2 begins at 252000 and
  // slides 9000. Its moves start 100 ms after the hit time.
  EXPECT_THAT(MovesOf("jfgj-02"), ElementsAre(MoveTo(150, 261000, 60000), FadeTo(240, 255)));
  EXPECT_THAT(Times(CallsOn("jfgj-02", "SetUINodeAction")), ElementsAre(time + 100, time + 100));
  EXPECT_EQ(First(Shown("zdjm-058")).position, (Point2D{246000, 172000}));
  EXPECT_THAT(Created("zd-061"), IsEmpty());
  EXPECT_THAT(OnStage(), IsEmpty());
}

// HP is what remains after the hit, and the loss is drawn beyond it. A loss of 91 with 20 left is
// cut to 80, so that the two fill the bar at most. The fill picture changes between 19 and 20. A
// MAXHP of 0 shows nothing left, with a lost part of 100 for any loss tested above zero and 0 for
// none.
TEST_F(MoDamage, BarsShowWhatIsLeftAndWhatWasLost) {
  const struct {
    Text unit;
    double loss, left, lost;
    Text fill, digit;
  } kCases[] = {
      {R"({"HP": 50})", 20, 50, 20, "zdjm-005", "dfgj-02"},
      {R"({"HP": 20})", 91, 20, 80, "zdjm-003", "dfgj-09"},
      {R"({"HP": 19})", 0, 19, 0, "zdjm-001", "dfgj-00"},
      {R"({"HP": 0, "MAXHP": 0})", 0, 0, 0, "zdjm-001", "dfgj-00"},
      {R"({"HP": 0, "MAXHP": 0})", 7, 0, 100, "zdjm-001", "dfgj-07"},
  };
  for (const auto& hit : kCases) {
    SCOPED_TRACE(hit.unit);
    const Millis time = Aim({1});
    // Has to follow Aim, which sets its own HP of 30 for the unit.
    Units(Concat("{\"1\": ", hit.unit, "}"));
    Hit(1, hit.loss);
    WaitUntil(time - 1);
    // Until the hit lands the bar is full, whatever HP the unit has.
    EXPECT_EQ(Look(battle::HpBarName(1)).percent, 100);
    WaitUntil(time);
    EXPECT_EQ(Look(battle::HpBarName(1)).percent, hit.left);
    EXPECT_EQ(Look(battle::HpBarName(1)).picture, hit.fill);
    EXPECT_EQ(Look(kBar).percent, hit.left);
    // The lost part begins where the remaining part ends: 50 percent left puts it at 2000 + 75000
    // = 77000, with a width of 20. It shrinks to nothing within the next second.
    EXPECT_THAT(Look(kBar + "_Image"), Stands(2000 + 1500 * hit.left, 2000, hit.lost, 100));
    EXPECT_THAT(Created(hit.digit), SizeIs(1));
    Wait(1000);
    EXPECT_EQ(Look(kBar + "_Image").scale_x, 0);
  }
}

TEST_F(MoDamage, CriticalHitHasItsOwnDigitsAndAPopupThatRisesOnBothSides) {
  for (const auto [unit, d] : kSides) {
    SCOPED_TRACE(unit);
    const Millis time = Aim({unit});
    // One pass uses kFatal and the other kSuperStrike, so both are checked as critical qualities.
    Hit(unit, 8, d > 0 ? kFatal : kSuperStrike);
    WaitUntil(time);
    const std::string popup = Carrier("zd-061");
    const double x = d > 0 ? 370000 : 292000;
    EXPECT_THAT(popup, testing::StartsWith(Concat("RoleNameBase_", unit, "_CriEffect_")));
    EXPECT_EQ(Pos(popup), (Point2D{x, 140000}));
    EXPECT_THAT(Created("zdbj-08"), SizeIs(1));
    // Read just before the popup is removed at 1500, hence the tolerance of 1. Sideways it moves
    // away from the centre of the pair, from 370000 to 410000 or from 292000 to 252000, but it
    // climbs 60000 in both cases.
    WaitUntil(time + 1499.9999);
    EXPECT_NEAR(Pos(popup).x, x + d * 40000, 1);
    EXPECT_NEAR(Pos(popup).y, 200000, 1);
    Wait(1);
    EXPECT_FALSE(Exists(popup));
  }
}

TEST_F(MoDamage, AreaHitsShowOnTheirHeads) {
  // Two hits on the same unit are enough for a panel, though it then has a single head.
  const Millis time = Aim({7, 7});
  const std::string head = kPanel + "_7";
  Hit(7, 40, kFatal);
  WaitUntil(time);
  EXPECT_EQ(Look(battle::HpBarName(7)).percent, 30);
  EXPECT_EQ(Carrier("zdbj-04"), head);
  Settle();
  EXPECT_THAT(Shown("zdbj-04"),
              ElementsAre(Drawn{time, time + 1700, {-51400, first_height_}, {60, 60}, 0, 960}));
  EXPECT_THAT(Look(head + "_MagicAOEProcessBar"), Stands(0, -36000, 40, 40));
  // The critical popup is left out for area hits; only the digits and their level, 960 against 950
  // for an ordinary hit, tell them apart.
  EXPECT_THAT(Created("zd-061"), IsEmpty());

  // A hit that names no quality is not a critical one.
  Send(FX_MO_AOE_DAMAGE_NUMBERS, {{"Role_Index", 7}, {"Hit_Num", 6}});
  EXPECT_EQ(First(Shown("jfgj-06")).z, 950);
}

// A loss of zero on a lone target draws the digit 0, as the bar test shows, but in an area attack
// it becomes a miss picture on a node under the head.
TEST_F(MoDamage, AreaHitOfNothingIsAMissOnItsHead) {
  const Millis time = Aim({7, 8});
  Hit(7, 0);
  WaitUntil(time);
  EXPECT_EQ(GetUIObjectFather(Carrier("zd-060")), kPanel + "_7");
  EXPECT_THAT(Created("jfgj-00"), IsEmpty());
}

TEST_F(MoDamage, MissFliesOffTheDamageSpotOrTheHead) {
  const struct {
    int trigger;
    IdList targets;
    Text parent, prefix;
    Point2D start, flight;
  } kCases[] = {
      {42, {1}, battle::kPlayBase, "_MissEffect_", {320000, 60000}, {40000, 60000}},
      {41, {7}, battle::kPlayBase, "_MissEffect_", {290000, 60000}, {-40000, -60000}},
      {24,
       {7},
       "TankBattleUI_PlayBase_Miss_Base_7",
       "RoleNameBase_7_MissEffect_",
       {-10000, 0},
       {-40000, -60000}},
      {42,
       {8, 7},
       "TankBattleUI_PlayBase_AOE_Base_7",
       "TankBattleUI_PlayBase_MissEffect_",
       {-10000, 0},
       {-40000, 0}},
  };
  for (const auto& miss : kCases) {
    SCOPED_TRACE(miss.parent);
    const Millis time = Aim(miss.targets);
    // The holder exists in every case, yet only the row with trigger 24 expects the popup under
    // it, so its presence alone must not redirect a miss.
    Holder(0, "TankBattleUI_PlayBase_Miss_Base_7", battle::kPlayBase);
    // 42 is cleared before the row's trigger is set. In the other order, the rows that name 42
    // would run with it off.
    SwitchTrigger(kModule, 42, false);
    SwitchTrigger(kModule, miss.trigger);
    // The miss belongs to target_role. Role_Index is a different unit on purpose, and in the last
    // row the target is not the first one of the panel.
    Send(FX_MO_MISS, {{"target_role", Last(miss.targets)}, {"Role_Index", 2}, {"Hit_Num", 55}});
    WaitUntil(time);
    const std::string popup = Carrier("zd-060");
    const Point2D start = Pos(popup);
    EXPECT_THAT(popup, testing::StartsWith(std::string(miss.prefix)));
    EXPECT_EQ(GetUIObjectFather(popup), miss.parent);
    EXPECT_EQ(start.x, miss.start.x);
    // The panel draws a height of its own.
    if (miss.targets.size() == 1) {
      EXPECT_EQ(start.y, miss.start.y + first_height_);
    }
    WaitUntil(time + 1499.9999);
    EXPECT_NEAR(Pos(popup).x, start.x + miss.flight.x, 1);
    EXPECT_NEAR(Pos(popup).y, start.y + miss.flight.y, 1);
    Wait(1);
    EXPECT_FALSE(Exists(popup));
  }
}

// Runs to the end before looking, so that a delayed cue would be caught too.
TEST_F(MoDamage, BeHitEffectsShowNothing) {
  for (const EffectId effect :
       {EFFECT_MO_SPECIAL_ATTACK_HIT, EFFECT_MO_MACHINE_CANNON_HIT, EFFECT_MO_TWIN_CANNON_HIT}) {
    PlayImpact(effect, EffectType::kRoll, 1, 7);
  }
  Settle();
  EXPECT_THAT(Cued(), IsEmpty());
  EXPECT_THAT(OnStage(), IsEmpty());
}

using AreaPanel = MoDamage;

// Repeated targets count once: {3, 1, 3, 2, 1} is laid out for three heads. The first target picks
// the side, so the panel stays at 340000 when 7 and 8 join units 1 to 3. Neighbouring heads are
// staggered by 15000, except that the eighth stays level with the seventh, and from five heads on
// the panel sits at 375000.
TEST_F(AreaPanel, LayoutFollowsTheNumberOfDistinctTargets) {
  const struct {
    IdList hits;
    Point2D panel;
    double scale, gap;
    std::vector<double> heads;
  } kCases[] = {
      {{1, 1}, {340000, 390000}, 180, 0, {0}},
      {{7, 8}, {940000, 390000}, 162, 145000, {45000, 60000}},
      {{3, 1, 3, 2, 1}, {340000, 390000}, 150, 125000, {-55000, -40000, -55000}},
      {{7, 8, 9}, {940000, 390000}, 150, 125000, {55000, 70000, 55000}},
      {{1, 2, 3, 7}, {340000, 390000}, 138, 118000, {-65000, -50000, -65000, -50000}},
      {{1, 2, 3, 7, 8}, {340000, 375000}, 126, 102000, {-75000, -60000, -75000, -60000, -75000}},
      {{1, 2, 3, 4, 5, 6, 7, 8},
       {340000, 375000},
       114,
       90000,
       {-80000, -65000, -80000, -65000, -80000, -65000, -80000, -80000}},
  };
  for (const auto& attack : kCases) {
    SCOPED_TRACE(attack.hits.size());
    Aim(attack.hits);
    EXPECT_EQ(Pos(kPanel), attack.panel);
    // Aim does not let time run on, so the panel is seen here already laid out but still hidden.
    EXPECT_FALSE(Look(kPanel).visible);
    EXPECT_THAT(ArgsOf("SetFlowArrange", kPanel), ElementsAre(2, 3, attack.gap));
    std::vector<double> heads;
    for (const SceneNode* head : Look(kPanel).children) {
      heads.push_back(head->x);
      EXPECT_EQ(head->scale_y, attack.scale);
    }
    EXPECT_EQ(heads, attack.heads);
  }
}

TEST_F(AreaPanel, HeadsComeInOrderOfTheirFirstHit) {
  Aim({8, 7, 8});
  // Unit 8 was hit first and stays first; its second hit adds no head, and the units are not
  // sorted by number.
  EXPECT_THAT(GetNodeAllChildren(kPanel, false), ElementsAre(kPanel + "_8", kPanel + "_7"));
  EXPECT_EQ(Look(kPanel + "_7_Base_Head").picture, "head-71");
  EXPECT_EQ(Look(kPanel + "_7_Base_Head").scale_x, -45);
  EXPECT_EQ(Look(kPanel + "_8_Base_Head").picture, "");
  // A single hit makes no panel, in contrast to two hits on one unit.
  Aim({8});
  EXPECT_FALSE(Exists(kPanel));
}

}  // namespace
}  // namespace sortie::headless
