#include "reading/worker_pool.h"
#include "data/parallel_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace quelmora {
namespace {

constexpr PoolWaiting kWaitings[] = {PoolWaiting::Fitted, PoolWaiting::Watch, PoolWaiting::Sleep};

std::string waitingName(PoolWaiting waiting) {
    switch (waiting) {
        case PoolWaiting::Fitted:
            return "fitted";
        case PoolWaiting::Watch:
            return "watch";
        case PoolWaiting::Sleep:
            return "sleep";
    }
    return "?";
}

/// Keeps the thread busy for @p time, as a job that works.
void busyFor(std::chrono::microseconds time) {
    const auto until = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < until) {
    }
}

/// What a job of these tests throws: its own number.
struct JobFailure {
    unsigned job;
};

/// Runs a round of @p jobs jobs of which those in @p throwing throw; returns the number the
/// rethrown failure carries (-1: none), and counts in @p runs how often each job ran.
int failedJobOfRound(WorkerPool& pool, unsigned jobs, const std::set<unsigned>& throwing,
                     std::vector<std::atomic<int>>& runs) {
    try {
        pool.run(jobs, [&](unsigned job) {
            runs[job].fetch_add(1);
            if (throwing.contains(job)) {
                throw JobFailure{job};
            }
        });
    } catch (const JobFailure& failure) {
        return static_cast<int>(failure.job);
    }
    return -1;
}

TEST(WorkerPool, AThrowingJobLetsTheOthersEndAndTheLowestFailureComesBack) {
    struct Case {
        const char* name;
        unsigned threads;
        unsigned jobs;
        std::set<unsigned> throwing;
        int rethrown;
    };
    const Case cases[] = {
        {"NoneThrows", 3, 3, {}, -1},
        {"TheCallersJob", 3, 3, {0}, 0},
        {"APoolThreadsJob", 3, 3, {2}, 2},
        {"TwoPoolThreadsJobs", 4, 4, {3, 1}, 1},
        {"TheCallersAndAPoolThreadsJob", 3, 3, {0, 2}, 0},
        {"EveryJob", 3, 3, {0, 1, 2}, 0},
        {"AJobWithoutAThread", 2, 5, {4}, 4},
        {"APoolThreadsJobBeforeOneWithoutAThread", 2, 5, {3, 1}, 1},
        {"AJobWithoutAThreadBeforeAPoolThreadsJob", 3, 6, {2, 4}, 2},
        {"OnePoolWithoutThreads", 1, 4, {2, 3}, 2},
    };
    for (const Case& c : cases) {
        for (const PoolWaiting waiting : kWaitings) {
            SCOPED_TRACE(std::string(c.name) + ", " + waitingName(waiting));
            WorkerPool pool(c.threads, waiting);
            std::vector<std::atomic<int>> runs(c.jobs);
            EXPECT_EQ(failedJobOfRound(pool, c.jobs, c.throwing, runs), c.rethrown);
            for (unsigned job = 0; job < c.jobs; ++job) {
                EXPECT_EQ(runs[job].load(), 1) << "job " << job;
            }
            // A failure belongs to its round: the next one starts clean.
            std::vector<std::atomic<int>> again(c.jobs);
            EXPECT_EQ(failedJobOfRound(pool, c.jobs, {}, again), -1);
        }
    }
}

// Rounds that follow each other at once, some with jobs the caller ends long before the pool's
// threads and some the other way round, each run every job once, and each sees what the one
// before wrote: a round that started twice, or a wake-up that got lost, shows here.
TEST(WorkerPool, RoundsInARowRunEveryJobOnceAfterTheRoundBefore) {
    struct Case {
        const char* name;
        unsigned threads;
        unsigned jobs;
        bool slowCaller;  ///< job 0 takes longer than the others
    };
    const Case cases[] = {
        {"TwoThreads", 2, 2, false},           {"TwoThreadsSlowCaller", 2, 2, true},
        {"EightThreads", 8, 8, false},         {"EightThreadsSlowCaller", 8, 8, true},
        {"FewerJobsThanThreads", 8, 3, false}, {"MoreJobsThanThreads", 3, 7, true},
    };
    constexpr int kRounds = 100;
    for (const Case& c : cases) {
        for (const PoolWaiting waiting : kWaitings) {
            SCOPED_TRACE(std::string(c.name) + ", " + waitingName(waiting));
            WorkerPool pool(c.threads, waiting);
            std::vector<int> runs(c.jobs, 0);
            std::atomic<int> mismatches = 0;
            for (int round = 0; round < kRounds; ++round) {
                pool.run(c.jobs, [&](unsigned job) {
                    // Plain ints: the pool orders a round's writes before the next round.
                    if (runs[job] != round) {
                        mismatches.fetch_add(1);
                    }
                    if ((job == 0) == c.slowCaller) {
                        busyFor(std::chrono::microseconds(20));
                    }
                    ++runs[job];
                });
            }
            EXPECT_EQ(mismatches.load(), 0);
            EXPECT_EQ(runs, std::vector<int>(c.jobs, kRounds));
        }
    }
}

TEST(WorkerPool, ThreadsTheSystemRefusesLeaveTheirJobsToTheCaller) {
    struct Case {
        const char* name;
        unsigned asked;
        unsigned given;  ///< threads the starter gives before it throws
        unsigned jobs;
    };
    const Case cases[] = {
        {"NoThreadAtAll", 4, 0, 4},
        {"SomeThreads", 6, 2, 6},
        {"AllThreads", 4, 3, 4},
        {"MoreJobsThanThreads", 3, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned started = 0;
        const ThreadStarter starter = [&](std::function<void()> body) {
            if (started == c.given) {
                throw std::system_error(EAGAIN, std::generic_category(), "thread limit");
            }
            ++started;
            return std::thread(std::move(body));
        };
        WorkerPool pool(c.asked, PoolWaiting::Fitted, starter);
        ASSERT_EQ(pool.threads(), c.given + 1);

        std::mutex mutex;
        std::vector<std::thread::id> ranOn(c.jobs);
        std::vector<int> runs(c.jobs, 0);
        pool.run(c.jobs, [&](unsigned job) {
            const std::lock_guard lock(mutex);
            ranOn[job] = std::this_thread::get_id();
            ++runs[job];
        });
        EXPECT_EQ(runs, std::vector<int>(c.jobs, 1));
        // Job 0 and every job past the pool's threads ran here; the others did not.
        for (unsigned job = 0; job < c.jobs; ++job) {
            const bool here = job == 0 || job > c.given;
            EXPECT_EQ(ranOn[job] == std::this_thread::get_id(), here) << "job " << job;
        }
    }
}

// Shared tasks run once each, task 0 first on the calling thread, and a failure comes back as
// from run(): the lowest-numbered task that threw, once all have ended.
TEST(WorkerPool, SharedTasksRunOnceAndTheLowestFailureComesBack) {
    struct Case {
        const char* name;
        unsigned threads;
        unsigned runners;
        unsigned tasks;
        std::set<unsigned> throwing;
        int rethrown;
    };
    const Case cases[] = {
        {"MoreTasksThanRunners", 4, 4, 37, {}, -1},
        {"FewerTasksThanRunners", 8, 8, 3, {}, -1},
        {"MoreRunnersThanThreads", 2, 6, 9, {}, -1},
        {"OneRunner", 4, 1, 5, {}, -1},
        {"OneTask", 4, 4, 1, {}, -1},
        {"TheCallersTask", 3, 3, 10, {0}, 0},
        {"TwoTasksOfOtherThreads", 3, 3, 10, {8, 4}, 4},
        {"EveryTask", 3, 3, 7, {0, 1, 2, 3, 4, 5, 6}, 0},
    };
    for (const Case& c : cases) {
        for (const PoolWaiting waiting : kWaitings) {
            SCOPED_TRACE(std::string(c.name) + ", " + waitingName(waiting));
            WorkerPool pool(c.threads, waiting);
            std::vector<std::atomic<int>> runs(c.tasks);
            std::mutex mutex;
            std::vector<unsigned> ranHere;
            int rethrown = -1;
            try {
                pool.share(c.tasks, c.runners,
                           [&, caller = std::this_thread::get_id()](unsigned task) {
                               runs[task].fetch_add(1);
                               if (std::this_thread::get_id() == caller) {
                                   const std::lock_guard lock(mutex);
                                   ranHere.push_back(task);
                               }
                               if (c.throwing.contains(task)) {
                                   throw JobFailure{task};
                               }
                           });
            } catch (const JobFailure& failure) {
                rethrown = static_cast<int>(failure.job);
            }
            EXPECT_EQ(rethrown, c.rethrown);
            for (unsigned task = 0; task < c.tasks; ++task) {
                EXPECT_EQ(runs[task].load(), 1) << "task " << task;
            }
            ASSERT_FALSE(ranHere.empty());
            EXPECT_EQ(ranHere.front(), 0U);
        }
    }
}

// While the calling thread is held up in task 0, the other thread runs every other task, its
// own and those the calling thread would have run next.
TEST(WorkerPool, ATaskThatTakesLongerHoldsUpNoOther) {
    for (const PoolWaiting waiting : kWaitings) {
        SCOPED_TRACE(waitingName(waiting));
        WorkerPool pool(2, waiting);
        constexpr unsigned kTasks = 9;
        std::mutex mutex;
        std::condition_variable othersDone;
        unsigned done = 0;
        bool sawOthersDone = false;
        pool.share(kTasks, 2, [&](unsigned task) {
            std::unique_lock lock(mutex);
            if (task == 0) {
                // Bounded, so that a pool that leaves the tasks to this thread fails, not hangs.
                sawOthersDone = othersDone.wait_for(lock, std::chrono::seconds(10),
                                                    [&] { return done == kTasks - 1; });
                return;
            }
            if (++done == kTasks - 1) {
                othersDone.notify_one();
            }
        });
        EXPECT_TRUE(sawOthersDone);
    }
}

TEST(RunParts, RunsEveryPartOnceWhereverItIsCalledFrom) {
    struct Case {
        const char* name;
        int callers;  ///< threads calling runParts at once
        int parts;
        int innerParts;  ///< parts of a call made from inside each part (0: none)
    };
    const Case cases[] = {
        {"OneCall", 1, 4, 0},
        {"OnePart", 1, 1, 0},
        {"MorePartsThanThreads", 1, 40, 0},
        {"ACallFromInsideAPart", 1, 3, 5},
        {"CallsFromThreeThreadsAtOnce", 3, 6, 0},
        {"NestedCallsFromTwoThreads", 2, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int slotsPerCaller = c.parts * std::max(c.innerParts, 1);
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(c.callers * slotsPerCaller));
        const auto call = [&](int caller) {
            runParts(c.parts, [&](int part) {
                const int base = (caller * slotsPerCaller) + (part * std::max(c.innerParts, 1));
                if (c.innerParts == 0) {
                    runs[static_cast<std::size_t>(base)].fetch_add(1);
                    return;
                }
                runParts(c.innerParts, [&](int inner) {
                    runs[static_cast<std::size_t>(base + inner)].fetch_add(1);
                });
            });
        };
        std::vector<std::thread> callers;
        for (int caller = 1; caller < c.callers; ++caller) {
            callers.emplace_back(call, caller);
        }
        call(0);
        for (std::thread& caller : callers) {
            caller.join();
        }
        for (std::size_t slot = 0; slot < runs.size(); ++slot) {
            EXPECT_EQ(runs[slot].load(), 1) << "slot " << slot;
        }
    }
}

TEST(RunParts, RethrowsTheLowestFailedPartAfterAllEnded) {
    std::vector<std::atomic<int>> runs(5);
    try {
        runParts(5, [&](int part) {
            runs[static_cast<std::size_t>(part)].fetch_add(1);
            if (part == 4 || part == 2) {
                throw JobFailure{static_cast<unsigned>(part)};
            }
        });
        ADD_FAILURE() << "no failure came back";
    } catch (const JobFailure& failure) {
        EXPECT_EQ(failure.job, 2U);
    }
    for (std::size_t part = 0; part < runs.size(); ++part) {
        EXPECT_EQ(runs[part].load(), 1) << "part " << part;
    }
}

}  // namespace
}  // namespace quelmora
