#include "data/worker_pool.h"

#include <chrono>
#include <system_error>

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
        if (std::chrono::steady_clock::now() > until) {
            return done();
        }
    }
    return true;
}

}  // namespace

WorkerPool::WorkerPool(unsigned threads) {
    if (threads < 2) {
        return;
    }
    m_workers.reserve(threads - 1);
    for (unsigned index = 1; index < threads; ++index) {
        try {
            m_workers.emplace_back([this, index] { work(index); });
        } catch (const std::system_error&) {
            // Fewer threads read the same result, only more slowly.
            break;
        }
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
        m_round.fetch_add(1, std::memory_order_release);
    }
    m_started.notify_all();
    for (std::thread& worker : m_workers) {
        worker.join();
    }
}

void WorkerPool::run(unsigned jobs, const std::function<void(unsigned)>& job) {
    if (jobs == 0) {
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_job = &job;
        m_jobs = jobs;
        m_running.store(jobs - 1, std::memory_order_relaxed);
        m_failure = nullptr;
        m_round.fetch_add(1, std::memory_order_release);
    }
    if (jobs > 1) {
        m_started.notify_all();
    }
    std::exception_ptr failure;
    try {
        job(0);
    } catch (...) {
        failure = std::current_exception();
    }
    const auto finished = [this] { return m_running.load(std::memory_order_acquire) == 0; };
    if (!watch(finished)) {
        std::unique_lock lock(m_mutex);
        m_finished.wait(lock, finished);
    }
    std::unique_lock lock(m_mutex);
    m_job = nullptr;
    if (!failure) {
        failure = m_failure;
    }
    lock.unlock();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void WorkerPool::work(unsigned index) {
    std::uint64_t seenRound = 0;
    while (true) {
        const auto started = [&] { return m_round.load(std::memory_order_acquire) != seenRound; };
        std::unique_lock lock(m_mutex, std::defer_lock);
        if (watch(started)) {
            lock.lock();
        } else {
            lock.lock();
            m_started.wait(lock, started);
        }
        if (m_closing) {
            return;
        }
        seenRound = m_round.load(std::memory_order_relaxed);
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
        if (failure && !m_failure) {
            m_failure = failure;
        }
        if (m_running.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            lock.unlock();
            m_finished.notify_one();
        }
    }
}

}  // namespace quelmora
