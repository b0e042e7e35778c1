/*
 * Checks the thinning of a point table by building a numbered table for each case, reducing it
 * with dragSubset and comparing what is left with the source point it came from. The cases are
 * data: each gives the table's size, the points asked for, the labels and the source indexes that
 * must survive.
 */
#include "render/drag_subset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quelmora {
namespace {

struct SubsetCase {
    const char* name;
    std::int32_t count;
    // The expected indexes fit a step of count / points rounded down, at least 1: 10 / 3 gives
    // step 3, hence 1, 4, 7, 10, one more than asked.
    std::int32_t points;
    std::vector<std::int32_t> labelled;  ///< in the order labelled
    std::vector<std::int32_t> expected;  ///< the indexes kept, in order
};

const SubsetCase kCases[] = {
    {"EveryThirdPoint", 10, 3, {}, {1, 4, 7, 10}},
    {"FewerPointsThanAsked", 4, 10, {}, {1, 2, 3, 4}},
    {"EverySecondPoint", 7, 3, {}, {1, 3, 5, 7}},
    {"LabelledPointsBesides", 10, 2, {9, 2, 6}, {1, 2, 6, 9}},
    {"LabelledPointAfterTheLastStep", 12, 2, {12}, {1, 7, 12}},
    {"EmptyTable", 0, 5, {}, {}},
};

class DragSubset : public testing::TestWithParam<SubsetCase> {};

// The part holds at least the points asked for, evenly spread, and every labelled point, each
// with its own row, label and values, and the labels in the order they were made.
TEST_P(DragSubset, KeepsEveryKthAndEveryLabelledPoint) {
    const SubsetCase& c = GetParam();
    PointTable table;
    table.AxisName = {"a", "b", "c"};
    table.ZMin = 0.5;
    table.ZMax = 400.0;
    for (std::int32_t i = 1; i <= c.count; ++i) {
        // Row numbers are twice the index, so a subset that renumbered its rows would not match.
        table.appendRow(2 * i, "p" + std::to_string(i), i, 10.0 * i, 100.0 * i);
    }
    table.setLogarithmic(Axis::Z);
    for (const std::int32_t index : c.labelled) {
        ASSERT_TRUE(table.addLabel(index));
    }
    const PointTable subset = dragSubset(table, c.points);
    // Stops here on a mismatch, as the loop below indexes expected by the subset's count.
    ASSERT_EQ(subset.Count, static_cast<std::int32_t>(c.expected.size()));
    EXPECT_EQ(subset.AxisName, table.AxisName);
    EXPECT_TRUE(subset.logarithmic(Axis::Z));
    for (std::int32_t i = 1; i <= subset.Count; ++i) {
        const std::int32_t from = c.expected[static_cast<std::size_t>(i - 1)];
        SCOPED_TRACE(testing::Message() << "point " << i << " from " << from);
        EXPECT_EQ(subset.Row(i), 2 * from);
        EXPECT_EQ(subset.Label(i), "p" + std::to_string(from));
        EXPECT_EQ(subset.X(i), table.X(from));
        // Z is normalised, so this also depends on the bounds and the logarithmic axis carrying
        // over.
        EXPECT_EQ(subset.Z(i), table.Z(from));
    }
    ASSERT_EQ(subset.LabelCount(), table.LabelCount());
    for (std::int32_t position = 1; position <= subset.LabelCount(); ++position) {
        // Compares rows because indexes shift: with 9, 2, 6 labelled, point 9 becomes point 4.
        EXPECT_EQ(subset.labelRow(position), table.labelRow(position));
    }
}

// Case names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Cases, DragSubset, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quelmora
