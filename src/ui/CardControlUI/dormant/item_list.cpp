// A new item spins up out of nothing. Only a list of one item gets its button.
#include "kit/forms.h"
#include "kit/item_tile.h"
#include "kit/styles.h"
#include "ui/CardControlUI/card_screens.h"
#include "ui/CardControlUI/names.h"
#include "ui/CardControlUI/presentation.h"

namespace sortie::card_control_ui::dormant {
namespace {

// The item starts 100000 below its place at a fifth of its size, then rises, makes three full
// turns and grows, all within 400.
void SpinItemIn(Text name, const Box& item) {
  constexpr Point2D kPlace{480000, 320000};
  const Node button = Button(0, name, kItemListLayer, kItemPlate)
                          .Pos(480000, 220000)
                          .Scale(20)
                          .Z(1)
                          .Keep(data::ItemMoney, item)
                          .Keep(data::TYPE, kAcquiredItem)
                          .OnClick(MOUSE_ITEM_DETAIL)
                          .Run({MoveTo(400, kPlace)})
                          .Run({RotateTo(400, 1080)})
                          .Run({ScaleTo(400, 100)});
  // Starts only after the entrance has ended at 400, so that the two movements do not pull at the
  // button together.
  button.At(500).Run({MoveBy(1500, 0, -3000), MoveBy(1500, 0, 3000), Forever()});

  // The ring waits unseen at the place where the item lands. It shows at 400, on the landing,
  // grows from then on, and has faded out by 600.
  const Node ring =
      Sprite(0, name + "_SpreadCircle1", kItemListLayer, "ck-007").Scale(40).Pos(kPlace).Hide();
  ring.At(400).Show().Run({ScaleTo(150, 150)});
  ring.At(500).Run({FadeOut(100)});
}

// Works by the button's name alone and places everything by the size of the plate, so the marks
// stay in their corners whatever the button's own scale is.
void DressItem(const Node& button, Fund fund) {
  Sprite(0, button + "_ItemMapping", button, FundIcon(fund)).Pos(PictureCentre(kItemPlate));
  LevelMark(0, button + "_ItemLevelMapping", button, AskItemMarks(fund).level)
      .Pos(PictureWidth(kItemPlate) - 5000, PictureHeight(kItemPlate) - 5000)
      .Scale(65);
  TypeMark(button, EquipmentType(fund)).Pos(6000, 6000);
}

}  // namespace

void ShowItemList() {
  FullScreen(0, kItemListLayer, kSeniorForm, "IC_022").Z(20);
  const Node tap_area = Button(0, kItemListLayer + "_closeBtn", kItemListLayer, kBlankPicture)
                            .Anchor(50, 50)
                            .Pos(ScreenCentre())
                            .Size(1.2 * ScreenWidth(), 1.2 * ScreenWidth())
                            .OnPress(MOUSE_ITEM_LIST_CLOSE);
  PromptBar(700, kItemListLayer).Z(kPromptBarZ);

  const BoxList items = param::LIST.List();
  for (int number = 0; const Box& item : items) {
    const Node button(Concat(tap_area, "_item", ++number));
    // Numbers start at 1, so the first button's name ends in "_item1". The button keeps the item's
    // whole box, while the dressing needs only the fund read from it.
    if (items.size() == 1) SpinItemIn(button, item);
    DressItem(button, item.Int());
  }
}

}  // namespace sortie::card_control_ui::dormant
