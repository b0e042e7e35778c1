#include "data/data_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include "data/date_value.h"
#include "data/leading_number.h"
#include "data/number_text.h"
#include "data/text_encoding.h"

namespace quelmora {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Longest item text quoted in a message, in characters.
constexpr std::size_t kQuotedItemCharacters = 40;

// Largest data file read, far above any real point file: a device that never ends or a file too
// large for memory is refused instead of exhausting the memory.
constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20U;

bool isBlank(char character) {
    return character == ' ' || character == '\t';
}

bool isLineEnd(char character) {
    return character == '\n' || character == '\r';
}

bool isUtf8Continuation(char character) {
    return (static_cast<unsigned char>(character) & 0xC0U) == 0x80U;
}

// --- Messages -------------------------------------------------------------------------------

// A file name as a message shows it: control characters (a file name may hold line breaks) as
// blanks, so that the message stays one line.
std::string shownFileName(std::string_view fileName) {
    std::string shown(fileName);
    for (char& character : shown) {
        if (static_cast<unsigned char>(character) < 0x20U || character == '\x7F') {
            character = ' ';
        }
    }
    return shown;
}

std::string fileMessage(std::string_view fileName, std::string_view rest) {
    std::string message = "ファイル「";
    message += shownFileName(fileName);
    message += "」";
    message += rest;
    return message;
}

std::string lineMessage(std::string_view fileName, std::size_t line, std::string_view rest) {
    return fileMessage(fileName, "の " + std::to_string(line) + " 行目：" + std::string(rest));
}

// An item as a message shows it: on one line, control characters as blanks, long items cut.
std::string quotedItem(std::string_view item) {
    std::string text = "「";
    std::size_t characters = 0;
    for (std::size_t position = 0; position < item.size(); ++position) {
        const char character = item[position];
        if (!isUtf8Continuation(character)) {
            if (characters == kQuotedItemCharacters) {
                text += "…";
                break;
            }
            ++characters;
        }
        const auto byte = static_cast<unsigned char>(character);
        text += byte < 0x20U || byte == 0x7FU ? ' ' : character;
    }
    text += "」";
    return text;
}

ReadError errorAt(std::string_view fileName, std::size_t line, std::string_view rest) {
    return {lineMessage(fileName, line, rest)};
}

// The line (from 1) that byte @p offset of @p text lies on; CR LF, LF and CR each end a line.
std::size_t lineAt(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    for (std::size_t position = 0; position < offset && position < text.size(); ++position) {
        if (text[position] == '\n' || (text[position] == '\r' && (position + 1 >= text.size() ||
                                                                  text[position + 1] != '\n'))) {
            ++line;
        }
    }
    return line;
}

// --- Items ----------------------------------------------------------------------------------

struct Item {
    std::string_view text;
    std::size_t line = 1;  ///< where the item starts
};

enum class ScanStatus { Item, End, UnclosedQuote };

// Splits text into items. A comma and a line end (LF, CR LF or CR) separate items alike; blank
// lines hold no items; blanks around an unquoted item are not part of it. A quoted item keeps
// its commas and line ends, and a doubled quote in it stands for one quote. A comma with nothing
// but blanks and line ends after it ends the items rather than starting an empty one.
class ItemScanner {
public:
    explicit ItemScanner(std::string_view text)
        : m_position(text.data()), m_end(text.data() + text.size()) {}

    // Reads the next item into @p item. An item that needs rewriting (doubled quotes) is built in
    // @p scratch, so the view stays valid until @p scratch is used again.
    ScanStatus next(Item& item, std::string& scratch) {
        while (true) {
            while (m_position < m_end && isBlank(*m_position)) {
                ++m_position;
            }
            if (m_position == m_end) {
                return ScanStatus::End;
            }
            if (!isLineEnd(*m_position)) {
                break;
            }
            if (m_afterComma) {
                if (onlySpaceRemains()) {
                    m_position = m_end;
                    return ScanStatus::End;
                }
                // The item between a comma and a line end is empty.
                item = {std::string_view(), m_line};
                finishItem();
                return ScanStatus::Item;
            }
            skipLineEnd();
        }
        item.line = m_line;
        if (*m_position == '"') {
            if (!readQuoted(item, scratch)) {
                return ScanStatus::UnclosedQuote;
            }
        } else {
            const char* start = m_position;
            while (m_position < m_end && *m_position != ',' && !isLineEnd(*m_position)) {
                ++m_position;
            }
            const char* last = m_position;
            while (last > start && isBlank(last[-1])) {
                --last;
            }
            item.text = std::string_view(start, static_cast<std::size_t>(last - start));
        }
        finishItem();
        return ScanStatus::Item;
    }

    [[nodiscard]] std::size_t line() const { return m_line; }

private:
    // Reads a quoted item starting at the opening quote; false when the file ends inside it.
    // Text after the closing quote up to the separator still belongs to the item.
    bool readQuoted(Item& item, std::string& scratch) {
        ++m_position;
        const char* start = m_position;
        bool rewritten = false;
        while (true) {
            const void* quote =
                std::memchr(m_position, '"', static_cast<std::size_t>(m_end - m_position));
            if (quote == nullptr) {
                return false;
            }
            const auto* closing = static_cast<const char*>(quote);
            countLineEnds(m_position, closing);
            if (closing + 1 < m_end && closing[1] == '"') {
                if (!rewritten) {
                    scratch.assign(start, closing + 1);
                    rewritten = true;
                } else {
                    scratch.append(m_position, closing + 1);
                }
                m_position = closing + 2;
                continue;
            }
            if (rewritten) {
                scratch.append(m_position, closing);
            }
            m_position = closing + 1;
            const char* trailing = m_position;
            while (m_position < m_end && *m_position != ',' && !isLineEnd(*m_position)) {
                ++m_position;
            }
            const char* last = m_position;
            while (last > trailing && isBlank(last[-1])) {
                --last;
            }
            if (last > trailing) {
                if (!rewritten) {
                    scratch.assign(start, closing);
                    rewritten = true;
                }
                scratch.append(trailing, last);
            }
            item.text = rewritten
                            ? std::string_view(scratch)
                            : std::string_view(start, static_cast<std::size_t>(closing - start));
            return true;
        }
    }

    // Takes the separator after an item.
    void finishItem() {
        m_afterComma = false;
        if (m_position == m_end) {
            return;
        }
        if (*m_position == ',') {
            m_afterComma = true;
            ++m_position;
        } else {
            skipLineEnd();
        }
    }

    void skipLineEnd() {
        if (*m_position == '\r' && m_position + 1 < m_end && m_position[1] == '\n') {
            ++m_position;
        }
        ++m_position;
        ++m_line;
    }

    void countLineEnds(const char* first, const char* last) {
        for (const char* position = first; position < last; ++position) {
            if (*position == '\n' ||
                (*position == '\r' && (position + 1 == last || position[1] != '\n'))) {
                ++m_line;
            }
        }
    }

    [[nodiscard]] bool onlySpaceRemains() const {
        for (const char* position = m_position; position < m_end; ++position) {
            if (!isBlank(*position) && !isLineEnd(*position)) {
                return false;
            }
        }
        return true;
    }

    const char* m_position;
    const char* m_end;
    std::size_t m_line = 1;
    bool m_afterComma = false;
};

// --- Numbers --------------------------------------------------------------------------------

enum class NumberStatus { Ok, NotANumber, OutOfRange };

// A number item: blanks around it ignored, an optional sign, digits with an optional point and
// an optional exponent; an empty item is 0.
NumberStatus readNumber(std::string_view text, double& value) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        value = 0.0;
        return NumberStatus::Ok;
    }
    const DecimalScan scan = scanDecimal(text);
    if (scan.length == 0 || scan.length != text.size()) {
        return NumberStatus::NotANumber;
    }
    if (std::isinf(scan.value)) {
        return NumberStatus::OutOfRange;
    }
    value = scan.value;
    return NumberStatus::Ok;
}

// --- The load -------------------------------------------------------------------------------

// The smallest and largest kept value of each coordinate; all 0 while no row is kept.
struct Bounds {
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    double zMin = 0.0;
    double zMax = 0.0;

    void widen(double x, double y, double z) {
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
        zMin = std::min(zMin, z);
        zMax = std::max(zMax, z);
    }
};

std::string decoratedName(const std::string& name, double minimum, double maximum) {
    return name + "(" + numberText(minimum) + "-" + numberText(maximum) + ")";
}

// Labels are dates when the label's value, rounded to five decimals, lies strictly between
// 30000 and 60000.
bool readsAsDateLabel(std::string_view label) {
    constexpr double kScale = 100000.0;
    const double value = std::round(labelNumericValue(label) * kScale) / kScale;
    return value > 30000.0 && value < 60000.0;
}

std::size_t countLineEnds(std::string_view text) {
    std::size_t lines = 0;
    const char* position = text.data();
    const char* end = text.data() + text.size();
    while (position < end) {
        const void* found = std::memchr(position, '\n', static_cast<std::size_t>(end - position));
        if (found == nullptr) {
            break;
        }
        ++lines;
        position = static_cast<const char*>(found) + 1;
    }
    return lines;
}

ReadResult readItems(std::string_view text, std::string_view fileName, const Exclusion& exclusion) {
    ItemScanner scanner(text);
    PointTable table;
    Item item;
    std::string scratch;

    std::array<std::string*, 4> header{&table.Title, &table.AxisName[0], &table.AxisName[1],
                                       &table.AxisName[2]};
    for (std::size_t position = 0; position < header.size(); ++position) {
        const ScanStatus status = scanner.next(item, scratch);
        if (status == ScanStatus::UnclosedQuote) {
            return errorAt(fileName, item.line,
                           "引用符「\"」で始まる項目が閉じられないままファイルが終わっています。");
        }
        if (status == ScanStatus::End) {
            if (position == 0) {
                return ReadError{fileMessage(fileName, "は空です。")};
            }
            return errorAt(fileName, item.line,
                           "見出しの 4 項目がそろう前にファイルが終わっています。");
        }
        header[position]->assign(item.text);
    }

    const std::size_t lineEstimate = countLineEnds(text) + 1;
    table.reserve(lineEstimate, text.size() / 2);

    // The label of the row read last; it decides the date labels when every row is dropped.
    std::string_view lastLabel;
    Bounds bounds;
    std::int64_t row = 0;
    std::string labelScratch;
    Item label;
    while (true) {
        ScanStatus status = scanner.next(label, labelScratch);
        if (status == ScanStatus::End) {
            break;
        }
        if (status == ScanStatus::UnclosedQuote) {
            return errorAt(fileName, label.line,
                           "引用符「\"」で始まる項目が閉じられないままファイルが終わっています。");
        }
        std::array<double, 3> coordinates{};
        Item last = label;
        for (double& coordinate : coordinates) {
            status = scanner.next(item, scratch);
            if (status == ScanStatus::UnclosedQuote) {
                return errorAt(
                    fileName, item.line,
                    "引用符「\"」で始まる項目が閉じられないままファイルが終わっています。");
            }
            if (status == ScanStatus::End) {
                return errorAt(fileName, last.line,
                               "ラベル、x、y、z の 4 項目がそろう前にファイルが終わっています。");
            }
            switch (readNumber(item.text, coordinate)) {
                case NumberStatus::Ok:
                    break;
                case NumberStatus::NotANumber:
                    return errorAt(fileName, item.line,
                                   quotedItem(item.text) + "は数値ではありません。");
                case NumberStatus::OutOfRange:
                    return errorAt(fileName, item.line,
                                   quotedItem(item.text) + "は扱える数値の範囲を超えています。");
            }
            last = item;
        }
        lastLabel = label.text;
        ++row;
        const auto [x, y, z] = coordinates;
        if (exclusion.enabled &&
            (x == exclusion.value || y == exclusion.value || z == exclusion.value)) {
            ++table.DroppedRows;
            continue;
        }
        if (table.Count == 0) {
            bounds = {x, x, y, y, z, z};
        } else {
            bounds.widen(x, y, z);
        }
        table.appendRow(row, label.text, x, y, z);
    }

    // The bounds are the kept values' own; with no row kept there are none to name.
    table.XMin = bounds.xMin;
    table.XMax = bounds.xMax;
    table.YMin = bounds.yMin;
    table.YMax = bounds.yMax;
    table.ZMin = bounds.zMin;
    table.ZMax = bounds.zMax;
    if (table.Count > 0) {
        table.AxisName[0] = decoratedName(table.AxisName[0], table.XMin, table.XMax);
        table.AxisName[1] = decoratedName(table.AxisName[1], table.YMin, table.YMax);
        table.AxisName[2] = decoratedName(table.AxisName[2], table.ZMin, table.ZMax);
    }
    table.DateLabels = readsAsDateLabel(table.Count > 0 ? table.Label(1) : lastLabel);
    return table;
}

}  // namespace

ReadResult readPointText(std::string_view bytes, std::string_view fileName,
                         const Exclusion& exclusion) {
    if (looksLikeUtf16(bytes)) {
        return ReadError{fileMessage(
            fileName, "は UTF-16 で保存されています。UTF-8 か Shift_JIS で保存してください。")};
    }
    // Text holds no NUL bytes: one shows a binary file, whose other bytes may pass as text.
    if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
        return errorAt(fileName, lineAt(bytes, nul),
                       "NUL 文字があります。テキストのデータファイルではありません。");
    }
    const std::size_t validLength = validUtf8Length(bytes);
    if (validLength == bytes.size()) {
        if (bytes.starts_with(kUtf8ByteOrderMark)) {
            bytes.remove_prefix(kUtf8ByteOrderMark.size());
        }
        return readItems(bytes, fileName, exclusion);
    }
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        return errorAt(fileName, lineAt(bytes, validLength),
                       "UTF-8 として読めない文字があります。");
    }
    const Cp932Conversion converted = utf8FromCp932(bytes);
    if (converted.failureOffset) {
        const std::size_t offset = std::max(*converted.failureOffset, validLength);
        return errorAt(fileName, lineAt(bytes, offset),
                       "UTF-8 としても Shift_JIS としても読めない文字があります。");
    }
    return readItems(converted.text, fileName, exclusion);
}

ReadResult readPointFile(const std::filesystem::path& path, const Exclusion& exclusion,
                         FileKinds kinds, LoadObserver* observer) {
    const auto cancelled = [observer] { return observer != nullptr && observer->stopRequested(); };
    if (cancelled()) {
        return ReadError{"", ReadErrorKind::Cancelled};
    }
    const std::string fileName = path.string();
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return ReadError{fileMessage(fileName, "が見つかりません。")};
    }
    if (status.type() == std::filesystem::file_type::directory) {
        return ReadError{"「" + shownFileName(fileName) +
                         "」はフォルダーです。データファイルを選んでください。"};
    }
    if (kinds == FileKinds::RegularOnly && !error &&
        status.type() != std::filesystem::file_type::regular) {
        return ReadError{fileMessage(
            fileName, "は通常のファイルではありません。名前付きパイプやデバイスは開けません。")};
    }
    std::ifstream stream(path, std::ios::binary);
    if (error || !stream) {
        return ReadError{fileMessage(fileName, "を読み込めません。")};
    }
    const ReadError tooLarge{fileMessage(fileName, "は大きすぎます。読み込めるのは " +
                                                       std::to_string(kMaxFileBytes >> 20U) +
                                                       " MiB までです。")};
    // One read for a regular file; anything else is read in pieces until it ends.
    std::string bytes;
    std::size_t expected = 0;
    if (status.type() == std::filesystem::file_type::regular) {
        const auto size = std::filesystem::file_size(path, error);
        if (!error && size > kMaxFileBytes) {
            return tooLarge;
        }
        expected = error ? 0 : static_cast<std::size_t>(size);
    }
    constexpr std::size_t kPiece = 1U << 16U;
    std::size_t filled = 0;
    bytes.resize(expected + 1);
    while (true) {
        stream.read(bytes.data() + filled, static_cast<std::streamsize>(bytes.size() - filled));
        filled += static_cast<std::size_t>(stream.gcount());
        if (!stream) {
            break;
        }
        if (filled > kMaxFileBytes) {
            return tooLarge;
        }
        bytes.resize(
            std::min(bytes.size() + std::max(kPiece, bytes.size() / 2), kMaxFileBytes + 1));
    }
    if (stream.bad()) {
        return ReadError{fileMessage(fileName, "を読み込めません。")};
    }
    bytes.resize(filled);
    if (cancelled()) {
        return ReadError{"", ReadErrorKind::Cancelled};
    }
    ReadResult result = readPointText(bytes, fileName, exclusion);
    if (observer != nullptr) {
        const auto* table = std::get_if<PointTable>(&result);
        observer->progressed(filled, filled,
                             table != nullptr ? table->Count + table->DroppedRows : 0);
    }
    return result;
}

std::optional<ReadError> loadPointFile(PointTable& table, const std::filesystem::path& path,
                                       const Exclusion& exclusion, FileKinds kinds,
                                       LoadObserver* observer) {
    ReadResult result = readPointFile(path, exclusion, kinds, observer);
    if (auto* error = std::get_if<ReadError>(&result)) {
        return std::move(*error);
    }
    table.takeData(std::get<PointTable>(std::move(result)));
    return std::nullopt;
}

}  // namespace quelmora
