#include "data/parallel_parts.h"

#include <atomic>

#include "data/thread_count.h"
#include "reading/worker_pool.h"

namespace quelmora {

namespace {

/// Made at the first split work; its threads end when the program does.
WorkerPool& sharedPool() {
    static WorkerPool pool(usableThreads());
    return pool;
}

/// Whether a call's parts are on the shared pool.
std::atomic<bool> poolTaken = false;

class PoolTurn {
public:
    PoolTurn() : m_taken(!poolTaken.exchange(true, std::memory_order_acquire)) {}
    ~PoolTurn() {
        if (m_taken) {
            poolTaken.store(false, std::memory_order_release);
        }
    }
    PoolTurn(const PoolTurn&) = delete;
    PoolTurn& operator=(const PoolTurn&) = delete;

    [[nodiscard]] bool taken() const { return m_taken; }

private:
    bool m_taken;
};

}  // namespace

void runParts(int parts, const std::function<void(int part)>& task) {
    if (parts <= 0) {
        return;
    }
    const auto job = [&task](unsigned part) { task(static_cast<int>(part)); };
    const auto count = static_cast<unsigned>(parts);
    if (parts > 1) {
        const PoolTurn turn;
        if (turn.taken()) {
            sharedPool().run(count, job);
            return;
        }
    }
    // A pool without threads of its own runs every part here, with the same promises.
    WorkerPool here(1);
    here.run(count, job);
}

}  // namespace quelmora
