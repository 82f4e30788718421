/*
 * Keeps the styles and their items, and lets other rows define a style in place. ReadStyle takes
 * either an id or a list of items, which it stores as a new row in the styles table. Because an
 * item may hold a sub-style, reading can recurse through ReadStyle. The host functions get at
 * single items through ItemAt, with indexes that start at 1.
 */
#include "host/styles.h"

#include "headless/game/reading.h"
#include "headless/texts.h"

namespace sortie::headless {

void ReadFrom(Input input, StyleRow::Item& item) {
  input.Read("mode", item.mode);
  input.Read("filter", item.filter);
  input.Read("picture", item.picture);
  input.Read("text", item.text);
  input.Read("ratio", item.ratio);
  input.Read("position", item.position);
  input.Read("sub_tag", item.sub_tag);
  input.Read("demands", item.demands);
  ReadStyle(input, "sub_style", item.sub_style);
}

void ReadFrom(Input input, StyleRow& row) { input.Read("items", row.items); }

void ReadStyle(const Input& input, Text key, Style& style) {
  const auto member = input.Find(key);
  if (!member) return;
  if (member->IsNumber()) return member->Read(style);
  // Edit adds the row before its items are read, so a nested inline style sees a longer table and
  // gets another id: with 3 rows, the outer style becomes 900'000'003 and the nested one
  // 900'000'004. The table keeps its rows in a deque, so the reference to the outer items stays
  // valid while nested rows are added.
  style = TheGame().styles.SpareId();
  member->Read(TheGame().styles.Edit(style).items);
}

namespace {

const WorldSection kStyles("styles", ReadRows<&Game::styles>);

}  // namespace

}  // namespace sortie::headless

namespace sortie::host {

using namespace headless;

namespace {

const StyleRow::Item& ItemAt(Style style, Id item) {
  static const StyleRow::Item kNone;
  const auto& items = TheGame().styles[style].items;
  // Item 1 is items[0]. For 0, or an index past the end, the blank item lets the accessors return
  // defaults.
  return item >= 1 && item <= GetArraySize(items) ? items[item - 1] : kNone;
}

}  // namespace

IdList GetArrangedStyleFromTag(Tag tag) { return TheGame().styles.WithTag(tag); }
IdList GetArrangedStyleTags(Style style, const IdList& filter) {
  return TheGame().styles.TagsOf(style, filter);
}
Id GetArrangedStyleItemCount(Style style) { return GetArraySize(TheGame().styles[style].items); }

IdList FilterArrangedStyleItemIndexes(Style style, const TextList& mode_codes) {
  const bool every_item = Contains(mode_codes, "");
  IdList indexes;
  Id index = 0;
  for (const StyleRow::Item& item : TheGame().styles[style].items) {
    // Counted before the test, so skipped items still take up a number and the results fit ItemAt.
    ++index;
    if (every_item || Contains(mode_codes, item.mode)) indexes.push_back(index);
  }
  return indexes;
}

std::string GetArrangedStyleItemModeCode(Style style, Id item) { return ItemAt(style, item).mode; }
std::string GetArrangedStyleItemFilterCode(Style style, Id item) {
  return ItemAt(style, item).filter;
}
std::string GetArrangedStyleItemPicture(Style style, Id item) {
  return ItemAt(style, item).picture;
}
double GetArrangedStyleItemRatio(Style style, Id item) { return ItemAt(style, item).ratio; }
Point2D GetArrangedStyleItemPos(Style style, Id item) { return ItemAt(style, item).position; }
Style GetArrangedStyleItemSubStyleID(Style style, Id item) { return ItemAt(style, item).sub_style; }
Tag GetArrangedStyleItemSubPropertyTag(Style style, Id item) { return ItemAt(style, item).sub_tag; }

std::string GetArrangedStyleItemText(Style style, Id item, const TextList& params) {
  return FillIn(ItemAt(style, item).text, params);
}

ResourceList GetArrangedStyleItemDemand(Style style, Id item, ResourceKind kind, bool unmet_only) {
  return Select(ItemAt(style, item).demands, kind, unmet_only);
}

}  // namespace sortie::host
