// The star-up panel: on the left what one more star costs, on the right what it brings.
#include "host/texts.h"
#include "kit/forms.h"
#include "kit/item_tile.h"
#include "kit/requests.h"
#include "kit/styles.h"
#include "protocol/game_ids.h"
#include "ui/CardControlUI/names.h"
#include "ui/CardControlUI/star_up.h"

namespace sortie::card_control_ui {
namespace {

constexpr Trait kLevelCapTrait = 10;

// The left half's contents are centred on this picture's width, so a picture of another size moves
// them all.
constexpr Text kLeftPicture = "dj-001";
constexpr Text kRightPicture = "tkdm-004";

// The columns of the right half.
constexpr double kIconX = 35000;
// The right edge of a heading, not its middle: headings of any length end here, just before the
// old value.
constexpr double kNameX = 120000;
constexpr double kBeforeX = 155000;
constexpr double kArrowX = 195000;
constexpr double kAfterX = 235000;

// Only costs of the money type get a badge, which is narrower than `costs.money`, where everything
// but materials goes.
void DrawBalances(const Node& backdrop, const StarUpCosts& costs) {
  constexpr Text kPicture = "dhk-004";
  const double middle = PictureHeight(kPicture) / 2;
  for (int slot = 0; const ui::Price& cost : costs.all) {
    // Counted before the filter, so a skipped cost leaves its place empty. With a material first
    // and money second, the only badge is slot 2, at 130000 below the top of the screen instead of
    // 50000.
    ++slot;
    if (GetFundType(cost.fund) != kMoneyType) continue;
    const Node badge = Sprite(0, Concat(backdrop, "_MoneyBT", slot), backdrop, kPicture)
                           .Anchor(0, 100)
                           .Pos(0, ScreenHeight() - 50000 - 80000 * (slot - 1));
    Sprite(0, badge + "_Icon", badge, FundIcon(cost.fund)).Pos(25000, middle);
    Label(0, badge + "_Text", badge, GetClientShow("OrzAskRaise006") + GetFundName(cost.fund), 18)
        .Anchor(0, 0)
        .Pos(10000, PictureHeight(kPicture));
    Label(0, badge + "_Text2", badge, IntToString(getFundValue(cost.fund)), 20)
        .Anchor(0, 50)
        .Pos(55000, middle);
  }
}

// The button hangs by its top-right corner in that corner of the screen. Only live play makes it
// the back key's target.
void DrawCloseButton(const Node& backdrop, Version version) {
  const std::string name = backdrop + "_CloseButton";
  if (version == Version::kLive) PushBackButton(name);
  Button(0, name, backdrop, "kpsj-011")
      .Anchor(100, 100)
      .Pos(ScreenWidth(), ScreenHeight())
      .OnClick(MOUSE_STAR_UP_CLOSE);
  SetButtonSuspendDragRange(0, name, 20000, 20000);
}

// Both halves start at the centre of the screen and part from there, the left by -125000 and the
// right by 176000. As they overlap at first, they need different z values to settle which one
// covers the other.
Node SlideHalfOut(const Node& backdrop, Text suffix, Text picture, double z, double offset) {
  return Sprite(0, backdrop + suffix, backdrop, picture)
      .Pos(ScreenCentre())
      .Z(z)
      .Run({MoveTo(300, ScreenWidth() / 2 + offset, ScreenHeight() / 2)});
}

void DrawStarsNowAndNext(const Node& half, Card card, Version version) {
  constexpr Text kPlate = "djbb-007";
  const double centre = PictureWidth(kLeftPicture) / 2;
  const double top = PictureHeight(kLeftPicture);
  const Id generation = GetCardGeneration(card);
  const Node title = Sprite(0, half + "_TitleBottom", half, kPlate).Pos(centre, top - 35000);
  // The title names the star to be gained: a card of generation 2 reads 3 here.
  Label(0, title + "_EnhanceText", title,
        GetClientShow("UpStars001", {GetCardName(card), Concat(generation + 1)}), 22)
      .Pos(PictureCentre(kPlate));

  const Id stars = MaximumGeneration(card, version);
  const double y = top - 90000;
  // Named after the title but a child of the half, so its position is counted in the half. The two
  // rows stand 95000 to either side of the arrow.
  const Node now = Holder(0, title + "_textTR1", half).Pos(centre - 95000, y);
  DrawStars(now, now, stars, generation, {2, kRowCentred, -2000}, kLargeStars);
  const Node arrow = Sprite(0, half + "_EnhanceArrow", half, "djbb-008").Pos(centre, y);
  const Node next = Holder(0, arrow + "_textTR2", half).Pos(centre + 95000, y);
  // Takes the same total and the same generation as the row before. What sets this row apart is
  // the additional `next` picture, so passing generation + 1 as well would move it one star too
  // far.
  DrawStars(next, next, stars, generation, kStarsCentred,
            {.lit = kLargeStars.lit, .unlit = kLargeStars.unlit, .next = "tkdm-002"});
}

// `index` counts from 0, the node names from 1. The count reads as held/needed, such as 3/5, and
// starts at the plate's right edge, half a plate from its centre. It hangs on the panel and not on
// the plate, hence the reuse of `place`.
void DrawMaterial(const Node& panel, int index, const ui::Price& cost, Point2D place) {
  const Node frame = Sprite(0, Concat(panel, "_Material", index + 1), panel, kItemPlate).Pos(place);
  Sprite(0, frame + "_Itembottom", frame, kPlainItemFrame).Pos(PictureCentre(kItemPlate));
  Sprite(0, frame + "_ItemIcon", frame, FundIcon(cost.fund)).Pos(PictureCentre(kItemPlate));
  TypeMark(frame, EquipmentType(cost.fund));

  const Node count = Label(0, Concat(panel, "_MaterialText", index + 1), panel,
                           Concat(getFundValue(cost.fund), "/", cost.amount), 18)
                         .Anchor(0, 50)
                         .Pos(place.x + PictureWidth(kItemPlate) / 2, place.y);
  if (!cost.Affordable()) count.Colour(kShortfallColour);
}

void DrawMaterials(const Node& half, const StarUpCosts& costs) {
  constexpr Text kPicture = "djbb-009";
  const Node panel = Sprite(0, half + "_EnhanceDescriptionBottom", half, kPicture)
                         .Anchor(50, 100)
                         .Pos(PictureWidth(kLeftPicture) / 2, PictureHeight(kLeftPicture) - 125000);
  // Two materials to a row, filled from the left: index 3 gives column 1 and row 1, so x is 185000
  // and y is 120000 below the picture's top. Column and row are worked out beforehand because
  // `index` is raised inside the argument list, where the order of evaluation is not fixed.
  for (int index = 0; const ui::Price& cost : costs.materials) {
    const int column = index % 2;
    const int row = index / 2;
    DrawMaterial(panel, index++, cost,
                 {45000.0 + 140000 * column, PictureHeight(kPicture) - 45000 - 75000 * row});
  }
}

void WarnOfLevel(const Node& half, Card card, Id demanded) {
  constexpr Text kPicture = "djbb-010";
  const Node warning = Sprite(0, half + "_EnhanceRedWarning", half, kPicture)
                           .Pos(PictureWidth(kLeftPicture) / 2, 100000);
  Label(0, warning + "_WarningText", warning,
        GetClientShow("EvolutionInfo002", {GetCardName(card), Concat(demanded)}), 18)
      .Pos(PictureCentre(kPicture));
}

void DrawConfirmControl(const Node& half, Card card, const StarUpCosts& costs, Version version) {
  constexpr Text kPicture = "kpxx-006";
  constexpr Id kCostGroup = 37;
  const Node control =
      Button(0, half + "_EnhanceCost", half, kPicture).Pos(PictureWidth(kLeftPicture) / 2, 45000);
  // Must stay ahead of the early return: a star-up without a money price shows no amount, but its
  // control still needs its card and its event.
  ArmConfirmControl(control, card, costs, version);
  if (costs.money.empty()) return;

  // The control has room for one price, so just the first is shown. The list is known not to be
  // empty here, which front() requires.
  const ui::Price& cost = costs.money.front();
  Label(0, control + "_CostNum", control, IntToString(cost.amount), 22)
      .Pos(PictureCentre(kPicture))
      .Colour(cost.Affordable() ? "IC_003" : kShortfallColour)
      .InFlow(kCostGroup);
  Sprite(0, control + "_CostIcon", control, FundIcon(cost.fund))
      .Pos(PictureCentre(kPicture))
      .InFlow(kCostGroup);
  // Amount and icon were both put at the centre of the picture. This sets them side by side, so it
  // has to follow once both have joined the group.
  control.Arrange(kCostGroup, kRowCentred, 2000);
}

// One row of the right half.
struct Gain {
  // A reference, so the half must outlive the row. DrawGains keeps to this, as both end with its
  // call.
  const Node& half;
  double y;

  Node Heading(Text name, Text words) const {
    return Label(0, name, half, words, 18).Anchor(100, 50).Pos(kNameX, y);
  }
  void Before(Text name, double value) const {
    Label(0, name, half, IntToString(value), 18).Pos(kBeforeX, y);
  }
  void Arrow(Text name) const { Sprite(0, name, half, "kpxx-009").Pos(kArrowX, y); }
  // Takes a text where Before takes a number, because the next level cap may come as an empty
  // text.
  void After(Text name, Text value) const {
    Label(0, name, half, value, 18).Pos(kAfterX, y).Colour("SC_064");
  }
};

// The cap belongs to the next generation, but the trait's addition is read for the present one.
// With a cap of 80 and a trait value of 5, skill level 1 gives 85 and level 0 gives 80. Any higher
// level leaves the place after the arrow empty. Outside live play the skill is not asked for and
// the plain cap stands.
std::string NextLevelCap(Card card, Version version) {
  const Id generation = GetCardGeneration(card);
  const Id cap = GetCardGenerateFacultyMaxLevel(card, generation + 1, kLevelCategory);
  switch (version == Version::kLive ? CardFacultySkillLv(card, kMarriageCategory) : 0) {
    case 0:
      return Concat(cap);
    case 1:
      return Concat(cap + GetCardFacultyTraitValue(card, generation, kMarriageCategory, 1, 0,
                                                   kLevelCapTrait));
    default:
      return "";
  }
}

void DrawGains(const Node& half, Card card, Version version) {
  const bool live = version == Version::kLive;
  Label(0, half + "_Title", half, GetClientShow("EvolutionInfo001"), 22)
      .Pos(PictureWidth(kRightPicture) / 2, PictureHeight(kRightPicture) - 35000);

  // One row object serves the whole table, and lowering its `y` starts the next line. The level
  // cap comes first and is drawn whether it rises or not.
  Gain row{half, PictureHeight(kRightPicture) - 80000};
  row.Heading(half + "_LvWord", live ? GetClientShow("CardDengjishangxian001")
                                     : GetClientShow("DengjiShangxian001") + "：");
  row.Before(half + "_LvUpBefore", GetCardMaxLevel(card));
  row.Arrow(half + "_GreenArrow");
  row.After(half + "_LvUpAfter", NextLevelCap(card, version));

  const Id generation = GetCardGeneration(card);
  const Id level = GetCardLv(card);
  for (const StarUpAttribute& attribute : kStarUpAttributes) {
    // Both values are taken at the card's present level, so the difference comes from the star
    // alone.
    const double now = GetCardGenerateAttribute(card, generation, level, attribute.id);
    const double next = GetCardGenerateAttribute(card, generation + 1, level, attribute.id);
    // Tested before `y` moves, so an attribute that does not rise leaves no gap. The first one
    // that does stands 120000 below the top, the second 160000, whatever their positions in the
    // array.
    if (next <= now) continue;
    row.y -= 40000;
    const Node icon =
        Sprite(0, Concat(half, "_NewAttriBase_", attribute.position), half, attribute.icon)
            .Pos(kIconX, row.y);
    const Node heading = row.Heading(icon + "_Name", attribute.Heading());
    if (live) heading.Fit(65000, 25000);
    row.Before(icon + "_Attri", now);
    row.Arrow(icon + "_GreenArrow1");
    row.After(icon + "_AttriEatAfter", IntToString(next));
  }
}

}  // namespace

void OpenStarUpPanel(Version version) {
  const bool live = version == Version::kLive;
  const Card card = ClickedNode().Kept(data::Card_ID).Int();
  // Worked out once and handed to every part, so that the prices, their colours and the control's
  // event agree with each other.
  const StarUpCosts costs(card);
  if (live) Node(kCaptionBox).Remove();
  Backdrop(kStarUpPanel, kJuniorForm, kClearColour, 500);
  const Node backdrop =
      FullScreen(0, kStarUpPanel + "_MaskBG", kStarUpPanel, "SC_140").TakeTouches();
  if (live) DrawBalances(backdrop, costs);
  DrawCloseButton(backdrop, version);

  const Node left = SlideHalfOut(backdrop, "_ItemClickBottom1", kLeftPicture, 150, -125000);
  DrawStarsNowAndNext(left, card, version);
  DrawMaterials(left, costs);
  // The same comparison as in ArmConfirmControl, but independent of the costs: a card short of
  // both shows this warning, while its control speaks of the costs.
  if (GetCardLv(card) < costs.card_level) WarnOfLevel(left, card, costs.card_level);
  DrawConfirmControl(left, card, costs, version);

  DrawGains(SlideHalfOut(backdrop, "_ItemClickBottom2", kRightPicture, 140, 176000), card, version);
}

// A confirmed star-up does not come through here. ConfirmStarUp leaves the panel standing, and
// CloseStarUpResult removes it.
void CloseStarUpPanel() {
  PopBackButton();
  Node(kStarUpPanel).Remove();
}

}  // namespace sortie::card_control_ui
