// Older forms of the hit-result marker and the stage banner, which `AirCraft` plays today.
#include "base/lists.h"
#include "battle/CompetitionEffect/director.h"
#include "battle/hit_marker.h"
#include "battle/playback.h"
#include "battle/stage_banner.h"
#include "host/skills.h"
#include "host/texts.h"
#include "kit/frame_builder.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"

namespace sortie::competition_effect::dormant {
namespace {

using namespace battle;

// Indexed by phase number less one, so phase 1 takes the first entry; a new phase needs an entry
// here.
constexpr Text kPhaseInfoTypes[] = {"Paoji", "jiejin", "chandou"};

// Opens the banner, lets the caller's function fill in the range and closes it again, all within
// one queue scope. A round without a phase returns before anything is opened. The phase number
// also picks the distance out of the field's values.
void ShowStageBanner(void (*show_range)(RoundPhase phase, Text distance)) {
  const RoundPhase phase = PhaseOfRound(GetCompetitionTurn());
  if (phase == RoundPhase::kNone) return;
  const QueueScope queue;
  OpenStageBanner(phase);
  const std::string distance = getValue(FieldValues(std::nullopt), PhaseNumber(phase));
  CommonLog("stage distance " + distance);
  show_range(phase, distance);
  CloseStageBanner(phase);
}

// Writes to the log only. A distance that is not a number still logs each range but gives no
// verdict. A distance of 10 against a range of 8 is out of range, while 8 against 8 is in range.
void LogVerdicts(Text distance) {
  for (const Skill skill : GetFieldTypeCarryingSkillList(global::CURRENT_FIELD.Int())) {
    CommonLog("field skill: " + GetSkillDescription(skill, 1));
  }
  const std::optional<double> number = StringToInt(distance);
  for (const Text face : global::BATTLE_UNIT_REVERSE.Strings()) {
    const double range =
        GetCompetitionRoleAttribute(Node(face).Kept(data::Role).Int(), attribute::kRange);
    CommonLog(Concat("range: ", range));
    if (number) CommonLog(*number > range ? "out of range" : "in range");
  }
}

}  // namespace

// The battle:: qualifier is needed, because the bare name would find this handler itself, which
// takes no arguments.
void MarkHitResult() {
  const QueueScope queue;
  battle::MarkHitResult({.fall_picture = "zd-068", .lift_picture = "zd-069"});
}

void ShowStageBannerWithInfo() {
  ShowStageBanner([](RoundPhase phase, Text distance) {
    ExplainOnClick(Node(frame::kPhaseButton), kPhaseInfoTypes[PhaseNumber(phase) - 1]);
    ShowRangeMark(distance, {.icon_is_button = true});
    Node(kRangeIcon, kMarksStart).Keep(data::Type, "Range").At(8800).OnClick(MOUSE_INFO_BY_TYPE);
  });
}

// The lambdas passed to ShowStageBanner must capture nothing, or they would not convert to its
// plain function pointer.
void ShowStageBannerWithVerdicts() {
  ShowStageBanner([](RoundPhase, Text distance) {
    ShowRangeMark(distance, {.right_to_left = global::IS_ARABIC_BOOL.Bool()});
    ShowRangeVerdicts(distance);
    LogVerdicts(distance);
  });
}

}  // namespace sortie::competition_effect::dormant
