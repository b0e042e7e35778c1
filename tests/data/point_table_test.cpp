#include "data/point_table.h"

#include <gtest/gtest.h>

#include <utility>

namespace quelmora {
namespace {

PointTable tableOf(int points) {
    PointTable table;
    for (int index = 1; index <= points; ++index) {
        table.appendPoint("p" + std::to_string(index), index, 2.0 * index, 3.0 * index);
    }
    return table;
}

TEST(PointTableTest, StartsEmpty) {
    const PointTable table;
    EXPECT_EQ(table.Count, 0);
    EXPECT_EQ(table.LabelCount(), 0);
    EXPECT_FALSE(table.DateLabels);
    EXPECT_EQ(table.X.size(), 1U);
    EXPECT_EQ(table.ScreenY.size(), 1U);
    EXPECT_EQ(table.Label(0), "");
    EXPECT_EQ(table.Label(1), "");
    EXPECT_FALSE(table.Labelled(1));
}

TEST(PointTableTest, AppendsFromIndexOne) {
    PointTable table = tableOf(3);
    table.appendPoint("", 7.0, 8.0, 9.0);
    ASSERT_EQ(table.Count, 4);
    EXPECT_EQ(table.Label(1), "p1");
    EXPECT_EQ(table.Label(3), "p3");
    EXPECT_EQ(table.Label(4), "");
    EXPECT_EQ(table.Label(5), "");
    EXPECT_EQ(table.Label(-1), "");
    EXPECT_EQ(table.X[2], 2.0);
    EXPECT_EQ(table.Y[2], 4.0);
    EXPECT_EQ(table.Z[4], 9.0);
    EXPECT_EQ(table.ScreenX[4], 0.0);
    EXPECT_EQ(table.X[0], 0.0);
}

TEST(PointTableTest, ResetBoundsStartsAt0And99999) {
    PointTable table;
    table.XMax = table.YMax = table.ZMax = -5.0;
    table.XMin = table.YMin = table.ZMin = 100000.0;
    table.resetBounds();
    for (const double maximum : {table.XMax, table.YMax, table.ZMax}) {
        EXPECT_EQ(maximum, 0.0);
    }
    for (const double minimum : {table.XMin, table.YMin, table.ZMin}) {
        EXPECT_EQ(minimum, 99999.0);
    }
}

TEST(PointTableTest, LabelsAreListedOnceInOrder) {
    PointTable table = tableOf(5);
    EXPECT_TRUE(table.addLabel(4));
    EXPECT_TRUE(table.addLabel(2));
    EXPECT_FALSE(table.addLabel(4));
    EXPECT_FALSE(table.addLabel(0));
    EXPECT_FALSE(table.addLabel(-3));
    EXPECT_TRUE(table.addLabel(20000));
    ASSERT_EQ(table.LabelCount(), 3);
    EXPECT_EQ(table.LabelList(1), 4);
    EXPECT_EQ(table.LabelList(2), 2);
    EXPECT_EQ(table.LabelList(3), 20000);
    EXPECT_EQ(table.LabelList(4), 0);
    EXPECT_EQ(table.LabelList(0), 0);
    for (int index = 0; index <= 6; ++index) {
        EXPECT_EQ(table.Labelled(index), index == 2 || index == 4) << index;
    }
    EXPECT_TRUE(table.Labelled(20000));

    table.clearLabels();
    EXPECT_EQ(table.LabelCount(), 0);
    EXPECT_EQ(table.LabelList(1), 0);
    for (const int index : {2, 4, 20000}) {
        EXPECT_FALSE(table.Labelled(index));
        EXPECT_TRUE(table.addLabel(index)) << "labelled again after clearing: " << index;
    }
}

TEST(PointTableTest, TakeDataKeepsLabelsAndDropsEntriesAboveTheNewCount) {
    PointTable table = tableOf(5);
    table.ScreenX[2] = 120.0;
    table.ScreenX[5] = 300.0;
    ASSERT_TRUE(table.addLabel(5));
    ASSERT_TRUE(table.addLabel(2));

    PointTable loaded = tableOf(3);
    loaded.Title = "t";
    loaded.AxisName = {"x(1-3)", "y(2-6)", "z(3-9)"};
    loaded.XMax = 3.0;
    loaded.ZMin = 3.0;
    loaded.DateLabels = true;
    table.takeData(std::move(loaded));

    EXPECT_EQ(table.Title, "t");
    EXPECT_EQ(table.AxisName[1], "y(2-6)");
    EXPECT_EQ(table.Count, 3);
    EXPECT_EQ(table.X.size(), 4U);
    EXPECT_EQ(table.ScreenX.size(), 4U);
    EXPECT_EQ(table.ScreenY.size(), 4U);
    EXPECT_EQ(table.XMax, 3.0);
    EXPECT_EQ(table.ZMin, 3.0);
    EXPECT_TRUE(table.DateLabels);
    EXPECT_EQ(table.Label(3), "p3");
    EXPECT_EQ(table.Label(5), "");
    EXPECT_EQ(table.ScreenX[2], 120.0);
    EXPECT_EQ(table.LabelCount(), 2);
    EXPECT_EQ(table.LabelList(1), 5);
    EXPECT_EQ(table.LabelList(2), 2);
    EXPECT_TRUE(table.Labelled(5));
    EXPECT_TRUE(table.Labelled(2));
    EXPECT_FALSE(table.addLabel(5));

    table.takeData(tableOf(6));
    EXPECT_EQ(table.Count, 6);
    EXPECT_EQ(table.ScreenX.size(), 7U);
    EXPECT_EQ(table.ScreenX[5], 0.0);
    EXPECT_EQ(table.Label(6), "p6");
}

}  // namespace
}  // namespace quelmora
