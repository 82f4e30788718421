/*
 * Builds the parts that the card presentations share: a bottom bar with or without blinking words,
 * a living figure, a title strip and the arrows between two values. The builders of nodes hang
 * them from the panel or parent they are given and return them, so that the caller can place or
 * animate them further. Two messages, sent together, announce the end of a presentation.
 */
#include "ui/CardControlUI/presentation.h"

#include "host/figures.h"
#include "host/messages.h"

namespace sortie::card_control_ui {
namespace {

constexpr UiMessageId UI_PRESENTATION_CLOSED{42906};
constexpr UiMessageId UI_PRESENTATION_CLOSED_FOLLOW_UP{44206};

}  // namespace

Node BottomBar(Millis time, Text panel) {
  return Sprite(time, panel + "BelowTheBottom", panel, kPromptBarPicture)
      .Anchor(50, 0)
      .Pos(ScreenWidth() / 2, 0);
}

Node PromptBar(Millis time, Text panel) {
  Node bar = BottomBar(time, panel);
  Sprite(time, bar + "WordPic", bar, "sj-001")
      .Pos(PictureCentre(kPromptBarPicture))
      .Run(Blinking(500));
  return bar;
}

ActionList Blinking(Millis fade) { return {FadeIn(fade), FadeOut(fade), Forever()}; }

Node LivingFigure(Text name, Text parent, Model model, Point2D place, double scale) {
  CreateHeadRole2(0, name, parent, model, place.x, place.y, scale);
  RunLive2dMotion(0, name, 1, 100, 500, 0);
  PlayArmatureAction(0, name, 1, true);
  return Node(name);
}

double TitleStripY() { return ScreenHeight() - 135000; }

Node TitleStrip(Text panel) {
  return Sprite(0, "Level_upBottomBorder", panel, kTitleStripPicture)
      .Anchor(0, 0)
      .Pos(0, TitleStripY());
}

// Marks stand 12000 apart and start at 0, 350 and 700 ms, half a fade behind one another. The row
// goes into their names, so that several rows can stand on one panel.
std::vector<Node> PromoteMarks(Text panel, Id row, Point2D first) {
  std::vector<Node> marks;
  for (int index = 0; const Text name : {"_FirstPromote", "_SecondPromote", "_ThirdPromote"}) {
    marks.push_back(Sprite(0, Concat(panel, name, row), panel, "kpxx-008")
                        .Pos(first.x + 12000 * index, first.y));
    marks.back().At(350 * index).Run(Blinking(700));
    ++index;
  }
  return marks;
}

void AnnouncePresentationClosed() {
  SendMessageForUIDelay(0, UI_PRESENTATION_CLOSED);
  SendMessageForUIDelay(0, UI_PRESENTATION_CLOSED_FOLLOW_UP);
}

}  // namespace sortie::card_control_ui
