#include "data/leading_number.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "reading/characters.h"

namespace quelmora {

namespace {

// For a span the double parser refused as out of range: whether its magnitude lies above the
// double range (true) or below it (false). The span is digits with an optional point and an
// optional exponent, and is not all zeros.
bool isAboveRange(std::string_view number) {
    std::size_t position = 0;
    std::int64_t integerDigits = 0;
    std::int64_t fractionZeros = 0;
    bool significantSeen = false;
    while (position < number.size() && isDigit(number[position])) {
        if (significantSeen || number[position] != '0') {
            significantSeen = true;
            ++integerDigits;
        }
        ++position;
    }
    if (position < number.size() && number[position] == '.') {
        ++position;
        while (position < number.size() && isDigit(number[position])) {
            if (!significantSeen && number[position] == '0') {
                ++fractionZeros;
            } else {
                significantSeen = true;
            }
            ++position;
        }
    }
    std::int64_t exponent = 0;
    if (position < number.size() && (number[position] == 'e' || number[position] == 'E')) {
        ++position;
        bool negative = false;
        if (position < number.size() && (number[position] == '+' || number[position] == '-')) {
            negative = number[position] == '-';
            ++position;
        }
        // Held at this, an exponent still outweighs any count of digits a text can have, so the
        // judgement below is that of the exact exponent.
        constexpr std::int64_t kExponentCap = 100'000'000'000'000'000;
        while (position < number.size() && isDigit(number[position])) {
            exponent = std::min(exponent * 10 + (number[position] - '0'), kExponentCap);
            ++position;
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    const std::int64_t leadingExponent =
        integerDigits > 0 ? integerDigits - 1 : -(fractionZeros + 1);
    return leadingExponent + exponent > 0;
}

}  // namespace

DecimalScan scanDecimal(std::string_view text) {
    std::size_t start = 0;
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        start = 1;
    }
    // The double parser also takes "inf" and "nan"; requiring a digit or a point first keeps
    // them out.
    if (start >= text.size() || !(isDigit(text[start]) || text[start] == '.')) {
        return {};
    }
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    double magnitude = 0.0;
    const auto result = std::from_chars(first, last, magnitude, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) {
        return {};
    }
    const auto length = static_cast<std::size_t>(result.ptr - text.data());
    if (result.ec == std::errc::result_out_of_range) {
        const std::string_view number(first, static_cast<std::size_t>(result.ptr - first));
        magnitude = isAboveRange(number) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return {length, negative ? -magnitude : magnitude};
}

double leadingNumber(std::string_view text) {
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return 0.0;
    }
    return scanDecimal(text.substr(start)).value;
}

}  // namespace quelmora
