/*
 * Fills the lower half of the card preview from the card's trains: DrawSlots lays out the
 * equipment slots, DrawFeatures the engine and chassis rows, and DrawAmmunition the shells.
 * Nothing is stored here, as each part asks the host afresh on being drawn. Slots and feature rows
 * hang on kCardPopup itself, so that popup must exist before DrawLoadout is called, while the
 * ammunition row hangs on `frame`. A slot's click handler needs the values kept on its node, which
 * is why they are written while the slot is drawn.
 */
#include "ui/BuildingUI/harbour/loadout.h"

#include "base/lists.h"
#include "base/serial_params.h"
#include "host/cards.h"
#include "host/crafts.h"
#include "host/skills.h"
#include "host/texts.h"
#include "kit/ammunition.h"
#include "kit/card_tile.h"
#include "kit/forms.h"
#include "kit/item_tile.h"
#include "kit/styles.h"
#include "protocol/game_ids.h"
#include "protocol/globals.h"
#include "protocol/invoke_ids.h"
#include "protocol/invoke_slots.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "ui/BuildingUI/harbour/shop.h"

namespace sortie::building_ui::harbour {
namespace {

constexpr Text kSlotPicture = "tkyl-002";
constexpr Text kNeedStep = "NeedStep";

// 0 for a slot that needs no unlocking.
Id OpeningGeneration(Card card, Tag slot_tag) {
  // The first equip train of the slot that makes a demand on the card decides. Met demands are
  // asked for too, so the answer stays the same once the card has reached that generation.
  for (const Train train : GetCapsuleTrainFromTag(slot_tag)) {
    if (!Contains(GetCapsuleTrainTags(train), kEquipTrainTag)) continue;
    const ResourceList demands = GetCapsuleTrainDemandForExist(card, train, kCardKind, kMetOrNot);
    if (!demands.empty()) return GetCardGenerateFromResourceStruct(demands.front());
  }
  return 0;
}

// The item in a slot and the train that takes it off. Both stay at their defaults for an empty
// slot.
struct Equipped {
  Fund item = kNoFund;
  Train release = 0;
};

// What a slot holds shows only in the train that would take it off again.
Equipped EquippedIn(Card card, Tag slot_tag) {
  // A release train without unmet demands can run now, so the item it would award is the one in
  // the slot. Should several qualify, the last one counts.
  Equipped equipped;
  for (const Train train : GetCapsuleTrainFromTag(slot_tag)) {
    if (!Contains(GetCapsuleTrainTags(train), kReleaseTrainTag)) continue;
    if (!GetCapsuleTrainDemandForExist(card, train, kAnyKind, kUnmetOnly).empty()) continue;
    const ResourceList awards = GetCapsuleTrainAwards(train, kFundKind);
    if (!awards.empty()) equipped = {GetFundFromResourceStruct(awards.front()), train};
  }
  return equipped;
}

// An empty slot shows its type picture at 70 percent with the type's name below. A filled one
// shows the item and keeps what the detail popup needs, with the release train among it.
void FillSlot(const Node& slot, StyleItem look, Equipped equipped) {
  const Node icon = Sprite(0, slot + "_TypeIcon", slot, look.Picture());
  RequestItemFrame(0, equipped.item, icon);
  if (equipped.item == kNoFund) {
    icon.Pos(Within(kSlotPicture, 50, 60)).Scale(70);
    Label(0, slot + "_TypeText", slot, look.Words(), 16).Pos(Within(kSlotPicture, 50, 18));
    return;
  }
  icon.Pos(PictureCentre(kSlotPicture));
  Sprite(0, icon + "_ItemIcon", icon, FundIcon(equipped.item)).Pos(PictureCentre(kPlainItemFrame));
  const std::string level =
      DrawEquipmentMarks(icon, Within(look.Picture(), 100, 100), equipped.item);
  if (!level.empty()) SetPictureWaveShow(0, icon + "_ItemLevelMapping", 100, 0, -2000);
  // The detail click is set here even where DrawSlots gave the slot no click, so the equipment of
  // a newly won card can still be looked at.
  slot.Keep(data::ItemLevelMapping, level)
      .Keep(data::ItemMoney, equipped.item)
      .Keep(data::CardTrain, equipped.release)
      .Keep(data::Type, "Release")
      .OnClick(MOUSE_ITEM_DETAIL);
}

void DrawSlots(Card card) {
  // The indexes of the slots that could be filled now. They are compared with a slot's index
  // further down to decide on the green spot.
  const IdList fillable = Box(Request(INVOKE_EQUIPABLE_TALENT_SLOTS, Slots({{slot::kCard, card}}))
                                  .List(slot::kEquipableSlots))
                              .Ids();
  // The highest generation this card can reach, derived from the rarity of its first generation.
  const Id top_generation = StarsForRarity(GetCardGenerationRare(card, 1));
  // Once a card has been shown as newly won, the slots are only there to be looked at.
  const bool usable = !global::NEW_CARD_GET.Bool();

  for (const Tag tag : GetCapsuleTypeTags(card)) {
    // The slot's number is carried in the Ratio of its EQU style. A type tag without a positive
    // one is no equipment slot and is passed over.
    const StyleItem look = LastItem(FirstStylesOfTags({tag}), "EQU");
    const Id index = ToId(look.Ratio());
    if (index <= 0) continue;
    const Id opens_at = OpeningGeneration(card, tag);
    // A slot that opens beyond the card's reach is left out altogether. With a top generation of
    // 5, one that opens at 6 is not drawn, and one that opens at 3 is drawn locked while the card
    // is at 2.
    if (opens_at > top_generation) continue;

    // Slots stand by index and not by drawing order, so a skipped one leaves its gap. Slot 1 sits
    // one picture width plus 6000 to the right of 220000, slot 2 twice that.
    const Node slot = Button(0, Concat(kCardPopup, "_zhuangbei", index), kCardPopup, kSlotPicture)
                          .Pos(220000 + index * (PictureWidth(kSlotPicture) + 6000), 250000)
                          .Keep(data::AttriLabel, tag);
    if (usable && GetCardGeneration(card) >= opens_at) {
      slot.OnClick(MOUSE_EQUIP_SLOT);
      if (Contains(fillable, index))
        Sprite(0, slot + "_GreenSpot", slot, "zjm-011").Pos(Within(kSlotPicture, 92, 92)).Z(10);
    } else {
      // The locked slot's handler finds the card, the slot and the generation still needed on the
      // node. For a newly won card they are kept as well, but no click is set.
      slot.Keep(data::Card_ID, card).Keep(data::Index, index).Keep(kNeedStep, opens_at);
      if (usable) slot.OnClick(MOUSE_EQUIP_SLOT_LOCKED);
    }
    FillSlot(slot, look, EquippedIn(card, tag));
  }
}

struct FeatureRow {
  FacultyCategory category;
  Text suffix;
  Text picture;
  Text title_key;
  Text list_suffix;
  double y;
};

// One row for each category. The suffixes end up in node names, so they must differ between rows.
constexpr FeatureRow kFeatureRows[] = {
    {4, "_yinqing", "tkyl-003", "TankPreview001", "_liupaileitucheng1", 170000},
    {5, "_cheti", "tkyl-004", "TankPreview002", "_liupaileitucheng2", 125000},
};

// The features of the technologies that the category's trains require.
StyleItems Features(Card card, FacultyCategory category) {
  // Each train counts with the first technology it demands, whether that is met or not. Two trains
  // may lead to the same feature, and DrawFeatures drops such repeats.
  IdList tags;
  for (const Train train : GetCapsuleTrainForTrend(card, GetCardGeneration(card), category)) {
    const ResourceList crafts = GetCapsuleTrainDemand(train, kCraftKind, kMetOrNot);
    if (crafts.empty()) continue;
    for (const Tag tag : GetRoleCraftTags(GetCraftFromResourceStruct(crafts.front())))
      tags.push_back(tag);
  }
  return ItemsOf(StylesOfTags(tags), "INDEX_FUNCTION");
}

void DrawFeatures(const Node& frame, Card card, const FeatureRow& look) {
  const Node row =
      Sprite(0, kCardPopup + look.suffix, kCardPopup, look.picture).Pos(330000, look.y);
  Label(0, row + "_Word", row, GetClientShow(look.title_key), 18).Pos(PictureCentre(look.picture));

  TextList pictures;
  TextList names;
  for (const StyleItem feature : Features(card, look.category)) {
    AddOnce(pictures, feature.Picture());
    AddOnce(names, feature.Words());
  }
  const Node list = Layer(0, Concat(frame, "_blackpic", look.list_suffix), row, kClearColour,
                          480000, PictureHeight(look.picture))
                        .Pos(PictureWidth(look.picture) + 8000, 0)
                        .TakeTouches();
  // `number` is raised before use because getValue counts from 1. It also keeps the node names
  // apart.
  for (Id number = 0; const std::string& picture : pictures) {
    ++number;
    Sprite(0, Concat(list, "_Icon_", number), list, picture).InFlow(kRowGroup);
    Label(0, Concat(list, "_IconName_", number), list, getValue(names, number), 18)
        .InFlow(kRowGroup);
  }
  // Pictures and names get their places only here, so this has to follow the loop that adds them
  // to the row group.
  list.Arrange(kRowGroup, kRowFromLeft, 5000);
}

// Each shell once.
IdList Shells(Card card) {
  IdList shells;
  for (const Fund shell : Ammunition(card, 1, 1)) AddOnce(shells, shell);
  return shells;
}

void DrawAmmunition(const Node& frame, Card card) {
  constexpr Text kCell = "tkyl-005";
  constexpr Id kShellPicture = 8;
  // The layer has a fixed width of 560000 and the cells are centred in it, so a single shell
  // stands in the middle.
  const Node row = Layer(0, frame + "_Layer", frame, kClearColour, 560000, PictureHeight(kCell))
                       .Pos(220000, 10000);
  for (Id number = 0; const Fund shell : Shells(card)) {
    ++number;
    const Node cell = Sprite(0, Concat(row, "_Icon", number), row, kCell).InFlow(kRowGroup);
    Sprite(0, Concat(row, "_Iconjutidanyao", number), cell, GetFundResource(shell, kShellPicture))
        .Pos(PictureCentre(kCell));
  }
  row.Arrange(kRowGroup, kRowCentred, 10000);
}

}  // namespace

void DrawLoadout(const Node& frame, Card card) {
  DrawSlots(card);
  for (const FeatureRow& row : kFeatureRows) DrawFeatures(frame, card, row);
  DrawAmmunition(frame, card);
}

}  // namespace sortie::building_ui::harbour
