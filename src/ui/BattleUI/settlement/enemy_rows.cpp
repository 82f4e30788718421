// The right half of the result page: what became of the enemy's units.
#include "base/lists.h"
#include "host/formations.h"
#include "host/models.h"
#include "kit/card_tile.h"
#include "protocol/globals.h"
#include "ui/BattleUI/settlement/result_page.h"
#include "ui/BattleUI/settlement/result_row.h"

namespace sortie::battle_ui::settlement {
namespace {

constexpr Text kEnemyRowPicture = "zdjs-003";

// Level 0 stands for an unknown level, and DrawUnit then draws none.
struct Identity {
  Id level = 0;
  std::string name;
  Id generation = 0;
};

// Level and name are found through the appearance's place in ENEMY_OUTLOOK, but the generation
// through the row number, so ENEMY_GEN must follow the order of the rows.
Identity AsListedByHost(Appearance appearance, Id row) {
  const Id entry = PositionOf(global::ENEMY_OUTLOOK.Ids(), appearance);
  return {.level = getValue(global::ENEMY_LV.Ids(), entry),
          .name = getValue(global::ENEMY_NAME.Strings(), entry),
          .generation = getValue(global::ENEMY_GEN.Ids(), row)};
}

// In the replay of a record the right side is the player's own defence.
Identity AsDefender(Appearance appearance) {
  const IdList defence = GetCapsuleListInFormation(kDefenceFormation, 1);
  // Without a defence formation only the name can be found, from the appearance; level and
  // generation stay 0.
  if (defence.empty()) return {.name = GetNameFromDetailedAppearance(appearance)};
  // The first card with this appearance wins. If none matches, the result is empty: no name, no
  // level and generation 0.
  for (const Card card : defence) {
    if (GetCardUnitAppearance(card) == appearance) {
      return {GetCardLv(card), GetCardName(card), GetCardGeneration(card)};
    }
  }
  return {};
}

// The combat-data panel reads these.
void PublishDefenceGenerations(const IdList& appearances) {
  const IdList defence = GetCapsuleListInFormation(kDefenceFormation, 1);
  // Leaves ENEMY_GEN as it was instead of replacing it with an empty list.
  if (defence.empty()) return;
  IdList generations;
  // The result follows the order of the formation, not of the appearances, and a card whose
  // appearance occurs twice is entered twice.
  for (const Card card : defence) {
    for (const Appearance appearance : appearances) {
      if (GetCardUnitAppearance(card) == appearance) generations.push_back(GetCardGeneration(card));
    }
  }
  global::ENEMY_GEN.Set(generations);
}

// Returns the pair that GetModelIDFromDetailedAppearance takes to pick the model, marriage talent
// first and skin talent second.
IdList WornTalents(Appearance appearance, Id row, BattleKind kind) {
  const auto talents = [appearance](Id marriage_trend, Id skin_trend) -> IdList {
    return {GetCardGenerateTalentIDEx(appearance, 1, kMarriageCategory, marriage_trend),
            GetCardGenerateTalentIDEx(appearance, 1, kSkinCategory, skin_trend)};
  };
  // Outside a ranked battle the trends are those currently set for the appearance. A ranked battle
  // takes the opponent's own talents from ENEMY_APPEARANCE_SKILL instead.
  if (kind != BattleKind::kRanked) {
    return talents(GetCurCardTalentCategoryTrend(appearance, kMarriageCategory),
                   GetCurCardTalentCategoryTrend(appearance, kSkinCategory));
  }
  const IdList listed = getValue(global::ENEMY_APPEARANCE_SKILL.List(), row).Ids();
  // A row without listed talents falls back on the trends 10 and 100; from a longer list only the
  // first two entries are used.
  return listed.empty() ? talents(10, 100) : IdList{getValue(listed, 1), getValue(listed, 2)};
}

// The version is tested first, so the old one shows the maximum for generation 1 in every kind of
// battle. In the live version only the replay of a record counts stars from the card's rarity.
Id EnemyStars(Appearance appearance, Id generation, BattleKind kind, Version version) {
  if (version == Version::kOld) return GetCardGenerateMaxGenerate(appearance, 1);
  if (kind == BattleKind::kRankedReplay) return StarCount(appearance, GetCardRare(appearance));
  return generation;
}

// Draws one unit on a finished row. Identity is chosen by the kind of battle, while the version
// decides on talents, stars and the class icon's place.
void DrawUnit(const ResultRow& row, Appearance appearance, BattleKind kind, Version version) {
  const bool live = version == Version::kLive;
  // Measures kRowPicture, not the enemy's own row picture, so the places below depend on that
  // picture's size.
  const double width = PictureWidth(kRowPicture);
  const double height = PictureHeight(kRowPicture);
  const Identity identity = kind == BattleKind::kRankedReplay
                                ? AsDefender(appearance)
                                : AsListedByHost(appearance, row.number);
  const Model model = GetModelIDFromDetailedAppearance(
      appearance, live ? WornTalents(appearance, row.number, kind) : IdList{});
  const auto named = [&row](Text owner, Text part) { return Concat(owner, part, row.number); };

  // The negative scale mirrors the portrait, as it does the side icon further down.
  row.Picture(named(kEnemySide, "_head_"), GetModelHeadPic(model))
      .ScaleX(-100)
      .Anchor(50, 0)
      .Pos(width / 2, 5000);
  row.DrawClassIcon(named(kOwnSide, "_enemybattleshuxing_"), appearance,
                    width - (live ? 23000 : 27000), version);
  if (identity.level != 0) {
    row.DrawLevel(named(kEnemySide, "_LV_"), identity.level)
        .Anchor(100, 0)
        .Pos(width - 27000, 2000);
  }
  Label(0, named(kEnemySide, "_name_"), row.frame, identity.name, 24)
      .Anchor(0, 50)
      .Pos(width + 10000, height / 2)
      .Outline(2000);

  const Node icon =
      row.DrawSideIcon(named(row.frame, "_Icon"), model).Pos(35000, height - 15000).ScaleX(-100);
  row.DrawRankMark(named(icon, "_TankRank"), icon, GetRareFromUnitAppearance(appearance));
  const Node holder = StarHolder(named(icon, "_textTR"), icon);
  DrawStars(holder, holder, EnemyStars(appearance, identity.generation, kind, version),
            identity.generation, kStarsCentred);
}

}  // namespace

// The rows follow RIGHT_OUTLOOK, and their numbers are also the places read from RIGHT_HPREMAIN
// and, through DrawUnit, from the other enemy lists.
void DrawEnemyRows(BattleKind kind, Version version) {
  const IdList appearances = global::RIGHT_OUTLOOK.Ids();
  if (kind == BattleKind::kRankedReplay && version == Version::kLive) {
    PublishDefenceGenerations(appearances);
  }
  const Node side = SideLayer(kEnemySide, 550000);
  for (Id number = 0; const Appearance appearance : appearances) {
    // The increment happens inside this lookup, so the first unit reads entry 1 and its row is
    // number 1. It has to stay ahead of Create, which uses the new number.
    const bool destroyed = getValue(global::RIGHT_HPREMAIN.List(), ++number).Number() <= 0;
    const ResultRow row = ResultRow::Create(side, number, kEnemyRowPicture, 570000,
                                            PictureHeight(kEnemyRowPicture), destroyed);
    row.SlideBy(-460000);
    DrawUnit(row, appearance, kind, version);
  }
}

}  // namespace sortie::battle_ui::settlement
