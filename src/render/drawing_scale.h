#pragma once

#include <algorithm>
#include <cmath>

namespace quelmora {

/// How many device pixels a plot pixel spans in a drawing: 1 on an ordinary screen and in the
/// 640 x 400 picture, 2 on a screen of twice the density or in the sharp picture. The drawing at
/// scale k is what aliased drawing in plot units with a scale(k, k) transform gives on a
/// 640k x 400k image. Drawing scales are the quarter steps from kMinDrawingScale to
/// kMaxDrawingScale, which every plot pixel boundary meets within four plot pixels.
inline constexpr double kMinDrawingScale = 1.0;
inline constexpr double kMaxDrawingScale = 4.0;
inline constexpr double kDrawingScaleStep = 0.25;

/// Whether @p scale is a drawing scale: a quarter step from 1 to 4.
[[nodiscard]] inline bool isDrawingScale(double scale) {
    return scale >= kMinDrawingScale && scale <= kMaxDrawingScale &&
           scale / kDrawingScaleStep == std::floor(scale / kDrawingScaleStep);
}

/// Returns the drawing scale for a screen of device pixel ratio @p ratio: the nearest quarter
/// step, kept within 1 to 4 (1 for a ratio that is not a number).
[[nodiscard]] inline double drawingScaleFor(double ratio) {
    if (!(ratio >= kMinDrawingScale)) {
        return kMinDrawingScale;
    }
    const double steps = std::round(std::min(ratio, kMaxDrawingScale) / kDrawingScaleStep);
    return steps * kDrawingScaleStep;
}

/// Returns the number of plot pixels after which the device positions of whole plot pixels
/// repeat their fractions at @p scale: 1 for a whole scale, 2 for a half step, 4 for a quarter
/// step; 0 when @p scale is not a drawing scale.
[[nodiscard]] inline int stampPeriod(double scale) {
    if (!isDrawingScale(scale)) {
        return 0;
    }
    for (const int period : {1, 2, 4}) {
        const double devicePixels = scale * period;
        if (devicePixels == std::floor(devicePixels)) {
            return period;
        }
    }
    return 0;
}

}  // namespace quelmora
