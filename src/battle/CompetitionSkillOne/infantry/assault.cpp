// The frame that all kinds of infantry play in.
#include "battle/CompetitionSkillOne/infantry/assault.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/serial_params.h"
#include "battle/CompetitionSkillOne/infantry.h"
#include "battle/CompetitionSkillOne/infantry/beats.h"
#include "battle/shots/duel.h"
#include "battle/unit_model.h"
#include "host/texts.h"
#include "kit/requests.h"
#include "kit/styles.h"
#include "protocol/globals.h"
#include "protocol/invoke_ids.h"
#include "protocol/params.h"

namespace sortie::competition_skill_one {
namespace infantry {
namespace {

using namespace battle;
using namespace battle::shots;

// By the sub-style of the template's "Infantry" item.
constexpr std::pair<Style, const Kind*> kKinds[] = {
    {84408103, &kGrenadiers}, {84408104, &kRocketeers}, {84408105, &kBugs},
    {84408106, &kBirds},      {84408107, &kBats},
};

// The places at the back are drawn smaller, and behind the others.
struct Depth {
  double z;
  double factor;
};
// Indexed by place - 1. With the base size of 60, place 1 comes out at 57, places 2 and 3 at 60,
// and places 4 and 5 at 54.
constexpr Depth kDepths[kMaxFootmen] = {{840, 0.95}, {850, 1}, {850, 1}, {830, 0.9}, {830, 0.9}};

// Returns null for a style outside the table; PlayAssault accepts that and stops after its reset.
const Kind* KindOf(Unit unit) {
  const Style style = LastItem(ModelStyle(GetCompetitionUnitTemplate(unit)), "Infantry").SubStyle();
  for (const auto& [id, kind] : kKinds) {
    if (id == style) return kind;
  }
  return nullptr;
}

Millis StartAt(const Assault& assault, Millis current) {
  return assault.older ? param::CompetitionTime.Number() : current;
}

void PlayOnBoard(const Assault& assault, EffectType type) {
  const Shot& shot = assault.shot;
  const Millis start = StartAt(assault, StepDuration());
  RequestBackdrop(start);
  RememberTarget(shot);

  const Point2D home = BaseHome(shot.attacker);
  const Board board{.start = start,
                    .spot = {home.x, home.y + shot.side.Pick(FaceWidth() - 20000, 20000.0)},
                    .aim = AimPoint(shot.target)};
  const Millis arrival = assault.kind.strike_on_board(assault, board);
  SetHitMoment(arrival + 100);
  global::END_TIME.Set(arrival);
  // Only a round change makes the step last past the arrival; otherwise its length does not depend
  // on the flight at all.
  SetStepDuration(type == EffectType::kRoundChange ? arrival + 100 : kShortStep);
}

bool IsGeneric(const Assault& assault) { return assault.older && assault.kind.older_is_generic; }

// There is a model for each of the nine strengths that the style data knows.
Model SquadModel(const Assault& assault) {
  const double strength = GetCompetitionRoleAttribute(assault.shot.attacker, attribute::kMp);
  const Id count = Ask(INVOKE_FOOTMAN_COUNT_FOR_VALUE, strength).Int();
  // The count is only a gate. 1 and 9 lead to the same model, while 0 or 10 gives model 0, with
  // which the squad still plays.
  if (count < 1 || count > 9) return 0;
  return IsGeneric(assault) ? param::footman_id.Int() : assault.kind.model;
}

// Where the main target is listed twice, the later count holds.
std::optional<Id> Resistance() {
  // The two lists run in parallel and are read from 1. A listed target with a count of 0 differs
  // from an unlisted one: no footman dies, but Charge still sets BOOL_MACHINEGUN_EFFECT.
  const IdList resisting = global::RESIST_FOOTMAN_ROLE.Ids();
  const IdList counts = global::RESIST_FOOTMAN_NUM.Ids();
  for (Id entry = GetArraySize(resisting); entry >= 1; --entry) {
    if (getValue(resisting, entry) == param::Main_Role.Int()) return getValue(counts, entry);
  }
  return std::nullopt;
}

Squad Muster(const Assault& assault) {
  const std::optional<Id> resistance = Resistance();
  const Id size = std::clamp<Id>(FootmanFigures(assault.shot.attacker), 0, kMaxFootmen);
  // The inner clamp keeps the survivors between 0 and `size`. With 5 figures and a resistance of
  // 2, 3 survive: places 5, 4 and 3 attack, then 1 and 2 die.
  const Id survivors = size - std::clamp<Id>(resistance.value_or(0), 0, size);

  Squad squad{.resistance = resistance};
  IdList places;
  for (Id place = 1; place <= size; ++place) places.push_back(place);
  // The survivors are picked first, from the last place down.
  while (!places.empty()) {
    const bool survives = GetArraySize(squad.attacking) < survivors;
    Id place = survives ? places.back() : places.front();
    // The lot changes only which place is taken; how many live and die is already settled.
    if (IsGeneric(assault)) place = PickRandom(places);
    (survives ? squad.attacking : squad.dying).push_back(place);
    // The places are distinct, so each pass removes exactly one and the loop ends.
    std::erase(places, place);
  }
  return squad;
}

// `number` must lie between 1 and kMaxFootmen, since it indexes both the formation and kDepths.
Footman Appear(const Assault& assault, Id number, Model model, Millis charge) {
  const Kind& kind = assault.kind;
  const auto index = static_cast<std::size_t>(number - 1);
  const auto [start, stand] = kind.formation(assault.shot.side)[index];
  const auto [z, factor] = kDepths[index];
  const double size = 60 * factor;
  const double first_size = size * kind.first_size;

  // Equal bounds skip the draw, so that the whole squad appears at the charge itself. With the
  // defaults a charge at 3000 gives moments from 2800 to 3400.
  const Millis time =
      charge + (kind.earliest < kind.latest ? random(kind.earliest, kind.latest) : 0);
  // The x scale carries the direction, which mirrors everything placed inside the node. A kind
  // with a first size of 3 starts place 1 at 171, and its run has to bring that down to 57.
  const Node node = Holder(time, Concat(assault.FootBase(), "_", number), kImageBase)
                        .Pos(assault.shot.FromOwnEdge(start.x), start.y)
                        .Scale(assault.direction() * first_size, first_size)
                        .Z(z);
  if (assault.older) {
    Sprite(time, node.name() + "_Shadow", node, "bubing-002").Pos(0, -55000).Scale(600 * factor);
  }
  const Node figure = Embody(node, model, size, 100);
  Perform(figure, pose::kMove, true);
  // The footman keeps a reference to the assault, so it must not outlive the PlayAssault call that
  // owns it.
  return {.assault = assault,
          .number = number,
          .node = node,
          .figure = figure,
          .model = model,
          .size = size,
          .stand = {assault.shot.FromOwnEdge(stand.x), stand.y},
          .charge = charge};
}

// Returns the duel's end, which is 0 when nobody is left to charge.
Millis Charge(const Assault& assault, Millis time) {
  const Kind& kind = assault.kind;
  const Model model = SquadModel(assault);
  const Squad squad = Muster(assault);
  // Set on every charge, to false as well, so that no value stays from an earlier duel.
  global::BOOL_MACHINEGUN_EFFECT.Set(squad.resistance.has_value());
  kind.log_squad(assault, squad);

  NameDefender();
  Cue(time - 200, FX_CLOSEUP_ENTER);
  assault.Sound(time, kind.sound);

  // Overwritten on each pass, so the highest place decides. Unless lots are drawn, that place is
  // the first picked to survive, and the end comes from an attack whenever anyone is left to make
  // one.
  Millis end = 0;
  for (Id number = 1; number <= squad.size(); ++number) {
    const bool dies = Contains(squad.dying, number);
    CommonLog(Concat("footman ", number, "===", dies ? "DIE" : "ATTACK"));
    end = (dies ? kind.die : kind.attack)(Appear(assault, number, model, time));
  }
  return end;
}

void PlayDuel(const Assault& assault) {
  const Shot& shot = assault.shot;
  if (assault.kind.removes_sky && !assault.older) Cue(0, FX_SKY_BG_REMOVE);
  const Millis start = StartAt(assault, HitMoment());
  param::Modul_Type.Set("Same_Three");
  // A follow-up leaves here, after Modul_Type is set but before targets are recorded or anyone
  // steps forward.
  if (shot.follows_up) return assault.older ? TakeNoTime() : SettleFollowUp(shot);

  RecordAreaTargets();
  StepForward(shot, start);
  const Millis end = Charge(assault, PlaySkillCutIn(SpeakLine(start)));
  // Both offsets count from the squad's end. If that is 5000, the default kind hits at 4850 and
  // the step lasts until 5200.
  SetHitMoment(end + assault.kind.hit_moment);
  global::END_TIME.Set(end);
  global::HIT_TIME.Set(1000);
  SetStepDuration(end + assault.kind.step_duration);
}

}  // namespace

// Kinds call this instead of PlaySound, which spares them a check of the edition at each sound.
void Assault::Sound(Millis time, Text sound) const {
  if (!older) PlaySound(time, sound);
}

// The name depends on the attacker and not on the shot. That lets SendThrower find a thrower that
// still stands; whatever needs a node of its own must add a number or a unique part.
std::string Assault::FootBase() const { return BaseName(shot.attacker) + "_FootBase"; }

void PlayAssault(const Kind* kind, Edition edition) {
  // Lives until the handler returns, by the early exit too, so every request below is made inside
  // it.
  const QueueScope queue;
  const bool older = edition == Edition::kOlder;
  const Shot shot =
      older ? BeginLoneShot("", "older infantry attack") : BeginShot("", "infantry attack");
  TraceUnits(shot);
  // Has to come before the Assault, which binds a reference to the kind.
  if (!kind) return;

  const Assault assault{*kind, shot, older};
  const EffectType type = CurrentEffectType();
  if (IsBoardShot(type)) {
    PlayOnBoard(assault, type);
  } else if (type != EffectType::kNone) {
    PlayDuel(assault);
  }
}

}  // namespace infantry

void PlayInfantryAttack() {
  infantry::PlayAssault(infantry::KindOf(param::source_role.Int()), infantry::Edition::kCurrent);
}

}  // namespace sortie::competition_skill_one
