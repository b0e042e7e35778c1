#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace quelmora {

/// Starts a thread running @p body; throws std::system_error when the system gives no thread.
using LoaderThreadStarter = std::function<std::thread(std::function<void()> body)>;

/// One thread that runs the jobs it is given one after the other, in the order given, so that an
/// abandoned job ends before the next one starts. Where the system gives no thread (a limit on
/// processes, say), each job runs on the thread that gives it, before post() returns: slower, as
/// nothing else runs meanwhile, but every job still runs and ends.
class LoaderThread {
public:
    /// The thread is started with @p starter when the first job comes.
    explicit LoaderThread(LoaderThreadStarter starter = startThread);
    /// Runs the jobs still waiting, then ends the thread.
    ~LoaderThread();
    LoaderThread(const LoaderThread&) = delete;
    LoaderThread& operator=(const LoaderThread&) = delete;

    /// Has @p job run after the jobs given before it.
    void post(std::function<void()> job);
    /// Waits until every job given so far has run.
    void waitForDone();

    /// A std::thread running @p body.
    static std::thread startThread(std::function<void()> body);

private:
    void work();

    LoaderThreadStarter m_starter;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false;
    bool m_stopping = false;
    /// Whether the thread was asked for, and whether the system gave it.
    bool m_asked = false;
    bool m_running = false;
    std::thread m_thread;
};

}  // namespace quelmora
