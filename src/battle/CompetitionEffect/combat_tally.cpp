/*
 * Counts from the battle's record what the units of one side dealt or took, and turns the counts
 * into the panel's texts. TallySide starts a tally for each unit, then walks the actions, marking
 * deaths and passing the hits that fit to Count. Texts formats a finished tally, and SelectedView
 * reads from SETTLETYPE which side and direction are wanted. No result is kept, so each call walks
 * the record again.
 */
#include "battle/CompetitionEffect/combat_tally.h"

#include <algorithm>
#include <cmath>

#include "battle/record.h"
#include "battle/unit_base.h"
#include "host/texts.h"
#include "protocol/globals.h"

namespace sortie::competition_effect {
namespace {

using namespace battle;

constexpr Text kNothing = "--";

void Count(Tally& tally, const Hit& hit) {
  tally.damage += hit.damage();
  ++tally.hits;
  if (!hit.Landed()) return;

  ++tally.landed;
  // Sums the attacker's power as it stood at this hit, for landed hits only. Texts divides the
  // damage by this sum.
  tally.firepower +=
      GetCompetitionObjectAttributeAtProgress(hit.attacker(), attribute::kPower, hit.position);
  if (hit.Has(kRicochet)) ++tally.ricochets;
  if (hit.Has(kFatal)) ++tally.fatal;
}

}  // namespace

const CombatView* SelectedView() {
  const std::string word = global::SETTLETYPE.String();
  const auto view = std::ranges::find(kCombatViews, word, &CombatView::word);
  return view == std::end(kCombatViews) ? nullptr : view;
}

TextList Tally::Texts() const {
  TextList texts{damage == 0 ? std::string(kNothing) : IntToString(damage), IntToString(hits),
                 IntToString(landed)};
  // Left out altogether at zero, so the list has five or six texts. FillCells tells the two cases
  // apart by that number.
  if (ricochets != 0) texts.push_back(Concat(ricochets, GetClientShow("BattleStatistics015")));
  // The dashes also avoid a division by zero when no hit landed. Two landed hits at power 100 with
  // 150 damage in all give 150 / 200, shown as 75%.
  texts.push_back(firepower == 0 ? std::string(kNothing)
                                 : Concat(std::floor(damage / firepower * 100), "%"));
  texts.push_back(IntToString(fatal));
  return texts;
}

std::vector<Tally> TallySide(Side side, bool dealt, std::optional<Unit> opponent) {
  std::vector<Tally> tallies;
  // The list must be complete before the loop below, since tally_of returns pointers into it and a
  // later push_back could invalidate them.
  for (const Unit unit : UnitsInSlotOrder(side)) tallies.push_back({.unit = unit});
  const auto tally_of = [&tallies](Unit unit) {
    const auto found = std::ranges::find(tallies, unit, &Tally::unit);
    return found == tallies.end() ? nullptr : &*found;
  };

  for (const Stretch action : ActionsIn()) {
    // Deaths are noted whatever the opponent or direction asked for, so survival reflects the
    // whole record. Units of the other side have no tally and are passed over.
    for (const Progress death : action.Entries(kDeathEntry)) {
      if (Tally* dead = tally_of(GetCompetitionProgressUnit(death, kActedUpon))) {
        dead->survived = false;
      }
    }
    for (const Hit& hit : HitsIn(action)) {
      if (hit.IsOfMoSkill() || !hit.Is(kDamageHit)) continue;
      // The tallied unit is the attacker when counting hits dealt and the target when counting
      // hits taken.
      const Unit own = dealt ? hit.attacker() : hit.target();
      const Unit other = dealt ? hit.target() : hit.attacker();
      if (SideOf(own) != side || (opponent && other != *opponent)) continue;
      if (Tally* tally = tally_of(own)) Count(*tally, hit);
    }
  }
  return tallies;
}

}  // namespace sortie::competition_effect
