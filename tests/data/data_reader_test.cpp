/*
 * Checks the four-item reader from bytes to finished table: how items are split, decoded and
 * converted, which rows are kept, the bounds and normalised coordinates, and the message of each
 * refusal. readPointText takes a string, readPointFile a path, and loadPointFile replaces the
 * content of a table that exists; a load that fails must leave that table equal to what it was.
 * Small inputs with written-out results come first, then damaged and generated files. Later tests
 * divide the work into pieces and threads and expect the result to stay the same, and the last
 * ones cover progress, cancelling and the memory limit.
 */
#include "data/data_reader.h"
#include "reading/reader_options.h"
#include "split_reads.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace quelmora {
namespace {

using namespace std::string_literals;
using ::testing::HasSubstr;

// The macro must be defined by the build as the folder that holds the test data; without it the
// tests don't compile.
const std::filesystem::path kFixtures = std::filesystem::path(QUELMORA_TEST_DATA) / "data";

constexpr Exclusion kExclusionOff{false, 0.0};

// The default argument is the reader's own default exclusion, which drops rows holding a 0, so a
// test that wants zeros kept has to pass kExclusionOff. A refusal is recorded as a failure with
// its message, and the caller goes on with an empty table.
PointTable readTable(std::string_view text, const Exclusion& exclusion = {}) {
    ReadResult result = readPointText(text, "test.csv", exclusion);
    if (!result) {
        ADD_FAILURE() << "unexpected failure: " << result.error().message();
        return {};
    }
    return std::move(result).value();
}

/// The normalised coordinates of points 1..Count on @p axis.
std::vector<double> coordinates(const PointTable& table, Axis axis) {
    std::vector<double> values;
    for (int index = 1; index <= table.Count; ++index) {
        // X, Y and Z give the coordinates scaled to 0..1; the values as the file has them come
        // from fileX and fileValues.
        values.push_back(axis == Axis::X   ? table.X(index)
                         : axis == Axis::Y ? table.Y(index)
                                           : table.Z(index));
    }
    return values;
}

std::vector<std::string> labelsOf(const PointTable& table) {
    std::vector<std::string> labels;
    for (int index = 1; index <= table.Count; ++index) {
        labels.emplace_back(table.Label(index));
    }
    return labels;
}

// A test folder of its own, removed afterwards.
class TemporaryFolder {
public:
    // The running test's name and a random number make the folder's name, so that runs side by
    // side don't share one. An object has to be made inside a test: outside one current_test_info
    // gives null, and the name couldn't be read.
    TemporaryFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_path =
            std::filesystem::temp_directory_path() / ("quelmora_data_" + std::string(info->name()) +
                                                      "_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_path);
    }
    // The overload with an error code is used because the other one throws, and an exception
    // leaving a destructor would end the whole test program. A folder that can't be removed is
    // left behind without a word.
    ~TemporaryFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    // Each object removes its folder at its end, so a copy would take the folder away from the
    // other one.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Writing a name again replaces the file. Binary mode keeps the bytes as given, which the
    // line-end and encoding cases depend on. The stream is a temporary that closes at the end of
    // its statement, so the file is complete when the path is returned.
    [[nodiscard]] std::filesystem::path write(const std::string& name,
                                              std::string_view bytes) const {
        auto path = m_path / name;
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

TEST(DataReaderTest, TenRowsWithThreeZerosKeepSeven) {
    const auto path = kFixtures / "ten_rows.csv";
    struct ExclusionCase {
        Exclusion exclusion;
        int count;
        std::array<const char*, 3> names;
        const char* firstKept;
    };
    // The default drops the three rows with a 0, while switching it off keeps all ten and lets the
    // 0 become each lower bound. At 68 only two rows go, and the temperature still starts at 8.1,
    // so the row with temperature 0 must be one of them. At 9.7 the first row goes, which moves
    // the first label on to 2018/04/02.
    const ExclusionCase cases[] = {
        {{}, 7, {"気温(8.1-16.3)", "湿度(40-80)", "日照(1.5-12)"}, "2018/04/01"},
        {kExclusionOff, 10, {"気温(0-16.3)", "湿度(0-80)", "日照(0-12)"}, "2018/04/01"},
        {{true, 68.0}, 8, {"気温(8.1-16.3)", "湿度(0-80)", "日照(0-12)"}, "2018/04/01"},
        {{true, 9.7}, 9, {"気温(0-16.3)", "湿度(0-80)", "日照(0-12)"}, "2018/04/02"},
    };
    for (const auto& testCase : cases) {
        ReadResult result = readPointFile(path, testCase.exclusion);
        ASSERT_TRUE(result);
        const auto& table = result.value();
        EXPECT_EQ(table.Count, testCase.count);
        EXPECT_EQ(table.Title, "気象 2018");
        for (std::size_t axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(table.AxisName[axis], testCase.names[axis]);
        }
        EXPECT_EQ(table.Label(1), testCase.firstKept);
        EXPECT_TRUE(table.DateLabels);
        // The list has one entry more than there are points: points count from 1, so entry 0
        // belongs to none of them.
        EXPECT_EQ(table.fileValues(Axis::X).size(), static_cast<std::size_t>(testCase.count) + 1);
    }
    ReadResult kept = readPointFile(path, {});
    const auto& table = kept.value();
    EXPECT_EQ(labelsOf(table),
              (std::vector<std::string>{"2018/04/01", "2018/04/03", "2018/04/05", "2018/04/06",
                                        "2018/04/08", "2018/04/09", "2018/04/10"}));
    // Each coordinate is (value - smallest) / (largest - smallest) over the kept rows: 9.7 between
    // 8.1 and 16.3 gives 1.6 / 8.2, about 0.195. The ends must be 0 and 1 exactly; values between
    // them are compared with the small tolerance of EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(table.X(1), (9.7 - 8.1) / (16.3 - 8.1));
    EXPECT_EQ(table.X(5), 0.0);
    EXPECT_EQ(table.X(7), 1.0);
    EXPECT_EQ(table.Y(3), 0.0);
    EXPECT_EQ(table.Y(5), 1.0);
    EXPECT_DOUBLE_EQ(table.Z(2), (10.1 - 1.5) / (12.0 - 1.5));
}

struct FigureCase {
    const char* name;
    const char* text;
    Exclusion exclusion;
    int count;
    std::array<const char*, 3> names;
    std::array<double, 6> bounds;  // XMin, XMax, YMin, YMax, ZMin, ZMax
};

// The bounds of each axis are the smallest and largest kept value, whatever their sign and size.
TEST(DataReaderTest, BoundsAreTheKeptValuesOwn) {
    // In the first case row a is dropped for x = 0, and its y and z of 1 leave no mark either: the
    // bounds are 3 to 5 and 4 to 6. With no row kept all six bounds are 0 and the names stay bare,
    // which tells this apart from a real x(0-0), as in the case of exclusion value -1. A negative
    // upper bound follows the hyphen directly, hence x(-48.69--5.96).
    const FigureCase cases[] = {
        {"dropped first row",
         "t,x,y,z\na,0,1,1\nb,2,3,4\nc,4,5,6\n",
         {},
         2,
         {"x(2-4)", "y(3-5)", "z(4-6)"},
         {2, 4, 3, 5, 4, 6}},
        {"every row dropped: no bounds to name",
         "t,x,y,z\na,0,1,1\nb,1,0,1\n",
         {},
         0,
         {"x", "y", "z"},
         {0, 0, 0, 0, 0, 0}},
        {"header only", "t,x,y,z\n", {}, 0, {"x", "y", "z"}, {0, 0, 0, 0, 0, 0}},
        {"all negative",
         "t,x,y,z\na,-48.69,-4,-1\nb,-5.96,-2,-0.5\n",
         {},
         2,
         {"x(-48.69--5.96)", "y(-4--2)", "z(-1--0.5)"},
         {-48.69, -5.96, -4, -2, -1, -0.5}},
        {"all above 99999",
         "t,x,y,z\na,100000,2e5,1e6\nb,854686,4e5,1e7\n",
         {},
         2,
         {"x(100000-854686)", "y(200000-400000)", "z(1000000-10000000)"},
         {100000, 854686, 200000, 400000, 1e6, 1e7}},
        {"exclusion off keeps zeros",
         "t,x,y,z\na,0,1,1\nb,2,0,4\n",
         kExclusionOff,
         2,
         {"x(0-2)", "y(0-1)", "z(1-4)"},
         {0, 2, 0, 1, 1, 4}},
        {"exclusion value -1",
         "t,x,y,z\na,0,1,1\nb,2,-1,4\n",
         {true, -1.0},
         1,
         {"x(0-0)", "y(1-1)", "z(1-1)"},
         {0, 0, 1, 1, 1, 1}},
        {"negative zero is zero",
         "t,x,y,z\na,-0,1,1\nb,2,3,4\n",
         {},
         1,
         {"x(2-2)", "y(3-3)", "z(4-4)"},
         {2, 2, 3, 3, 4, 4}},
        {"fractions",
         "t,x,y,z\na,12.5,0.7,1e-5\nb,38,-0.25,2\n",
         {},
         2,
         {"x(12.5-38)", "y(-0.25-0.7)", "z(1E-05-2)"},
         {12.5, 38, -0.25, 0.7, 1e-5, 2}},
    };
    for (const auto& testCase : cases) {
        const PointTable table = readTable(testCase.text, testCase.exclusion);
        EXPECT_EQ(table.Count, testCase.count) << testCase.name;
        for (std::size_t axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(table.AxisName[axis], testCase.names[axis]) << testCase.name;
        }
        const std::array<double, 6> bounds{table.XMin, table.XMax, table.YMin,
                                           table.YMax, table.ZMin, table.ZMax};
        // The bounds are compared exactly, without a tolerance, since they are values taken from
        // the file and not computed ones.
        EXPECT_EQ(bounds, testCase.bounds) << testCase.name;
    }
}

TEST(DataReaderTest, NormalisesBetweenTheBounds) {
    // Negative and large values span the whole cube, so the colours reach red.
    const PointTable negative = readTable("t,x,y,z\na,-10,-4,-1\nb,-5,-2,-0.5\nc,-7.5,-3,-0.75\n");
    // The third point lies halfway on each axis: on x, -7.5 is 2.5 above -10 in a span of 5. The
    // order of the points stays that of the file, so the result is 0, 1, 0.5.
    for (const Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
        EXPECT_EQ(coordinates(negative, axis), (std::vector<double>{0.0, 1.0, 0.5}));
    }
    const PointTable large = readTable("t,x,y,z\na,100000,100000,100000\nb,199999,199999,199999\n");
    EXPECT_EQ(coordinates(large, Axis::X), (std::vector<double>{0.0, 1.0}));
    EXPECT_EQ(large.fileX(2), 199999.0);

    // One coordinate with a single kept value lands in the middle; the others still spread.
    const PointTable single = readTable("t,x,y,z\na,5,6,7\n");
    // With a span of 0 the usual division would be 0 / 0, which is not a number; the middle, 0.5,
    // is expected instead.
    for (const Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
        EXPECT_EQ(coordinates(single, axis), (std::vector<double>{0.5}));
    }
    EXPECT_EQ(single.AxisName[0], "x(5-5)");
    const PointTable flatY = readTable("t,x,y,z\na,1,3,7\nb,2,3,8\n,4,3,9\n");
    // All three y are 3 and land at 0.5, while x still spreads: 2 lies a third of the way from 1
    // to 4. The third row has an empty label and is a point all the same.
    EXPECT_EQ(coordinates(flatY, Axis::Y), (std::vector<double>{0.5, 0.5, 0.5}));
    EXPECT_EQ(coordinates(flatY, Axis::X), (std::vector<double>{0.0, 1.0 / 3.0, 1.0}));

    // Bounds whose difference is beyond the double range still give finite values.
    const PointTable extreme =
        readTable("t,x,y,z\na,-1.7e308,1,1\nb,1.7e308,2,2\nc,0.5,3,3\n", kExclusionOff);
    // The span here is 3.4e308, which overflows a double to infinity. Dividing by it directly
    // would turn the largest value into infinity over infinity, not a number, and put 0.5 at 0
    // instead of in the middle.
    EXPECT_EQ(extreme.X(1), 0.0);
    EXPECT_EQ(extreme.X(2), 1.0);
    EXPECT_DOUBLE_EQ(extreme.X(3), 0.5);
}

TEST(DataReaderTest, DecidesDateLabelsFromTheFirstKeptLabel) {
    struct DateCase {
        const char* label;
        bool dateLabels;
    };
    // A label counts as a date when its number lies strictly between 30000 and 60000. Date text is
    // judged the same way through its day number counted from 1899/12/30: 1982/2/18 is day 30000
    // and just outside, 1982/2/19 inside, and 2064/4/8 is day 60000 and outside again. The
    // fractions behave as if rounded to five decimals: 30000.000004 becomes 30000, but 30000.00001
    // stays above it. A number followed by text still counts, and an impossible day such as
    // 2018/02/30 doesn't.
    const DateCase cases[] = {
        {"2018/05/09", true},   {"2015年3月1日", true},
        {"10/1/1", true},       {"2018-05-09 12:30", true},
        {"30000", false},       {"60000", false},
        {"30000.00001", true},  {"30000.000004", false},
        {"59999.99999", true},  {"59999.999996", false},
        {"30001", true},        {"45000abc", true},
        {"abc", false},         {"", false},
        {"\"2018/5/9\"", true}, {"1899/12/30", false},
        {"1982/2/18", false},   {"1982/2/19", true},
        {"2064/4/7", true},     {"2064/4/8", false},
        {"2100/1/1", false},    {"1e999", false},
        {"-40000", false},      {"2018/02/30", false},
    };
    for (const auto& testCase : cases) {
        // The second row is kept as well and its label is no date, so a true result shows that the
        // first kept label decides alone.
        const std::string text = "t,x,y,z\n"s + testCase.label + ",1,2,3\nnext,4,5,6\n";
        EXPECT_EQ(readTable(text).DateLabels, testCase.dateLabels) << testCase.label;
    }
}

TEST(DataReaderTest, WhenEveryRowIsDroppedTheLastRowReadDecides) {
    struct DroppedCase {
        const char* text;
        bool dateLabels;
    };
    // In the first two cases each row holds a 0, so none is kept and the last label read is the
    // one that counts. In the next two the first row is kept and decides, whatever the dropped row
    // after it says. A file with a header and nothing else has no label at all and gives false.
    const DroppedCase cases[] = {
        {"t,x,y,z\n2018/5/9,0,1,1\nplain,1,0,1\n", false},
        {"t,x,y,z\nplain,0,1,1\n2018/5/9,1,0,1\n", true},
        {"t,x,y,z\nplain,1,1,1\n2018/5/9,1,0,1\n", false},
        {"t,x,y,z\n2018/5/9,1,1,1\nplain,1,0,1\n", true},
        {"t,x,y,z\n", false},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(readTable(testCase.text).DateLabels, testCase.dateLabels) << testCase.text;
    }
}

// Labels and raw x values are enough to show where each point starts: an item too many or too few
// would shift a label into a number or a number into a label.
struct ItemCase {
    const char* name;
    std::string text;
    std::vector<std::string> labels;
    std::vector<double> x;  // raw x values
};

TEST(DataReaderTest, ReadsItemsAsOneStream) {
    const std::string header = "t,x,y,z\n";
    // Commas and line ends both end an item, and every four items make a group, the header first.
    // The 12 items of the second case therefore give a header and two points although no line
    // holds a whole group. Blank lines hold no item, but a comma before a line end does: in
    // "t,x,y,z,\n0.25,1,1\n" the empty fifth item is the label of the point 0.25, 1, 1. A comma at
    // the very end of the file adds nothing.
    const ItemCase cases[] = {
        {"rows", "t,x,y,z\na,0.25,1,1\nb,0.5,1,1\n", {"a", "b"}, {0.25, 0.5}},
        {"group over several lines",
         "t\nx\ny,z\na\n0.25\n1\n1\nb,0.5\n1,1",
         {"a", "b"},
         {0.25, 0.5}},
        {"several groups on a line", "t,x,y,z,a,0.25,1,1,b,0.5,1,1\n", {"a", "b"}, {0.25, 0.5}},
        {"CR LF", "t,x,y,z\r\na,0.25,1,1\r\nb,0.5,1,1\r\n", {"a", "b"}, {0.25, 0.5}},
        {"CR", "t,x,y,z\ra,0.25,1,1\rb,0.5,1,1\r", {"a", "b"}, {0.25, 0.5}},
        {"mixed line ends", "t,x,y,z\ra,0.25,1,1\r\nb,0.5,1,1\n", {"a", "b"}, {0.25, 0.5}},
        {"no line end at the end", "t,x,y,z\na,0.25,1,1", {"a"}, {0.25}},
        {"trailing comma at the end", "t,x,y,z\na,0.25,1,1,", {"a"}, {0.25}},
        {"trailing comma and line ends", "t,x,y,z\na,0.25,1,1,\r\n\r\n", {"a"}, {0.25}},
        {"blank lines",
         "\n\nt,x,y,z\n\n  \n\t\na,0.25,1,1\n\n\nb,0.5,1,1\n\n",
         {"a", "b"},
         {0.25, 0.5}},
        {"blanks around items", "t , x,y ,z\n  a b  ,\t0.25 , 1,1\t\n", {"a b"}, {0.25}},
        {"byte-order mark", "\xEF\xBB\xBFt,x,y,z\na,0.25,1,1\n", {"a"}, {0.25}},
        {"quoted commas",
         "t,x,y,z\n\"a,b\",0.25,1,1\n\" c \",0.5,1,1\n",
         {"a,b", " c "},
         {0.25, 0.5}},
        {"doubled quotes",
         "t,x,y,z\n\"say \"\"hi\"\"\",0.25,1,1\n\"\"\"\",0.5,1,1\n",
         {"say \"hi\"", "\""},
         {0.25, 0.5}},
        {"line end in quotes", "t,x,y,z\n\"two\nlines\",0.25,1,1\n", {"two\nlines"}, {0.25}},
        {"empty quoted label", "t,x,y,z\n\"\",0.25,1,1\n", {""}, {0.25}},
        {"text after the closing quote", "t,x,y,z\n\"ab\"cd ,0.25,1,1\n", {"abcd"}, {0.25}},
        {"quote inside an unquoted item", "t,x,y,z\na\"b,0.25,1,1\n", {"a\"b"}, {0.25}},
        {"quoted numbers", "t,x,y,z\na,\"0.25\",\" 1 \",\"1\"\n", {"a"}, {0.25}},
        {"signs and exponents",
         "t,x,y,z\na,+0.25,1,1\nb,-1e-1,1,1\nc,2.5E-1,1,1\nd,.5,1,1\n",
         {"a", "b", "c", "d"},
         {0.25, -0.1, 0.25, 0.5}},
        {"empty number items are missing", "t,x,y,z\na,,1,1\nb,0.5,1,1\n", {"b"}, {0.5}},
        {"empty label", "t,x,y,z\n,0.25,1,1\n", {""}, {0.25}},
        {"comma before the line end is an empty item", "t,x,y,z,\n0.25,1,1\n", {""}, {0.25}},
        {"tiny number reads as 0", "t,x,y,z\na,1e-999,1,1\n", {"a"}, {0.0}},
        {"japanese", "表題,気温,湿度,日照\n東京,0.25,1,1\n", {"東京"}, {0.25}},
    };
    for (const auto& testCase : cases) {
        // The exclusion is off so that 1e-999, which reads as 0, stays a point; the default would
        // drop its row.
        const PointTable table = readTable(testCase.text, kExclusionOff);
        EXPECT_EQ(labelsOf(table), testCase.labels) << testCase.name;
        std::vector<double> raw;
        for (int index = 1; index <= table.Count; ++index) {
            raw.push_back(table.fileX(index));
        }
        EXPECT_EQ(raw, testCase.x) << testCase.name;
    }
    // The title and axis names go through the same item rules as the rows: blanks around x are
    // cut, and quotes are taken off with doubled ones made single.
    EXPECT_EQ(readTable("t , x,y ,z\n").AxisName[0], "x");
    EXPECT_EQ(readTable("\"a,\"\"b\",x,y,z\n").Title, "a,\"b");
}

// The characters are chosen for their bytes. In Shift_JIS 表 ends in 0x5C, the byte of the
// backslash, and half-width katakana take one byte each, so a reader that mistook second bytes or
// widths would spoil these labels. ① exists only in the extended table known as cp932.
TEST(DataReaderTest, ReadsShiftJis) {
    ReadResult result = readPointFile(kFixtures / "shift_jis.csv", {});
    ASSERT_TRUE(result) << result.error().message();
    const auto& table = result.value();
    EXPECT_EQ(table.Title, "観測ﾃﾞｰﾀ");
    EXPECT_EQ(table.AxisName[0], "気温(℃)(1.5-7)");
    EXPECT_EQ(table.AxisName[1], "湿度(%)(2-8)");
    EXPECT_EQ(labelsOf(table), (std::vector<std::string>{"東京①", "ｵｵｻｶ", "～名古屋\\表"}));
    EXPECT_FALSE(table.DateLabels);
}

struct BadInputCase {
    const char* name;
    std::string bytes;
    const char* reason;
    int line;  // 0: no line applies
};

TEST(DataReaderTest, BadInputGivesItsReasonAndLeavesTheTableAlone) {
    const BadInputCase cases[] = {
        {"empty", "", "は空です。", 0},
        {"only blanks", " \r\n\n", "は空です。", 0},
        {"header cut", "t,x\ny", "見出しの 4 項目がそろう前にファイルが終わっています。", 2},
        {"point cut over two lines", "t,x,y,z\na,1,2,3\nb,1\n2\n",
         "ラベル、x、y、z の 4 "
         "項目がそろう前にファイルが終わっています（この行で始まる点には数値が 2 "
         "つしかありません）。",
         3},
        {"point cut after its label", "t,x,y,z\na,1,2,3\n\nb\n",
         "ラベル、x、y、z の 4 "
         "項目がそろう前にファイルが終わっています（この行にはラベルしかありませ"
         "ん）。",
         4},
        {"not a number", "t,x,y,z\na,1,2,3\nb,1,abc,3\n", "「abc」は数値ではありません。", 3},
        {"infinity", "t,x,y,z\na,inf,2,3\n", "「inf」は数値ではありません。", 2},
        {"inf", "t,x,y,z\na,1,-inf,3\n", "「-inf」は数値ではありません。", 2},
        {"infinity", "t,x,y,z\na,1,2,infinity\n", "「infinity」は数値ではありません。", 2},
        {"hex", "t,x,y,z\na,0x10,2,3\n", "「0x10」は数値ではありません。", 2},
        {"two signs", "t,x,y,z\na,+-1,2,3\n", "「+-1」は数値ではありません。", 2},
        {"number with text", "t,x,y,z\na,12abc,2,3\n", "「12abc」は数値ではありません。", 2},
        {"blank inside a number", "t,x,y,z\na,1 2,2,3\n", "「1 2」は数値ではありません。", 2},
        {"full-width digits", "t,x,y,z\na,１,2,3\n", "「１」は数値ではありません。", 2},
        {"comma decimal", "t,x,y,z\na,\"1,5\",2,3\n", "「1,5」は数値ではありません。", 2},
        {"multi-line quoted number", "t,x,y,z\na,\"1\n2\",2,3\n", "「1 2」は数値ではありません。",
         2},
        {"out of range", "t,x,y,z\na,1,2,3\r\nb,1e999,2,3\r\n",
         "「1e999」は扱える数値の範囲を超えています。", 3},
        {"out of range negative", "t,x,y,z\ra,1,2,-2e308\r",
         "「-2e308」は扱える数値の範囲を超えています。", 2},
        {"unclosed quote", "t,x,y,z\n\"a,1,2,3\nb,4,5,6\n",
         "引用符「\"」で始まる項目が閉じられないままファイルが終わっています。", 2},
        {"unclosed quote in header", "t,\"x,y,z\n",
         "引用符「\"」で始まる項目が閉じられないままファイルが終わっています。", 1},
        {"utf-16 mark", "\xFF\xFEt\0,\0x\0"s,
         "は UTF-16 で保存されています。UTF-8 か Shift_JIS で保存してください。", 0},
        {"utf-16 without a mark", "t\0,\0x\0,\0y\0,\0z\0\n\0"s,
         "は UTF-16 で保存されています。UTF-8 か Shift_JIS で保存してください。", 0},
        {"neither utf-8 nor shift_jis", "t,x,y,z\na,1,2,3\nb\x80,1,2,3\n",
         "UTF-8 としても Shift_JIS としても読めない文字があります。", 3},
        {"cp932 then a bad byte", "\x8B\x43,x,y,z\r\n\xFD,1,2,3\r\n",
         "UTF-8 としても Shift_JIS としても読めない文字があります。", 2},
        {"mark, then not utf-8", "\xEF\xBB\xBFt,x,y,z\n\na\xC3,1,2,3\n",
         "UTF-8 として読めない文字があります。", 3},
        // Japanese UTF-8 text is often valid Shift_JIS too: one bad byte must not turn it into
        // other characters.
        {"utf-8 japanese with one bad byte", "表題,気温,湿度,日照\n東京,1,2,3\n大阪\xFF,4,5,6\n",
         "UTF-8 として読めない文字があります。", 3},
        {"nul after a bad number", "t,x,y,z\na,1,x,3\nb,4,5,6\n\0"s,
         "NUL 文字があります。テキストのデータファイルではありません。", 4},
        {"bad byte after a bad number", "t,x,y,z\n東京,1,x,3\nb,4,5,6\n\xFF",
         "UTF-8 として読めない文字があります。", 4},
        {"value missing in a row", "t,x,y,z\n2023/01/01,1,2\n2023/01/02,4,5,6\n",
         "点ごとにラベルと 3 つの数値が要りますが、この行にはラベルのあと数値が 2 "
         "つしかありません（3 行目の「2023/01/02」は数値ではありません）。",
         2},
        {"point over two lines missing a value", "t,x,y,z\na,1,2,3\nb,1\n2\nc,4,5,6\n",
         "この行で始まる点には数値が 2 つしかありません（5 行目の「c」は数値ではありません）。", 3},
        {"bad number inside its line", "t,x,y,z\na\n1,x,3\n", "「x」は数値ではありません。", 3},
        {"five columns", "t,x,y,z,w\na,1,2,3,4\nb,5,6,7,8\n",
         "この行から、各行の項目が 4 つではなく 5 つです。データファイルの各行は、ラベル、x、y、z "
         "の 4 "
         "項目をカンマで区切ったものです。",
         1},
        {"five columns below a header of four", "t,x,y,z\na,1,2,3,4\nb,5,6,7,8\nc,1,2,3,4\n",
         "この行から、各行の項目が 4 つではなく 5 つです。", 2},
        {"trailing comma on every line", "t,x,y,z,\r\na,1,2,3,\r\nb,4,5,6,\r\n",
         "4 つではなく 5 つです（行末のカンマのあとにも空の項目があります）。", 1},
        {"tab-separated", "t\tx\ty\tz\na\t1\t2\t3\nb\t4\t5\t6\nc\t7\t8\t9\nd\t1\t2\t3\n",
         "4 つではなく 1 つです（項目がタブで区切られているようです）。", 1},
        {"semicolon-separated, cut in the header", "t;x;y;z\na;1;2;3\n",
         "4 つではなく 1 つです（項目がセミコロンで区切られているようです）。", 1},
        {"three columns", "t,x,y\na,1,2\nb,3,4\n", "4 つではなく 3 つです。", 1},
        {"number of two million digits beyond the range",
         "t,x,y,z\na,1,1,1\nb,0." + std::string(2'000'000, '0') + "1e+99999999,1,1\n",
         "は扱える数値の範囲を超えています。", 3},
    };
    const TemporaryFolder folder;
    PointTable table;
    ASSERT_TRUE(loadPointFile(table, kFixtures / "ten_rows.csv", {}));
    // The table gets a label and a screen position before the copy is taken, so that the
    // comparison covers more than what a load fills in. Seven points are kept and need 8 entries,
    // as entry 0 is unused.
    ASSERT_TRUE(table.addLabel(3));
    table.ScreenX.assign(8, 0.0);
    table.ScreenX[2] = 17.0;
    const PointTable before = table;
    for (const auto& testCase : cases) {
        // The table isn't loaded afresh between the cases, so every refusal in turn has to leave
        // the same table as it was. The file keeps one name and is replaced each time.
        const auto path = folder.write("bad.csv", testCase.bytes);
        const auto loaded = loadPointFile(table, path, {});
        ASSERT_FALSE(loaded) << testCase.name;
        EXPECT_THAT(loaded.error().message(), HasSubstr("「" + path.string() + "」"))
            << testCase.name;
        EXPECT_THAT(loaded.error().message(), HasSubstr(testCase.reason)) << testCase.name;
        if (testCase.line > 0) {
            EXPECT_THAT(loaded.error().message(),
                        HasSubstr("の " + std::to_string(testCase.line) + " 行目："))
                << testCase.name;
        } else {
            EXPECT_THAT(loaded.error().message(), ::testing::Not(HasSubstr("行目")))
                << testCase.name;
        }
        // Messages are one line even when the item quoted in them isn't: the quoted number with a
        // line end inside is shown as 「1 2」.
        EXPECT_EQ(loaded.error().message().find('\n'), std::string::npos) << testCase.name;
        EXPECT_TRUE(table == before) << testCase.name;
    }
}

// The same Japanese text in each encoding: Shift_JIS loads, even when its first characters also
// read as UTF-8; UTF-8 with one bad byte is refused at the line of the byte.
TEST(DataReaderTest, JapaneseTextIsReadInItsOwnEncoding) {
    // The bytes C3 BD form one valid UTF-8 character, but are the first two half-width katakana of
    // the title in Shift_JIS. Judging by the first bytes alone would take the wrong encoding; the
    // next byte, C4 followed by a comma, is not valid UTF-8.
    const std::string shiftJis =
        "\xC3\xBD\xC4,\x8B\x43\x89\xB7,\x8E\xBC\x93x,\x93\xFA\x8F\xC6\n\x93\x8C\x8B\x9E,1,2,3\n"
        "\x91\xE5\x8D\xE3,4,5,6\n";
    const PointTable table = readTable(shiftJis);
    EXPECT_EQ(table.Title, "ﾃｽﾄ");
    EXPECT_EQ(table.AxisName[0], "気温(1-4)");
    EXPECT_EQ(labelsOf(table), (std::vector<std::string>{"東京", "大阪"}));

    const PointTable utf8 = readTable("ﾃｽﾄ,気温,湿度,日照\n東京,1,2,3\n大阪,4,5,6\n");
    // The whole tables are compared, so the encoding of the file leaves no trace in what was read.
    EXPECT_TRUE(utf8 == table);
    ReadResult bad = readPointText("ﾃｽﾄ,気温,湿度,日照\n東京,1,2,3\n大阪,4,5,6\n\n\x93\x8C,7,8,9\n",
                                   "a.csv", {});
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().message(),
              "ファイル「a.csv」の 5 行目：UTF-8 として読めない文字があります。");
}

TEST(DataReaderTest, MissingFilesAndFoldersGiveTheirReason) {
    const TemporaryFolder folder;
    struct PathCase {
        std::filesystem::path path;
        std::string message;
    };
    const auto missing = folder.path() / "missing.csv";
    // Longer than the system allows: one name of 300 bytes, and a path of 6000.
    const auto longName = folder.path() / (std::string(300, 'n') + ".csv");
    std::string longPath = folder.path().string();
    // Each part added is only 9 bytes long, so here the length of the whole path is at fault,
    // while longName fails by a single part of 304 bytes.
    while (longPath.size() < 6000) {
        longPath += "/abcdefgh";
    }
    // Builds the message with the path cut to its first 40 bytes. That is why the second case may
    // pass longPath without the /x.csv at its end: both begin alike.
    const auto tooLong = [](const std::string& path) {
        return "ファイル「" + path.substr(0, 40) +
               "…」は名前が長すぎて開けません。パスかその中の名前が、システムの許す長さを超えていま"
               "す。";
    };
    // Each case compares the full message, so a path that is too long, one that doesn't exist and
    // one that is a folder can't be mistaken for each other. The last case shows that a refusal
    // found in the content names the path in the same way.
    const PathCase cases[] = {
        {longName, tooLong(longName.string())},
        {longPath + "/x.csv", tooLong(longPath)},
        {missing, "ファイル「" + missing.string() + "」が見つかりません。"},
        {folder.path(),
         "「" + folder.path().string() + "」はフォルダーです。データファイルを選んでください。"},
        {kFixtures / "utf16.csv", "ファイル「" + (kFixtures / "utf16.csv").string() +
                                      "」は UTF-16 で保存されています。UTF-8 か Shift_JIS "
                                      "で保存してください。"},
    };
    PointTable table;
    ASSERT_TRUE(loadPointFile(table, kFixtures / "ten_rows.csv", {}));
    const PointTable before = table;
    for (const auto& testCase : cases) {
        const auto loaded = loadPointFile(table, testCase.path, {});
        ASSERT_FALSE(loaded) << testCase.path;
        EXPECT_EQ(loaded.error().message(), testCase.message);
        EXPECT_TRUE(table == before) << testCase.path;
    }
    // The name is the one given, relative or not.
    ReadResult result = readPointText("t,x", "データ.csv", {});
    EXPECT_EQ(
        result.error().message(),
        "ファイル「データ.csv」の 1 行目：見出しの 4 項目がそろう前にファイルが終わっています。");
    result = readPointText("t,x,y,z\na,b,1,1", "a.csv", {});
    EXPECT_EQ(result.error().message(), "ファイル「a.csv」の 2 行目：「b」は数値ではありません。");
}

TEST(DataReaderTest, PipesAreReadOnlyWhereAsked) {
    const TemporaryFolder folder;
    const auto pipe = folder.path() / "pipe.csv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    // Refused before it is opened: with no writer, opening would wait for one.
    PointTable table;
    const auto refused = loadPointFile(table, pipe, {}, FileKinds::RegularOnly);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message(),
              "ファイル「" + pipe.string() +
                  "」は通常のファイルではありません。名前付きパイプやデバイスは開けません。");

    // Opening a pipe for writing waits until someone opens it for reading, and the other way
    // round. The writer therefore needs a thread of its own; on one thread the first of the two
    // would wait for ever.
    std::thread writer([&pipe] { std::ofstream(pipe) << "t,x,y,z\na,1,2,3\nb,4,5,6\n"; });
    const auto loaded = loadPointFile(table, pipe, {}, FileKinds::AnyReadable);
    // The join has to come before the assertion: a failing ASSERT_TRUE leaves the function, and
    // destroying a thread that hasn't been joined ends the program.
    writer.join();
    ASSERT_TRUE(loaded) << loaded.error().message();
    EXPECT_EQ(table.Count, 2);
}

// An item of 100 letters is shown as its first 40 and an ellipsis. The second check looks for 41
// in a row, so even one letter too many would be noticed.
TEST(DataReaderTest, LongItemsAreCutInTheMessage) {
    const std::string item(100, 'q');
    ReadResult result = readPointText("t,x,y,z\na," + item + ",1,1\n", "a.csv", {});
    const std::string& message = result.error().message();
    EXPECT_THAT(message, HasSubstr("「" + std::string(40, 'q') + "…」"));
    EXPECT_THAT(message, ::testing::Not(HasSubstr(std::string(41, 'q'))));
}

TEST(DataReaderTest, LoadKeepsLabelsAndReloadsTheSameTable) {
    const auto path = kFixtures / "ten_rows.csv";
    PointTable table;
    ASSERT_TRUE(loadPointFile(table, path, {}));
    // Labels are given by point number. The reload must keep both of them, or the comparison with
    // the copy below fails.
    ASSERT_TRUE(table.addLabel(2));
    ASSERT_TRUE(table.addLabel(7));
    const PointTable first = table;
    ASSERT_TRUE(loadPointFile(table, path, {}));
    EXPECT_TRUE(table == first);
    EXPECT_EQ(table.AxisName[0], "気温(8.1-16.3)");
    EXPECT_EQ(table.LabelCount(), 2);

    // A shorter file: the label list stays; the row beyond its end is listed but shown nowhere.
    const std::int64_t labelledRows[] = {table.labelRow(1), table.labelRow(2)};
    const TemporaryFolder folder;
    ASSERT_TRUE(loadPointFile(
        table, folder.write("short.csv", "t,x,y,z\na,1,2,3\nb,2,3,4\nc,3,4,5\n"), {}));
    EXPECT_EQ(table.Count, 3);
    EXPECT_EQ(table.fileValues(Axis::X).size(), 4U);
    EXPECT_EQ(table.LabelCount(), 2);
    EXPECT_EQ(table.labelRow(1), labelledRows[0]);
    EXPECT_EQ(table.labelRow(2), labelledRows[1]);
    EXPECT_EQ(table.LabelList(1), table.indexOfRow(labelledRows[0]));
    EXPECT_EQ(table.LabelList(2), 0);
    // Point 7 existed before the load and doesn't any more; asking for its label gives an empty
    // text.
    EXPECT_EQ(table.Label(7), "");
    EXPECT_EQ(table.Title, "t");
    EXPECT_FALSE(table.DateLabels);
}

// Whatever the bytes, a load gives a reason or a table of finite values in 0..1.
TEST(DataReaderTest, DamagedFilesNeverGiveNonFiniteValues) {
    // The numbers sit near the edges of double: 1e308 and -1e308 lie one digit from overflow, and
    // 1e-320 is below the smallest normal value. The letters in the alphabet below can make nan,
    // inf or a hexadecimal number, and its last bytes break UTF-8 or hint at a byte-order mark.
    const std::string base =
        "t,x,y,z\n2018/5/9,1.5,-2e300,3\n\"q,\"\"\",1e308,-1e308,0.5\nb,1e-320,7,8\n";
    const std::string alphabet = ",\"\r\n \t0123456789.eE+-naifx\x80\xEF\xFE\xFF";
    // A fixed seed makes all 3000 rounds the same in every run, and a failure prints the bytes
    // that caused it.
    std::mt19937 random(12345);
    for (int round = 0; round < 3000; ++round) {
        // Each round starts from the whole text again and makes 1 to 4 edits, each replacing,
        // adding or removing one byte. The damage thus stays small enough for the reader to get
        // past the header in many rounds, and the text can't shrink to nothing, which the
        // remainder by its size needs.
        std::string bytes = base;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int edit = 0; edit < edits; ++edit) {
            const std::size_t position = random() % bytes.size();
            const char character = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0:
                    bytes[position] = character;
                    break;
                case 1:
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(position), character);
                    break;
                default:
                    bytes.erase(position, 1);
                    break;
            }
        }
        // Even rounds drop rows with a 0 and odd rounds keep them, so both ways of filling a table
        // meet damaged input.
        const ReadResult result = readPointText(bytes, "fuzz.csv", {round % 2 == 0, 0.0});
        if (const PointTable* table = result ? &*result : nullptr) {
            for (const Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
                ASSERT_EQ(table->fileValues(axis).size(),
                          static_cast<std::size_t>(table->Count) + 1);
                for (const double value : coordinates(*table, axis)) {
                    // This also catches a value that is not a number, since each comparison with
                    // one is false.
                    ASSERT_TRUE(value >= 0.0 && value <= 1.0) << bytes;
                }
            }
        } else {
            const std::string& message = result.error().message();
            ASSERT_THAT(message, HasSubstr("fuzz.csv")) << bytes;
            ASSERT_EQ(message.find_first_of("\r\n"), std::string::npos) << bytes;
        }
    }
}

}  // namespace
}  // namespace quelmora

namespace quelmora {
namespace {

// A data file of every form the reader takes, and some it refuses: quoted labels holding
// commas, quotes and line ends, Japanese text, blanks, blank lines, CR LF, CR and LF, points
// that span lines, several points on a line, number forms that the shortcuts leave to the full
// reading, and now and then a byte-order mark, a comma at the end or one fault.
std::string generatedFile(std::uint32_t seed, std::size_t bytes) {
    // Everything random comes from this one generator, so the seed and the size alone settle the
    // file.
    std::mt19937 random(seed);
    const auto pick = [&random](const auto& choices) {
        return choices[random() % std::size(choices)];
    };
    const char* const labels[] = {"2018/04/01",
                                  "\"a,b\"",
                                  "\"two\nlines\"",
                                  "\"say \"\"hi\"\"\"",
                                  "東京",
                                  "  ｵｵｻｶ ",
                                  "",
                                  "\"\r\n\"",
                                  "p",
                                  "𝄞"};
    const char* const numbers[] = {"12.5", "-0.25",       "3",  "",    " 7 ",    "1e3",  "\"4\"",
                                   "0",    "123456789.5", ".5", "-7.", "2.5E-3", "99999"};
    const char* const ends[] = {"\n", "\r\n", "\r", "\n\n", "\r\n  \r\n"};
    // About one file in four starts with a UTF-8 byte-order mark, which must not become a part of
    // the title.
    std::string text = random() % 4 == 0 ? "\xEF\xBB\xBF" : "";
    text += "表題,\"x, 気温\",y,z\r\n";
    while (text.size() < bytes) {
        text += pick(labels);
        for (int number = 0; number < 3; ++number) {
            // A point now and then spans lines (not after its label: an empty label alone
            // would be a blank line).
            if (number > 0 && random() % 23 == 0) {
                // A line end stands in for the comma here, and the number after it is 1. The point
                // stays whole because line ends separate items just as commas do.
                text += "\n1";
            } else {
                text += ",";
                text += pick(numbers);
            }
        }
        // Now and then a comma ends the point in place of a line end, which puts the next point on
        // the same line.
        text += random() % 17 == 0 ? "," : pick(ends);
    }
    // Four of the six outcomes add a fault: a stray item that shifts all those after it, a lone
    // quote, a byte that UTF-8 doesn't allow, or a last point with two numbers. The first two may
    // land inside a quoted label and do no harm, so the reader may still take such a file.
    switch (random() % 6) {
        case 0:
            text.insert(random() % text.size(), "abc,");
            break;
        case 1:
            text.insert(random() % text.size(), "\"");
            break;
        case 2:
            text.insert(random() % text.size(), 1, '\xFF');
            break;
        case 3:
            text += "a,1,2,";
            break;
        default:
            break;
    }
    return text;
}

// Gives loads and refusals a common form for comparison, with the reason and its line in the text
// of a refusal. A table is told by its count only; the tests compare the tables themselves as
// well.
std::string describe(const ReadResult& result) {
    if (!result) {
        return "error: " + result.error().message();
    }
    const auto& table = result.value();
    return "table of " + std::to_string(table.Count) + " points";
}

// However the work is divided, into pieces read one after another and segments parsed by
// several threads, the result is the one-thread result, reason and line included.
TEST(DataReaderTest, SplitReadsMatchTheOneThreadRead) {
    const ReaderOptions whole = test::oneThreadRead();
    std::vector<ReaderOptions> splits = test::splitReads();
    splits.push_back({2, 1000, 100, std::nullopt});
    int failures = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        const std::string text = generatedFile(seed, 6000 + seed * 500);
        const Exclusion exclusion{seed % 3 != 0, seed % 5 == 0 ? 3.0 : 0.0};
        // The one-thread read is the measure for all the split ones. Seeds 3, 6, 9 and 12 keep
        // every value, seeds 5 and 10 drop rows with a 3, and the rest drop rows with a 0, so
        // dropped rows fall on both sides of the cuts.
        const ReadResult expected = readPointText(text, "gen.csv", exclusion, whole);
        failures += !expected ? 1 : 0;
        for (const ReaderOptions& split : splits) {
            const ReadResult result = readPointText(text, "gen.csv", exclusion, split);
            const std::string where =
                "seed " + std::to_string(seed) + ", pieces of " + std::to_string(split.pieceBytes);
            ASSERT_EQ(describe(result), describe(expected)) << where;
            if (result) {
                ASSERT_TRUE(*result == expected.value()) << where;
            } else {
                // The message has been compared already; the kind is held separately and needs its
                // own check.
                ASSERT_EQ(result.error().kind, expected.error().kind);
            }
        }
    }
    // Both loads and refusals were compared.
    EXPECT_GT(failures, 2);
    EXPECT_LT(failures, 10);
}

// A byte that is not UTF-8 is told on its own line, whether it lies in the first piece, in one
// that was read while the threads parsed the piece before it, or after a label longer than a
// piece.
TEST(DataReaderTest, AnUndecodableByteIsToldOnItsLineHoweverThePiecesFall) {
    struct Case {
        const char* name;
        int badLine;            ///< the line of the bad byte, the header's being line 1
        std::size_t longLabel;  ///< bytes of a quoted label on the line before it, if any
    };
    const Case cases[] = {
        {"InTheFirstPiece", 3, 0},
        {"FarOn", 2345, 0},
        {"OnTheLastLine", 4001, 0},
        {"AfterALabelLongerThanAPiece", 3000, 70000},
    };
    // Besides the shared splits there are two further ones and the reader's own defaults, so the
    // line must come out right in ordinary use too.
    std::vector<ReaderOptions> splits = test::splitReads();
    splits.push_back({4, 1000, 100, std::nullopt});
    splits.push_back({2, 1 << 16, 1 << 10, std::nullopt});
    splits.push_back(ReaderOptions{});
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        std::string text = "観測,気温,湿度,日照\n";
        for (int line = 2; line <= 4001; ++line) {
            // The long label goes on the line before the bad byte. Its 70000 bytes are more than
            // 65536, the 1 << 16 used in one of the splits above, and it holds no line end, so the
            // line count must not depend on finding one in each piece.
            if (line + 1 == testCase.badLine && testCase.longLabel > 0) {
                text += "\"" + std::string(testCase.longLabel, 'a') + "\",1,2,3\n";
            } else {
                text +=
                    (line == testCase.badLine ? "b\xFF" : "r") + std::to_string(line) + ",1,2,3\n";
            }
        }
        const std::string expected = "ファイル「a.csv」の " + std::to_string(testCase.badLine) +
                                     " 行目：UTF-8 として読めない文字があります。";
        for (const ReaderOptions& split : splits) {
            const ReadResult result = readPointText(text, "a.csv", {}, split);
            ASSERT_FALSE(result) << "pieces of " << split.pieceBytes;
            EXPECT_EQ(result.error().message(), expected) << "pieces of " << split.pieceBytes;
        }
    }
}

// Labels are held in blocks of 65536 points; they read the same across the blocks' edges,
// whether the table is filled by a load or one point at a time.
TEST(DataReaderTest, LabelsReadAcrossTheirBlocks) {
    std::string text = "t,x,y,z\n";
    PointTable byHand;
    // The same points go into a text and, through appendRow, into a second table. Labels are seven
    // times the row, so a label can't pass by accident for its row or point number.
    for (int row = 1; row <= 140000; ++row) {
        const std::string label = "p" + std::to_string(row * 7);
        text += label + ",1," + std::to_string(row) + ",2\n";
        byHand.appendRow(row, label, 1.0, row, 2.0);
    }
    ReaderOptions split;
    split.threads = 3;
    split.segmentBytes = 1;
    // The text is more than two million bytes long, so pieces of this size cut it into several,
    // and the blocks of labels are filled from different pieces.
    split.pieceBytes = 300000;
    ReadResult result = readPointText(text, "many.csv", kExclusionOff, split);
    ASSERT_TRUE(result) << describe(result);
    const auto& table = result.value();
    ASSERT_EQ(table.Count, byHand.Count);
    // The numbers stand on both sides of 65536 and 131072, the ends of the first two blocks, and
    // include the first and the last point. A slip by one at a block's edge would show up as the
    // neighbour's label.
    for (const int index : {1, 65535, 65536, 65537, 131071, 131072, 131073, 140000}) {
        EXPECT_EQ(table.Label(index), "p" + std::to_string(index * 7)) << index;
        EXPECT_EQ(table.Label(index), byHand.Label(index)) << index;
        EXPECT_EQ(table.Row(index), index);
        EXPECT_EQ(table.fileY(index), index);
    }
    EXPECT_EQ(table.Label(140001), "");
}

// A row dropped deep in a file split among threads and pieces leaves the points before it on
// their own rows and moves those after it on by one.
TEST(DataReaderTest, PointsKeepTheirRowsAroundALateDroppedRow) {
    // The dropped row lies past 65536, so points beyond the first block of labels have to move up,
    // while all points before it keep the plain rule that point and row are equal.
    constexpr int kRows = 120000;
    constexpr int kDropped = 100001;
    std::string text = "t,x,y,z\n";
    for (int row = 1; row <= kRows; ++row) {
        // This row's x is 0, which the default exclusion drops; its other two values are ordinary.
        text += "p" + std::to_string(row) + (row == kDropped ? ",0,1,2\n" : ",1,2,3\n");
    }
    ReaderOptions split;
    split.threads = 3;
    split.segmentBytes = 1;
    split.pieceBytes = 200000;
    const ReadResult result = readPointText(text, "late.csv", Exclusion{}, split);
    ASSERT_TRUE(result) << describe(result);
    const PointTable& table = result.value();
    ASSERT_EQ(table.Count, kRows - 1);
    for (const int index : {1, 2, 65536, kDropped - 1, kDropped, kDropped + 1, kRows - 1}) {
        // Point 100000 is still on row 100000, but point 100001 is on row 100002, because row
        // 100001 gave none. indexOfRow must lead back to the same point, and for the dropped row
        // itself it gives 0.
        const int row = index < kDropped ? index : index + 1;
        EXPECT_EQ(table.Row(index), row) << index;
        EXPECT_EQ(table.Label(index), "p" + std::to_string(row)) << index;
        EXPECT_EQ(table.indexOfRow(row), index) << index;
    }
    EXPECT_EQ(table.indexOfRow(kDropped), 0);
}

// Told of each piece; stops when asked, at the next piece or within a long one.
class RecordingObserver : public LoadObserver {
public:
    // The number tells which question is answered with yes, counted from 1. As the count goes up
    // before it is compared, 0 never matches and the observer lets the load run to its end.
    explicit RecordingObserver(int stopAtQuestion) : m_stopAtQuestion(stopAtQuestion) {}

    // Progress may stand still but not go back, in bytes or in rows. The latest values are kept
    // for the test to compare with the file's size and row count after the load.
    void progressed(std::uint64_t bytesDone, std::uint64_t bytesTotal, std::int64_t rows) override {
        EXPECT_GE(bytesDone, m_lastBytes);
        EXPECT_GE(rows, m_lastRows);
        m_lastBytes = bytesDone;
        m_lastRows = rows;
        m_total = bytesTotal;
        ++m_reports;
    }
    // Says yes once only: a reader that asked again after it would get a no. The test compares
    // m_questions with the chosen number afterwards, which shows that the reader stopped at the
    // first yes and asked nothing more.
    bool stopRequested() override { return ++m_questions == m_stopAtQuestion; }

    std::uint64_t m_lastBytes = 0;
    std::int64_t m_lastRows = 0;
    std::uint64_t m_total = 0;
    int m_reports = 0;
    int m_questions = 0;

private:
    int m_stopAtQuestion;
};

TEST(DataReaderTest, TellsTheProgressAndStopsWhenAsked) {
    const TemporaryFolder folder;
    std::string text = "t,x,y,z\n";
    for (int row = 1; row <= 200000; ++row) {
        text += "r" + std::to_string(row) + ",1,2,3\n";
    }
    const auto path = folder.write("rows.csv", text);
    ReaderOptions pieces;
    // The text has 2688903 bytes, which makes 41 whole pieces of 65536 and a rest of 1927. More
    // than 41 reports are expected below, so the rest must be reported too.
    pieces.pieceBytes = 64 << 10;

    RecordingObserver watching(0);
    ReadResult result = readPointFile(path, {}, FileKinds::RegularOnly, &watching, pieces);
    ASSERT_TRUE(result) << describe(result);
    EXPECT_EQ(watching.m_total, text.size());
    EXPECT_EQ(watching.m_lastBytes, text.size());
    EXPECT_EQ(watching.m_lastRows, 200000);
    EXPECT_GT(watching.m_reports, static_cast<int>(text.size() / (64 << 10)));

    // Asked between pieces, and within a piece of many points read by one thread.
    ReaderOptions onePiece;
    onePiece.threads = 1;
    // A piece of 16 MiB holds the whole text of under 3 MiB, and there is one thread. The second
    // question can then only come while that piece is being worked on, which shows that a long
    // piece can be stopped from within.
    onePiece.pieceBytes = std::size_t{1} << 24U;
    for (const auto& [options, question] : {std::pair{pieces, 3}, std::pair{onePiece, 2}}) {
        PointTable table;
        ASSERT_TRUE(loadPointFile(table, kFixtures / "ten_rows.csv", {}));
        const PointTable before = table;
        RecordingObserver stopping(question);
        ReadResult stopped = readPointFile(path, {}, FileKinds::RegularOnly, &stopping, options);
        ASSERT_FALSE(stopped) << describe(stopped);
        EXPECT_EQ(stopped.error().kind, ReadErrorKind::Cancelled);
        EXPECT_EQ(stopped.error().message(),
                  "ファイル「" + path.string() + "」の読み込みを取り消しました。");
        EXPECT_EQ(stopping.m_questions, question);

        // The same stop through loadPointFile, with the reader's default options. The table was
        // filled before from another file and has to come through a cancelled load as it was.
        RecordingObserver stoppingLoad(2);
        const auto loaded = loadPointFile(table, path, {}, FileKinds::RegularOnly, &stoppingLoad);
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error().kind, ReadErrorKind::Cancelled);
        EXPECT_TRUE(table == before);
    }
}

TEST(DataReaderTest, RefusesATableBeyondTheMemory) {
    std::string rows = "t,x,y,z\n";
    while (rows.size() < (std::size_t{8} << 20U)) {
        rows += "2018/04/01,12.5,60,7.25\n";
    }
    ReaderOptions small;
    // Pieces of 256 KiB against a limit of 4 MiB. The file of 8 MiB is refused with an estimate of
    // what it would need, between 10.0 and 19.9 MiB, and MatchesRegex holds the pattern against
    // the whole message, not a part.
    small.pieceBytes = 256 << 10;
    small.availableMemory = std::uint64_t{4} << 20U;
    ReadResult refused = readPointText(rows, "big.csv", {}, small);
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().message(),
                ::testing::MatchesRegex("ファイル「big\\.csv」は大きすぎます。8\\.0 MiB "
                                        "のこのファイルを読み込むには約 1[0-9]\\.[0-9] MiB "
                                        "のメモリーが要りますが、使えるのは 4\\.0 MiB です。"));

    // A start that shows no points tells nothing of the rest: the table is refused where it
    // outgrows the memory.
    std::string dropped = "t,x,y,z\n";
    // One MiB of rows that are all dropped fills the first four pieces, so an estimate made from
    // the start of the file finds no points to reckon with.
    while (dropped.size() < (std::size_t{1} << 20U)) {
        dropped += "a,0,0,0\n";
    }
    // The first 8 bytes of rows are its header line; they are cut off because the text before has
    // one already, and a second header would be read as a point with bad numbers.
    refused = readPointText(dropped + rows.substr(8), "late.csv", {}, small);
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().message(),
                HasSubstr("ファイル「late.csv」は大きすぎます。読み込んだ "));
    EXPECT_THAT(refused.error().message(), HasSubstr("使えるのは 4.0 MiB です。"));

    // Lines that hold no points need no room.
    ReaderOptions tight;
    tight.availableMemory = std::uint64_t{16} << 20U;

    // One giant item is held within the memory while its text grows, long before it is whole.
    refused = readPointText("t,x,y,z\n" + std::string(std::size_t{48} << 20U, 'g') + ",1,2,3\n",
                            "giant.csv", {}, tight);
    // The item alone is three times the limit of 16 MiB. The message tells how much had been read,
    // and it must not be 48.0 MiB: the refusal has to come while the item is still growing.
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().message(),
                HasSubstr("ファイル「giant.csv」は大きすぎます。読み込んだ "));
    EXPECT_THAT(refused.error().message(), HasSubstr("使えるのは 16.0 MiB です。"));
    EXPECT_THAT(refused.error().message(), ::testing::Not(HasSubstr("読み込んだ 48.0 MiB")));
    const ReadResult blank = readPointText("t,x,y,z\n" + std::string(std::size_t{64} << 20U, '\n'),
                                           "blank.csv", {}, tight);
    // These 64 MiB are four times the limit and still load, with no points, so the limit is held
    // against what the table needs and not against the length of the text.
    ASSERT_TRUE(blank) << describe(blank);
    EXPECT_EQ(blank.value().Count, 0);
}

}  // namespace
}  // namespace quelmora
