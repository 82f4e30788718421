// The cards on the awards page. Those of the level's addition come face down and turn over.
#include <optional>

#include "base/lists.h"
#include "host/models.h"
#include "kit/card_tile.h"
#include "kit/forms.h"
#include "kit/item_tile.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "ui/BattleUI/settlement/awards_page.h"
#include "ui/BattleUI/settlement/feed_tile.h"

namespace sortie::battle_ui::settlement {
namespace {

// The tiles join this flow group as they are drawn, and one Arrange call at the end of DrawCardRow
// spaces them.
constexpr Id kCardGroup = 2;
// Counted from the row's own time: a face-down tile begins to shrink at 1200 ms, changes its
// picture at 1400 and is full size again at 1600.
constexpr Millis kTurnOver = 1400;
constexpr Millis kFlipTime = 200;

// One tile of the row. Whether eaten holds a value, not how large it is, decides if the card
// counts as fed, so a gain of 0 still differs from nothing.
struct WonCard {
  Card card;
  // The experience that it was fed; nothing for a card that is new.
  std::optional<double> eaten;
  // Starts the tile with the plain item frame and moves the head and texts that are drawn on it
  // after the turn.
  bool face_down = false;
};

// Takes the costume cards out of their list, so that they show only once.
std::vector<WonCard> CollectCards(const Addition& addition) {
  IdList cards = CardsIn(global::BATTLE_AWARD_CARD);
  // Taken before the fed and costume cards are appended, because the loop below tells the awarded
  // cards from the later ones by position alone.
  const std::size_t awarded = cards.size();
  AppendNew(cards, EatenCardsIn(global::BATTLE_EATED_CARD));
  Append(cards, global::WUZHUANG_TO_AWARD_CARD.Ids());
  global::WUZHUANG_TO_AWARD_CARD.Set(BoxList{});

  std::vector<WonCard> won;
  for (const Card card : cards) {
    won.push_back({card});
    // The card is already in the vector here, so size() is its place counted from 1. With 2
    // awarded cards the third entry gives 3 > 2 and is the first to receive an eaten value.
    if (won.size() > awarded) won.back().eaten = ExperienceIn(global::BATTLE_EATED_CARDEXP, card);
  }
  for (const Card card : addition.cards) won.push_back({.card = card, .face_down = true});
  for (const Card card : addition.eaten_cards) {
    // For these the amount is worked out from the card at generation 1 instead of being looked up
    // in BATTLE_EATED_CARDEXP.
    won.push_back({card, GetCardGenerateRewardExp(card, 1, kLevelCategory), true});
  }
  return won;
}

// DrawCardRow and TurnOver show this picture, and the head and level strip are placed by its size,
// so all of them have to ask here to stay aligned.
std::string FramePicture(Card card) {
  if (IsExperienceCard(card)) return std::string(kExperienceCardFrame);
  return GetRareResource(GetCardGenerationRare(card, 1), 4);
}

// Works at frame.time(), so on a tile that turns over the head appears only with the face. A
// centre of (50000, 60000) puts such a head at (35000, 47000).
void DrawHead(const Node& frame, const WonCard& won, double scale) {
  const Point2D centre = PictureCentre(FramePicture(won.card));
  Sprite(frame.time(), frame + "_Head", frame, WornPortrait(won.card))
      .Pos(won.face_down ? Point2D{centre.x - 15000, centre.y - 13000} : centre)
      .Z(10)
      .Scale(scale);
}

void DrawRoleCard(const Node& frame, const WonCard& won, Version version) {
  const Card card = won.card;
  const Id rarity = GetCardRare(card);
  OpenCardInfoOnClick(frame, card);
  DrawHead(frame, won, 60);
  const Node strip =
      DrawLevelStrip(frame, {PictureWidth(FramePicture(card)) / 2, 4000}, card, 0, version);
  DrawStripStars(strip, StarCount(card, rarity), GetCardGeneration(card));
  DrawRarityBadge(frame, rarity);
}

// The card's current experience already contains the feed, so the state before is found by
// subtraction. With 500 now and 200 eaten, the level before is the one that belongs to 300.
double FeedGain(Card card, double eaten) {
  const Id level_before =
      GetOwnedCardExceptFacultyLevelOnEarnExp(card, kLevelCategory, GetCardCurExp(card) - eaten);
  return FeedGainSince(card, level_before, ExperienceBefore(card, level_before, eaten));
}

// Draws growth only for a fed card. The gain shown is what the feed brought to a fed card, or what
// a new card would give when it is absorbed.
void DrawExperienceCard(const Node& frame, const WonCard& won, Version version) {
  frame.Keep(data::CardID, won.card).OnClick(MOUSE_SETTLEMENT_CARD_DETAIL);
  DrawHead(frame, won, 35);
  const FeedTile tile{.frame = frame,
                      .card = won.card,
                      .version = version,
                      .shift = won.face_down ? -15000.0 : 0,
                      .full_marks_frame = kExperienceCardFrame,
                      .own_class_icon_x = won.face_down ? 3000.0 : 0,
                      .gain_z = 50};
  if (won.eaten) tile.DrawGrowth();
  tile.DrawGain(won.eaten ? FeedGain(won.card, *won.eaten) : GetAbsorbeCapsuleExp(won.card));
}

// Returns the frame at the moment it shows its face.
Node TurnOver(const Node& frame, Card card, Text mark) {
  // The returned node carries the later time, and the caller must draw on it: anything drawn on
  // the frame passed in would show while the tile is still face down.
  frame.Scale(120);
  const Node turned = frame.After(kTurnOver);
  Sprite(frame.time(), frame + "_Icon", frame, mark)
      .Pos(PictureCentre(kPlainItemFrame))
      .RemoveAt(turned.time());
  // The squeeze has to start kFlipTime before the turn, so that the picture changes while the tile
  // is only 1 percent of its size.
  turned.After(-kFlipTime).Run({ScaleTo(kFlipTime, 1)});
  return turned.Picture(FramePicture(card)).Run({ScaleTo(0, 1), ScaleTo(kFlipTime, 100)});
}

}  // namespace

// Builds each tile completely before the next, in the order CollectCards gives: awarded, fed,
// costume, then the addition's cards.
IdList DrawCardRow(const AwardsPage& page, Millis time) {
  const Node row = Layer(time, kPage + "_CardLayer", kPage, kClearColour, ScreenWidth(), 0)
                       .Anchor(0, 0)
                       .Pos(0, ScreenHeight() / 2 + 6000);
  IdList drawn;
  for (const WonCard& won : CollectCards(page.addition)) {
    drawn.push_back(won.card);
    // The id was pushed just before, so the names count from _CardBase_1. The number also keeps
    // two tiles of the same card apart.
    Node frame = Button(time, Concat(row, "_CardBase_", drawn.size()), row,
                        won.face_down ? kPlainItemFrame : Text(FramePicture(won.card)))
                     .Pos(0, 0)
                     .InFlow(kCardGroup);
    // The frame is replaced by its later self, which delays all that the two draw functions below
    // put on it.
    if (won.face_down) frame = TurnOver(frame, won.card, page.addition.mark);
    if (IsExperienceCard(won.card)) {
      DrawExperienceCard(frame, won, page.version);
    } else {
      DrawRoleCard(frame, won, page.version);
    }
  }
  // Comes after the loop because the group must be full before its tiles can be spaced.
  row.Arrange(kCardGroup, kRowCentred, 20000);
  return drawn;
}

}  // namespace sortie::battle_ui::settlement
