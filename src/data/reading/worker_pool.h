#pragma once

#include "reading/internals.h"

// Private to the data set: a few threads that share out the numbered jobs of split work.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quelmora {

/// Starts a thread that runs @p body; throws std::system_error when the system gives no thread.
using ThreadStarter = std::function<std::thread(std::function<void()> body)>;

/// How the threads of a pool wait for the next round, and the caller for the end of one.
enum class PoolWaiting {
    /// Watch for a moment before sleeping while the pool's threads are no more than the
    /// processors the process may run on (asked at each round), and sleep at once while they
    /// outnumber them: there a watching thread holds up one that works.
    Fitted,
    Watch,  ///< always watch for a moment first
    Sleep,  ///< always sleep at once
};

/// Runs numbered jobs on threads of its own and on the thread that asks, for as long as it lives.
/// Between rounds its threads watch for the next one for a moment before they sleep, or sleep at
/// once, as its PoolWaiting says: waking a sleeping thread takes longer than a short round.
///
/// What waits for what: run() returns only when every job of its round has ended, whether it
/// returned or threw; the destructor waits for the pool's threads to end, which they do between
/// rounds. One thread at a time may call run(), never from inside a job of the same pool.
///
/// A job may throw anything. The pool catches it, lets the round's other jobs run to their end
/// (none is cancelled), and run() then rethrows on the calling thread the exception of the
/// lowest-numbered job that threw.
///
/// Job 0 always runs on the calling thread. A pool that got fewer threads than it asked for (the
/// system refused more, under a process or thread limit) runs the jobs it has no thread for on
/// the calling thread too, after job 0, in order: the same jobs run, only more slowly.
class WorkerPool {
public:
    /// Starts @p threads - 1 threads through @p start (fewer if it throws std::system_error),
    /// which wait as @p waiting says.
    explicit WorkerPool(unsigned threads, PoolWaiting waiting = PoolWaiting::Fitted,
                        const ThreadStarter& start = startThread);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Returns how many threads run jobs, the asking one included.
    [[nodiscard]] unsigned threads() const { return static_cast<unsigned>(m_workers.size()) + 1; }

    /// Runs @p job(i) for every i below @p jobs, job 0 and those beyond threads() on the calling
    /// thread, and returns when all are done; rethrows as the class comment says.
    void run(unsigned jobs, const std::function<void(unsigned)>& job);

    /// Runs @p task(i) for every i below @p tasks on up to @p runners threads, the calling one
    /// included, and returns when all are done. Thread r's own tasks are r, r + runners,
    /// r + 2 runners...: it runs them in order, so that a task of the same number in the next
    /// round finds what it left in the same thread's cache, and then takes those that other
    /// threads have not taken yet, so that a task that takes longer holds up no other. Task 0
    /// runs on the calling thread, first. Once all tasks have ended, the exception of the
    /// lowest-numbered task that threw is rethrown.
    void share(unsigned tasks, unsigned runners, const std::function<void(unsigned)>& task);

    /// Starts a plain std::thread.
    static std::thread startThread(std::function<void()> body);

private:
    void work(unsigned index);
    /// Returns whether the threads of a round of @p shared jobs watch before they sleep.
    [[nodiscard]] bool watches(unsigned shared) const;

    std::mutex m_mutex;
    /// One to a thread of the pool, indexed by its job number: a round wakes only the threads
    /// it has jobs for.
    std::vector<std::condition_variable> m_started;
    std::condition_variable m_finished;
    const std::function<void(unsigned)>* m_job = nullptr;
    unsigned m_jobs = 0;
    /// Jobs of the round still running on the pool's threads; written under m_mutex, watched
    /// without it.
    std::atomic<unsigned> m_running = 0;
    /// Counts the rounds (and the closing); written under m_mutex, watched without it.
    std::atomic<std::uint64_t> m_round = 0;
    PoolWaiting m_waiting;
    /// Whether the threads watch for the next round before they sleep; written under m_mutex
    /// at the start of a round, read without it.
    std::atomic<bool> m_watching = false;
    bool m_closing = false;
    /// The exception of the lowest-numbered pool thread's job that threw in this round.
    std::exception_ptr m_failure;
    unsigned m_failedJob = 0;
    std::vector<std::thread> m_workers;
};

}  // namespace quelmora
