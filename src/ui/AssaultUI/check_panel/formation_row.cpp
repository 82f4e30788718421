// The attack formation on the check panel: a head and a skill button for each card.
#include <algorithm>

#include "base/lists.h"
#include "host/crafts.h"
#include "host/formations.h"
#include "host/models.h"
#include "host/skills.h"
#include "kit/card_tile.h"
#include "kit/forms.h"
#include "protocol/game_ids.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "ui/AssaultUI/check_panel/check_panel.h"
#include "ui/AssaultUI/ids.h"
#include "ui/AssaultUI/stages.h"
#include "ui/AssaultUI/widgets.h"

namespace sortie::assault_ui {
namespace {

constexpr Text kSkillLayer = "MidButtonBottom";
constexpr double kSlotPitch = 122000;
// The equipment that can counter a terrain, and the skill that a card can bring into battle.
constexpr FacultyCategory kCounterCategories[] = {4, 5};

// Slots count from 1: slot 1 gives 0 and slot 3 gives 244000.
double SlotOffset(Id slot) { return static_cast<double>(slot - 1) * kSlotPitch; }

// The craft behind what the card wears in that category.
Craft EquippedCraft(Card card, FacultyCategory category) {
  // Looks for the trains whose range holds the card's current trend in the category and takes the
  // craft from the last demand of each. If several match, the last one wins; if none does,
  // kCommanderCraft remains.
  const Id trend = GetCurCardTalentCategoryTrend(card, category);
  Craft craft = kCommanderCraft;
  for (const Train train : GetCapsuleTrainForTrend(card, GetCardGeneration(card), category)) {
    if (!Contains(GetTrendRangeFromTrain(train, category), trend)) continue;
    // Asks for demands whether met or not, as the craft is wanted here and not whether the card
    // could still obtain it.
    const ResourceList demands = GetCapsuleTrainDemandForExist(card, train, kCraftKind, kMetOrNot);
    if (!demands.empty()) craft = GetCraftFromResourceStruct(demands.back());
  }
  return craft;
}

// Pictures serve as the identity of a counter: EffectsOn compares them with those of the terrain.
// A picture found in both categories is listed twice, which does no harm to that lookup.
TextList CountersOf(Card card) {
  TextList pictures;
  for (const FacultyCategory category : kCounterCategories) {
    const IdList styles = StylesOfTags(GetRoleCraftTags(EquippedCraft(card, category)));
    for (const StyleItem item : ItemsOf(styles, "INDEX_FUNCTION"))
      pictures.push_back(item.Picture());
  }
  return pictures;
}

// Pictures: the terrain's debuffs that the card suffers, and the counters with which it meets them.
struct TerrainEffects {
  TextList debuffs;
  TextList counters;
};

// Goes from the terrain to its hazards, their debuffs and the counters to each debuff. For a
// debuff with a single counter, a card that owns the counter gets the counter's picture, and any
// other card gets the debuff's. A debuff without counters adds nothing.
TerrainEffects EffectsOn(Card card, FieldType field) {
  const TextList owned = CountersOf(card);
  // Only the first style of the field is taken as its terrain.
  const Style terrain = First(GetFieldTypeArrangedStyles(field));
  TerrainEffects effects;
  for (const Style hazard : SubStyles(ItemsOf(terrain, "ENV_ITEM"))) {
    // A hazard that matches none of the card's type tags does not touch it.
    if (GetCapsuleTypeTags(card, GetArrangedStyleTags(hazard)).empty()) continue;
    for (const StyleItem debuff : ItemsOf(hazard, "ANTI")) {
      for (const StyleItem counter : ItemsOf(debuff.SubStyle(), "INDEX_FUNCTION")) {
        if (Contains(owned, counter.Picture())) {
          effects.counters.push_back(counter.Picture());
        } else {
          effects.debuffs.push_back(debuff.Picture());
        }
      }
    }
  }
  return effects;
}

void DrawTerrainEffects(const Node& head, const TerrainEffects& effects) {
  constexpr Id kGroup = 37;
  const Node band = Sprite(0, head + "_BlackBottom", head, kCardStrip)
                        .Pos(PictureWidth(kCardFrame) / 2, 4000)
                        .Anchor(50, 0);
  // Both loops number from 1, so the differing name stems keep their sprites apart. They share one
  // flow group and thus form a single row, debuffs first.
  for (Id number = 0; const std::string& picture : effects.debuffs) {
    const Node debuff = Sprite(0, Concat(band, "_Attri", ++number), band, picture)
                            .Anchor(50, 0)
                            .Scale(65)
                            .InFlow(kGroup);
    Sprite(0, debuff + "_RedArrow", debuff, "xjn-003").Pos(24000, 6000).Anchor(0, 0);
  }
  for (Id number = 0; const std::string& picture : effects.counters) {
    Sprite(0, Concat(band, "_FieldAttri", ++number), band, picture).Anchor(50, 0).InFlow(kGroup);
  }
  // Has to follow both loops, because it lays out the sprites that have joined the group.
  band.Arrange(kGroup, kRowCentred, 10000);
}

Id CurrentRarity(Card card) { return GetCardGenerationRare(card, GetCardGeneration(card)); }

// A single medal with a ratio of exactly 1 is enough for the special frame. Otherwise the frame
// follows the rarity of the card's current generation.
std::string HeadFrame(Card card) {
  const bool decorated = std::ranges::any_of(ItemsOf(ModelStyle(GetCardModelId(card)), "MEDAL"),
                                             [](StyleItem medal) { return medal.Ratio() == 1; });
  return decorated ? "jy-043" : GetRareResource(CurrentRarity(card), 4);
}

// Slot 1 stands at 30000 and slot 2 at 152000. The card and the field are kept on the button for
// its click handler.
void DrawHead(Id slot, Card card, Text frame, FieldType field) {
  const Id generation = GetCardGeneration(card);
  const Node head = Button(0, Concat(kInfoCard, "_HeadBottom", slot), kInfoCard, frame)
                        .Pos(30000 + SlotOffset(slot), 218000)
                        .Anchor(0, 0)
                        .OnClick(MOUSE_FORMATION_HEAD)
                        .Keep(data::Card_ID, card)
                        .Keep(data::Field, field);
  Sprite(0, head + "_HeadSquare", head, CardPortrait(card, generation))
      .Pos(PictureCentre(kCardFrame))
      .Scale(60);
  DrawRarityBadge(head, CurrentRarity(card));
  DrawTerrainEffects(head, EffectsOn(card, field));
  Label(0, head + "_Name ", head, GetCardGenerationName(card, generation), 28)
      .Pos(PictureWidth(frame) / 2, -3000)
      .Anchor(50, 100)
      .Scale(50)
      .Outline(3000);
  // A tired card gets a red layer that fades out and in without end.
  if (IsTired(card)) {
    Sprite(0, head + "_RedBottom", head, "xjn-015")
        .Pos(PictureCentre(frame))
        .Run({FadeTo(1000, 0), FadeTo(1000, 255), Forever()});
  }
}

// The talent depends on the card's generation and its current trend, and the list of skills on the
// skill level. The list may be empty, which DrawSkillButton allows for.
IdList ActiveSkills(Card card) {
  const Id trend = GetCurCardTalentCategoryTrend(card, kActiveSkillCategory);
  const Faculty talent =
      GetCardGenerateTalentIDEx(card, GetCardGeneration(card), kActiveSkillCategory, trend);
  return GetFacultySkillList(talent, CardFacultySkillLv(card, kActiveSkillCategory));
}

// Finds the card's place in its attack formation and looks at the first operation that the level
// allows there. The card can act if that operation has neither an unmet demand nor an unmet cost.
bool CanTakeDecision(Card card, Level level) {
  // Stays -1 if the formation does not list the card.
  Id position = -1;
  const Id formation = GetFormationIndexByCapsule(card, kAttackFormation);
  for (const CapsuleDeployPair& place : GetWholeFormation(kAttackFormation, formation)) {
    if (GetCapsuleDeployPairCardId(place) == card) position = GetCapsuleDeployPairPos(place);
  }
  const Id decision = First(GetChapterLevelValidOperateOnFormationPos(level, position));
  return GetEngageOperateDemand(decision, kAnyKind, kUnmetOnly).empty() &&
         GetEngageOperateConsume(decision, kAnyKind, kUnmetOnly).empty();
}

// The host chooses a card when its button is pressed. Without an earlier choice all are chosen.
void DrawSkillButton(Id slot, Card card, double left, Level level, const IdList& earlier_choice) {
  constexpr Text kPlate = "xjn-001";
  const Node button = Button(0, Concat(kInfoCard, "_SkillBottom", slot), kSkillLayer, kPlate)
                          .Pos(left + SlotOffset(slot), 123000)
                          .Anchor(50, 0);
  const Node arrow =
      Sprite(0, button + "_Arrow", button, "xjn-002").Pos(PictureWidth(kPlate) / 2, 0).Z(100);
  const IdList skills = ActiveSkills(card);
  // A card without skills keeps its plate and arrow but gets no icon and no click handler.
  if (skills.empty()) return;

  Sprite(0, button + "_SkillIcon", button, GetSkillIcon(skills.front()))
      .Pos(PictureCentre(kPlate))
      .Fit(PictureWidth(kPlate) - 6000, PictureHeight(kPlate) - 6000);
  const bool usable = CanTakeDecision(card, level);
  // The kept values and the handler must be in place before the clicks at the end, which act
  // through them. A greyed button has the handler too.
  button.Keep(data::Select, false)
      .Keep(data::SkillCard, card)
      .Keep(data::ArrowButton, arrow.name())
      .OnClick(MOUSE_SKILL_CHOICE)
      .State(usable ? kNormal : kGreyed);
  // A card that cannot act is never chosen automatically, even if it was chosen earlier.
  if (!usable) return;
  // The earlier choice may name a card more than once. With 7, 7, 9 the button of card 7 is
  // pressed twice, that of 9 once and that of 8 not at all.
  const Id presses = earlier_choice.empty() ? 1 : std::ranges::count(earlier_choice, card);
  for (Id press = 0; press < presses; ++press) ProcessUIObjectCustomEvent(0, button, kClick);
}

// The skill buttons are attached to this layer, so it has to exist before the first of them is
// drawn.
void DrawSkillLayer() {
  const Node layer = Layer(0, kSkillLayer, kInfoCard, kClearColour, 720000, 220000)
                         .Pos(30000, 200000)
                         .Anchor(0, 0)
                         .TakeTouches();
  Sprite(0, layer + "_Bulb", layer, "bzsc-004").Pos(10000, -40000).Anchor(0, 0);
  KeyLabel(layer + "_Text", layer, "chapter004", 18)
      .Pos(35000, -35000)
      .Anchor(0, 0)
      .Outline(2000)
      .Colour("SC_050");
}

}  // namespace

void DrawFormationRow(Level level, Lineup lineup) {
  const IdList cards = AttackFormation();
  // Only a line-up with a friend hides a card, and only the one in slot 6.
  const auto is_friend = [lineup](Id slot) {
    return lineup == Lineup::kWithFriend && slot == kFriendSlot;
  };
  DrawSkillLayer();

  const Id last_slot = GetArraySize(cards);
  if (lineup != Lineup::kDummyBattle && !cards.empty()) {
    Node(kCheckFormationButton)
        .Keep(data::Friend_Index, is_friend(last_slot) ? kFriendSlot : last_slot + 1);
  }
  std::string last_frame;
  for (Id slot = 0; const Card card : cards) {
    // The slot advances inside the test, so a skipped card still uses up its number and the second
    // loop arrives at the same slots.
    if (is_friend(++slot)) continue;
    last_frame = HeadFrame(card);
    DrawHead(slot, card, last_frame, GetChapterLevelFieldType(level));
  }

  // Copied before the global is emptied, so that the presses below start from no choice but can
  // still repeat the old one.
  const IdList earlier_choice = global::MAGIC_SKILL_CARD_ARRAY.Ids();
  if (!earlier_choice.empty()) global::MAGIC_SKILL_CARD_ARRAY.Set(BoxList{});
  // Runs after all heads are drawn, because each skill button is centred by the width of the last
  // head's frame. If every card was skipped, that frame is empty, but no button is drawn either.
  for (Id slot = 0; const Card card : cards) {
    if (is_friend(++slot)) continue;
    DrawSkillButton(slot, card, PictureWidth(last_frame) / 2, level, earlier_choice);
  }
}

}  // namespace sortie::assault_ui
