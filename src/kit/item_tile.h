// The pieces of an item's tile: its frame, icon, level and type marks, and a costume's head.
#pragma once

#include "host/funds.h"
#include "kit/node.h"

namespace sortie {

inline constexpr Text kItemPlate = "djbb-001";
inline constexpr Text kPlainItemFrame = "sd-020";
inline constexpr Text kSeniorItemFrame = "sd-021";

// The variants of a fund's picture.
enum FundPicture : Id { kFundIcon = 5, kFramedFundIcon = 9 };
inline std::string FundIcon(Fund fund) { return GetFundResource(fund, kFundIcon); }

// The senior frame or the plain one.
Text ItemFrame(Fund fund);
// Has the host draw its standard item frame under `father`.
void RequestItemFrame(Millis time, Fund fund, Text father);

struct ItemMarks {
  std::string level;  // "S3"; "" for an item without a level.
  TextList types;     // Pictures.
};
ItemMarks AskItemMarks(Fund fund);
// Anchored by its top-right corner.
Node LevelMark(Millis time, Text name, Text parent, Text level);
// "_ItemType", in the frame's bottom-left corner.
Node TypeMark(const Node& frame, Text picture);
// The last type mark and the last level mark, "_ItemLevelMapping", that the item's styles hold.
// Returns the level; "" when there is none.
std::string DrawEquipmentMarks(const Node& frame, Point2D level_corner, Fund fund);
// The type pictures as a column that rises along the frame's left edge. They are named
// `prefix`, "_ItemType_" and their number.
std::vector<Node> TypeColumn(const Node& frame, Text prefix, const TextList& types);
// The column as the award panels have it.
void DrawTypeColumn(const Node& frame, const TextList& types);

bool IsCostumeItem(Fund fund);
// The cards that the fund's tags lead to, tag after tag.
IdList CostumeCards(Fund fund);
// A portrait, small and slanted.
Node SlantedHead(Millis time, Text name, Text parent, Text portrait);
// The head of the costume's card, named `icon` and "_Wuzhuang". Of several cards the last shows
// and is returned; with none nothing is drawn and the answer is 0.
Card DrawCostumeHead(const Node& icon, Text parent, Fund fund);

// A click opens the item's information without the buy controls, or previews the costume's card.
void OpenItemInfoOnClick(const Node& tile, Fund fund);
void PreviewCostumeOnClick(const Node& tile, Fund fund, Card card);

}  // namespace sortie
