#include "render/coverage_mask.h"

#include <algorithm>

namespace quelmora {

void CoverageMask::reset(int width, int height) {
    const auto columns = (static_cast<std::size_t>(std::max(width, 0)) + 7U) / 8U;
    m_rowBytes = columns + 8U;
    m_height = std::max(height, 0);
    const std::size_t bytes = m_rowBytes * static_cast<std::size_t>(m_height);
    m_bits.assign(bytes, 0);
    m_blockRowBytes = ((columns + 7U) / 8U) + 8U;
    const auto groups = (static_cast<std::size_t>(m_height) + 7U) / 8U;
    m_blocks.assign(m_blockRowBytes * groups, 0);
}

void CoverageMask::markFullBlocks(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    const int lastGroup = std::min(lastRow, m_height - 1) / 8;
    for (int group = std::max(firstRow, 0) / 8; group <= lastGroup && (group * 8) + 7 < m_height;
         ++group) {
        // Up to 8 blocks at a time: a byte of the bits of the blocks' 8 rows that is all ones is
        // a full block.
        for (int from = firstColumn; from <= lastColumn; from += 8) {
            const auto count = static_cast<unsigned>(std::min(lastColumn - from, 7)) + 1U;
            std::uint64_t all = ~std::uint64_t{0};
            const std::uint8_t* row = m_bits.data() +
                                      (static_cast<std::size_t>(group) * 8U * m_rowBytes) +
                                      static_cast<std::size_t>(from);
            for (int line = 0; line < 8; ++line, row += m_rowBytes) {
                all &= load(row);
            }
            std::uint64_t full = 0;
            for (unsigned block = 0; block < count; ++block) {
                full |= static_cast<std::uint64_t>(((all >> (8U * block)) & 0xFFU) == 0xFFU)
                        << block;
            }
            if (full == 0) {
                continue;
            }
            std::uint8_t* at = m_blocks.data() +
                               (static_cast<std::size_t>(group) * m_blockRowBytes) +
                               (static_cast<std::size_t>(from) >> 3U);
            const unsigned shift = static_cast<unsigned>(from) & 7U;
            store(at, load(at) | (full << shift));
        }
    }
}

}  // namespace quelmora
