#pragma once

namespace quelmora {

/// How a plot is drawn; the data, the view and what the read-outs say are the same in both.
enum class Look {
    Plain,  ///< the frame, the dots in file order and the names where the axes end
    Clear,  ///< framed to fill the plot, dots far to near, names and labels on a light backing
};

/// The smallest, largest and start diameter of a dot, pixels.
inline constexpr int kMinDotSize = 1;
inline constexpr int kMaxDotSize = 15;
inline constexpr int kDefaultDotSize = 9;
/// Dots from this diameter on have a black ring.
inline constexpr int kRingedFromDotSize = 5;

/// The drawing settings of a plot besides the view.
struct PlotStyle {
    Look look = Look::Plain;
    int dotSize = kDefaultDotSize;  ///< dot diameter, kMinDotSize..kMaxDotSize pixels
    friend bool operator==(const PlotStyle&, const PlotStyle&) = default;
};

/// The largest ring radius: a ring reaches a pixel beyond it, and no drawing of a dot may reach
/// more than 8 pixels from its centre (DrawingCache leaves out dots centred farther outside).
inline constexpr int kMaxRingRadius = 7;

/// The radius of the ring around a dot of @p dotSize pixels: half the size and one (5 around
/// the 9-pixel dot), at most kMaxRingRadius, where it lies on the dot's edge; below 0, no ring,
/// for dots under kRingedFromDotSize.
[[nodiscard]] constexpr float ringRadiusFor(int dotSize) {
    if (dotSize < kRingedFromDotSize) {
        return -1.0F;
    }
    const int radius = (dotSize / 2) + 1;
    return static_cast<float>(radius < kMaxRingRadius ? radius : kMaxRingRadius);
}

}  // namespace quelmora
