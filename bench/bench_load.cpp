// Benchmarks: loading a data file of a million rows.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "data/data_reader.h"

namespace {

using namespace quelmora;

// A data file in a temporary folder, written once for every run of the benchmark and removed
// when the program ends.
class LoadFile {
public:
    explicit LoadFile(std::size_t rows)
        : m_folder(std::filesystem::temp_directory_path() /
                   ("quelmora_bench_load_" + std::to_string(::getpid()))),
          m_path(m_folder / ("rows_" + std::to_string(rows) + ".csv")) {
        std::filesystem::create_directories(m_folder);
        write(rows);
    }
    ~LoadFile() {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }
    LoadFile(const LoadFile&) = delete;
    LoadFile& operator=(const LoadFile&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

private:
    // Daily date labels and three measurements of one decimal; every tenth row holds a 0 in one
    // coordinate, so the default exclusion drops it.
    void write(std::size_t rows) const {
        std::string text = "観測 1970-,気温(℃),湿度(%),日照時間(h)\n";
        text.reserve(rows * 28);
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
            text += std::to_string(year) + '/' + std::to_string(month) + '/' + std::to_string(day);
            const bool withZero = row % 10 == 9;
            text += ',';
            append(tenths(random) / 10.0);
            text += ',';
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
        }
        std::ofstream(m_path, std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_path;
};

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_Load(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    const LoadFile file(rows);
    std::int32_t count = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        ReadResult result = readPointFile(file.path(), Exclusion{});
        if (const auto* table = std::get_if<PointTable>(&result)) {
            count = table->Count;
        } else {
            state.SkipWithError(std::get<ReadError>(result).message.c_str());
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.counters["points"] = static_cast<double>(count);
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(file.path())) / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Load)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
