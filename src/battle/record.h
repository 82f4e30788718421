// Reading the battle record: its actions, its hits, and how a hit deserves to be shown.
#pragma once

#include "battle/playback.h"

namespace sortie::battle {

// A stretch of the record, both ends included.
struct Stretch {
  Progress from = kRecordStart;
  Progress to = kRecordEnd;

  ProgressList Entries(EntryType type) const {
    return GetCompetitionPrgressListInRange(from, to, type);
  }
};

// Pairs the action begins with the action ends by their order. A begin without an end is left out.
std::vector<Stretch> ActionsIn(Stretch stretch = {});

// A hit result entry, or the special hit of a footman strike.
struct Hit {
  Progress position;

  Unit attacker() const { return GetCompetitionProgressUnit(position, kActing); }
  Unit target() const { return GetCompetitionProgressUnit(position, kActedUpon); }
  Id turn() const { return ToId(GetCompetitionProgressValue(position, kEntryTurn)); }
  double damage() const { return GetCompetitionProgressValue(position, kDamageDone); }
  double expected() const { return GetCompetitionProgressValue(position, kExpectedDamage); }
  double hp_before() const { return GetCompetitionProgressValue(position, kHpBefore); }
  double hp_after() const { return GetCompetitionProgressValue(position, kHpAfter); }

  bool Is(HitEventType type) const { return Check(kCheckHitEventType, type); }
  bool Has(HitQuality quality) const { return Check(kCheckHitQuality, quality); }
  bool Landed() const { return Check(kCheckHitResult, kHit); }
  bool IsOfMoSkill() const { return Check(kCheckSkillTag, kMoSkillTag); }
  bool Check(EntryCheck check, Id wanted) const {
    return GetCompetitionProgressCheck(position, check, {Box(wanted)});
  }

  // It took at least 60 % of the target's HP, or was expected to.
  bool IsLarge() const { return damage() > 0 && Share(damage(), hp_before()) >= kLargeShare; }
  bool WasExpectedLarge() const { return Share(expected(), hp_before()) >= kLargeShare; }
  // A fatal hit that took at least 30 %.
  bool IsHeavyFatal() const {
    return Has(kFatal) && damage() > 0 && Share(damage(), hp_before()) >= kFatalShare;
  }
  // A ricochet that hurt a target which lives on.
  bool Ricochets() const { return Has(kRicochet) && damage() > 0 && hp_after() > 0; }
  // The value for `DAMAGE_STATE`: "Huge" when it leaves at most 25 %, "Little", or "" for no
  // damage.
  Text DamageState() const;

  static constexpr double kLargeShare = 60;
  static constexpr double kFatalShare = 30;
  // The whole percent that `part` is of `whole`. Of nothing, any positive part is infinitely much.
  static double Share(double part, double whole);
};

std::vector<Hit> HitsIn(Stretch stretch, EntryType type = kHitResultEntry);

}  // namespace sortie::battle
