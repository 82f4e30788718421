/*
 * Fires infantry attacks on a headless board and checks the pacing they write, the events they
 * send and the life of each footman's nodes. Carry gives both tanks one kind of squad on a new
 * board; Fire, PlayShot or Duel then plays the shot, and the tests read the log by node name. On
 * the board one thrower or flier acts, while a duel brings up to five footmen. Wake and PlayOlder
 * run the older handlers instead. Some starts and positions are random, so tests measure from a
 * footman's appearance, allow ranges or fix the seed.
 */
#include <set>

#include "base/lists.h"
#include "protocol/globals.h"
#include "tests/support/shot_test.h"

namespace sortie::headless {
namespace {

using enum EffectType;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr Text kModule = "CompetitionSkillOne";
constexpr EffectId kEffect = EFFECT_INFANTRY_ATTACK;

constexpr Style kGrenadiers = 84408103;
constexpr Style kRocketeers = 84408104;
constexpr Style kBugs = 84408105;
constexpr Style kBirds = 84408106;
constexpr Style kBats = 84408107;

// Both units share template 60, so the style that Carry adds to that model reaches attacker and
// target alike. The armature times 700 and 900 add up to the 1600 ms that a death takes below.
constexpr Text kWorld = R"({
  "frame_lists": {"behit_gaobao_a": 5, "behit_pojia_b": 10, "ziyan": 4},
  "armature_times": {"6": 700, "5": 900},
  "styles": {"201": {"items": [{"mode": "FOOTMAN", "position": [1, 100], "ratio": 9},
                               {"mode": "FOOTMAN", "position": [101, 999], "ratio": 10}]}},
  "units": {"1": {"template": 60, "MP": 100, "MAXMP": 100},
            "7": {"template": 60, "MP": 100, "MAXMP": 100}}
})";

// The margin absorbs floating-point rounding, so that a range whose two ends are equal still works
// as an equality check.
auto Between(double low, double high) { return AllOf(Ge(low - 0.001), Le(high + 0.001)); }

// A duel's squad sets off at 2500.
class InfantryAttack : public ShotTest {
 protected:
  InfantryAttack() : ShotTest(TextList{std::string(kModule), "invoke"}) {}

  // A new board whose tanks carry that kind: the later of their two items holds.
  void Carry(Style kind) {
    Restart();
    World(kWorld);
    // A second World call adds to the first. The kind sits behind a kBugs item, so a lookup that
    // stopped at the first item would show up as bugs in the tests of the other kinds.
    World(Concat(R"({"models": {"60": {"style": [{"mode": "Infantry", "sub_style": 84408105},)",
                 R"({"mode": "Infantry", "sub_style": )", kind, "}]}}}"));
  }
  // A new board on which only that older handler plays.
  void Wake(int trigger) {
    // Kind 2 is one the current attack does not know, which keeps it quiet and leaves the log to
    // the older handler.
    Carry(2);
    SwitchTrigger(kModule, trigger);
  }
  static void PlayOlder(FxMessageId variant, EffectType type, Params changes = {}) {
    // The step duration and hit moment start at an odd 77 so that a handler which writes them can
    // be told from one which leaves them alone; a follow-up, for example, must bring the hit
    // moment to 0.
    SetStepDuration(77);
    SetHitMoment(77);
    SetEffectType(type);
    changes.Merge({{"CompetitionTime", type == kRoll ? 1000 : 10}, {"footman_id", 6399}});
    Send(variant, ShotParams(kTank, kEnemyTank, changes));
    Settle();
  }
  static void Resist(const IdList& units, const IdList& counts) {
    global::RESIST_FOOTMAN_ROLE.Set(units);
    global::RESIST_FOOTMAN_NUM.Set(counts);
  }

  static std::string Footman(Id number, Unit unit = kTank) {
    return Concat("RoleNameBase_", unit, "_FootBase_", number);
  }
  static Millis Appears(Text node) {
    return Calls("CreateUINodeSpriteByResourceTag", node).at(0).time;
  }
  // Tells the dying by the removal of their "_Hited" node, so it is complete only once the board
  // has settled.
  static IdList Dying() {
    IdList places;
    for (Id place = 1; place <= 5; ++place) {
      if (!Removals(Footman(place) + "_Hited").empty()) places.push_back(place);
    }
    return places;
  }
  static void ExpectNobodyLeft() {
    EXPECT_THAT(GetNodeAllChildren(battle::kImageBase, true),
                testing::Not(testing::Contains(testing::HasSubstr("_FootBase"))));
  }
  // Plays a board shot up to the end of the flier's flight, and returns its node and that time.
  static std::pair<std::string, Millis> FlyOnBoard(Unit attacker, Unit target) {
    PlayShot(kEffect, kRoundChange, attacker, target);
    // 1710 is the latest arrival, so by then the flier hovers at its target whatever its random
    // flight time. The second action of its model marks the moment it arrived.
    WaitUntil(1710);
    const std::string flier = Last(Created(kBlankPicture)).subject;
    return {flier, Calls("PlayArmatureAction", flier + "_Model").at(1).time};
  }
};

TEST_F(InfantryAttack, UnknownKindsAndEffectTypesOnlyRecordTheFirstResult) {
  for (const auto& [kind, type] : {std::pair{Style{2}, kRoll}, {kGrenadiers, kNone}}) {
    Carry(kind);
    // The hit time starts at 5 so that its reset to 0 is visible. That reset and the first result
    // are recorded even when the kind or the effect type leads to no show.
    global::HIT_TIME.Set(5);
    Fire(kEffect, type, kTank, kEnemyTank, {{"hit_result", "Miss"}});
    EXPECT_THAT(Cued(), IsEmpty());
    EXPECT_THAT(Calls("SetCompetitionCustomTime"), IsEmpty());
    EXPECT_EQ(global::HIT_TIME.Number(), 0);
    EXPECT_EQ(global::AOE_HIT_RESULT.String(), "Miss");
  }
}

TEST_F(InfantryAttack, ThrowersHopOffTheBaseOnceForSeveralShots) {
  for (const auto& [kind, model, sound, flight] :
       {std::tuple{kGrenadiers, 6302, "elf_grenade", 700.0},
        {kBugs, 6303, "bug_venom", 700.0},
        {kRocketeers, 6300, "elf_rpg", 800.0}}) {
    SCOPED_TRACE(kind);
    constexpr Text kThrower = "RoleNameBase_1_FootBase";
    Carry(kind);
    PlayShot(kEffect, kCommon, kTank, kEnemyTank);
    EXPECT_EQ(Written(), (Pacing{1260 + flight, 10, 1160 + flight}));
    WaitUntil(360);
    EXPECT_EQ(Pos(kThrower), (Point2D{200000, 290000}));
    EXPECT_EQ(Look(kThrower + "_Model").settings["model"], model);

    // There is no Carry before this shot, so the thrower is still out. The second shot reuses it:
    // no new sound or backdrop, the base's target turned to 8, and a pacing 1150 ms shorter than
    // the first because the hop is already done. The removal is still logged once per shot.
    Fire(kEffect, kRoundChange, kTank, 8, {{"Bool_AOE", true}});
    EXPECT_EQ(Written(), (Pacing{110 + flight, 110 + flight, 10 + flight}));
    EXPECT_EQ(Only(Sounds(sound)).time, 10);
    EXPECT_THAT(Times(Removals(kThrower)), ElementsAre(1070 + flight, 1860 + flight));
    EXPECT_EQ(Only(Events(FX_BLACK_BACKDROP)).time, 10);
    EXPECT_EQ(Look("RoleNameBase_1").data["Target_Role"], 8);
    ExpectNobodyLeft();
  }
}

TEST_F(InfantryAttack, EachThrowerHasItsOwnProjectile) {
  Carry(kGrenadiers);
  PlayShot(kEffect, kCommon, kEnemyTank, kTank);
  // The throw starts at 1160 and a grenade flies for 700 ms, so 1860 is the moment of landing. Its
  // node goes 80 ms later, at 1940.
  WaitUntil(1860);
  EXPECT_EQ(Pos(Only(Created("bubing-001")).subject), (Point2D{200000, 60000}));
  EXPECT_THAT(Look(Only(Created("bubing-001")).subject).rotation, Between(-1080, -720));
  Settle();
  EXPECT_THAT(Shown("bubing-001"),
              ElementsAre(Drawn{1160, 1940, {445000, 360000}, {100, 100}, 0, 0}));

  Carry(kBugs);
  Fire(kEffect, kCommon, kTank, kEnemyTank);
  const Drawn bomb = Shown("bubing-009").at(0);
  EXPECT_EQ(bomb.position, (Point2D{300000, 335000}));
  EXPECT_THAT(bomb.scale.x, Between(50, 70));
  EXPECT_EQ(Only(Sounds("bug_venom_boom")).time, 1860);

  Carry(kRocketeers);
  Fire(kEffect, kCommon, kEnemyTank, kTank);
  // The rocket is drawn as two overlapping legs. The second enters from x 1330000, beyond the
  // right edge, at 1560 and takes 400 ms, so it arrives at 1960, which is 1160 plus the rocket's
  // flight of 800.
  EXPECT_THAT(Shown("bubing-006"),
              ElementsAre(Drawn{1160, 1760, {495000, 390000}, {65, 65}, 0, 0},
                          Drawn{1560, 2060, {1330000, 80000}, {65, 65}, 0, 600}));
  EXPECT_THAT(MovesOf("bubing-006", 1), ElementsAre(MoveTo(400, 200000, 80000)));
  EXPECT_THAT(Calls("SetFlip"), SizeIs(2));
}

TEST_F(InfantryAttack, FliersCrossTheBoardThemselves) {
  Carry(kBats);
  const auto [bat, bat_arrives] = FlyOnBoard(kEnemyTank, kTank);
  EXPECT_THAT(bat_arrives, Between(1510, 1710));
  EXPECT_THAT(Pos(bat).x, Between(170000, 240000));
  EXPECT_THAT(Pos(bat).y, Between(140000, 170000));
  EXPECT_NEAR(Look(bat).scale_x, -45, 0.001);
  EXPECT_EQ(Written(), (Pacing{bat_arrives + 900, bat_arrives + 900, bat_arrives + 800}));
  // This second shot reuses the same bat, as its single removal shows. That is why the drop sound
  // is read from the first entry.
  Fire(kEffect, kCommon, kEnemyTank, kTank);
  EXPECT_THAT(Sounds("bat_grenade_fly"), SizeIs(2));
  EXPECT_EQ(Sounds("bat_grenade_drop").at(0).time, bat_arrives + 800);
  EXPECT_EQ(Only(Removals(bat)).time, bat_arrives + 880);
  ExpectNobodyLeft();

  Carry(kBirds);
  const auto [bird, bird_arrives] = FlyOnBoard(kTank, kEnemyTank);
  EXPECT_THAT(Pos(bird).x, Between(340000, 440000));
  EXPECT_THAT(Pos(bird).y, Between(480000, 520000));
  Settle();
  EXPECT_EQ(Only(Sounds("bird_heat")).time, 0);
  EXPECT_THAT(Shown("bubing-007"),
              ElementsAre(Drawn{
                  bird_arrives + 800, bird_arrives + 1100, {110000, -30000}, {50, 50}, 25, 0}));
  EXPECT_EQ(HitMoment(), bird_arrives + 1200);
  EXPECT_EQ(Only(Removals(bird)).time, bird_arrives + 2100);
}

TEST_F(InfantryAttack, ReverseBatsFlyHigherAndDropStraightAhead) {
  const auto landing = [this](Unit attacker, Unit target) {
    Carry(kBats);
    const Point2D end = Pos(FlyOnBoard(attacker, target).first);
    const Point2D home = Pos(battle::BaseName(target));
    // Measured from the target's own base, so that both directions can be compared. The x offsets
    // turn out equal, not mirrored, and the reverse flight ends 60000 greater in y. The exact
    // comparison relies on both boards drawing the same random numbers.
    return Point2D{end.x - home.x, end.y - home.y};
  };
  const Point2D obverse = landing(kTank, kEnemyTank);
  EXPECT_EQ(landing(kEnemyTank, kTank), (Point2D{obverse.x, obverse.y + 60000}));

  Carry(kBats);
  Duel(kEffect, kEnemyTank, kTank);
  for (Id place = 1; place <= 5; ++place) {
    EXPECT_EQ(Calls("SetUINodePos", Footman(place, kEnemyTank) + "_Grenade").at(0).args[0], 300000);
  }
}

TEST_F(InfantryAttack, BugsBurstTogetherAndNotAtAllWhenEveryoneDies) {
  Carry(kBugs);
  Resist({7}, {2});
  Duel(kEffect, kTank, kEnemyTank);
  // Two of the five die, and the three left burst at the same instant. With all five dead nothing
  // bursts, though the squad's one opening sound is still played.
  EXPECT_EQ(Times(Created("bubing-009")), std::vector<Millis>(3, 2500 + 2200));
  EXPECT_EQ(Times(Sounds("bug_venom_boom")), std::vector<Millis>(3, 2500 + 2800));

  Carry(kBugs);
  Resist({7}, {5});
  Duel(kEffect, kTank, kEnemyTank);
  EXPECT_THAT(Created("bubing-009"), IsEmpty());
  EXPECT_THAT(Created("ziyan"), IsEmpty());
  EXPECT_THAT(Sounds("bug_venom_boom"), IsEmpty());
  EXPECT_THAT(Sounds("bug_venom"), SizeIs(1));
  // Each dies for 700 + 900 ms.
  EXPECT_EQ(Written(), (Pacing{2500 + 650 + 1600, 2500 + 700 + 1600, 2500 + 500 + 1600, 1000}));
}

TEST_F(InfantryAttack, ADuelOpensWithDialogueCutInAndTheMainTargetsCloseUp) {
  Carry(kGrenadiers);
  // Main_Role is 2 although the shot targets unit 1, and it is 2 that gets the defending close-up.
  // The cut-in lasts 3000 ms and pushes the first three pacing figures back by as much: the usual
  // 5100 becomes 8100.
  Fire(kEffect, kFeature, kEnemyTank, kTank,
       {{"Main_Role", 2}, {"battle_effect", 10999}, {"battle_effect_time", 3000}});
  EXPECT_EQ(Cued(), (Cues{{0, FX_SKY_BG_REMOVE},
                          {1000, FX_ATTACKER_HIGHLIGHT_REVERSE},
                          {1000, FX_DIALOGUE_BUBBLE},
                          {2500, FxMessageId{10999}},
                          {5300, FX_CLOSEUP_ENTER}}));
  const Params opening = Only(Events(FX_ATTACKER_HIGHLIGHT_REVERSE)).params;
  EXPECT_EQ(opening["Modul_Type"], "Same_Three");
  EXPECT_EQ(opening["Role_Index"], kEnemyTank);
  EXPECT_FALSE(opening.Has("Fire_Frame"));
  EXPECT_EQ(Only(Events(FX_CLOSEUP_ENTER)).params["Type"], "Defense");
  EXPECT_EQ(Only(Events(FX_CLOSEUP_ENTER)).params["Role_Index"], 2);
  EXPECT_EQ(global::AOE_MAIN_ROLE.Int(), 2);
  EXPECT_EQ(Written(), (Pacing{7950, 8300, 8100, 1000}));
}

TEST_F(InfantryAttack, AFollowUpTakesNoTimeAndOnlyItsHitIsRecorded) {
  for (const auto& [result, recorded] : {std::pair{"LIFT", "LIFT"}, {"Far", "Miss"}}) {
    Carry(kGrenadiers);
    // The earlier shot of the salvo has already stored a miss. A follow-up replaces it when it
    // hits, as with LIFT, but a Far leaves it standing.
    global::AOE_HIT_RESULT.Set("Miss");
    Duel(kEffect, kTank, kEnemyTank, {{"Bool_AOE", true}, {"hit_result", result}});
    EXPECT_EQ(Cued(), (Cues{{0, FX_SKY_BG_REMOVE}}));
    EXPECT_EQ(Written(), (Pacing{0, 0, 0, 0}));
    EXPECT_EQ(global::AOE_HIT_RESULT.String(), recorded);
  }
}

TEST_F(InfantryAttack, StrengthCountsTheFootmenAndResistanceKillsTheFirst) {
  struct Case {
    Text strength;
    IdList resisting;
    IdList counts;
    std::size_t footmen;
    IdList dying;
    Model model;
  };
  // Each started 20 percent of MAXMP gives one footman, up to five: 81 gives 5, 40 gives 2, 1
  // gives 1 and 250 still 5. Deaths take the first places and cannot exceed the squad. If a unit
  // is listed twice its last count holds: 7 with 4 and then 2 loses two footmen.
  for (const Case& row : std::initializer_list<Case>{
           {R"("MP": 100)", {8}, {3}, 5, {}, 6302},
           {R"("MP": 100)", {7}, {0}, 5, {}, 6302},
           {R"("MP": 81)", {7, 7, 8}, {4, 2, 1}, 5, {1, 2}, 6302},
           {R"("MP": 40)", {7}, {3}, 2, {1, 2}, 6302},
           {R"("MP": 1)", {}, {}, 1, {}, 6302},
           {R"("MP": 250)", {7}, {1}, 5, {1}, 0},
           {R"("MAXMP": 0)", {7}, {1}, 0, {}, 0},
       }) {
    SCOPED_TRACE(row.strength);
    Carry(kGrenadiers);
    Units(Concat(R"({"1": {)", row.strength, "}}"));
    Resist(row.resisting, row.counts);
    global::BOOL_MACHINEGUN_EFFECT.Set(true);
    Duel(kEffect, kTank, kEnemyTank);

    const Entries figures = Calls("CreateHeadRole2");
    EXPECT_THAT(figures, SizeIs(row.footmen));
    for (const Entry& figure : figures) EXPECT_EQ(figure.args[1], row.model);
    EXPECT_EQ(Dying(), row.dying);
    EXPECT_THAT(Created("behit_gaobao_a"), SizeIs(row.footmen - row.dying.size()));
    // The flag is set beforehand and survives only if the target is listed as resisting. A count
    // of 0 is enough, as the second row shows.
    EXPECT_EQ(global::BOOL_MACHINEGUN_EFFECT.Bool(), Contains(row.resisting, 7));
    EXPECT_EQ(Written(),
              row.footmen ? (Pacing{4950, 5300, 5100, 1000}) : (Pacing{-150, 200, 0, 1000}));
  }
}

TEST_F(InfantryAttack, ASquadWithoutFootmenStillTakesItsKindsTime) {
  // These are the fixed offsets of each kind, left bare because the third figure, end_time, is 0.
  // A full duel adds its end to them: grenadiers end at 5100, giving 5100 - 150 = 4950 and 5100 +
  // 200 = 5300. Bugs end at 4880, giving 5030 and 5080.
  for (const auto& [kind, pacing] : {std::pair{kGrenadiers, Pacing{-150, 200, 0, 1000}},
                                     {kBats, Pacing{0, 200, 0, 1000}},
                                     {kBirds, Pacing{-150, 200, 0, 1000}},
                                     {kBugs, Pacing{150, 200, 0, 1000}},
                                     {kRocketeers, Pacing{-150, 100, 0, 1000}}}) {
    SCOPED_TRACE(kind);
    Carry(kind);
    Units(R"({"1": {"MP": 0}})");
    SetHitMoment(0);
    Duel(kEffect, kTank, kEnemyTank);
    EXPECT_EQ(Written(), pacing);
    EXPECT_THAT(Calls("CreateHeadRole2"), IsEmpty());
    EXPECT_THAT(Events(FX_CLOSEUP_ENTER), SizeIs(1));
  }
}

TEST_F(InfantryAttack, WithTheSoundOffOnlyTheSoundsAreMissing) {
  for (const Style kind : {kGrenadiers, kBats, kBirds, kBugs, kRocketeers}) {
    for (const EffectType type : {kRoundChange, kRoll}) {
      SCOPED_TRACE(Concat(kind, type == kRoll ? " duel" : " board"));
      const auto play = [&](Text storage) {
        Carry(kind);
        // Both runs use the same seed, so a sound that drew a random number or moved the clock
        // would make them differ. One footman dies in each duel, which brings the death branch
        // into the comparison too.
        World(Concat(R"({"seed": 5, "storage": {"Sound": ")", storage, R"("}})"));
        Resist({7}, {1});
        Fire(kEffect, type, kTank, kEnemyTank);
        return std::pair(Written(), ActionsOn("").size());
      };
      // The loud run's sounds must be checked before the second play, since that starts a new
      // board. The results compared are values and outlast it.
      const auto loud = play("On");
      EXPECT_THAT(Calls("PlaySoundEffectDelay"), testing::Not(IsEmpty()));
      EXPECT_EQ(play("Off"), loud);
      EXPECT_THAT(Calls("PlaySoundEffectDelay"), IsEmpty());
    }
  }
}

TEST_F(InfantryAttack, OnlyGrenadesReachFurtherForASingleTarget) {
  for (const Style kind : {kBats, kBirds, kBugs, kRocketeers}) {
    SCOPED_TRACE(kind);
    const auto layout = [&](const IdList& targets) {
      Carry(kind);
      World(R"({"seed": 3})");
      Duel(kEffect, kTank, kEnemyTank, {{"TargetRole_Array", targets}});
      std::vector<std::tuple<Millis, std::string, BoxList, ActionList>> calls;
      for (const Text call : {"SetUINodePos", "SetUINodeAction"}) {
        for (const Entry& e : Calls(call)) calls.emplace_back(e.time, e.subject, e.args, e.actions);
      }
      return calls;
    };
    // Equal seeds make the two layouts comparable call by call, times included. Grenadiers are
    // left out because their throw does depend on the number of targets.
    EXPECT_EQ(layout({7}), layout({7, 8}));
  }
}

TEST_F(InfantryAttack, EachKindAttacksAtItsOwnPace) {
  struct Case {
    Style kind;
    Text sound;
    std::size_t sounds;
    Text burst;
    // From the footman's appearance.
    Millis bursts_from;
    Millis bursts_until;
    Millis burst_lasts;
    Millis leaves;
    Pacing pacing;
  };
  for (const Case& row : std::initializer_list<Case>{
           {kGrenadiers,
            "elf_grenade",
            1,
            "behit_gaobao_a",
            2500,
            2700,
            300,
            6000,
            {4950, 5300, 5100, 1000}},
           {kBats,
            "bat_grenade_fly",
            6,
            "behit_pojia_b",
            2400,
            2400,
            800,
            5600,
            {5200, 5400, 5200, 1000}},
           {kBirds,
            "bird_heat",
            1,
            "behit_pojia_b",
            2400,
            2400,
            900,
            5800,
            {4950, 5300, 5100, 1000}},
           {kBugs, "bug_venom", 1, "ziyan", 2800, 2800, 480, 6880, {5030, 5080, 4880, 1000}},
           {kRocketeers,
            "elf_rpg",
            1,
            "behit_pojia_b",
            1950,
            1950,
            1050,
            5600,
            {5450, 5700, 5600, 1000}},
       }) {
    SCOPED_TRACE(row.kind);
    Carry(row.kind);
    // Place 1 is made to die, hence four bursts from five footmen and a loop that starts at place
    // 2.
    Resist({7}, {1});
    Duel(kEffect, kTank, kEnemyTank);
    EXPECT_EQ(Written(), row.pacing);
    EXPECT_EQ(Times(Sounds(row.sound)), std::vector<Millis>(row.sounds, 2500));
    EXPECT_EQ(Events(FX_SKY_BG_REMOVE).empty(), row.kind != kGrenadiers);
    EXPECT_THAT(Created(row.burst), SizeIs(4));

    for (Id place = 2; place <= 5; ++place) {
      // Appearances are random for all kinds but the bugs, so bursts are measured from the
      // footman's own start. The time of leaving is absolute and shared by the whole squad.
      const Millis start = Appears(Footman(place));
      EXPECT_THAT(start, row.kind == kBugs ? Between(2500, 2500)
                                           : Between(2300, row.kind == kBirds ? 2700 : 2900));
      const std::string burst = Footman(place) + "_Grenade";
      const Millis bursts = Only(Calls("CreateUINodeListFrameByResourceTag", burst)).time;
      EXPECT_THAT(bursts - start, Between(row.bursts_from, row.bursts_until));
      EXPECT_EQ(Only(Removals(burst)).time, bursts + row.burst_lasts);
      EXPECT_EQ(Only(Removals(Footman(place))).time, row.leaves);
    }
    ExpectNobodyLeft();
  }
}

TEST_F(InfantryAttack, TheFormationsAreNoMirrorImages) {
  struct Case {
    Style kind;
    Unit unit;
    Point2D start;
    double first_scale;
    Point2D stand;
  };
  // The fourth place.
  for (const Case& row : std::initializer_list<Case>{
           {kGrenadiers, kTank, {0, 680000}, 27, {360000, 360000}},
           {kGrenadiers, kEnemyTank, {1280000, 680000}, -27, {920000, 360000}},
           {kBats, kTank, {0, 755000}, 162, {650000, 395000}},
           {kBats, kEnemyTank, {1280000, 755000}, -162, {730000, 395000}},
           {kBirds, kTank, {-50000, 795000}, 162, {370000, 535000}},
           {kBirds, kEnemyTank, {1280000, 755000}, -162, {1030000, 395000}},
           {kBugs, kTank, {-280000, 435000}, 54, {80000, 295000}},
           {kBugs, kEnemyTank, {1480000, 295000}, -54, {1180000, 295000}},
           {kRocketeers, kTank, {0, 75000}, 54, {140000, 160000}},
           {kRocketeers, kEnemyTank, {1380000, 75000}, -54, {1060000, 160000}},
       }) {
    SCOPED_TRACE(Concat(row.kind, " of ", row.unit));
    Carry(row.kind);
    PlayShot(kEffect, kRoll, row.unit, 8);
    WaitUntil(4100);
    const std::string footman = Footman(4, row.unit);
    EXPECT_EQ(Calls("SetUINodePos", footman).at(0).args, (BoxList{row.start.x, row.start.y}));
    EXPECT_EQ(Calls("SetScale", footman).at(0).args[1], row.first_scale);
    EXPECT_EQ(Pos(footman), row.stand);
    EXPECT_EQ(Look(footman).scale_x, row.unit == kTank ? 54 : -54);
    EXPECT_EQ(Look(footman).z, 830);
  }
}

TEST_F(InfantryAttack, GrenadesFallShorterAmongSeveralTargets) {
  const auto landing = [this](const IdList& targets) {
    Carry(kGrenadiers);
    World(R"({"seed": 3})");
    Duel(kEffect, kEnemyTank, kTank, {{"TargetRole_Array", targets}});
    // The second position given to the grenade node is where it lands. With the same seed the
    // random part is equal, so a second target shifts x by exactly 100000.
    return Calls("SetUINodePos", Footman(3, kEnemyTank) + "_Grenade").at(1).args[0].Number();
  };
  const double alone = landing({1});
  EXPECT_THAT(alone, Between(915000, 1255000));
  EXPECT_EQ(landing({1, 2}), alone - 100000);
}

TEST_F(InfantryAttack, RocketsLevelOutFromTheShoulder) {
  Carry(kRocketeers);
  // The attacker's MP of 20 leaves one footman, so just one rocket is in the log. It starts tilted
  // by 10, turns back by 10 within 500 ms and flies level for the rest of its 650 ms. At start +
  // 1950 it is gone and the burst takes its place.
  Units(R"({"7": {"MP": 20}})");
  Duel(kEffect, kEnemyTank, kTank);
  const Millis start = Appears(Footman(1, kEnemyTank));
  EXPECT_THAT(Shown("bubing-006"),
              ElementsAre(Drawn{start + 1300, start + 1950, {710000, 225000}, {70, 70}, 10, 500}));
  const Point2D bend{-324000, 5000};
  EXPECT_THAT(MovesOf("bubing-006"),
              ElementsAre(RotateBy(500, -10),
                          CreateAccelerateBezier(650, kBy, bend, bend, {-350000, 0}, 1000)));
}

TEST_F(InfantryAttack, EachKindDiesItsOwnWayAndTheLastDeathEndsTheDuel) {
  struct Case {
    Style kind;
    // From the footman's appearance.
    Millis hit_from;
    Millis hit_until;
    Millis flinches;
    std::vector<Millis> plummets;
  };
  for (const Case& row : std::initializer_list<Case>{{kGrenadiers, 0, 0, 200, {}},
                                                     {kBats, 700, 900, -600, {800}},
                                                     {kBirds, 1300, 1500, 500, {1200}},
                                                     {kBugs, 500, 500, -500, {}},
                                                     {kRocketeers, 200, 200, -600, {}}}) {
    SCOPED_TRACE(row.kind);
    Carry(row.kind);
    Resist({1}, {5});
    Duel(kEffect, kEnemyTank, kTank);

    const std::string last = Footman(5, kEnemyTank);
    const Millis start = Appears(last);
    // The flinch may lie before the appearance, which is why the action times are matched in any
    // order. From there the two death actions take 700 and 900 ms, and the footman goes 1000 ms
    // later, at flinch + 2600. That moment ends the duel, except for grenadiers, who keep their
    // 5100.
    const Millis flinch = start + row.flinches;
    EXPECT_THAT(Only(Calls("PlayListFrame", last + "_Hited")).time - start,
                Between(row.hit_from, row.hit_until));
    EXPECT_THAT(Times(Calls("PlayArmatureAction", last + "_Model")),
                testing::UnorderedElementsAre(start, flinch, flinch + 700));
    EXPECT_EQ(Only(Removals(last + "_Hited")).time, flinch + 1300);
    EXPECT_EQ(Only(ActionsOn(last + "_Model")).time, flinch + 1600);
    EXPECT_EQ(Only(Removals(last)).time, flinch + 2600);
    EXPECT_EQ(Written().end_time, row.kind == kGrenadiers ? 5100 : flinch + 2600);

    std::vector<Millis> plummets;
    // Only the fliers fall from the sky, so the other kinds must show no such move.
    for (const Entry& call : ActionsOn(last)) {
      if (call.actions == ActionList{MoveBy(800, 100000, -400000)})
        plummets.push_back(call.time - start);
    }
    EXPECT_EQ(plummets, row.plummets);
    ExpectNobodyLeft();
  }
}

TEST_F(InfantryAttack, TheOlderShowsAreSilentCastShadowsAndTidyUpSooner) {
  struct Case {
    int trigger;
    FxMessageId variant;
    Model board_model;
    // From the end of the board shot.
    Millis board_figure_goes;
    Model duel_model;
    Millis duel_ends;
    Millis footmen_go;
  };
  // A board shot is sent with a time of 10 and a footman_id of 6399. Only the duel of trigger 74
  // takes its model from that id; the others use their own.
  for (const Case& row : std::initializer_list<Case>{
           {74, FxMessageId{20001}, 6303, 80, 6399, 5100, 5300},
           {80, FxMessageId{20002}, 6306, 80, 6306, 5200, 5600},
           {81, FxMessageId{20003}, 6305, 0, 6305, 5100, 5300},
           {82, FxMessageId{20004}, 6303, 80, 6303, 4880, 5480},
           {83, FxMessageId{20005}, 6300, 100, 6300, 5000, 5000},
       }) {
    SCOPED_TRACE(row.trigger);
    Wake(row.trigger);
    PlayOlder(row.variant, kCommon);
    const Entry holder = Only(Created(kBlankPicture));
    EXPECT_EQ(holder.time, 10);
    EXPECT_EQ(Only(Calls("CreateHeadRole2")).args[1], row.board_model);
    EXPECT_EQ(Only(Removals(holder.subject)).time, Written().end_time + row.board_figure_goes);
    EXPECT_THAT(Calls("PlaySoundEffectDelay"), IsEmpty());

    Wake(row.trigger);
    PlayOlder(row.variant, kRoll);
    EXPECT_EQ(Written().end_time, row.duel_ends);
    EXPECT_EQ(Calls("CreateHeadRole2").at(0).args[1], row.duel_model);
    EXPECT_EQ(Only(Removals(Footman(1))).time, row.footmen_go);
    EXPECT_EQ(Calls("SetScale", Footman(1) + "_Shadow").at(0).args[1], 570);
    EXPECT_THAT(Calls("PlaySoundEffectDelay"), IsEmpty());
    EXPECT_THAT(Events(FX_SKY_BG_REMOVE), IsEmpty());

    // Played on the same board as the duel before it. The hit moment was preset to 77, so 0 shows
    // that the follow-up wrote it, and no result is stored.
    PlayOlder(row.variant, kRoll, {{"Bool_AOE", true}});
    EXPECT_EQ(HitMoment(), 0);
    EXPECT_EQ(global::AOE_HIT_RESULT.String(), "");
  }
}

TEST_F(InfantryAttack, TheOlderGrenadiersDrawLots) {
  Wake(74);
  Resist({7}, {2});
  std::set<IdList> outcomes;
  for (int duel = 0; duel < 6; ++duel) {
    // The log is cleared before each duel because Dying reads all the removals in it. Unlike the
    // current show, which takes the first places, this one picks the dead at random: two of five
    // allows ten pairs, and six duels must yield at least two different ones.
    ForgetTimeline();
    PlayOlder(FX_INFANTRY_VARIANT_1, kRoll);
    EXPECT_THAT(Dying(), SizeIs(2));
    outcomes.insert(Dying());
  }
  EXPECT_GT(outcomes.size(), 1u);
}

TEST_F(InfantryAttack, TheOlderDispatcherSendsTheBatsAfterTheStep) {
  Wake(80);
  SwitchTrigger(kModule, 84);
  SetStepDuration(300);
  Fire(kEffect, kCommon, kTank, kEnemyTank);
  EXPECT_EQ(Only(Events(FX_INFANTRY_VARIANT_2)).time, 300);
  const Entry bat = Only(Created(kBlankPicture));
  EXPECT_EQ(bat.time, 600);
  // The dispatcher sends the variant after the step of 300, and the bat appears another 300 later.
  // The flight time is random, so it is worked back from the end, which is the step, the flight
  // and a wait of 800 together.
  const Millis flight = Written().end_time - 300 - 800;
  EXPECT_EQ(ActionsOn(bat.subject).at(1).actions, ActionList{MoveTo(flight, 500000, 480000)});
}

}  // namespace
}  // namespace sortie::headless
