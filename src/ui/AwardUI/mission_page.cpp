// One page of a category's missions, those whose award waits first.
#include <algorithm>

#include "base/lists.h"
#include "protocol/forms.h"
#include "protocol/globals.h"
#include "ui/AwardUI/mission_row.h"

namespace sortie::award_ui {
namespace {

// Used only to clear the list when no mission is left. A full page takes its row count from
// AWARDLIST_NUM, which starts at 4 too; raise one and the other has to follow.
constexpr Id kSlots = 4;

IdList ListedMissions(Version version) {
  IdList missions = MissionsOf(global::CURRENT_STYLE.Int(), version);
  std::erase_if(missions, CheckAchievemtProduceFetched);
  // Stable, so that within the fetchable missions and within the rest the host's order survives.
  std::stable_partition(missions.begin(), missions.end(), IsFetchable);
  return missions;
}

// Both ends are included, and a range whose first is past its last removes nothing, as after a
// full page: 5 to 4.
void RemoveRows(Id first, Id last) {
  for (Id slot = first; slot <= last; ++slot) {
    if (Row(slot).Exists()) Row(slot).Remove();
  }
}

void DrawPageIndicator(Id page, Id pages) {
  const Node slash =
      Label(0, kTouchLayer + "_Middle", kTouchLayer, "/", 24).Pos(ScreenWidth() - 76000, 350000);
  Label(0, slash + "_Left", slash, Concat(page), 24).Anchor(100, 0).Pos(-2000, 0);
  Label(0, slash + "_Right", slash, Concat(pages), 24).Anchor(0, 0).Pos(14000, 0);
}

void RevealScreen() {
  constexpr Millis kTime = 200;
  Node(kScreen, kTime).Show();
  Node(kJuniorForm + "_Fraps").RemoveAt(kTime);
  Node(kJuniorForm + "_BaseLayer").RemoveAt(kTime);
}

}  // namespace

void DrawPage(Version version) {
  const IdList missions = ListedMissions(version);
  if (missions.empty()) return RemoveRows(1, kSlots);

  // At least one row, since the next line divides by it.
  const Id rows = std::max<Id>(global::AWARDLIST_NUM.Int(), 1);
  // Rounds up: 9 missions on 4 rows give 8 / 4 + 1 = 3 pages, 8 missions give 7 / 4 + 1 = 2.
  const Id pages = (GetArraySize(missions) - 1) / rows + 1;
  global::CURRENT_MAX_PAGE.Set(pages);
  // The last page is gone when its only mission has just been received.
  if (global::CURRENT_PAGE.Int() > pages) global::CURRENT_PAGE.Set(pages);
  const Id page = global::CURRENT_PAGE.Int();
  DrawPageIndicator(page, pages);

  // On page 3 of 9 missions with 4 rows, 8 are skipped and one is left, so slot 1 shows mission 9
  // and slots 2 to 4 are cleared of the page before.
  const Id skipped = (page - 1) * rows;
  const Id filled = std::min(rows, GetArraySize(missions) - skipped);
  for (Id slot = 1; slot <= filled; ++slot)
    DrawRow(slot, getValue(missions, skipped + slot), version);
  RemoveRows(filled + 1, rows);

  if (!GuideThrough(kReceiveAwardStep)) GuideThrough(kLeaveMissionsStep);
  RevealScreen();
}

}  // namespace sortie::award_ui
