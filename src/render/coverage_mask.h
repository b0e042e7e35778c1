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
/// A coarser level keeps a bit per block of 8 by 8 pixels (the pixels of one byte in 8 rows from
/// a multiple of 8) that is set only where every pixel of the block is covered, so that a drawing
/// over covered blocks alone can be told with a read per 8 rows. Blocks of a row of blocks are
/// bits in the same order as the pixels of a row, with 64 spare bits at the end. The block bits
/// are set by markFullBlocks, not by cover(): a covered block may still read as not full.
class CoverageMask {
public:
    /// Makes the mask @p width by @p height pixels, with no pixel covered.
    void reset(int width, int height);

    /// Bytes from one row of blocks to the next.
    [[nodiscard]] std::size_t blockRowBytes() const { return m_blockRowBytes; }
    /// The byte holding block @p column (pixel bytes 8 * (byte) to 8 * (byte) + 7) of the row of
    /// blocks @p group (rows 8 * group to 8 * group + 7).
    [[nodiscard]] const std::uint8_t* blockByteAt(int column, int group) const {
        return m_blocks.data() + (static_cast<std::size_t>(group) * m_blockRowBytes) +
               (static_cast<std::size_t>(column) >> 3U);
    }
    /// Whether blocks @p firstColumn..@p lastColumn (at most 57 of them) of the row of blocks
    /// @p group are all full, in the block bits from @p blocks on, @p blockRowBytes a row of
    /// blocks (blockByteAt(0, 0) and blockRowBytes() of a mask): plain values, which a test
    /// over many dots keeps at hand.
    [[nodiscard]] static bool blocksFull(const std::uint8_t* blocks, std::size_t blockRowBytes,
                                         int firstColumn, int lastColumn, int group) {
        const unsigned count = static_cast<unsigned>(lastColumn - firstColumn) + 1U;
        const std::uint64_t wanted = (std::uint64_t{1} << count) - 1U;
        const std::uint64_t bits = load(blocks + (static_cast<std::size_t>(group) * blockRowBytes) +
                                        (static_cast<std::size_t>(firstColumn) >> 3U)) >>
                                   (static_cast<unsigned>(firstColumn) & 7U);
        return (bits & wanted) == wanted;
    }
    /// Sets the block bits of blocks @p firstColumn..@p lastColumn in the
    /// rows of blocks that rows @p firstRow..@p lastRow reach, where all their pixels are
    /// covered. Blocks of the last row of blocks, if it has fewer than 8 rows, stay not full.
    void markFullBlocks(int firstColumn, int lastColumn, int firstRow, int lastRow);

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
    std::vector<std::uint8_t> m_blocks;
    std::size_t m_blockRowBytes = 0;
};

}  // namespace quelmora
