// The shot fixture, for the MO skills. The middle of the screen is (640000, 360000).
#pragma once

#include "base/lists.h"
#include "base/numbers.h"
#include "battle/mo/duel_image.h"
#include "protocol/globals.h"
#include "protocol/ui_messages.h"
#include "tests/support/duel_test.h"
#include "tests/support/shot_test.h"

namespace sortie::headless {

// Of a node that Look gives.
MATCHER_P4(Stands, x, y, scale_x, scale_y, "") {
  *result_listener << Concat("at (", arg.x, ", ", arg.y, ") scaled (", arg.scale_x, ", ",
                             arg.scale_y, ")");
  return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01 &&
         std::abs(arg.scale_x - scale_x) < 0.01 && std::abs(arg.scale_y - scale_y) < 0.01;
}

// Unit 1 wears model 11 over its base model 10, and unit 7 model 71 over 70. Model 11 attacks for
// 1200 ms and model 10 for 700. A shell's burst has 5 frames.
class MoTest : public ShotTest {
 protected:
  static constexpr Text kModule = "CompetitionShenWu";
  static constexpr Text kLayer = "TankBattleUI_PlayBase_MeiLayer";
  static constexpr Text kPanel = "TankBattleUI_PlayBase_AOE_Base";

  struct Party {
    Unit unit;
    double direction;
  };
  static constexpr Party kSides[] = {{1, 1}, {7, -1}};

  explicit MoTest(Text module = kModule) : ShotTest(module) {
    prepare = [] {
      World(R"({
        "globals": {"CURRENT_SKILLID": 602},
        "skills": {"602": {"nickname": "Thunderclap"}},
        "pictures": {"mgjsf-002": [700000, 200000], "zdjm-059": [150000, 10000]},
        "frame_lists": {"behit_tegong_c": 5, "behit_jiguanpao_a": 3, "jiguanpao_openfire": 4, "bisha": 2},
        "armature_times": {"11/3": 1200, "10/3": 700},
        "units": {"1": {"faculties": {"1": 2, "2": 0}}, "7": {"faculties": {"1": 1}}},
        "appearances": {"101": {"model": 10, "looks": {"1": {"model": 11}, "2": {"model": 12}}},
                        "107": {"model": 70, "looks": {"1": {"model": 71}}}},
        "models": {
          "11": {"style": [{"mode": "Head_Square", "picture": "old"}, {"mode": "Head_Square", "picture": "head-11"}],
                 "dialogue": {"1002": ["Forward!"]}},
          "71": {"style": [{"mode": "Head_Square", "picture": "head-71"}]}}})");
    };
    prepare();
  }

  static std::string Base(Unit unit) { return Concat("TankBattleUI_PlayBase_Base_", unit); }
  static std::string Figure(Unit unit) { return Base(unit) + "_Image_RuanMei"; }
  static void PlaceImage(Unit unit) { battle::mo::DuelImage(unit).Build(0, 11); }
  // What stands on the play layer.
  static TextList OnStage() { return GetNodeAllChildren(battle::kPlayBase, false); }

  // All the lists that started on the node at that moment, end to end.
  static ActionList StartedAt(Millis time, Text node) {
    ActionList actions;
    for (const Entry& call : ActionsOn(node)) {
      if (call.time == time)
        actions.insert(actions.end(), call.actions.begin(), call.actions.end());
    }
    return actions;
  }
  static BoxList ArgsOf(Text host_function, Text node) {
    return Only(Calls(host_function, node)).args;
  }
  static UIAction Eased(double rate) { return CreateUIActionEase(1, 1, rate); }
};

}  // namespace sortie::headless
