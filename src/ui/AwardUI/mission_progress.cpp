// How far a mission is: the way to its next stage, or a counter.
#include <algorithm>

#include "host/chapters.h"
#include "host/texts.h"
#include "kit/styles.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "ui/AwardUI/mission_row.h"

namespace sortie::award_ui {
namespace {

// Progress scale types.
constexpr Id kStageClears = 3;
// Pairs a progress scale type with the kind of demand whose amount the bar counts.
struct Counter {
  Id scale_type;
  ResourceKind kind;
};
constexpr Counter kCounters[] = {{9, kCounterKind}, {10, kQuestKind}, {11, kTallyKind}};

Point2D ProgressPlace() {
  return {PictureWidth(kRowPicture) - 80000, PictureHeight(kRowPicture) / 2};
}

Chapter ChapterOf(const ResourceStruct& stage) {
  return GetLevelToChapter(GetChapterLevelFromResourceStruct(stage));
}

// Looks for the volume whose filter code is the chapter's mode code. If several match, the last
// one wins; if none does, the picture is an empty string.
std::string VolumePicture(Chapter chapter, Version version) {
  IdList volume_tags{5001, 5002, 5003};
  if (version == Version::kLive) volume_tags.push_back(5007);
  const std::string mode = GetChapterModeCode(chapter);
  std::string picture;
  for (const StyleItem volume : ItemsOf(StylesOfTags(volume_tags), "STORY")) {
    if (volume.FilterCode() == mode) picture = volume.Picture();
  }
  return picture;
}

// Unmet costs do not lock a stage. The older list overlooks one other demand as well.
bool IsLocked(Level stage, Version version) {
  // Signed sizes, because the difference is compared with a signed limit. With three unmet
  // demands, two of them funds, 3 - 2 = 1 is left: locked in the live list, open in the older one.
  const auto unmet = std::ssize(GetChapterLevelDemand(stage, kAnyKind, kUnmetOnly)) -
                     std::ssize(GetChapterLevelDemand(stage, kFundKind, kUnmetOnly));
  return unmet >= (version == Version::kLive ? 1 : 2);
}

// Needs at least one stage, as it reads the front one; DrawProgress checks that. The first unmet
// stage decides the chapter the button leads to and whether it looks locked.
void DrawGoToButton(const Node& row, const ResourceList& stages, Version version) {
  constexpr Text kPicture = "jy-035";
  const Chapter chapter = ChapterOf(stages.front());
  // When the unmet stages lie in more than one chapter, a single chapter's background would
  // mislead, so the picture of the volume stands in for it.
  const bool spans_volume = std::ranges::any_of(
      stages, [chapter](const ResourceStruct& stage) { return ChapterOf(stage) != chapter; });
  const bool locked = IsLocked(GetChapterLevelFromResourceStruct(stages.front()), version);

  const Point2D place = ProgressPlace();
  // The chapter travels on the button as kept data, for the handler of the click. A locked stage
  // keeps its click as well; only the looks below change.
  const Node button = Button(0, row + "_QianwangButton", row, kPicture)
                          .Pos(place.x, place.y + 10000)
                          .Scale(80)
                          .Keep(data::Chapter_ID, chapter)
                          .OnClick(MOUSE_GOTO_CHAPTER);
  Label(0, row + "_CostIcon", row, GetClientShow("AwardInfo004"), 18)
      .Pos(place.x, 18000)
      .Colour(locked ? "SC_127" : "SC_031");

  const Node masked(button + "_Mask");
  CreateMaskedSprite(0, masked, button, locked ? "jy-037" : "jy-036", masked + "IconMask");
  masked.Pos(PictureCentre(kPicture));
  const std::string scenery =
      spans_volume ? VolumePicture(chapter, version) : GetChapterBackground(chapter);
  const Node view = Sprite(0, masked + "_MaskMapping", masked, scenery);
  if (locked) Sprite(0, view + "_Clock", view, "zj-029").Pos(PictureCentre(scenery)).Scale(80);
}

void DrawCounterBar(const Node& row, ProduceRule mission, ResourceKind kind) {
  // Asks for met demands too, so that a counter which has reached its target still gets its bar.
  // Only the first demand of the kind is shown.
  const ResourceList demands = GetProduceLineDemand(mission, kind, kMetOrNot);
  if (demands.empty()) return;
  const double target = GetValueFromResourceStruct(demands.front());
  // Capped at the target, so owning 7 where 5 are asked reads 5/5 and not 7/5.
  const double owned =
      std::min(GetOwnedValueAccordingResourceStruct(demands.front(), kind), target);
  const Point2D place{ProgressPlace().x, ProgressPlace().y - 20000};
  // The equality test comes before the division, so a target of 0 with 0 owned fills the bar and
  // does not divide by zero. Otherwise 3 of 12 gives 25.
  ProgressBar(0, row + "_Jingdutiao", row, "cj-009", "cj-010")
      .Pos(place)
      .Fill(owned == target ? 100 : owned / target * 100);
  Label(0, row + "_jinduNum", row, Concat(owned, "/", target), 16).Pos(place);
}

}  // namespace

void DrawProgress(const Node& row, ProduceRule mission, Version version) {
  const Id scale_type = GetAchievemtProgressScaleType(mission);
  if (scale_type == kStageClears) {
    const ResourceList stages = GetProduceLineDemand(mission, kQuestKind, kUnmetOnly);
    // With no unmet stage left there is nowhere to send the player, so control falls through to
    // the plain words below. No counter has this scale type, so no bar joins them.
    if (!stages.empty()) return DrawGoToButton(row, stages, version);
  }
  Label(0, row + "_Jinxingzhong", row, GetClientShow("AwardInfo003"), 20)
      .Pos(ProgressPlace().x, ProgressPlace().y + 15000);
  for (const Counter& counter : kCounters) {
    if (counter.scale_type == scale_type) DrawCounterBar(row, mission, counter.kind);
  }
}

}  // namespace sortie::award_ui
