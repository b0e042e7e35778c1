#include "render/axis_ticks.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quelmora {
namespace {

struct TickCase {
    const char* name;
    AxisScale scale;
    std::vector<std::string> texts;
    std::vector<double> positions;  // empty: (value - minimum) / (maximum - minimum)
};

void expectTicks(const TickCase& row) {
    SCOPED_TRACE(row.name);
    const std::vector<AxisTick> ticks = axisTicks(row.scale);
    std::vector<std::string> texts;
    texts.reserve(ticks.size());
    for (const AxisTick& tick : ticks) {
        texts.push_back(tick.text);
    }
    EXPECT_EQ(texts, row.texts);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const double expected = row.positions.empty() ? (ticks[i].value - row.scale.minimum) /
                                                            (row.scale.maximum - row.scale.minimum)
                                                      : row.positions.at(i);
        EXPECT_NEAR(ticks[i].position, expected, 1e-12) << ticks[i].text;
    }
}

TEST(AxisTicksTest, LinearAxesTakeFourToSixTicksAtA125Step) {
    const std::vector<TickCase> cases{
        // Step 0.1 would give eleven ticks, 0.5 three.
        {"unit range", {0.0, 1.0}, {"0", "0.2", "0.4", "0.6", "0.8", "1"}, {}},
        {"decorated bounds 12.5-38", {12.5, 38.0}, {"15", "20", "25", "30", "35"}, {}},
        {"across zero", {-3.0, 7.0}, {"-2", "0", "2", "4", "6"}, {}},
        {"all negative", {-0.5, -0.1}, {"-0.5", "-0.4", "-0.3", "-0.2", "-0.1"}, {}},
        {"tiny", {0.00012, 0.00057}, {"0.0002", "0.0003", "0.0004", "0.0005"}, {}},
        // 1000000000 has ten characters.
        {"huge", {0.0, 3e9}, {"0", "1E+09", "2E+09", "3E+09"}, {}},
        {"survey metres", {12.5, 987.5}, {"200", "400", "600", "800"}, {}},
        // Step 2 gives seven ticks and step 5 three: as near five, the fewer.
        {"no step gives four to six", {0.0, 13.0}, {"0", "5", "10"}, {}},
        {"equal bounds", {5.0, 5.0}, {"5"}, {0.5}},
        // Multiples of a step this fine are not doubles apart: read as one value.
        {"bounds a rounding apart", {1e6, 1e6 + 1e-9}, {"1000000"}, {0.5}},
        {"crossed bounds of no rows", {99999.0, 0.0}, {}, {}},
    };
    for (const TickCase& row : cases) {
        expectTicks(row);
    }
}

TEST(AxisTicksTest, LogAxesTakeThePowersOfTen) {
    const std::vector<TickCase> cases{
        {"three decades",
         {1.0, 1000.0, true},
         {"1", "10", "100", "1000"},
         {0, 1 / 3.0, 2 / 3.0, 1}},
        // Thirteen powers from 1E-03 to 1E+09: every second one, from an even power.
        {"twelve decades",
         {0.001, 1e9, true},
         {"0.01", "1", "100", "10000", "1000000", "1E+08"},
         {1 / 12.0, 3 / 12.0, 5 / 12.0, 7 / 12.0, 9 / 12.0, 11 / 12.0}},
        // No power of ten lies between 2 and 8: 1-2-5 values, placed by their logarithm.
        {"within a decade",
         {2.0, 8.0, true},
         {"2", "4", "6", "8"},
         {0.0, 0.5, std::log(3.0) / std::log(4.0), 1.0}},
    };
    for (const TickCase& row : cases) {
        expectTicks(row);
    }
}

TEST(AxisTicksTest, TextsTakeTheExponentFormBeyondEightCharacters) {
    struct Case {
        const char* name;
        double value;
        const char* text;
    };
    const std::vector<Case> cases{
        {"eight characters stay", 12345678.0, "12345678"},
        {"nine go", 100000000.0, "1E+08"},
        {"negative with a fraction", -2.5e10, "-2.5E+10"},
        {"long fraction", 0.00012345, "1.2345E-04"},
        {"short fraction stays", 0.00012, "0.00012"},
        {"number form's own exponent", 1.5e-5, "1.5E-05"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(tickText(row.value), row.text);
    }
}

}  // namespace
}  // namespace quelmora
