// A card has gained its star: what rose, and a burst on the new star.
#include "base/lists.h"
#include "base/serial_params.h"
#include "host/figures.h"
#include "host/messages.h"
#include "kit/requests.h"
#include "protocol/forms.h"
#include "protocol/invoke_ids.h"
#include "ui/CardControlUI/names.h"
#include "ui/CardControlUI/presentation.h"
#include "ui/CardControlUI/star_up.h"
#include "ui/achievements.h"

namespace sortie::card_control_ui {
namespace {

constexpr UiMessageId UI_STAR_UP_RESULT_SHOWN{36807};

constexpr Text kResult = "StarUp_BackgroundPicture";
constexpr Text kBurst = "Main_InterfaceForm_Junior_RoundStarlizi";
// Late enough for the show to be over: a ninth row brings its last piece at 1632, and the burst is
// stopped at 3000. Longer effects need a later tap.
constexpr Millis kTapAllowed = 3200;

struct RowLayout {
  double spacing;
  // Leaves room for long names.
  bool wide_names;
};

// The pieces of a row come one after another, from left to right.
void DrawRise(const StarUpAttribute& attribute, double before, double after, int row,
              RowLayout layout) {
  // Rows follow each other by 100: row 1 starts at 800, row 3 at 1000. Within a row the lags reach
  // 32, so a row is complete before the next begins.
  const Millis start = 800 + (row - 1) * 100;
  const double x = ScreenWidth() / 2;
  const double y = TitleStripY() - 45000 - layout.spacing * (row - 1);
  // Each piece is made at once but hidden, and shown when its turn comes.
  const auto appear = [start](const Node& piece, Millis lag) {
    piece.Hide().At(start + lag).Show();
  };
  const auto label = [row](Text name, Text words) {
    return Label(0, Concat(kResult, name, row), kResult, words, 22);
  };

  appear(Sprite(0, Concat(kResult, "_shuxing", row), kResult, attribute.icon)
             .Pos(x + (layout.wide_names ? -20000 : 40000), y),
         0);
  // A wide name starts at `x` and runs to the right, with its icon moved 60000 to the left to make
  // room. A normal heading is centred in its column. The values stay in the same columns either
  // way.
  appear(layout.wide_names
             ? label("_shuxingText", attribute.Name()).Anchor(0, 50).Align(0).Pos(x, y)
             : label("_shuxingText", attribute.Heading()).Pos(x + 110000, y),
         8);
  appear(label("_weishengjishuxingzhi", IntToString(before)).Pos(x + 205000, y), 16);
  for (const Node& mark : PromoteMarks(kResult, row, {x + 258000, y})) appear(mark, 24);
  appear(label("_shengjihouishuxingzhi", IntToString(after)).Colour("SC_094").Pos(x + 335000, y),
         32);
}

// Works on the snapshot that ConfirmStarUp took before the training, read with the same call as
// the values of now, so the two can be compared.
void DrawRisenAttributes(Card card, Version version) {
  const std::vector<double> snapshot = global::Cardshuxing.Get().Numbers();
  const RowLayout layout =
      version == Version::kLive
          ? RowLayout{40000, Request(INVOKE_EXTRA_ATTRIBUTE_MODE).Primary().Bool()}
          : RowLayout{52000, false};
  int rows = 0;
  for (const StarUpAttribute& attribute : kStarUpAttributes) {
    // Positions rise through the array, so the first one beyond the snapshot ends the search. An
    // empty snapshot draws no rows.
    if (attribute.position > GetArraySize(snapshot)) break;
    const double before = getValue(snapshot, attribute.position);
    const double after = GetCardAttribute(card, attribute.id);
    // Only drawn rows are counted, so they close up: if attributes 1 and 4 rose, they take rows 1
    // and 2.
    if (after > before) DrawRise(attribute, before, after, ++rows, layout);
  }
}

void ReportGeneration(Id generation) {
  if (generation == 3) ui::ReportAchievement("TARVELLO_057");
  if (generation == 2) ui::ReportAchievement("TARVELLO_009");
}

void BurstOnNewStar(const Node& strip, Id stars, Id generation) {
  const Point2D centre{672000, PictureHeight(kTitleStripPicture) / 2};
  DrawStars(Holder(0, strip + "_textTR", strip).Pos(centre), strip, stars, generation,
            {2, kRowCentred, 0}, kLargeStars);

  const Node burst(kBurst, 300);
  CreateParticlelByResourceTag(burst.time(), burst, strip, "renwuxingxingshengji");
  // Finds the newest star from the middle of the row, which lies at (stars + 1) / 2. Of 5 stars
  // the fourth is one width right of the centre; of 6 the third is half a width left, which is why
  // the division is by 2.0. It counts on stars standing one picture width apart.
  burst.Pos(centre.x + (generation - (stars + 1) / 2.0) * PictureWidth(kLargeStars.lit), centre.y);
  SetParticleSystemStop(burst.time() + 2700, burst);
}

void ShowPortrait(const Node& strip, Model model) {
  // The holder hangs on the strip, so the strip's own height is taken off to reach the middle of
  // the screen.
  const Node holder =
      Holder(0, "StarUp_MeiBase", strip).Pos(ScreenWidth() / 4, ScreenHeight() / 2 - TitleStripY());
  const Node figure = LivingFigure("StarUp_RuanMei", holder, model, {}, 55);
  SetLive2dPhysicsOn(0, figure, true);
  RunLive2dExpression(1500, figure, 9, true, 100, 100);
}

// The card is kept on the button because the parameter is shared and may be set anew before the
// tap comes. The prompt, the tap area and the back key all wait for the same moment.
void AwaitTap(Version version) {
  PromptBar(kTapAllowed, kResult);
  const std::string button = kResult + "FullTransparentCloseButton";
  if (version == Version::kLive) PushBackButton(button, kTapAllowed);
  TapArea(button, kResult, kTapAllowed)
      .Keep(data::Card_ID, param::Card_ID.Get())
      .OnClick(MOUSE_STAR_UP_RESULT_CLOSE);
}

}  // namespace

void ShowStarUpResult(Version version) {
  const bool live = version == Version::kLive;
  const Card card = param::Card_ID.Int();
  const Id generation = GetCardGeneration(card);
  if (live) {
    SendMessageForUIDelay(0, UI_STAR_UP_RESULT_SHOWN);
    RequestSound(0, kFanfare);
  }
  // Comes before the other pieces, since they are placed in it or in its strip.
  FillScreen(Sprite(0, kResult, kJuniorForm, "zj-002")).Z(500);
  FillScreen(Sprite(0, kResult + "guangzhao", kResult, "sj-003"));
  DrawRisenAttributes(card, version);

  const Node strip = TitleStrip(kResult);
  if (live) ReportGeneration(generation);
  BurstOnNewStar(strip, MaximumGeneration(card, version), generation);
  ShowPortrait(strip, GetCardModelId(card));
  AwaitTap(version);

  // The snapshot has served its purpose once the rows are drawn. Cleared any earlier, it would
  // leave DrawRisenAttributes nothing to compare.
  global::Cardshuxing.Init(0);
  SendMessageForUIDelay(0, UI_REFRESH_FORMATION_SLOT);
}

void CloseStarUpResult() {
  for (const Text node : {kResult, kBurst, kStarUpPanel}) Node(node).Remove();
  // Puts the card back into the shared parameter before the detail screen is asked for.
  param::Card_ID.Set(ClickedNode().Kept(data::Card_ID));
  SendMessageForUIDelay(0, UI_OPEN_CARD_DETAIL);
  PopBackButton();
}

}  // namespace sortie::card_control_ui
