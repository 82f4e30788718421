// The left half of the result page: what became of the player's units.
#include <algorithm>
#include <optional>

#include "base/lists.h"
#include "host/challenge_records.h"
#include "host/formations.h"
#include "host/models.h"
#include "kit/card_tile.h"
#include "kit/chapter_modes.h"
#include "kit/styles.h"
#include "protocol/globals.h"
#include "protocol/node_data.h"
#include "ui/BattleUI/settlement/result_page.h"
#include "ui/BattleUI/settlement/result_row.h"

namespace sortie::battle_ui::settlement {
namespace {

// Only AddFriendRow enforces this limit; the other lists are drawn at the length they have.
constexpr std::size_t kMostRows = 6;
constexpr Tag kSpecialFrameTag = 752;
constexpr Id kMarriedTrend = 10;
constexpr double kTonePerBar = 100;

// The side icon with the rank mark and stars that hang from it.
struct Insignia {
  Model model;
  Id rarity;
  Id stars;
  Id lit_stars;
};

// The common form of a row, filled from the player's card, a battle record or a friend's unit, so
// that DrawUnit need not know the source. An empty insignia or tone means that part is not drawn.
struct OwnUnit {
  Appearance appearance = 0;
  // A card for the player's and recorded units, but an appearance for the friend.
  Appearance class_of = 0;
  Model model = 0;
  Id level = 0;
  std::string frame;
  std::optional<Insignia> insignia;
  std::optional<double> tone;
  // Stays 0 outside stage battles, as does the flag below.
  double experience_gained = 0;
  bool levelled_up = false;
};

// A medal that is worn has a frame of its own, and another when the bridal model is shown. In a
// record even a medal that is not worn keeps the special frame away.
std::string RowFrame(Card card, Id rarity, Model shown, Model bridal, bool from_record) {
  const StyleItems medals = ItemsOf(ModelStyle(shown), "MEDAL");
  // A ratio of 1 marks the medal as worn, and this case outranks the special tag and the rarity
  // frame.
  if (std::ranges::any_of(medals, [](StyleItem medal) { return medal.Ratio() == 1; })) {
    return shown == bridal ? "zdjs-055" : "hz-011";
  }
  const bool has_medal = from_record && !medals.empty();
  if (!has_medal && !GetCapsuleTypeTags(card, {kSpecialFrameTag}).empty()) return "zdjs-057";
  return GetRareResource(rarity, 3);
}

std::optional<Insignia> InsigniaOf(Card card, Id generation, Id stars, Id lit_stars) {
  // Experience cards carry no insignia, so their rows have no side icon, rank mark or stars.
  if (IsExperienceCard(card)) return std::nullopt;
  return Insignia{GetCardGenerateModelIDDetailed(card, generation), GetCardGenerationRare(card, 1),
                  stars, lit_stars};
}

OwnUnit PlayersCard(Card card, Version version) {
  OwnUnit unit{.appearance = GetCardGenerationUnitAppearance(card, 1),
               .class_of = card,
               .model = GetCardModelId(card),
               .level = GetCardLv(card),
               .tone = GetCardToneValue(card, 1)};
  const Id rarity = GetCardRare(card);
  // For kOld the frame follows from rarity alone, so neither medals nor marriage are looked up.
  if (version == Version::kOld) {
    unit.frame = GetRareResource(rarity, 3);
    unit.insignia =
        InsigniaOf(card, 1, GetCardGenerateMaxGenerate(card, 1), GetCardGeneration(card));
    return unit;
  }
  const Faculty marriage = GetCardGenerateTalentIDEx(card, 1, kMarriageCategory, kMarriedTrend);
  // The model that marriage alone would give. RowFrame compares it with the model shown to tell
  // whether the bridal one is on display.
  const Model bridal = GetCardGenerateModelIDDetailed(card, 1, {marriage});
  unit.frame = RowFrame(card, rarity, unit.model, bridal, false);
  unit.insignia = InsigniaOf(card, 1, StarCount(card, rarity), GetCardGeneration(card));
  return unit;
}

// Rebuilds the unit as it was in the recorded fight: `slot` counts from 1 and picks the same place
// in each of the record's parallel lists. Tone is left unset, so these rows get no tiredness bar.
OwnUnit RecordedCard(ScrambleRecord record, Id slot, Card card, Version version) {
  const Id generation = GetAbsorbeCapsuleGenerate(
      getValue(GetScrambleChallengeRecordSquenceCapsule(record, kAttackerSequence), slot));
  OwnUnit unit{
      .appearance = GetCardGenerationUnitAppearance(card, generation),
      .class_of = card,
      .level = getValue(GetScrambleChallengeRecordSquenceCapsuleLvList(record, kAttackerSequence),
                        slot)};
  const Id rarity = GetCardGenerationRare(card, generation);
  if (version == Version::kOld) {
    unit.model = GetCardGenerateModelIDDetailed(card, generation);
    unit.frame = GetRareResource(rarity, 3);
    unit.insignia = InsigniaOf(card, generation, GetCardGenerateMaxGenerate(card, 1), generation);
    return unit;
  }
  // Finds the talent a card had in one category by taking the recorded trend at its slot.
  const auto talent = [&](FacultyCategory category) {
    const IdList trends = GetScrambleChallengeRecordSquenceCapsuleFacultyTrendList(
        record, kAttackerSequence, category);
    return GetCardGenerateTalentIDEx(card, generation, category, getValue(trends, slot));
  };
  const Faculty marriage = talent(kMarriageCategory);
  const Model bridal = GetCardGenerateModelIDDetailed(card, generation, {marriage});
  // The skin joins the marriage here but not in `bridal`, so the two models are equal only when
  // the skin does not change the model.
  unit.model = GetCardGenerateModelIDDetailed(card, generation, {marriage, talent(kSkinCategory)});
  unit.frame = RowFrame(card, rarity, unit.model, bridal, true);
  // Both star counts are the recorded generation, so as many stars are lit as are drawn.
  unit.insignia = InsigniaOf(card, generation, generation, generation);
  return unit;
}

OwnUnit FriendsUnit() {
  // The friend is known by appearance and level only; insignia, tone and gain keep their empty
  // defaults.
  const Appearance appearance = global::FRIEND_RESOURCE_OUTLOOK.Int();
  return {.appearance = appearance,
          .class_of = appearance,
          .model = GetModelIDFromDetailedAppearance(appearance),
          .level = global::FRIEND_RESOURCE_LV.Int(),
          .frame = "zdjs-056"};
}

// Reads the state saved before the battle, whose lists follow the order of the cards in battle. If
// a card went from level 10 with 80 to level 11 with 30 and that level takes 100, it gained 100 +
// (30 - 80) = 50.
void CompareWithBeforeBattle(OwnUnit& unit, Card card, Id slot) {
  const Id level_before = getValue(global::GIRL_ARRAY_BEFOREPVE.Ids(), slot);
  const double experience_before = getValue(global::GIRLEXP_ARRAY_BEFOREPVE.List(), slot).Number();
  unit.experience_gained =
      GetCardGenerateLevelNeedExpFromLevel(card, GetCardGeneration(card), kLevelCategory,
                                           level_before, unit.level) +
      (GetCardCurExp(card) - experience_before);
  unit.levelled_up = unit.level > level_before;
}

// The friend takes the last row, which in a full formation is that of the last card.
void AddFriendRow(std::vector<OwnUnit>& units) {
  // The card that makes room is gone for DrawOwnRows too, so its gain does not count towards the
  // largest.
  if (units.size() >= kMostRows) units.pop_back();
  // The level-up marks are cleared from the remaining cards as well, though their gains are kept.
  for (OwnUnit& unit : units) unit.levelled_up = false;
  units.push_back(FriendsUnit());
}

std::vector<OwnUnit> OwnUnits(BattleKind kind, Version version) {
  std::vector<OwnUnit> units;
  if (kind == BattleKind::kRankedReplay) {
    const ScrambleRecord record = global::CURRENT_SCRAMBLE_ID.Int();
    for (const Card card :
         GetScrambleChallengeRecordSquenceCapsuleTypeList(record, kAttackerSequence)) {
      // The unit is not in the list yet, hence the + 1 to get a slot that counts from 1.
      units.push_back(RecordedCard(record, GetArraySize(units) + 1, card, version));
    }
    return units;
  }

  const IdList cards = kind == BattleKind::kRanked ? GetCapsuleListInFormation(kAttackFormation, 1)
                                                   : global::CARD_ARRAY_INBATTLE.Ids();
  for (const Card card : cards) {
    OwnUnit& unit = units.emplace_back(PlayersCard(card, version));
    // Here emplace_back has already grown the list, so its size is the slot itself. The reference
    // must not outlive this pass, since the next one may move the elements.
    if (kind == BattleKind::kStage) CompareWithBeforeBattle(unit, card, GetArraySize(units));
  }
  if (kind == BattleKind::kStage && version == Version::kLive &&
      ModeCodeOfLevel(global::CURRENT_PASSID.Int()) == "GATHER_MARK") {
    AddFriendRow(units);
  }
  return units;
}

bool WasDestroyed(Appearance appearance) {
  const Id position = PositionOf(global::LEFT_OUTLOOK.Ids(), appearance);
  // Position 0 means the appearance is not listed, and such a unit counts as not destroyed. The
  // two lists run in parallel.
  return position != 0 && getValue(global::LEFT_HPREMAIN.List(), position).Number() <= 0;
}

// Hidden until the awards page has moved the rows aside.
Node DrawTirednessBar(const Node& frame, double tone) {
  const Node bar = ProgressBar(0, frame + "_Tired", frame, "xztk-002", "xztk-003")
                       .Anchor(0, 100)
                       .Pos(5000, 2000)
                       .Fill(tone / kTonePerBar * 100)
                       .Hide();
  // Tone above one full bar goes on a second strip: 130 gives it 30 percent of its width.
  if (tone > kTonePerBar) {
    Sprite(0, bar + "_TheSecond", bar, "xztk-004")
        .Anchor(0, 0)
        .Pos(1000, 1000)
        .ScaleX((tone - kTonePerBar) / kTonePerBar * 100);
  }
  return bar;
}

void DrawInsignia(const ResultRow& row, const Insignia& insignia) {
  const Node icon = row.DrawSideIcon(row.frame + "_Icon", insignia.model)
                        .Pos(PictureWidth(kRowPicture) - 35000, PictureHeight(kRowPicture) - 20000);
  row.DrawRankMark(icon + "_TankRank", icon, insignia.rarity);
  const Node holder = StarHolder(icon + "_textTR", icon);
  // DrawStars makes these nodes outside the row, so each one is handed to the row's Shade.
  for (const Node& star :
       DrawStars(holder, icon, insignia.stars, insignia.lit_stars, kStarsCentred)) {
    row.Shade(star);
  }
}

void DrawUnit(const ResultRow& row, const OwnUnit& unit, Version version) {
  const double height = PictureHeight(kRowPicture);
  // Side, part and row number together keep the node names of different rows apart.
  const auto named = [&row](Text part) { return Concat(kOwnSide, part, row.number); };

  row.Picture(named("_head_"), GetModelHeadPic(unit.model))
      .Anchor(50, 0)
      .Pos(PictureWidth(kRowPicture) / 2, 5000);
  row.DrawClassIcon(named("_ourbattleshuxing_"), unit.class_of,
                    version == Version::kLive ? 8000 : 12000, version);
  row.DrawLevel(named("_LV_"), unit.level).Anchor(0, 0).Pos(27000, 2000);
  if (unit.levelled_up) {
    Sprite(0, row.frame + "_LvUp", row.frame, "zdjs-052").Anchor(0, 50).Pos(3000, height - 3000);
  }
  Label(0, named("_name_"), row.frame, GetNameFromDetailedAppearance(unit.appearance), 24)
      .Anchor(100, 50)
      .Pos(-10000, height / 2);
  if (unit.insignia) DrawInsignia(row, *unit.insignia);
}

}  // namespace

// Collects the units, draws a row for each in order, and leaves two results behind for later
// pages: the largest gain and the names of the tiredness bars.
void DrawOwnRows(BattleKind kind, Version version) {
  const Node side = SideLayer(kOwnSide, 10000);
  TextList tiredness_bars;
  double largest_gain = 0;
  for (Id number = 0; const OwnUnit& unit : OwnUnits(kind, version)) {
    const ResultRow row =
        ResultRow::Create(side, ++number, unit.frame, -170000, PictureHeight(kRowPicture),
                          WasDestroyed(unit.appearance));
    // Only units with a tone add a name, so the list can be shorter than the rows and its places
    // do not match row numbers.
    if (unit.tone) tiredness_bars.push_back(DrawTirednessBar(row.frame, *unit.tone).name());
    row.SlideBy(460000);
    DrawUnit(row, unit, version);
    largest_gain = std::max(largest_gain, unit.experience_gained);
  }
  // The largest single gain, not the sum: 50, 80 and 30 give 80. Battles other than stage battles
  // store 0.
  global::CURRENT_PASS_EXP.Set(largest_gain);
  // The bars are hidden at this point, so whoever shows them later needs their names from the side
  // layer.
  side.Keep(data::Tired_Array, tiredness_bars);
}

}  // namespace sortie::battle_ui::settlement
