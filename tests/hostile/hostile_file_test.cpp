// Hostile data files through the real load and through the real program's --render: each is
// either drawn, or refused with one line on stderr that names it and leaves no PNG behind.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "child_program.h"
#include "data/data_reader.h"
#include "data/point_table.h"
#include "reader_promises.h"
#include "reading/reader_options.h"

namespace quelmora {
namespace {

using namespace std::string_literals;

const std::filesystem::path kFixtures = std::filesystem::path(QUELMORA_TEST_DATA) / "hostile";
const std::filesystem::path kRegressions =
    std::filesystem::path(QUELMORA_FUZZ_CORPUS) / "regressions";
// A reason is one short line, even for an item of megabytes.
constexpr std::size_t kLongestReason = 1000;
constexpr std::size_t kTenMegabytes = std::size_t{10} << 20U;
constexpr std::size_t kSixteenMegabytes = std::size_t{16} << 20U;
constexpr std::size_t kSixtyFourMegabytes = std::size_t{64} << 20U;
constexpr std::uint64_t kMebibyte = std::uint64_t{1} << 20U;

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__; Clang may answer through __has_feature instead. That question
// sits in an #if of its own, because a compiler without __has_feature could not parse the call.
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// The temporary stream closes at the end of the statement, so the file is complete on return.
// Binary mode keeps line ends as given, and the length comes from the view, so NUL bytes are
// written too.
void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The name may lead through a subfolder, which the caller must have made. copy_file throws when
// the fixture is missing or the target already exists, which fails the test in SetUp.
std::filesystem::path copyFixture(const std::filesystem::path& folder, const char* fixture,
                                  const std::string& name) {
    auto path = folder / name;
    std::filesystem::copy_file(kFixtures / fixture, path);
    return path;
}

// Each maker puts its file (or folder, or nothing) into a fresh folder and returns the path to
// load.
using MakeFile = std::filesystem::path (*)(const std::filesystem::path& folder);

// Draws means exit code 0 and a PNG of 640 by 400, even with no points in it; Refused means exit
// code 1, one line on stderr and no PNG.
enum class Expect { Draws, Refused };

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): fields in the order the table reads
struct HostileFile {
    // Also the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Runs in SetUp, once for each test, so that the load and the render each get a file of their
    // own.
    MakeFile make;
    Expect expect;
    // A negative count is not compared, for files whose number of points is not worked out here.
    int count;           ///< Count when drawn
    const char* reason;  ///< part of the reason when refused
    const char* label1;  ///< Label(1) when drawn with points
    // Skips the case for root, for whom file permissions do not bar reading.
    bool needsNonRoot = false;
    /// Run --render with this much address space (0: no limit), to this end, with this reason.
    std::uint64_t renderAddressSpace = 0;
    // Read only when renderAddressSpace or pipeText is set; other cases expect of --render what
    // they expect of the load.
    Expect renderExpect = Expect::Draws;
    const char* renderReason = "";
    /// A named pipe: the load takes regular files only, as the window's does, and --render
    /// reads what a writer sends it.
    const char* pipeText = nullptr;
    /// Read as an ordinary CSV file of these columns (--columns), not as a data file.
    const char* columns = nullptr;
};

// Rows of every form a data file may hold, some megabytes of them: what the fuzzer's inputs,
// kept small, never reach.
std::string mixedRows(std::size_t bytes) {
    // The seed is fixed and std::mt19937 gives the same numbers everywhere, so each run reads the
    // same text.
    std::mt19937 random(11);
    const char* const labels[] = {"2018/04/01", "\"a,b\"", "\"two\nlines\"",
                                  "東京①",      " ｵｵｻｶ ",  "\"say \"\"hi\"\"\"",
                                  "\"\r\n\"",   "p"};
    const char* const numbers[] = {"12.5", "-0.25", "3", "", " 7 ", "1e3", "\"4\"", "123456789.5"};
    const char* const ends[] = {"\n", "\r\n", "\r", "\n\n"};
    std::string text = "観測,\"x, 気温\",y,z\r\n";
    while (text.size() < bytes) {
        text += labels[random() % std::size(labels)];
        for (int number = 0; number < 3; ++number) {
            // For y and z, about one time in 29, a line end takes the comma's place and the value
            // is 1: a row may be "p,3" on one line and "1,12.5" on the next. The first value stays
            // on the line where its label ends.
            text += number > 0 && random() % 29 == 0
                        ? "\n1"
                        : std::string(",") + numbers[random() % std::size(numbers)];
        }
        text += ends[random() % std::size(ends)];
    }
    return text;
}

// The rows of an ordinary CSV file of six columns that a spreadsheet saved with semicolons and
// decimal commas: quoted items holding separators and line ends, missing values, comments.
std::string mixedColumnRows(std::size_t bytes) {
    std::mt19937 random(13);
    const char* const labels[] = {"\"a;b\"", "\"two\nlines\"", "東京①", "\"say \"\"hi\"\"\"", "p"};
    const char* const numbers[] = {"12,5", "-0,25", "3", "", " 7 ", "1e3", "\"4,5\"", "NA", "#N/A"};
    const char* const notes[] = {"", "x", "\"q;\r\nr\"", "1,5"};
    const char* const ends[] = {"\n", "\r\n", "\n# note\n", "\n\n"};
    // Opens with a comment line, then a header of six names. The first row is written out, so that
    // Label(1) is 東京 whatever the random rows hold. Its 1,5 is one number with a decimal comma.
    std::string text = "# exported\n番号;観測;x;メモ;y;z\r\n1;東京;1,5;a;2;3\n";
    for (std::size_t row = 2; text.size() < bytes; ++row) {
        // Each row has the header's six items: row number, label, x, note, y, z. The choice
        // 観測,x,y,z passes over the row number and the note, so quoted notes must be skipped
        // correctly too.
        text += std::to_string(row) + ';' + labels[random() % std::size(labels)] + ';' +
                numbers[random() % std::size(numbers)] + ';' + notes[random() % std::size(notes)] +
                ';' + numbers[random() % std::size(numbers)] + ';' +
                numbers[random() % std::size(numbers)] + ends[random() % std::size(ends)];
    }
    return text;
}

// GoogleTest finds this by the type's namespace and prints the name in failures, where it would
// else dump the bytes of the struct.
void PrintTo(const HostileFile& file, std::ostream* os) {
    *os << file.name;
}

// Each row is run as a test of its own by --render, and by the load unless kLoadedByTheReaderTests
// names it. The makers only run in SetUp, so the table itself writes no files.
const HostileFile kHostileFiles[] = {
    {"Empty",
     [](const std::filesystem::path& folder) {
         writeBytes(folder / "empty.csv", "");
         return folder / "empty.csv";
     },
     Expect::Refused, 0, "は空です。", ""},
    {"ShortHeader",
     [](const std::filesystem::path& folder) {
         return copyFixture(folder, "short-header.csv", "short.csv");
     },
     Expect::Refused, 0, "見出しの 4 項目がそろう前に", ""},
    {"HeaderOnlyDrawsTheFrame",
     [](const std::filesystem::path& folder) {
         return copyFixture(folder, "header-only.csv", "header.csv");
     },
     Expect::Draws, 0, "", ""},
    {"BinaryBytes",
     [](const std::filesystem::path& folder) {
         std::string bytes;
         for (int round = 0; round < 16; ++round) {
             for (int byte = 0; byte < 256; ++byte) {
                 bytes += static_cast<char>(byte);
             }
         }
         writeBytes(folder / "binary.csv", bytes);
         return folder / "binary.csv";
     },
     // Its first byte is 0.
     Expect::Refused, 0, "の 1 行目：NUL 文字があります。テキストのデータファイルではありません。",
     ""},
    {"NulInsideText",
     [](const std::filesystem::path& folder) {
         // The s suffix makes a std::string of the full length; a plain literal would end at the
         // NUL.
         writeBytes(folder / "nul.csv", "title,x,y,z\na\0b,1,2,3\n"s);
         return folder / "nul.csv";
     },
     Expect::Refused, 0, "NUL", ""},
    {"TenMegabyteItemOnOneLine",
     [](const std::filesystem::path& folder) {
         writeBytes(folder / "long-item.csv",
                    "title,x,y,z\na," + std::string(kTenMegabytes, '7') + "x,2,3\n");
         return folder / "long-item.csv";
     },
     Expect::Refused, 0, "は数値ではありません。", ""},
    {"TenMegabyteLineOfRows",
     [](const std::filesystem::path& folder) {
         std::string bytes = "title,x,y,z\n";
         const std::string group = "p,1,2,3,q,4,5,6,";
         // The header takes 12 bytes and a group 16, with two points. Reaching 10485760 bytes
         // takes (10485760 - 12 + 15) / 16 = 655360 groups, rounded up, so 1310720 points are
         // expected, all on the second line.
         while (bytes.size() < kTenMegabytes) {
             bytes += group;
         }
         writeBytes(folder / "long-line.csv", bytes);
         return folder / "long-line.csv";
     },
     Expect::Draws, static_cast<int>((kTenMegabytes - 12 + 15) / 16 * 2), "", "p"},
    {"UnterminatedQuote",
     [](const std::filesystem::path& folder) {
         return copyFixture(folder, "unclosed-quote.csv", "quote.csv");
     },
     Expect::Refused, 0, "の 3 行目：引用符", ""},
    {"NumberBeyondRange",
     [](const std::filesystem::path& folder) {
         return copyFixture(folder, "huge-number.csv", "huge.csv");
     },
     Expect::Refused, 0, "「1e999」は扱える数値の範囲を超えています。", ""},
    {"NanIsAMissingValue",
     [](const std::filesystem::path& folder) { return copyFixture(folder, "nan.csv", "nan.csv"); },
     Expect::Draws, 1, "", "a"},
    {"Inf",
     [](const std::filesystem::path& folder) { return copyFixture(folder, "inf.csv", "inf.csv"); },
     Expect::Refused, 0, "「inf」は数値ではありません。", ""},
    {"PartialLastRow",
     [](const std::filesystem::path& folder) {
         return copyFixture(folder, "partial-row.csv", "partial.csv");
     },
     Expect::Refused, 0, "の 3 行目：ラベル、x、y、z の 4 項目がそろう前に", ""},
    {"ShiftJisDraws",
     [](const std::filesystem::path& folder) {
         return copyFixture(folder, "shift-jis.csv", "sjis.csv");
     },
     Expect::Draws, 3, "", "東京"},
    {"Utf16",
     [](const std::filesystem::path& folder) {
         return copyFixture(folder, "utf16.csv", "utf16.csv");
     },
     Expect::Refused, 0, "は UTF-16 で保存されています。", ""},
    {"Folder",
     [](const std::filesystem::path& folder) {
         std::filesystem::create_directory(folder / "data.csv");
         return folder / "data.csv";
     },
     Expect::Refused, 0, "はフォルダーです。", ""},
    {"DisappearedFile",
     [](const std::filesystem::path& folder) {
         auto path = copyFixture(folder, "valid.csv", "gone.csv");
         std::filesystem::remove(path);
         return path;
     },
     Expect::Refused, 0, "が見つかりません。", ""},
    {"Unreadable",
     [](const std::filesystem::path& folder) {
         auto path = copyFixture(folder, "valid.csv", "locked.csv");
         std::filesystem::permissions(path, std::filesystem::perms::none);
         return path;
     },
     Expect::Refused, 0, "を読み込めません。", "", true},
    {"TableBeyondTheMemory",
     [](const std::filesystem::path& folder) {
         // Rows first, then a sparse end that takes no room on disk: a terabyte whose table
         // would not fit any memory is refused from what its start shows, before it is read.
         auto path = folder / "huge.csv";
         std::string bytes = "title,x,y,z\n";
         while (bytes.size() < kSixteenMegabytes) {
             bytes += "2018/04/01,12.5,60,7.25\n";
         }
         writeBytes(path, bytes);
         // Grows the file to 2^40 bytes, the 1.0 TiB of the reason. The added end reads as zero
         // bytes, so a load that went on into it would not find more rows.
         std::filesystem::resize_file(path, std::uintmax_t{1} << 40U);
         return path;
     },
     Expect::Refused, 0, "は大きすぎます。1.0 TiB のこのファイルを読み込むには約", ""},
    {"EndlessDevice",
     [](const std::filesystem::path& /*folder*/) { return std::filesystem::path("/dev/zero"); },
     Expect::Refused, 0, "の 1 行目：NUL 文字があります。", ""},
    {"Utf8JapaneseWithOneBadByte",
     [](const std::filesystem::path& folder) {
         return copyFixture(folder, "utf8-bad-byte.csv", "bad-byte.csv");
     },
     Expect::Refused, 0, "の 3 行目：UTF-8 として読めない文字があります。", ""},
    {"ShiftJisThatStartsLikeUtf8Draws",
     [](const std::filesystem::path& folder) {
         return copyFixture(folder, "shift-jis-kana.csv", "kana.csv");
     },
     Expect::Draws, 2, "", "東京"},
    {"NamedPipe",
     [](const std::filesystem::path& folder) {
         // Opening a pipe for reading normally waits for a writer. The load runs without one, so
         // it must refuse the pipe by its kind; --render gets its text from a feeder thread.
         auto path = folder / "pipe.csv";
         ::mkfifo(path.c_str(), 0600);
         return path;
     },
     Expect::Refused, 0, "は通常のファイルではありません。名前付きパイプやデバイスは開けません。",
     "", false, 0, Expect::Draws, "", "title,x,y,z\na,1,2,3\nb,4,5,6\n"},
    {"BlankLinesUnderAMemoryLimit",
     [](const std::filesystem::path& folder) {
         // Room for a point a line would be gigabytes.
         writeBytes(folder / "blank.csv", "title,x,y,z\n" + std::string(kSixtyFourMegabytes, '\n'));
         return folder / "blank.csv";
     },
     Expect::Draws, 0, "", "", false, 256 * kMebibyte, Expect::Draws},
    {"TableBeyondAMemoryLimit",
     [](const std::filesystem::path& folder) {
         // Four million points: a table of some 130 MiB.
         std::string bytes = "title,x,y,z\n";
         bytes.reserve(2 * kSixteenMegabytes + 16);
         // The 12 header bytes and rows of 8 pass 33554432 bytes after (33554432 - 12 + 7) / 8 =
         // 4194303 rows. The load, unlimited, must find them all; --render, with 160 MiB, must
         // refuse.
         while (bytes.size() < 2 * kSixteenMegabytes) {
             bytes += "a,1,2,3\n";
         }
         writeBytes(folder / "rows.csv", bytes);
         return folder / "rows.csv";
     },
     Expect::Draws, static_cast<int>((2 * kSixteenMegabytes - 12 + 7) / 8), "", "a", false,
     160 * kMebibyte, Expect::Refused, "のメモリーが要りますが、使えるのは"},
    {"EightMillionMinimalRowsUnderAMemoryLimit",
     [](const std::filesystem::path& folder) {
         std::string bytes = "title,x,y,z\n";
         bytes.reserve(kSixtyFourMegabytes + 16);
         // Counted as for the case before: (67108864 - 12 + 7) / 8 = 8388607 rows. They must be
         // drawn within 800 MiB of address space, which is about 100 bytes a row for the whole
         // program.
         while (bytes.size() < kSixtyFourMegabytes) {
             bytes += "a,1,2,3\n";
         }
         writeBytes(folder / "minimal.csv", bytes);
         return folder / "minimal.csv";
     },
     Expect::Draws, static_cast<int>((kSixtyFourMegabytes - 12 + 7) / 8), "", "a", false,
     800 * kMebibyte, Expect::Draws},
    {"GiantItemUnderAMemoryLimit",
     [](const std::filesystem::path& folder) {
         // One item of 96 MiB: held within the limit while its text grows, not after.
         writeBytes(folder / "giant.csv",
                    "title,x,y,z\na," + std::string(96 * kMebibyte, '7') + "x,2,3\n");
         // Without a limit the item is read to its end and is no number; within 300 MiB the
         // program must stop with the reason about memory, not be killed.
         return folder / "giant.csv";
     },
     Expect::Refused, 0, "は数値ではありません。", "", false, 300 * kMebibyte, Expect::Refused,
     "のメモリーが要り、使えるのは"},
    {"NumberOfTwoMillionDigitsBeyondTheRange",
     [](const std::filesystem::path& folder) {
         // The zeros after the point take 2000001 from the exponent of 99999999, which leaves
         // 10^97999998: far too large for a double. The leading zeros must not make it look small.
         writeBytes(folder / "long.csv",
                    "title,x,y,z\na,0." + std::string(2'000'000, '0') + "1e+99999999,2,3\n");
         return folder / "long.csv";
     },
     Expect::Refused, 0, "は扱える数値の範囲を超えています。", ""},
    {"NumberOfTwoMillionDigitsBelowTheRange",
     [](const std::filesystem::path& folder) {
         // 1 with 2000000 zeros is 10^2000000, and the exponent brings it to 10^-97999999, below
         // the smallest double. Row b is left as the only point.
         writeBytes(folder / "small.csv",
                    "title,x,y,z\na,1" + std::string(2'000'000, '0') + "e-99999999,2,3\nb,1,2,3\n");
         return folder / "small.csv";
     },
     // Its x reads as 0, which the exclusion drops.
     Expect::Draws, 1, "", "b"},
    {"RowMissingAValue",
     [](const std::filesystem::path& folder) {
         return copyFixture(folder, "missing-value.csv", "missing.csv");
     },
     Expect::Refused, 0,
     "の 2 行目：点ごとにラベルと 3 つの数値が要りますが、この行にはラベルのあと数値が 2 "
     "つしかありません（3 行目の「2023/01/02」は数値ではありません）。",
     ""},
    {"FiveColumns",
     [](const std::filesystem::path& folder) {
         return copyFixture(folder, "five-columns.csv", "five.csv");
     },
     Expect::Refused, 0, "の 1 行目：この行から、各行の項目が 4 つではなく 5 つです。", ""},
    {"TrailingCommaOnEveryLine",
     [](const std::filesystem::path& folder) {
         return copyFixture(folder, "trailing-commas.csv", "commas.csv");
     },
     Expect::Refused, 0, "4 つではなく 5 つです（行末のカンマのあとにも空の項目があります）。", ""},
    {"TabSeparated",
     [](const std::filesystem::path& folder) {
         return copyFixture(folder, "tab-separated.csv", "tabs.csv");
     },
     Expect::Refused, 0, "4 つではなく 1 つです（項目がタブで区切られているようです）。", ""},
    {"SemicolonSeparated",
     [](const std::filesystem::path& folder) {
         return copyFixture(folder, "semicolons.csv", "semicolons.csv");
     },
     Expect::Refused, 0,
     "の 2 行目：この行から、各行の項目が 4 つではなく 3 つです（項目がセミコロン", ""},
    {"MultiMegabyteMixedRows",
     [](const std::filesystem::path& folder) {
         // Six mebibytes are far more than the split read's pieceBytes of 100000, so quoted items
         // and rows get many chances to fall across an edge.
         writeBytes(folder / "mixed.csv", mixedRows(6 * kMebibyte));
         return folder / "mixed.csv";
     },
     Expect::Draws, -1, "", "ｵｵｻｶ"},
    {"MultiMegabyteSixColumns",
     [](const std::filesystem::path& folder) {
         writeBytes(folder / "six.csv", mixedColumnRows(6 * kMebibyte));
         return folder / "six.csv";
     },
     Expect::Draws, -1, "", "東京", false, 0, Expect::Draws, "", nullptr, "観測,x,y,z"},
    {"ColumnsRowTooShort",
     [](const std::filesystem::path& folder) {
         writeBytes(folder / "short.csv", "n,a,x,y,z\np,1,2,3,4\n\"q\n\",1,2\n");
         return folder / "short.csv";
     },
     Expect::Refused, 0, "の 3 行目：選んだ列には各行に 5 項目が要りますが", "", false, 0,
     Expect::Draws, "", nullptr, "n,x,y,z"},
    {"ColumnsUnclosedQuote",
     [](const std::filesystem::path& folder) {
         writeBytes(folder / "quote.csv", "n\tx\ty\tz\np\t1\t2\t3\n\"q\t1\t2\t3\n");
         return folder / "quote.csv";
     },
     Expect::Refused, 0, "の 3 行目：引用符", "", false, 0, Expect::Draws, "", nullptr, "n,x,y,z"},
    {"ColumnsUnknownName",
     [](const std::filesystem::path& folder) {
         writeBytes(folder / "name.csv", "n,x,y,z\np,1,2,3\n");
         return folder / "name.csv";
     },
     Expect::Refused, 0, "見出しに「w」という列がなく", "", false, 0, Expect::Draws, "", nullptr,
     "n,x,y,w"},
    {"LineBreakInTheName",
     [](const std::filesystem::path& folder) {
         // An empty file, since what is tested is the name: the reason must show it as "two
         // lines.csv", or it would take two lines.
         writeBytes(folder / "two\nlines.csv", "");
         return folder / "two\nlines.csv";
     },
     Expect::Refused, 0, "は空です。", ""},
    {"JapaneseName",
     [](const std::filesystem::path& folder) {
         std::filesystem::create_directory(folder / "観測データ");
         return copyFixture(folder, "valid.csv", "観測データ/日照 ２０１８.csv");
     },
     Expect::Draws, 3, "", "a"},
    {"BlanksAndQuotesInTheName",
     [](const std::filesystem::path& folder) {
         std::filesystem::create_directory(folder / " lead and  trail ");
         return copyFixture(folder, "valid.csv", " lead and  trail /it's \"quoted\" .csv");
     },
     Expect::Draws, 3, "", "a"},
    {"UnclosedQuoteAfterALongRewrittenItem",
     [](const std::filesystem::path& folder) {
         // Once read the freed text of the item before: half a megabyte of a quoted number
         // with text after its closing quote, then a quoted label that never closes.
         std::filesystem::copy_file(kRegressions / "unclosed-quote-after-long-rewritten-item.csv",
                                    folder / "unclosed.csv");
         return folder / "unclosed.csv";
     },
     Expect::Refused, 0,
     "の 2 行目：引用符「\"」で始まる項目が閉じられないままファイルが終わっています。", ""},
    {"ShellTextInTheName",
     [](const std::filesystem::path& folder) {
         // A shell given this name would run touch and leave a file called ran; the render test
         // looks for that file in the program's working directory.
         return copyFixture(folder, "valid.csv", "$(touch ran);`touch ran`;|&.csv");
     },
     Expect::Draws, 3, "", "a"},
};

// The path as reasons show it: control characters become blanks so that a reason stays one line.
std::string shownName(const std::filesystem::path& path) {
    std::string name = path.string();
    for (char& character : name) {
        // Without the cast, the bytes of UTF-8 characters would be negative where char is signed,
        // and would be blanked as well.
        if (static_cast<unsigned char>(character) < 0x20U || character == '\x7F') {
            character = ' ';
        }
    }
    return name;
}

// Returns what differs when the file is read again with its work split into small pieces among
// several threads; empty when the result is @p whole's, reason and line included.
std::string brokenSplitPromise(const std::filesystem::path& path, FileKinds kinds,
                               const ReadResult& whole,
                               const std::optional<ColumnChoice>& columns) {
    ReaderOptions split;
    // Small enough that files of some megabytes are cut many times: 6 MiB hold about 63 times
    // pieceBytes, and pieceBytes about 24 times segmentBytes.
    split.threads = 3;
    split.segmentBytes = 4096;
    split.pieceBytes = 100000;
    const ReadResult result = readPointFile(path, {}, kinds, nullptr, split, columns);
    // Past this check both hold a table or both hold an error, which the calls to error() and the
    // dereferences below rely on.
    if (static_cast<bool>(result) != static_cast<bool>(whole)) {
        return "a split read gives another kind of result";
    }
    if (!result) {
        const ReadError& error = result.error();
        const ReadError& expected = whole.error();
        // What a table would need is estimated from the pieces read so far.
        constexpr std::string_view kTooLarge = "は大きすぎます。";
        const auto tooLargeAt = expected.message().find(kTooLarge);
        // Compares the message up to and including the words for too large, so the file and the
        // kind of refusal must agree while the sizes given after them may differ.
        if (tooLargeAt != std::string::npos &&
            error.message().compare(0, tooLargeAt + kTooLarge.size(), expected.message(), 0,
                                    tooLargeAt + kTooLarge.size()) == 0) {
            return "";
        }
        return error.message() == expected.message() ? "" : "a split read says " + error.message();
    }
    return *result == *whole ? "" : "a split read differs";
}

// SetUp makes the case's file in a fresh folder before each test; TearDown opens up the
// permissions before the folder member is destroyed and removes it all.
class HostileFileTest : public testing::TestWithParam<HostileFile> {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, though TearDown still runs.
        if (GetParam().needsNonRoot && geteuid() == 0) {
            GTEST_SKIP() << "root reads a file whatever its permissions";
        }
        ASSERT_TRUE(m_folder.isValid());
        m_root = std::filesystem::path(m_folder.path().toStdString());
        m_path = GetParam().make(m_root);
    }
    void TearDown() override {
        // Let the folder be removed even when a case locked its file.
        std::error_code error;
        // After a skip m_root is still empty; with the error code the iterator then gives no
        // entries and does not throw.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root, error)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, error);
        }
    }

    QTemporaryDir m_folder;
    std::filesystem::path m_root;
    std::filesystem::path m_path;
};

// The load half leaves out the files whose fault the reader's own tests (tests/data) already
// load, with the same reason; --render still reads every file.
constexpr std::string_view kLoadedByTheReaderTests[] = {
    "Empty",
    "ShortHeader",
    "UnterminatedQuote",
    "NumberBeyondRange",
    "Nan",
    "Inf",
    "PartialLastRow",
    "Utf16",
    "Folder",
    "DisappearedFile",
    "Utf8JapaneseWithOneBadByte",
    "NumberOfTwoMillionDigitsBeyondTheRange",
    "RowMissingAValue",
    "FiveColumns",
    "TrailingCommaOnEveryLine",
    "TabSeparated",
};

std::vector<HostileFile> filesOnlyLoadedHere() {
    std::vector<HostileFile> files;
    for (const HostileFile& file : kHostileFiles) {
        if (std::find(std::begin(kLoadedByTheReaderTests), std::end(kLoadedByTheReaderTests),
                      file.name) == std::end(kLoadedByTheReaderTests)) {
            files.push_back(file);
        }
    }
    return files;
}

// A fixture type of its own lets the load tests take a shorter list of cases than the render
// tests, with the same SetUp and TearDown.
class HostileLoadTest : public HostileFileTest {};

TEST_P(HostileLoadTest, KeepsItsPromises) {
    const HostileFile& file = GetParam();
    // A table that already shows a file, with a label, as the window's table would.
    PointTable table;
    // valid.csv holds three rows, and row 2 gets the label, so the checks at the end can tell a
    // kept label from a lost one.
    ASSERT_TRUE(loadPointFile(table, kFixtures / "valid.csv", {}));
    ASSERT_TRUE(table.addLabel(2));
    const PointTable before = table;

    // The pipe is to be refused for not being a regular file; other cases use AnyReadable, so that
    // /dev/zero is opened and refused by its content.
    const FileKinds kinds =
        file.pipeText != nullptr ? FileKinds::RegularOnly : FileKinds::AnyReadable;
    const std::optional<ColumnChoice> columns =
        file.columns != nullptr ? parseColumnChoice(file.columns) : std::nullopt;
    // Reads without touching the table, first to check the result against the promises and then to
    // compare it with a split read.
    const ReadResult result = readPointFile(m_path, {}, kinds, nullptr, ReaderOptions{}, columns);
    EXPECT_EQ(brokenPromise(result, shownName(m_path)), "");
    EXPECT_EQ(brokenSplitPromise(m_path, kinds, result, columns), "");
    // Chosen columns are loaded as the window loads them: read, then taken over.
    Result<void, ReadError> loaded = {};
    if (columns) {
        ReadResult read = readPointFile(m_path, {}, kinds, nullptr, ReaderOptions{}, columns);
        if (read) {
            table.takeData(std::move(read).value());
        } else {
            loaded = std::move(read).error();
        }
    } else {
        loaded = loadPointFile(table, m_path, {}, kinds);
    }
    if (file.expect == Expect::Refused) {
        ASSERT_FALSE(loaded) << "loaded with Count " << table.Count;
        EXPECT_NE(loaded.error().message().find(file.reason), std::string::npos)
            << loaded.error().message();
        EXPECT_LE(loaded.error().message().size(), kLongestReason);
        EXPECT_TRUE(table == before);
        return;
    }
    ASSERT_TRUE(loaded) << loaded.error().message();
    if (file.count >= 0) {
        EXPECT_EQ(table.Count, file.count);
    }
    EXPECT_EQ(table.Label(1), std::string_view(file.label1));
    EXPECT_EQ(table.LabelCount(), 1);
    // The label set on row 2 before the load outlives the new data, even where that has fewer rows
    // than two, as in NanIsAMissingValue with Count 1.
    EXPECT_EQ(table.labelRow(1), 2);
}

TEST_P(HostileFileTest, RenderDrawsOrSaysWhyInOneLine) {
    const HostileFile& file = GetParam();
    if (file.renderAddressSpace > 0 && kAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer needs more address space than any limit shows";
    }
    const QString png = m_folder.filePath(QStringLiteral("plot.png"));
    QProcess program;
    // A runtime folder of its own keeps Qt's notice about a missing one off stderr.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    // A relative path written by a command in a file name would land in this folder, where the
    // check for ran looks.
    program.setWorkingDirectory(m_folder.path());
    test::dieWithTheTest(program);
    QStringList arguments{QStringLiteral("--render"), png, QString::fromStdString(m_path.string())};
    if (file.columns != nullptr) {
        arguments.prepend(QString::fromUtf8(file.columns));
        arguments.prepend(QStringLiteral("--columns"));
    }
    if (file.renderAddressSpace > 0) {
        // prlimit sets the limit on itself and then becomes the program, so the test process is
        // not limited and the exit code is the program's own.
        program.start(QStringLiteral("prlimit"),
                      QStringList{QStringLiteral("--as=%1").arg(file.renderAddressSpace),
                                  QStringLiteral("--"), QStringLiteral(QUELMORA_PROGRAM)} +
                          arguments);
    } else {
        program.start(QStringLiteral(QUELMORA_PROGRAM), arguments);
    }
    std::thread feeder;
    if (file.pipeText != nullptr) {
        // Opening the pipe waits for the program to open it for reading; should the program
        // never do so, the pipe is opened for reading below to let the feeder go.
        feeder = std::thread([&] { std::ofstream(m_path) << file.pipeText; });
    }
    const bool ended = test::waitForChild(program);
    if (feeder.joinable()) {
        // The non-blocking open returns at once and lets a writer still waiting in its open go on.
        // It is closed only after the join, because a write to a pipe without a reader raises
        // SIGPIPE, which would kill the test.
        const int release = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        feeder.join();
        if (release >= 0) {
            ::close(release);
        }
    }
    // Checked only now: an ASSERT returns from the test, and leaving with the feeder still
    // joinable would end the whole process through std::terminate.
    ASSERT_TRUE(ended);
    const QByteArray errors = program.readAllStandardError();
    // Nothing in a name is ever run.
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("ran"))));

    // A limit or a pipe can change the outcome, so these cases have a result of their own:
    // TableBeyondAMemoryLimit loads 4194303 points but is refused by --render.
    const bool limited = file.renderAddressSpace > 0 || file.pipeText != nullptr;
    const Expect expect = limited ? file.renderExpect : file.expect;
    const char* const expectedReason = limited ? file.renderReason : file.reason;
    if (expect == Expect::Draws) {
        EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
        EXPECT_EQ(QImage(png).size(), QSize(640, 400));
        return;
    }
    // A refusal, never an abort for want of memory.
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_FALSE(QFile::exists(png));
    ASSERT_TRUE(errors.endsWith('\n')) << errors.toStdString();
    // One line end, and it is the last byte, so exactly one line with nothing after it.
    EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
    const std::string reason = errors.toStdString();
    EXPECT_NE(reason.find(shownName(m_path)), std::string::npos) << reason;
    EXPECT_NE(reason.find(expectedReason), std::string::npos) << reason;
    EXPECT_LE(reason.size(), kLongestReason);
}

// A path longer than the system allows is refused with its reason, the name cut as an item is.
TEST(HostileNameTest, RenderSaysANameIsTooLongAndCutsIt) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string root = folder.path().toStdString();
    std::string longPath = root;
    // Adds 9 bytes at a time, a slash and 8 letters, so that no single name is too long and only
    // the path as a whole is.
    while (longPath.size() < 6000) {
        longPath += "/abcdefgh";
    }
    struct NameCase {
        const char* name;
        std::string path;
    };
    // On Linux a name may have 255 bytes and a path 4096. The first case breaks the first limit in
    // its last name, the second breaks the other. Neither file is created, as the system would
    // refuse it.
    const NameCase cases[] = {
        {"name of 300 bytes", root + "/" + std::string(300, 'n') + ".csv"},
        {"path of 6000 bytes", longPath + "/x.csv"},
    };
    for (const NameCase& row : cases) {
        SCOPED_TRACE(row.name);
        const QString png = folder.filePath(QStringLiteral("plot.png"));
        QProcess program;
        test::dieWithTheTest(program);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUELMORA_PROGRAM),
                      {QStringLiteral("--render"), png, QString::fromStdString(row.path)});
        ASSERT_TRUE(test::waitForChild(program));
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_FALSE(QFile::exists(png));
        // Compares all of stderr. The path is cut to its first 40 bytes, the cut shown by an
        // ellipsis, so neither 300 nor 6000 bytes of name fill the reason.
        EXPECT_EQ(
            program.readAllStandardError().toStdString(),
            "ファイル「" + row.path.substr(0, 40) +
                "…」は名前が長すぎて開けません。パスかその中の名前が、システムの許す長さを超えて"
                "います。\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileFileTest, testing::ValuesIn(kHostileFiles),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Hostile, HostileLoadTest, testing::ValuesIn(filesOnlyLoadedHere()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quelmora
