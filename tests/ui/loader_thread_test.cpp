// The loader thread runs its jobs one after the other in the order given, on a thread of its
// own; where the system gives no thread, on the thread that gives them, so that none is lost.

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "ui/loader_thread.h"

namespace {

using quelmora::LoaderThread;

std::thread refuseThread(const std::function<void()>& /*body*/) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

struct Runs {
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;

    void add(int job) {
        const std::lock_guard lock(mutex);
        order.push_back(job);
        threads.push_back(std::this_thread::get_id());
    }
};

TEST(LoaderThread, RunsTheJobsInTheirOrderOnItsOwnThread) {
    Runs runs;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> started{0};
    {
        LoaderThread thread;
        // The first job holds the thread while the others wait behind it.
        thread.post([&] {
            ++started;
            released.wait();
            runs.add(1);
        });
        thread.post([&] { runs.add(2); });
        thread.post([&] { runs.add(3); });
        release.set_value();
        thread.waitForDone();
        EXPECT_EQ(runs.order, (std::vector<int>{1, 2, 3}));
        thread.post([&] { runs.add(4); });
        // The job still waiting runs before the thread ends.
    }
    EXPECT_EQ(runs.order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(started.load(), 1);
    for (const std::thread::id id : runs.threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, runs.threads.front());
    }
}

TEST(LoaderThread, RunsEachJobAsItIsGivenWhereNoThreadIsGiven) {
    Runs runs;
    LoaderThread thread(refuseThread);
    thread.post([&] { runs.add(1); });
    // Done before post returned.
    EXPECT_EQ(runs.order, (std::vector<int>{1}));
    thread.post([&] { runs.add(2); });
    thread.waitForDone();
    EXPECT_EQ(runs.order, (std::vector<int>{1, 2}));
    EXPECT_EQ(runs.threads, (std::vector<std::thread::id>(2, std::this_thread::get_id())));
}

}  // namespace
