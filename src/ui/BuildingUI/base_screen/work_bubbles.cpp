// The bubble over the work building, and the list of the work under way.
#include "base/lists.h"
#include "base/serial_params.h"
#include "host/texts.h"
#include "protocol/invoke_ids.h"
#include "protocol/invoke_slots.h"
#include "ui/BuildingUI/base_screen/screen.h"

namespace sortie::building_ui {
namespace {

constexpr Text kWorkBubble = "ServiceInfoBottom";
constexpr Text kWorkList = "ServiceCountDownBottom";
constexpr Text kWorkListPicture = "gjd-025";

// The icon's name tells which state is shown, so the bubble is built again only when that changes.
void DrawWorkBubble(Text building, bool finished, Vintage vintage) {
  std::string icon = kWorkBubble + "_Icon";
  // The older vintage keeps one icon name for both states and draws the bubble again on each call.
  // The current one must look for the icon and not the bubble, since the bubble's name is the same
  // in both states.
  if (vintage == Vintage::kCurrent) {
    icon += finished ? "1" : "2";
    if (Node(icon).Exists()) return;
  }
  Sprite(0, kWorkBubble, building, kMapBubble)
      .Pos(GetControlHeightWide(building, kX), 2 * GetControlHeightWide(building, kY))
      .Scale(140);
  const Node sign =
      Sprite(0, icon, kWorkBubble, finished ? "dg-008" : "gjd-023").Pos(PictureCentre(kMapBubble));
  if (finished) sign.Scale(80);
}

void DrawWorkRow(const Node& row, ProduceRule work) {
  const ProductLine line = First(GetProduceLineBeingOccupyByRule(work));
  Sprite(0, row + "_Icon", row, GetAchievemtProduceIcon(work)).Anchor(0, 100).Pos(0, 0).Scale(30);

  const double seconds_left = GetProduceRuleLeftTime(work);
  Label(0, row + "_Text", row, "", 16)
      .Anchor(0, 100)
      .Pos(40000, -12000)
      .Outline(2000)
      .Caption(Ask(INVOKE_DURATION_TEXT_SHORT, seconds_left).String());

  // The total spans all the repeats of the rule: 3 runs of 600 seconds make 1800, so 450 seconds
  // left fill the bar to 75. A total of zero leaves the bar empty instead of dividing by it.
  const double total =
      GetProduceRuleExecuteMultiplyCount(work, line) * GetProduceRuleTotalTime(work);
  TimeBar(row + "_StageBar", row)
      .Anchor(0, 100)
      .Pos(2000, -30000)
      .Scale(25)
      .Fill(total > 0 ? 100 - seconds_left / total * 100 : 0);
}

void DrawWorkList(const IdList& running) {
  Sprite(0, kWorkList, kBaseMap, kWorkListPicture).Anchor(0, 0).Pos(8000, 8000).Z(300);
  const double top = PictureHeight(kWorkListPicture) - 12000;
  for (int index = 0; const ProduceRule work : running) {
    const int column = index % 2;
    const int line = index / 2;
    const Node row = Holder(0, Concat(kWorkList, "_Bottom", ++index), kWorkList)
                         .Anchor(0, 100)
                         .Pos(8000 + column * 90000, top - line * 45000);
    DrawWorkRow(row, work);
  }
}

}  // namespace

void ShowWorkBubblesAs(Vintage vintage) {
  const bool logs = vintage == Vintage::kOlder;
  const bool unlocked = Request(INVOKE_WORK_UNLOCKED).Primary().Bool();
  const std::string building = Node(kBaseLayer).Kept(data::ServiceButton).String();
  if (logs) {
    CommonLog(building);
    for (const Axis axis : {kX, kY}) CommonLog(IntToString(GetControlHeightWide(building, axis)));
  }
  // While the work is locked or the base layer is not up, whatever was drawn before stays as it
  // is. The older vintage has written its log by then.
  if (!unlocked || !Node(kBaseLayer).Exists()) return;

  const Answer work = Request(INVOKE_WORK_GOODS_RULES_BY_STATE);
  // The answer's three slots hold the free, the finished and the running work, in that order.
  const bool any_free = !work[slot::kFirst].List().empty();
  const bool any_finished = !work[slot::kSecond].List().empty();
  const IdList running = work[slot::kThird].Ids();

  if (any_finished || any_free) {
    // Finished work outranks free work: with both present the bubble shows the finished sign, as
    // only that flag is handed on.
    DrawWorkBubble(building, any_finished, vintage);
  } else if (Node(kWorkBubble).Exists()) {
    Node(kWorkBubble).Remove();
  }

  // The list does not depend on the bubble: it goes when nothing runs, and is otherwise drawn in
  // full on each call, in both vintages.
  if (running.empty()) return Node(kWorkList).Remove();
  if (logs) CommonLog("work under way");
  DrawWorkList(running);
}

void ShowWorkBubbles() { ShowWorkBubblesAs(Vintage::kCurrent); }

}  // namespace sortie::building_ui
