#include "data/point_table.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quelmora {
namespace {

/// A table of @p points points from the data rows @p firstRow, @p firstRow + 1, ...
PointTable tableOf(int points, std::int64_t firstRow = 1) {
    PointTable table;
    for (int index = 1; index <= points; ++index) {
        table.appendRow(firstRow + index - 1, "p" + std::to_string(index), index, 2.0 * index,
                        3.0 * index);
    }
    return table;
}

/// The point indexes the label list shows, in its order (0 for a row the table lacks).
std::vector<int> shownLabels(const PointTable& table) {
    std::vector<int> shown;
    for (int position = 1; position <= table.LabelCount(); ++position) {
        shown.push_back(table.LabelList(position));
    }
    return shown;
}

// A new table is empty: no texts, no rows, no labels, date labels off.
TEST(PointTableTest, IsCreatedEmpty) {
    const PointTable table;
    EXPECT_EQ(table.Title, "");
    EXPECT_EQ(table.AxisName, (std::array<std::string, 3>{}));
    EXPECT_EQ(table.Count, 0);
    EXPECT_EQ(table.LabelCount(), 0);
    EXPECT_FALSE(table.DateLabels);
    EXPECT_EQ(table.Label(1), "");
    EXPECT_FALSE(table.Labelled(1));
}

TEST(PointTableTest, AppendsFromIndexOne) {
    PointTable table = tableOf(3);
    table.appendPoint("", 0.7, 0.8, 0.9);
    ASSERT_EQ(table.Count, 4);
    EXPECT_EQ(table.Label(1), "p1");
    EXPECT_EQ(table.Label(3), "p3");
    EXPECT_EQ(table.Label(4), "");
    EXPECT_EQ(table.Label(5), "");
    EXPECT_EQ(table.Label(-1), "");
    EXPECT_EQ(table.fileX(2), 2.0);
    EXPECT_EQ(table.fileY(2), 4.0);
    EXPECT_EQ(table.fileZ(3), 9.0);
    EXPECT_EQ(table.Row(4), 4);
    // A table made by hand has the bounds 0..1: its values are its normalised coordinates.
    EXPECT_EQ(table.X(4), 0.7);
    EXPECT_EQ(table.Z(4), 0.9);
}

TEST(PointTableTest, NormalisesBetweenTheBounds) {
    struct ScaleCase {
        const char* name;
        AxisScale scale;
        double value;
        double normalised;
    };
    constexpr double kMost = std::numeric_limits<double>::max();
    const ScaleCase cases[] = {
        {"minimum", {-48.69, -5.96}, -48.69, 0.0},
        {"maximum", {-48.69, -5.96}, -5.96, 1.0},
        {"between", {100000.0, 854686.0}, 477343.0, 0.5},
        {"equal bounds", {5.0, 5.0}, 5.0, 0.5},
        {"equal negative bounds", {-3.0, -3.0}, -3.0, 0.5},
        {"difference beyond the double range", {-kMost, kMost}, 0.0, 0.5},
        {"top of the widest range", {-kMost, kMost}, kMost, 1.0},
    };
    for (const ScaleCase& testCase : cases) {
        EXPECT_EQ(testCase.scale.normalised(testCase.value), testCase.normalised) << testCase.name;
    }
}

// A row the table cannot hold is refused before anything changes, so a reader can give a reason
// and drop the table.
TEST(PointTableTest, RefusesARowItCannotHold) {
    PointTable table = tableOf(2);
    const PointTable before = table;
    EXPECT_THROW(table.appendRow(std::int64_t{1} << 32U, "far", 1.0, 2.0, 3.0), std::length_error);
    EXPECT_TRUE(table == before);
    table.appendRow((std::int64_t{1} << 32U) - 1, "last", 1.0, 2.0, 3.0);
    EXPECT_EQ(table.Row(3), (std::int64_t{1} << 32U) - 1);
    EXPECT_EQ(table.Label(3), "last");
}

TEST(PointTableTest, FindsPointsByTheirRows) {
    const PointTable table = tableOf(3, 5);  // rows 5, 6, 7
    EXPECT_EQ(table.indexOfRow(5), 1);
    EXPECT_EQ(table.indexOfRow(7), 3);
    for (const std::int64_t missing : {0, 4, 8, -1}) {
        EXPECT_EQ(table.indexOfRow(missing), 0) << missing;
    }
    EXPECT_EQ(PointTable().indexOfRow(1), 0);
}

// Whether rows before a point were dropped or not, each point keeps its own row, is found by it,
// and labels it; tables of the same rows are equal however they were made.
TEST(PointTableTest, KeepsTheRowOfEveryPoint) {
    struct RowsCase {
        const char* name;
        std::vector<std::int64_t> rows;
        std::vector<std::int64_t> absent;
    };
    const RowsCase cases[] = {
        {"every row", {1, 2, 3, 4, 5}, {0, 6}},
        {"the first rows dropped", {3, 4, 5}, {1, 2, 6}},
        {"a row dropped after the first points", {1, 2, 3, 7, 8}, {4, 6, 9}},
        {"a row dropped before the last point", {1, 2, 3, 4, 9}, {5, 8, 10}},
    };
    for (const RowsCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        PointTable table;
        for (const std::int64_t row : testCase.rows) {
            table.appendRow(row, "r" + std::to_string(row), 1.0, 2.0, 3.0);
        }
        for (std::int32_t index = 1; index <= table.Count; ++index) {
            const std::int64_t row = testCase.rows[static_cast<std::size_t>(index - 1)];
            EXPECT_EQ(table.Row(index), row);
            EXPECT_EQ(table.indexOfRow(row), index);
        }
        for (const std::int64_t row : testCase.absent) {
            EXPECT_EQ(table.indexOfRow(row), 0) << row;
        }
        EXPECT_EQ(table.Row(table.Count + 1), 0);
        table.appendPoint("next", 1.0, 2.0, 3.0);
        EXPECT_EQ(table.Row(table.Count), testCase.rows.back() + 1);

        ASSERT_TRUE(table.addLabel(table.Count));
        EXPECT_EQ(table.labelRow(1), testCase.rows.back() + 1);
        EXPECT_EQ(table.LabelList(1), table.Count);

        PointTable same;
        for (const std::int64_t row : testCase.rows) {
            same.appendRow(row, "r" + std::to_string(row), 1.0, 2.0, 3.0);
        }
        same.appendRow(testCase.rows.back() + 1, "next", 1.0, 2.0, 3.0);
        (void)same.addLabel(same.Count);
        EXPECT_TRUE(table == same);
    }
    // Tables of other rows differ.
    EXPECT_FALSE(tableOf(3) == tableOf(3, 2));
}

TEST(PointTableTest, LabelsAreListedOnceInOrder) {
    PointTable table = tableOf(5);
    EXPECT_TRUE(table.addLabel(4));
    EXPECT_TRUE(table.addLabel(2));
    EXPECT_FALSE(table.addLabel(4));
    EXPECT_FALSE(table.addLabel(0));
    EXPECT_FALSE(table.addLabel(-3));
    EXPECT_FALSE(table.addLabel(6));  // no such point
    ASSERT_EQ(table.LabelCount(), 2);
    EXPECT_EQ(shownLabels(table), (std::vector<int>{4, 2}));
    EXPECT_EQ(table.LabelList(3), 0);
    EXPECT_EQ(table.LabelList(0), 0);
    for (int index = 0; index <= 6; ++index) {
        EXPECT_EQ(table.Labelled(index), index == 2 || index == 4) << index;
    }

    EXPECT_TRUE(table.removeLabel(4));
    EXPECT_FALSE(table.removeLabel(4));
    EXPECT_FALSE(table.removeLabel(1));
    EXPECT_EQ(shownLabels(table), (std::vector<int>{2}));
    EXPECT_TRUE(table.addLabel(4));
    EXPECT_EQ(shownLabels(table), (std::vector<int>{2, 4}));

    table.clearLabels();
    EXPECT_EQ(table.LabelCount(), 0);
    EXPECT_EQ(table.LabelList(1), 0);
    for (const int index : {2, 4}) {
        EXPECT_FALSE(table.Labelled(index));
        EXPECT_TRUE(table.addLabel(index)) << "labelled again after clearing: " << index;
    }
}

// Labels follow the rows of the file: a reload that keeps other rows shows each label on its
// own row's point, and a row that is not kept is listed but shown nowhere until it comes back.
TEST(PointTableTest, TakeDataKeepsLabelsOnTheirRows) {
    PointTable table = tableOf(5);  // rows 1..5
    ASSERT_TRUE(table.addLabel(5));
    ASSERT_TRUE(table.addLabel(2));
    table.ScreenX.assign(6, 120.0);

    PointTable loaded;
    loaded.Title = "t";
    loaded.AxisName = {"x(1-3)", "y(2-6)", "z(3-9)"};
    loaded.appendRow(2, "r2", 1, 2, 3);
    loaded.appendRow(3, "r3", 2, 4, 6);
    loaded.appendRow(6, "r6", 3, 6, 9);
    loaded.DroppedRows = 3;
    loaded.XMax = 3.0;
    loaded.ZMin = 3.0;
    loaded.DateLabels = true;
    table.takeData(std::move(loaded));

    EXPECT_EQ(table.Title, "t");
    EXPECT_EQ(table.AxisName[1], "y(2-6)");
    EXPECT_EQ(table.Count, 3);
    EXPECT_EQ(table.DroppedRows, 3);
    EXPECT_EQ(table.fileValues(Axis::X).size(), 4U);
    EXPECT_EQ(table.ScreenX.size(), 1U);  // left to the next drawing
    EXPECT_EQ(table.XMax, 3.0);
    EXPECT_EQ(table.ZMin, 3.0);
    EXPECT_TRUE(table.DateLabels);
    EXPECT_EQ(table.Label(3), "r6");
    // Row 5 is not held, row 2 is now point 1.
    EXPECT_EQ(table.LabelCount(), 2);
    EXPECT_EQ(shownLabels(table), (std::vector<int>{0, 1}));
    EXPECT_EQ(table.labelRow(1), 5);
    EXPECT_TRUE(table.Labelled(1));
    EXPECT_FALSE(table.addLabel(1));
    EXPECT_FALSE(table.Labelled(2));

    table.takeData(tableOf(6));
    EXPECT_EQ(shownLabels(table), (std::vector<int>{5, 2}));
    EXPECT_EQ(table.Label(6), "p6");
}

}  // namespace
}  // namespace quelmora
