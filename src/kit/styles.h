// Looking things up in arranged styles:
//
//   LastItem(ModelStyle(model), "Head_Square").Picture()
//   for (const StyleItem item : ItemsOf(StylesOfTags(GetRoleFundTags(fund)), "EQUTYPE")) ...
#pragma once

#include "host/styles.h"

namespace sortie {

// One item of a style. The default one is "no item", and reads as 0, "" or an empty list.
struct StyleItem {
  Style style = 0;
  Id index = 0;

  explicit operator bool() const { return index != 0; }

  std::string ModeCode() const;
  std::string FilterCode() const;
  std::string Picture() const;
  std::string Words(const TextList& params = {}) const;
  double Ratio() const;
  Point2D Pos() const;
  // The position in UI units.
  Point2D Offset() const;
  Style SubStyle() const;
  Tag SubTag() const;
  ResourceList Demands(bool unmet_only) const;
};
using StyleItems = std::vector<StyleItem>;

// The items with the mode code, in order, style after style. "" selects every item.
StyleItems ItemsOf(Style style, Text mode_code = "");
StyleItems ItemsOf(const IdList& styles, Text mode_code = "");

// Where several items share a mode code, nearly every table means the last.
StyleItem LastItem(Style style, Text mode_code);
StyleItem LastItem(const IdList& styles, Text mode_code);
StyleItem FirstItem(Style style, Text mode_code);
StyleItem FirstItem(const IdList& styles, Text mode_code);

// Tag after tag: every style that carries it, or only the first that does.
IdList StylesOfTags(const IdList& tags);
IdList FirstStylesOfTags(const IdList& tags);
// The styles of all the fund's tags.
IdList FundStyles(Fund fund);
// The sub-styles that the items name.
IdList SubStyles(const StyleItems& items);

Style ModelStyle(Model model);
// The style of the appearance's race.
Style RaceStyle(Appearance appearance);
// The field type's first style, or the default field style.
Style FieldStyle(Id field_type);

// The "Head_Square" and "SIDE_MINI" pictures; "" when the model has none.
std::string HeadSquare(Model model);
std::string SideMiniature(Model model);
// The "EQUTYPE" picture of the fund's styles; "" when they have none.
std::string EquipmentType(Fund fund);

}  // namespace sortie
