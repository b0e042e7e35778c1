#pragma once

#include "reading/internals.h"

#include <optional>
#include <string_view>

namespace quelmora {

enum class NumberStatus { Ok, NotANumber, OutOfRange };

/// Reads a number item of a data file into @p value: blanks around it ignored, an optional sign,
/// digits with an optional point (at least one digit) and an optional exponent; an empty item is
/// 0. A magnitude beyond the double range is OutOfRange, one below it reads as 0. The value is
/// the double nearest the decimal, as std::from_chars gives it.
[[nodiscard]] NumberStatus readNumberItem(std::string_view text, double& value);

/// Reads the plain decimal at @p position, before @p end: an optional sign, at most 19 digits with
/// an optional point, and an optional exponent of at most four digits, whose digits form an
/// integer of at most 2^53 scaled by a power of ten of at most 10^22. Returns its value, the one
/// readNumberItem gives, and moves @p position past it; nullopt for any other text (the full
/// parser's to read), with @p position left anywhere.
[[nodiscard]] std::optional<double> readPlainDecimal(const char*& position, const char* end);

}  // namespace quelmora
