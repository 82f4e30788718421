// The requests for a close-up and for its removal.
#include "battle/CompetitionEffect/duel.h"
#include "battle/close_up.h"
#include "battle/playback.h"
#include "battle/unit_base.h"
#include "protocol/fx_messages.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_effect {
namespace {

using namespace battle;

// Pairs one sky_move word with the two messages it can lead to; the side of the unit decides which
// of them is sent.
struct Route {
  Text sky_move;
  FxMessageId obverse;
  FxMessageId reverse;
};

constexpr Route kRoutes[] = {
    {"", FX_CLOSEUP_OBVERSE, FX_CLOSEUP_REVERSE},
    {"up", FX_SKY_CLOSEUP_UP_OBVERSE, FX_SKY_CLOSEUP_UP_REVERSE},
    {"mid", FX_SKY_CLOSEUP_MID_OBVERSE, FX_SKY_CLOSEUP_MID_REVERSE},
    {"down", FX_SKY_CLOSEUP_DOWN_OBVERSE, FX_SKY_CLOSEUP_DOWN_REVERSE},
};

// Does more than look the side up: it also leaves the side's direction in the global. Both routers
// go through here before they send, so the global already matches the unit when the message goes
// out.
Side NoteSideOf(Unit unit) {
  const Side side = SideOf(unit);
  global::Danweifang.Set(side.direction());
  return side;
}

void RemoveWithLabel(const CloseUp& close_up) {
  Node(close_up.base).Remove();
  Node(close_up.name_label).Remove();
  Node(close_up.rarity_icon).Remove();
}

// A request that comes too early is dropped, not kept for later.
void RemoveUnlessHeld(void (*remove)(Unit)) {
  QueueScope queue;
  const Unit unit = param::Role_Index.Int();
  // The flag is kept per unit. While it is true nothing is removed, and ReleaseCloseUp is what
  // clears it.
  if (GetGlobelParam(ImageStateKey(unit)).Bool()) return queue.LeaveSelected();
  remove(unit);
}

}  // namespace

void CloseUpRouter() {
  const QueueScope queue;
  CloneAllMessageParam();
  const Side side = NoteSideOf(param::Role_Index.Int());
  const std::string sky_move = param::sky_move.String();
  for (const Route& route : kRoutes) {
    // The words in the table differ, so at most one row matches and one message is sent. With "up"
    // and a unit of the obverse side that is FX_SKY_CLOSEUP_UP_OBVERSE; a word outside the table
    // sends nothing.
    if (route.sky_move != sky_move) continue;
    SendMessageForCompetitionEffectDelay(0, side.Pick(route.obverse, route.reverse));
  }
}

void CloseUpExitRouter() {
  const QueueScope queue;
  CloneAllMessageParam();
  const Unit unit = param::source_role.Int();
  // The removal functions below read their unit from Role_Index, so the attacker from source_role
  // has to be written there before the message is sent.
  param::Role_Index.Set(unit);
  const Side side = NoteSideOf(unit);
  SendMessageForCompetitionEffectDelay(
      0, side.Pick(FX_CLOSEUP_REMOVE_OBVERSE, FX_CLOSEUP_REMOVE_REVERSE));
}

void ReleaseCloseUp() {
  const QueueScope queue;
  // Only lowers the flag. A removal that was dropped while the flag was up has to be requested
  // again.
  SetGlobelParam(ImageStateKey(param::Role_Index.Int()), false);
}

void RemoveCloseUp() {
  RemoveUnlessHeld([](Unit unit) {
    // A unit can have two close-ups, one on the default base and one on kPlayBase. Both go, each
    // with its label and icon.
    RemoveWithLabel(CloseUp(unit));
    Node(kCaptionBox).Remove();
    RemoveWithLabel(CloseUp(unit, kPlayBase));
  });
}

void RemoveCloseUpFigure() {
  RemoveUnlessHeld([](Unit unit) {
    // Narrower than RemoveCloseUp: the name label, the rarity icon and the close-up on kPlayBase
    // are not asked to go.
    Node(CloseUp(unit).base).Remove();
    Node(kCaptionBox).Remove();
  });
}

}  // namespace sortie::competition_effect
