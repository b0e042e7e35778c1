// Benchmarks: rounds of the worker pool that a load runs for each piece, with its threads
// watching for the next round before they sleep or sleeping at once. Run them pinned to as many
// cores as threads, and to fewer, to see where watching pays.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "reading/worker_pool.h"

namespace {

using namespace quelmora;

// About as much work as a thread's share of a small piece: a few tens of microseconds.
double work(unsigned job) {
    double sum = job;
    for (int step = 0; step < 20000; ++step) {
        sum = sum * 0.999999 + 1.0;
    }
    return sum;
}

void BM_PoolRound(benchmark::State& state) {
    const auto threads = static_cast<unsigned>(state.range(0));
    const auto waiting = static_cast<PoolWaiting>(state.range(1));
    WorkerPool pool(threads, waiting);
    std::vector<double> results(threads);
    const std::function<void(unsigned)> job = [&](unsigned index) { results[index] = work(index); };
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        pool.run(threads, job);
        benchmark::DoNotOptimize(results.data());
    }
    state.SetLabel(waiting == PoolWaiting::Fitted  ? "fitted"
                   : waiting == PoolWaiting::Watch ? "watch"
                                                   : "sleep");
}

static_assert(static_cast<int>(PoolWaiting::Fitted) == 0 &&
              static_cast<int>(PoolWaiting::Watch) == 1 &&
              static_cast<int>(PoolWaiting::Sleep) == 2);

BENCHMARK(BM_PoolRound)
    ->ArgNames({"threads", "waiting"})
    ->ArgsProduct({{2, 4, 8}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
