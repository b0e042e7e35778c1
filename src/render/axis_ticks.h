#pragma once

#include <string>
#include <vector>

#include "data/point_table.h"

namespace quelmora {

/// One tick of an axis: its value in the file's units, where it lies between the axis's bounds
/// (0..1, as the points are placed), and the text it is labelled with.
struct AxisTick {
    double value = 0.0;
    double position = 0.0;
    std::string text;
    friend bool operator==(const AxisTick&, const AxisTick&) = default;
};

/// The most and the fewest ticks an axis aims for.
inline constexpr int kMostTicks = 6;
inline constexpr int kFewestTicks = 4;

/// Returns the ticks of an axis scaled by @p scale, in increasing order. A linear axis has the
/// multiples between its bounds of the 1-2-5 step (1, 2 or 5 times a power of ten) that gives
/// four to six of them; where no such step exists, the step whose count is nearer five (the
/// fewer on a tie). A logarithmic axis has the powers of ten between its bounds, every first,
/// second, fifth... of them so that at most six show; with fewer than two powers of ten between
/// its bounds, it has the 1-2-5 ticks of its values. Equal bounds give one tick at the middle;
/// bounds that are not finite or cross give none.
[[nodiscard]] std::vector<AxisTick> axisTicks(const AxisScale& scale);

/// The text of a tick value: the general number form, or its exponent form ("1E+09",
/// "-2.5E+10") when that would be longer than eight characters.
[[nodiscard]] std::string tickText(double value);

}  // namespace quelmora
