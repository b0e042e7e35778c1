#pragma once

#include <functional>

namespace quelmora {

/// Runs @p task(part) for every part 0 .. @p parts - 1 and returns when all have ended. Part 0
/// runs on the calling thread, the others on a pool of usableThreads() threads that the whole
/// process shares; parts it has no thread for (it got fewer from the system, or there are more
/// parts than threads) run on the calling thread after part 0. A call made while the pool runs
/// another call's parts (from another thread, or from inside a part) runs all its parts on its
/// own thread. The parts must not depend on each other's order.
///
/// A part may throw: the other parts still run to their end, and then the exception of the
/// lowest-numbered part that threw is rethrown here.
void runParts(int parts, const std::function<void(int part)>& task);

}  // namespace quelmora
