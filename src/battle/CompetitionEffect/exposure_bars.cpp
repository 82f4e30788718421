// How far each unit has been found out: on the scout bars during the contest, and on the backs of
// the bases after it.
#include <algorithm>

#include "battle/CompetitionEffect/base_layout.h"
#include "battle/CompetitionEffect/board.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "protocol/params.h"

namespace sortie::competition_effect {

using namespace battle;

namespace {

// The builder and the updater both get their node names here, which is how an update finds the bar
// that was built earlier.
std::string ExposureBarName(Unit unit) { return Concat("_ObserveProcessBar", unit); }
std::string ExposureBulbName(Unit unit) { return Concat("_ObserveProcessBulb", unit); }

// The limit stays 0 in a battle in which nobody scouted early.
double PercentOfLimit(double value) {
  return PercentOfMaximum(value, global::OBSERVE_ATTRI_LIMIT.Number());
}

double Exposure(Unit unit) {
  return PercentOfLimit(GetCompetitionRoleAttribute(unit, attribute::kReveal));
}

// Puts the bar outside the face, on the edge that depends on the side. Infantry icons stand along
// the same edge, so a unit that has them gets its bar farther out: with a face height of 90000, at
// 120000 instead of 104000.
double ExposureBarY(Unit unit) {
  if (GetCompetitionRoleParam(unit, kRoleSide) == 0) {
    return FaceHeight() + (HasInfantry(unit) ? 30000 : 14000);
  }
  return HasInfantry(unit) ? -29000 : -19000;
}

}  // namespace

// The bar node itself keeps the running sum, not the percentage. With a limit of 200, a kept 150
// and a Num of 60, the sum becomes 210, which is 105 percent and changes the fill picture.
void FillScoutBar() {
  const Node bar(param::ProcessBar.String());
  const double sum = bar.Kept(data::Current_Num).Number() + param::Num.Number();
  const double percent = PercentOfLimit(sum);
  bar.Keep(data::Current_Num, sum).Fill(percent);
  if (percent >= 100) SetProgressBarProgressSprite(0, bar, kExposedFill);
}

void BuildExposureBars() {
  for (const Text face : global::BATTLE_UNIT_REVERSE.Strings()) {
    const Unit unit = Node(face).Kept(data::Role).Int();
    // An empty place on the board has a face but no unit, and gets no bar.
    if (unit == kNoUnit) continue;
    const double y = ExposureBarY(unit);
    ProgressBar(0, ExposureBarName(unit), face, kExposureTrack, kExposureFill)
        .Fill(Exposure(unit))
        .Pos(FaceWidth() / 2 + 16000, y)
        .Z(10);
    Sprite(0, ExposureBulbName(unit), face, kUnlitLight).Pos(20000, y).Scale(80).Z(10);
  }
}

// Does nothing for a unit whose bar and bulb have not been built. The fill picture is chosen anew
// each time, so it also changes back if the exposure falls below 100.
void UpdateExposureBar() {
  const Unit unit = param::CompetitionRole.Int();
  if (const Node bar(ExposureBarName(unit)); bar.Exists()) {
    const double percent = Exposure(unit);
    SetProgressBarProgressSprite(0, bar, percent >= 100 ? kExposedFill : kExposureFill);
    bar.Fill(std::min(percent, 100.0));
  }
  if (const Node bulb(ExposureBulbName(unit)); bulb.Exists()) FlashLight(0, bulb);
}

}  // namespace sortie::competition_effect
