// What the tables say about a raid stage, and whether the player is fit to attack it.
#pragma once

#include "host/chapters.h"
#include "kit/styles.h"

namespace sortie::assault_ui {

// The style that lists the ground or the air raids.
Style RaidStyle(bool air);
// The chapters that it names, in the host's order; one that is named twice comes twice.
IdList RaidChapters(Style style);
// A raid chapter is played on its first level. 0 when it has none.
Level StageOf(Chapter chapter);

IdList StageTags(Level stage);
bool IsAirStage(Level stage);
// The rules of the pool that share a tag with the stage, in table order.
IdList RulesOfStage(Level stage, Tag pool);

bool CanPayFor(Level stage);
// Unmet demands for funds and permits do not stand in the way of an assault.
bool DemandsAllowAssault(Level stage);

// The stage's demands for raid points, or for air-raid points.
ResourceList RaidPointDemands(Level stage, bool air, bool unmet_only);
struct RaidPoints {
  double needed = 0;
  double owned = 0;

  bool Short() const { return needed > owned; }
};
// Of several demands the last counts.
RaidPoints RaidPointsFor(Level stage, bool air);

// What a stage's tags require of the player, one item a row.
StyleItems Requirements(Level stage);
// A code such as "CY_JG_40" asks for a sum of one trait over the attack formation.
bool IsTalentRequirement(StyleItem requirement);
// A talent code that names no trait or no minimum is met. Other items are judged by their demands.
bool IsMet(StyleItem requirement);
Id UnmetTalentCount(Level stage);

IdList AttackFormation();
// Half of a card's full tone: with less it is tired.
inline constexpr double kRestedTone = 100;
double Tone(Card card);
inline bool IsTired(Card card) { return Tone(card) < kRestedTone; }
// Whether it is tired once the stage has withheld its tone.
bool IsTooTiredFor(Level stage, Card card);
// Has the host tell the player who needs a rest.
void ReportTiredCard(Card card);

// Makes it the level that the panels show.
void SetCurrentStage(Level stage);
void ForgetEnemies();
// Hands that level to the card relay. The flag is always sent, or an earlier one would go along.
void AnnounceCurrentStage(bool dummy_battle);

// The storage key under which this player's last stage button is remembered.
std::string ContinueKey();

}  // namespace sortie::assault_ui
