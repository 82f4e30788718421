// The plates on the info card: the score, the terrain and its ranges.
#include <utility>

#include "base/lists.h"
#include "base/serial_params.h"
#include "host/skills.h"
#include "kit/requests.h"
#include "protocol/globals.h"
#include "protocol/invoke_ids.h"
#include "protocol/invoke_slots.h"
#include "ui/AssaultUI/check_panel/check_panel.h"
#include "ui/AssaultUI/stages.h"
#include "ui/AssaultUI/widgets.h"

namespace sortie::assault_ui {
namespace {

constexpr Text kScorePlate = "jddt-037";
constexpr Text kFieldPlate = "pvp-036";

struct RangeKind {
  Text icon;
  std::optional<Tag> skill_tag;  // With none, any of the field's skills gives the range.
};
constexpr RangeKind kDistance{"pvp-012", 3309};
constexpr RangeKind kSecondRange{"jl-017", 3310};
// Borrows the distance icon but filters by no tag, for the dummy card, which has room for a single
// range plate.
constexpr RangeKind kAnyRange{kDistance.icon, std::nullopt};

void DrawScoreCaption(const Node& plate, Text key) {
  KeyLabel(plate + "_Text", plate, key, 16)
      .Pos(PictureWidth(kScorePlate) / 2, 28000)
      .Anchor(50, 0)
      .Outline(2000)
      .Colour("SC_104");
}

void DrawChapterGrade(const Node& plate) {
  // The score is that of the current chapter's stage, not of the level handed to DrawScorePlate.
  // The grade itself is not worked out here: the request turns the score into the name of a
  // picture.
  const double score =
      GetChapterLevelAchievementAssess(StageOf(global::CURRENT_CHAPTER_ID.Int()), kScoreMeasure);
  const Answer grade = Request(INVOKE_BATTLE_GRADE_FOR_SCORE, Slots({{slot::kScore, score}}));
  const Point2D centre = PictureCentre(kScorePlate);
  Sprite(0, plate + "_Word", plate, grade[slot::kGradePicture].String())
      .Pos(centre.x, centre.y + 15000)
      .Scale(36);
  DrawScoreCaption(plate, "chapter013");
}

// The number becomes part of the node's name, so two plates on one card need different numbers.
// The vertical place is fixed at 60000 below the card's top edge; callers choose only the
// horizontal one.
Node FieldPlate(Id number, double x) {
  return Sprite(0, Concat(kInfoCard, "_FeildBottom", number), kInfoCard, kFieldPlate)
      .Pos(x, PictureHeight(kInfoCardPicture) - 60000)
      .Anchor(0, 0);
}

void DrawTerrain(const Node& plate, FieldType field) {
  const Style style = FieldStyle(field);
  const double middle = PictureHeight(kFieldPlate) / 2;
  const StyleItem icon = LastItem(style, "TERRAIN_ICON");
  // A field style without a terrain icon gets the plate's own picture in its place, so the sprite
  // always has something to show.
  Sprite(0, plate + "_Icon", plate, icon ? icon.Picture() : kFieldPlate)
      .Pos(42000, middle)
      .Anchor(50, 50)
      .Scale(45);

  StyleItems words = ItemsOf(style, "TERRAIN_TEXT_ICON");
  // Both words are read by index below, so a style with fewer than two leaves the plate with its
  // icon alone.
  if (words.size() < 2) return;
  // The first word ends at 135000 and the second starts there, so they read as one phrase. A
  // package that needs the opposite order swaps the pictures, and the positions stay as they are.
  if (PackageSwitch("INVERT_TERRAIN_TEXT")) std::swap(words[0], words[1]);
  Sprite(0, plate + "_Artexone", plate, words[0].Picture()).Pos(135000, middle).Anchor(100, 50);
  Sprite(0, plate + "_Artextwo", plate, words[1].Picture()).Pos(135000, middle).Anchor(0, 50);
}

struct Range {
  std::string nearest;
  std::string farthest;
};

// A skill that describes itself as "800,0,300|..." reaches from 300 to 800. The last one counts.
Range RangeOf(FieldType field, std::optional<Tag> skill_tag) {
  Range range;
  for (const Skill skill : GetFieldTypeCarryingSkillList(field)) {
    // With a tag given, skills that lack it are passed over; without one, each of the field's
    // skills is considered.
    if (skill_tag && !Contains(GetSkillTags(skill, {}), *skill_tag)) continue;
    const TextList values =
        StringToken(First(StringToken(GetSkillDescription(skill, 1), "|")), ",");
    // The parts are farthest, an unused middle value, nearest. A description that does not split
    // into exactly three leaves the previous result standing, and if none fits both ends stay
    // empty strings.
    if (values.size() == 3) range = {.nearest = values[2], .farthest = values[0]};
  }
  return range;
}

// Builds nearest, separator and farthest as three pieces of one row. The pieces have to join the
// group before Arrange is called, since it lays out the members of that group around the row's own
// position, whatever the width of the numbers.
void DrawRange(const Node& plate, FieldType field, const RangeKind& kind) {
  constexpr Id kGroup = 17;
  constexpr Text kDigits = "num-cocpvp";
  const double middle = PictureHeight(kFieldPlate) / 2;
  const Range range = RangeOf(field, kind.skill_tag);
  const auto join = [](const Node& piece, double x, double y) {
    piece.Pos(x, y).Anchor(0, 0).InFlow(kGroup);
  };

  Sprite(0, plate + "_Icon", plate, kind.icon).Pos(18000, middle).Anchor(50, 50);
  const Node row = Holder(0, plate + "_textTR", plate).Pos(125000, middle);
  join(PictureLabel(0, plate + "_NumIcon1", row, range.nearest, kDigits), 0, -20000);
  join(Sprite(0, plate + "_NumIconCon", row, "pvp-044"), 100000, -2000);
  join(PictureLabel(0, plate + "_NumIcon2", row, range.farthest, kDigits), 120000, -20000);
  row.Arrange(kGroup, kRowCentred, -1000);
}

}  // namespace

// The plate has three forms. A level with no achievement gets a fixed picture and returns early,
// without a caption. Otherwise the caller's flag decides between the chapter's grade and the three
// stars of this level. The info card must already exist, as the plate hangs from it.
void DrawScorePlate(Level level, bool air, bool graded) {
  const Node plate = Sprite(0, kCheckHolder + "_Score", kInfoCard, kScorePlate)
                         .Pos(30000, 68000)
                         .Anchor(0, 0)
                         .Scale(60);
  if (GetChapterLevelAchievement(level) <= 0) {
    Sprite(0, plate + "_Word", plate, "jddt-038")
        .Pos(PictureWidth(kScorePlate) / 2, 32000)
        .Anchor(50, 0);
    return;
  }
  if (graded) {
    DrawChapterGrade(plate);
  } else {
    const double lit = GetChapterLevelAchievementAssess(level, kStarsMeasure);
    for (const Node& star : DrawThreeStars(plate, plate, {30000, 70000}, lit, air)) star.Scale(120);
  }
  DrawScoreCaption(plate, "chapter017");
}

void DrawFieldPlates(Level level) {
  const FieldType field = GetChapterLevelFieldType(level);
  DrawTerrain(FieldPlate(1, 180000).Scale(90), field);
  // The plates stand 196000 apart: 180000, 376000, 572000. Each range plate shows only the skills
  // that carry its kind's tag.
  DrawRange(FieldPlate(2, 376000).Scale(90), field, kDistance);
  DrawRange(FieldPlate(3, 572000).Scale(90), field, kSecondRange);
  FieldPlate(4, 572000).Scale(90).Hide();
}

// Uses plate numbers 1 and 2 again, so it replaces DrawFieldPlates on a card and is not meant to
// be called along with it. The plates keep their full size, and one range drawn from any of the
// field's skills takes the place of the two tagged ones.
void DrawDummyFieldPlates(Level level) {
  const FieldType field = GetChapterLevelFieldType(level);
  DrawTerrain(FieldPlate(1, 332000).Show(), field);
  DrawRange(FieldPlate(2, 550000).Show(), field, kAnyRange);
}

}  // namespace sortie::assault_ui
