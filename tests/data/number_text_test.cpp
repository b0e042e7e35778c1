/*
 * Checks the text that numberText gives for a double: at most 15 significant digits, in plain or
 * exponent form depending on the size of the number.
 */
#include "data/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace quelmora {
namespace {

struct NumberTextCase {
    double value;
    const char* text;
};

TEST(NumberTextTest, WritesTheGeneralNumberForm) {
    // Rounding to 15 digits turns 0.1 + 0.2, which is 0.30000000000000004, into 0.3. The exponent
    // form starts at 1E+15 for large numbers and is already in use at 0.00001, while 0.0001 is
    // still plain. Exponents have at least two digits.
    const NumberTextCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-1.0, "-1"},
        {0.7, "0.7"},
        {-0.7, "-0.7"},
        {12.5, "12.5"},
        {38.0, "38"},
        {99999.0, "99999"},
        {100.0, "100"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1e15, "1E+15"},
        {-1e15, "-1E+15"},
        {9999999999999999.0, "1E+16"},
        {1.5e300, "1.5E+300"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-05"},
        {0.000015, "1.5E-05"},
        {-0.000015, "-1.5E-05"},
        {1e-300, "1E-300"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(numberText(testCase.value), testCase.text) << testCase.text;
    }
}

}  // namespace
}  // namespace quelmora
