/*
 * Translates between a battle kind and the text kept in a global. Reading and writing search the
 * same table, so a row added there serves both directions.
 */
#include "kit/battle_kind.h"

#include "protocol/globals.h"

namespace sortie {
namespace {

struct KindText {
  BattleKind kind;
  Text text;
};
constexpr KindText kKindTexts[] = {
    {BattleKind::kStage, "PVE"},
    {BattleKind::kRanked, "PVP"},
    {BattleKind::kRankedReplay, "PVPREP"},
};

}  // namespace

BattleKind CurrentBattleKind() {
  const std::string type = global::BATTLE_ATTACK_TYPE.String();
  for (const KindText& row : kKindTexts) {
    if (type == row.text) return row.kind;
  }
  // Text that matches no row, empty text included, ends up here.
  return BattleKind::kOther;
}

void SetBattleKind(BattleKind kind) {
  for (const KindText& row : kKindTexts) {
    // kOther has no row, so setting it leaves the previous text in place.
    if (row.kind == kind) global::BATTLE_ATTACK_TYPE.Set(row.text);
  }
}

}  // namespace sortie
