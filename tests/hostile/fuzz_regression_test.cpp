// Every input the reader's fuzzers start from or once broke them keeps the load's promises, read
// as bytes and as a file, and the promise check itself rejects results that break them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "reader_promises.h"

namespace quelmora {
namespace {

using namespace std::string_literals;

// Set by the build; the tests below look in its subfolders seeds and regressions.
const std::filesystem::path kCorpus(QUELMORA_FUZZ_CORPUS);

// Lists the plain files directly inside the folder, leaving out .gitkeep. A directory comes in no
// set order, so the paths are sorted to run the inputs alike each time. A missing folder throws.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename() != ".gitkeep") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Reads in binary, so that line ends and NUL bytes reach the check as they are stored. A file that
// cannot be opened gives an empty string.
std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

TEST(FuzzCorpusTest, EveryFileKeepsTheLoadPromises) {
    // The random number keeps test runs going at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("quelmora_fuzz_corpus_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    // Uses EXPECT and not ASSERT, so that one bad input neither hides the others nor skips the
    // removal of the folder.
    for (const char* kind : {"seeds", "regressions"}) {
        for (const auto& path : filesIn(kCorpus / kind)) {
            SCOPED_TRACE(path.filename().string());
            const std::string bytes = bytesOf(path);
            EXPECT_EQ(brokenReaderPromise(bytes), "");
            EXPECT_EQ(brokenFilePromise(bytes, folder / std::string(kCheckedFileName)), "");
        }
    }
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    // With no seeds the loop above would pass without checking one of them.
    EXPECT_FALSE(filesIn(kCorpus / "seeds").empty());
}

TEST(FuzzCorpusTest, ExclusionFollowsTheFirstByte) {
    EXPECT_TRUE(exclusionForInput("").enabled);
    EXPECT_EQ(exclusionForInput("").value, 0.0);
    bool sawOff = false;
    bool sawOther = false;
    // Goes through all 256 first bytes: one at least must switch the exclusion off, and one at
    // least must keep it on with a value other than 0.
    for (int byte = 0; byte < 256; ++byte) {
        const Exclusion exclusion = exclusionForInput(std::string(1, static_cast<char>(byte)));
        sawOff = sawOff || !exclusion.enabled;
        sawOther = sawOther || (exclusion.enabled && exclusion.value != 0.0);
    }
    EXPECT_TRUE(sawOff);
    EXPECT_TRUE(sawOther);
}

// A well-read table of two rows, to be broken one promise at a time.
PointTable goodTable() {
    ReadResult result = readPointText("t,x,y,z\na,1,2,3\nb,3,4,3\n", "good.csv", {});
    return std::move(result).value();
}

TEST(FuzzCorpusTest, BrokenResultsAreCaught) {
    using Break = void (*)(ReadResult&);
    struct BrokenCase {
        const char* name;
        Break breakIt;
    };
    const BrokenCase cases[] = {
        {"value above its bound", [](ReadResult& r) { r.value().appendPoint("c", 5.0, 3.0, 3.0); }},
        {"nan value",
         [](ReadResult& r) {
             r.value().appendPoint("c", std::numeric_limits<double>::quiet_NaN(), 3.0, 3.0);
         }},
        {"bound reached by no row",
         [](ReadResult& r) {
             // The x values are 1 and 3, so no row reaches a minimum of 0.5. The axis name is
             // rewritten to match the new bound, so that the table is not caught for its name
             // instead.
             auto& t = r.value();
             t.XMin = 0.5;
             t.AxisName[0] = "x(0.5-3)";
         }},
        {"rows out of order", [](ReadResult& r) { r.value().appendRow(1, "c", 2.0, 3.0, 3.0); }},
        {"negative dropped rows", [](ReadResult& r) { r.value().DroppedRows = -1; }},
        {"name not decorated", [](ReadResult& r) { r.value().AxisName[1] = "y"; }},
        {"minimum above maximum",
         [](ReadResult& r) {
             auto& t = r.value();
             t.XMin = 4.0;
             t.AxisName[0] = "x(4-3)";
         }},
        {"infinite bound",
         [](ReadResult& r) {
             auto& t = r.value();
             t.YMax = std::numeric_limits<double>::infinity();
         }},
        {"title not utf-8", [](ReadResult& r) { r.value().Title = "\x82\xA0"; }},
        {"nul in an axis name", [](ReadResult& r) { r.value().AxisName[2].insert(0, 1, '\0'); }},
        {"no reason", [](ReadResult& r) { r = ReadError{}; }},
        {"reason of two lines",
         [](ReadResult& r) { r = ReadError{"ファイル「good.csv」の\n2 行目"}; }},
        {"reason without the file", [](ReadResult& r) { r = ReadError{"読めません。"}; }},
    };
    {
        // The untouched table must pass first, else a check that rejects everything would look
        // right below.
        const ReadResult good = goodTable();
        ASSERT_EQ(brokenPromise(good, "good.csv"), "");
    }
    for (const BrokenCase& testCase : cases) {
        // A fresh table each time, so that breaks do not add up.
        ReadResult result = goodTable();
        testCase.breakIt(result);
        // Asks only that something is reported, not which promise.
        EXPECT_NE(brokenPromise(result, "good.csv"), "") << testCase.name;
    }
}

}  // namespace
}  // namespace quelmora
