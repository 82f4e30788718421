/*
 * Draws the parts of an item's tile and looks up what they show. Level and type marks come either
 * from AskItemMarks, which asks the host, or from DrawEquipmentMarks, which reads the fund's
 * styles and draws at once. Costume heads start from the fund's tags, which lead to cards and so
 * to portraits. The click functions store ids on the tile beside the mouse event they set.
 */
#include "kit/item_tile.h"

#include "base/lists.h"
#include "base/serial_params.h"
#include "host/messages.h"
#include "kit/card_tile.h"
#include "kit/styles.h"
#include "protocol/game_ids.h"
#include "protocol/invoke_ids.h"
#include "protocol/invoke_slots.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"

namespace sortie {

Text ItemFrame(Fund fund) {
  const bool senior =
      Request(INVOKE_IS_SENIOR_FUND, Slots({{slot::kItem, fund}}))[slot::kSenior].Bool();
  return senior ? kSeniorItemFrame : kPlainItemFrame;
}

// Returns no node, since the frame is drawn by the host when the message arrives after `time`.
void RequestItemFrame(Millis time, Fund fund, Text father) {
  param::Item.Set(fund);
  param::Father.Set(father);
  SendMessageForUIDelay(time, UI_DRAW_ITEM_FRAME);
}

ItemMarks AskItemMarks(Fund fund) {
  const Answer answer = Request(INVOKE_EQUIPMENT_LEVEL_INFO, Slots({{slot::kFirst, fund}}));
  return {.level = answer[slot::kFirst].String(), .types = answer[slot::kSecond].Strings()};
}

Node LevelMark(Millis time, Text name, Text parent, Text level) {
  return PictureLabel(time, name, parent, level, "comme-select_level").Anchor(100, 100);
}

Node TypeMark(const Node& frame, Text picture) {
  return Sprite(frame.time(), frame + "_ItemType", frame, picture).Anchor(0, 0).Pos(8000, 8000);
}

std::string DrawEquipmentMarks(const Node& frame, Point2D level_corner, Fund fund) {
  std::string level;
  // Goes through all the styles without stopping, and the marks of one kind share one name. With
  // ratios 2 and then 3, "S3" is the level returned.
  for (const StyleItem item : ItemsOf(FundStyles(fund))) {
    const std::string mode = item.ModeCode();
    if (mode == "EQULEVEL") {
      level = Concat("S", item.Ratio());
      LevelMark(frame.time(), frame + "_ItemLevelMapping", frame, level).Pos(level_corner);
    } else if (mode == "EQUTYPE") {
      TypeMark(frame, item.Picture());
    }
  }
  return level;
}

std::vector<Node> TypeColumn(const Node& frame, Text prefix, const TextList& types) {
  std::vector<Node> marks;
  for (int row = 0; const std::string& type : types) {
    marks.push_back(Sprite(frame.time(), Concat(prefix, "_ItemType_", row + 1), frame, type)
                        .Pos(12000, 1000 + 22000 * row)
                        .Anchor(50, 0)
                        .Z(100));
    ++row;
  }
  return marks;
}

void DrawTypeColumn(const Node& frame, const TextList& types) {
  for (const Node& mark : TypeColumn(frame, frame, types))
    SetUIObjectFunction(mark.time(), mark, {});
  frame.Arrange(0, kRowCentred, 8000);
}

bool IsCostumeItem(Fund fund) { return Contains(GetRoleFundTags(fund), kCostumeTag); }

// Duplicates are kept: a card that two of the tags lead to is listed twice.
IdList CostumeCards(Fund fund) {
  IdList cards;
  for (const Tag tag : GetRoleFundTags(fund)) {
    for (const Card card : GetCapsuleTypeFromTag(tag)) cards.push_back(card);
  }
  return cards;
}

Node SlantedHead(Millis time, Text name, Text parent, Text portrait) {
  const Node head = Sprite(time, name, parent, portrait).Scale(25);
  // Skews the head along y only, after scaling it to a quarter of its size.
  setSkew(time, head, kY, 25);
  return head;
}

Card DrawCostumeHead(const Node& icon, Text parent, Fund fund) {
  const IdList cards = CostumeCards(fund);
  const std::string picture = FundIcon(fund);
  for (const Card card : cards) {
    // The offset is taken from the middle of the fund's icon: for a picture of 100000 by 100000
    // the head stands at (63000, 46000). Each card reuses the same node name, so the last head is
    // the one that remains.
    SlantedHead(icon.time(), icon.name() + "_Wuzhuang", parent, CardPortrait(card))
        .Pos(PictureWidth(picture) / 2 + 13000, PictureHeight(picture) / 2 - 4000);
  }
  return Last(cards);
}

void OpenItemInfoOnClick(const Node& tile, Fund fund) {
  tile.Keep(data::HarbourItem, fund)
      .Keep(data::Type1, data::kChapterAward)
      .OnClick(MOUSE_ITEM_INFO);
}

void PreviewCostumeOnClick(const Node& tile, Fund fund, Card card) {
  tile.Keep(data::ItemMoney, fund).Keep(data::CardID, card).OnClick(MOUSE_COSTUME_CARD_PREVIEW);
}

}  // namespace sortie
