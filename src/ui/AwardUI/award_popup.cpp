// What a finished mission gives, and the button that receives it.
#include "host/models.h"
#include "host/texts.h"
#include "kit/card_tile.h"
#include "kit/forms.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "ui/AwardUI/mission_screen.h"
#include "ui/award_tiles.h"
#include "ui/controls.h"
#include "ui/purchase.h"

namespace sortie::award_ui {
namespace {

constexpr Text kPopup = "Main_InterfaceForm_Junior_InfoBG";
constexpr Text kPanelPicture = "dj-001";
constexpr Text kStripPicture = "kpsj-040";
constexpr double kFrameGap = 35000;

struct FundAward {
  Fund fund;
  double amount;
};
using FundAwards = std::vector<FundAward>;

// Heights count upwards from the panel's bottom edge, so a distance from the top has to be
// subtracted. The x is the panel's middle.
Point2D BelowTop(double distance) {
  return {PictureWidth(kPanelPicture) / 2, PictureHeight(kPanelPicture) - distance};
}

Node DrawPanel() {
  Node panel = Sprite(0, kPopup + "_AwardInfo", kPopup, kPanelPicture).Pos(ScreenCentre());
  // Takes the touches that land on the panel, which could otherwise reach the close area that
  // OpenAwardPopup lays on the popup beforehand.
  Layer(0, panel + "_Mask", panel, kClearColour, PictureWidth(kPanelPicture),
        PictureHeight(kPanelPicture))
      .Anchor(50, 50)
      .Pos(PictureCentre(kPanelPicture))
      .TakeTouches();
  Label(0, panel + "_AwardTitle", panel, GetClientShow("AwardInfo005"), 26).Pos(BelowTop(35000));
  return panel;
}

void DrawMoneyStrip(const Node& panel, const FundAwards& money, double experience) {
  const Node strip = Sprite(0, panel + "_MoneyBase", panel, kStripPicture).Pos(BelowTop(85000));
  // Experience takes a slot of its own, so one fund is centred only when no experience comes with
  // it.
  const bool alone = money.size() == 1 && experience == 0;
  int slot = 0;
  const auto draw = [&](double amount, Text icon) {
    const Point2D centre = PictureCentre(kStripPicture);
    // The seam is where a number ends and its icon begins: the number is anchored by its right
    // edge and the icon by its left. Slots 0, 1 and 2 put it at 70000, 178000 and 286000.
    const Point2D seam{alone ? centre.x : 70000 + 108000 * slot, centre.y};
    // Raised before the names are made, so the nodes are numbered from 1 while the first place is
    // worked out from slot 0.
    ++slot;
    Label(0, Concat(strip, "_MoneyNum", slot), strip, IntToString(amount), 20)
        .Anchor(100, 50)
        .Pos(seam);
    Sprite(0, Concat(strip, "_MoneyIcon", slot), strip, icon).Anchor(0, 50).Pos(seam);
  };
  for (const auto& [fund, amount] : money) draw(amount, FundIcon(fund));
  if (experience > 0) draw(experience, kExperienceIcon);
}

void DrawItems(const Node& panel, const FundAwards& items, Version version) {
  // Every frame starts at the same point and joins the item group; the Arrange call after the loop
  // spreads them into a centred row. Left out, they would lie on top of one another.
  for (int number = 0; const auto& [fund, amount] : items) {
    const Text picture = ItemFrame(fund);
    const Node frame = Sprite(0, Concat(panel, "_Bottom", ++number), panel, picture)
                           .Pos(BelowTop(185000))
                           .Keep(data::Money, fund)
                           .InFlow(ui::kAwardItemGroup);
    ui::DrawAwardItem(frame, picture, number, fund, kFundIcon);
    // The old version shows items without their amounts. Only the label is skipped, as the frame
    // and its content are already drawn.
    if (version == Version::kOld) continue;
    Label(0, frame + "_ItemNumText", frame, IntToString(amount), 18)
        .Anchor(100, 0)
        .Pos(PictureWidth(picture) - 4000, 2000)
        .Z(100);
  }
  panel.Arrange(ui::kAwardItemGroup, kRowCentred, kFrameGap);
}

void DrawExperienceCardStrip(const Node& frame, Card card) {
  const Node strip = Sprite(0, frame + "_IconBase", frame, kCardStrip)
                         .Anchor(50, 0)
                         .Pos(PictureWidth(kCardFrame) / 2, 4000)
                         .Z(20);
  Sprite(0, strip + "_TankType", strip, RaceClassIcon(GetCardUnitAppearance(card)))
      .Anchor(0, 0)
      .Pos(3000, 2000);
}

// At generation 1, whichever the award names.
void DrawCard(const Node& panel, int number, Card card, Version version) {
  const Id rarity = GetCardGenerationRare(card, 1);
  // An experience card has a frame of its own; for other cards the rarity at generation 1 picks
  // it.
  const std::string picture =
      IsExperienceCard(card) ? std::string(kExperienceCardFrame) : GetRareResource(rarity, 6);
  const Node frame = Sprite(0, Concat(panel, "_HeadSquareBottom", number), panel, picture)
                         .Pos(BelowTop(310000))
                         .Keep(data::Card_ID, card)
                         .InFlow(ui::kAwardCardGroup);
  ui::DrawAwardCard(frame, picture, card);
  // Ends here for experience cards, which get a strip with their type icon in place of the badges.
  if (IsExperienceCard(card)) return DrawExperienceCardStrip(frame, card);

  // The live version derives the stars from the rarity; the others take the highest generation the
  // card can reach.
  const Id stars =
      version == Version::kLive ? StarsForRarity(rarity) : GetCardGenerateMaxGenerate(card, 1);
  ui::DrawAwardCardBadges(frame, rarity, RaceClassIcon(GetCardGenerationUnitAppearance(card, 1)),
                          stars);
}

void DrawReceiveButton(const Node& panel, const Box& mission) {
  constexpr Text kPicture = "yxsz-007";
  const Node button = Button(0, panel + "_SellButton", panel, kPicture)
                          .Pos(PictureWidth(kPanelPicture) / 2, 45000)
                          .Keep(data::ProduceLine, mission)
                          .OnClick(MOUSE_MISSION_AWARD_RECEIVE);
  Label(0, button + "_Text", button, GetClientShow("AwardInfo006"), 22)
      .Pos(PictureCentre(kPicture));
}

}  // namespace

// Must run from a click on a mission's row, since the awards, the experience, the cards and the
// mission number are all read from data kept on that node. Funds of the bag item type go to the
// item row and the rest to the money strip. Version changes how the popup closes, whether item
// amounts appear and how stars are counted.
void OpenAwardPopup(Version version) {
  const Node row = ClickedNode();
  FundAwards money, items;
  for (const Box& box : row.Kept(data::Money).List()) {
    const ResourceStruct award = EncryptdataToResourceData(box);
    const Fund fund = GetFundFromResourceStruct(award);
    (GetFundType(fund) == kBagItemType ? items : money)
        .push_back({fund, GetValueFromResourceStruct(award)});
  }

  Backdrop(kPopup, kJuniorForm, "SC_140", 500);
  // The close area is laid down before the panel, so that the panel and its touch mask come to lie
  // over it.
  const std::string close_area = kPopup + "_CloseBT";
  if (version == Version::kLive) {
    ui::CloseArea(close_area, kPopup, MOUSE_MISSION_AWARD_CLOSE);
  } else {
    ui::TapArea(close_area, kPopup).OnPress(MOUSE_MISSION_AWARD_CLOSE);
  }

  const Node panel = DrawPanel();
  if (!money.empty()) DrawMoneyStrip(panel, money, row.Kept(data::Exp).Number());
  DrawItems(panel, items, version);
  // Numbered from 1 to give each card's frame a name of its own. The frames share one starting
  // point until the Arrange call below sets them side by side.
  for (int number = 0; const Box& award : row.Kept(data::Card).List()) {
    DrawCard(panel, ++number, GetCapsuleFromResourceStruct(EncryptdataToResourceData(award)),
             version);
  }
  panel.Arrange(ui::kAwardCardGroup, kRowCentred, kFrameGap);
  DrawReceiveButton(panel, row.Kept(data::ProduceLine));
}

void CloseAwardPopup() {
  PopBackButton();
  Node(kPopup).Remove();
}

void ReceiveAward() {
  // Read before the popup is closed, because the button that holds the number is removed with it.
  const Id mission = ClickedNode().Kept(data::ProduceLine).Int();
  CloseAwardPopup();
  // The mission is made current and the wait box is up before the order goes out.
  global::CURRENT_TASK_PRODUCE_LINE.Set(mission);
  ShowWaitBox(kConnectingWait);
  ui::OrderRule(mission);
}

}  // namespace sortie::award_ui
