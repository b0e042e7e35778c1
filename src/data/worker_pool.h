#pragma once

// Private to the data set: a few threads that share out the stretches of a load.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quelmora {

/// Runs numbered jobs on threads of its own and on the thread that asks, for as long as it lives.
/// Between rounds its threads watch for the next one for a moment before they sleep.
class WorkerPool {
public:
    /// Starts @p threads - 1 threads (fewer if the system gives no more).
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Returns how many threads run jobs, the asking one included.
    [[nodiscard]] unsigned threads() const { return static_cast<unsigned>(m_workers.size()) + 1; }

    /// Runs @p job(i) for every i below @p jobs (at most threads()), job 0 on the calling thread,
    /// and returns when all are done; rethrows the first exception a job threw.
    void run(unsigned jobs, const std::function<void(unsigned)>& job);

private:
    void work(unsigned index);

    std::mutex m_mutex;
    std::condition_variable m_started;
    std::condition_variable m_finished;
    const std::function<void(unsigned)>* m_job = nullptr;
    unsigned m_jobs = 0;
    /// Jobs of the round still running on the pool's threads; written under m_mutex, watched
    /// without it.
    std::atomic<unsigned> m_running = 0;
    /// Counts the rounds (and the closing); written under m_mutex, watched without it.
    std::atomic<std::uint64_t> m_round = 0;
    bool m_closing = false;
    std::exception_ptr m_failure;
    std::vector<std::thread> m_workers;
};

}  // namespace quelmora
