/*
 * Checks how chosen columns of a wider file become a point table of a label and three numbers.
 * Most tests pass a file as a string through readColumns, which turns a column text into a
 * ColumnChoice, sets its separator and calls readPointText; the outcome is then compared by
 * message, labels, counts or whole table. The tables expected come from three sources: a plain
 * four-column read, values written out in a case list, or a one-thread read of a generated file.
 * Points count from 1, and rows lost to a missing value are counted apart from rows lost to the
 * exclusion value.
 */
#include "data/column_choice.h"
#include "data/data_reader.h"
#include "reading/reader_options.h"
#include "split_reads.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace quelmora {
namespace {

using ::testing::HasSubstr;

// With the first member false, the 0.0 beside it drops nothing: row i of the missing-value test,
// whose x is 0, stays in the table read with this setting.
constexpr Exclusion kExclusionOff{false, 0.0};

// A text that doesn't parse is recorded as a failure without ending the test, so the function
// still has to return something: value_or gives a default choice instead of reading an empty
// optional.
ColumnChoice choice(const char* text) {
    const std::optional<ColumnChoice> parsed = parseColumnChoice(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(ColumnChoice{});
}

// A separator of 0 leaves the reader to tell it from the header line, as the semicolon and tab
// cases rely on; another character settles it beforehand. The file name is fixed because the fault
// tests look for 「cols.csv」 in the messages.
ReadResult readColumns(std::string_view text, const char* columns,
                       const Exclusion& exclusion = kExclusionOff, char separator = 0) {
    ColumnChoice chosen = choice(columns);
    chosen.separator = separator;
    return readPointText(text, "cols.csv", exclusion, chosen);
}

// Puts either outcome into one string, so that comparing two results also compares success with
// failure, and a mismatch prints the reader's message. Two equal strings mean that both hold a
// table or both hold an error. For tables the text tells only the count, so callers compare the
// tables themselves afterwards.
std::string describe(const ReadResult& result) {
    return result ? "table of " + std::to_string(result->Count) + " points"
                  : "error: " + result.error().message();
}

// Point numbers run from 1 to Count inclusive. Each label is copied into a string of its own,
// which lets a test compare the list with a vector of literals.
std::vector<std::string> labelsOf(const PointTable& table) {
    std::vector<std::string> labels;
    for (int index = 1; index <= table.Count; ++index) {
        labels.emplace_back(table.Label(index));
    }
    return labels;
}

// The four items are label, x, y and z in that order. Blanks around an item go, so " 1, 3 ,4,6"
// gives "1" and {"3", "4", "6"}. A "-" stands for no column, but only in the first place: there it
// gives an empty label name, while "a,-,c,d" is refused, as is an empty item.
TEST(ColumnChoiceTest, ReadsFourColumnsOrNothing) {
    struct Case {
        const char* name;
        const char* text;
        std::optional<ColumnChoice> expected;
    };
    const Case cases[] = {
        {"names", "name,lon,lat,alt", ColumnChoice{"name", {"lon", "lat", "alt"}}},
        {"numbers and blanks", " 1, 3 ,4,6", ColumnChoice{"1", {"3", "4", "6"}}},
        {"no label column", "-,2,3,4", ColumnChoice{"", {"2", "3", "4"}}},
        {"three columns", "a,b,c", std::nullopt},
        {"five columns", "a,b,c,d,e", std::nullopt},
        {"empty column", "a,,c,d", std::nullopt},
        {"no x column", "a,-,c,d", std::nullopt},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(parseColumnChoice(row.text), row.expected);
    }
}

// The four-column file whose points the six-column files below hold.
const std::string kFourColumns =
    "station,lon,lat,alt\n"
    "\"Mt, North\",139.5,35.25,1200\n"
    "47807,130.375,33.5,2.5\n"
    "\"two\nlines\",-1e-3,0,7\n";

// The plain four-item read sets the table expected, and each case holds the same three points in
// another layout. The test therefore shows that the layout leaves no trace in what PointTable's
// comparison looks at.
TEST(ColumnReadingTest, ChosenColumnsGiveTheFourColumnFilesTable) {
    const ReadResult expected = readPointText(kFourColumns, "cols.csv", kExclusionOff);
    ASSERT_TRUE(expected) << expected.error().message();
    struct Case {
        const char* name;
        std::string text;
        const char* columns;
        char separator = 0;
    };
    // The columns not chosen carry the awkward content: a quoted note with a comma and doubled
    // quotes, and an empty one. A reader that skipped them without following the quotes would
    // count the comma inside "a ""b"", c" as a separator and take every later column from the
    // wrong place.
    const std::string six =
        "id,station,note,lon,lat,alt\n"
        "1,\"Mt, North\",\"a \"\"b\"\", c\",139.5,35.25,1200\n"
        "2,47807,,130.375,33.5,2.5\n"
        "3,\"two\nlines\",x,-1e-3,0,7\n";
    // Column numbers count from 1 over all the columns of the file: in id, station, note, lon,
    // lat, alt the choice "2,4,5,6" is station, lon, lat and alt. Names and numbers may be mixed,
    // so "station,2,lat,alt" takes lon by its place. In the files split at semicolons 139,5 has to
    // read as 139.5, or the tables would differ.
    const Case cases[] = {
        {"by names", six, "station,lon,lat,alt"},
        {"by numbers", six, "2,4,5,6"},
        {"names and numbers mixed", six, "station,4,lat,6"},
        {"columns in another order",
         "alt,lat,station,lon\n1200,35.25,\"Mt, North\",139.5\n2.5,33.5,47807,130.375\n"
         "7,0,\"two\nlines\",-1e-3\n",
         "station,lon,lat,alt"},
        {"longer rows than the header",
         "station,lon,lat,alt\n\"Mt, North\",139.5,35.25,1200,extra\n47807,130.375,33.5,2.5\n"
         "\"two\nlines\",-1e-3,0,7,a,b,c\n",
         "station,lon,lat,alt"},
        {"comment lines and blank lines",
         "# exported 2026-12-01\n  # units: degrees\nstation,lon,lat,alt\n\n"
         "\"Mt, North\",139.5,35.25,1200\n# a note\n47807,130.375,33.5,2.5\r\n"
         "\"two\nlines\",-1e-3,0,7",
         "station,lon,lat,alt"},
        {"the same file as four columns", kFourColumns, "station,lon,lat,alt"},
        {"semicolons and decimal commas",
         "id;\"station\";\"a, b\";lon;lat;alt\n1;\"Mt, North\";x;139,5;35,25;1200\n"
         "2;47807;;130,375;\"33,5\";2,5\n3;\"two\nlines\";x,y;-1e-3;0;7\n",
         "station,lon,lat,alt"},
        {"tabs",
         "id\tstation\tnote\tlon\tlat\talt\n1\tMt, North\t\t139.5\t35.25\t1200\n"
         "2\t47807\t\t130.375\t33.5\t2.5\n3\t\"two\nlines\"\t \t-1e-3\t0\t7\n",
         "station,lon,lat,alt"},
        {"a semicolon asked for",
         "station;lon;lat;alt;a,b,c,d\n\"Mt, North\";139,5;35,25;1200;x\n47807;130,375;33,5;2,5\n"
         "\"two\nlines\";-1e-3;0;7;y\n",
         "station,2,lat,alt", ';'},
        {"a comma asked for", kFourColumns, "station,lon,lat,alt", ','},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const ReadResult result = readColumns(row.text, row.columns, kExclusionOff, row.separator);
        // The texts are compared before the tables. As expected holds a table, equal texts mean
        // that result holds one too, which the dereferences below need.
        ASSERT_EQ(describe(result), describe(expected));
        EXPECT_TRUE(*result == *expected);
        // Checks the labels against literals as well, since the comparison above would also pass
        // if both reads got a label wrong in the same way.
        EXPECT_EQ(labelsOf(*result),
                  (std::vector<std::string>{"Mt, North", "47807", "two\nlines"}));
    }
}

// The separator expected is the one found most often outside quotes. "a,b;c,d" has two commas
// against one semicolon and gives the comma; in "\"a,b,c\";d;e" the quoted commas don't count,
// which leaves two semicolons. A line of one item falls back to the comma. A separator given as
// text may be the word tab, and one that the reader doesn't take gives nothing.
TEST(ColumnChoiceTest, TheHeaderLineTellsTheSeparator) {
    struct Case {
        const char* name;
        const char* line;
        char separator;
    };
    const Case cases[] = {
        {"commas", "a,b;c,d", ','},  {"semicolons", "a;b;c,d", ';'},
        {"tabs", "a\tb\tc;d", '\t'}, {"commas inside quotes", "\"a,b,c\";d;e", ';'},
        {"one item", "abc", ','},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(separatorOfLine(row.line), row.separator);
    }
    EXPECT_EQ(parseSeparator("tab"), '\t');
    EXPECT_EQ(parseSeparator(";"), ';');
    EXPECT_EQ(parseSeparator("|"), std::nullopt);
}

TEST(ColumnReadingTest, AHeaderlessFileKeepsItsFirstRow) {
    const ReadResult result = readColumns("# log\na,5.6,51,2.3\nb,6,52,2\n", "1,2,3,4");
    ASSERT_TRUE(result) << result.error().message();
    EXPECT_EQ(labelsOf(*result), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(result->AxisName[0], "列2(5.6-6)");
    EXPECT_EQ(result->AxisName[1], "列3(51-52)");
    EXPECT_EQ(result->AxisName[2], "列4(2-2.3)");
    EXPECT_EQ(result->Row(1), 1);
}

// The second row has x = 0 and is dropped by the exclusion, yet it keeps its number: the labels go
// 1, 3, 4. They are places in the file and not point numbers, which would be 1, 2, 3.
TEST(ColumnReadingTest, WithoutALabelColumnTheLabelsAreTheRowNumbers) {
    const ReadResult result =
        readColumns("x,y,z\n1,2,3\n0,5,6\n7,8,9\n40000,1,1\n", "-,x,y,z", Exclusion{true, 0.0});
    ASSERT_TRUE(result) << result.error().message();
    EXPECT_EQ(labelsOf(*result), (std::vector<std::string>{"1", "3", "4"}));
    EXPECT_EQ(result->DroppedRows, 1);
    EXPECT_FALSE(result->DateLabels);
}

TEST(ColumnReadingTest, FaultsGiveTheirReasonAtTheirLine) {
    struct Case {
        const char* name;
        std::string text;
        const char* columns;
        std::string reason;
    };
    const Case cases[] = {
        {"a row too short", "n,a,x,y,z\np,0,1,2,3\n\nq,0,1\n", "n,x,y,z",
         "ファイル「cols.csv」の 4 行目：選んだ列には各行に 5 項目が要りますが、この行には 3 "
         "項目しかありません。"},
        {"text in a number column", "n,x,y,z\n# c\np,1,2,3\nq,1,abc,3\n", "n,x,y,z",
         "ファイル「cols.csv」の 4 行目：「abc」は数値ではありません。"},
        {"an unknown name", "n,x,y,z\np,1,2,3\n", "n,x,y,w",
         "ファイル「cols.csv」の 1 行目：見出しに「w」という列がなく、列番号でもありません。"},
        {"an unclosed quote", "n,x,y,z\n\"p,1,2,3\n", "n,x,y,z", "ファイル「cols.csv」の 2 行目"},
        {"only comments", "# nothing\n", "n,x,y,z", "は空です。"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const ReadResult result = readColumns(row.text, row.columns);
        ASSERT_FALSE(result);
        EXPECT_THAT(result.error().message(), HasSubstr(row.reason));
    }
}

// A missing value drops its row whatever the exclusion setting, counted on its own; other text
// in a number item is still a reason.
TEST(MissingValueTest, RowsWithMissingValuesAreDroppedAndCounted) {
    // Rows b to h each lack one number in a different spelling, blanks and letter case included,
    // which makes the 7 missing rows expected in every case. The three others are whole: a is
    // ordinary, i has x = 0 and j has x = -999, so each exclusion value drops a different one.
    const std::string items =
        "a,1,2,3\n"
        "b,,2,3\n"
        "c,1,NA,3\n"
        "d,1,2, n/a \n"
        "e,#N/A,2,3\n"
        "f,NaN,2,3\n"
        "g,1,nan,3\n"
        "h,1,2,NULL\n"
        "i,0,2,3\n"
        "j,-999,5,9\n";
    struct Case {
        const char* name;
        Exclusion exclusion;
        std::vector<std::string> labels;
        std::int64_t dropped;
        double xMin;
    };
    const Case cases[] = {
        {"exclusion at 0", Exclusion{true, 0.0}, {"a", "j"}, 1, -999.0},
        {"exclusion off", kExclusionOff, {"a", "i", "j"}, 0, -999.0},
        {"exclusion at -999", Exclusion{true, -999.0}, {"a", "i"}, 1, 0.0},
    };
    // Both readers get the same text and must agree. The bounds show that no missing value leaks
    // into them: without the exclusion x is 1, 0 and -999, so XMin is -999 and XMax is 1.
    for (const bool columnMode : {false, true}) {
        for (const Case& row : cases) {
            SCOPED_TRACE(std::string(row.name) + (columnMode ? ", columns" : ", four items"));
            const std::string text = "n,x,y,z\n" + items;
            const ReadResult result = columnMode ? readColumns(text, "n,x,y,z", row.exclusion)
                                                 : readPointText(text, "cols.csv", row.exclusion);
            ASSERT_TRUE(result) << result.error().message();
            EXPECT_EQ(labelsOf(*result), row.labels);
            EXPECT_EQ(result->MissingRows, 7);
            EXPECT_EQ(result->DroppedRows, row.dropped);
            EXPECT_EQ(result->XMin, row.xMin);
            EXPECT_EQ(result->XMax, 1.0);
        }
    }
}

TEST(MissingValueTest, ColumnModeCountsMissingValuesOfChosenColumnsOnly) {
    const std::string text =
        "n,note,x,y,z,w\n"
        "a,,1,2,3,\n"
        "b,NA,,2,3,4\n"
        "c,x,1,null,3,NA\n"
        "d,y,0,2,3,N/A\n";
    struct Case {
        const char* name;
        Exclusion exclusion;
        std::vector<std::string> labels;
        std::int64_t dropped;
    };
    // Gaps in note and w, which aren't chosen, cost nothing: row a keeps its place with both
    // empty. Rows b and c lack x and y. At an exclusion of 3 all four rows have z = 3, but b and c
    // stay counted as missing only, which leaves 2 dropped and 2 missing and no row counted twice.
    const Case cases[] = {
        {"exclusion at 0", Exclusion{true, 0.0}, {"a"}, 1},
        {"exclusion off", kExclusionOff, {"a", "d"}, 0},
        {"exclusion at 3", Exclusion{true, 3.0}, {}, 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const ReadResult result = readColumns(text, "n,x,y,z", row.exclusion);
        ASSERT_TRUE(result) << result.error().message();
        EXPECT_EQ(labelsOf(*result), row.labels);
        EXPECT_EQ(result->MissingRows, 2);
        EXPECT_EQ(result->DroppedRows, row.dropped);
    }
}

TEST(MissingValueTest, OtherTextIsStillAReason) {
    for (const char* item : {"N/A2", "-", "none", "NAN1", "n.a."}) {
        SCOPED_TRACE(item);
        const std::string text = "n,x,y,z\na,1,2,3\nb,1," + std::string(item) + ",3\n";
        const ReadResult result = readPointText(text, "cols.csv", kExclusionOff);
        ASSERT_FALSE(result);
        EXPECT_THAT(result.error().message(), HasSubstr("の 3 行目："));
        EXPECT_THAT(result.error().message(), HasSubstr("は数値ではありません"));
    }
}

// A file of ordinary CSV rows of every form the column mode takes, and now and then a fault.
std::string generatedColumnFile(std::uint32_t seed, std::size_t bytes) {
    // Commas, semicolons (and decimal commas) or tabs between the items.
    const std::string separator = seed % 3 == 0 ? "," : seed % 3 == 1 ? ";" : "\t";
    // The standard fixes the sequence of mt19937 for a given seed, so a seed that fails can be
    // read again with the same bytes.
    std::mt19937 random(seed);
    const auto pick = [&random](const auto& choices) {
        return choices[random() % std::size(choices)];
    };
    const char* const labels[] = {
        "2018/04/01", "\"a,b\"", "\"two\nlines\"", "\"say \"\"hi\"\"\"", "東京",
        "p",          "",        "\"\r\n\""};
    // "12,5" is one number where semicolons separate, but two items where commas do. In a comma
    // file it pushes the later columns along by one, which is one way in which a file comes to be
    // refused without a fault being added below.
    const char* const numbers[] = {"12,5", "-0.25", "3",   "",     " 7 ", "1e3", "\"4\"",
                                   "0",    "NA",    "nan", "#N/A", ".5",  "-7.", "99999"};
    // The first item of a row needs its own list: a bare # at the start of a line would make the
    // row a comment, so there it appears only inside quotes. Further along the row it is plain
    // text, and the other list has it unquoted.
    const char* const firsts[] = {"x", "\"q,\nr\"", "", "1", "\"# not a comment\""};
    const char* const others[] = {"x", "\"q,\nr\"", "", "1", "# not a comment"};
    const char* const ends[] = {"\n", "\r\n", "\r", "\n\n", "\n# comment\n", "\r\n  \r\n"};
    // Even seeds start with a comment and a header, odd ones with data. The rows below follow the
    // header's order, so name, x, y and z are columns 2, 3, 5 and 6, the ones the test asks for.
    std::string text = seed % 2 == 0
                           ? "# head\nid" + separator + "name" + separator + "x" + separator +
                                 "note" + separator + "y" + separator + "z\r\n"
                           : "";
    while (text.size() < bytes) {
        text += pick(firsts);
        text += separator;
        text += pick(labels);
        text += separator;
        text += pick(numbers);
        text += separator;
        text += pick(others);
        text += separator;
        text += pick(numbers);
        text += separator;
        text += pick(numbers);
        if (random() % 5 == 0) {
            text += separator;
            text += pick(others);
        }
        text += pick(ends);
    }
    // Three of the six outcomes add nothing. The inserted text may fall anywhere, even inside a
    // quoted item where it does no harm, so a file isn't refused for certain. The row of case 2 is
    // too short under each of the separators, as column 6 is asked for.
    switch (random() % 6) {
        case 0:
            text.insert(random() % text.size(), "abc,");
            break;
        case 1:
            text.insert(random() % text.size(), "\"");
            break;
        case 2:
            text += "a,b,1\n";
            break;
        default:
            break;
    }
    return text;
}

// However the work is divided, the column mode's result is the one-thread result.
TEST(ColumnReadingTest, SplitReadsMatchTheOneThreadRead) {
    const ReaderOptions whole = test::oneThreadRead();
    const std::vector<ReaderOptions> splits = test::splitReads();
    int failures = 0;
    int missing = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // Seeds 1 to 12 give files of at least 6500 to 12000 bytes. The exclusion is off for seeds
        // 3, 6, 9 and 12, and its value is 3 for seeds 5 and 10 and otherwise 0. The columns are
        // chosen by number because the files of odd seeds have no names to look up.
        const std::string text = generatedColumnFile(seed, 6000 + seed * 500);
        const Exclusion exclusion{seed % 3 != 0, seed % 5 == 0 ? 3.0 : 0.0};
        const std::optional<ColumnChoice> columns = parseColumnChoice("2,3,5,6");
        const ReadResult expected = readPointText(text, "gen.csv", exclusion, whole, columns);
        failures += !expected ? 1 : 0;
        if (!expected) {
            std::cerr << expected.error().message() << "\n";
        }
        missing += expected && expected->MissingRows > 0 ? 1 : 0;
        for (const ReaderOptions& split : splits) {
            const ReadResult result = readPointText(text, "gen.csv", exclusion, split, columns);
            const std::string where =
                "seed " + std::to_string(seed) + ", pieces of " + std::to_string(split.pieceBytes);
            // An error's text holds its line and reason, so this also checks that a split read
            // stops at the same fault as the whole read. Once the texts agree, a result with a
            // table means that expected has one too.
            ASSERT_EQ(describe(result), describe(expected)) << where;
            if (result) {
                ASSERT_TRUE(*result == expected.value()) << where;
            }
        }
    }
    // Guards the generator, not the reader: if nearly all files loaded, or nearly all were
    // refused, one side of the comparison would go untested. From 2 to 9 of the 12 files must
    // fail, and at least 2 must load with missing rows.
    EXPECT_GT(failures, 1);
    EXPECT_LT(failures, 10);
    EXPECT_GT(missing, 1);
}

}  // namespace
}  // namespace quelmora
