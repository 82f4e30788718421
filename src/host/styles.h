// Arranged styles: the game's general-purpose tables of coded items.
//
// These rules hold for every game table. Lists keep table order. An unknown id, or an item outside
// 1 to the count, answers 0, "" or an empty list. A tag query answers the tags that are in its
// filter, and all of them for an empty filter.
#pragma once

#include "host/geometry.h"
#include "host/resources.h"

namespace sortie::host {

IdList GetArrangedStyleFromTag(Tag tag);
IdList GetArrangedStyleTags(Style style, const IdList& filter = {});

Id GetArrangedStyleItemCount(Style style);
// The items that have one of the mode codes; the code "" selects every item.
IdList FilterArrangedStyleItemIndexes(Style style, const TextList& mode_codes);

std::string GetArrangedStyleItemModeCode(Style style, Id item);
std::string GetArrangedStyleItemFilterCode(Style style, Id item);
std::string GetArrangedStyleItemPicture(Style style, Id item);
std::string GetArrangedStyleItemText(Style style, Id item, const TextList& params = {});
// A whole number.
double GetArrangedStyleItemRatio(Style style, Id item);
// In the table's own units: a thousand UI units each, where it is a place on screen.
Point2D GetArrangedStyleItemPos(Style style, Id item);
Style GetArrangedStyleItemSubStyleID(Style style, Id item);
Tag GetArrangedStyleItemSubPropertyTag(Style style, Id item);
ResourceList GetArrangedStyleItemDemand(Style style, Id item, ResourceKind kind, bool unmet_only);

}  // namespace sortie::host
