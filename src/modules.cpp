/*
 * Collects the addresses of all the modules' descriptors in one static table and hands out a view
 * of it in load order. The descriptors are declared here and defined in the modules themselves,
 * and the linker joins the two. A new module therefore needs both a declaration in its namespace
 * and an entry at the right place in the table; with the declaration alone it is never loaded. Its
 * definition must be extern too, since a const at namespace scope is otherwise private to its
 * source file.
 */
#include "modules.h"

namespace sortie {

// clang-format off
namespace invoke { extern const Module kModule; }
namespace compute_value { extern const Module kModule; }
namespace competition { extern const Module kModule; }
namespace competition_effect { extern const Module kModule; }
namespace competition_status { extern const Module kModule; }
namespace aircraft { extern const Module kModule; }
namespace competition_skill_one { extern const Module kModule; }
namespace competition_skill_two { extern const Module kModule; }
namespace competition_shen_wu { extern const Module kModule; }
namespace city { extern const Module kModule; }
namespace card { extern const Module kModule; }
namespace scramble_challenge { extern const Module kModule; }
namespace resourcepatch { extern const Module kModule; }
namespace download { extern const Module kModule; }
namespace login { extern const Module kModule; }
namespace login_extra { extern const Module kModule; }
namespace login_extra_pc { extern const Module kModule; }
namespace errorhint { extern const Module kModule; }
namespace social { extern const Module kModule; }
namespace battle_ui { extern const Module kModule; }
namespace building_ui { extern const Module kModule; }
namespace card_control_ui { extern const Module kModule; }
namespace assault_ui { extern const Module kModule; }
namespace award_ui { extern const Module kModule; }
// clang-format on

std::span<const Module* const> AllModules() {
  // ui/BattleUI follows CompetitionEffect so that its initial BATTLE_SPEED is the one that stays.
  static constexpr const Module* kLoadOrder[] = {
      &invoke::kModule,
      &compute_value::kModule,
      &competition::kModule,
      &competition_effect::kModule,
      &competition_status::kModule,
      &aircraft::kModule,
      &competition_skill_one::kModule,
      &competition_skill_two::kModule,
      &competition_shen_wu::kModule,
      &city::kModule,
      &card::kModule,
      &scramble_challenge::kModule,
      &resourcepatch::kModule,
      &download::kModule,
      &login::kModule,
      &login_extra::kModule,
      &login_extra_pc::kModule,
      &errorhint::kModule,
      &social::kModule,
      &battle_ui::kModule,
      &building_ui::kModule,
      &card_control_ui::kModule,
      &assault_ui::kModule,
      &award_ui::kModule,
  };
  // The span points at the array and copies nothing, so the array has to be static: an ordinary
  // local would be gone once the function returns. The table holds only addresses, fixed at
  // compile time, so building it reads no module and does not depend on the order in which their
  // files are initialised.
  return kLoadOrder;
}

}  // namespace sortie
