#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QImage>

#include "render/coverage_mask.h"
#include "render/dot_stamp.h"
#include "render/drawing_surface.h"

namespace quelmora {

/// A drawing surface over an owned QImage (white background, aliased drawing, so the pixels of
/// a dot or ring do not depend on what lies below). The window only shows image().
/// The image always holds the latest drawing: every operation paints straight into it.
class RasterSurface final : public DrawingSurface {
public:
    static constexpr int kPlotWidth = 640;
    static constexpr int kPlotHeight = 400;

    explicit RasterSurface(int width = kPlotWidth, int height = kPlotHeight);

    [[nodiscard]] const QImage& image() const { return m_image; }

    void clear() override;
    void setColour(Colour colour) override;
    void setPenWidth(int width) override;
    void setLineStyle(LineStyle style) override;
    void line(float x1, float y1, float x2, float y2, Colour colour) override;
    void text(float x, float y, std::string_view text) override;
    void filledDot(float x, float y) override;
    void circle(float x, float y, float radius, Colour colour) override;

    /// Writes each dot-and-ring from a stamp taken once per dot colour from the same painting
    /// filledDot and circle do, so the pixels equal painting them one by one. The dots are
    /// written from the last to the first, each only where later ones left the image uncovered,
    /// so a crowded plot costs little more than a sparse one.
    void ringedDots(std::span<const RingedDot> dots, int dotWidth, float ringRadius,
                    Colour ringColour) override;

private:
    /// Stamps of one dot width, ring radius and ring colour, looked up by dot colour.
    struct StampSet {
        int dotWidth = 0;
        float ringRadius = 0.0F;
        Colour ringColour = kBlack;
        struct Bucket {
            Colour colour = kBlack;
            int stamp = -1;  ///< index in stamps; -1 for an empty bucket
        };
        /// Open-addressed buckets keyed by dot colour; more buckets than the palette has colours.
        std::array<Bucket, 512> buckets{};
        std::vector<std::optional<DotStamp>> stamps;
        int used = 0;
    };

    /// Returns the stamp for a dot of @p colour in the current set, or null when that drawing
    /// cannot be stamped (or the set is full) and must be painted.
    const DotStamp* stampFor(Colour colour);
    /// Paints one dot and ring that cannot be stamped on the scratch image and moves the pixels
    /// it covered into the image where m_covered leaves them free, marking them covered.
    void paintUnder(const RingedDot& dot, int dotWidth, float ringRadius, Colour ringColour);

    QImage m_image;
    Colour m_colour = kBlack;
    int m_penWidth = 1;
    LineStyle m_lineStyle = LineStyle::Solid;
    StampSet m_stamps;
    /// Pixels already written by the dots of the batch being drawn that come later in its order.
    CoverageMask m_covered;
    /// Transparent except while a dot is painted on it; as large as the image, so the painter
    /// clips a dot cut by the image edge as it would on the image.
    QImage m_scratch;
};

}  // namespace quelmora
