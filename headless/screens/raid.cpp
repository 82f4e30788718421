// The client's share of the raid screen: it opens the mode, flips the check panel's switches and
// starts the battle.
#include "headless/dispatcher.h"
#include "headless/host.h"
#include "headless/scenario/world.h"
#include "kit/node.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"

namespace sortie::headless {
namespace {

// The module leaves the screen's builder switched off.
const AfterStart kOfferRaids([] {
  Service<Dispatcher>().Switch("ui/AssaultUI", "trigger_____15", true);
});

struct RaidFuel {
  Fund fund = 0;
};
const WorldSection kRaidFuel("raid_fuel", [](Input fund) { fund.Read(Service<RaidFuel>().fund); });

// The builder asks for the banner without naming the fuel.
const Reaction kNameFuel(Select(UI_RAID_BUILD_BANNER), [](const Event& request) {
  const Fund fuel = Service<RaidFuel>().fund;
  if (fuel == 0 || request.params.Has(param::Money_Type)) return;
  Post({request.selector, {{std::string(param::Money_Type.name), fuel}}});
});

bool Flip(const Node& control, Text key) {
  const bool on = !control.Kept(key).Bool();
  control.Keep(key, on);
  return on;
}

const Reaction kSkipToggle(Select(MOUSE_SKIP_TOGGLE), [](const Event&) {
  const bool on = Flip(ClickedNode(), data::Bool);
  global::SKIP_BATTLE_BOOL.Set(on);
  if (on) global::LAST_SKIP_CHAPTER.Set(ClickedNode().Kept(data::Chapter_ID));
});

const Reaction kSkillChoice(Select(MOUSE_SKILL_CHOICE), [](const Event&) {
  const Card card = ClickedNode().Kept(data::SkillCard).Int();
  IdList chosen = global::MAGIC_SKILL_CARD_ARRAY.Ids();
  std::erase(chosen, card);
  if (Flip(ClickedNode(), data::Select)) chosen.push_back(card);
  global::MAGIC_SKILL_CARD_ARRAY.Set(chosen);
});

void AttackWithChosenSkills(const Event& = {}) {
  Post({Select(CARD_ATTACK_CURRENT_LEVEL),
        {{std::string(param::MagicSkill.name), global::MAGIC_SKILL_CARD_ARRAY.Get()}}});
}

const Reaction kAttack(Select(MOUSE_ATTACK_LEVEL), AttackWithChosenSkills);
const Reaction kLand(Select(UI_FLY_BY_OVER), [](const Event&) {
  Post({Select(UI_HIDE_WAIT_BOX)});
  AttackWithChosenSkills();
});

}  // namespace
}  // namespace sortie::headless
