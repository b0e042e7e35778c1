#pragma once

#include <functional>

namespace quelmora {

/// The number of threads a drawing splits its work over: the cores this process may run on, at
/// most four (more bands than that gain little on a 640 x 400 plot).
[[nodiscard]] int drawingThreads();

/// Runs @p task for every part 0 .. @p parts - 1 and returns when all have ended. Part 0 runs on
/// the calling thread, the others on Qt's global thread pool where it has a thread free and on
/// the calling thread otherwise, so the call never waits for unrelated work. The parts must not
/// depend on each other's order.
void runParts(int parts, const std::function<void(int part)>& task);

}  // namespace quelmora
