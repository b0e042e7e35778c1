/*
 * Checks how ItemScanner splits comma-separated text into items with their line numbers. One table
 * drives next() to its end and compares the items, the final status and the state left behind.
 * Other tests cover the separator flag and the life of the text an item views. The last one reads
 * the same generated text twice, with and without the shortcuts nextPlainLine and nextPlainNumber,
 * and demands identical points.
 */
#include "reading/item_scanner.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "reading/number_item.h"

namespace quelmora {
namespace {

// An item as the test writes it: its text and its line.
struct Scanned {
    std::string text;
    std::int64_t line = 0;
    friend bool operator==(const Scanned&, const Scanned&) = default;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print items when a
// comparison fails.
void PrintTo(const Scanned& item, std::ostream* os) {
    *os << "\"" << item.text << "\"@" << item.line;
}

struct ScanCase {
    const char* name;
    std::string text;
    ScanState start;
    std::vector<Scanned> items;
    ScanStatus last;  // what ends the scan
    ScanState end;    // where it ends (for End)
};

// Runs the scanner until something other than an item comes back and leaves that status in last.
// The scanner belongs to the caller, who can then ask it where it stopped.
std::vector<Scanned> scanAll(const ScanCase& testCase, ScanStatus& last, ItemScanner& scanner) {
    std::vector<Scanned> items;
    std::string scratch;
    Item item;
    while ((last = scanner.next(item, scratch)) == ScanStatus::Item) {
        // The text is copied because the item only views it, and that view may lie in scratch,
        // which a later call can rewrite.
        items.push_back({std::string(item.text), item.line});
    }
    if (last == ScanStatus::UnclosedQuote) {
        items.push_back({"<unclosed>", item.line});
    }
    (void)testCase;
    return items;
}

TEST(ItemScannerTest, SplitsTextIntoItemsWithTheirLines) {
    const ScanCase cases[] = {
        {"rows",
         "a,1,2,3\nb,4,5,6\n",
         {},
         {{"a", 1}, {"1", 1}, {"2", 1}, {"3", 1}, {"b", 2}, {"4", 2}, {"5", 2}, {"6", 2}},
         ScanStatus::End,
         {3, false}},
        {"CR LF, CR and LF",
         "a,b\r\nc\rd\ne",
         {},
         {{"a", 1}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 4}},
         ScanStatus::End,
         {4, false}},
        {"blank lines hold no items",
         "\n\n  a\n\t\n\r\nb",
         {},
         {{"a", 3}, {"b", 6}},
         ScanStatus::End,
         {6, false}},
        {"blanks around items",
         " a b ,\tc\t",
         {},
         {{"a b", 1}, {"c", 1}},
         ScanStatus::End,
         {1, false}},
        {"empty items",
         "a,,b\n,\nc",
         {},
         {{"a", 1}, {"", 1}, {"b", 1}, {"", 2}, {"", 2}, {"c", 3}},
         ScanStatus::End,
         {3, false}},
        {"comma before a line end",
         "a,\nb",
         {},
         {{"a", 1}, {"", 1}, {"b", 2}},
         ScanStatus::End,
         {2, false}},
        // The end stays after the comma, so that text that follows it can still make an item.
        {"trailing comma ends the items",
         "a,b,\r\n  \n",
         {},
         {{"a", 1}, {"b", 1}},
         ScanStatus::End,
         {1, true}},
        {"quoted commas and line ends",
         "\"a,b\",\"c\nd\",e\n\"f\r\ng\"",
         {},
         {{"a,b", 1}, {"c\nd", 1}, {"e", 2}, {"f\r\ng", 3}},
         ScanStatus::End,
         {4, false}},
        {"doubled quotes",
         "\"say \"\"hi\"\"\",\"\"\"\"",
         {},
         {{"say \"hi\"", 1}, {"\"", 1}},
         ScanStatus::End,
         {1, false}},
        {"text after the closing quote",
         "\"ab\" cd ,e",
         {},
         {{"ab cd", 1}, {"e", 1}},
         ScanStatus::End,
         {1, false}},
        {"quote inside an unquoted item",
         "a\"b,c",
         {},
         {{"a\"b", 1}, {"c", 1}},
         ScanStatus::End,
         {1, false}},
        {"lone CR inside quotes",
         "\"a\r\",b",
         {},
         {{"a\r", 1}, {"b", 2}},
         ScanStatus::End,
         {2, false}},
        {"unclosed quote",
         "a\nb,\"c\nd",
         {},
         {{"a", 1}, {"b", 2}, {"<unclosed>", 2}},
         ScanStatus::UnclosedQuote,
         {}},
        {"starting after a comma",
         "\nb",
         {5, true},
         {{"", 5}, {"b", 6}},
         ScanStatus::End,
         {6, false}},
        {"starting on a later line",
         "x\n\ny",
         {10, false},
         {{"x", 10}, {"y", 12}},
         ScanStatus::End,
         {12, false}},
        {"nothing", "", {}, {}, ScanStatus::End, {1, false}},
    };
    for (const ScanCase& testCase : cases) {
        ItemScanner scanner(testCase.text, testCase.start);
        ScanStatus last = ScanStatus::Item;
        // This call has to come first: it sets last and moves the scanner to the place whose state
        // is checked below.
        EXPECT_EQ(scanAll(testCase, last, scanner), testCase.items) << testCase.name;
        EXPECT_EQ(last, testCase.last) << testCase.name;
        if (last == ScanStatus::End) {
            EXPECT_EQ(scanner.state(), testCase.end) << testCase.name;
        }
    }
}

TEST(ItemScannerTest, TellsWhetherASeparatorEndedTheItem) {
    struct SeparatedCase {
        const char* text;
        bool separated;
    };
    // Only a comma or line end counts as a separator. An item that stops because the text runs out
    // is not separated, even when its closing quote has been seen.
    const SeparatedCase cases[] = {
        {"a,", true}, {"a\n", true}, {"a", false}, {"\"a\"", false}, {"\"a\" b", false},
    };
    for (const SeparatedCase& testCase : cases) {
        ItemScanner scanner(testCase.text);
        std::string scratch;
        Item item;
        ASSERT_EQ(scanner.next(item, scratch), ScanStatus::Item) << testCase.text;
        EXPECT_EQ(item.separated, testCase.separated) << testCase.text;
    }
}

// An unclosed quote after a rewritten item may have rebuilt the scratch text that item's view
// was in: the unclosed item holds no view of it.
TEST(ItemScannerTest, AnUnclosedQuoteHoldsNoTextOfTheItemBefore) {
    for (const char* rewritten : {"\"1\"000", "\"1\"\"5\""}) {
        SCOPED_TRACE(rewritten);
        // Over 4096 characters followed by a doubled quote make the scanner rewrite a text far
        // longer than the first item, so scratch has to grow and its old buffer may be freed.
        const std::string text = std::string(rewritten) + ",\"" + std::string(4096, 'a') + "\"\"b";
        ItemScanner scanner(text);
        std::string scratch;
        Item item;
        ASSERT_EQ(scanner.next(item, scratch), ScanStatus::Item);
        // Makes sure the first item really is viewed in scratch. If it pointed into the source
        // text, the checks below would prove nothing about a stale view.
        ASSERT_EQ(item.text.data(), scratch.data());
        ASSERT_EQ(scanner.next(item, scratch), ScanStatus::UnclosedQuote);
        EXPECT_TRUE(item.text.empty());
        EXPECT_EQ(item.line, 1);
    }
}

// A point read through the shortcuts, or through next() and readNumberItem alone.
struct ReadPoint {
    std::string label;
    std::array<double, 3> values{};
    std::int64_t line = 0;
    // Comparing doubles with == would let -0.0 pass for 0.0, a mix-up that the number "-0" in the
    // generated text is able to reveal.
    bool operator==(const ReadPoint& other) const {
        // Bit for bit: the shortcuts must give the very doubles the full reading gives.
        return label == other.label && line == other.line &&
               std::bit_cast<std::array<std::uint64_t, 3>>(values) ==
                   std::bit_cast<std::array<std::uint64_t, 3>>(other.values);
    }
};

void PrintTo(const ReadPoint& point, std::ostream* os) {
    *os << point.label << "@" << point.line << " " << point.values[0] << " " << point.values[1]
        << " " << point.values[2];
}

// Reads four items per point: a label and three numbers. With shortcuts on, it first tries a whole
// line, then each number by itself, and falls back to next() whenever a shortcut declines.
std::vector<ReadPoint> readPoints(std::string_view text, bool shortcuts, ScanState& end) {
    ItemScanner scanner(text);
    std::vector<ReadPoint> points;
    std::string scratch;
    Item item;
    while (true) {
        ReadPoint point;
        PlainLine plain;
        // The fallback relies on a declined shortcut leaving the scanner where it was, since
        // next() then reads the same text from its start.
        if (shortcuts && scanner.nextPlainLine(plain)) {
            points.push_back({std::string(plain.label), plain.values, plain.line});
            continue;
        }
        if (scanner.next(item, scratch) != ScanStatus::Item) {
            break;
        }
        point.label = item.text;
        point.line = item.line;
        for (double& value : point.values) {
            std::int64_t line = 0;
            if (shortcuts && scanner.nextPlainNumber(value, line)) {
                continue;
            }
            // next() must succeed before item.text is read as a number. Either failure ends in the
            // same marker value, so both readings have to fail on the same items to compare equal.
            if (scanner.next(item, scratch) != ScanStatus::Item ||
                readNumberItem(item.text, value) != NumberStatus::Ok) {
                value = -12345.0;  // stands for a number that does not read
            }
        }
        points.push_back(point);
    }
    end = scanner.state();
    return points;
}

// Lines of every form the shortcuts take or must leave to next(): whatever they take, they read
// as next() and readNumberItem do.
TEST(ItemScannerTest, ShortcutsReadAsTheFullScan) {
    const std::vector<std::string> labels = {"2018/04/01",
                                             "",
                                             "a b",
                                             "\"q,\"\"\"",
                                             "東京",
                                             " pad",
                                             "pad\t",
                                             "x\ty",
                                             "2018/04/01 12:00",
                                             "a\"b",
                                             "label-with-a-rather-long-text"};
    // Pairs such as 12345678 and 123456789 differ by a single digit, to catch a shortcut that goes
    // wrong as numbers grow longer. 9007199254740993 is 2^53 + 1, which no double holds exactly,
    // so it also tests rounding.
    const std::vector<std::string> numbers = {"0",
                                              "-0",
                                              "12.5",
                                              ".5",
                                              "5.",
                                              "+7",
                                              "-3.75",
                                              "12345678",
                                              "123456789",
                                              "0.12345678",
                                              "0.123456789",
                                              "99999999.99999999",
                                              "1e5",
                                              "2.5E-3",
                                              "",
                                              " 4 ",
                                              "\"6\"",
                                              "1.2.3",
                                              "abc",
                                              "-",
                                              ".",
                                              "9007199254740993",
                                              "1e-400",
                                              "00000001.5"};
    // The ending ",\n" adds a fifth, empty item to its line. As points are taken four items at a
    // time, that item becomes the next point's label and later points straddle lines, which the
    // shortcuts must handle too.
    const std::vector<std::string> ends = {"\n", "\r\n", "\r", ",\n"};
    // The fixed seed and plain modulo indexing give the same text on every run and every standard
    // library, so a failure can be repeated.
    std::mt19937 random(2024);
    std::string text;
    while (text.size() < 200000) {
        text += labels[random() % labels.size()];
        for (int number = 0; number < 3; ++number) {
            text += ',';
            text += numbers[random() % numbers.size()];
        }
        text += ends[random() % ends.size()];
    }
    ScanState fullEnd;
    ScanState shortEnd;
    const std::vector<ReadPoint> full = readPoints(text, false, fullEnd);
    const std::vector<ReadPoint> shortcut = readPoints(text, true, shortEnd);
    // The sizes must match before the loop, which uses one index for both vectors.
    ASSERT_EQ(shortcut.size(), full.size());
    for (std::size_t point = 0; point < full.size(); ++point) {
        ASSERT_EQ(shortcut[point], full[point]) << "point " << point;
    }
    EXPECT_EQ(shortEnd, fullEnd);
}

}  // namespace
}  // namespace quelmora
