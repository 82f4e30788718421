// A new card's figure fades in and comes close.
#include "ui/CardControlUI/reveal.h"

#include <algorithm>

#include "host/figures.h"
#include "host/messages.h"
#include "host/models.h"
#include "kit/card_tile.h"
#include "kit/forms.h"
#include "kit/guide.h"
#include "kit/requests.h"
#include "kit/styles.h"
#include "ui/CardControlUI/names.h"
#include "ui/CardControlUI/presentation.h"
#include "ui/CardControlUI/star_up.h"
#include "ui/achievements.h"

namespace sortie::card_control_ui {
namespace {

constexpr UiMessageId UI_CARD_REVEALED{44102};
constexpr Tag kRevealedCardTag = 2201;
constexpr Id kHighestRarity = 4;
constexpr Millis kTapAllowed = 3500;

struct Collection {
  Text achievement;
  double size;
};
constexpr Collection kCollections[] = {
    {"TARVELLO_058", 50}, {"TARVELLO_059", 100}, {"TARVELLO_060", 150}, {"TARVELLO_061", 200}};
constexpr double kSmallestCollection = 4;

// Places are percentages of the screen.
struct Sparkle {
  double x, y, scale;
};
constexpr Sparkle kEarlySparkles[] = {{8, 82, 100}, {14, 30, 70}, {26, 62, 60},  {33, 12, 90},
                                      {44, 90, 80}, {58, 20, 60}, {67, 72, 100}, {78, 42, 70},
                                      {88, 88, 80}, {93, 16, 90}};
constexpr Sparkle kLateSparkles[] = {{5, 52, 80},  {11, 10, 90}, {21, 92, 70}, {30, 40, 100},
                                     {40, 70, 60}, {52, 6, 80},  {62, 94, 70}, {73, 24, 100},
                                     {82, 66, 60}, {96, 56, 90}};

void ReportNewCard(Card card) {
  param::label.Set(kRevealedCardTag);
  SendMessageForUIDelay(0, UI_CARD_REVEALED);
  if (MaximumGeneration(card) == 3) ui::ReportAchievement("TARVELLO_007");

  const auto roles = static_cast<double>(
      std::ranges::count_if(GetSelfCard(), [](Card owned) { return !IsExperienceCard(owned); }));
  if (roles < kSmallestCollection) return;
  // Sizes must rise, since the first one not yet exceeded is reported: 73 cards go to the goal of
  // 100, and 50 cards still to that of 50. Over 200 nothing is reported. Experience cards were
  // left out of the count.
  for (const auto& [achievement, size] : kCollections) {
    if (roles <= size) return ui::ReportAchievement(achievement, roles, size);
  }
}

void AwaitTap(Card card, Version version) {
  const Node tap_area = TapArea(kRevealLayer + "_closeBtn", kRevealLayer)
                            .Z(kTapAreaZ)
                            .Keep(data::TYPE, kAcquiredCard)
                            .Keep(data::Card_ID, card);
  tap_area.At(kTapAllowed).OnPress(MOUSE_REVEAL_CONTINUE);
  if (version == Version::kLive) {
    SendMessageForUIDelay(kTapAllowed, UI_BACK_KEY_UNLOCK);
    // One millisecond after the unlock above, so that the back key is free before this button is
    // put on it.
    PushBackButton(tap_area, kTapAllowed + 1);
  } else if (!NoviceStepIsOpen(kFirstCardsSeenStep)) {
    Button(0, kRevealLayer + "_closeiconBtn", kRevealLayer, "zdjm-007")
        .Pos(ScreenWidth() - 150000, ScreenHeight() - 100000)
        .Z(kTapAreaZ)
        .Keep(data::Card_ID, card)
        .OnPress(MOUSE_REVEAL_CONTINUE);
  }
}

// `cover` takes touches from the start and also carries the particles. The white flash rises from
// 50 to 254 in 300 ms and is gone after another 300.
void FlashAtCloseUp() {
  const Node cover =
      FullScreen(0, kRevealLayer + "_Blackditu", kRevealLayer, kClearColour).TakeTouches();
  const Node particles(kSeniorForm + "_Cannon1", kCloseUp);
  CreateParticlelByResourceTag(kCloseUp, particles, cover, "renwuchuxianer");
  particles.Pos(ScreenCentre());
  FullScreen(kCloseUp, kSeniorForm + "_CardCompoundOne_White", kRevealLayer, "IC_002")
      .TakeTouches()
      .Opacity(50)
      .Run({FadeTo(300, 254), FadeTo(300, 0)});
}

// The reference fixes the count at ten, so a list of another length does not compile. Numbers
// start at 1 in each call, and `group` keeps the names of two calls apart.
void ScatterSparkles(Text group, const Sparkle (&sparkles)[10], Millis start) {
  for (int number = 0; const auto& [x, y, scale] : sparkles) {
    Sprite(0, Concat(kRevealLayer, group, ++number), kRevealLayer, "djbb-016")
        .Pos(ui::OnScreen(x, y))
        .Scale(scale)
        .Opacity(0)
        .At(start)
        .Run({FadeTo(500, 255), FadeTo(500, 0), Forever()});
  }
}

void GlowForHighestRarity(Card card) {
  if (!Node(kSeniorForm + "_BigBuildingBG").Exists() || GetCardRare(card) != kHighestRarity) return;
  const Node sun =
      Sprite(0, kRevealLayer + "_Sun", kRevealLayer, "ddk-002").Pos(ScreenCentre()).Opacity(0);
  // This rise ends at 500 + 500 + 500 = 1500 ms at full opacity, just when the endless swing below
  // takes over.
  sun.At(kFigureAppears).Run({FadeTo(500, 200), FadeTo(500, 255)});
  sun.At(1500).Run({FadeTo(500, 150), FadeTo(500, 200), Forever()});
  // Both groups swing with a period of 1000 ms and start 500 ms apart, so one brightens while the
  // other fades.
  ScatterSparkles("_StarOne", kEarlySparkles, 500);
  ScatterSparkles("_StarTwo", kLateSparkles, 1000);
}

// Portrait and figure hang from the mask, and the mask from the base, so fading the base in brings
// up either. An experience card returns early with only its portrait.
void ShowFigure(Card card) {
  constexpr Point2D kPlace{500000, 288000};
  const Node base("_MeiBase");
  const Node mask("_MeiBase_Image");
  CreateMaskedSprite(0, base, kRevealLayer, "", "");
  base.Pos(ScreenCentre()).Opacity(0).At(kFigureAppears).Run({FadeTo(500, 200), FadeTo(500, 255)});
  SetMask(0, mask, base, "zdcj-001");
  if (IsExperienceCard(card)) {
    Sprite(0, mask + "_Head", mask, WornPortrait(card)).Pos(kPlace);
    return;
  }

  const Model model = GetCardModelId(card);
  const Node figure = LivingFigure("_RuanMei", mask, model, kPlace, 38);
  RunLive2dExpression(0, figure, 1, true, 100, 100);
  SetLive2dPhysicsOn(0, figure, true);
  RunLive2dExpression(kTapAllowed, figure, 3, true, 100, 100);
  // Heads sit in different places from model to model, so the close-up allows for the style's
  // offset: a `face` of (10000, 20000) sends the figure to (470000, 390000).
  const Point2D face = LastItem(ModelStyle(model), "Head_Center").Offset();
  figure.At(kCloseUp).Run({MoveTo(300, 480000 - face.x, 370000 + face.y)}).Run({ScaleTo(300, 250)});
}

// Only the live version locks the back key, and AwaitTap then schedules the unlock, so the two
// belong together. The layer must be made before the calls that follow it, which hang their nodes
// from it.
void PlayReveal(Card card, Version version) {
  const bool live = version == Version::kLive;
  if (live) SendMessageForUIDelay(0, UI_BACK_KEY_LOCK);
  param::Card_ID.Set(card);
  Node(kOpeningLayer).Remove();
  if (live) ReportNewCard(card);

  FillScreen(Sprite(0, kRevealLayer, kSeniorForm, GetRareResource(GetCardRare(card), 8)));
  AwaitTap(card, version);
  FlashAtCloseUp();
  if (live) GlowForHighestRarity(card);
  ShowFigure(card);
  RequestSound(0, kFanfare);
  FlyNameBannerBy(card, version);
  RaiseGreeting(card, version);
  if (live) OfferVoiceActors(card);
  PromptBar(kTapAllowed, kRevealLayer);
}

}  // namespace

// Shows only the first card of the array, and nothing for an empty one. What PlayReveal schedules
// falls between the two SetQueuePRI calls, so a return between them would leave the acquisition
// queue selected.
void RevealCard(Version version) {
  const IdList cards = param::Card_Array.Ids();
  SetQueuePRI(kAcquisitionQueue);
  if (!cards.empty()) PlayReveal(cards.front(), version);
  SetQueuePRI("");
}

}  // namespace sortie::card_control_ui
