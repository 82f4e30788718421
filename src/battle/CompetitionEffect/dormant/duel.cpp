/*
 * Stages a duel's close-ups, its speed streaks and the end of a destroyed unit, with the units
 * taken from the message's parameters. CloseUpRouter copies those parameters, then writes
 * Role_Index and Type and sends a request, once for the attacker and once for the target. The two
 * handlers for a destroyed unit look for it in Role_Index instead.
 */
#include "battle/CompetitionEffect/duel.h"
#include "battle/close_up.h"

#include "battle/playback.h"
#include "battle/unit_base.h"
#include "battle/wreck.h"
#include "protocol/fx_messages.h"
#include "protocol/params.h"

namespace sortie::competition_effect::dormant {
namespace {

using namespace battle;

// Only an obverse unit gets the moving figure; a reverse one is shown as the still picture.
void AskForCloseUp(Unit unit, Text type) {
  param::Role_Index.Set(unit);
  param::Type.Set(type);
  SendMessageForCompetitionEffectDelay(0,
                                       SideOf(unit).Pick(FX_CLOSEUP_OBVERSE, FX_CLOSEUP_PICTURE));
}

void ShowSpeedStreak(Text frame_list, double direction) {
  const QueueScope queue;
  const double middle = ScreenWidth() / 2;
  const Node streak = Frames(0, kPlayBase + "_suduxian", kPlayBase, frame_list);
  streak.Loop(100).Pos(middle, 320000).Anchor(100, 50);
  if (SideOf(param::source_role.Int()) == kReverse) streak.ScaleX(-100);
  // With direction 1 the streak ends at x 2300000, with -1 equally far to the left of the middle.
  // The 500 of flight and 1000 of fading add up to the removal at 1500.
  streak.Run({AccelerateBy(500, direction * (2300000 - middle), 0, 10000), FadeOut(1000)});
  streak.RemoveAt(1500);
}

}  // namespace

void CloseUpRouter() {
  const QueueScope queue;
  CloneAllMessageParam();
  AskForCloseUp(param::source_role.Int(), kAttackerCloseUp);
  AskForCloseUp(param::target_role.Int(), kDefenderCloseUp);
}

void ShowSpeedStreakRight() { ShowSpeedStreak("suduxianbai", 1); }
void ShowSpeedStreakLeft() { ShowSpeedStreak("suduxianbai_red", -1); }

void SinkDestroyedUnit() {
  constexpr Millis kSinkTime = 1000;
  const QueueScope queue;
  const CloseUp close_up(param::Role_Index.Int());
  Sink(kSinkTime, close_up);
  Node(close_up.name_label).RemoveAt(kSinkTime);
  Node(close_up.rarity_icon).RemoveAt(kSinkTime);
}

void ExplodeDestroyedUnit() {
  const QueueScope queue;
  Wreck::Of(param::Role_Index.Int()).Explode();
}

}  // namespace sortie::competition_effect::dormant
