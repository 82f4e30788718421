/*
 * Starts all modules in one dispatcher and pins down how they are wired: how many triggers and
 * registrations each has and how many are off, which trigger serves a contested id, and whether
 * the registration tables agree with themselves. A registration is live only when both it and its
 * trigger are on, so the counts of live ones look at both flags. The last test reads the modules'
 * own tables, the others the state the dispatcher loaded from them.
 */
#include "modules.h"

#include <set>

#include "headless/dispatcher.h"
#include "protocol/effects.h"
#include "protocol/fx_messages.h"
#include "protocol/relay_events.h"
#include "tests/support/host_test.h"

namespace sortie::headless {
namespace {

struct Census {
  Text module;
  Text identity;
  // Triggers, registrations, triggers off, registrations off.
  std::array<Id, 4> counts;
};

// Needs a row for each module and new numbers whenever a registration or switch changes. The first
// row reads: AirCraft has 19 triggers and 20 registrations, of which 3 triggers and 2
// registrations are off.
constexpr Census kCensus[] = {
    {"AirCraft", "c1a05ce9-0088-43e5-aaf8-1fbf37726f4d", {19, 20, 3, 2}},
    {"Competition", "d58809a5-5a3a-494a-b6ed-4d9b812d5c80", {48, 72, 4, 6}},
    {"CompetitionEffect", "38a36b33-1387-4399-a7fe-44116daeace6", {105, 106, 25, 3}},
    {"CompetitionShenWu", "6b910040-50e4-403e-b940-a019038796ce", {41, 42, 9, 0}},
    {"CompetitionSkillOne", "48a5e0c9-4d2c-4786-bd1b-bdfa16a29d88", {45, 60, 17, 10}},
    {"CompetitionSkillTwo", "3bae721c-68e9-4ea1-bfa9-553ced2b0d44", {20, 26, 7, 0}},
    {"CompetitionStatus", "685a756f-481f-454f-aef9-7ab2800d7510", {26, 27, 2, 1}},
    {"ComputeValue", "f6b740af-a74e-4814-b961-e3c3b56bb57b", {1, 0, 0, 0}},
    {"ScrambleChallenge", "ff9874df-ec61-40a3-b29d-c2ad83c30719", {28, 28, 2, 0}},
    {"card", "707e2195-4a47-44e7-a0de-2feb2802f56e", {42, 42, 5, 0}},
    {"city", "a6e9a77a-fb9d-4d54-b3b5-4396d0e4d39a", {130, 130, 6, 0}},
    {"download", "adaa7bce-80a7-4817-b413-815dd067a8e1", {6, 6, 1, 0}},
    {"errorhint", "6208f8d8-7817-48c3-a788-9f521b3cf6a9", {9, 9, 0, 0}},
    {"invoke", "6d37bdbf-1b5f-457b-a0be-02311af3494a", {87, 87, 4, 0}},
    {"login", "0526a9f2-f05a-4814-a13a-4109f2c279a6", {42, 42, 6, 0}},
    {"loginExtra", "66eddc75-4a61-4703-9be0-4c5939568c98", {5, 5, 0, 0}},
    {"loginExtraPC", "ab7f5802-489e-4757-b1c3-1c1c7efe98d9", {5, 5, 0, 0}},
    {"resourcepatch", "9535f73a-23b5-4c68-be9f-9cc972044fc2", {28, 31, 2, 3}},
    {"social", "e7b475d1-a62c-46ab-a14d-dcb518675242", {1, 1, 0, 0}},
    {"ui/AssaultUI", "01b2fcad-f062-4edf-995a-f4d0bc5b97fa", {22, 24, 6, 1}},
    {"ui/AwardUI", "f9e1862f-871a-43a9-9c17-2296dc347944", {20, 22, 6, 1}},
    {"ui/BattleUI", "ca3829d9-0c67-4696-b99c-3dc8788c6c3a", {44, 46, 9, 0}},
    {"ui/BuildingUI", "de400c88-2ae7-4510-9d5f-d610bd05487d", {78, 86, 14, 2}},
    {"ui/CardControlUI", "d4e63130-d93a-465a-99c8-5938d548580b", {36, 39, 9, 4}},
};

class Modules : public ::testing::Test {
 protected:
  Modules() {
    for (const Module* module : AllModules()) Service<Dispatcher>().Start(*module);
  }

  // Being a member, it exists before the constructor's body starts the modules, and each test gets
  // its own.
  Host host_;
};

TEST_F(Modules, RegisterAndSwitchOffWhatTheyShould) {
  // The loop below walks the census alone, so without this check a module that has no row would go
  // unnoticed.
  ASSERT_EQ(AllModules().size(), std::size(kCensus));
  for (const Census& row : kCensus) {
    const auto* loaded = Service<Dispatcher>().FindModule(row.module);
    ASSERT_TRUE(loaded) << row.module;
    EXPECT_EQ(loaded->module->getUUID(), row.identity);
    EXPECT_THAT(
        row.counts,
        ElementsAre(loaded->triggers.size(), loaded->bindings.size(),
                    std::ranges::count(loaded->triggers, false, &Dispatcher::LoadedTrigger::on),
                    std::ranges::count(loaded->bindings, false, &Dispatcher::Binding::on)))
        << row.module;
  }
}

TEST_F(Modules, Have772LiveRegistrationsOf745Triggers) {
  // A trigger may have several registrations: the multiset counts each live one, the set built
  // from it counts the triggers behind them. The census adds up to 888 triggers with 137 off, so
  // 751 are on; the 6 beyond 745 are on without a live registration, as is ComputeValue's one
  // trigger, which has none at all.
  std::multiset<const Dispatcher::LoadedTrigger*> live;
  for (const auto& loaded : Service<Dispatcher>().Modules()) {
    for (const auto& binding : loaded.bindings) {
      if (binding.on && binding.trigger->on) live.insert(binding.trigger);
    }
  }
  EXPECT_EQ(live.size(), 772u);
  EXPECT_EQ(std::set(live.begin(), live.end()).size(), 745u);
}

// Several modules register on these ids and switch all but one registration off, or all of them.
TEST_F(Modules, ContestedIdsReachTheirOneHandler) {
  // Names the module and trigger behind each live registration of the selector. A second live
  // handler lengthens the list and a lost one shortens it, so both fail the comparison; an empty
  // expected list means that nothing may answer.
  const auto live = [](Selector selector) {
    TextList triggers;
    for (const auto& loaded : Service<Dispatcher>().Modules()) {
      for (const auto& binding : loaded.bindings) {
        if (binding.selector == selector && binding.on && binding.trigger->on)
          triggers.push_back(Concat(loaded.module->name, " ", binding.trigger->name));
      }
    }
    return triggers;
  };
  const std::pair<Selector, TextList> cases[] = {
      {Select(EFFECT_SHOT_AP), {"CompetitionSkillOne trigger_____104"}},
      {Select(EFFECT_SHOT_HE), {"CompetitionSkillOne trigger_____103"}},
      {Select(EFFECT_SHOT_APDS), {"CompetitionSkillOne trigger_____105"}},
      {Select(EFFECT_SHOT_ROCKET), {"CompetitionSkillOne trigger_____111"}},
      {Select(EFFECT_SHOT_AP_APCR), {"AirCraft trigger_____49"}},
      {Select(EFFECT_IMPACT_AP), {"CompetitionSkillTwo trigger_____24"}},
      {Select(EFFECT_BE_HIT), {"AirCraft trigger_____50"}},
      {Select(EFFECT_SHOT_LASER), {"CompetitionStatus trigger_____10"}},
      {Select(EFFECT_IMPACT_LASER), {"CompetitionStatus trigger_____11"}},
      {Select(FX_INFANTRY_VARIANT_1), {}},
      {Select(FX_INFANTRY_VARIANT_5), {}},
      {Select(FX_XMAS_HOOK), {"CompetitionSkillTwo trigger_____19"}},
      {Select(FX_XMAS_GIFT_FALLING), {"CompetitionSkillTwo trigger_____17"}},
      {Select(FX_XMAS_GIFT_PLANE), {"CompetitionSkillTwo trigger_____18"}},
      {Select(FX_XMAS_GIFT_RICOCHET), {"CompetitionSkillTwo trigger_____16"}},
      {Select(FX_VOICE_PRELOAD), {}},
      {Select(CARD_BEGIN_FORMATION), {}},
      {Select(CARD_SUBMIT_FORMATION), {}},
      {Select(CARD_CLEAR_FORMATION), {}},
      {ParseSelector("FormationUpdate").value(), {}},
      {ParseSelector("StartPrepareBattle").value(), {"ScrambleChallenge trigger_____27"}},
  };
  for (const auto& [selector, triggers] : cases)
    EXPECT_EQ(live(selector), triggers) << Describe(selector);
}

// A trigger's first row decides its handler, so a slip in a later one would go unseen.
TEST_F(Modules, RowsOfOneTriggerAgreeAndEventNumbersAreUnique) {
  for (const Module* module : AllModules()) {
    // Both containers start empty for each module, since numbers have to agree or be unique only
    // within it.
    std::map<int, void (*)()> handlers;
    std::set<int> events;
    for (const Registration& row : module->registrations) {
      // emplace keeps the first row's actions and hands them back for later rows of the same
      // trigger, so each later row is compared with the first.
      EXPECT_EQ(handlers.emplace(row.trigger, row.actions).first->second, row.actions)
          << module->name << ' ' << row.trigger;
      EXPECT_TRUE(events.insert(row.event).second) << module->name << ' ' << row.event;
    }
  }
}

}  // namespace
}  // namespace sortie::headless
