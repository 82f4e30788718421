/*
 * Shows up to four affix panels of the current skill on one side of the screen and takes them down
 * again. SkillAffixStrip picks the styles that carry the wanted tag, pairs headings with bodies by
 * number and hands each pair to PopUp, which schedules the panel's whole life from entry to
 * removal. The panels are named by their number, and DismissAffixStrip relies on those names to
 * fade them early.
 */
#include "base/numbers.h"
#include "battle/CompetitionEffect/panels.h"
#include "battle/unit_base.h"
#include "host/skills.h"
#include "kit/forms.h"
#include "kit/styles.h"
#include "protocol/globals.h"
#include "protocol/params.h"

namespace sortie::competition_effect {
namespace {

constexpr Text kBasePicture = "pvp-056";

// From a point near the bottom corner of that side. The columns do not mirror each other.
struct Slot {
  double left_x;
  double right_x;
  double y;
};
constexpr Slot kSlots[] = {{335000, -435000, -24000},
                           {240000, -340000, -100000},
                           {280000, -380000, 68000},
                           {320000, -420000, 155000}};

// The left column is measured from the left edge and the right one back from the screen's width.
// The first slot is at x 435000 on the left and at the width less 535000 on the right, with y
// 203000 on both.
Point2D PlaceOf(const Slot& slot, bool on_the_left) {
  return {on_the_left ? 100000 + slot.left_x : ScreenWidth() - 100000 + slot.right_x,
          227000 + slot.y};
}

std::string EntryName(Id number) { return Concat("SkillAffixBase_", number); }

IdList AffixStyles(Skill skill, Tag kind) {
  IdList styles = StylesOfTags(GetSkillTags(skill, {}));
  // Drops the styles that lack the wanted tag and leaves the others in their order, which decides
  // the numbering of the panels.
  std::erase_if(styles,
                [kind](Style style) { return !Contains(GetArrangedStyleTags(style), kind); });
  return styles;
}

Node ShowTitle(const Node& base, StyleItem heading) {
  constexpr Id kGroup = 28;
  const Millis time = base.time();
  const Node row = Layer(time, base.name() + "_Layer", base, kClearColour, 0, 32000);
  row.Anchor(0, 0).Pos(PictureWidth(kBasePicture) + 7000, 50000);
  Label(time, row.name() + "_Text", row, Concat("[", heading.Words(), "]"), 22)
      .Outline(2000)
      .Anchor(0, 0)
      .Pos(0, 0)
      .InFlow(kGroup);
  Sprite(time, row.name() + "_Icon", row, heading.Picture())
      .Anchor(0, 0)
      .Pos(0, 1000)
      .InFlow(kGroup);
  return row.Arrange(kGroup, kRowFromLeft, 1000);
}

Node ShowDescription(const Node& base, StyleItem body) {
  return Label(base.time(), base.name() + "_Text", base, body.Words(), 18)
      .Colour("SC_072")
      .Outline(2000)
      .Anchor(0, 100)
      .Pos(PictureWidth(kBasePicture) + 7000, 48000);
}

void PopUp(Id number, Point2D place, StyleItem heading, StyleItem body) {
  // Drawn once per panel, so panels can pop at different speeds, and the later times build on it.
  // With 500, the texts come at 600 and go at 2500, the fade ends at 3000 and the base is removed
  // at 3500.
  const Millis pop = random(450, 650);
  const Node base = Sprite(0, EntryName(number), battle::kImageBase, kBasePicture);
  base.Pos(place).Scale(60).Z(500).Opacity(50);
  const Node icon = Sprite(0, base.name() + "_Icon", base, body.Picture());
  icon.Pos(PictureCentre(kBasePicture)).Opacity(50);
  base.Run({ScaleTo(pop, 100)}).Run({FadeTo(pop, 255)});
  icon.Run({FadeTo(pop, 255)});

  const Millis leaves = pop + 2000;
  ShowTitle(base.At(pop + 100), heading).RemoveAt(leaves);
  ShowDescription(base.At(pop + 100), body).RemoveAt(leaves);
  base.At(leaves).Run({FadeTo(500, 0)});
  icon.At(leaves).Run({FadeTo(500, 0)});
  base.RemoveAt(2 * pop + 2500);
}

}  // namespace

// Headings and bodies pair by their place in the whole walk, not within a style.
void SkillAffixStrip() {
  const std::string side = param::Direction.String();
  if (side != "Left" && side != "Right") return;

  const IdList styles = AffixStyles(global::CURRENT_SKILLID.Int(), param::AttriLabel.Int());
  const StyleItems headings = ItemsOf(styles, "INDEX_FUNCTION");
  const StyleItems bodies = ItemsOf(styles, "MRBANG");
  Id number = 0;
  for (const Slot& slot : kSlots) {
    // getValue counts from 1, so the number goes up before the read. A missing heading leaves its
    // slot blank and does not move later panels up.
    const StyleItem heading = getValue(headings, ++number);
    if (heading) PopUp(number, PlaceOf(slot, side == "Left"), heading, getValue(bodies, number));
  }
}

void DismissAffixStrip() {
  // Goes through all four names, because the number of panels shown is not kept anywhere.
  for (Id number = 1; number <= std::ssize(kSlots); ++number) {
    Node(EntryName(number)).Run({FadeTo(250, 0)}).RemoveAt(250);
  }
}

}  // namespace sortie::competition_effect
