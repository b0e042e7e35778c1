#pragma once

#include "reading/internals.h"

// The exact arithmetic of plain decimals: their digits read eight at a time, and their value as
// one rounding of an exact integer by an exact power of ten. Shared by the number reader and the
// item scanner's plain-line path, which must give the same doubles.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace quelmora {

/// The powers of ten that a double holds exactly.
inline constexpr std::array<double, 23> kExactPowersOfTen{
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline constexpr std::array<std::uint64_t, 9> kIntegerPowersOfTen{
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

/// The largest integer below which every integer is an exact double.
inline constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53U;

/// The value of the @p count (at most 8) decimal digits at @p digits, of which 8 bytes are read:
/// the digits move to the top of a word, the zero bytes below them read as leading zeros, and
/// pairs, fours and eights of digits are joined by three multiplications.
[[gnu::always_inline]] inline std::uint64_t digitsValue(const char* digits, unsigned count) {
    if (count == 0) {
        return 0;
    }
    std::uint64_t word = 0;
    std::memcpy(&word, digits, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        word = __builtin_bswap64(word);
    }
    word <<= 8U * (8U - count);
    word = ((word & 0x0F0F0F0F0F0F0F0FULL) * 2561U) >> 8U;
    word = ((word & 0x00FF00FF00FF00FFULL) * 6553601U) >> 16U;
    return ((word & 0x0000FFFF0000FFFFULL) * 42949672960001ULL) >> 32U;
}

/// The double of the decimal whose digits, without the point, form @p mantissa, with
/// @p fractionDigits (at most 8) of them after the point: the exact integer divided once by an
/// exact power of ten, the nearest double as the full parser gives it. nullopt when the mantissa
/// is beyond 2^53, and so not exact.
[[gnu::always_inline]] inline std::optional<double> exactDecimal(std::uint64_t mantissa,
                                                                 unsigned fractionDigits,
                                                                 bool negative) {
    if (mantissa > kLargestExactInteger) {
        return std::nullopt;
    }
    // Dividing by 10^0 = 1 is exact, and the sign is set without a branch: signs come in no
    // order a branch could guess.
    const double magnitude = static_cast<double>(mantissa) / kExactPowersOfTen[fractionDigits];
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(magnitude) |
                                 (static_cast<std::uint64_t>(negative) << 63U));
}

}  // namespace quelmora
