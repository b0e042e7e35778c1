/*
 * Checks whether an exclusion drops a row with three given coordinates. The comparison is plain
 * equality on doubles, with no tolerance around the value.
 */
#include "data/exclusion.h"

#include <gtest/gtest.h>

#include <limits>

namespace quelmora {
namespace {

// A row is dropped when the exclusion is on and x, y or z equals the value exactly.
TEST(ExclusionTest, DropsRowsHoldingTheValueExactly) {
    // NaN compares unequal even to itself, so an exclusion set to it matches nothing, not even a
    // row made of three NaNs.
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    struct DropCase {
        const char* name;
        Exclusion exclusion;
        double x, y, z;
        bool dropped;
    };
    // Doubles near 68 lie about 1.4e-14 apart, so 68.00000000000001 is a different double from 68
    // and its row stays.
    const DropCase cases[] = {
        {"zero in x", {true, 0.0}, 0.0, 1.0, 2.0, true},
        {"zero in y", {true, 0.0}, 1.0, 0.0, 2.0, true},
        {"zero in z", {true, 0.0}, 1.0, 2.0, 0.0, true},
        {"no zero", {true, 0.0}, 1.0, 2.0, 3.0, false},
        {"negative zero equals zero", {true, 0.0}, -0.0, 1.0, 1.0, true},
        {"near zero is not zero", {true, 0.0}, 1e-300, 1.0, 1.0, false},
        {"off keeps zeros", {false, 0.0}, 0.0, 0.0, 0.0, false},
        {"value 68 in x", {true, 68.0}, 68.0, 1.0, 1.0, true},
        {"just above 68", {true, 68.0}, 68.00000000000001, 1.0, 1.0, false},
        {"value 9.7 in z", {true, 9.7}, 1.0, 1.0, 9.7, true},
        {"a value that is not a number drops nothing", {true, kNan}, kNan, kNan, kNan, false},
    };
    for (const DropCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.exclusion.drops(row.x, row.y, row.z), row.dropped);
    }
}

}  // namespace
}  // namespace quelmora
