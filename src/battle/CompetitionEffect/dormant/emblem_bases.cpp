// The older bases: no touch area or medal, and an emblem with the card's stars on the back.
#include "battle/CompetitionEffect/base_builder.h"
#include "battle/CompetitionEffect/board.h"
#include "battle/unit_model.h"
#include "host/cards.h"
#include "host/models.h"
#include "kit/card_tile.h"
#include "kit/styles.h"

namespace sortie::competition_effect::dormant {

using namespace battle;

namespace {

// Draws one star for each generation the card can reach, the reached ones first. With a highest of
// 5 and 3 reached, stars 1 to 3 use zdjs-049 and stars 4 and 5 zdjs-051. A highest of 0 draws
// none.
void LineUpStars(const Node& holder, Card card) {
  constexpr Id kStarGroup = 2;
  const Id highest = GetCardGenerateMaxGenerate(card, 1);
  const Id reached = GetCardGeneration(card);
  for (Id star = 1; star <= highest; ++star) {
    Sprite(holder.time(), Concat(holder, "Fightstar", star), holder,
           star <= reached ? "zdjs-049" : "zdjs-051")
        .Pos(0, 0)
        .InFlow(kStarGroup);
  }
  // The stars were all put at 0, 0, so they lie on top of each other until this spreads the group,
  // and it has to follow the loop.
  holder.Arrange(kStarGroup, kRowCentred, -5000);
}

// BuildBoard receives this as its back-face callback. The names of the parts are built on the
// unit's HP bar name, which keeps the emblems of different units apart.
void DrawEmblem(const Node& face, Unit unit) {
  const Millis time = face.time();
  const Appearance appearance = GetCompetitionUnitAppearanceId(unit);
  const std::string picture = SideMiniature(BaseModel(unit));
  const Node emblem = Sprite(time, HpBarName(unit) + "_Icon", face, picture)
                          .Anchor(50, 0)
                          .Pos(FaceWidth() / 2 + 10000, 17000);
  Sprite(time, emblem + "_TankRank", emblem,
         GetRareResource(GetRareFromUnitAppearance(appearance), 1))
      .Anchor(0, 0)
      .Pos(2000, 4000)
      .Scale(70);
  Sprite(time, emblem + "_TankType", emblem, RaceClassIcon(appearance))
      .Anchor(100, 0)
      .Pos(-2000, 2000);
  // The appearance id doubles as the card whose stars are counted.
  LineUpStars(Holder(time, emblem + "_textTR", emblem).Pos(20000, -5000), appearance);
}

}  // namespace

void BuildUnitBasesWithEmblems() {
  BuildBoard({.model_of = BaseModel,
              .fill_back_face = DrawEmblem,
              .base_z = 200,
              .hp_bar_z = 20,
              .detailed = false,
              .skips_ranked_battles = false});
}

}  // namespace sortie::competition_effect::dormant
