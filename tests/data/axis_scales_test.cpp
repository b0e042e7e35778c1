#include "data/axis_scales.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/data_reader.h"

namespace quelmora {
namespace {

/// Loads @p text with the exclusion off, as a data file of that content.
PointTable loaded(const std::string& text) {
    ReadResult result = readPointText(text, "test.csv", Exclusion{false, 0.0});
    EXPECT_TRUE(result);
    return std::move(result).value();
}

AxisScaling logOf(Axis axis) {
    AxisScaling scaling;
    scaling.logarithmic.at(static_cast<std::size_t>(axis)) = true;
    return scaling;
}

AxisScaling rangeOf(Axis axis, double minimum, double maximum) {
    AxisScaling scaling;
    scaling.range.at(static_cast<std::size_t>(axis)) = AxisRange{minimum, maximum};
    return scaling;
}

// Five rows of a file; the n-th holds x = 10n, y = n, z as listed.
constexpr char kFile[] =
    "t,x,y,z\n"
    "a,10,1,-5\n"
    "b,20,2,0\n"
    "c,30,3,10\n"
    "d,40,4,100\n"
    "e,50,5,1000\n";

TEST(AxisScalesTest, DropsAndCountsRowsOutsideTheScaleAndKeepsTheirFileRows) {
    struct Case {
        const char* name;
        AxisScaling scaling;
        std::vector<std::int64_t> keptRows;  // data rows of the file, 1 for the first
        std::array<double, 2> zBounds;
        std::string zName;
    };
    const std::vector<Case> cases{
        {"default keeps the load's table", {}, {1, 2, 3, 4, 5}, {-5, 1000}, "z(-5-1000)"},
        // A base-10 axis has no place for 0 or -5; the bounds are those of the rows kept.
        {"log z drops the rows not above 0", logOf(Axis::Z), {3, 4, 5}, {10, 1000}, "z(10-1000)"},
        // The bounds of a fixed range are the range, even where no row reaches them.
        {"range z keeps the rows inside, ends included",
         rangeOf(Axis::Z, 0, 100),
         {2, 3, 4},
         {0, 100},
         "z(0-100)"},
        // z takes the bounds of the rows kept: 0, 10 and 100.
        {"range x drops by x alone", rangeOf(Axis::X, 15, 45), {2, 3, 4}, {0, 100}, "z(0-100)"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const PointTable scaled = applyScaling(loaded(kFile), row.scaling);
        ASSERT_EQ(scaled.Count, static_cast<std::int32_t>(row.keptRows.size()));
        EXPECT_EQ(scaled.OutOfRangeRows, 5 - static_cast<std::int64_t>(row.keptRows.size()));
        for (std::int32_t i = 1; i <= scaled.Count; ++i) {
            const std::int64_t fileRow = row.keptRows.at(static_cast<std::size_t>(i - 1));
            EXPECT_EQ(scaled.Row(i), fileRow);
            EXPECT_EQ(scaled.fileX(i), 10.0 * static_cast<double>(fileRow));
            EXPECT_EQ(scaled.Label(i), std::string(1, static_cast<char>('a' + fileRow - 1)));
        }
        EXPECT_EQ(scaled.ZMin, row.zBounds[0]);
        EXPECT_EQ(scaled.ZMax, row.zBounds[1]);
        EXPECT_EQ(scaled.AxisName[2], row.zName);
    }
}

TEST(AxisScalesTest, ALogAxisPlacesDecadesEquallyApart) {
    const PointTable scaled = applyScaling(loaded(kFile), logOf(Axis::Z));
    ASSERT_EQ(scaled.Count, 3);
    // 10, 100 and 1000 are the decades 1, 2 and 3: the ends and the middle of the axis.
    const std::array<double, 3> expected{0.0, 0.5, 1.0};
    for (std::int32_t i = 1; i <= 3; ++i) {
        EXPECT_NEAR(scaled.Z(i), expected.at(static_cast<std::size_t>(i - 1)), 1e-15);
    }
    EXPECT_TRUE(scaled.logarithmic(Axis::Z));
    EXPECT_FALSE(scaled.logarithmic(Axis::X));
    // The other axes stay linear over the rows kept: x 30..50.
    EXPECT_EQ(scaled.X(1), 0.0);
    EXPECT_EQ(scaled.X(2), 0.5);
}

TEST(AxisScalesTest, TwoFilesWithOneRangeNormaliseAValueAlike) {
    const PointTable low =
        applyScaling(loaded("t,x,y,z\na,1,1,20\nb,2,2,50\n"), rangeOf(Axis::Z, 0, 200));
    const PointTable high =
        applyScaling(loaded("t,x,y,z\na,1,1,50\nb,2,2,190\nc,3,3,7\n"), rangeOf(Axis::Z, 0, 200));
    // 50 lies a quarter of the way from 0 to 200 in either file.
    EXPECT_EQ(low.Z(2), 0.25);
    EXPECT_EQ(high.Z(1), 0.25);
}

TEST(AxisScalesTest, DroppedRowsAddToTheLoadsCountsAndEveryRowMayGo) {
    PointTable table = loaded(kFile);
    table.DroppedRows = 7;
    const PointTable scaled = applyScaling(std::move(table), rangeOf(Axis::Y, 10, 20));
    EXPECT_EQ(scaled.Count, 0);
    EXPECT_EQ(scaled.OutOfRangeRows, 5);
    EXPECT_EQ(scaled.DroppedRows, 7);
    // With no row kept the names carry no bounds, as after a load that keeps none.
    EXPECT_EQ(scaled.AxisName[1], "y");
}

TEST(AxisScalesTest, ScalingsNeedRangesInOrderAndAbove0OnALogAxis) {
    struct Case {
        const char* name;
        AxisScaling scaling;
        bool valid;
    };
    AxisScaling logRange = rangeOf(Axis::Z, 0, 10);
    logRange.logarithmic[2] = true;
    AxisScaling positiveLogRange = rangeOf(Axis::Z, 0.5, 10);
    positiveLogRange.logarithmic[2] = true;
    const std::vector<Case> cases{
        {"default", {}, true},
        {"range in order", rangeOf(Axis::X, -1, 1), true},
        {"range reversed", rangeOf(Axis::X, 1, -1), false},
        {"empty range", rangeOf(Axis::X, 1, 1), false},
        {"log range from 0", logRange, false},
        {"log range above 0", positiveLogRange, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isValid(row.scaling), row.valid);
    }
}

}  // namespace
}  // namespace quelmora
