/*
 * Plays battle records written as JSON and checks what becomes of each hit: the effect type, the
 * parameters of the shot message and a set of globals. Most tests splice a few members into a
 * short record with Turn and then take one of two routes. TypesOfShots stops the clock at each
 * shot to read a global that later hits overwrite, while PlayThrough runs the record and leaves
 * its messages to be looked at. Messages pile up from one record to the next, so looped cases
 * begin with a restart. The scouting tests check lists that are gathered over several turns.
 */
#include "headless/clock.h"
#include "tests/battle/record_fixture.h"

namespace sortie::headless {
namespace {

class HitInterpretation : public RecordTest {
 protected:
  // The effect type that each shot's playback finds.
  static TextList TypesOfShots(Text lines) {
    PlayRecord(lines);
    TextList types;
    // One type is taken for each new shot, at the moment the shot appears, because the next hit
    // may change the global. The loop ends when the clock finds no further shot.
    while (Service<Clock>().RunUntil([&] { return Shots().size() > types.size(); })) {
      types.push_back(global::BATTLE_EFFECT_TYPE.String());
    }
    return types;
  }

  // Unit 1 acts first in a turn that goes on with `next`; by default with two harmless actions.
  static std::string Turn(Text first, Text next = R"({"action": 2}, {"action": 3})") {
    // The first text is a run of members inside the object of action 1, the second a run of whole
    // actions. An empty second text also drops its comma, which would otherwise break the JSON.
    // The closing turn 6 keeps turn 5 from being the last one, where a kill is judged differently.
    return Concat(R"([{"turn": 5}, {"action": 1, )", first, "}, ", next, next.empty() ? "" : ", ",
                  R"({"turn": 6}])");
  }

  // The restart makes index 0 the shot of this very record. Some callers ignore the result and
  // read the globals that the record leaves behind.
  Params FirstShot(Text first) {
    Restart();
    PlayThrough(Turn(first));
    return Shots().at(0).params;
  }
};

TEST_F(HitInterpretation, TheLastRuleThatAppliesChoosesTheType) {
  // Each pair of rows brackets a bound: 60 for a plain hit, 30 for a fatal one and 100 for a
  // ricochet make it a ROLL. A miss is judged by its expected damage. Super comes last and turns
  // even a ricochet of 5 into a FEATURE, except for footmen, who get no further than ROLL and
  // whose expected damage does not count.
  const std::pair<Text, Text> cases[] = {
      {R"("damage": 59.9)", "COMMON"},
      {R"("damage": 60)", "ROLL"},
      {R"("result": "miss", "expected": 61)", "ROLL"},
      {R"("damage": 29.9, "quality": "fatal")", "COMMON"},
      {R"("damage": 30, "quality": "fatal")", "ROLL"},
      {R"("damage": 80, "quality": "ricochet")", "COMMON"},
      {R"("damage": 100, "quality": "ricochet")", "ROLL"},
      {R"("damage": 5, "quality": ["ricochet", "super"])", "FEATURE"},
      {R"("damage": 100, "quality": "super")", "FEATURE"},
      {R"("kind": "footman", "damage": 5, "expected": 90)", "COMMON"},
      {R"("kind": "footman", "damage": 60)", "ROLL"},
      {R"("kind": "footman", "damage": 5, "quality": "super")", "ROLL"},
      {R"("kind": "scouting", "skill": 123, "damage": 90)", "COMMON"},
  };
  for (const auto& [hit, type] : cases) {
    Restart();
    // A footman hit becomes ROUNDCHANGE before an action that hits nobody, so the next action
    // needs a hit. This kind has one and adds no shot of its own to the list.
    const Text next = R"({"action": 2, "hit": 8, "kind": "exposure"})";
    EXPECT_THAT(TypesOfShots(Turn(Concat(R"("hit": 7, )", hit), next)), ElementsAre(type)) << hit;
  }
}

TEST_F(HitInterpretation, FollowUpsStayInTheDuelTheirAttackBegan) {
  // The 70 on unit 8 makes the whole action a duel and unit 8 its main role, so the hits of 5
  // before and after it are ROLL as well.
  EXPECT_THAT(TypesOfShots(Turn(R"("do": [{"hit": 7, "damage": 5}, {"hit": 8, "damage": 70},
                                          {"hit": 9, "damage": 5, "quality": "ricochet"}])")),
              ElementsAre("ROLL", "ROLL", "ROLL"));
  const Entries shots = Shots();
  // Bool_AOE does not follow the length of the list: the first shot has three targets and false,
  // the last has one target and true.
  EXPECT_EQ(shots[0].params["Bool_AOE"], false);
  EXPECT_EQ(shots[0].params["TargetRole_Array"].Ids(), (IdList{7, 8, 9}));
  EXPECT_EQ(shots[0].params["Ricochet_Bool"], true) << "the last hit of the scan decides";
  EXPECT_EQ(shots[2].params["Bool_AOE"], true);
  EXPECT_EQ(shots[2].params["TargetRole_Array"].Ids(), IdList{9});
  for (const Entry& shot : shots) EXPECT_EQ(shot.params["Main_Role"], 8);
  EXPECT_EQ(global::MAIN_ROLE_HPRATE.Get(), 100) << "as the first hit found it";

  Restart();
  // By itself a footman hit without damage or quality would not be a duel. It becomes a ROLL here
  // because it follows the FEATURE attack of the same unit.
  EXPECT_THAT(TypesOfShots(Turn(R"("hit": 7, "quality": "super")",
                                R"({"action": 1, "kind": "footman", "hit": 7})")),
              ElementsAre("FEATURE", "ROLL"));
  EXPECT_EQ(global::ADD_EFFECT_TYPE.Get(), "FOOTMAN");
}

TEST_F(HitInterpretation, TheRecordWaitsForABoardShotBeforeSomethingBig) {
  constexpr Text kSingle = R"("hit": 7, "damage": 5)";
  constexpr Text kArea = R"("do": [{"hit": 7, "damage": 5}, {"hit": 8, "damage": 5}])";
  constexpr Text kFootmen = R"("kind": "footman", "hit": 7, "damage": 5)";
  // Just the action that comes directly next is looked at, and what counts as big depends on the
  // first shot. For a single shot 60 is enough, dealt or expected, or a fatal 30. An area shot
  // ignores a fatal 70 and waits for a fatal 100; of several hits the later one decides, so super
  // followed by a fatal 30 gives COMMON. Footmen wait before an action without a hit, but neither
  // skill 122 nor an expected 90 counts for them.
  const std::tuple<Text, Text, Text> cases[] = {
      {kSingle, "", "ROUNDCHANGE"},
      {kSingle, R"({"action": 2, "skill": 122})", "ROUNDCHANGE"},
      {kSingle, R"({"action": 2, "hit": 9, "damage": 59})", "COMMON"},
      {kSingle, R"({"action": 2, "hit": 9, "damage": 60})", "ROUNDCHANGE"},
      {kSingle, R"({"action": 2, "hit": 9, "expected": 60})", "ROUNDCHANGE"},
      {kSingle, R"({"action": 2, "hit": 9, "quality": "super"})", "ROUNDCHANGE"},
      {kSingle, R"({"action": 2, "hit": 9, "damage": 30, "quality": "fatal"})", "ROUNDCHANGE"},
      {kSingle, R"({"action": 2}, {"action": 3, "hit": 9, "damage": 100})", "COMMON"},
      {kArea, R"({"action": 2, "hit": 9, "damage": 70, "quality": "fatal"})", "COMMON"},
      {kArea, R"({"action": 2, "hit": 9, "damage": 100, "quality": "fatal"})", "ROUNDCHANGE"},
      {kArea,
       R"({"action": 2, "do": [{"hit": 9, "damage": 30, "quality": "fatal"}, {"hit": 10, "quality": "super"}]})",
       "ROUNDCHANGE"},
      {kArea,
       R"({"action": 2, "do": [{"hit": 10, "quality": "super"}, {"hit": 9, "damage": 30, "quality": "fatal"}]})",
       "COMMON"},
      {kFootmen, R"({"action": 2})", "ROUNDCHANGE"},
      {kFootmen, R"({"action": 2, "skill": 122, "hit": 9, "expected": 90})", "COMMON"},
      {kFootmen, R"({"action": 2, "hit": 9, "damage": 60})", "ROUNDCHANGE"},
  };
  for (const auto& [first, next, type] : cases) {
    Restart();
    // The next action may add shots of its own, so just the first type is compared.
    EXPECT_EQ(TypesOfShots(Turn(first, next)).at(0), type) << first << " before " << next;
  }
}

TEST_F(HitInterpretation, AKillIsADuelExceptInTheLastTurn) {
  // Both hits deal 5 and kill. The one in turn 5 becomes a duel, while the one in turn 6, the last
  // of the record, stays COMMON and reports no kill.
  EXPECT_THAT(
      TypesOfShots(R"([{"turn": 5}, {"action": 1, "do": [{"hit": 7, "damage": 5}, {"death": 7}]},
                               {"turn": 6}, {"action": 2, "do": [{"hit": 8, "damage": 5}, {"death": 8}]}])"),
      ElementsAre("ROLL", "COMMON"));
  const Entries drops = Events(FX_HP_DROP);
  for (const Text key : {"bool_die", "Bool_Die"}) {
    EXPECT_EQ(drops.at(0).params[key], true) << key;
    EXPECT_EQ(drops.at(1).params[key], false) << key << " must not keep the earlier kill";
  }
  EXPECT_EQ(Shots()[1].params["bool_die"], false);

  Restart();
  // A kill does not lower a FEATURE to a ROLL, but it is still reported.
  EXPECT_THAT(TypesOfShots(Turn(R"("do": [{"hit": 7, "quality": "super"}, {"death": 7}])")),
              ElementsAre("FEATURE"));
  EXPECT_EQ(Shots()[0].params["bool_die"], true);
}

TEST_F(HitInterpretation, DamageStateAndBlockTest) {
  // The bound lies just above 74, and no damage at all gives an empty state.
  const std::pair<Text, Text> states[] = {{"74.1", "Huge"}, {"74", "Little"}, {"0", ""}};
  for (const auto& [damage, state] : states) {
    FirstShot(Concat(R"("hit": 7, "damage": )", damage));
    EXPECT_EQ(global::DAMAGE_STATE.Get(), state) << damage;
  }
  // A block needs some damage, but no more than 30, from an ordinary hit. The last row fails
  // because of the second hit of the same action, although its own damage fits.
  const std::pair<Text, bool> blocks[] = {
      {R"("damage": 30)", true},
      {R"("damage": 31)", false},
      {R"("damage": 0)", false},
      {R"("damage": 30, "result": "close")", false},
      {R"("damage": 30, "kind": "footman")", false},
      {R"("damage": 30, "do": [{"hit": 8, "damage": 60}])", false}};
  for (const auto& [hit, blocked] : blocks) {
    EXPECT_EQ(FirstShot(Concat(R"("hit": 7, )", hit))["Bool_BlockHit"], blocked) << hit;
  }
  // The ricochet is drawn below 100, the damage at which such a hit becomes a duel, and not at all
  // for 0.
  const std::pair<Text, bool> ricochets[] = {{"80", true}, {"100", false}, {"0", false}};
  for (const auto& [damage, drawn] : ricochets) {
    const std::string hit = Concat(R"("hit": 7, "quality": "ricochet", "damage": )", damage);
    EXPECT_EQ(FirstShot(hit)["Ricochet_Bool"], drawn) << damage;
  }
}

TEST_F(HitInterpretation, HpRateIsRoundedDownAndZeroWithoutAMainRole) {
  Units(R"({"7": {"MAXHP": 300, "HP": 200}})");
  PlayThrough(Turn(R"("hit": 7)"));
  // 200 of 300 is 66.7 percent, cut to 66.
  EXPECT_EQ(global::MAIN_ROLE_HPRATE.Get(), 66);

  ForgetTimeline();
  // A hit of 70 would be a ROLL if it were judged, so finding FEATURE afterwards shows that the
  // type was not chosen anew.
  SetEffectType(EffectType::kFeature);
  EXPECT_THAT(TypesOfShots(R"([{"begin": 2}, {"hit": 7, "by": 2, "damage": 70}])"),
              ElementsAre("FEATURE"))
      << "without an action end the type stays";
  EXPECT_EQ(Only(Shots()).params["Main_Role"], 0);
  EXPECT_EQ(global::MAIN_ROLE_HPRATE.Get(), 0);
}

TEST_F(HitInterpretation, PackageSwitchesHaveTheLastWord) {
  // LAR turns even the hit of 1 into a ROLL, and FEATURE wins when both are on. With ROUND8 one of
  // the two hits leaves no shot.
  const std::pair<Text, TextList> cases[] = {
      {"COMPETITION_LAR:ON", {"ROLL", "ROLL"}},
      {"COMPETITION_FEATURE:ON|COMPETITION_LAR:ON", {"FEATURE", "FEATURE"}},
      {"COMPETITION_ROUND8:ON|COMPETITION_RICOCHET:ON", {"COMMON"}},
  };
  for (const auto& [package, types] : cases) {
    Restart();
    World(Concat(R"({"package": ")", package, "\"}"));
    EXPECT_EQ(
        TypesOfShots(
            R"([{"turn": 7}, {"action": 1, "hit": 7}, {"turn": 8}, {"action": 1, "hit": 7, "damage": 1}])"),
        types);
  }
  // These look at the last package alone. The record gives no quality, so the ricochet can come
  // only from the switch.
  EXPECT_EQ(Only(Shots()).params["Ricochet_Bool"], true);
  EXPECT_EQ(Only(Events(FX_HP_DROP)).params["hitquality"], 1);
}

TEST_F(HitInterpretation, ModelParamsOverrideTheDefaults) {
  // Each row holds the key in the message, the number of the param in the record and the value
  // used without it. The 77 below differs from each of these values, so a param that was ignored
  // would show.
  const std::tuple<Text, Id, Box> looks[] = {
      {"hit_res_rate", 40035, 100},     {"hit_res_rate1", 40047, 100},
      {"perframe", 40042, 50},          {"battle_effect", 40060, 0},
      {"battle_effect_time", 40061, 0}, {"perframe1", 40058, 50},
      {"proload_num", 40062, 0},        {"proload_rate", 40063, 0},
      {"judge_num", 1230, 0},           {"aoyi_type", 40039, 0},
      {"hit_color", 40044, "IC_003"},   {"Shoot_Num", 40066, 1},
      {"Shoot_RoundNum", 40067, 1},     {"fire_sound", 40032, "fire_heat"},
      {"footman_id", 40065, 0},         {"tempY", 40046, 0},
      {"action", 40002, Box()}};
  const Params plain = FirstShot(R"("hit": 7)");
  for (const auto& [key, param, fallback] : looks) {
    EXPECT_EQ(plain[key], fallback) << key;
    EXPECT_EQ(FirstShot(Concat(R"("hit": 7, "params": {")", param, R"(": 77})"))[key], 77) << key;
  }
}

TEST_F(HitInterpretation, EffectSlotsAreReadUpToTheFirstGap) {
  Units(R"({"1": {"master": true}})");
  // The first list holds attacker and target, then a type and a resource for each slot. A slot
  // with a type but no resource still counts and gets an empty box, so smoke is number 2. Without
  // 40011 the first slot is the gap, and action 2 gets none although 40019 is given. In the second
  // list 40047 wins over 40035: 120, not 80.
  PlayThrough(
      Turn(R"("hit": 7, "skill": 9, "params": {"40011": 2, "40010": "flash", "40019": 4, "40020": 1,
                      "40025": "smoke", "40035": 80, "40047": 120, "40039": 5})",
           R"({"action": 2, "hit": 8, "params": {"40019": 1, "40022": "unread", "40035": 80}})"));
  const Entries shots = Shots();
  EXPECT_EQ(shots.at(0).args,
            (BoxList{BoxList{1, 7, 2, "flash", 4, Box(), 1, "smoke"}, BoxList{120}, BoxList{5}}));
  EXPECT_EQ(shots[0].params["effect_res2"], "smoke");
  EXPECT_EQ(shots[0].params["IfShenWu"], true);
  EXPECT_EQ(shots[0].params["Skill_ID"], 9);
  EXPECT_EQ(shots.at(1).args, (BoxList{BoxList{2, 8}, BoxList{80}, BoxList{}}));
  EXPECT_FALSE(shots[1].params.Has("effect_res1"));
  EXPECT_EQ(shots[1].params["IfShenWu"], false);
}

TEST_F(HitInterpretation, ThePhaseChoosesTheEffectAndMissesAreMarked) {
  PlayThrough(R"([{"action": 1, "params": {"40037": 5}, "do": [
      {"hit": 7, "phase": 2, "result": "fall"}, {"hit": 7, "phase": 3, "result": 3},
      {"hit": 7, "phase": 10, "result": "close"}, {"hit": 7, "result": "miss", "params": {"40015": null}}]}])");
  // The results tell the phases apart: the fall belongs to phase 2, which has an effect of its
  // own, and step 3 is the one that stays an ordinary shot.
  EXPECT_EQ(Only(Events(EFFECT_SHOT_HE)).params["hit_result"], "FALL");
  EXPECT_EQ(Only(Shots()).params["hit_result"], "Common");
  EXPECT_EQ(Only(Shots()).params["attack_step"], 3);
  EXPECT_THAT(Events(FX_ATTACK_RELAY), SizeIs(3));
  EXPECT_THAT(Events(FX_ATTACK_RELAY_2), SizeIs(3));
  const Entries markers = Events(FX_HIT_RESULT_MARKER);
  ASSERT_THAT(markers, SizeIs(2));
  EXPECT_EQ(markers[0].params["Miss_Type"], 6);
  EXPECT_EQ(markers[1].params["Miss_Type"], 4);
}

using Scouting = RecordTest;

TEST_F(Scouting, IsRecordedOnceAnActionAndMergedAtTurnThree) {
  Units(R"({"3": {"maxima": {"REVEAL": 100}}, "7": {"maxima": {"REVEAL": 50}}})");
  PlayThrough(R"([{"turn": 1},
      {"action": 3, "kind": "scouting", "do": [{"hit": 7, "damage": 50}, {"hit": 8}, {"hit": 9, "damage": 30}]},
      {"action": 7, "kind": "scouting", "hit": 1, "damage": 10},
      {"action": 7, "kind": "scouting", "hit": 2, "damage": 99},
      {"turn": 2}, {"action": 3, "kind": "scouting", "hit": 8, "damage": 25},
      {"turn": 3}, {"action": 7, "kind": "scouting", "hit": 3, "damage": 4},
      {"turn": 5}, {"action": 1, "kind": "scouting", "hit": 7, "damage": 4}])");
  // Unit 3 averages its hits that have a value, (50 + 30) / 2 = 40, and the merge averages that
  // with the 25 of turn 2 to 32.5. The 99 of unit 7 is dropped, as it had already scouted in turn
  // 1, and its 4 from turn 3 stays an entry of its own. The scouting in turn 5 is not recorded.
  EXPECT_EQ(global::OBSERVE_ROLE_ARRAY.Ids(), (IdList{3, 7, 7}));
  EXPECT_EQ(global::OBSERVE_ROLEDAMAGE_ARRAY.List(), (BoxList{32.5, 10, 4}));
  EXPECT_EQ(global::OBSERVE_ATTRI_LIMIT.Get(), 120);
  // Unit 3 has index 2, and its slot holds the scouting of turn 2, not the three targets of turn
  // 1.
  EXPECT_EQ(global::OBSERVE_TARGET_LIST.List().at(2).List(), (BoxList{BoxList{8}, BoxList{25}}));
  EXPECT_THAT(Shots(), IsEmpty());

  PlayThrough(R"([{"turn": 3}])");
  EXPECT_THAT(global::OBSERVE_ROLE_ARRAY.List(), IsEmpty());
  EXPECT_EQ(global::OBSERVE_ATTRI_LIMIT.Get(), 0) << "nobody scouted in the second battle";
}

TEST_F(Scouting, AScoutWithoutASlotOrAValueIsStillRecorded) {
  PlayThrough(
      R"([{"action": 16, "kind": "scouting", "hit": 1, "damage": 8}, {"action": 1, "kind": "scouting", "hit": 7}])");
  // Unit 16 lies beyond the 15 target slots and must not make that list grow, but its role and
  // damage are kept. A hit without a value counts as 0, so both lists stay equally long.
  EXPECT_EQ(global::OBSERVE_ROLE_ARRAY.Ids(), (IdList{16, 1}));
  EXPECT_EQ(global::OBSERVE_ROLEDAMAGE_ARRAY.List(), (BoxList{8, 0}));
  EXPECT_THAT(global::OBSERVE_TARGET_LIST.List(), SizeIs(15));
}

}  // namespace
}  // namespace sortie::headless
