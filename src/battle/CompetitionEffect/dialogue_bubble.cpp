// The attacker's line before a duel or a feature shot, and the figures loaded while it shows.
#include "battle/CompetitionEffect/duel.h"
#include "battle/close_up.h"
#include "battle/figure.h"
#include "battle/playback.h"
#include "battle/unit_base.h"
#include "battle/unit_model.h"
#include "host/models.h"
#include "kit/styles.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_effect {
namespace {

using namespace battle;

constexpr Text kRoot = "Battle_Dialogue_BackgroundPicture";
constexpr Millis kPreloadTime = 100;

// Holds what differs between the two bubbles, so that Speak and its helpers can serve both with
// one flow.
struct Staging {
  // Chooses the model for the attacker and, when close-ups are preloaded, for the target as well.
  Model (*model_of)(Unit);
  // From the bubble's left end on the obverse side, from its right end on the reverse side.
  double obverse_name_inset;
  double reverse_name_inset;
  bool centres_name;
  bool mirrors_head;
  // When set, Preload copies Main_Role to ROLL_MAIN_ROLE for a roll.
  bool notes_main_target;
};

constexpr Staging kCurrent{WornModel, 168000, 428000, false, true, true};
constexpr Staging kOlder{BaseModel, 265000, 265000, true, false, false};

// The size is that of the side's picture. The helpers need it to measure from the right end or
// from the top.
struct Bubble {
  Node node;
  Side side;
  double width;
  double height;
};

Bubble OpenBubble(Side side) {
  const Text picture = side.Pick<Text>("dhjm-008", "dhjm-009");
  // Everything in the bubble hangs from this holder, so it comes first, and removing it later
  // takes the whole bubble away.
  Holder(0, kRoot, kPlayBase).Pos(0, 0).Anchor(0, 0).Z(900);
  const Node node = Sprite(0, kRoot + "_Circle", kRoot, picture);
  // The bubble sits 1000 inside its side's screen edge, left for obverse and right for reverse,
  // and is anchored on that same end so that it extends inwards.
  node.Pos(side.Pick(1000.0, ScreenWidth() - 1000), 0).Anchor(side.Pick(0, 100), 0);
  return {node, side, PictureWidth(picture), PictureHeight(picture)};
}

void ShowHead(const Bubble& bubble, Model model, const Staging& staging) {
  const std::string picture = HeadSquare(model);
  const Point2D centre = PictureCentre(picture);
  const Node head = Sprite(0, kRoot + "_Head", bubble.node, picture);
  // On the reverse side the place is mirrored from the right end, then nudged. With a width of
  // 600000 and a centre at 80000, x is 534000.
  head.Pos(bubble.side.Pick(centre, {bubble.width - centre.x + 14000, centre.y + 2000}));
  // A negative horizontal scale flips the picture. The obverse side keeps it as drawn.
  if (bubble.side == kReverse && staging.mirrors_head) head.ScaleX(-100);
}

// A unit with a style of its own goes by its nickname or by no name at all.
std::optional<std::string> SpeakerName(Unit unit) {
  const Appearance appearance = GetCompetitionUnitAppearanceId(unit);
  const Style style = GetAppearaceArrangedStyleId(appearance);
  // A style without items counts as no style, and the unit goes by its ordinary name. An empty
  // result makes Speak leave the label out.
  if (GetArrangedStyleItemCount(style) == 0) return GetNameFromDetailedAppearance(appearance);
  if (const StyleItem nickname = FirstItem(style, "NICK_NAME")) return nickname.Words();
  return std::nullopt;
}

// The x is the middle of the name if the staging centres it, and otherwise its left edge. On the
// reverse side the current staging therefore starts the name 428000 from the bubble's right end.
void ShowName(const Bubble& bubble, Text name, const Staging& staging) {
  Label(0, kRoot + "_NakeName", bubble.node, name, 26)
      .Pos(bubble.side.Pick(staging.obverse_name_inset, bubble.width - staging.reverse_name_inset),
           139000)
      .Colour(bubble.side.Pick<Text>("IC_054", "IC_024"))
      .Anchor(staging.centres_name ? 50 : 0, 0)
      .Align(staging.centres_name ? 1 : 0);
}

void ShowLine(const Bubble& bubble, Model model) {
  // The line is drawn at random for each bubble. It is anchored at its top, 50000 below the
  // bubble's top, so longer text wraps downwards.
  Label(0, kRoot + "_duihaukuangText", bubble.node, RandomLine(model, voice::kBattleCry), 26)
      .Pos(bubble.side.Pick(185000, 250000), bubble.height - 50000)
      .Anchor(0, 100)
      .Align(0)
      .TextBox(450000);
}

// Builds the unit's close-up ahead of need under the node names that CloseUp gives, parents before
// children. Opacity 0 keeps it out of sight.
void PreloadCloseUp(Unit unit, Model model) {
  const CloseUp nodes(unit);
  CreateMaskedSprite(kPreloadTime, nodes.base, kImageBase, "", "");
  Node(nodes.base, kPreloadTime).Opacity(0);
  Holder(kPreloadTime, nodes.image, nodes.base);
  CreateHeadRole2(kPreloadTime, nodes.figure, nodes.image, model, 0, 0, 40);
}

void PreloadCutIn(Model model) {
  Layer(kPreloadTime, kCutInLayer, kPlayBase, "IC_014", ScreenWidth(), ScreenHeight()).Hide();
  const Id count = param::proload_num.Int();
  // Figures are numbered from 1 up to proload_num. A count of zero leaves just the hidden layer.
  for (Id number = 1; number <= count; ++number) {
    const CutInFigure nodes(number);
    CreateMaskedSprite(kPreloadTime, nodes.mask, kCutInLayer, "", "");
    Node(nodes.mask, kPreloadTime).Hide();
    Holder(kPreloadTime, nodes.holder, nodes.mask);
    CreateHeadRole2(kPreloadTime, nodes.figure, nodes.holder, model, 0, 0,
                    param::proload_rate.Number());
  }
}

// A roll loads the close-ups of attacker and target, and for a footman's shot the attacker's
// cut-in too. A feature shot loads only the cut-in, and other effects load nothing.
void Preload(Unit attacker, Model model, const Staging& staging) {
  const EffectType type = CurrentEffectType();
  if (type == EffectType::kRoll) {
    if (staging.notes_main_target) global::ROLL_MAIN_ROLE.Set(param::Main_Role.Get());
    const Unit target = param::Main_Role.Int();
    PreloadCloseUp(attacker, model);
    PreloadCloseUp(target, staging.model_of(target));
    if (IsFootmanShot()) PreloadCutIn(model);
  } else if (type == EffectType::kFeature) {
    PreloadCutIn(model);
  }
}

void Speak(const Staging& staging) {
  const QueueScope queue;
  const Unit attacker = param::source_role.Int();
  const Model model = staging.model_of(attacker);
  const Bubble bubble = OpenBubble(SideOf(attacker));
  ShowHead(bubble, model, staging);
  if (const auto name = SpeakerName(attacker)) ShowName(bubble, *name, staging);
  ShowLine(bubble, model);
  // Only the bubble is timed for removal. The preloaded nodes hang from kImageBase and kPlayBase,
  // outside this root, so they outlast it.
  Node(kRoot).RemoveAt(global::BATTLE_DIALOGUE_TIME.Number());
  Preload(attacker, model, staging);
}

}  // namespace

void DialogueCloseUp() { Speak(kCurrent); }
void dormant::DialogueCloseUp() { Speak(kOlder); }

}  // namespace sortie::competition_effect
