/*
 * Pins the reading of a decimal number at the start of a text. leadingNumber gives just the value,
 * with 0 where no number begins, while scanDecimal also tells how many characters the number took.
 */
#include "data/leading_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quelmora {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct LeadingNumberCase {
    const char* text;
    double value;
};

TEST(LeadingNumberTest, ReadsTheNumberATextBeginsWith) {
    // Reading stops at the first character that cannot continue the number: "1e+" is 1 because an
    // exponent without digits is not taken, and "0x10" is 0 because it stops at the x.
    const LeadingNumberCase cases[] = {
        {"", 0.0},
        {"abc", 0.0},
        {"x12", 0.0},
        {"12", 12.0},
        {"  \t12abc", 12.0},
        {"-3.5", -3.5},
        {"+3.5", 3.5},
        {".5", 0.5},
        {"-.5x", -0.5},
        {"5.", 5.0},
        {".", 0.0},
        {"-", 0.0},
        {"+-1", 0.0},
        {"- 1", 0.0},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {"2.5e+2xyz", 250.0},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"3 4", 3.0},
        {"1,5", 1.0},
        {"2018/05/09", 2018.0},
        {"0x10", 0.0},
        {"inf", 0.0},
        {"nan", 0.0},
        {"-infinity", 0.0},
        {"1e999", kInfinity},
        {"-1e999", -kInfinity},
        {"99999999999999999999e300", kInfinity},
        {"0.000001e-999", 0.0},
        {"1e-999", 0.0},
        {"１２", 0.0},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(leadingNumber(testCase.text), testCase.value) << testCase.text;
    }
}

TEST(LeadingNumberTest, ScanReportsTheLengthTaken) {
    struct ScanCase {
        const char* text;
        std::size_t length;
        double value;
    };
    // Unlike leadingNumber, scanDecimal does not skip leading blanks: " 1" takes nothing and has
    // length 0.
    const ScanCase cases[] = {
        {"12.5", 4, 12.5},       {"+12.5,", 5, 12.5},  {"-1e5x", 4, -100000.0}, {" 1", 0, 0.0},
        {"1e999", 5, kInfinity}, {"-1e-999", 7, -0.0}, {"inf", 0, 0.0},         {"nan", 0, 0.0},
    };
    for (const auto& testCase : cases) {
        const DecimalScan scan = scanDecimal(testCase.text);
        EXPECT_EQ(scan.length, testCase.length) << testCase.text;
        EXPECT_EQ(scan.value, testCase.value) << testCase.text;
        // -0.0 equals 0.0 under EXPECT_EQ, so the sign that "-1e-999" keeps after underflowing
        // needs its own check.
        EXPECT_EQ(std::signbit(scan.value), std::signbit(testCase.value)) << testCase.text;
    }
}

}  // namespace
}  // namespace quelmora
