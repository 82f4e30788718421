// While a unit's base is held, a framed popup lists its buffs and then its debuffs.
#include <algorithm>
#include <cmath>

#include "host/skills.h"
#include "kit/forms.h"
#include "protocol/node_data.h"
#include "ui/BattleUI/battle_screen.h"

namespace sortie::battle_ui {
namespace {

constexpr Text kArrow = "BuffArrow";
constexpr Text kArrowPicture = "zdjm-056";
constexpr Text kCornerPicture = "zdjm-047";

// Entries fill a column of two from the top before the next column begins.
constexpr std::size_t kRowsInBlock = 2;
constexpr double kTopMargin = 15000;
constexpr double kBottomMargin = 22000;
constexpr double kEntryHeight = 32000;
constexpr Id kEntryFlow = 32;

// The buffs or the debuffs.
struct Block {
  IdList statuses;
  // Part of each entry's node name. It must differ between the two blocks, because both number
  // their entries from 1 in the same body.
  Text slot;
  Text colour;
  // Where the icon and the name stand inside an entry: the anchor, in percent, and the height.
  double anchor_y;
  double y;

  double Height() const {
    // More than two entries add columns and no height: one gives 32000, two or five give 64000,
    // and none gives 0.
    return kEntryHeight * static_cast<double>(std::min(statuses.size(), kRowsInBlock));
  }
  bool NeedsColumns() const { return statuses.size() > kRowsInBlock; }
};

// The popup opens toward the middle of the screen, clear of the infantry icons.
Node BuildBody(Text base, bool enemy, bool has_infantry, double width, double height) {
  const Node arrow = Sprite(0, kArrow, base, kArrowPicture);
  if (enemy) {
    arrow.Anchor(50, 100).Pos(0, has_infantry ? -24000 : -6000).Z(500).Flip(kY);
  } else {
    arrow.Anchor(50, 0).Pos(0, has_infantry ? 140000 : 124000).Z(800);
  }
  // The body is a child of the arrow. For an enemy it reaches down from the arrow's base line,
  // hence -height; otherwise it starts at the arrow picture's upper edge.
  return Layer(0, kArrow + "_BottomMask", arrow, kClearColour, width, height)
      .Anchor(0, 0)
      .Pos(-50000, enemy ? -height : PictureHeight(kArrowPicture));
}

// What lies between two corners, overlapping each by 1000.
double Stretch(double length, double corner) {
  // With corners of 30000, a length of 262000 leaves 202000 and yields 204000. Zero means the
  // corners already meet, and FrameBody then leaves the middle piece out.
  const double between = length - 2 * corner;
  return between > 0 ? between + 2000 : 0;
}

// Puts the frame together from up to nine pieces: four corners that are always drawn, and edges
// and a centre that are stretched to fill what lies between them.
void FrameBody(const Node& body, double width, double height) {
  const double across = Stretch(width, PictureWidth(kCornerPicture));
  const double down = Stretch(height, PictureHeight(kCornerPicture));
  // A piece is anchored at the same percentages of itself at which it stands in the body.
  const auto piece = [&](Text suffix, Text picture, double x, double y) {
    return Sprite(0, body.name() + suffix, body, picture)
        .Anchor(x, y)
        .Pos(width * x / 100, height * y / 100);
  };
  const auto corner = [&](Text suffix, Text picture, double x, double y) {
    const Node node = piece(suffix, picture, x, y);
    // With no room for side pieces, the upper and lower corners are resized to cover the height
    // themselves. At a height of 69000 each becomes 35500, so they overlap by 2000 in the middle.
    if (down == 0) SetUIWideHeight(0, node, kY, height / 2 + 1000);
  };

  corner("_LeftUp", kCornerPicture, 0, 100);
  corner("_RightUp", "zdjm-049", 100, 100);
  corner("_LeftDown", "zdjm-053", 0, 0);
  corner("_RightDown", "zdjm-055", 100, 0);
  if (across > 0) {
    SetUIWideHeight(0, piece("_MidUp", "zdjm-048", 50, 100), kX, across);
    SetUIWideHeight(0, piece("_MidDown", "zdjm-054", 50, 0), kX, across);
  }
  if (down > 0) {
    SetUIWideHeight(0, piece("_LeftMid", "zdjm-050", 0, 50), kY, down);
    SetUIWideHeight(0, piece("_RightMid", "zdjm-052", 100, 50), kY, down);
  }
  // The centre is needed only when there is a gap in both directions.
  if (across > 0 && down > 0) piece("_Mid", "zdjm-051", 50, 50).Size(across, down);
}

void ListStatuses(const Node& body, const Block& block, double top) {
  for (std::size_t index = 0; index < block.statuses.size(); ++index) {
    const Status status = block.statuses[index];
    // Index 3 gives column 1 and row 1, the lower place of the second column.
    const auto column = std::floor(static_cast<double>(index) / kRowsInBlock);
    const auto row = static_cast<double>(index % kRowsInBlock);
    // Heights are counted upward and a slot is placed by its lower edge, hence row + 1: the first
    // entry under a top of 54000 stands at 22000.
    const Node slot =
        Layer(0, Concat(body, block.slot, index + 1), body, kClearColour, 232000, kEntryHeight)
            .Anchor(0, 0)
            .Pos(10000 + column * 260000, top - (row + 1) * kEntryHeight);
    Sprite(0, slot.name() + "_Icon", slot, GetStatusIcon(status))
        .Scale(50)
        .Anchor(0, block.anchor_y)
        .Pos(0, block.y)
        .InFlow(kEntryFlow);
    Label(0, slot.name() + "_Name", slot, Concat("[", GetStatusName(status), "]"), 18)
        .Outline(2000)
        .Colour(block.colour)
        .Anchor(0, block.anchor_y)
        .Pos(0, block.y)
        .InFlow(kEntryFlow);
    // Icon and name were both placed at 0. This sets them side by side, 5000 apart, and must wait
    // until both are in the flow.
    slot.Arrange(kEntryFlow, kRowFromLeft, 5000);
  }
}

}  // namespace

void OpenStatusPopup() {
  const Node pressed = ClickedNode();
  // The lists of statuses are kept on the parent of the pressed node, while the side and the
  // infantry flag are kept on the pressed node itself.
  const Node base(GetUIObjectFather(pressed));
  const Id side = pressed.Kept(data::X).Int();
  // Only 0 and 1 are sides, and 1 is the enemy; any other value opens nothing.
  if (side != 0 && side != 1) return;
  const bool enemy = side == 1;

  const Block buffs{base.Kept(data::Buff_Array).Ids(), "_StatusMask", "SC_068",
                    enemy ? 50.0 : 100.0, kEntryHeight};
  const Block debuffs{base.Kept(data::DeBuff_Array).Ids(), "_DeStatusMask", "IC_024", 50, 20000};
  if (buffs.statuses.empty() && debuffs.statuses.empty()) return;

  // The gap separates the two blocks, so it is dropped when one of them is empty.
  const double gap = buffs.statuses.empty() || debuffs.statuses.empty() ? 0 : 27000;
  // One block with a second column widens the popup for both.
  const double width = buffs.NeedsColumns() || debuffs.NeedsColumns() ? 524000 : 262000;
  // Three buffs and one debuff give 15000 + 64000 + 27000 + 32000 + 22000 = 160000.
  const double height = kTopMargin + buffs.Height() + gap + debuffs.Height() + kBottomMargin;
  const Node body = BuildBody(base, enemy, pressed.Kept(data::HaveFootman).Bool(), width, height);
  FrameBody(body, width, height);
  ListStatuses(body, buffs, height - kTopMargin);
  // The debuffs start below the buffs and the gap. In the example above that is 160000 - 15000 -
  // 64000 - 27000 = 54000, which leaves the bottom margin under their single entry.
  ListStatuses(body, debuffs, height - kTopMargin - buffs.Height() - gap);
}

void CloseStatusPopup() {
  const Node arrow(kArrow);
  // The body and its entries hang on the arrow and go with it. There may be no arrow, since
  // OpenStatusPopup draws nothing for a unit without statuses.
  if (arrow.Exists()) arrow.Remove();
}

}  // namespace sortie::battle_ui
