#pragma once

#include <cstddef>
#include <string_view>

namespace quelmora {

/// The decimal number found at the start of a text: how many characters it takes (0 when the
/// text does not start with one) and its value.
struct DecimalScan {
    std::size_t length = 0;
    double value = 0.0;
};

/// Scans the decimal number at the very start of @p text (no blanks skipped): an optional sign,
/// digits with an optional decimal point (at least one digit), and an optional exponent.
/// "inf" and "nan" are not numbers. A magnitude beyond the double range gives infinity with the
/// number's sign, one below it gives zero with the number's sign.
[[nodiscard]] DecimalScan scanDecimal(std::string_view text);

/// Returns the decimal number that @p text begins with: blanks skipped, then an optional sign,
/// digits with an optional decimal point, and an optional exponent. Returns 0 when the text begins
/// with no number. A magnitude beyond the double range gives infinity with the number's sign.
[[nodiscard]] double leadingNumber(std::string_view text);

}  // namespace quelmora
