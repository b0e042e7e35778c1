#include "data/worker_pool.h"

#include <system_error>

namespace quelmora {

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
        m_running = jobs - 1;
        m_failure = nullptr;
        ++m_round;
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
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] { return m_running == 0; });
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
        std::unique_lock lock(m_mutex);
        m_started.wait(lock, [&] { return m_closing || m_round != seenRound; });
        if (m_closing) {
            return;
        }
        seenRound = m_round;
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
        if (--m_running == 0) {
            lock.unlock();
            m_finished.notify_one();
        }
    }
}

}  // namespace quelmora
