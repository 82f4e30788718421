/*
 * Plays random battles through the host and checks that each one reaches its settlement and leaves
 * the battle layer empty. BattleWriter composes the whole record in its constructor, tracking hit
 * points and statuses to keep it consistent, and World gives it as JSON. Play loads that, starts
 * the battle and lets it settle. The same seed goes to the writer and to the host, so the seed
 * named in a failure is what is needed to repeat it. The test also strikes off the effects that
 * were played, and a full run expects none to be left.
 */
#include <set>

#include "headless/clock.h"
#include "headless/dispatcher.h"
#include "host/texts.h"
#include "protocol/battle_frame.h"
#include "protocol/forms.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"
#include "tests/soak/soak.h"
#include "tests/support/host_test.h"

namespace sortie::headless {
namespace {

// The sample cast: skill 500 + n plays client effect n.
constexpr Skill kGunSkills[] = {503, 504, 505, 506, 507, 508, 509, 519, 521, 550, 551, 552};
constexpr Skill kMoSkills[] = {602, 604, 606, 608, 610, 611, 612, 700, 703, 707, 710};
constexpr Skill kInfantrySkill = 517;
constexpr Appearance kTanks[] = {7101, 7102, 7107, 7108};
constexpr Appearance kAircraft[] = {7103, 7109};
constexpr Text kMisses[] = {"miss", "close", "far", "fall", "lift"};
constexpr Text kQualities[] = {"fatal", "ricochet", "super", "blast"};

constexpr Text kWorld = R"({
  "include": ["world"],
  "assistant": {"4": {"41010": ["FINISH"]}},
  "skills": {"611": {"competition_tags": [122]}, "710": {"competition_tags": [122]}},
  "skill_params": {"611": {"40001": 111, "40016": null}, "710": {"40001": 210, "40016": null},
                   "552": {"40031": 26}}
})";

// Writes a valid battle: only the living act or are hit, and it ends when a side is gone.
class BattleWriter {
 public:
  explicit BattleWriter(unsigned seed) : dice_(seed) {
    for (int side : {0, 1}) {
      // Units are 1 to 6 on side 0 and 7 to 12 on side 1, counted down: three fighters on side 1
      // become 9, 8 and 7.
      for (int slot = dice_.Between(1, 6); slot > 0; --slot) Enlist(side, 6 * side + slot);
    }
    // Nine turns are the limit, so a record can also end with both sides standing.
    for (int turn = 1; turn <= 9 && IsOpen(); ++turn) WriteTurn(turn);
  }

  std::string World() const {
    return Concat(R"({"units": {)", JoinSplitString(units_, ","), R"(}, "battle": {"record": [)",
                  JoinSplitString(lines_, ","), "]}}");
  }

 private:
  struct Fighter {
    Unit unit;
    int hp;
    bool has_infantry;
  };

  void Enlist(int side, Unit unit) {
    // Aircraft carry no infantry, and for them that roll is skipped. Adding, dropping or
    // reordering rolls changes the battles that the seeds give.
    const bool flies = dice_.OneIn(3);
    const Fighter fighter{unit, dice_.Between(50, 600), !flies && dice_.OneIn(2)};
    const Appearance appearance = flies ? dice_.Pick(kAircraft) : dice_.Pick(kTanks);
    units_.push_back(
        Concat('"' + std::to_string(unit), R"(": {"appearance": )", appearance, R"(, "MAXHP": )",
               fighter.hp, R"(, "AIRCRAFT": )", flies ? 100 : 0,
               R"(, "POWER": 100, "RANGE": 1200, "SCOUT": 50, "maxima": {"REVEAL": 100})",
               fighter.has_infantry ? R"(, "MP": 100, "MAXMP": 100, "template": 7150})" : "}"));
    sides_[side].push_back(fighter);
  }

  bool IsOpen() const { return !sides_[0].empty() && !sides_[1].empty(); }

  void WriteTurn(int turn) {
    lines_.push_back(Concat(R"({"turn": )", turn, "}"));
    for (int actions = dice_.Between(0, 3); actions > 0 && IsOpen(); --actions) {
      const int side = dice_.Between(0, 1);
      const Fighter actor = dice_.Pick(sides_[side]);
      // Turns 1 to 4 only scout. Scouting damage is not taken off hp, so nobody falls before turn
      // 5.
      if (turn < 5) {
        WriteScouting(actor, dice_.Pick(sides_[1 - side]));
      } else {
        WriteAttack(actor, sides_[1 - side]);
      }
    }
  }

  void WriteScouting(const Fighter& scout, const Fighter& target) {
    lines_.push_back(Concat(R"({"action": )", scout.unit, R"(, "kind": "scouting", "hit": )",
                            target.unit, R"(, "damage": )", dice_.Between(0, 80), "}"));
  }

  void WriteAttack(const Fighter& attacker, std::vector<Fighter>& enemies) {
    const bool infantry = attacker.has_infantry && dice_.OneIn(3);
    const Skill skill = infantry         ? kInfantrySkill
                        : dice_.OneIn(3) ? dice_.Pick(kMoSkills)
                                         : dice_.Pick(kGunSkills);
    // Targets run on from first and wrap round: with four enemies, first 3 and count 3 give
    // indexes 3, 0 and 1. The count never exceeds the number of enemies, so nobody is hit twice in
    // one action.
    const std::size_t first = dice_.Below(enemies.size());
    const std::size_t count = !infantry && dice_.OneIn(4) ? 1 + dice_.Below(enemies.size()) : 1;
    TextList lines;
    for (std::size_t i = 0; i < count; ++i) {
      Fighter& target = enemies[(first + i) % enemies.size()];
      if (i > 0) lines.push_back(Concat(R"({"step": )", attacker.unit, "}"));
      lines.push_back(Hit(target));
      // Hit has already lowered hp, so a target that has just fallen gets no status.
      if (target.hp > 0 && dice_.OneIn(5)) lines.push_back(StatusChange(target));
    }
    // The fallen leave only after the loop, since erasing earlier would shift the indexes and
    // change the size that the wrap relies on.
    std::erase_if(enemies, [](const Fighter& fighter) { return fighter.hp <= 0; });
    lines_.push_back(Concat(R"({"action": )", attacker.unit, R"(, "skill": )", skill,
                            infantry ? R"(, "kind": "footman")" : "", R"(, "do": [)",
                            JoinSplitString(lines, ","), "]}"));
  }

  // One time in four this is a miss, which records the damage as expected and leaves hp alone.
  // Otherwise hp may drop below zero, as when 250 damage meets 200 hp, so WriteAttack removes
  // fighters at zero or less.
  std::string Hit(Fighter& target) {
    const int damage = dice_.Between(0, 250);
    const std::string line = Concat(R"({"hit": )", target.unit);
    if (dice_.OneIn(4))
      return Concat(line, R"(, "expected": )", damage, R"(, "result": ")", dice_.Pick(kMisses),
                    "\"}");
    target.hp -= damage;
    const std::string quality =
        dice_.OneIn(2) ? Concat(R"(, "quality": ")", dice_.Pick(kQualities), "\"") : "";
    return Concat(line, R"(, "damage": )", damage, quality, "}");
  }

  std::string StatusChange(const Fighter& target) {
    const Status status = dice_.Between(71, 72);
    // The set remembers who has what, so a status is removed only where it was added. The first 71
    // drawn for unit 7 writes status_added, the next one status_removed.
    const bool added = statuses_.insert({target.unit, status}).second;
    if (!added) statuses_.erase({target.unit, status});
    return Concat(added ? R"({"status_added": )" : R"({"status_removed": )", target.unit,
                  R"(, "status": )", status, "}");
  }

  Dice dice_;
  std::vector<Fighter> sides_[2];
  std::set<std::pair<Unit, Status>> statuses_;
  TextList units_;
  TextList lines_;
};

class BattleSoak : public HostTest {
 protected:
  BattleSoak() : HostTest({}, kWorld) {}

  static void Play(unsigned seed) {
    World(Concat(R"({"seed": )", seed, R"(, "units": null, "globals": {"CURRENT_PASSID": 102}})"));
    World(BattleWriter(seed).World());
    Send(CARD_ATTACK_CURRENT_LEVEL);
    Settle();
  }

  static std::set<Id> LiveEffects() {
    std::set<Id> effects;
    for (const auto& module : Service<Dispatcher>().Modules()) {
      for (const auto& binding : module.bindings) {
        // An effect counts only if both the binding and its trigger are on, as the test later
        // demands that each one collected here is played.
        if (binding.on && binding.trigger->on &&
            binding.selector.kind == EventKind::kCompetitionEffectPlaying)
          effects.insert(binding.selector.values[0]);
      }
    }
    return effects;
  }
};

TEST_F(BattleSoak, EveryGeneratedBattleReachesTheSettlementAndLeavesNothingBehind) {
  std::set<Id> unplayed = LiveEffects();
  for (int seed = 1; seed <= Share(1000) && !HasFailure(); ++seed) {
    SCOPED_TRACE(Concat("seed ", seed));
    Restart();
    Play(seed);
    EXPECT_THAT(Events(UI_SETTLEMENT_RESULT), SizeIs(1));
    EXPECT_FALSE(Exists(frame::kImageBase));
    Send(UI_SETTLEMENT_CONTINUE);
    Settle();
    EXPECT_THAT(GetNodeAllChildren(kBattleLayer, true), IsEmpty());
    // Has to come before ForgetTimeline, which drops the entries read here.
    for (const Entry& entry : Service<Timeline>().Entries()) {
      if (entry.event.kind == EventKind::kCompetitionEffectPlaying)
        unplayed.erase(entry.event.values[0]);
    }
    ForgetTimeline();
  }
  // A shortened run may miss some effects by chance, so only the full one insists on them.
  if (IsFullSoak()) {
    EXPECT_THAT(unplayed, IsEmpty());
  }
}

}  // namespace
}  // namespace sortie::headless
