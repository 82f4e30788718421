// The generator swallows the item and answers with a line; the last tap leads back to the screen.
#include <algorithm>

#include "base/lists.h"
#include "base/numbers.h"
#include "host/battle_flow.h"
#include "host/messages.h"
#include "host/models.h"
#include "kit/item_tile.h"
#include "kit/motion.h"
#include "kit/requests.h"
#include "kit/styles.h"
#include "protocol/forms.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "protocol/ui_messages.h"
#include "ui/BuildingUI/feeding/feeding.h"
#include "ui/purchase.h"

namespace sortie::building_ui::feeding {
namespace {

// How long the item takes to vanish. The answer comes then.
constexpr Millis kSwallowed = 1000;
// The written lines and the voice are both looked up under this model, which keeps what is read
// and what is heard together.
constexpr Model kSpeaker = 11326;

// Takes the last cost of the rule as the item that was fed. The three runs on the plate play at
// the same time: while it fades, it shrinks from 150 to 100 and moves down to the left, towards
// the generator.
void SwallowItem(ProduceRule rule) {
  const ResourceList costs = ui::CostsOf(rule);
  const Fund item = costs.empty() ? kNoFund : GetFundFromResourceStruct(costs.back());
  const Node plate = Sprite(0, kResult + "_FeedItem_Button", kResult, kItemPlate)
                         .Pos(OnScreen(50, 68))
                         .Scale(150)
                         .Z(110);
  const std::vector<Node> pieces = DrawFeedItem(plate, item);
  plate.Run({FadeOut(kSwallowed)})
      .Run({ScaleTo(kSwallowed, 100)})
      .Run({MoveBy(kSwallowed, -200000, -120000)});
  // DrawFeedItem hands these pieces back for this purpose: they fade in step with the plate, while
  // the plate alone is moved and scaled.
  for (const Node& piece : pieces) piece.Run({FadeOut(kSwallowed)});
}

// Stores the awards on the result's root for the tap that shows them. The two lists run in
// parallel, so the amount at a position belongs to the fund at the same position; no awards leave
// both empty.
void KeepAwards(const Node& root) {
  IdList funds;
  std::vector<double> amounts;
  for (const ResourceStruct& award : GetCompetitionAward(kFundKind)) {
    funds.push_back(GetFundFromResourceStruct(award));
    amounts.push_back(GetValueFromResourceStruct(award));
  }
  root.Keep(data::LIST, funds).Keep(data::LISTNUM, amounts);
}

// The tag that says how the feed was taken.
Tag ResultLabel(ProduceRule rule) {
  constexpr Tag kNoLabel = 4708;
  IdList tags = GetProduceRuleTags(rule);
  // The last tag that remains is the label, so this one must go first. Tags ending in 4708 would
  // otherwise yield 4708 instead of the tag before it.
  std::erase(tags, kNoLabel);
  return Last(tags);
}

// A label has lines only if it is listed as a sub tag in the style below. For any other the list
// is empty, and Reply then gives no words, voice or new expression.
IdList LinesFor(Tag label) {
  constexpr Style kSpokenLabels = 231;
  if (std::ranges::count(ItemsOf(kSpokenLabels), label, &StyleItem::SubTag) == 0) return {};
  return GetDialogueGroupWithModelPorpertyTag(kSpeaker, label);
}

// The two sets take turns, each the mirror image of the other.
void TwinkleStars() {
  constexpr Point2D kPlaces[] = {{6, 82},  {14, 48}, {21, 91}, {33, 66}, {42, 24},
                                 {55, 88}, {63, 41}, {72, 73}, {84, 17}, {91, 58}};
  // One cycle lasts a second, half of it brightening and half fading. The second set starts half a
  // second after the first, so one brightens while the other fades.
  const auto star = [](Millis start, Text name, Point2D place) {
    Sprite(0, name, kResult, "djbb-016")
        .Pos(place)
        .Opacity(0)
        .At(start)
        .Run({FadeTo(500, 255), FadeTo(500, 0), Forever()});
  };
  for (Id number = 1; const Point2D place : kPlaces) {
    star(500, Concat(kResult, "_StarOne", number), OnScreen(place.x, place.y));
    // Mirrors the place across the middle of the screen: the star at 6, 82 has its partner at 94,
    // 82.
    star(1000, Concat(kResult, "_StarTwo", number), OnScreen(100 - place.x, place.y));
    ++number;
  }
}

// "No_Ran" makes the host speak the very line that the bubble shows.
void Speak(Tag label, Id line) {
  param::Ran_Index.Set(line);
  param::Type_Str.Set("No_Ran");
  param::Model_ID.Set(kSpeaker);
  param::Attri_Label.Set(label);
  // The params above go with this message, so they must be set before it is sent. The delay lets
  // the voice start together with the bubble.
  SendMessageForUIDelay(kSwallowed, UI_PLAY_VOICE);
}

// Returns the words; "" when the generator has none for the label.
std::string Reply(const Node& figure, Tag label) {
  const IdList lines = LinesFor(label);
  if (lines.empty()) return "";
  const Id line = ToId(random(1, GetArraySize(lines)));
  const std::string expression =
      getValue(TextList{"xnhd-013", "xnhd-014", "xnhd-015", "xnhd-016"}, line);
  if (!expression.empty()) figure.At(kSwallowed).Picture(expression);
  // Unlike every other voice it also speaks for a player who never touched the switch.
  if (GetStorageKeyValue("Voice") != "Off") {
    Speak(label, line);
    // Stars accompany only the third line and later ones, and only while the voice is on.
    if (line > 2) TwinkleStars();
  }
  return GetTextWithDialogueStyleId(getValue(lines, line));
}

// An empty reply still gets its bubble, just without words. Its Z of 60 puts it below the figure
// at 100 and the plate at 110.
void ShowBubble(Text words) {
  constexpr Text kPicture = "xnhd-012";
  const Node bubble =
      Sprite(kSwallowed, kSpeechBubble, kResult, kPicture).Pos(OnScreen(62, 62)).Z(60);
  Label(kSwallowed, bubble + "_LineLabel", bubble, words, 24)
      .TextBox(300000)
      .Pos(PictureCentre(kPicture));
}

void ReturnToScreen() {
  const Fund item = global::EAT_LAST_ITEM.Int();
  const double cost = global::EAT_LAST_ITEM_COST.Number();
  if (item != kNoFund && cost > 0) {
    // Serves the same item again while the player still owns enough of it. With a cost of 10 and 9
    // left, both remembered values are cleared and the screen opens with an empty slot.
    if (getFundValue(item) >= cost) {
      // Only the item and its cost are remembered, so the rule is looked up again. It has to be
      // set before ServeItem, which leaves that param alone.
      if (const std::optional<Meal> meal = MealOf(item)) param::produce_line.Set(meal->rule);
      return ServeItem(item, cost);
    }
    global::EAT_LAST_ITEM.Set(kNoFund);
    global::EAT_LAST_ITEM_COST.Set(0);
  }
  // The item of an earlier message would travel along otherwise.
  param::item.Set(kNoFund);
  SendMessageForUIDelay(0, UI_FEEDING_OPEN);
}

}  // namespace

void BlinkTapPrompt(Millis time) {
  // Belongs to the result, so it disappears when Continue removes that node.
  Sprite(time, kTapPrompt, kResult, "sj-001")
      .Pos(OnScreen(82, 8))
      .Run({FadeIn(500), FadeOut(500), Forever()});
}

// Covers the feeding screen, at Z 510 over its 500, and starts everything that happens after a
// feed. The item vanishes during the first second; face, voice, bubble and tap prompt are all
// timed to its end.
void ShowResult() {
  const ProduceRule rule = param::CurrentLine.Int();
  const Node root = ui::FillScreen(Sprite(0, kResult, kMainForm, kScenery)).Z(510);
  // The click is attached only after the item has vanished, so an earlier tap cannot skip the
  // answer.
  ui::TapArea(kResultTapArea, root).Z(100).At(kSwallowed).OnClick(MOUSE_FEEDING_SHOW_AWARDS);
  const Node figure = Sprite(0, root + "_Aipuxilong_Base_IMG", root, kGeneratorPicture)
                          .Anchor(0, 0)
                          .Pos(20000, 0)
                          .Z(100);
  SwallowItem(rule);
  if (SoundIsOn()) RequestSound(0, "qianghua");
  KeepAwards(root);
  // Reply does more than return words: it also changes the figure's expression and sends the
  // voice, so it must run once per result.
  ShowBubble(Reply(figure, ResultLabel(rule)));
  BlinkTapPrompt(kSwallowed);
}

void Continue() {
  // Comes first because it sets the item param for its own message. The skin branch below then
  // overwrites that param for another message.
  ReturnToScreen();
  const Node tap_area = ClickedNode();
  if (tap_area.Keeps(data::show_t60desc)) SendMessageForUIDelay(0, UI_SHOW_T60_DESC);
  if (tap_area.Keeps(data::skin_item)) {
    param::item.Set(tap_area.Kept(data::skin_item));
    SendMessageForUIDelay(0, UI_SHOW_SKIN_ITEM);
  }
  // Removal comes last, after the data kept on the clicked node has been read.
  Node(kResult).Remove();
}

}  // namespace sortie::building_ui::feeding
