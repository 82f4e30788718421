// Shooting down the gifts that cross a battle during the seasonal event.
#include "base/numbers.h"
#include "host/messages.h"
#include "host/production.h"
#include "kit/node.h"
#include "kit/requests.h"
#include "protocol/battle_frame.h"
#include "protocol/gifts.h"
#include "protocol/node_data.h"
#include "protocol/params.h"
#include "protocol/relay_events.h"
#include "protocol/ui_messages.h"
#include "ui/BattleUI/battle_screen.h"

namespace sortie::battle_ui {
namespace {

// `award` leads to the production rule, `picture` is what ShowPickedGift lets rise, and the anchor
// is the point of the explosion that is laid on the place of the hit.
struct Gift {
  Tag award;
  Text picture;
  Point2D explosion_anchor;
};
constexpr Gift kPlane{gifts::kPlaneTag, "sdgj-002", {0, 50}};
constexpr Gift kBouncing{gifts::kThrownTag, "sdgj-001", {50, 50}};
constexpr Gift kFalling{gifts::kFallingTag, "sdgj-003", {50, 100}};

constexpr Text kParachuteQueue = "chrismas_parachute";
constexpr Text kShotSound = "gun_fire";
constexpr Text kGainSound = "gold_get";
constexpr Text kFlashFrames = "qiangyan";
constexpr Millis kFlashFrameTime = 50;

// The count is kept on the button, so each gift has its own. The shooting functions rely on the
// first click answering 1.
Id CountClick(const Node& button) {
  const Id clicks = button.Kept(data::click).Int() + 1;
  button.Keep(data::click, clicks);
  return clicks;
}

// Drops what an earlier shot left pending.
void RestartParachuteQueue() {
  CleanupQueuePRI(kParachuteQueue);
  // Stays selected after the return; the callers set the queue again once their timed steps are in
  // it.
  SetQueuePRI(kParachuteQueue);
}

Node Flash(const Node& button, const Node& container) {
  const double width = GetControlHeightWide(button, kX);
  const double height = GetControlHeightWide(button, kY);
  // Up to a third of the button's size to either side, so repeated shots vary in place: a width of
  // 90 gives -30 to 30.
  const double x = random(-width / 3, width / 3);
  const double y = random(-height / 3, height / 3);
  return Frames(0, container.name() + "_Hited", container, kFlashFrames)
      .Pos(x, y)
      .Z(200)
      .Scale(70)
      .Play(kFlashFrameTime);
}

// `where` is read now, so the explosion stays where the gift was hit.
void Explode(Millis time, const Gift& gift, const Node& button, const Node& where) {
  constexpr Text kFrames = "danyaoxiang_guangxiao";
  constexpr Millis kFrameTime = 80;
  // Hangs on the battle's image base and not on the gift, whose removal would otherwise cut it
  // short. It goes once its frames have played through.
  Frames(time, GetUIObjectFather(button) + "_Bomb", frame::kImageBase, kFrames)
      .Anchor(gift.explosion_anchor.x, gift.explosion_anchor.y)
      .Pos(GetUIPos(where, kX, true), GetUIPos(where, kY, true))
      .Z(800)
      .Play(kFrameTime)
      .RemoveAt(time + PassTime(kFrames, kFrameTime));
}

void Award(const Gift& gift) {
  const IdList rules = GetProduceRuleFromTag(gift.award);
  // With no rule for the tag, no production starts; with several, the first is taken.
  if (rules.empty()) return;
  param::ProduceLine.Set(rules.front());
  SendMessageToCityDelay(0, CITY_CREATE_PRODUCE_LINE);
}

void PickUp(const Gift& gift) {
  // ShowPickedGift reads the picture from here when the message reaches it.
  param::style.Set(gift.picture);
  SendMessageForUIDelay(0, UI_GIFT_PICKED);
}

}  // namespace

void ShootGiftPlane() {
  constexpr Millis kHit = 200;
  const Node button = ClickedNode();
  // Has to precede RestartParachuteQueue: a second click would otherwise drop the removals that
  // the first has set for kHit.
  if (CountClick(button) > 1) return;
  const Node container(GetUIObjectFather(button));

  RestartParachuteQueue();
  const Node flash = Flash(button, container);
  SetParticleSystemStop(kHit, container.name() + "_particles");
  SetParticleSystemStop(kHit, container.name() + "_particles2");
  PlaySound(0, kShotSound);
  PlaySound(0, kGainSound);
  Award(kPlane);
  Explode(kHit, kPlane, button, container);
  // The empty container flies on.
  flash.RemoveAt(kHit);
  Node(container.name() + gifts::kPictureSuffix).RemoveAt(kHit);
  Node(container.name() + gifts::kButtonSuffix).RemoveAt(kHit);
  SetQueuePRI("");
  PickUp(kPlane);
}

void ShootBouncingGift() {
  CleanupQueuePRI(gifts::kThrownQueue);
  const Node button = ClickedNode();
  if (CountClick(button) > 1) return;
  Award(kBouncing);
  PlaySound(0, kShotSound);
  PlaySound(0, kGainSound);
  // The button itself marks the place, so this has to run before its removal.
  Explode(0, kBouncing, button, button);
  button.Remove();
  PickUp(kBouncing);
}

void ShootFallingGift() {
  constexpr Id kShotsNeeded = 3;
  const Node button = ClickedNode();
  const Id shots = CountClick(button);
  const Node container(GetUIObjectFather(button));
  const Millis flash_end = PassTime(kFlashFrames, kFlashFrameTime);

  RestartParachuteQueue();
  Flash(button, container).RemoveAt(flash_end);
  PlaySound(0, kShotSound);
  // Leaves the queue before the award, so a further click, which restarts it, cannot drop the
  // explosion or the removal of the container.
  SetQueuePRI("");
  // Compares for equality, since a fourth click can come while the last flash plays: clicks 1, 2
  // and 4 only flash, click 3 awards.
  if (shots != kShotsNeeded) return;

  Award(kFalling);
  PlaySound(0, kGainSound);
  Explode(flash_end, kFalling, button, container);
  container.RemoveAt(flash_end);
  PickUp(kFalling);
}

void ShowPickedGift() {
  // Picture and label share this point and are anchored on opposite sides of it, so one ends where
  // the other begins.
  const Point2D above_finger{GetCurTouchPosX(), GetCurTouchPosY() + 30000};
  const Text board = frame::kImageBase;
  const Node picture =
      Sprite(0, UniqueName(board + "_Chrismas_Geted_IMG_"), board, param::style.String())
          .Anchor(100, 0)
          .Pos(above_finger)
          .Z(850);
  const Node count = Label(0, UniqueName(board + "_Chrismas_Geted_Label_"), board, "x1", 40)
                         .Anchor(0, 0)
                         .Pos(above_finger)
                         .Z(850);
  // 2500 is the 2000 of the rise plus the 500 of the fade.
  for (const Node& node : {picture, count})
    node.Run({MoveBy(2000, 0, 80000), FadeOut(500)}).RemoveAt(2500);
}

}  // namespace sortie::battle_ui
