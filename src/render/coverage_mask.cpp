/*
 * Sizes and zeroes the mask's bits: a width of 10 gives rows of 2 + 8 bytes.
 */
#include "render/coverage_mask.h"

#include <algorithm>

namespace quelmora {

void CoverageMask::reset(int width, int height) {
    m_rowBytes = ((static_cast<std::size_t>(std::max(width, 0)) + 7U) / 8U) + 8U;
    const std::size_t bytes = m_rowBytes * static_cast<std::size_t>(std::max(height, 0));
    m_bits.assign(bytes, 0);
}

}  // namespace quelmora
