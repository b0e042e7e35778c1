#include "reading/number_item.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "data/leading_number.h"
#include "reading/characters.h"
#include "reading/decimal_digits.h"

namespace quelmora {

namespace {

#if defined(__SSE2__)
// Bytes a block read takes after a number's sign: it looks at 16, and reads the digits of each
// part 8 at a time.
constexpr std::ptrdiff_t kBlockBytes = 24;

// Reads a decimal of at most 8 digits before a point and at most 8 after it, without an
// exponent, from the 16 bytes at @p position; nullopt when the number is not of that form.
std::optional<std::uint64_t> blockDecimal(const char*& position, int& fractionDigits) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(position));
    const __m128i notDigit = _mm_or_si128(_mm_cmplt_epi8(block, _mm_set1_epi8('0')),
                                          _mm_cmpgt_epi8(block, _mm_set1_epi8('9')));
    const unsigned digits = ~static_cast<unsigned>(_mm_movemask_epi8(notDigit)) & 0xFFFFU;
    const int integerDigits = std::countr_one(digits);
    if (integerDigits > 8) {
        return std::nullopt;
    }
    const char* next = position + integerDigits;
    fractionDigits = 0;
    std::uint64_t fraction = 0;
    if (*next == '.') {
        fractionDigits = std::countr_one(digits >> static_cast<unsigned>(integerDigits + 1));
        if (fractionDigits > 8 || integerDigits + 1 + fractionDigits >= 16) {
            return std::nullopt;
        }
        fraction = digitsValue(next + 1, static_cast<unsigned>(fractionDigits));
        next += 1 + fractionDigits;
    }
    if (integerDigits + fractionDigits == 0 || *next == 'e' || *next == 'E') {
        return std::nullopt;
    }
    const std::uint64_t whole = digitsValue(position, static_cast<unsigned>(integerDigits));
    position = next;
    return whole * kIntegerPowersOfTen[static_cast<std::size_t>(fractionDigits)] + fraction;
}
#endif

}  // namespace

// The digits of a plain decimal form an integer of at most 2^53 and its scale is a power of ten
// of at most 10^22: both are exact doubles, so one multiplication or division, rounded once,
// gives the nearest double, as the full parser would.
std::optional<double> readPlainDecimal(const char*& position, const char* end) {
    bool negative = false;
    if (position < end && (*position == '+' || *position == '-')) {
        negative = *position == '-';
        ++position;
    }
#if defined(__SSE2__)
    if (end - position >= kBlockBytes) {
        const char* start = position;
        int fractionDigits = 0;
        if (const std::optional<std::uint64_t> mantissa = blockDecimal(position, fractionDigits)) {
            // At most 16 digits: the integer may pass 2^53 only at 16.
            if (const std::optional<double> value =
                    exactDecimal(*mantissa, static_cast<unsigned>(fractionDigits), negative)) {
                return value;
            }
        }
        position = start;
    }
#endif
    constexpr int kMostDigits = 19;  // an integer of 19 digits fits 64 bits
    std::uint64_t mantissa = 0;
    int digits = 0;
    int exponent = 0;
    bool anyDigit = false;
    // Takes the digits from position on into the mantissa, each lowering the exponent by
    // @p step; false when they hold more significant digits than the mantissa has room for.
    const auto takeDigits = [&](int step) {
        while (position < end && isDigit(*position)) {
            anyDigit = true;
            const auto digit = static_cast<unsigned>(*position - '0');
            if (mantissa != 0 || digit != 0) {
                if (++digits > kMostDigits) {
                    return false;
                }
                mantissa = mantissa * 10 + digit;
            }
            exponent -= step;
            ++position;
        }
        return true;
    };
    if (!takeDigits(0)) {
        return std::nullopt;
    }
    if (position < end && *position == '.') {
        ++position;
        if (!takeDigits(1)) {
            return std::nullopt;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    if (position < end && (*position == 'e' || *position == 'E')) {
        ++position;
        bool negativeExponent = false;
        if (position < end && (*position == '+' || *position == '-')) {
            negativeExponent = *position == '-';
            ++position;
        }
        constexpr int kMostExponentDigits = 4;
        int written = 0;
        int value = 0;
        while (position < end && isDigit(*position)) {
            if (++written > kMostExponentDigits) {
                return std::nullopt;
            }
            value = value * 10 + (*position - '0');
            ++position;
        }
        if (written == 0) {
            return std::nullopt;
        }
        exponent += negativeExponent ? -value : value;
    }
    if (mantissa == 0) {
        return negative ? -0.0 : 0.0;
    }
    constexpr int kLargestExactPower = static_cast<int>(kExactPowersOfTen.size()) - 1;
    if (mantissa > kLargestExactInteger || exponent > kLargestExactPower ||
        exponent < -kLargestExactPower) {
        return std::nullopt;
    }
    const auto whole = static_cast<double>(mantissa);
    const double magnitude = exponent >= 0
                                 ? whole * kExactPowersOfTen[static_cast<std::size_t>(exponent)]
                                 : whole / kExactPowersOfTen[static_cast<std::size_t>(-exponent)];
    return negative ? -magnitude : magnitude;
}

NumberStatus readNumberItem(std::string_view text, double& value) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        value = 0.0;
        return NumberStatus::Ok;
    }
    const char* position = text.data();
    const char* const end = text.data() + text.size();
    if (const std::optional<double> plain = readPlainDecimal(position, end);
        plain && position == end) {
        value = *plain;
        return NumberStatus::Ok;
    }
    const DecimalScan scan = scanDecimal(text);
    if (scan.length == 0 || scan.length != text.size()) {
        return NumberStatus::NotANumber;
    }
    if (std::isinf(scan.value)) {
        return NumberStatus::OutOfRange;
    }
    value = scan.value;
    return NumberStatus::Ok;
}

}  // namespace quelmora
