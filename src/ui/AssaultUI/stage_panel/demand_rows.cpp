// The commander level and the raid points that a stage demands, each marked as met or unmet.
#include "host/crafts.h"
#include "host/texts.h"
#include "protocol/game_ids.h"
#include "ui/AssaultUI/stage_panel/stage_panel.h"
#include "ui/AssaultUI/stages.h"
#include "ui/AssaultUI/widgets.h"

namespace sortie::assault_ui {
namespace {

struct Rgb {
  double red, green, blue;
};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kGold{255, 228, 0};

constexpr Text kHeading = "AssaultText002";
constexpr Text kLevelCaption = "AssaultText003";
constexpr Text kNoPointsNeeded = "AssaultText007";

void Tint(const Node& node, Rgb colour) {
  SetColor(0, node, colour.red, colour.green, colour.blue);
}

Text PointsCaption(const StagePanel& panel) {
  return panel.air ? "AssaultTextAir001" : "AssaultText004";
}

// Of several demands the last counts.
std::optional<double> NeededLevel(Level stage) {
  // No value means that the stage demands no commander level. The standard panel shows this as 0,
  // the pictured one as an empty text.
  std::optional<double> needed;
  for (const ResourceStruct& demand : GetChapterLevelDemand(stage, kCraftKind, kMetOrNot)) {
    if (GetCraftFromResourceStruct(demand) == kCommanderCraft)
      needed = GetValueFromResourceStruct(demand);
  }
  return needed;
}

bool CommanderReaches(double level) {
  // Reaching the level exactly is enough: a demand of 30 is met at 30.
  return static_cast<double>(GetCraftLv(kCommanderCraft)) >= level;
}

// One line of the panel. Mirrored, it reads from the left: unit, value, caption.
struct Row {
  // The row only refers to the panel's root, so it must not outlive the panel it was made from.
  const Node& root;
  double y;
  bool mirrored;

  // Mirroring swaps both the anchor and the x. LevelUnit(180000) puts the right edge of LV at
  // 180000; mirrored, its left edge stands at 35000, with the value from 70000 and the caption
  // from 150000. A new part needs a mirrored x that fits into this order.
  Node Place(const Node& node, double anchor, double x, double mirrored_x) const {
    return node.Anchor(mirrored ? 0 : anchor, 50).Pos(mirrored ? mirrored_x : x, y);
  }
  void Caption(Text suffix, Text key) const {
    Place(KeyLabel(root + suffix, root, key, 18), 0, 35000, 150000);
  }
  void LevelUnit(double right) const {
    Place(Label(0, root + "_LV_label", root, "LV", 24).Colour("IC_003"), 100, right, 35000);
  }
  Node Value(Text suffix, Text text, double size, double anchor, double x) const {
    return Place(Label(0, root + suffix, root, text, size), anchor, x, 70000);
  }
  // Marks do not go through Place, so the verdict stays at the left end in both reading
  // directions.
  Node Mark(Text suffix, Text picture, double x) const {
    return Sprite(0, root + suffix, root, picture).Anchor(0, 50).Pos(x, y);
  }

  void RingedVerdict(int number, bool met) const {
    constexpr Text kRing = "kjtx-026";
    if (!met) {
      Mark(Concat("_Red", number), kRedMark, 12000);
      return;
    }
    // The tick hangs on the ring and takes its name from it, so the ring has to be drawn first. An
    // unmet demand has no ring, and its mark hangs directly on the panel.
    const Node ring = Mark(Concat("_GreenRing", number), kRing, 2000);
    Sprite(0, Concat(ring, "_Red", number), ring, kTick).Pos(PictureCentre(kRing)).Scale(50);
  }
  void BareVerdict(int number, bool met) const {
    if (met) {
      Mark(Concat("_Red", number), kTick, 10000).Scale(50);
    } else {
      Mark(Concat("_Red", number), kRedMark, 15000);
    }
  }
};

void ColourValue(const Node& value, bool met, Rgb met_colour) {
  if (met) {
    Tint(value, met_colour);
  } else {
    value.Colour(kShortfallColour);
  }
}

bool DrawStandardLevel(const StagePanel& panel) {
  const Row row{panel.root, 324000, panel.mirrored};
  // A stage without a level demand is judged as if it asked for level 0.
  const double needed = NeededLevel(panel.stage).value_or(0);
  const bool met = CommanderReaches(needed);
  row.Caption("_Word2", kLevelCaption);
  row.LevelUnit(180000);
  row.RingedVerdict(1, met);
  ColourValue(row.Value("_Level", IntToString(needed), 24, 0, 185000), met, kGreen);
  return met;
}

// Unlike the pictured version this returns no verdict: on a standard panel, missing points are
// shown but do not keep the dummy battle closed.
void DrawStandardPoints(const StagePanel& panel) {
  const Row row{panel.root, 291000, panel.mirrored};
  const RaidPoints points = RaidPointsFor(panel.stage, panel.air);
  const bool met = !points.Short();
  row.Caption("_Word3", PointsCaption(panel));
  row.Place(Sprite(0, row.root + "AssaultIcon", row.root, StarPicture(true, panel.air)), 100,
            158000, 35000);
  row.RingedVerdict(2, met);
  // The words replace the number only if the demand is exactly 0 and the option asks for them;
  // otherwise a demand of 0 is shown as the figure.
  const bool in_words = met && points.needed == 0 && panel.options.words_for_no_points;
  const std::string value = in_words ? GetClientShow(kNoPointsNeeded) : IntToString(points.needed);
  ColourValue(row.Value("_Point", value, 24, 0, 163000), met, kGold);
}

bool DrawPicturedLevel(const StagePanel& panel, double y) {
  const Row row{panel.root, y, panel.mirrored};
  const std::optional<double> needed = NeededLevel(panel.stage);
  const bool met = CommanderReaches(needed.value_or(0));
  row.Caption("_Word1", kLevelCaption);
  row.LevelUnit(215000);
  const Node value = row.Value("_Level", needed ? IntToString(*needed) : "", 24, 0, 220000)
                         .Colour(kShortfallColour);
  row.BareVerdict(1, met);
  // This tint comes after the shortfall colour set above and covers both outcomes, so it is the
  // colour that counts.
  Tint(value, met ? kGreen : kRed);
  return met;
}

void DrawShortfall(const Row& row, const RaidPoints& points) {
  // The label is created even when nothing is missing, with an empty text. With 30 points needed
  // and 12 owned it reads ↓18.
  const Node shortfall =
      row.Place(Label(0, row.root + "_StarnumChange", row.root, "", 16), 0, 220000, 110000);
  if (points.Short()) Tint(shortfall.Caption(Concat("↓", points.needed - points.owned)), kGold);
}

bool DrawPicturedPoints(const StagePanel& panel, double y) {
  const RaidPoints points = RaidPointsFor(panel.stage, panel.air);
  const bool needs_points = points.needed > 0;
  // When no points are needed the row is not mirrored, even on a mirrored panel, so the words
  // below stay anchored by their right edge at 230000.
  const Row row{panel.root, y, panel.mirrored && needs_points};
  row.Caption("_Word2", PointsCaption(panel));
  if (!needs_points) {
    Tint(row.Value("_Starnum", GetClientShow(kNoPointsNeeded), 20, 100, 230000), kGreen);
    row.BareVerdict(2, true);
    return true;
  }

  const Node value =
      row.Value("_Starnum", IntToString(points.needed), 20, 100, 215000).Colour(kShortfallColour);
  // The icon is a child of the value, not of the panel. Its right edge sits at the value's left
  // edge and so follows the width of the number; mirrored, it moves another 10000 to the left.
  Sprite(0, row.root + "AssaultIcon", value, StarPicture(true, panel.air))
      .Anchor(100, 0)
      .Pos(row.mirrored ? -10000 : 0, 0);
  if (panel.options.shows_shortfall) DrawShortfall(row, points);
  if (!points.Short()) Tint(value, kGreen);
  row.BareVerdict(2, !points.Short());
  return !points.Short();
}

}  // namespace

bool DrawDemandRows(const StagePanel& panel) {
  const Node& root = panel.root;
  if (panel.Pictured()) {
    // The rows of this layout are measured down from the top of the picture, so they keep their
    // distance from the upper edge if its height changes. The points row lies 35000 below the
    // level row.
    const double top = PictureHeight(kPicturedPanelPicture);
    KeyLabel(root + "_Title2", root, kHeading, 18).Anchor(0, 100).Pos(15000, top - 215000);
    const bool level_met = DrawPicturedLevel(panel, top - 248000);
    // The points row is drawn on the left of the && on purpose: the other way round, an unmet
    // level would skip the call and the row would be missing.
    return DrawPicturedPoints(panel, top - 283000) && level_met;
  }
  DrawStandardHeading(root + "_Word1", root, GetClientShow(kHeading), 350000);
  const bool level_met = DrawStandardLevel(panel);
  DrawStandardPoints(panel);
  return level_met;
}

void DrawStandardHeading(Text name, const Node& root, Text text, double y) {
  Label(0, name, root, text, 16)
      .Colour("SC_126")
      .Outline(2000, "IC_002")
      .Anchor(0, 0)
      .Pos(15000, y);
}

}  // namespace sortie::assault_ui
