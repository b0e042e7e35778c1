/*
 * Publishes work to parked threads by raising a round counter under a mutex, with the caller
 * taking a share of the jobs and then waiting for a countdown to reach zero. run() fills in the
 * job, its count and the countdown before raising the counter; work() loops on each pool thread,
 * joins a round if its index is below the count, and records a failure before counting down.
 * share() is built on run(): its jobs are runners that claim tasks from atomic counters. The
 * destructor uses the same counter to wake the threads for closing.
 */
#include "reading/worker_pool.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "data/thread_count.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quelmora {

namespace {

// How long a thread watches for the next round, or the caller for the end of one, before it
// sleeps: a load's rounds follow each other within a millisecond, and waking a sleeping thread
// can take a good part of one.
constexpr std::chrono::microseconds kWatchTime{200};

// Waits a moment while watching, without holding the core's other work up.
void pause() {
#if defined(__SSE2__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// Watches @p done for kWatchTime; returns whether it came true.
template <typename Done>
bool watch(const Done& done) {
    const auto until = std::chrono::steady_clock::now() + kWatchTime;
    while (!done()) {
        for (int round = 0; round < 64; ++round) {
            pause();
        }
        // The clock is read once per 64 pauses, so a watch can overrun its time slightly; the last
        // done() catches a change made meanwhile.
        if (std::chrono::steady_clock::now() > until) {
            return done();
        }
    }
    return true;
}

}  // namespace

// m_started is sized for the threads asked for, because condition variables cannot be moved if the
// vector grows later.
WorkerPool::WorkerPool(unsigned threads, PoolWaiting waiting, const ThreadStarter& start)
    : m_started(std::max(threads, 1U)), m_waiting(waiting) {
    if (threads < 2) {
        return;
    }
    // With the room reserved, push_back cannot throw once a thread has started; destroying a
    // joinable std::thread would end the program.
    m_workers.reserve(threads - 1);
    for (unsigned index = 1; index < threads; ++index) {
        try {
            m_workers.push_back(start([this, index] { work(index); }));
        } catch (...) {
            // Fewer threads run the same jobs, only more slowly.
            break;
        }
    }
    m_watching.store(watches(this->threads()), std::memory_order_relaxed);
}

bool WorkerPool::watches(unsigned shared) const {
    switch (m_waiting) {
        case PoolWaiting::Watch:
            return true;
        case PoolWaiting::Sleep:
            return false;
        case PoolWaiting::Fitted:
            break;
    }
    return shared <= usableProcessors();
}

std::thread WorkerPool::startThread(std::function<void()> body) {
    return std::thread(std::move(body));
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
        // Sleeping threads test the round counter, not m_closing, so closing must raise it too.
        m_round.fetch_add(1, std::memory_order_release);
    }
    for (std::condition_variable& started : m_started) {
        started.notify_one();
    }
    for (std::thread& worker : m_workers) {
        worker.join();
    }
}

void WorkerPool::run(unsigned jobs, const std::function<void(unsigned)>& job) {
    if (jobs == 0) {
        return;
    }
    // Jobs 1 .. shared - 1 go to the pool's threads, the rest stay here.
    const unsigned shared = std::min(jobs, threads());
    const bool watching = shared > 1 && watches(shared);
    {
        const std::lock_guard lock(m_mutex);
        m_watching.store(watching, std::memory_order_relaxed);
        m_job = &job;
        m_jobs = shared;
        m_running.store(shared - 1, std::memory_order_relaxed);
        m_failure = nullptr;
        // Raised last and under the mutex, so a thread that sees the new round and takes the lock
        // finds its job and count set, and none misses the change between its test and its sleep.
        m_round.fetch_add(1, std::memory_order_release);
    }
    for (unsigned index = 1; index < shared; ++index) {
        m_started[index].notify_one();
    }
    std::exception_ptr failure;
    unsigned failedJob = 0;
    const auto runHere = [&](unsigned index) {
        try {
            job(index);
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
                failedJob = index;
            }
        }
    };
    runHere(0);
    for (unsigned index = shared; index < jobs; ++index) {
        runHere(index);
    }
    const auto finished = [this] { return m_running.load(std::memory_order_acquire) == 0; };
    if (!(watching && watch(finished))) {
        std::unique_lock lock(m_mutex);
        m_finished.wait(lock, finished);
    }
    // The last worker counts down while holding the mutex, after storing any failure, so m_failure
    // is final here.
    std::unique_lock lock(m_mutex);
    m_job = nullptr;
    // With 4 threads and 6 jobs, jobs 0, 4 and 5 run here; if 2 and 4 throw, 2 < 4 and the
    // worker's exception wins.
    if (m_failure && (!failure || m_failedJob < failedJob)) {
        failure = m_failure;
    }
    m_failure = nullptr;
    lock.unlock();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void WorkerPool::share(unsigned tasks, unsigned runners,
                       const std::function<void(unsigned)>& task) {
    if (tasks == 0) {
        return;
    }
    runners = std::clamp(std::min(runners, tasks), 1U, threads());
    // Each task is taken by one thread only, which alone writes its place.
    std::vector<std::exception_ptr> failures(tasks);
    // How many of each thread's own tasks (see the header) were taken; task 0 is.
    std::vector<std::atomic<unsigned>> taken(runners);
    taken[0].store(1, std::memory_order_relaxed);
    const auto runTask = [&](unsigned index) {
        try {
            task(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
    };
    const auto runTasksOf = [&](unsigned owner) {
        while (true) {
            // With 7 tasks and 3 runners, owner 1 yields 1, 4, then 7, which ends its list. The
            // atomic add gives each number out once, even when several threads draw from the same
            // owner.
            const unsigned index =
                owner + taken[owner].fetch_add(1, std::memory_order_relaxed) * runners;
            if (index >= tasks) {
                return;
            }
            runTask(index);
        }
    };
    const std::function<void(unsigned)> runner = [&](unsigned index) {
        if (index == 0) {
            runTask(0);
        }
        for (unsigned step = 0; step < runners; ++step) {
            runTasksOf((index + step) % runners);
        }
    };
    run(runners, runner);
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

void WorkerPool::work(unsigned index) {
    std::uint64_t seenRound = 0;
    while (true) {
        const auto started = [&] { return m_round.load(std::memory_order_acquire) != seenRound; };
        const bool watching = m_watching.load(std::memory_order_relaxed);
        std::unique_lock lock(m_mutex, std::defer_lock);
        if (watching && watch(started)) {
            lock.lock();
        } else {
            lock.lock();
            m_started[index].wait(lock, started);
        }
        // Tested before m_jobs, which still holds the last round's count.
        if (m_closing) {
            return;
        }
        seenRound = m_round.load(std::memory_order_relaxed);
        // A thread without a job may wake late or skip rounds, so it must not touch m_job, which
        // may already be null. One with a job keeps the round open until it counts down.
        if (index >= m_jobs) {
            continue;
        }
        const std::function<void(unsigned)>& job = *m_job;
        lock.unlock();
        std::exception_ptr failure;
        try {
            job(index);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && (!m_failure || index < m_failedJob)) {
            m_failure = failure;
            m_failedJob = index;
        }
        // Counting down under the mutex keeps the caller from missing the last change between its
        // test and its sleep.
        if (m_running.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            lock.unlock();
            m_finished.notify_one();
        }
    }
}

}  // namespace quelmora
