#pragma once

// The ways the split-read tests divide a load's work, beside the one-thread read they compare
// with.

#include <cstddef>
#include <vector>

#include "reading/reader_options.h"

namespace quelmora::test {

/// One thread, and the whole text as one piece.
inline ReaderOptions oneThreadRead() {
    ReaderOptions whole;
    whole.threads = 1;
    whole.pieceBytes = std::size_t{1} << 24U;
    return whole;
}

/// Pieces of 5 to 4096 bytes, each split among four threads wherever a line ends.
inline std::vector<ReaderOptions> splitReads() {
    std::vector<ReaderOptions> splits;
    for (const std::size_t piece : {5U, 64U, 509U, 4096U}) {
        ReaderOptions split;
        split.threads = 4;
        split.segmentBytes = 1;
        split.pieceBytes = piece;
        splits.push_back(split);
    }
    return splits;
}

}  // namespace quelmora::test
