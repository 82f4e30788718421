// An item beside the list of ways to obtain it. The host follows a row by the data it carries.
#include "base/lists.h"
#include "host/chapters.h"
#include "host/crafts.h"
#include "host/production.h"
#include "host/texts.h"
#include "kit/buildings.h"
#include "kit/chapter_modes.h"
#include "kit/forms.h"
#include "kit/item_tile.h"
#include "kit/requests.h"
#include "kit/styles.h"
#include "protocol/feeding_panels.h"
#include "protocol/forms.h"
#include "protocol/mouse_events.h"
#include "protocol/node_data.h"
#include "ui/BuildingUI/buildings.h"
#include "ui/BuildingUI/feeding/feeding.h"
#include "ui/BuildingUI/item_card.h"

namespace sortie::building_ui::feeding {
namespace {

// Puts an item's card on the left and a scrolling list of the ways to obtain it on the right.
// ShowItemSources makes the backdrop and calls DrawCard and DrawSources. DrawSources reads the
// item's styles: each MADEFROM entry becomes a row first, then each GETWAY style becomes one,
// filled by FillWayRow according to its mode code. Nothing is followed from here: a row only gets
// a click message and the data that its handler will need.
constexpr Text kList = "ItemLootBottom";
constexpr Text kRowPicture = "djbb-015";

void DrawCard(const Node& panel, Fund item) {
  constexpr Text kButton = "kpxx-039";
  const Node card = Sprite(0, panel + "_Bottom", panel, kItemCard).Pos(OnScreen(28, 50));
  // This clear layer is as large as the card and takes touches, so a tap on the card does not
  // count as a tap on the area behind it, which closes the panel.
  Layer(0, card + "_Mask", card, kClearColour, PictureWidth(kItemCard), PictureHeight(kItemCard))
      .TakeTouches();
  DrawItemCardPicture(card, kPlainItemFrame, item, EquipmentType(item));
  DrawItemCardTexts(card, item,
                    {.named_by_position = true, .fit_names = PackageSwitch(kExtraAttributeSwitch)});
  const Node close = Button(0, card + "_BT", card, kButton)
                         .Pos(Within(kItemCard, 50, 9))
                         .OnClick(MOUSE_ITEM_SOURCE_CLOSE);
  Label(0, close + "_Text", close, GetClientShow("ItemBagText013"), 24).Pos(PictureCentre(kButton));
}

// The text starts at 42 percent of the row, which leaves the left part for a picture. The label is
// returned so that a caller can still fit it to a size.
Node RowText(const Node& row, Text text) {
  return Label(0, row + "_Text", row, text, 20).Anchor(0, 50).Pos(Within(kRowPicture, 42, 50));
}

// Returns the label.
Node DrawWay(const Node& row, StyleItem way) {
  Sprite(0, row + "_BT", row, way.Picture()).Anchor(0, 50).Pos(Within(kRowPicture, 0, 50));
  return RowText(row, way.Words());
}

// Text that is no number counts as 0, so a malformed style code gives a usable value instead of
// failing.
double WholeNumber(Text digits) { return StringToInt(digits).value_or(0); }

// Looks among the rules under the tag for one that also carries a recipe tag, and keeps it on the
// row. If several match, the last one kept stands. If none does, the row can still be clicked but
// carries no ProduceLine.
void FillMadeFromRow(const Node& row, Tag rules) {
  constexpr Tag kRecipeTags[] = {1500, 1801};
  Label(0, row + "_Text", row, GetClientShow("CustomHint015"), 20).Pos(PictureCentre(kRowPicture));
  for (const ProduceRule rule : GetProduceRuleFromTag(rules)) {
    for (const Tag recipe : kRecipeTags) {
      if (RuleHasTag(rule, recipe)) row.Keep(data::ProduceLine, rule);
    }
  }
  row.OnClick(MOUSE_ITEM_SOURCE_MADE_FROM);
}

// Needs a demand that is not met. Without the generator the hint names the building and level 1;
// with it, the hint gives the level that the demand asks for.
std::string LockedHint(const ResourceStruct& demand) {
  if (GetCraftLv(kGenerator) <= 0)
    return GetClientShow("ScienceInfo009", {GetCraftName(kGenerator), "1"});
  return GetClientShow("TankEnhance005", {IntToString(GetValueFromResourceStruct(demand))});
}

void FillGeneratorRow(const Node& row, StyleItem way, Fund item) {
  DrawWay(row, way).Fit(150000, 21000);
  // Only the unmet craft demands are asked for, so an empty list means that the way is open.
  // Otherwise the row explains the first of them when clicked and keeps none of the entry data.
  const ResourceList unmet =
      GetArrangedStyleItemDemand(way.style, way.index, kCraftKind, kUnmetOnly);
  if (!unmet.empty()) {
    row.Keep(data::Error_Hint, LockedHint(unmet.front())).OnClick(MOUSE_ITEM_SOURCE_LOCKED);
    return;
  }
  // The filter code is a comma-separated list of amounts. A piece that is no number becomes 0
  // rather than being dropped, so the later amounts keep their positions: "30,x,40" gives 30, 0,
  // 40.
  BoxList formula;
  for (const std::string& piece : StringToken(way.FilterCode(), ","))
    formula.push_back(WholeNumber(piece));
  row.Keep(data::EnterInt, way.Ratio())
      .Keep(data::Base_Formula, formula)
      .Keep(data::Fund, item)
      .OnClick(MOUSE_ENTER_BY_CODE);
}

// Fills a row that stands for a whole volume. The volume's picture and its words are separate
// entries of a shelf, STORY and VOL_TEXT, which share the filter code, so the search goes on after
// the first match.
void ShowVolume(const Node& row, const Node& window, Text mode_code) {
  constexpr struct {
    Style style;
    Text title_key;
    bool numbered;
  } kShelves[] = {{5001, "ChapterSelect005", true},
                  {5002, "ItemIllustration005", false},
                  {5003, "ItemIllustration006", false}};
  for (const auto& shelf : kShelves) {
    for (Id volumes = 0; const StyleItem entry : ItemsOf(shelf.style)) {
      const std::string mode = entry.ModeCode();
      // Counts before the filter, so that volumes is the position of the latest STORY entry on
      // this shelf. A VOL_TEXT entry after the second STORY entry is therefore numbered 2, which
      // relies on the words following their own picture. The count starts again on each shelf.
      if (mode == "STORY") ++volumes;
      if (entry.FilterCode() != mode_code) continue;
      if (mode == "STORY") Sprite(0, window + "_VolumeMapping", window, entry.Picture());
      if (mode != "VOL_TEXT") continue;
      RowText(row, Concat(GetClientShow(shelf.title_key), shelf.numbered ? Concat(volumes) : "",
                          " ", entry.Words()));
    }
  }
  row.Keep(data::VolumeBool, true).OnClick(MOUSE_GOTO_CHAPTER);
  // A volume without chapters keeps no Chapter_ID, though its row can still be clicked.
  if (const Chapter first = First(ChaptersOfMode(mode_code))) row.Keep(data::Chapter_ID, first);
}

// "2-3 " for the third chapter of "VOL02"; "" for a chapter outside the volumes.
std::string ChapterNumber(Text mode_code, Id ordinal) {
  constexpr Id kVolumes = 24;
  for (Id volume = 1; volume <= kVolumes; ++volume) {
    // Numbers below ten are padded, so volume 2 is compared as "VOL02" and volume 12 as "VOL12".
    if (mode_code == Concat("VOL", volume < 10 ? "0" : "", volume))
      return Concat(volume, "-", ordinal, " ");
  }
  if (mode_code != "VOL_SPECIAL") return "";
  return Concat(PackageValue("SPECIAL_VOL_WORD") == "S" ? "S-" : "T-", ordinal, " ");
}

// The ordinal counts from 1 within the chapters of the mode. If there is no such chapter, the row
// keeps its empty picture frame and gets neither text nor click.
void ShowChapter(const Node& row, const Node& window, Text mode_code, Id ordinal) {
  const Chapter chapter = getValue(ChaptersOfMode(mode_code), ordinal);
  if (chapter == 0) return;
  Sprite(0, window + "_ChapterMapping", window, GetChapterBackground(chapter));
  RowText(row, ChapterNumber(mode_code, ordinal) + GetChapterName(chapter));
  row.Keep(data::VolumeBool, false).Keep(data::Chapter_ID, chapter).OnClick(MOUSE_GOTO_CHAPTER);
}

void FillLootRow(const Node& row, StyleItem way) {
  constexpr Text kFrame = "jy-035";
  const Node button =
      Button(0, row + "_BT", row, kFrame).Anchor(0, 50).Pos(Within(kRowPicture, 0, 50));
  // The handle is only a name until the next call creates the node. The place and the mask can be
  // set only after that, and the picture added later as a child of the window is cut to the mask's
  // shape.
  const Node window(button + "_Mask");
  CreateMaskedSpriteWithoutMask(0, window, button);
  window.Pos(PictureCentre(kFrame));
  SetMask(0, window + "_MaskMapping", window, "jy-036");
  // A ratio of 0 means the whole volume; any other ratio is the chapter's ordinal. Filter code
  // "VOL02" with ratio 3 leads to a text that begins with "2-3 ".
  if (way.Ratio() == 0) return ShowVolume(row, window, way.FilterCode());
  ShowChapter(row, window, way.FilterCode(), ToId(way.Ratio()));
}

// Of several ways in one style the last one's values stand.
void FillWayRow(const Node& row, Style ways, Fund item) {
  for (const StyleItem way : ItemsOf(ways)) {
    // A mode that no branch knows leaves the row with its bare picture and no click.
    const std::string mode = way.ModeCode();
    if (mode == "GENERATE_FUNC") {
      FillGeneratorRow(row, way, item);
    } else if (mode == "GACHA") {
      DrawWay(row, way);
      row.Keep(data::InitPage, WholeNumber(way.FilterCode()))
          .Keep(data::EnterInt, way.Ratio())
          .OnClick(MOUSE_ITEM_SOURCE_GACHA);
    } else if (mode == "PORT") {
      DrawWay(row, way);
      row.Keep(data::PORT, way.Ratio()).OnClick(MOUSE_ITEM_SOURCE_PORT);
    } else if (mode == "LOOT") {
      FillLootRow(row, way);
    } else if (mode == "VOL_EXPANSION") {
      // Here the way's picture replaces that of the row itself, where DrawWay would lay it on top
      // at the left.
      RowText(row.Picture(way.Picture()), way.Words());
      row.Keep(data::EnterInt, way.Ratio()).OnClick(MOUSE_ITEM_SOURCE_EXPANSION);
    } else if (mode == "FEED") {
      DrawWay(row, way);
      row.Keep(data::tag, way.SubTag()).OnClick(MOUSE_ITEM_SOURCE_FEED);
    }
  }
}

void DrawSources(const Node& panel, Fund item) {
  constexpr Text kBackground = "tkdm-004";
  constexpr double kViewHeight = 268000;
  const Node background = Sprite(0, panel + "_Method", panel, kBackground).Pos(OnScreen(73, 50));
  Label(0, background + "_Title", background, GetClientShow("ItemIllustration002"), 24)
      .Pos(Within(kBackground, 50, 92));

  const IdList styles = FundStyles(item);
  const IdList ways = SubStyles(ItemsOf(styles, "GETWAY"));
  // Up to four ways the content is exactly as tall as the view. Five ways make it five row
  // pictures and four gaps of 24000 tall.
  const double count = GetArraySize(ways);
  const double height =
      count > 4 ? count * PictureHeight(kRowPicture) + (count - 1) * 24000 : kViewHeight;
  const double width = PictureWidth(kRowPicture);
  ui::VerticalList(kList, background, width, kViewHeight, height)
      .Pos((PictureWidth(kBackground) - width) / 2, Within(kBackground, 0, 84).y);

  // Both loops below share this counter through add_row, so the ways continue under the MADEFROM
  // rows instead of starting again at the top.
  Id rows = 0;
  const auto add_row = [&rows, height](Text suffix) {
    // Rows are anchored by their upper edge and hang from the top of the content, 72000 apart.
    // With a height of 268000 they start at 268000, 196000 and 124000.
    const Node row = Button(0, Concat(kList, "_Method", suffix), kList, kRowPicture)
                         .Anchor(0, 100)
                         .Pos(0, height - 72000.0 * rows++);
    // The rows cover the list, so without this a drag that starts on one would not scroll it.
    ui::LetDragsThrough(row);
    return row;
  };
  // The first row's name has no number and the next ends in 2, which keeps the node names
  // distinct.
  for (Id number = 0; const StyleItem recipe : ItemsOf(styles, "MADEFROM")) {
    ++number;
    FillMadeFromRow(add_row(Concat("vavavav", number > 1 ? Concat(number) : "")), recipe.SubTag());
  }
  for (Id number = 0; const Style way : ways) FillWayRow(add_row(Concat(++number)), way, item);
}

}  // namespace

void ShowItemSources(Fund item) {
  // The tap area around the card, the card's own button and the back button all belong to this one
  // panel. The tap area is made before the card and the list, so that these lie over it.
  const Node panel = Backdrop(kItemSourcePanel, kSeniorForm, "IC_014", 500);
  PushBackButton(panel + "_AllCloseBT");
  ui::TapArea(panel + "_AllCloseBT", panel).OnClick(MOUSE_ITEM_SOURCE_CLOSE);
  DrawCard(panel, item);
  DrawSources(panel, item);
}

}  // namespace sortie::building_ui::feeding
