/*
 * Sizes the mask's two levels and derives the coarse one from the pixel bits, so reset comes
 * first, then cover, then markFullColumns over the rows drawn.
 */
#include "render/coverage_mask.h"

#include <algorithm>

namespace quelmora {

void CoverageMask::reset(int width, int height) {
    // Rounded up to whole bytes: a width of 10 gives 2 bytes, and 10 per row with the spare 8.
    const auto columns = (static_cast<std::size_t>(std::max(width, 0)) + 7U) / 8U;
    m_rowBytes = columns + 8U;
    m_height = std::max(height, 0);
    const std::size_t bytes = m_rowBytes * static_cast<std::size_t>(m_height);
    m_bits.assign(bytes, 0);
    const auto groups = (static_cast<std::size_t>(m_height) + 7U) / 8U;
    m_fullColumns.assign(m_rowBytes * groups, 0);
}

void CoverageMask::markFullColumns(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    const int lastGroup = std::min(lastRow, m_height - 1) / 8;
    const auto firstByte = static_cast<std::size_t>(std::max(firstColumn, 0)) >> 3U;
    const auto lastByte = static_cast<std::size_t>(std::max(lastColumn, 0)) >> 3U;
    // The second test stops at a group short of 8 rows: with 20 rows, group 2 would need row 23.
    for (int group = std::max(firstRow, 0) / 8; group <= lastGroup && (group * 8) + 7 < m_height;
         ++group) {
        const std::size_t groupAt = static_cast<std::size_t>(group) * m_rowBytes;
        // 64 columns at a time: the bits the group's 8 rows have in common are its full columns.
        for (std::size_t byte = firstByte; byte <= lastByte; byte += 8) {
            std::uint64_t all = ~std::uint64_t{0};
            const std::uint8_t* row = m_bits.data() + (groupAt * 8U) + byte;
            for (int line = 0; line < 8; ++line, row += m_rowBytes) {
                all &= load(row);
            }
            std::uint8_t* at = m_fullColumns.data() + groupAt + byte;
            // Or-ing keeps the columns that earlier calls found full; only reset clears them.
            store(at, load(at) | all);
        }
    }
}

}  // namespace quelmora
