/*
 * Looks up arranged styles in two steps: a model, fund, tag, race or field type leads to style
 * ids, and ItemsOf() then filters the items of those styles by mode code. A StyleItem holds only a
 * style and an index, so each of its readers asks the host again. The picture helpers at the end
 * join the two steps and take the last match.
 */
#include "kit/styles.h"

#include "base/lists.h"
#include "host/funds.h"
#include "host/models.h"
#include "host/skills.h"

namespace sortie {
namespace {

constexpr Style kDefaultFieldStyle = 2;
constexpr double kUiUnitsPerTableUnit = 1000;

}  // namespace

std::string StyleItem::ModeCode() const { return GetArrangedStyleItemModeCode(style, index); }
std::string StyleItem::FilterCode() const { return GetArrangedStyleItemFilterCode(style, index); }
std::string StyleItem::Picture() const { return GetArrangedStyleItemPicture(style, index); }
double StyleItem::Ratio() const { return GetArrangedStyleItemRatio(style, index); }
Point2D StyleItem::Pos() const { return GetArrangedStyleItemPos(style, index); }
Style StyleItem::SubStyle() const { return GetArrangedStyleItemSubStyleID(style, index); }
Tag StyleItem::SubTag() const { return GetArrangedStyleItemSubPropertyTag(style, index); }

std::string StyleItem::Words(const TextList& params) const {
  return GetArrangedStyleItemText(style, index, params);
}

// Scales both axes by 1000, so a table position of {0.25, -0.1} becomes {250, -100}.
Point2D StyleItem::Offset() const {
  const Point2D position = Pos();
  return {position.x * kUiUnitsPerTableUnit, position.y * kUiUnitsPerTableUnit};
}

ResourceList StyleItem::Demands(bool unmet_only) const {
  return GetArrangedStyleItemDemand(style, index, kAnyKind, unmet_only);
}

// Wraps the style in a list of one, so that a single loop serves both overloads.
StyleItems ItemsOf(Style style, Text mode_code) { return ItemsOf(IdList{style}, mode_code); }

StyleItems ItemsOf(const IdList& styles, Text mode_code) {
  const TextList wanted{std::string(mode_code)};
  StyleItems items;
  for (const Style style : styles) {
    for (const Id index : FilterArrangedStyleItemIndexes(style, wanted)) {
      // Keeps the order of the styles given and, within each, the order the host returns. A style
      // listed twice adds its items twice.
      items.push_back({style, index});
    }
  }
  return items;
}

StyleItem LastItem(Style style, Text mode_code) { return Last(ItemsOf(style, mode_code)); }
// Takes the last match over all the styles together. For styles {5, 9}, where only 5 has matches,
// at indexes 1 and 2, the result is item 2 of style 5.
StyleItem LastItem(const IdList& styles, Text mode_code) {
  return Last(ItemsOf(styles, mode_code));
}
StyleItem FirstItem(Style style, Text mode_code) { return First(ItemsOf(style, mode_code)); }
StyleItem FirstItem(const IdList& styles, Text mode_code) {
  return First(ItemsOf(styles, mode_code));
}

IdList StylesOfTags(const IdList& tags) {
  IdList styles;
  for (const Tag tag : tags) {
    // Repeats are kept: a style that carries two of the tags appears twice.
    for (const Style style : GetArrangedStyleFromTag(tag)) styles.push_back(style);
  }
  return styles;
}

IdList FirstStylesOfTags(const IdList& tags) {
  IdList styles;
  for (const Tag tag : tags) {
    const IdList tagged = GetArrangedStyleFromTag(tag);
    // A tag without styles adds nothing, so positions in the result need not line up with the
    // tags: three tags of which the second has none give two styles.
    if (!tagged.empty()) styles.push_back(tagged.front());
  }
  return styles;
}

IdList FundStyles(Fund fund) { return StylesOfTags(GetRoleFundTags(fund)); }

IdList SubStyles(const StyleItems& items) {
  IdList styles;
  // One entry per item, in the same order, so this list does line up with the items.
  for (const StyleItem item : items) styles.push_back(item.SubStyle());
  return styles;
}

Style ModelStyle(Model model) { return GetArrangeStyleIdWithModelId(model); }

Style RaceStyle(Appearance appearance) {
  return GetRaceArrangedStyleId(GetRaceFromUnitAppearance(appearance));
}

Style FieldStyle(Id field_type) {
  const IdList styles = GetFieldTypeArrangedStyles(field_type);
  // Tests for an empty list first, because front() on one is undefined.
  return styles.empty() ? kDefaultFieldStyle : styles.front();
}

std::string HeadSquare(Model model) { return LastItem(ModelStyle(model), "Head_Square").Picture(); }
std::string SideMiniature(Model model) {
  return LastItem(ModelStyle(model), "SIDE_MINI").Picture();
}
// The fund's styles come tag after tag, so when several have an "EQUTYPE" item, the one under the
// latest tag wins.
std::string EquipmentType(Fund fund) { return LastItem(FundStyles(fund), "EQUTYPE").Picture(); }

}  // namespace sortie
