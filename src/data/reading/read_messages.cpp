#include "reading/read_messages.h"

#include <array>
#include <charconv>
#include <cstddef>

#include "reading/characters.h"
#include "reading/file_source.h"
#include "reading/item_layout.h"
#include "reading/segment_reader.h"
#include "reading/text_encoding.h"

namespace quelmora {

namespace {

// Longest item text quoted in a message, in characters.
constexpr std::size_t kQuotedItemCharacters = 40;

std::string countText(int count) {
    return std::to_string(count) + " つ";
}

// What the point a fault lies in holds: said of the line it began on.
std::string pointHolds(const ParseFault& fault) {
    if (fault.numbers == 0) {
        return "この行にはラベルしかありません";
    }
    if (fault.numbersOnPointLine == fault.numbers) {
        return "この行にはラベルのあと数値が " + countText(fault.numbers) + "しかありません";
    }
    return "この行で始まる点には数値が " + countText(fault.numbers) + "しかありません";
}

}  // namespace

std::string shownFileName(std::string_view fileName) {
    std::string shown(fileName);
    for (char& character : shown) {
        if (isControl(character)) {
            character = ' ';
        }
    }
    return shown;
}

std::string quotedItem(std::string_view item) {
    std::string text = "「";
    std::size_t characters = 0;
    for (const char character : item) {
        if (!isUtf8Continuation(character)) {
            if (characters == kQuotedItemCharacters) {
                text += "…";
                break;
            }
            ++characters;
        }
        text += isControl(character) ? ' ' : character;
    }
    text += "」";
    return text;
}

std::string fileMessage(std::string_view fileName, std::string_view rest) {
    std::string message = "ファイル「";
    message += shownFileName(fileName);
    message += "」";
    message += rest;
    return message;
}

std::string lineMessage(std::string_view fileName, std::int64_t line, std::string_view rest) {
    std::string text = "の " + std::to_string(line) + " 行目：";
    text += rest;
    return fileMessage(fileName, text);
}

std::string byteCount(std::uint64_t bytes) {
    constexpr std::array<const char*, 5> kUnits{"KiB", "MiB", "GiB", "TiB", "PiB"};
    if (bytes < 1024) {
        return std::to_string(bytes) + " バイト";
    }
    auto value = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    while (value >= 1024.0 && unit + 1 < kUnits.size()) {
        value /= 1024.0;
        ++unit;
    }
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed, 1);
    return std::string(digits.data(), written.ptr) + " " + kUnits[unit];
}

ReadError cancelledError(std::string_view fileName) {
    return {fileMessage(fileName, "の読み込みを取り消しました。"), ReadErrorKind::Cancelled};
}

ReadError unreadableError(std::string_view fileName) {
    return {fileMessage(fileName, "を読み込めません。")};
}

ReadError openFailureError(std::string_view fileName, OpenFailure failure) {
    switch (failure) {
        case OpenFailure::NotFound:
            return {fileMessage(fileName, "が見つかりません。")};
        case OpenFailure::Folder:
            return {"「" + shownFileName(fileName) +
                    "」はフォルダーです。データファイルを選んでください。"};
        case OpenFailure::NotRegular:
            return {fileMessage(
                fileName,
                "は通常のファイルではありません。名前付きパイプやデバイスは開けません。")};
        case OpenFailure::NameTooLong:
            // The name is cut as an item is: the whole of it would fill a screen.
            return {"ファイル" + quotedItem(fileName) +
                    "は名前が長すぎて開けません。パスかその中の名前が、システムの許す長さを超えてい"
                    "ます。"};
        case OpenFailure::Unreadable:
            break;
    }
    return unreadableError(fileName);
}

ReadError textFaultError(std::string_view fileName, TextFault fault, std::int64_t line) {
    switch (fault) {
        case TextFault::Utf16:
            return {fileMessage(
                fileName, "は UTF-16 で保存されています。UTF-8 か Shift_JIS で保存してください。")};
        case TextFault::Nul:
            return {lineMessage(fileName, line,
                                "NUL 文字があります。テキストのデータファイルではありません。")};
        case TextFault::NotUtf8:
            return {lineMessage(fileName, line, "UTF-8 として読めない文字があります。")};
        case TextFault::None:
        case TextFault::NeitherUtf8NorShiftJis:
            break;
    }
    return {
        lineMessage(fileName, line, "UTF-8 としても Shift_JIS としても読めない文字があります。")};
}

ReadError changedWhileReadError(std::string_view fileName) {
    return {fileMessage(fileName, "は読み込みの途中で変更されました。")};
}

ReadError outOfMemoryError(std::string_view fileName) {
    return {fileMessage(fileName, "を読み込む途中でメモリーが足りなくなりました。")};
}

ReadError tooManyPointsError(std::string_view fileName) {
    return {fileMessage(fileName, "は点が多すぎて読み込めません。")};
}

ReadError tooLargeError(std::string_view fileName, std::uint64_t fileSize, std::uint64_t need,
                        std::uint64_t room) {
    return {fileMessage(fileName, "は大きすぎます。" + byteCount(fileSize) +
                                      " のこのファイルを読み込むには約 " + byteCount(need) +
                                      " のメモリーが要りますが、使えるのは " + byteCount(room) +
                                      " です。")};
}

ReadError outgrownMemoryError(std::string_view fileName, std::uint64_t bytesRead,
                              std::uint64_t need, std::uint64_t room) {
    return {fileMessage(fileName, "は大きすぎます。読み込んだ " + byteCount(bytesRead) +
                                      " までで約 " + byteCount(need) +
                                      " のメモリーが要り、使えるのは " + byteCount(room) +
                                      " です。")};
}

std::string emptyFileMessage(std::string_view fileName) {
    return fileMessage(fileName, "は空です。");
}

std::string cutHeaderMessage(std::string_view fileName, std::int64_t line) {
    return lineMessage(fileName, line, "見出しの 4 項目がそろう前にファイルが終わっています。");
}

std::string unclosedQuoteMessage(std::string_view fileName, std::int64_t line) {
    return lineMessage(fileName, line,
                       "引用符「\"」で始まる項目が閉じられないままファイルが終わっています。");
}

std::string parseFaultMessage(std::string_view fileName, const ParseFault& fault) {
    switch (fault.kind) {
        case ParseFault::Kind::NotANumber:
            if (fault.startsLine && fault.line > fault.pointLine) {
                // The point's line ended early, so the next line's label was taken for a number.
                return lineMessage(fileName, fault.pointLine,
                                   "点ごとにラベルと 3 つの数値が要りますが、" + pointHolds(fault) +
                                       "（" + std::to_string(fault.line) + " 行目の" +
                                       quotedItem(fault.item) + "は数値ではありません）。");
            }
            return lineMessage(fileName, fault.line,
                               quotedItem(fault.item) + "は数値ではありません。");
        case ParseFault::Kind::OutOfRange:
            return lineMessage(fileName, fault.line,
                               quotedItem(fault.item) + "は扱える数値の範囲を超えています。");
        case ParseFault::Kind::UnclosedQuote:
            break;
        case ParseFault::Kind::EndsInsidePoint:
            return lineMessage(fileName, fault.pointLine,
                               "ラベル、x、y、z の 4 項目がそろう前にファイルが終わっています（" +
                                   pointHolds(fault) + "）。");
        case ParseFault::Kind::ShortRow:
            return lineMessage(fileName, fault.line,
                               "選んだ列には各行に " + std::to_string(fault.neededItems) +
                                   " 項目が要りますが、この行には " +
                                   std::to_string(fault.rowItems) + " 項目しかありません。");
    }
    return unclosedQuoteMessage(fileName, fault.line);
}

std::string layoutMessage(std::string_view fileName, const LineLayout& layout) {
    std::string text = "この行から、各行の項目が 4 つではなく " + countText(layout.items) + "です";
    switch (layout.hint) {
        case LineLayout::Hint::None:
            break;
        case LineLayout::Hint::Tabs:
            text += "（項目がタブで区切られているようです）";
            break;
        case LineLayout::Hint::Semicolons:
            text += "（項目がセミコロンで区切られているようです）";
            break;
        case LineLayout::Hint::TrailingComma:
            text += "（行末のカンマのあとにも空の項目があります）";
            break;
    }
    text += "。データファイルの各行は、ラベル、x、y、z の 4 項目をカンマで区切ったものです。";
    text += "ほかの形の表は --columns ラベル,x,y,z で列を選んで読めます。";
    return lineMessage(fileName, layout.firstLine, text);
}

std::string unknownColumnMessage(std::string_view fileName, std::int64_t line,
                                 std::string_view name) {
    return lineMessage(fileName, line,
                       "見出しに" + quotedItem(name) + "という列がなく、列番号でもありません。");
}

}  // namespace quelmora
