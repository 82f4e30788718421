// The price of finishing a building's running rule at once.
#include "base/lists.h"
#include "host/messages.h"
#include "host/texts.h"
#include "kit/forms.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/params.h"
#include "protocol/relay_events.h"
#include "ui/BuildingUI/base_screen/screen.h"
#include "ui/controls.h"
#include "ui/purchase.h"

namespace sortie::building_ui {
namespace {

constexpr Text kPanel = "Main_InterfaceForm_Junior_Building_CompleteImmediatelytucheng";
constexpr Text kContainer = "Main_InterfaceForm_Junior_ditu";
// The blank at the end belongs to the name.
constexpr Text kFrame = "Main_InterfaceForm_Junior_ditufound_bottom_border ";

// What the panel shows, read once from the tapped ring button so that the terms and the finish
// button work from the same price. The way matters to a current offer only: an older one is priced
// from the time left alone.
struct Offer {
  Craft building;
  AccelerateRule way;
  ProduceRule rule;
  ui::Price price;
  Vintage vintage;

  bool Current() const { return vintage == Vintage::kCurrent; }
};

// The cost depends on the seconds left at the moment of the call, so the same rule can give
// another price a little later. Both the drawing and the confirmation come through here, which
// keeps them on one way of pricing.
ResourceList CostsNow(ProduceRule rule, AccelerateRule way) {
  return GetTimeAccelerateRuleConsume(way, GetProduceRuleLeftTime(rule), kFundKind, kMetOrNot);
}

// The ring button keeps the building and, for a current offer, the acceleration rule. The running
// rule is not kept there, so it is looked up again as the first of the building's current rules.
Offer ReadOffer(Vintage vintage) {
  const Node entry = ClickedNode();
  const Craft building = entry.Kept(data::Complelte_Craft).Int();
  Offer offer{building,
              entry.Kept(data::ProduceAccRule).Int(),
              First(CurrentRules(building)),
              {kDiamonds, 0},
              vintage};
  if (offer.Current()) {
    offer.price = ui::FirstPrice(CostsNow(offer.rule, offer.way));
  } else if (!LevelUpRules(building).empty()) {
    // Only the amount is filled in, because the older price is in diamonds from the start. A
    // building without level-up rules stays at 0 diamonds.
    offer.price.amount = GetTimeAccelerateRuleValue(GetProduceRuleLeftTime(offer.rule));
  }
  return offer;
}

void DrawFrame(const Offer& offer) {
  Backdrop(kPanel, kJuniorForm, kBaseDimming, kBuildingPanelZ);
  Holder(0, kContainer, kPanel).Anchor(0, 0).Pos(0, 0);
  const std::string close_area = kContainer + "_CloseBT";
  // This push is undone by the pop in CloseAcceleratePanel, so a current panel has to be closed
  // through that function to keep the two balanced.
  if (offer.Current()) PushBackButton(close_area);
  ui::TapArea(close_area, kContainer).OnClick(MOUSE_CLOSE_ACCELERATION);

  Sprite(0, kFrame, kContainer, kBuildingDialogFrame).Pos(ScreenCentre());
  // A blank button as large as the dialog, with no click event of its own, lies between the close
  // area and the dialog's contents.
  Button(0, kFrame + "_BlockBT", kFrame, kBlankPicture)
      .Pos(PictureCentre(kBuildingDialogFrame))
      .Size(PictureWidth(kBuildingDialogFrame), PictureHeight(kBuildingDialogFrame));
  const std::string title = offer.Current() ? GetClientShow("BaseLevelUp006") : "立即完成";
  // OnDialog takes percents of the dialog, counted upwards: the title sits at 93 and the finish
  // button at 11.
  Label(0, kFrame + "_Title", kFrame, title, 24).Pos(OnDialog(50, 93)).Outline(2000);
}

// The countdown outlives the panel: it ends by itself, or with the base screen.
void DrawProgress(const Offer& offer) {
  Sprite(0, kFrame + "Building", kFrame, GetCraftIcon(offer.building))
      .Pos(OnDialog(50, 74))
      .Scale(50);
  // Read once, so that the bar's fill and the test for a running countdown agree. With 600 seconds
  // in total and 150 left, the bar starts at 75 percent.
  const double seconds_left = GetProduceRuleLeftTime(offer.rule);
  const Node bar = TimeBar(kFrame + "_StageBar", kFrame)
                       .Pos(OnDialog(50, 58))
                       .Fill(PercentDone(GetProduceRuleTotalTime(offer.rule), seconds_left));
  const Node time =
      Label(0, kFrame + "_Time", bar, "", 18).Pos(PictureCentre(kTimeBarTrack)).Outline(2000);
  if (seconds_left > 0) {
    StartUpgradeCountdown(kPanelCountdown, kPanelCountdownTick, offer.rule, time, bar);
  } else {
    // With no time left no timer is started, so nothing would ever fill in the empty time label.
    // The bar that carries it is hidden instead.
    bar.Hide();
  }
  // Only the names are built from the bar's. The parent is the frame, so the badge stays visible
  // when the bar is hidden.
  BuildingLevelBadge(bar + "Lvbottom", bar + "_Num", kFrame, offer.building).Pos(OnDialog(50, 50));
}

void DrawTerms(const Offer& offer) {
  // The rows double as flow ids: words 1 to 3 share the upper line and words 4 and 5 the lower
  // one. Their common x of 50 is only a start, since Arrange spreads each row once its words are
  // there.
  enum Row : Id { kSpendRow = 1, kFinishRow };
  const auto say = [](Row row, Text part, Text words) {
    Label(0, kFrame + part, kFrame, words, 20)
        .Pos(OnDialog(50, row == kSpendRow ? 41 : 34))
        .InFlow(row);
  };
  const ui::Price& price = offer.price;
  say(kSpendRow, "_Word1", GetClientShow("BaseLevelUp007"));
  say(kSpendRow, "_Word2", Concat(price.amount, GetFundName(price.fund)));
  say(kSpendRow, "_Word3", GetClientShow(offer.Current() ? "BaseLevelUp016" : "BaseLevelUp006"));
  say(kFinishRow, "_Word4", GetCraftName(offer.building));
  say(kFinishRow, "_Word5", GetClientShow("BaseLevelUp008"));
  for (const Row row : {kSpendRow, kFinishRow}) Node(kFrame).Arrange(row, kRowCentred, 2000);
  DrawAccelerationPrice(Node(kFrame), price, OnDialog(50, 24));
}

// The handlers see nothing but the clicked button, so all they need is kept on it. The cost goes
// along only when the player is short, because AnswerAccelerationShortfall is the one that reads
// it.
void DrawFinishButton(const Offer& offer) {
  constexpr Text kPicture = "kjsj-001";
  // This settles which event the button sends for as long as the panel is open. Funds can change
  // meanwhile, so both handlers check the price again.
  const bool affordable = offer.price.Affordable();
  const Node finish = Button(0, kFrame + "_Finish", kFrame, kPicture)
                          .Pos(OnDialog(50, 11))
                          .OnClick(affordable ? MOUSE_ACCELERATE : MOUSE_ACCELERATE_SHORT);
  if (offer.Current()) {
    finish.Keep(data::Produce_Line, offer.rule).Keep(data::ProduceAccRule, offer.way);
    if (!affordable)
      finish.Keep(data::Cost_Money, offer.price.fund).Keep(data::Cost_Num, offer.price.amount);
  } else if (affordable) {
    finish.Keep(data::Produce_Line, offer.rule);
  }
  Label(0, finish + "_Word", finish, GetClientShow("BaseLevelUp006"), 22)
      .Pos(PictureCentre(kPicture))
      .Outline(2000);
}

// The lack-money dialog sells for diamonds, so it cannot make up for them.
void HintAtMissingDiamonds() {
  // The hint hangs from the panel's own frame, centred over it, so it disappears together with the
  // panel.
  const Node hint =
      Sprite(0, kFrame + "_HintBottom", kFrame, kBuildingDialogFrame)
          .Pos(GetControlHeightWide(kFrame, kX) / 2, GetControlHeightWide(kFrame, kY) / 2);
  const double middle = PictureWidth(kBuildingDialogFrame) / 2;
  const TextList diamonds{GetFundName(kDiamonds)};
  Label(0, hint + "_Title", hint, GetClientShow("BaseLevelUp004", diamonds), 24)
      .Pos(middle, 412000)
      .Outline(2000)
      .Colour("SC_061");
  Sprite(0, hint + "_CostMapping", hint, "tck-001").Pos(middle, 300000);
  Label(0, hint + "_HintText", hint, GetClientShow("BaseLevelUp005", diamonds), 22)
      .Pos(middle, 200000)
      .Outline(2000)
      .Colour("IC_003");
  Button(0, hint + "_ShopIcon", hint, "zjm-018").Pos(middle, 78000);
}

}  // namespace

// The frame has to come first, because the later steps name it as their parent.
void OpenAcceleratePanelAs(Vintage vintage) {
  const Offer offer = ReadOffer(vintage);
  DrawFrame(offer);
  DrawProgress(offer);
  DrawTerms(offer);
  DrawFinishButton(offer);
}

void OpenAcceleratePanel() { OpenAcceleratePanelAs(Vintage::kCurrent); }

// The dialog hangs from the backdrop, so removing that one node takes everything drawn on it away.
void CloseAcceleratePanel() {
  PopBackButton();
  Node(kPanel).Remove();
}

// Time has passed since the panel opened, so the price is asked again.
void ConfirmAcceleration() {
  const Node finish = ClickedNode();
  const ProduceRule rule = finish.Kept(data::Produce_Line).Int();
  // Passed on to the city exactly as it was kept, and read as a number only to ask for the price.
  const Box way = finish.Kept(data::ProduceAccRule);
  const ResourceList costs = CostsNow(rule, way.Int());
  // When there is no cost entry, or the price can no longer be paid, nothing is sent and the panel
  // stays open.
  if (costs.empty() || !ui::FirstPrice(costs).Affordable()) return;

  // The message itself carries no rule, so both params have to be set before it goes out.
  param::ProduceLine.Set(rule);
  param::ProduceAccRule.Set(way);
  SendMessageToCityDelay(0, CITY_ACCELERATE_PRODUCE_BY_RULE);
  CloseAcceleratePanel();
}

// Handles a finish button that was drawn when the player was short. If the price can be paid by
// now it hands over to ConfirmAcceleration, which reads the same clicked button and asks for the
// cost afresh.
void AnswerAccelerationShortfall() {
  const Node finish = ClickedNode();
  // The price from when the panel opened, not the present one, which may have dropped as time ran
  // down.
  const ui::Price price{finish.Kept(data::Cost_Money).Int(), finish.Kept(data::Cost_Num).Number()};
  // The fund may have come in while the panel was open.
  if (price.Affordable()) return ConfirmAcceleration();
  // The panel is left open here, because the hint is drawn inside it.
  if (price.fund == kDiamonds) return HintAtMissingDiamonds();

  // RequestMissingFund takes the price and the running rule but has no argument for the
  // acceleration rule, so that one travels in a global.
  global::LACKMONEY_PRODUCEACCRULE.Set(finish.Kept(data::ProduceAccRule));
  ui::RequestMissingFund(ui::Purchase::kAcceleration, price, finish.Kept(data::Produce_Line).Int());
  CloseAcceleratePanel();
}

}  // namespace sortie::building_ui
