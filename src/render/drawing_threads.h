#pragma once

#include <algorithm>

#include "data/thread_count.h"

namespace quelmora {

/// The number of threads a drawing splits its work over: usableThreads(), at most four (more
/// bands than that gain little on a 640 x 400 plot).
[[nodiscard]] inline int drawingThreads() {
    return static_cast<int>(std::min(usableThreads(), 4U));
}

}  // namespace quelmora
