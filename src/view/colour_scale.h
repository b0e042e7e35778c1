#pragma once

#include <array>
#include <cstdint>

namespace quelmora {

/// A 24-bit colour: red in the low byte, green in the middle byte, blue in the high byte.
using Colour = std::uint32_t;

[[nodiscard]] constexpr Colour makeColour(int red, int green, int blue) {
    return static_cast<Colour>(red) | (static_cast<Colour>(green) << 8U) |
           (static_cast<Colour>(blue) << 16U);
}
[[nodiscard]] constexpr int redOf(Colour colour) {
    return static_cast<int>(colour & 0xFFU);
}
[[nodiscard]] constexpr int greenOf(Colour colour) {
    return static_cast<int>((colour >> 8U) & 0xFFU);
}
[[nodiscard]] constexpr int blueOf(Colour colour) {
    return static_cast<int>((colour >> 16U) & 0xFFU);
}

inline constexpr Colour kBlack = 0;

/// The z palette: room for 201 colours, of which entries 0..67 (blue, cyan, green, yellow, red)
/// are filled by fillPalette and used; the rest stay 0.
struct ColourScale {
    static constexpr int kUsed = 68;
    std::array<Colour, 201> entries{};
};

/// Fills entries 0..67 in four runs of 17. The run ends use absolute values, so entry 0 has
/// green 1, entry 33 blue 1, entry 34 red 1 and entry 67 green 1.
void fillPalette(ColourScale& scale);

/// Returns the palette index of normalised z: floor(67 * z), with anything below 0 or above 67
/// (a negative z, z of 68/67 or more, or not a number) giving 67. Written without branches, so
/// that a loop over many points vectorises.
[[nodiscard]] inline int colourIndex(double z) noexcept {
    constexpr double kTop = ColourScale::kUsed - 1;
    const double k = kTop * z;
    // floor(k) lies in 0..kTop exactly where k lies in [0, kTop + 1), and there it is the
    // truncation of k, which needs no floor (several steps on a processor without SSE4.1).
    // Both comparisons are false for NaN.
    const bool inPalette = k >= 0.0 && k < kTop + 1.0;
    return static_cast<int>(inPalette ? k : kTop);
}

/// Returns palette entry @p index (0..200).
[[nodiscard]] inline Colour colourAt(const ColourScale& scale, int index) {
    return scale.entries.at(static_cast<std::size_t>(index));
}

}  // namespace quelmora
