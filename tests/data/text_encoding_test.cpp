/*
 * Checks encoding detection and conversion to UTF-8 on complete strings. The same bytes go
 * separately to detectEncoding and toUtf8, and the two must agree: text that is UTF-8 or Shift_JIS
 * converts, and the rest gives no text at all. The steps with a position to report,
 * validUtf8Length and utf8FromCp932, have tests of their own.
 */
#include "data/text_encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quelmora {
namespace {

using namespace std::string_literals;

struct EncodingCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    // Empty optional: the bytes are refused. An empty string is a success, as for empty input.
    std::optional<std::string> utf8;
};

TEST(TextEncodingTest, DetectsAndConverts) {
    // Plain ASCII and empty input count as UTF-8. In "mark, then not utf-8" the bytes after the
    // mark would be a good cp932 pair, yet the mark rules out Shift_JIS and the result is Unknown.
    const EncodingCase cases[] = {
        {"empty", "", TextEncoding::Utf8, ""},
        {"ascii", "t,x,y,z\n", TextEncoding::Utf8, "t,x,y,z\n"},
        {"utf-8", "気温,ﾃﾞｰﾀ", TextEncoding::Utf8, "気温,ﾃﾞｰﾀ"},
        {"utf-8 with mark",
         "\xEF\xBB\xBF"
         "a,b",
         TextEncoding::Utf8, "a,b"},
        {"four-byte utf-8", "\xF0\x9F\x98\x80", TextEncoding::Utf8, "\xF0\x9F\x98\x80"},
        {"cp932", "\x8B\x43\x89\xB7,\xC3\xDE", TextEncoding::ShiftJis, "気温,ﾃﾞ"},
        {"cp932 extensions", "\x87\x40\x81\x60", TextEncoding::ShiftJis, "①～"},
        {"cp932 trail byte 5C", "\x95\x5C", TextEncoding::ShiftJis, "表"},
        {"utf-16le mark",
         "\xFF\xFE"
         "a\0"s,
         TextEncoding::Utf16, std::nullopt},
        {"utf-16be mark", "\xFE\xFF\0a"s, TextEncoding::Utf16, std::nullopt},
        {"utf-16le nuls", "t\0,\0x\0"s, TextEncoding::Utf16, std::nullopt},
        {"utf-16be nuls", "\0t\0,\0x"s, TextEncoding::Utf16, std::nullopt},
        {"neither",
         "a\x80"
         "b",
         TextEncoding::Unknown, std::nullopt},
        {"cut cp932 pair", "ab\x8B", TextEncoding::Unknown, std::nullopt},
        {"mark, then not utf-8", "\xEF\xBB\xBF\x8B\x43", TextEncoding::Unknown, std::nullopt},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(detectEncoding(testCase.bytes), testCase.encoding) << testCase.name;
        EXPECT_EQ(toUtf8(testCase.bytes), testCase.utf8) << testCase.name;
    }
}

TEST(TextEncodingTest, FindsTheFirstByteThatIsNotUtf8) {
    struct LengthCase {
        const char* name;
        std::string bytes;
        std::size_t length;
    };
    // C0 AF spells "/" in two bytes where one is enough, and ED A0 80 is the surrogate U+D800;
    // UTF-8 forbids both, so the length stops before their first byte.
    const LengthCase cases[] = {
        {"valid", "abcdefghij気温", 16},
        {"bad after a block of eight", "abcdefgh\x80", 8},
        {"bad inside the second block",
         "abcdefghijk\xFF"
         "mnopqrst",
         11},
        {"overlong two bytes", "a\xC0\xAF", 1},
        {"overlong three bytes", "a\xE0\x80\xAF", 1},
        {"overlong four bytes", "a\xF0\x80\x80\xAF", 1},
        {"surrogate", "ab\xED\xA0\x80", 2},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"largest code point", "\xF4\x8F\xBF\xBF", 4},
        {"lone continuation", "\xBF", 0},
        {"cut at the end", "abc\xE6\xB0", 3},
        {"missing continuation",
         "\xE6"
         "ab",
         0},
        {"nul is text", "a\0b"s, 3},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(validUtf8Length(testCase.bytes), testCase.length) << testCase.name;
    }
}

// The offset counts cp932 input bytes: "ab" and one two-byte character precede FD, giving 4.
// Counted in the UTF-8 output it would be 5.
TEST(TextEncodingTest, Cp932FailureGivesTheOffset) {
    const Cp932Conversion good = utf8FromCp932("\xB1\xB2\xB3");
    EXPECT_EQ(good.text, "ｱｲｳ");
    EXPECT_FALSE(good.failureOffset);
    const Cp932Conversion bad = utf8FromCp932(
        "ab\x82\xA0\xFD"
        "c");
    EXPECT_EQ(bad.failureOffset, 4U);
}

}  // namespace
}  // namespace quelmora
