/*
 * Checks the conversion of marked-up text to roff against strings set by hand, covering escapes,
 * bold and italic tags, and the break points between Japanese characters.
 */
#include <gtest/gtest.h>

#include <QString>

#include "ui/manual_page.h"

namespace quelmora {
namespace {

struct RoffCase {
    const char* name;
    const char* text;
    const char* roff;  ///< as a roff writer would set it by hand
};

// Backslashes are doubled for C++, so "\\&" stands for the two characters \&. A hyphen between
// letters stays plain in running text, as in comma-separated, but becomes \- in options, before
// digits (1e\-3) and anywhere in bold (k\-th). The break mark \: goes between Japanese characters,
// but not before the closing 。 nor inside bold text.
const RoffCase kRoffCases[] = {
    {"plain text stays", "Read the file again.", "Read the file again."},
    {"a line starting with a period", ".png in place of its suffix",
     "\\&.png in place of its suffix"},
    {"a line starting with an apostrophe", "'quoted' word", "\\&'quoted' word"},
    {"every line of several", "first\n.second\n'third", "first\n\\&.second\n\\&'third"},
    {"a period elsewhere", "see ./- or a.b", "see ./\\- or a.b"},
    {"a backslash", "C:\\data", "C:\\edata"},
    {"a hyphen between words", "comma-separated, right-click", "comma-separated, right-click"},
    {"options in running text", "--no-aux and -h", "\\-\\-no\\-aux and \\-h"},
    {"negative numbers and exponents", "-180 to 180, 1e-3", "\\-180 to 180, 1e\\-3"},
    {"bold and italic", "<b>--render</b> <i>OUT.png</i>", "\\fB\\-\\-render\\fR \\fIOUT.png\\fR"},
    {"every minus sign in bold", "<b>k-th</b>", "\\fBk\\-th\\fR"},
    {"bold at the start of a line", "<b>.png</b> ends it", "\\fB.png\\fR ends it"},
    {"a lone angle bracket", "x < y", "x < y"},
    {"Japanese breaks between characters", "原点を動かす。", "原\\:点\\:を\\:動\\:か\\:す。"},
    {"no break inside brackets' edges or before punctuation", "（例）、ラベル",
     "（例）、\\:ラ\\:ベ\\:ル"},
    {"no break in half-width katakana", "去ﾃﾞｰﾀ", "去ﾃﾞｰﾀ"},
    {"no break in a bold window text", "<b>標準入力</b>と", "\\fB標準入力\\fRと"},
};

TEST(RoffText, EscapesAndSetsTheMarkupAsRoffDoes) {
    for (const RoffCase& row : kRoffCases) {
        SCOPED_TRACE(row.name);
        // Compared as UTF-8 bytes, so the Japanese rows match byte for byte.
        EXPECT_EQ(roffText(QString::fromUtf8(row.text)).toStdString(), row.roff);
    }
}

}  // namespace
}  // namespace quelmora
