/*
 * Turns the card and fund awards of a stage level or a produce rule into a row of tiles inside a
 * scroll view. Awards come from AwardsOfLevel or AwardsOfRule and go to DrawRewardStrip, which
 * sizes the view by their number, sorts them onto shelves and lays the shelves out in a fixed
 * order. The shelves share one running x, so an empty shelf takes no room. Hidden funds get no
 * tile, and a fund with several tags can get more than one, so the tiles need not match the
 * counted awards.
 */
#include "ui/AssaultUI/reward_strip.h"

#include <map>

#include "base/lists.h"
#include "host/cards.h"
#include "host/chapters.h"
#include "host/funds.h"
#include "host/production.h"
#include "protocol/game_ids.h"

namespace sortie::assault_ui {
namespace {

constexpr Tag kOtherTag = 82;
constexpr Tag kOrdinaryTag = 83;
constexpr Tag kMaterialTag = 1411;
constexpr Tag kSundryTag = 1710;

constexpr double kTilePitch = 85000;
// The content is measured in awards, whether or not they get a tile, and with room to spare.
constexpr double kRoomPerAward = 92000;
constexpr double kAwardsInView = 5;

// The awards by category. Only the rarities 2 to 4 have shelves that are shown.
struct Shelves {
  std::map<Id, IdList> cards;
  std::map<Id, IdList> costumes;
  IdList experience_cards;
  IdList advanced;
  IdList material;
  IdList ordinary;
  IdList other;
};

Awards Collect(const ResourceList& cards, const ResourceList& funds) {
  Awards awards;
  for (const ResourceStruct& card : cards)
    awards.cards.push_back(GetCapsuleFromResourceStruct(card));
  for (const ResourceStruct& fund : funds) AddOnce(awards.funds, GetFundFromResourceStruct(fund));
  return awards;
}

bool IsHidden(Fund fund) { return GetFundType(fund) == kHiddenType; }

// A bag item stands on the shelf of each of its tags, and a costume once for each card it dresses.
void ShelveFund(Shelves& shelves, Fund fund, const StripOptions& options) {
  const IdList tags = GetRoleFundTags(fund);
  // A material item is kept off the other shelf even if it also carries the tag for other items,
  // but only when the option gives material a shelf of its own.
  const bool is_material = options.shows_material && Contains(tags, kMaterialTag);
  const auto shelve_with_others = [&] {
    if (!is_material) AddOnce(shelves.other, fund);
  };
  if (GetFundType(fund) != kBagItemType) return shelve_with_others();

  // A bag item whose tags match none of these cases lands on no shelf and gets no tile, though it
  // still counts towards the width of the strip.
  for (const Tag tag : tags) {
    if (tag == kSeniorItemTag) shelves.advanced.push_back(fund);
    if (tag == kMaterialTag && is_material) shelves.material.push_back(fund);
    if (tag == kOrdinaryTag) shelves.ordinary.push_back(fund);
    // With sundries shown, an item tagged both 82 and 1710 comes here twice; AddOnce keeps it to
    // one tile.
    if (tag == kOtherTag || (tag == kSundryTag && options.shows_sundries)) shelve_with_others();
    if (tag != kCostumeTag) continue;
    for (const Card card : CostumeCards(fund)) {
      shelves.costumes[GetCardGenerationRare(card, 1)].push_back(fund);
    }
  }
}

Shelves Shelve(const Awards& awards, const StripOptions& options) {
  Shelves shelves;
  for (const Card card : awards.cards) {
    // Cards outside rarities 2 to 4 are not dropped: they go to the experience cards, which come
    // last. A costume of such a rarity gets a shelf that DrawTiles does not lay out.
    const Id rarity = GetCardGenerationRare(card, 1);
    (rarity >= 2 && rarity <= 4 ? shelves.cards[rarity] : shelves.experience_cards).push_back(card);
  }
  for (const Fund fund : awards.funds) {
    if (!IsHidden(fund)) ShelveFund(shelves, fund, options);
  }
  return shelves;
}

Node DrawScrollView(const Node& holder, const Awards& awards, double left) {
  const auto count = static_cast<double>(awards.cards.size() + awards.funds.size());
  const double height = PictureHeight(kStripFrame);
  const Node view(holder + kStripSuffix);
  // Three awards make the content 3 * 92000 + 15000 = 291000 wide, while the third tile starts at
  // 5000 + 2 * 85000 = 175000. Changing the tile pitch therefore means checking the room per award
  // too.
  CreateScrollView(0, view, holder, PictureWidth(kStripFrame) - 90000, height, kBlankPicture,
                   kRoomPerAward * count + 15000, height);
  view.Pos(left, 0);
  SetScrollViewDirection(0, view, 0);
  SetScrollViewShowZone(0, view, 1);
  if (count <= kAwardsInView) LockScrollViewDrag(0, view, true);
  return view;
}

void DrawTiles(const Node& view, Shelves shelves, const StripOptions& options) {
  double x = 5000;
  // The number restarts at 1 for each shelf while x runs on, so each shelf needs its own stem to
  // keep the node names apart. With a messenger at x 5000, the next tile stands at 90000.
  const auto lay_out = [&](Text stem, const IdList& rewards, auto draw, auto... look) {
    for (Id number = 0; const Id reward : rewards) {
      draw({view, stem, ++number, x, options.tiles}, reward, look...);
      x += kTilePitch;
    }
  };

  if (const Messenger& messenger = options.messenger; messenger.fund) {
    lay_out("_ewaiItemdaojuBottom", {*messenger.fund}, DrawMessengerTile, messenger.Waiting(),
            options.clock_under_frame);
  }
  lay_out("chengtouxiangbotton", shelves.cards[4], DrawCardTile);
  lay_out("_chengwuzhuangBottom", shelves.costumes[4], DrawCostumeTile);
  lay_out("_ItemgaojidaojuBottom", shelves.advanced, DrawItemTile, options.advanced_picture);
  lay_out("_ItemshachangzilidaojuBottom", shelves.material, DrawItemTile, kFramedFundIcon);
  lay_out("zitouxiangbotton", shelves.cards[3], DrawCardTile);
  lay_out("_ziwuzhuangBottom", shelves.costumes[3], DrawCostumeTile);
  lay_out("_putongzhuangBottom", shelves.ordinary, DrawItemTile, kFundIcon);
  lay_out("lantouxiangbotton", shelves.cards[2], DrawCardTile);
  lay_out("_lanwuzhuangBottom", shelves.costumes[2], DrawCostumeTile);
  lay_out("_qitawupingBottom", shelves.other, DrawItemTile, kFramedFundIcon);
  lay_out("_EXPCardBottom", shelves.experience_cards, DrawExperienceCardTile);
}

}  // namespace

Awards AwardsOfLevel(Level level) {
  return Collect(GetChapterLevelAward(level, kCardKind), GetChapterLevelAward(level, kFundKind));
}

Awards AwardsOfRule(ProduceRule rule) {
  // Rule 0 stands for no rule and gives empty awards, which still draw an empty strip.
  if (rule == 0) return {};
  return Collect(GetProduceLineAward(rule, kCardKind), GetProduceLineAward(rule, kFundKind));
}

void DrawRewardStrip(const Node& holder, Awards awards, const StripOptions& options) {
  // This has to happen before the scroll view is drawn, because the view is sized by the funds
  // that are left. Shelve skips hidden funds in either case.
  if (!options.counts_hidden_funds) std::erase_if(awards.funds, IsHidden);
  DrawTiles(DrawScrollView(holder, awards, options.left), Shelve(awards, options), options);
}

}  // namespace sortie::assault_ui
