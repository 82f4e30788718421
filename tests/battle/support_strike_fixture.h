// The fixture of the support strikes. Unit 1 wears model 111 over its base model 101, and unit 7
// wears 117 over 107. The support unit is model 500.
#pragma once

#include "base/lists.h"
#include "battle/mo/duel_image.h"
#include "protocol/globals.h"
#include "tests/support/duel_test.h"
#include "tests/support/shot_test.h"

namespace sortie::headless {

// Both ends count as a match, so Between(450, 650) accepts 450 and 650 themselves.
inline auto Between(double least, double most) {
  return testing::AllOf(testing::Ge(least), testing::Le(most));
}

// Sets up the data for a support strike and offers readers that turn recorded calls into plain
// values a test can compare in one assertion. Pictures differ between a base model and its dressed
// one ("plain" and "dressed"), and each line has its own voice_time (700, 3000 or 900), so a
// result shows which source was used.
class SupportStrikeTest : public ShotTest {
 protected:
  static constexpr Model kSupportUnit = 500;
  static constexpr Text kSky = "TankBattleUI_PlayBase_Fighter_HalfBody_MaskBG";
  static constexpr Text kStage = "TankBattleUI_PlayBase_MeiLayer";
  static constexpr Text kBanner = "Battle_Dialogue_BackgroundLayer";
  static constexpr Text kWipe = "TankBattleUI_PlayBase_BackgroundLayer2";

  using Motions = std::vector<std::pair<Millis, ActionList>>;
  using Poses = std::vector<std::tuple<Millis, Id, bool>>;

  explicit SupportStrikeTest(Text module) : ShotTest(module) {
    // The world is kept in prepare as well as loaded at once by the call below, so the data is in
    // place before a test body starts. The lambda captures nothing, so it must not come to depend
    // on the fixture's members.
    prepare = [] {
      World(R"({
        "units": {"1": {"faculties": {"5": 1}}, "7": {"faculties": {"5": 1}}},
        "appearances": {"102": {}, "101": {"looks": {"5": {"model": 111}}}, "107": {"looks": {"5": {"model": 117}}}},
        "lines": {
          "31": {"voice_time": 700},
          "32": {"text": "On my way", "voice_time": 3000},
          "33": {"voice_time": 900}
        },
        "models": {
          "101": {"style": [{"mode": "Head_Square", "picture": "plain"}], "dialogue": {"1002": ["Help!"]}},
          "111": {"style": [{"mode": "Head_Square", "picture": "dressed"}]},
          "500": {"dialogue": {"1032": [32], "1033": [33]}},
          "11316": {"style": [{"mode": "Head_Square", "picture": "pilot"}], "dialogue": {"1031": [31]}}
        },
        "skills": {"700": {"nickname": "Raid"}},
        "globals": {"CURRENT_SKILLID": 700},
        "frame_lists": {"daodanfashe": 2, "buhuaji": 2, "jicang": 4, "battleplane_sdx": 3, "eff_saoshe": 5, "behit_jiguanpao_a": 4},
        "armature_times": {"101/13": 800, "107/13": 800}
      })");
    };
    prepare();
  }

  // The params of a strike by unit 1 at unit 7, or for a `direction` of -1 the other way round.
  static Params Strike(double direction = 1, const Params& changes = {}) {
    // The sign alone picks the attacker, and a direction of 0 counts as the enemy's strike.
    Params params = direction > 0 ? ShotParams(kTank, kEnemyTank) : ShotParams(kEnemyTank, kTank);
    params.Set("footman_id", kSupportUnit);
    // The changes go in last, after the shot's own params and footman_id are set.
    params.Merge(changes);
    return params;
  }

  static Motions MotionsOf(Text node) {
    Motions motions;
    for (const Entry& call : ActionsOn(node)) motions.emplace_back(call.time, call.actions);
    return motions;
  }
  static Poses PosesOf(Text figure) {
    Poses poses;
    // Each entry must carry at least two arguments, the action id first and then the flag.
    for (const Entry& call : Calls("PlayArmatureAction", figure)) {
      poses.emplace_back(call.time, call.args[0].Int(), call.args[1].Bool());
    }
    return poses;
  }
  static Point2D ScaleOf(Text node) { return {Look(node).scale_x, Look(node).scale_y}; }
  static Id ModelOf(Text figure) { return Look(figure).settings["model"].Int(); }
  // Takes the first argument of the call, not the moment it was made; SoundTime below reads the
  // moment.
  static Millis FrameTime(Text node) { return Only(Calls("PlayListFrame", node)).args[0].Number(); }
  static Millis SoundTime(Text sound) { return Only(Sounds(sound)).time; }
  static TextList OnPlayLayer() { return GetNodeAllChildren(battle::kPlayBase, false); }
};

}  // namespace sortie::headless
