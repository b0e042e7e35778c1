#pragma once

#include <cmath>

namespace quelmora {

/// Parameters of the oblique 3D view, with the last mouse position seen over the plot.
/// Angles are in degrees; sin1/cos1 and sin2/cos2 cache the sine and cosine of Sh1 and Sh2 and
/// are recomputed (with PiValue) whenever that angle changes. Every operation keeps Size2 == Size.
struct ViewState {
    /// The value of pi used for every angle conversion: ten decimals, not the double nearest pi.
    static constexpr double PiValue = 3.1415926535;
    /// Last pixel column and row of the plot, used for centring.
    static constexpr double PlotW = 639.0;
    static constexpr double PlotH = 399.0;
    /// The plot size the start values, presets and limits are given for, plot pixels.
    static constexpr int kBaseWidth = 640;
    static constexpr int kBaseHeight = 400;

    double Sh1 = 30.0;
    double Sh2 = 30.0;
    double sin1 = std::sin(PiValue * 30.0 / 180.0);
    double cos1 = std::cos(PiValue * 30.0 / 180.0);
    double sin2 = std::sin(PiValue * 30.0 / 180.0);
    double cos2 = std::cos(PiValue * 30.0 / 180.0);
    double OriginX = PlotW / 2.0;  ///< plot x of the projected origin
    double OriginY = PlotH / 2.0;  ///< plot y of the projected origin
    double Size = 190.0;           ///< horizontal scale, pixels per unit
    double Size2 = 190.0;          ///< vertical scale, pixels per unit
    double ZRatio = 0.7;           ///< foreshortening of the z axis
    bool ShowAux = true;           ///< draw the dotted auxiliary box
    /// The plot's size in plot pixels. A larger plot grows the start view, the placing presets
    /// and the limits with it (see plotGrowth); at 640 x 400 they are the values above.
    int plotWidth = kBaseWidth;
    int plotHeight = kBaseHeight;
    /// Last mouse position over the plot, plot pixels. Drag state rather than view, kept here
    /// because every drag adjustment measures its movement from it.
    float PrevX = 0.0F;
    float PrevY = 0.0F;
};

/// An inclusive range of a view value.
struct ViewRange {
    double low;
    double high;
};

/// The limits every change of the view keeps it within: the drags, the wheel and the command
/// line alike. The origin and size limits are those of a 640 x 400 plot; originXRange,
/// originYRange and sizeRange give them for the view's own plot.
inline constexpr ViewRange kAngleRange{-180.0, 180.0};
inline constexpr ViewRange kOriginXRange{0.0, 630.0};
inline constexpr ViewRange kOriginYRange{0.0, 400.0};
inline constexpr ViewRange kSizeRange{0.0, 350.0};
inline constexpr ViewRange kZRatioRange{0.0, 1.0};

/// The smallest and largest plot a view is made for, plot pixels.
inline constexpr int kMinPlotWidth = 320;
inline constexpr int kMinPlotHeight = 200;
inline constexpr int kMaxPlotWidth = 7680;
inline constexpr int kMaxPlotHeight = 4320;

/// How much larger than 640 x 400 a plot is: across and down on their own, and the factor of
/// the scale, the smaller of the two, so that the start cube keeps its shape and fits.
struct PlotGrowth {
    double across = 1.0;
    double down = 1.0;
    double scale = 1.0;
};

/// Returns the growth of a @p width x @p height plot.
[[nodiscard]] PlotGrowth plotGrowth(int width, int height);

/// The origin and size limits of @p view's plot: those of a 640 x 400 plot grown across, down
/// and in scale with it.
[[nodiscard]] ViewRange originXRange(const ViewState& view);
[[nodiscard]] ViewRange originYRange(const ViewState& view);
[[nodiscard]] ViewRange sizeRange(const ViewState& view);

/// Returns the start view of a @p width x @p height plot: the start values, with the origin at
/// the plot's centre and the scale grown with the plot (1280 x 800: origin 639.5, 399.5, size
/// 380, today's picture twice as large).
[[nodiscard]] ViewState startView(int width, int height);

/// Makes @p view's plot @p width x @p height and keeps what it shows in the same place relative
/// to the plot: the origin moves with the plot's size across and down, the scale with its scale
/// growth.
void resizePlot(ViewState& view, int width, int height);

/// The preset commands of the command list.
enum class Preset {
    Oblique,  ///< Sh1 30, Sh2 30
    Top,      ///< Sh1 0, Sh2 90
    Front,    ///< Sh1 0, Sh2 0
    Sh1Zero,
    Sh1Ninety,
    Sh1MinusNinety,
    Sh2Zero,
    Sh2Ninety,
    Sh2MinusNinety,
    SizeLarge,       ///< origin 130, 380; size 350
    SizeSmall,       ///< origin at the centre; size 190
    PositionBottom,  ///< origin 130, 380
    PositionCentre,  ///< origin at the centre
    ZRatio07,
    ZRatio10,
    ToggleAux,
};

/// Recomputes sin1 and cos1 from Sh1.
void updateSh1Cache(ViewState& view);
/// Recomputes sin2 and cos2 from Sh2.
void updateSh2Cache(ViewState& view);

/// Sets Sh1 to @p degrees and recomputes sin1 and cos1 only.
void setSh1(ViewState& view, double degrees);
/// Sets Sh2 to @p degrees and recomputes sin2 and cos2 only.
void setSh2(ViewState& view, double degrees);

/// Sets Size and Size2 to @p size, so that they stay equal.
void setSize(ViewState& view, double size);
/// Sets the plot position of the origin.
void setOrigin(ViewState& view, double x, double y);
/// Sets the foreshortening of the z axis.
void setZRatio(ViewState& view, double ratio);

/// Applies @p preset; angle presets recompute the cache of the angles they set only.
void applyPreset(ViewState& view, Preset preset);

/// Turns the view: Sh1 -= dx, Sh2 += dy; an angle below -180 becomes 180, then one above 180
/// becomes -180 (it jumps to the opposite limit, it does not wrap by 360); all caches recomputed.
void rotate(ViewState& view, double dx, double dy);
/// Moves the origin by (dx, dy), then clamps OriginX to 0..630 and OriginY to 0..400 (grown with
/// the plot).
void pan(ViewState& view, double dx, double dy);
/// Adds dx to Size and Size2, then clamps both to 0..350 (grown with the plot).
void scaleView(ViewState& view, double dx);
/// Scales as scaleView does and moves the origin so that the plot position (x, y) keeps its
/// place: the origin's offset from it grows with the scale, then the origin is clamped as a pan
/// clamps it. From a scale of 0, where every point lies on the origin, the origin stays.
void scaleViewAround(ViewState& view, double dx, double x, double y);
/// Adds 0.01 * dx to ZRatio, then clamps it to 0..1.
void adjustZRatio(ViewState& view, double dx);

}  // namespace quelmora
