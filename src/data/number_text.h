#pragma once

#include <string>

namespace quelmora {

/// Writes @p value in the general number form: decimal with at most 15 significant digits, no
/// trailing zeros or trailing point, no thousands separators, "0.7" below 1 in magnitude, a leading
/// minus for negatives, and exponent form ("1E+15", "1.5E-05") from 1e15 and below 1e-4 in
/// magnitude. Used by the status line, the decorated axis names and the window caption.
[[nodiscard]] std::string numberText(double value);

/// The bounds an axis name is decorated with: "(minimum-maximum)", both in the number form.
[[nodiscard]] std::string boundsText(double minimum, double maximum);

}  // namespace quelmora
