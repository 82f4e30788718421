// The event grid. A tag labels each column and each row, and a cell's rules carry both its labels.
#include "invoke/serving.h"
#include "kit/styles.h"

namespace sortie::invoke {
namespace {

constexpr Style kColumnStyle = 86649103;
constexpr Style kRowStyle = 86649104;
constexpr Tag kGridCooldownTag = 4503;

// The rules that the running grid offers for an action.
IdList GridRules(Text action) {
  const IdList running = GetCooldownFromTag(kGridCooldownTag, true);
  if (running.empty()) return {};
  IdList tags = GetCooldownTags(running.front());
  std::erase(tags, kGridCooldownTag);
  const StyleItem item = LastItem(FirstStylesOfTags(tags), action);
  return item ? GetProduceRuleFromTag(item.SubTag()) : IdList{};
}

void ReplyCellRule(Text action) {
  const Tag column = StyleItem{kColumnStyle, Input(slot::kFirst).Int()}.SubTag();
  const Tag row = StyleItem{kRowStyle, Input(slot::kSecond).Int()}.SubTag();
  const auto in_cell = [=](ProduceRule rule) {
    return RuleHasTag(rule, column) && RuleHasTag(rule, row);
  };
  Reply(slot::kFirst, First(Where(GridRules(action), in_cell)));
}

}  // namespace

void GridCellPosition() {
  ReplyAll({{slot::kFirst, 45000 + (Input(slot::kFirst).Number() - 1) * 34000},
            {slot::kSecond, 451000 - (Input(slot::kSecond).Number() - 1) * 29000}});
}

void GridMoveRule() { ReplyCellRule("MOVE"); }
void GridOpenRule() { ReplyCellRule("OPEN"); }

void GridAxisOfTag() {
  const Tag tag = Input(slot::kFirst).Int();
  for (const StyleItem label : ItemsOf(IdList{kColumnStyle, kRowStyle})) {
    if (label.SubTag() != tag) continue;
    return ReplyAll(
        {{slot::kFirst, label.style == kColumnStyle ? "x" : "y"}, {slot::kSecond, label.index}});
  }
  ReplyAll({{slot::kFirst, "none"}, {slot::kSecond, 0}});
}

}  // namespace sortie::invoke
