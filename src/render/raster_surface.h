#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <QImage>

#include "render/coverage_mask.h"
#include "render/dot_stamp.h"
#include "render/drawing_surface.h"
#include "render/work_shares.h"

namespace quelmora {

/// A drawing surface over an owned QImage (white background, aliased drawing, so the pixels of
/// a dot or ring do not depend on what lies below). The window only shows image().
/// The image always holds the latest drawing: every operation paints straight into it.
///
/// Coordinates are plot pixels; the image has scale device pixels to a plot pixel and that
/// device pixel ratio, so every operation draws what a QPainter in plot units draws on it (see
/// drawing_scale.h).
class RasterSurface final : public DrawingSurface {
public:
    static constexpr int kPlotWidth = 640;
    static constexpr int kPlotHeight = 400;

    /// A white surface of @p width x @p height plot pixels drawn at @p scale.
    explicit RasterSurface(int width = kPlotWidth, int height = kPlotHeight, double scale = 1.0);

    /// The drawing: width x height plot pixels times the scale, with the scale as its device
    /// pixel ratio.
    [[nodiscard]] const QImage& image() const { return m_image; }
    [[nodiscard]] double scale() const { return m_scale; }
    /// Makes the image white at @p scale (at least 1), the same plot size; nothing when the scale
    /// is already @p scale.
    void setScale(double scale);
    /// The plot's size in plot pixels.
    [[nodiscard]] int plotWidth() const { return m_plotWidth; }
    [[nodiscard]] int plotHeight() const { return m_plotHeight; }
    /// Makes the image white at @p width x @p height plot pixels, the same scale; nothing when
    /// it is that size already.
    void setPlotSize(int width, int height);

    /// Batches of fewer dots than this are drawn dot by dot on one thread: below it, waking
    /// another thread and testing runs of dots for covered ones cost more than they save.
    /// Larger batches are drawn in bands, one per thread: a single band on one thread.
    static constexpr std::size_t kBandsFrom = 20000;

    /// Splits ringedDots of many dots into @p threads horizontal bands drawn side by side (at
    /// least 1); drawingThreads() to start with. The pixels do not depend on it.
    void setThreads(int threads);
    /// Sets the number of dots from which on a batch is drawn in bands (kBandsFrom to start).
    void setBandsFrom(std::size_t dots) { m_bandsFrom = dots; }
    /// Fixes the shares of the rows' dots each band takes, for as many bands as @p shares holds
    /// (see WorkShares::fix); by default they follow how long each band took before. The pixels
    /// do not depend on them.
    void fixBandShares(std::span<const double> shares) { m_bandWork.fix(shares); }

    void clear() override;
    void setColour(Colour colour) override;
    void setPenWidth(int width) override;
    void setLineStyle(LineStyle style) override;
    void line(float x1, float y1, float x2, float y2, Colour colour) override;
    void text(float x, float y, std::string_view text) override;
    void filledDot(float x, float y) override;
    void circle(float x, float y, float radius, Colour colour) override;
    [[nodiscard]] TextSize textSize(std::string_view text) override;
    void fillRect(float x, float y, float width, float height, Colour colour) override;

    /// Writes each dot-and-ring at a whole plot pixel from a stamp taken once per dot colour and
    /// phase from the same painting filledDot and circle do, so the pixels equal painting them
    /// one by one; dots between pixels or cut by the image edge are painted. The dots are written
    /// from the last to the first, each only where later ones left the image uncovered, so a
    /// crowded plot costs little more than a sparse one. Many dots are drawn in horizontal bands
    /// on several threads, each band in that same order.
    void ringedDots(std::span<const RingedDot> dots, int dotWidth, float ringRadius,
                    Colour ringColour) override;

private:
    /// Stamps of one dot width, ring radius and ring colour, looked up by dot colour and phase.
    struct StampSet {
        int dotWidth = 0;
        float ringRadius = 0.0F;
        Colour ringColour = kBlack;
        struct Bucket {
            std::uint64_t key = 0;
            const DotStamp* stamp = nullptr;  ///< null where the drawing cannot be stamped
            bool used = false;
        };
        /// Open-addressed buckets keyed by dot colour and phase; more buckets than the palette
        /// has colours times the phases of any drawing scale.
        std::vector<Bucket> buckets;
        std::vector<std::optional<DotStamp>> stamps;
        int used = 0;
        /// Per phase (phaseY * 4 + phaseX): how far the stamps of that phase reach from their
        /// anchor, the most of any. A dot's colour does not change which pixels its drawing
        /// covers, so every stamp of a phase covers the same pixels.
        struct PhaseReach {
            int above = 0;
            int below = 0;
            int left = 0;
            int right = 0;
            bool stamped = false;  ///< a stamp of the phase has been taken
            bool painted = false;  ///< a drawing of the phase could not be stamped
        };
        std::array<PhaseReach, 16> phases{};
        /// The stamps found last, by the low bits of their key's hash: a crowded plot asks for
        /// a handful of colours over and over, and these stay in the nearest cache.
        std::array<Bucket, 256> recent{};
    };

    /// The stamps found last, kept by whoever looks them up.
    using Recent = std::array<StampSet::Bucket, 256>;

    /// Where a dot of the batch being drawn goes: its stamp and the stamp's anchor, or no stamp
    /// when the dot is painted.
    struct Placement {
        const DotStamp* stamp = nullptr;
        int x = 0;
        int y = 0;
    };

    /// The image's pixels while a batch is drawn, taken once on the drawing thread.
    struct Target {
        QRgb* bits = nullptr;
        qsizetype rowPixels = 0;
        int width = 0;
        int height = 0;
    };

    /// What one band of rows draws with besides the image.
    struct Band {
        /// Transparent except while a dot is painted on it; as large as the image, so the
        /// painter clips a dot cut by the image edge as it would on the image.
        QImage scratch;
    };

    /// What every band of one ringedDots batch draws with.
    struct DotsBatch {
        Target target;
        int dotWidth = 0;
        float ringRadius = 0.0F;
        Colour ringColour = kBlack;
        bool stampable = false;
        int period = 1;
        /// Whether the stamp set is full: a dot whose stamp it lacks is then painted.
        bool full = false;
        /// Device rows a dot can reach above and below the row of its position.
        double reach = 0.0;
        /// The reach of the stamps of each phase, and the most groups of 8 rows a stamp's
        /// rows can meet.
        std::array<StampSet::PhaseReach, 16> phases{};
        int groups = 1;
    };

    /// Makes @p band's scratch image as large as the image, transparent, unless it is.
    void prepareScratch(Band& band) const;
    /// Starts an empty stamp set for the given drawing.
    void resetStamps(int dotWidth, float ringRadius, Colour ringColour);
    /// Returns the stamp for a dot of @p colour whose whole plot position has phase
    /// (phaseX, phaseY), or null when that drawing cannot be stamped (or the set is full) and
    /// must be painted.
    const DotStamp* stampFor(Colour colour, int phaseX, int phaseY);
    /// Takes the stamp stampFor returns when the set does not hold it yet.
    const DotStamp* takeStamp(Colour colour, int phaseX, int phaseY);
    /// The bucket of the stamp set that holds @p key, or null when the set has none; reads the
    /// set alone, so several threads may look up at once.
    [[nodiscard]] const StampSet::Bucket* knownStamp(std::uint64_t key, Recent& recent) const;
    /// Where @p dot goes: a stamp that fits inside the image, or none.
    [[nodiscard]] Placement place(const RingedDot& dot, bool stampable, int period,
                                  const Target& target);
    /// Sets @p placement as place() does with the stamps taken so far, reading the set alone;
    /// returns false, leaving it unset, when the dot's stamp is still to be taken.
    [[nodiscard]] bool placeKnown(const RingedDot& dot, bool stampable, int period,
                                  const Target& target, Recent& recent, Placement& placement) const;
    /// Sets @p placement as place() does, with @p find(colour, phaseX, phaseY, stamp) setting
    /// the stamp (null for a painted dot); returns false when find does, as it has none yet.
    template <typename Find>
    [[nodiscard]] bool placeWith(const RingedDot& dot, bool stampable, int period,
                                 const Target& target, const Find& find,
                                 Placement& placement) const;
    /// The device row a placed dot is counted at when the rows are split, within the @p height
    /// rows; -1 for none.
    [[nodiscard]] int rowOf(const RingedDot& dot, const Placement& placement, int height) const;
    /// Sets m_bandStarts to @p bands (at least 2) runs of the @p height image rows, with the
    /// shares of the dots m_rowDots counts that m_bandWork gives each (band b holds rows
    /// m_bandStarts[b] to m_bandStarts[b + 1] - 1).
    void splitRows(int bands, int height);
    /// Counts @p dots in m_rowDots by the rows they are counted at, on @p parts threads.
    void countRows(std::span<const RingedDot> dots, int parts, bool stampable, int period,
                   const Target& target);
    /// Draws into rows @p firstRow..@p lastRow the dots before @p from (from the last of them to
    /// the first) that reach those rows, with the stamps taken so far, and counts each drawn dot
    /// whose row lies in the band in m_rowDots. Returns 0 when all are drawn, or i + 1 when dot
    /// i is the first whose stamp is still to be taken (then it and those before it are not).
    [[nodiscard]] std::size_t drawBand(std::span<const RingedDot> dots, std::size_t from,
                                       const DotsBatch& batch, Band& band, int firstRow,
                                       int lastRow);
    /// Paints one dot and ring that cannot be stamped on the band's scratch image and moves the
    /// pixels it covered in rows firstRow..lastRow into the image where m_covered leaves them
    /// free, marking them covered.
    void paintUnder(const RingedDot& dot, int dotWidth, float ringRadius, Colour ringColour,
                    const Target& target, Band& band, int firstRow, int lastRow);

    QImage m_image;
    double m_scale = 1.0;
    int m_plotWidth = kPlotWidth;
    int m_plotHeight = kPlotHeight;
    int m_threads = 1;
    std::size_t m_bandsFrom = kBandsFrom;
    Colour m_colour = kBlack;
    int m_penWidth = 1;
    LineStyle m_lineStyle = LineStyle::Solid;
    StampSet m_stamps;
    /// Pixels already written by the dots of the batch being drawn that come later in its order.
    CoverageMask m_covered;
    std::vector<Band> m_bands;
    std::vector<int> m_bandStarts;
    std::vector<int> m_rowDots;  ///< dots of the batch per device row, for splitRows
    /// Per part of the batch: its dots per device row, while no split is known.
    std::vector<std::vector<int>> m_partRowDots;
    /// Per band: the dots still to draw (all before this index).
    std::vector<std::size_t> m_bandNext;
    /// How the bands share the dots out, from how long each took for those of its rows before;
    /// and for the last batch, each band's share, time taken and dots counted.
    WorkShares m_bandWork;
    std::vector<double> m_bandShares;
    std::vector<double> m_bandTook;
    std::vector<double> m_bandDone;
};

}  // namespace quelmora
