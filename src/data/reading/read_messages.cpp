/*
 * Builds the reasons a load gives, as Japanese message templates with their arguments. A file name
 * or quoted item goes through shownFileName() or quotedItem() on its way into a message, so
 * callers pass them raw. Reasons tied to a line are wrapped by lineMessage(), which takes the
 * specific reason as a nested message, and that one may hold a further message, such as what
 * pointHolds() says. The functions share no state and can be called in any order. Where a switch
 * finds no reason of its own for a case, control falls to the general message after it.
 */
#include "reading/read_messages.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <utility>

#include "reading/characters.h"
#include "reading/file_source.h"
#include "reading/item_layout.h"
#include "reading/segment_reader.h"
#include "reading/text_encoding.h"

namespace quelmora {

namespace {

// Longest item text quoted in a message, in characters.
constexpr std::size_t kQuotedItemCharacters = 40;

/// The reason @p source about the file @p fileName, its %1.
Message fileReason(MessageSource source, std::string_view fileName) {
    // Cleans the name here, so that the one-argument reasons need not do it themselves.
    return {source, {shownFileName(fileName)}};
}

// What the point a fault lies in holds: said of the line it began on.
Message pointHolds(const ParseFault& fault) {
    // Handled apart from the counted forms, since with no number read there is only the label to
    // speak of.
    if (fault.numbers == 0) {
        return {QUELMORA_MESSAGE("Reason", "この行にはラベルしかありません")};
    }
    // Tells a point that lies on one line from one spread over several. A label and 2 numbers on
    // the same line give "after the label, only 2 numbers on this line"; with one of the 2 on the
    // next line, that would be untrue of the first line, so the text below speaks of the point
    // that begins here.
    if (fault.numbersOnPointLine == fault.numbers) {
        return {QUELMORA_MESSAGE_N("Reason", "この行にはラベルのあと数値が %n つしかありません"),
                fault.numbers};
    }
    return {QUELMORA_MESSAGE_N("Reason", "この行で始まる点には数値が %n つしかありません"),
            fault.numbers};
}

}  // namespace

std::string shownFileName(std::string_view fileName) {
    // The name keeps its full length; only quotedItem() cuts.
    std::string shown(fileName);
    for (char& character : shown) {
        if (isControl(character)) {
            character = ' ';
        }
    }
    return shown;
}

std::string quotedItem(std::string_view item) {
    std::string text;
    std::size_t characters = 0;
    for (const char character : item) {
        // Counts a character at its first byte and lets UTF-8 continuation bytes pass uncounted,
        // so the cut falls between characters: 40 characters of 3 bytes are quoted whole, as 120
        // bytes.
        if (!isUtf8Continuation(character)) {
            // Reached at the first byte of character 41, so an item of exactly 40 characters gets
            // no ellipsis.
            if (characters == kQuotedItemCharacters) {
                text += "…";
                break;
            }
            ++characters;
        }
        text += isControl(character) ? ' ' : character;
    }
    return text;
}

// The reason becomes %3 as a message of its own, not as finished text, so it keeps its own
// template and arguments.
Message lineMessage(std::string_view fileName, std::int64_t line, Message rest) {
    return {QUELMORA_MESSAGE("Reason", "ファイル「%1」の %2 行目：%3"),
            {shownFileName(fileName), std::to_string(line), std::move(rest)}};
}

MessageArgument byteCount(std::uint64_t bytes) {
    constexpr std::array<const char*, 5> kUnits{"KiB", "MiB", "GiB", "TiB", "PiB"};
    // Plain bytes are a message with a count, because their unit is a word to translate; the
    // larger units below are the same in each language and give a plain string.
    if (bytes < 1024) {
        return Message{QUELMORA_MESSAGE_N("Reason", "%n バイト"), static_cast<long long>(bytes)};
    }
    auto value = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    // 3355443 bytes are 3276.8 KiB, then 3.2 MiB. The second condition stops at the last unit, so
    // the largest 64-bit count shows as 16384.0 PiB instead of running past the array.
    while (value >= 1024.0 && unit + 1 < kUnits.size()) {
        value /= 1024.0;
        ++unit;
    }
    std::array<char, 32> digits{};
    // Writes a decimal point whatever the locale. The longest result, "16384.0", is far shorter
    // than the buffer, so the error code needs no check.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed, 1);
    return std::string(digits.data(), written.ptr) + " " + kUnits[unit];
}

// The one error here that sets a kind, which tells a load called off from one that failed.
ReadError cancelledError(std::string_view fileName) {
    return {fileReason(QUELMORA_MESSAGE("Reason", "ファイル「%1」の読み込みを取り消しました。"),
                       fileName),
            ReadErrorKind::Cancelled};
}

ReadError unreadableError(std::string_view fileName) {
    return {fileReason(QUELMORA_MESSAGE("Reason", "ファイル「%1」を読み込めません。"), fileName)};
}

ReadError openFailureError(std::string_view fileName, OpenFailure failure) {
    switch (failure) {
        case OpenFailure::NotFound:
            return {fileReason(QUELMORA_MESSAGE("Reason", "ファイル「%1」が見つかりません。"),
                               fileName)};
        case OpenFailure::Folder:
            return {fileReason(
                QUELMORA_MESSAGE("Reason",
                                 "「%1」はフォルダーです。データファイルを選んでください。"),
                fileName)};
        case OpenFailure::NotRegular:
            return {
                fileReason(QUELMORA_MESSAGE("Reason",
                                            "ファイル「%1」は通常のファイルではありません。名前付"
                                            "きパイプやデバイスは開けません。"),
                           fileName)};
        // quotedItem() blanks control characters too, so the name needs no shownFileName() before
        // it.
        case OpenFailure::NameTooLong:
            // The name is cut as an item is: the whole of it would fill a screen.
            return {Message{QUELMORA_MESSAGE("Reason",
                                             "ファイル「%1」は名前が長すぎて開けません。パスかその"
                                             "中の名前が、システムの許す長さを超えています。"),
                            {quotedItem(fileName)}}};
        // Shares the general text after the switch, which also serves a value that matches no
        // case.
        case OpenFailure::Unreadable:
            break;
    }
    return unreadableError(fileName);
}

ReadError textFaultError(std::string_view fileName, TextFault fault, std::int64_t line) {
    switch (fault) {
        // Concerns the encoding of the whole file, so the line is left out.
        case TextFault::Utf16:
            return {fileReason(QUELMORA_MESSAGE("Reason",
                                                "ファイル「%1」は UTF-16 で保存されています。UTF-8 "
                                                "か Shift_JIS で保存してください。"),
                               fileName)};
        case TextFault::Nul:
            return {lineMessage(
                fileName, line,
                {QUELMORA_MESSAGE(
                    "Reason", "NUL 文字があります。テキストのデータファイルではありません。")})};
        case TextFault::NotUtf8:
            return {
                lineMessage(fileName, line,
                            {QUELMORA_MESSAGE("Reason", "UTF-8 として読めない文字があります。")})};
        // None is not a fault, and callers must not pass it; it is listed beside the fault that
        // the text after the switch describes.
        case TextFault::None:
        case TextFault::NeitherUtf8NorShiftJis:
            break;
    }
    return {lineMessage(
        fileName, line,
        {QUELMORA_MESSAGE("Reason", "UTF-8 としても Shift_JIS としても読めない文字があります。")})};
}

ReadError changedWhileReadError(std::string_view fileName) {
    return {fileReason(
        QUELMORA_MESSAGE("Reason", "ファイル「%1」は読み込みの途中で変更されました。"), fileName)};
}

ReadError outOfMemoryError(std::string_view fileName) {
    return {fileReason(
        QUELMORA_MESSAGE("Reason", "ファイル「%1」を読み込む途中でメモリーが足りなくなりました。"),
        fileName)};
}

ReadError tooManyPointsError(std::string_view fileName) {
    return {fileReason(QUELMORA_MESSAGE("Reason", "ファイル「%1」は点が多すぎて読み込めません。"),
                       fileName)};
}

ReadError tooLargeError(std::string_view fileName, std::uint64_t fileSize, std::uint64_t need,
                        std::uint64_t room) {
    // The arguments follow the numbers in the template: %2 is the file's size, %3 the need and %4
    // the room. Swapping two of them would still compile, as they are of one type.
    return {
        Message{QUELMORA_MESSAGE("Reason",
                                 "ファイル「%1」は大きすぎます。%2 のこのファイルを読み込むには"
                                 "約 %3 のメモリーが要りますが、使えるのは %4 です。"),
                {shownFileName(fileName), byteCount(fileSize), byteCount(need), byteCount(room)}}};
}

ReadError outgrownMemoryError(std::string_view fileName, std::uint64_t bytesRead,
                              std::uint64_t need, std::uint64_t room) {
    // Here %2 is what has been read so far, so the message needs no total size.
    return {
        Message{QUELMORA_MESSAGE("Reason",
                                 "ファイル「%1」は大きすぎます。読み込んだ %2 までで約 %3 の"
                                 "メモリーが要り、使えるのは %4 です。"),
                {shownFileName(fileName), byteCount(bytesRead), byteCount(need), byteCount(room)}}};
}

// From here on the functions return a bare Message, so the kind of error is left to the caller.
Message emptyFileMessage(std::string_view fileName) {
    return fileReason(QUELMORA_MESSAGE("Reason", "ファイル「%1」は空です。"), fileName);
}

Message cutHeaderMessage(std::string_view fileName, std::int64_t line) {
    return lineMessage(
        fileName, line,
        {QUELMORA_MESSAGE("Reason", "見出しの 4 項目がそろう前にファイルが終わっています。")});
}

// The line is the one the quote opens on, not the last of the file, since that is where the user
// has to look.
Message unclosedQuoteMessage(std::string_view fileName, std::int64_t line) {
    return lineMessage(
        fileName, line,
        {QUELMORA_MESSAGE("Reason",
                          "引用符「\"」で始まる項目が閉じられないままファイルが終わっています。")});
}

Message parseFaultMessage(std::string_view fileName, const ParseFault& fault) {
    switch (fault.kind) {
        case ParseFault::Kind::NotANumber:
            if (fault.startsLine && fault.line > fault.pointLine) {
                // The point's line ended early, so the next line's label was taken for a number.
                return lineMessage(
                    fileName, fault.pointLine,
                    {QUELMORA_MESSAGE("Reason",
                                      "点ごとにラベルと 3 つの数値が要りますが、%1（%2 行目の「%3」"
                                      "は数値ではありません）。"),
                     {pointHolds(fault), std::to_string(fault.line), quotedItem(fault.item)}});
            }
            // Otherwise the item itself is at fault, as "x" is in "A,1,x,3", and its own line is
            // named.
            return lineMessage(fileName, fault.line,
                               {QUELMORA_MESSAGE("Reason", "「%1」は数値ではありません。"),
                                {quotedItem(fault.item)}});
        case ParseFault::Kind::OutOfRange:
            return lineMessage(
                fileName, fault.line,
                {QUELMORA_MESSAGE("Reason", "「%1」は扱える数値の範囲を超えています。"),
                 {quotedItem(fault.item)}});
        // Leaves the switch for the same text that unclosedQuoteMessage() gives its other callers.
        case ParseFault::Kind::UnclosedQuote:
            break;
        case ParseFault::Kind::EndsInsidePoint:
            // Names the line the point began on: a file ending in "A,1" is told that this line has
            // only 1 number after its label.
            return lineMessage(
                fileName, fault.pointLine,
                {QUELMORA_MESSAGE(
                     "Reason",
                     "ラベル、x、y、z の 4 項目がそろう前にファイルが終わっています（%1）。"),
                 {pointHolds(fault)}});
        // With neededItems 7 and rowItems 5, the text says that the chosen columns need 7 items in
        // each row and this one has 5.
        case ParseFault::Kind::ShortRow:
            return lineMessage(
                fileName, fault.line,
                {QUELMORA_MESSAGE(
                     "Reason",
                     "選んだ列には各行に %1 項目が要りますが、この行には %2 項目しかありません。"),
                 {std::to_string(fault.neededItems), std::to_string(fault.rowItems)}});
    }
    return unclosedQuoteMessage(fileName, fault.line);
}

Message layoutMessage(std::string_view fileName, const LineLayout& layout) {
    // Starts as an empty string because the template always has a place for the hint: with
    // Hint::None, %1 adds nothing to the sentence.
    MessageArgument hint{std::string()};
    switch (layout.hint) {
        case LineLayout::Hint::None:
            break;
        case LineLayout::Hint::Tabs:
            hint = Message{QUELMORA_MESSAGE("Reason", "（項目がタブで区切られているようです）")};
            break;
        case LineLayout::Hint::Semicolons:
            hint =
                Message{QUELMORA_MESSAGE("Reason", "（項目がセミコロンで区切られているようです）")};
            break;
        // A line such as "A,1,2,3," has 5 items, the last one empty, which is easy to miss by eye.
        case LineLayout::Hint::TrailingComma:
            hint =
                Message{QUELMORA_MESSAGE("Reason", "（行末のカンマのあとにも空の項目があります）")};
            break;
    }
    // The number of items fills %n and the hint %1; the two are passed apart, so the hint stays
    // argument 1.
    return lineMessage(
        fileName, layout.firstLine,
        {QUELMORA_MESSAGE_N("Reason",
                            "この行から、各行の項目が 4 つではなく %n つです%1。データファイルの各"
                            "行は、ラベル、x、y、z の 4 項目をカンマで区切ったものです。ほかの形の"
                            "表は --columns ラベル,x,y,z で列を選んで読めます。"),
         layout.items,
         {std::move(hint)}});
}

// The name comes from the choice of columns, not from the file, but is quoted and cut as an item
// is.
Message unknownColumnMessage(std::string_view fileName, std::int64_t line, std::string_view name) {
    return lineMessage(
        fileName, line,
        {QUELMORA_MESSAGE("Reason", "見出しに「%1」という列がなく、列番号でもありません。"),
         {quotedItem(name)}});
}

}  // namespace quelmora
