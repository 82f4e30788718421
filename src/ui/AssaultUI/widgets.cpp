/*
 * Builds the nodes that the raid screen's panels share, so that their placing is settled in one
 * place. Each function returns what it made, and the caller can go on adjusting it.
 */
#include "ui/AssaultUI/widgets.h"

#include "host/texts.h"
#include "ui/controls.h"

namespace sortie::assault_ui {

Node ScreenLayer(Text name, Text parent, Text colour) {
  return Layer(0, name, parent, colour, ScreenWidth(), ScreenHeight()).Pos(0, 0).Anchor(0, 0);
}

Node ScreenPicture(Text name, Text parent, Text picture) {
  return Sprite(0, name, parent, picture)
      .Pos(0, 0)
      .Anchor(0, 0)
      .Size(ScreenWidth(), ScreenHeight());
}

Node KeyLabel(Text name, Text parent, Text key, double size) {
  return Label(0, name, parent, GetClientShow(key), size);
}

std::vector<Node> DrawThreeStars(Text prefix, Text parent, Point2D first, double lit, bool air) {
  std::vector<Node> stars;
  for (int number = 1; number <= 3; ++number) {
    // With `lit` at 2, stars 1 and 2 are lit and 3 is not; a fraction such as 2.5 lights no
    // further star.
    const Text picture = StarPicture(number <= lit, air);
    stars.push_back(Sprite(0, Concat(prefix, "_Star_", number), parent, picture)
                        .Anchor(0, 0)
                        .Pos(first.x + (number - 1) * PictureWidth(picture), first.y));
  }
  return stars;
}

Node SideButton(Text name, Text parent, Text picture, SidePlace place) {
  // The x is fixed at 8000 inside the right edge, with the anchor on the button's own right side,
  // so pictures of different widths line up.
  const Node button = Button(0, name, parent, picture)
                          .Pos(ScreenWidth() - 8000, place.y)
                          .Anchor(100, place.anchor_y)
                          .Z(place.z);
  ui::SteadyClicks(button);
  return button;
}

}  // namespace sortie::assault_ui
