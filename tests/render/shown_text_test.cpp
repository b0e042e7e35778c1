#include "render/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quelmora {
namespace {

/// @p count copies of @p piece.
std::string repeated(const std::string& piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

TEST(ShownTextTest, CutsAfterTheLimitWithAnEllipsis) {
    struct Case {
        const char* name;
        std::string text;
        qsizetype limit;
        QString shown;
    };
    const std::string longest(256, 'x');
    const Case cases[] = {
        {"empty", "", 5, ""},
        {"short", "abc", 5, "abc"},
        {"exactly the limit", "abcde", 5, "abcde"},
        {"one more", "abcdef", 5, "abcde…"},
        {"no characters at all", "abc", 0, "…"},
        {"negative limit", "abc", -3, "…"},
        {"two-byte characters", "ÄÖÜäöü", 4, "ÄÖÜä…"},
        {"three-byte characters", "観測気温湿度", 4, "観測気温…"},
        {"exactly the limit in three-byte characters", "観測気温", 4, "観測気温"},
        // A character beyond the basic plane is one character of two UTF-16 units.
        {"four-byte characters", "😀😀😀", 2, "😀😀…"},
        {"four-byte characters at the limit", "😀😀", 2, "😀😀"},
        // Each byte that is not UTF-8 is shown as a character of its own.
        {"stray continuation bytes", "ab\x80\x80\x80\x80\x80\x80", 4, "ab\uFFFD\uFFFD…"},
        {"stray bytes within the limit", "a\xFF", 4, "a\uFFFD"},
        {"cut in the middle of nothing but stray bytes", std::string(20, '\x80'), 2,
         "\uFFFD\uFFFD…"},
        {"default limit, at it", longest, kShownTextLimit, QString(256, u'x')},
        {"default limit, one more", longest + "y", kShownTextLimit, QString(256, u'x') + u'…'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownText(c.text, c.limit), c.shown) << c.name;
    }
}

// A text of ten million bytes gives the same as its first kilobytes.
TEST(ShownTextTest, AHugeTextGivesItsCutBeginning) {
    const std::string huge = repeated("名前", std::size_t{10000000} / 6U);
    const QString shown = shownText(huge);
    EXPECT_EQ(shown, QString::fromUtf8(huge.substr(0, std::size_t{3} * 256U)) + u'…');
    EXPECT_EQ(shown, shownText(huge.substr(0, 4000)));
}

}  // namespace
}  // namespace quelmora
