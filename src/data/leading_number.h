#pragma once

#include <string_view>

namespace quelmora {

/// Returns the decimal number that @p text begins with: blanks skipped, then an optional sign,
/// digits with an optional decimal point, and an optional exponent. Returns 0 when the text begins
/// with no number. A magnitude beyond the double range gives infinity with the number's sign.
[[nodiscard]] double leadingNumber(std::string_view text);

}  // namespace quelmora
