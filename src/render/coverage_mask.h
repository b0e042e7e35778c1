#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace quelmora {

/// One bit per pixel of an image: whether a drawing that comes later in the drawing order has
/// already covered the pixel. Drawing opaque stamps from the last to the first, each writing only
/// the pixels not yet covered, leaves every pixel as the last stamp over it made it, as drawing
/// them first to last would, while most of a crowded plot is written once.
///
/// Pixel x of a row is bit x % 8 of byte x / 8 of the row. Rows have 64 spare bits at the end, so
/// that the 64 bits from any pixel of a row can be read and written in one go.
///
/// A coarser level keeps, for each group of 8 rows from a multiple of 8, a bit per column that is
/// set only where all 8 pixels of the column in the group are covered, so that a drawing over
/// fully covered columns alone can be told with a read per 8 rows. Its rows are laid out as the
/// pixel rows, with the same spare bits. The bits are set by markFullColumns, not by cover(): a
/// covered column may still read as not full.
class CoverageMask {
public:
    /// Makes the mask @p width by @p height pixels, with no pixel covered.
    void reset(int width, int height);

    /// The most columns that columnsFull tests at once.
    static constexpr int kMostTestedColumns = 57;

    /// The bits of the full columns of group 0 (rows 0 to 7); those of group g lie g * rowBytes()
    /// bytes on.
    [[nodiscard]] const std::uint8_t* fullColumns() const { return m_fullColumns.data(); }
    /// Whether columns @p firstColumn..@p lastColumn (at most kMostTestedColumns of them) of
    /// the group of rows @p group are all full, in the bits from @p fullColumns on, @p rowBytes
    /// a group (fullColumns() and rowBytes() of a mask): plain values, which a test over many
    /// dots keeps at hand.
    [[nodiscard]] static bool columnsFull(const std::uint8_t* fullColumns, std::size_t rowBytes,
                                          int firstColumn, int lastColumn, int group) {
        const unsigned count = static_cast<unsigned>(lastColumn - firstColumn) + 1U;
        const std::uint64_t wanted = (std::uint64_t{1} << count) - 1U;
        const std::uint64_t bits = load(fullColumns + (static_cast<std::size_t>(group) * rowBytes) +
                                        (static_cast<std::size_t>(firstColumn) >> 3U)) >>
                                   (static_cast<unsigned>(firstColumn) & 7U);
        return (bits & wanted) == wanted;
    }
    /// Sets the bits of the full columns among @p firstColumn..@p lastColumn (and perhaps some
    /// beside them) in the groups of rows that rows @p firstRow..@p lastRow reach. Columns of the
    /// last group, if it has fewer than 8 rows, stay not full.
    void markFullColumns(int firstColumn, int lastColumn, int firstRow, int lastRow);

    /// Bytes from one row to the next.
    [[nodiscard]] std::size_t rowBytes() const { return m_rowBytes; }

    /// The byte holding pixel @p x of row @p y; its bit x % 8 is that pixel.
    [[nodiscard]] std::uint8_t* byteAt(int x, int y) {
        return m_bits.data() + (static_cast<std::size_t>(y) * m_rowBytes) +
               (static_cast<std::size_t>(x) >> 3U);
    }

    /// Reads the 64 pixels' bits from @p at on: bit i is pixel 8 * (byte of at) + i.
    [[nodiscard]] static std::uint64_t load(const std::uint8_t* at) {
        std::uint64_t bits = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&bits, at, sizeof bits);
        } else {
            for (std::size_t i = 0; i < sizeof bits; ++i) {
                bits |= static_cast<std::uint64_t>(at[i]) << (8U * i);
            }
        }
        return bits;
    }

    /// Writes the 64 pixels' bits from @p at on, in the order load reads them.
    static void store(std::uint8_t* at, std::uint64_t bits) {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, &bits, sizeof bits);
        } else {
            for (std::size_t i = 0; i < sizeof bits; ++i) {
                at[i] = static_cast<std::uint8_t>(bits >> (8U * i));
            }
        }
    }

    [[nodiscard]] bool covered(int x, int y) {
        return ((static_cast<unsigned>(*byteAt(x, y)) >> (static_cast<unsigned>(x) & 7U)) & 1U) !=
               0;
    }
    void cover(int x, int y) {
        std::uint8_t* at = byteAt(x, y);
        *at = static_cast<std::uint8_t>(*at | (1U << (static_cast<unsigned>(x) & 7U)));
    }

private:
    std::vector<std::uint8_t> m_bits;
    std::size_t m_rowBytes = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_fullColumns;
};

}  // namespace quelmora
