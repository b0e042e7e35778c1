/*
 * Holds readNumberItem and readPlainDecimal to the correctly rounded double for a decimal text.
 * One test runs a table of chosen texts with the status and value each must give. The other builds
 * random decimals from a fixed seed and compares both readers, bit for bit, with std::from_chars,
 * so it needs no expected values of its own.
 */
#include "reading/number_item.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace quelmora {
namespace {

struct NumberCase {
    std::string text;
    NumberStatus status;
    // Compared only when the status is Ok; the 0.0 of the rejected rows is a filler.
    double value;
};

TEST(NumberItemTest, ReadsNumberItems) {
    // 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one. Where
    // two million zeros follow the point, the 1 stands for 10^-2000001 and its exponent lifts it
    // to 10^97998998, out of range; an exponent clamped early could turn that into zero. Overflow
    // has its own status, while underflow is Ok with 0.0.
    const NumberCase cases[] = {
        {"", NumberStatus::Ok, 0.0},
        {"  ", NumberStatus::Ok, 0.0},
        {" 12.5\t", NumberStatus::Ok, 12.5},
        {"-0.25", NumberStatus::Ok, -0.25},
        {"+3", NumberStatus::Ok, 3.0},
        {".5", NumberStatus::Ok, 0.5},
        {"5.", NumberStatus::Ok, 5.0},
        {"1e3", NumberStatus::Ok, 1000.0},
        {"2.5E-1", NumberStatus::Ok, 0.25},
        {"9007199254740993", NumberStatus::Ok, 9007199254740992.0},
        {"0.1", NumberStatus::Ok, 0.1},
        {"1e22", NumberStatus::Ok, 1e22},
        {"1e23", NumberStatus::Ok, 1e23},
        {"1.7976931348623157e308", NumberStatus::Ok, std::numeric_limits<double>::max()},
        {"4.9e-324", NumberStatus::Ok, 4.9e-324},
        {"1e-999", NumberStatus::Ok, 0.0},
        {"1e999", NumberStatus::OutOfRange, 0.0},
        {"-2e308", NumberStatus::OutOfRange, 0.0},
        {"", NumberStatus::Ok, 0.0},
        {".", NumberStatus::NotANumber, 0.0},
        {"-", NumberStatus::NotANumber, 0.0},
        {"1e", NumberStatus::NotANumber, 0.0},
        {"1e+", NumberStatus::NotANumber, 0.0},
        {"1.2.3", NumberStatus::NotANumber, 0.0},
        {"1 2", NumberStatus::NotANumber, 0.0},
        {"0x10", NumberStatus::NotANumber, 0.0},
        {"nan", NumberStatus::NotANumber, 0.0},
        {"inf", NumberStatus::NotANumber, 0.0},
        {"+-1", NumberStatus::NotANumber, 0.0},
        {"１", NumberStatus::NotANumber, 0.0},
        // The range is judged from the exact decimal exponent, however many digits there are.
        {"0." + std::string(2'000'000, '0') + "1e+99999999", NumberStatus::OutOfRange, 0.0},
        {"1" + std::string(2'000'000, '0') + "e-99999999", NumberStatus::Ok, 0.0},
        {"1" + std::string(400, '0'), NumberStatus::OutOfRange, 0.0},
        {"0." + std::string(400, '0') + "1", NumberStatus::Ok, 0.0},
        {"1e+" + std::string(30, '9'), NumberStatus::OutOfRange, 0.0},
        {"1e-" + std::string(30, '9'), NumberStatus::Ok, 0.0},
    };
    for (const NumberCase& testCase : cases) {
        // No row expects -1, so an Ok that leaves the value unwritten fails.
        double value = -1.0;
        const NumberStatus status = readNumberItem(testCase.text, value);
        const std::string shown = testCase.text.substr(0, 40);
        EXPECT_EQ(status, testCase.status) << shown;
        if (testCase.status == NumberStatus::Ok) {
            EXPECT_EQ(value, testCase.value) << shown;
        }
    }
}

// The reference: std::from_chars after the sign, as the full reader does.
double fromChars(const std::string& text) {
    // std::from_chars takes a minus but no plus, so the sign is stepped over and applied at the
    // end; negating 0.0 keeps "-0" a negative zero. The text must not be empty, as front() is read
    // first.
    const bool negative = text.front() == '-';
    const std::size_t start = text.front() == '-' || text.front() == '+' ? 1 : 0;
    double value = 0.0;
    std::from_chars(text.data() + start, text.data() + text.size(), value);
    return negative ? -value : value;
}

// Every plain decimal, read by the shortcuts or in full, is the double std::from_chars gives.
TEST(NumberItemTest, ShortcutsGiveTheNearestDouble) {
    std::mt19937_64 random(99);
    const auto digits = [&random](int count) {
        std::string text;
        for (int digit = 0; digit < count; ++digit) {
            text += static_cast<char>('0' + random() % 10);
        }
        return text;
    };
    for (int round = 0; round < 200000; ++round) {
        std::string text = round % 3 == 0 ? "-" : "";
        text += digits(static_cast<int>(random() % 12));
        if (random() % 4 != 0) {
            text += '.';
            text += digits(static_cast<int>(random() % 12));
        }
        // Both runs of digits can come out empty, leaving "-" or "-." for instance. The check has
        // to come before the exponent is added, whose digits would let "-.e5" through.
        if (text.find_first_of("0123456789") == std::string::npos) {
            continue;
        }
        if (random() % 5 == 0) {
            text += 'e';
            // From -30 to 29: with at most 11 digits on each side of the point, the number stays
            // well within a double's range, so Ok is the one right status.
            text += std::to_string(static_cast<int>(random() % 60) - 30);
        }
        double value = 0.0;
        ASSERT_EQ(readNumberItem(text, value), NumberStatus::Ok) << text;
        const double expected = fromChars(text);
        // Bits, not values: 0.0 == -0.0 would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
            << text;
        // With room after it, the number is read in blocks of bytes rather than one by one.
        std::string padded = text + std::string(32, ',');
        const char* position = padded.data();
        // An empty result passes, as this reader may decline a text; a number it does return must
        // end exactly at the first comma.
        if (const std::optional<double> plain =
                readPlainDecimal(position, padded.data() + padded.size())) {
            ASSERT_EQ(position, padded.data() + text.size()) << text;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*plain), std::bit_cast<std::uint64_t>(expected))
                << text;
        }
    }
}

}  // namespace
}  // namespace quelmora
