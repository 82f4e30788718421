/*
 * Checks the invoke requests about a grid of cells: where a cell lies, which rule belongs to it
 * and on which axis a tag sits. One world serves all the tests, and Cell turns a column and a row
 * into a request whose answer is read by slot number.
 */
#include "tests/invoke/invoke_test.h"

namespace sortie::headless {
namespace {

struct InvokeGrid : InvokeTest {
  InvokeGrid()
      : InvokeTest(R"({"cooldowns": {"1": {"tags": [4503, 61], "left": 10}}, "styles": {
    "86649103": {"items": [{"sub_tag": 11}, {"sub_tag": 12}]}, "86649104": {"items": [{"sub_tag": 12}, {"sub_tag": 22}]},
    "1": {"tags": [61], "items": [{"mode": "OPEN", "sub_tag": 71}, {"mode": "MOVE", "sub_tag": 71}, {"mode": "OPEN", "sub_tag": 72}]},
    "2": {"tags": [61, 4503], "items": [{"mode": "MOVE", "sub_tag": 72}]}},
    "rules": {"1": {"tags": [71, 11]}, "2": {"tags": [71, 11, 22]}, "3": {"tags": [71, 72, 11, 22]}}})") {
  }

  static Answer Cell(InvokeId id, Id column, Id row) {
    return Request(id, Slots({{50002, column}, {50003, row}}));
  }
};

TEST_F(InvokeGrid, CellsStepRightAndDown) {
  const Answer position = Cell(INVOKE_GRID_CELL_POSITION, 3, 2);
  EXPECT_EQ(position[50002], 113000);
  EXPECT_EQ(position[50003], 422000);
}

TEST_F(InvokeGrid, ACellsRuleCarriesBothLabelsWhileTheGridRuns) {
  // Column 1 is tag 11 and row 2 is tag 22. Rule 2 has both with 71, the MOVE item of style 1;
  // rule 3 adds 72, which style 1 lists under OPEN. Row 3 has no tag, so the answer is 0, as it is
  // once cooldown 1 has used up its 10 seconds.
  EXPECT_EQ(Cell(INVOKE_GRID_MOVE_RULE, 1, 2)[50002], 2);
  EXPECT_EQ(Cell(INVOKE_GRID_OPEN_RULE, 1, 2)[50002], 3);
  EXPECT_EQ(Cell(INVOKE_GRID_MOVE_RULE, 1, 3)[50002], 0);
  Wait(10'000);
  EXPECT_EQ(Cell(INVOKE_GRID_MOVE_RULE, 1, 2)[50002], 0);
}

TEST_F(InvokeGrid, ATagIsSoughtAmongTheColumnsFirst) {
  // Tag 12 is second among the columns and first among the rows, so the answer x and 2 shows which
  // list wins.
  for (const auto& [tag, axis, index] : {std::tuple{12, "x", 2}, {22, "y", 2}, {9, "none", 0}}) {
    const Answer answer = AskIn(INVOKE_GRID_AXIS_OF_TAG, 50002, tag);
    EXPECT_EQ(answer[50002], axis);
    EXPECT_EQ(answer[50003], index);
  }
}

}  // namespace
}  // namespace sortie::headless
