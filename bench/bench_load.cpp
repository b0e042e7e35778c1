// Benchmarks: loading a data file of millions of rows, on the threads a load takes by default, on
// one, and on a given number (more than the cores it is pinned to, as on a loaded machine), with
// the memory the load takes.
//
// QUELMORA_BENCH_LOAD_FOLDER names a folder to write the generated files to and keep them in
// (bench/compare_pandas.sh reads them there); otherwise they go to a temporary folder that is
// removed when the benchmark ends.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "data/data_reader.h"
#include "reading/reader_options.h"

namespace {

using namespace quelmora;

// A data file of @p rows rows, written once for the benchmarks of that size (see loadFile): four
// columns, or the same rows in six columns, with a row number before them and a note after the
// first value.
class LoadFile {
public:
    explicit LoadFile(std::size_t rows, bool sixColumns = false) : m_sixColumns(sixColumns) {
        if (const char* kept = std::getenv("QUELMORA_BENCH_LOAD_FOLDER")) {
            m_folder = kept;
            m_keep = true;
        } else {
            m_folder = std::filesystem::temp_directory_path() /
                       ("quelmora_bench_load_" + std::to_string(::getpid()));
        }
        m_path =
            m_folder / ((sixColumns ? "six_columns_" : "rows_") + std::to_string(rows) + ".csv");
        std::filesystem::create_directories(m_folder);
        write(rows);
    }
    ~LoadFile() {
        std::error_code error;
        if (!m_keep) {
            std::filesystem::remove_all(m_folder, error);
        }
    }
    LoadFile(const LoadFile&) = delete;
    LoadFile& operator=(const LoadFile&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

private:
    // Daily date labels and three measurements of one decimal; every tenth row holds a 0 in one
    // coordinate, so the default exclusion drops it. Written a megabyte at a time, so that the
    // writing takes no memory of the size of the file.
    void write(std::size_t rows) const {
        std::ofstream file(m_path, std::ios::binary);
        std::string text = m_sixColumns ? "番号,観測 1970-,気温(℃),天気,湿度(%),日照時間(h)\n"
                                        : "観測 1970-,気温(℃),湿度(%),日照時間(h)\n";
        constexpr std::size_t kChunk = std::size_t{1} << 20U;
        text.reserve(kChunk + 64);
        std::mt19937 random(7U);
        std::uniform_int_distribution<int> tenths(-150, 400);
        std::uniform_int_distribution<int> percent(10, 100);
        int year = 1970;
        int month = 1;
        int day = 1;
        constexpr std::array<int, 12> kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        std::array<char, 32> number{};
        const auto append = [&](double value) {
            const auto result = std::to_chars(number.data(), number.data() + number.size(), value);
            text.append(number.data(), result.ptr);
        };
        for (std::size_t row = 0; row < rows; ++row) {
            if (m_sixColumns) {
                text += std::to_string(row + 1) + ',';
            }
            text += std::to_string(year) + '/' + std::to_string(month) + '/' + std::to_string(day);
            const bool withZero = row % 10 == 9;
            text += ',';
            append(tenths(random) / 10.0);
            text += ',';
            if (m_sixColumns) {
                text += row % 3 == 0 ? "fine," : "rain,";
            }
            append(withZero ? 0.0 : percent(random));
            text += ',';
            append(tenths(random) / 40.0 + 5.0);
            text += '\n';
            const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
            const int monthDays =
                kMonthDays[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
            if (++day > monthDays) {
                day = 1;
                if (++month > 12) {
                    month = 1;
                    ++year;
                }
            }
            if (text.size() >= kChunk) {
                file.write(text.data(), static_cast<std::streamsize>(text.size()));
                text.clear();
            }
        }
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_path;
    bool m_keep = false;
    bool m_sixColumns;
};

// Returns a field of /proc/self/status ("VmRSS:", "VmHWM:") in bytes.
double statusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(key)) {
            return std::stod(line.substr(key.size())) * 1024.0;  // kilobytes
        }
    }
    return 0.0;
}

// Starts the peak of the resident memory afresh from what is resident now.
void resetResidentPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Returns the file of @p rows rows (in six columns with @p sixColumns), written at the first call
// for that size and removed when the program ends; writing ten million rows takes longer than
// loading them.
const LoadFile& loadFile(std::size_t rows, bool sixColumns) {
    static std::map<std::pair<std::size_t, bool>, std::unique_ptr<LoadFile>> files;
    std::unique_ptr<LoadFile>& file = files[{rows, sixColumns}];
    if (!file) {
        file = std::make_unique<LoadFile>(rows, sixColumns);
    }
    return *file;
}

void runLoad(benchmark::State& state, std::size_t rows, const ReaderOptions& options,
             const std::optional<ColumnChoice>& columns = std::nullopt) {
    const LoadFile& file = loadFile(rows, columns.has_value());
    std::int32_t count = 0;
    // What earlier benchmarks left with the allocator is given back first, so that it does not
    // count as held before the load.
    ::malloc_trim(0);
    const double residentBefore = statusBytes("VmRSS:");
    resetResidentPeak();
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        ReadResult result = readPointFile(file.path(), Exclusion{}, FileKinds::RegularOnly, nullptr,
                                          options, columns);
        if (result) {
            count = result->Count;
        } else {
            state.SkipWithError(result.error().message().c_str());
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    // The peak of one load: each iteration's table is gone before the next is read.
    const double peak = statusBytes("VmHWM:");
    state.counters["points"] = static_cast<double>(count);
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(file.path())) / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = peak / (1024.0 * 1024.0);
    // What the load takes above what the process held before it: table, piece and buffers.
    state.counters["bytes_per_row"] = (peak - residentBefore) / static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows));
}

void BM_Load(benchmark::State& state) {
    runLoad(state, static_cast<std::size_t>(state.range(0)), ReaderOptions{});
}

void BM_LoadOneThread(benchmark::State& state) {
    ReaderOptions oneThread;
    oneThread.threads = 1;
    runLoad(state, static_cast<std::size_t>(state.range(0)), oneThread);
}

// A load on a given number of threads, whatever the cores it may run on: run it pinned to fewer
// cores than threads to see what a machine whose cores are busy costs.
void BM_LoadThreads(benchmark::State& state) {
    ReaderOptions given;
    given.threads = static_cast<unsigned>(state.range(0));
    runLoad(state, static_cast<std::size_t>(state.range(1)), given);
}

// The six-column file of the same rows, its label and values chosen by name: against BM_Load of
// the four-column file.
void BM_LoadChosenColumns(benchmark::State& state) {
    runLoad(state, static_cast<std::size_t>(state.range(0)), ReaderOptions{},
            parseColumnChoice("観測 1970-,気温(℃),湿度(%),日照時間(h)"));
}

BENCHMARK(BM_Load)->Arg(1000000)->Arg(4000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOneThread)
    ->Arg(1000000)
    ->Arg(4000000)
    ->Arg(10000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadThreads)
    ->ArgNames({"threads", "rows"})
    ->ArgsProduct({{2, 8}, {1000000, 4000000}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_LoadChosenColumns)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
