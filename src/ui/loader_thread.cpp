/*
 * Passes jobs from post() through a mutex-guarded queue to work(), which runs them outside the
 * lock. One condition variable serves both the worker and waitForDone(), hence notify_all. If the
 * thread fails to start, the queue stays empty and post() calls jobs itself.
 */
#include "ui/loader_thread.h"

#include <system_error>
#include <utility>

namespace quelmora {

LoaderThread::LoaderThread(LoaderThreadStarter starter) : m_starter(std::move(starter)) {}

LoaderThread::~LoaderThread() {
    {
        // Under the mutex, the flag cannot change between the worker's test and its wait, which
        // would lose the wake-up.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

std::thread LoaderThread::startThread(std::function<void()> body) {
    return std::thread(std::move(body));
}

void LoaderThread::post(std::function<void()> job) {
    std::unique_lock lock(m_mutex);
    if (!m_asked) {
        // Set before the attempt, so a failed start is not retried.
        m_asked = true;
        try {
            m_thread = m_starter([this] { work(); });
            m_running = true;
        } catch (const std::system_error&) {
            m_running = false;
        }
    }
    if (!m_running) {
        lock.unlock();
        job();
        return;
    }
    m_jobs.push_back(std::move(job));
    lock.unlock();
    m_changed.notify_all();
}

void LoaderThread::waitForDone() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void LoaderThread::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_jobs.empty() || m_stopping; });
        if (m_jobs.empty()) {
            return;  // stopping, with every job run
        }
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        job();
        // Destroys the job's captures without the lock and before m_busy clears, so waitForDone()
        // cannot return while they still exist.
        job = nullptr;
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

}  // namespace quelmora
