/*
 * Checks how raw bytes become UTF-8 text, with the encoding decided on the way and the first fault
 * located. A shared table gives the expected outcome for decodeText, which sees all bytes at once.
 * decodeInPieces feeds the same bytes to a TextDecoder bit by bit, carrying one decoder and one
 * growing buffer from piece to piece, and must reach the same result as decodeText.
 * validUtf8Length is tested apart, on sequences that break UTF-8 in different ways.
 */
#include "reading/text_encoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace quelmora {
namespace {

using namespace std::string_literals;

struct EncodingCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    TextFault fault;
    std::string text;         // the text decoded before the fault
    std::size_t faultOffset;  // where the fault lies in the decoded text
};

// Fault offsets count bytes of decoded text, not of input: in "cp932 then a bad byte" the bad byte
// is at input offset 3, but 東 takes three bytes in UTF-8, so the fault lies at 4. A leading mark
// is not counted. Literals are split after some hex escapes because a following letter such as "a"
// would be read as another hex digit, and the s suffix keeps bytes from a nul onwards.
const EncodingCase kEncodingCases[] = {
    {"empty", "", TextEncoding::Undecided, TextFault::None, "", 0},
    {"ascii", "t,x,y,z\n", TextEncoding::Undecided, TextFault::None, "t,x,y,z\n", 0},
    {"utf-8", "気温,ﾃﾞｰﾀ", TextEncoding::Utf8, TextFault::None, "気温,ﾃﾞｰﾀ", 0},
    {"utf-8 with mark",
     "\xEF\xBB\xBF"
     "a,b",
     TextEncoding::Utf8, TextFault::None, "a,b", 0},
    {"four-byte utf-8", "\xF0\x9F\x98\x80", TextEncoding::Utf8, TextFault::None, "\xF0\x9F\x98\x80",
     0},
    {"one two-byte sequence is utf-8", "caf\xC3\xA9", TextEncoding::Utf8, TextFault::None, "café",
     0},
    {"cp932", "\x8B\x43\x89\xB7,\xC3\xDE", TextEncoding::ShiftJis, TextFault::None, "気温,ﾃﾞ", 0},
    {"cp932 extensions", "\x87\x40\x81\x60", TextEncoding::ShiftJis, TextFault::None, "①～", 0},
    {"cp932 trail byte 5C", "\x95\x5C", TextEncoding::ShiftJis, TextFault::None, "表", 0},
    // Half-width katakana whose first pair happens to be valid UTF-8 ("½") stay Shift_JIS.
    {"cp932 kana that start like utf-8", "\xC3\xBD\xC4\xC3\xDE\xB0\xC0", TextEncoding::ShiftJis,
     TextFault::None, "ﾃｽﾄﾃﾞｰﾀ", 0},
    {"utf-8 then a bad byte", "t,東京\n\xFF,1", TextEncoding::Utf8, TextFault::NotUtf8, "t,東京\n",
     9},
    {"two utf-8 pairs then a bad byte", "caf\xC3\xA9 \xC3\xA9\x80", TextEncoding::Utf8,
     TextFault::NotUtf8, "café é", 8},
    {"lead byte at the end", "ab\xE6", TextEncoding::ShiftJis, TextFault::NeitherUtf8NorShiftJis,
     "ab", 2},
    {"mark, then not utf-8", "\xEF\xBB\xBF\x8B\x43", TextEncoding::Utf8, TextFault::NotUtf8, "", 0},
    {"neither",
     "a\x80"
     "b",
     TextEncoding::ShiftJis, TextFault::NeitherUtf8NorShiftJis, "a", 1},
    {"cut cp932 pair", "ab\x8B", TextEncoding::ShiftJis, TextFault::NeitherUtf8NorShiftJis, "ab",
     2},
    {"cp932 then a bad byte", "\x93\x8C,\xFD", TextEncoding::ShiftJis,
     TextFault::NeitherUtf8NorShiftJis, "東,", 4},
    {"nul", "a,b,c\0d,e"s, TextEncoding::Undecided, TextFault::Nul, "a,b,c", 5},
    {"nul after a bad byte", "\xC3\xA9\xE6\x9D\xB1\xFFxyzw\0"s, TextEncoding::Utf8, TextFault::Nul,
     "é東\xFFxyzw", 10},
    {"nul after cp932", "\x93\x8C\0"s, TextEncoding::ShiftJis, TextFault::Nul, "東", 3},
    {"only nuls", std::string(64, '\0'), TextEncoding::Undecided, TextFault::Nul, "", 0},
    {"utf-16le mark",
     "\xFF\xFE"
     "a\0"s,
     TextEncoding::Undecided, TextFault::Utf16, "", 0},
    {"utf-16be mark", "\xFE\xFF\0a"s, TextEncoding::Undecided, TextFault::Utf16, "", 0},
    {"utf-16le nuls", "t\0,\0x\0"s, TextEncoding::Undecided, TextFault::Utf16, "", 0},
    {"utf-16be nuls", "\0t\0,\0x"s, TextEncoding::Undecided, TextFault::Utf16, "", 0},
};

// Decodes @p bytes in pieces of @p piece bytes, as a reader does.
DecodedText decodeInPieces(std::string_view bytes, std::size_t piece) {
    // The decoder lives through the whole loop, since what it learnt or held back from one piece
    // matters to the next. The piece size must be above zero, or the offset would not advance.
    TextDecoder decoder;
    TextBuffer text;
    DecodedText decoded;
    std::size_t offset = 0;
    // The body runs once even for empty input, so the decoder is still told that the file has
    // ended.
    do {
        // Taken before restorePending, so that whatever it puts back into the buffer falls within
        // the range handed to decode, ahead of the new bytes.
        const std::size_t from = text.size();
        decoder.restorePending(text);
        const std::size_t count = std::min(piece, bytes.size() - offset);
        text.append(bytes.substr(offset, count));
        offset += count;
        // The end is announced with the last bytes, not in an extra empty call: 10 bytes in pieces
        // of 5 give Unknown, then FileEnd.
        const TextStep step = decoder.decode(
            text, from, offset == bytes.size() ? TextEnd::FileEnd : TextEnd::Unknown);
        if (step.fault != TextFault::None) {
            decoded.fault = step.fault;
            decoded.faultOffset = step.faultOffset;
            // Drops the faulty byte and what follows it, leaving the text before the fault as the
            // table has it.
            text.resize(step.faultOffset);
            break;
        }
    } while (offset < bytes.size());
    decoded.text.assign(text.view());
    decoded.encoding = decoder.encoding();
    return decoded;
}

TEST(TextEncodingTest, DecidesDecodesAndFindsTheFault) {
    for (const EncodingCase& testCase : kEncodingCases) {
        const DecodedText decoded = decodeText(testCase.bytes);
        EXPECT_EQ(decoded.encoding, testCase.encoding) << testCase.name;
        EXPECT_EQ(decoded.fault, testCase.fault) << testCase.name;
        EXPECT_EQ(decoded.text, testCase.text) << testCase.name;
        // The table's offset is a filler for these two faults: None has no place, and for Utf16
        // the table does not settle one.
        if (testCase.fault != TextFault::None && testCase.fault != TextFault::Utf16) {
            EXPECT_EQ(decoded.faultOffset, testCase.faultOffset) << testCase.name;
        }
    }
}

// However a file is cut into pieces, it decodes to the same text and fault.
TEST(TextEncodingTest, PiecesDecodeAsTheWhole) {
    // A copy, so that the long cases can join the table's rows.
    std::vector<EncodingCase> cases(std::begin(kEncodingCases), std::end(kEncodingCases));
    // Long enough for the UTF-16 sample and the encoding's evidence to span pieces.
    std::string longUtf8(5000, 'a');
    // Pieces of 3 bytes end at 5001, inside the first character, which starts at 5000. Pieces of
    // 4097 bytes leave the first piece pure ASCII, so the encoding can be told only from the
    // second.
    longUtf8 += "東京,\xC3\xA9\n";
    cases.push_back({"long utf-8", longUtf8, TextEncoding::Utf8, TextFault::None, longUtf8, 0});
    std::string longCp932(5000, 'a');
    longCp932 += "\x93\x8C\x8B\x9E\xB1\n";
    cases.push_back({"long cp932", longCp932, TextEncoding::ShiftJis, TextFault::None,
                     std::string(5000, 'a') + "東京ｱ\n", 0});
    for (const EncodingCase& testCase : cases) {
        const DecodedText whole = decodeText(testCase.bytes);
        // One-byte pieces cut every multi-byte character. The two largest sizes take each row of
        // the table whole, so there they check a single FileEnd call.
        for (const std::size_t piece : {1U, 2U, 3U, 5U, 64U, 4097U}) {
            const DecodedText pieces = decodeInPieces(testCase.bytes, piece);
            EXPECT_EQ(pieces.encoding, whole.encoding) << testCase.name << " in " << piece;
            EXPECT_EQ(pieces.fault, whole.fault) << testCase.name << " in " << piece;
            EXPECT_EQ(pieces.text, whole.text) << testCase.name << " in " << piece;
            // Unlike the table test, this compares Utf16 offsets too: both ways of decoding must
            // agree on them.
            if (whole.fault != TextFault::None) {
                EXPECT_EQ(pieces.faultOffset, whole.faultOffset)
                    << testCase.name << " in " << piece;
            }
        }
    }
}

// The result is the length of the longest valid start, so it equals the size for valid input. A
// sequence cut off by the end does not count: "abc" and two bytes of a three-byte character give
// 3.
TEST(TextEncodingTest, FindsTheFirstByteThatIsNotUtf8) {
    struct LengthCase {
        const char* name;
        std::string bytes;
        std::size_t length;
    };
    // The ASCII runs of 8, 11 and 16 bytes put the bad byte just after or inside a block, where a
    // check that takes several bytes at a time could report the block's edge instead. F4 8F BF BF
    // is U+10FFFF, the last code point; F4 90 80 80 would be the next.
    const LengthCase cases[] = {
        {"valid", "abcdefghij気温", 16},
        {"bad after a block of eight", "abcdefgh\x80", 8},
        {"bad after a block of sixteen", "abcdefghijklmnop\x80", 16},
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
        {"nul is utf-8", "a\0b"s, 3},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(validUtf8Length(testCase.bytes), testCase.length) << testCase.name;
    }
}

}  // namespace
}  // namespace quelmora
