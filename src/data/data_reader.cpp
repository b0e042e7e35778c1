#include "data/data_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

#include "data/date_value.h"
#include "data/number_text.h"
#include "data/thread_count.h"
#include "reading/body_reader.h"
#include "reading/column_layout.h"
#include "reading/column_segment.h"
#include "reading/file_source.h"
#include "reading/item_layout.h"
#include "reading/item_scanner.h"
#include "reading/memory_budget.h"
#include "reading/missing_value.h"
#include "reading/number_item.h"
#include "reading/piece_reader.h"
#include "reading/read_messages.h"
#include "reading/reader_options.h"

namespace quelmora {

namespace {

// After a fault, a source of unknown size (a pipe, a device) is looked through this far for a
// weightier fault; a regular file is looked through to its end.
constexpr std::uint64_t kLookAfterFaultBytes = std::uint64_t{64} << 20U;

// All but this share of the room for the points and label bytes a file makes likely is backed
// with memory ahead of the writes, on all threads at once.
constexpr std::uint64_t kUnbackedShare = 8;

std::string decoratedName(const std::string& name, double minimum, double maximum) {
    return name + boundsText(minimum, maximum);
}

// Labels are dates when the label's value, rounded to five decimals, lies strictly between
// 30000 and 60000.
bool readsAsDateLabel(std::string_view label) {
    constexpr double kScale = 100000.0;
    const double value = std::round(labelNumericValue(label) * kScale) / kScale;
    return value > 30000.0 && value < 60000.0;
}

// Returns @p table with every point labelled by its data row number.
PointTable numberedRows(PointTable&& table) {
    PointTable numbered;
    numbered.Title = std::move(table.Title);
    numbered.AxisName = std::move(table.AxisName);
    numbered.DroppedRows = table.DroppedRows;
    numbered.MissingRows = table.MissingRows;
    numbered.XMin = table.XMin;
    numbered.XMax = table.XMax;
    numbered.YMin = table.YMin;
    numbered.YMax = table.YMax;
    numbered.ZMin = table.ZMin;
    numbered.ZMax = table.ZMax;
    std::size_t labelBytes = 0;
    for (std::int32_t index = 1; index <= table.Count; ++index) {
        labelBytes += std::to_string(table.Row(index)).size();
    }
    numbered.reserve(static_cast<std::size_t>(table.Count), labelBytes);
    for (std::int32_t index = 1; index <= table.Count; ++index) {
        const std::int64_t row = table.Row(index);
        numbered.appendRow(row, std::to_string(row), table.fileX(index), table.fileY(index),
                           table.fileZ(index));
    }
    return numbered;
}

enum class Phase {
    Header,     ///< the four items of the header are read
    Body,       ///< points are read
    CheckOnly,  ///< after a fault: the rest is only looked through for a weightier one
};

// The faults found that let the rest of the file be looked through. Of them, an undecodable byte
// weighs most: the items after it are not text.
struct Faults {
    std::optional<ReadError> text;   ///< the first undecodable byte
    std::optional<ReadError> items;  ///< the first fault of the items
    /// What the lines show may tell the items' fault better (see withLayout). It is asked once
    /// the load has read what it reads, so that where the threads split the text, or how much of
    /// it was read when the fault was found, does not change the reason.
    bool linesMayTell = false;

    [[nodiscard]] bool any() const { return text || items; }
    [[nodiscard]] ReadError weightiest() && { return text ? std::move(*text) : std::move(*items); }
};

// The table as the load builds it.
struct TableSoFar {
    PointTable table;
    ValueBounds bounds;
    std::int64_t rows = 0;        ///< data rows read, kept or dropped
    std::string lastLabel;        ///< label of the last row read
    PointCount kept;              ///< points kept and their label bytes
    std::uint64_t bodyBytes = 0;  ///< text of the body parsed
};

// One load of one source: reads it piece by piece and parses each piece's text, split among the
// threads, into one table.
class PointLoad {
public:
    PointLoad(ByteSource& source, std::string_view fileName, const Exclusion& exclusion,
              LoadObserver* observer, const ReaderOptions& options,
              std::optional<ColumnChoice> columns)
        : m_fileName(fileName),
          m_columns(std::move(columns)),
          m_observer(observer),
          m_pieces(source, options.pieceBytes),
          m_body(
              std::min(options.threads == 0 ? usableThreads() : options.threads, kMostWorkThreads),
              !options.availableMemory, options.segmentBytes, exclusion, observer),
          m_room(options.availableMemory) {}

    [[nodiscard]] ReadResult run() {
        try {
            ReadResult result = load();
            // What was read of a file that changed meanwhile may be neither the old text nor
            // the new, and a fault found in it may lie on a line that no longer exists.
            if ((result || result.error().kind == ReadErrorKind::Failed) &&
                m_pieces.fileChanged()) {
                return changedWhileReadError(m_fileName);
            }
            return result;
        } catch (const std::bad_alloc&) {
            return outOfMemoryError(m_fileName);
        } catch (const std::length_error&) {
            return tooManyPointsError(m_fileName);
        }
    }

private:
    ReadResult load();
    [[nodiscard]] Result<void, ReadError> readPiece();
    void readHeader();
    void readColumnHeader();
    [[nodiscard]] Result<void, ReadError> readBody();
    void failParse(Message reason);
    [[nodiscard]] std::optional<Message> layoutReason() const;
    [[nodiscard]] std::uint64_t heldBytes() const {
        return m_pieces.heldBytes() + m_body.heldBytes();
    }
    [[nodiscard]] PointTable finish();

    std::string_view m_fileName;
    std::optional<ColumnChoice> m_columns;  ///< the chosen columns of an ordinary CSV file
    bool m_labelColumn = true;              ///< false: the labels are the data row numbers
    LoadObserver* m_observer;
    PieceReader m_pieces;
    BodyReader m_body;
    TableRoom m_room;
    Phase m_phase = Phase::Header;
    std::size_t m_parseFrom = 0;  ///< where in the text held the parse goes on
    ScanState m_state;            ///< the scan state at m_parseFrom
    Faults m_faults;
    std::uint64_t m_faultBytesRead = 0;  ///< bytes read when the first fault was found
    TableSoFar m_built;
    bool m_roomPlanned = false;
};

ReadResult PointLoad::load() {
    const auto tellProgress = [this] {
        if (m_observer != nullptr) {
            m_observer->progressed(m_pieces.bytesRead(), m_pieces.fileSize().value_or(0),
                                   m_built.rows);
        }
    };
    tellProgress();
    while (true) {
        if (m_observer != nullptr && m_observer->stopRequested()) {
            return cancelledError(m_fileName);
        }
        if (auto read = readPiece(); !read) {
            return std::move(read).error();
        }
        if (m_phase == Phase::Header) {
            readHeader();
        }
        if (m_phase == Phase::Body) {
            if (auto parsed = readBody(); !parsed) {
                return std::move(parsed).error();
            }
        }
        if (m_phase == Phase::CheckOnly) {
            m_pieces.dropAll();
            m_parseFrom = 0;
        }
        tellProgress();
        if (m_pieces.end() == TextEnd::FileEnd ||
            (m_phase == Phase::CheckOnly && !m_pieces.fileSize() &&
             m_pieces.bytesRead() - m_faultBytesRead > kLookAfterFaultBytes)) {
            break;
        }
    }
    m_body.flush();
    m_body.release();
    m_pieces.release();
    if (m_faults.items && m_faults.linesMayTell) {
        if (std::optional<Message> layout = layoutReason()) {
            m_faults.items->reason = std::move(*layout);
            const TextEnd startEnd =
                m_pieces.fileStartEnd() == TextEnd::Unknown ? TextEnd::Unknown : m_pieces.end();
            m_faults.items->columns = offeredColumns(m_pieces.fileStart(), startEnd);
        }
    }
    if (m_faults.any()) {
        return std::move(m_faults).weightiest();
    }
    return finish();
}

// Reads the next piece after the text still to parse. Fails when the source fails, or the text
// is UTF-16 or holds a NUL byte; other faults of the text are kept while the rest is looked
// through.
Result<void, ReadError> PointLoad::readPiece() {
    if (m_phase != Phase::CheckOnly && m_parseFrom > 0) {
        m_pieces.dropFront(m_parseFrom, m_state.line);
        m_parseFrom = 0;
    }
    // What is available is asked again for each piece; a giant item's text is held within it
    // as its buffer grows, before the piece is read into it.
    m_room.forgetAvailable();
    if (const std::uint64_t growth = m_pieces.nextGrowth(); growth > 0) {
        if (const auto shortfall = m_room.allows(growth, heldBytes())) {
            return outgrownMemoryError(m_fileName, m_pieces.bytesRead(), shortfall->need,
                                       shortfall->room);
        }
    }
    const PieceStep step = m_pieces.readPiece();
    switch (step.kind) {
        case PieceStep::Kind::Read:
            return {};
        case PieceStep::Kind::Unreadable:
            return unreadableError(m_fileName);
        case PieceStep::Kind::TextFault:
            break;
    }
    ReadError fault = textFaultError(m_fileName, step.fault, step.faultLine);
    if (step.fault == TextFault::Utf16 || step.fault == TextFault::Nul) {
        return fault;
    }
    m_faults.text = std::move(fault);
    if (m_phase != Phase::CheckOnly) {
        m_faultBytesRead = m_pieces.bytesRead();
    }
    m_phase = Phase::CheckOnly;
    return {};
}

void PointLoad::readHeader() {
    if (m_columns) {
        readColumnHeader();
        return;
    }
    const std::string_view text = m_pieces.text();
    const bool fileEnd = m_pieces.end() == TextEnd::FileEnd;
    ItemScanner scanner(text.substr(m_parseFrom), m_state, m_pieces.end());
    PointTable& table = m_built.table;
    const std::array<std::string*, 4> header{&table.Title, &table.AxisName[0], &table.AxisName[1],
                                             &table.AxisName[2]};
    std::string scratch;
    Item item;
    for (std::size_t position = 0; position < header.size(); ++position) {
        const ScanStatus status = scanner.next(item, scratch);
        if (status == ScanStatus::Item && (item.separated || fileEnd)) {
            header[position]->assign(item.text);
            continue;
        }
        if (!fileEnd) {
            return;  // the header goes on in the next piece
        }
        if (status == ScanStatus::UnclosedQuote) {
            failParse(unclosedQuoteMessage(m_fileName, item.line));
        } else if (position == 0) {
            failParse(emptyFileMessage(m_fileName));
        } else {
            failParse(cutHeaderMessage(m_fileName, item.line));
            m_faults.linesMayTell = true;
        }
        return;
    }
    m_parseFrom += scanner.offset();
    m_state = scanner.state();
    m_phase = Phase::Body;
}

// Reads the first row of an ordinary CSV file and finds the chosen columns in it. When the items
// of its x, y and z columns all read as numbers, the row is data, and the columns are named by
// their numbers.
void PointLoad::readColumnHeader() {
    const std::string_view text = m_pieces.text();
    const bool fileEnd = m_pieces.end() == TextEnd::FileEnd;
    ItemScanner comments(text.substr(m_parseFrom), m_state, m_pieces.end());
    if (!comments.skipComments()) {
        return;  // a comment goes on in the next piece
    }
    const std::size_t rowOffset = comments.offset();
    const ScanState rowState = comments.state();
    char separator = m_columns->separator;
    if (separator == 0) {
        // The header line, up to its first line end outside quotes, tells the separator.
        const std::string_view rest = text.substr(m_parseFrom + rowOffset);
        bool quoted = false;
        std::size_t lineEnd = 0;
        while (lineEnd < rest.size() &&
               (quoted || (rest[lineEnd] != '\n' && rest[lineEnd] != '\r'))) {
            quoted = rest[lineEnd] == '"' ? !quoted : quoted;
            ++lineEnd;
        }
        if (lineEnd == rest.size() && !fileEnd) {
            return;  // the header line goes on in the next piece
        }
        separator = separatorOfLine(rest.substr(0, lineEnd));
    }
    ItemScanner scanner(text.substr(m_parseFrom + rowOffset), rowState, m_pieces.end(), separator);
    std::vector<std::string> header;
    std::string scratch;
    Item item;
    std::int64_t line = rowState.line;
    while (true) {
        const ScanStatus status = scanner.next(item, scratch);
        if (status == ScanStatus::End) {
            if (!fileEnd) {
                return;
            }
            break;
        }
        if (status == ScanStatus::UnclosedQuote || (!item.separated && !fileEnd)) {
            if (fileEnd) {
                failParse(unclosedQuoteMessage(m_fileName, item.line));
            }
            return;
        }
        if (header.empty()) {
            line = item.line;
        }
        header.emplace_back(item.text);
        if (!scanner.state().afterComma) {
            break;
        }
    }
    if (header.empty()) {
        failParse(emptyFileMessage(m_fileName));
        return;
    }
    std::variant<ColumnLayout, UnknownColumn> found = layoutOf(*m_columns, header);
    if (const auto* unknown = std::get_if<UnknownColumn>(&found)) {
        failParse(unknownColumnMessage(m_fileName, line, unknown->name));
        return;
    }
    ColumnLayout layout = std::get<ColumnLayout>(std::move(found));
    layout.separator = separator;
    const auto readsAsNumber = [&](std::size_t place) {
        double value = 0.0;
        std::string number;
        return place < header.size() && !isMissingValue(header[place]) &&
               readNumberItem(separator == ';' ? withDecimalPoint(header[place], number)
                                               : std::string_view(header[place]),
                              value) == NumberStatus::Ok;
    };
    const bool data = std::all_of(layout.axes.begin(), layout.axes.end(), readsAsNumber);
    const auto nameOf = [&](std::size_t place) {
        return !data && place < header.size() ? header[place] : "列" + std::to_string(place + 1);
    };
    PointTable& table = m_built.table;
    m_labelColumn = layout.hasLabel();
    table.Title = m_labelColumn ? nameOf(static_cast<std::size_t>(layout.label)) : std::string();
    for (std::size_t axis = 0; axis < layout.axes.size(); ++axis) {
        table.AxisName[axis] = nameOf(layout.axes[axis]);
    }
    m_parseFrom += rowOffset + (data ? 0 : scanner.offset());
    m_state = data ? rowState : scanner.state();
    m_body.readColumns(std::move(layout));
    m_phase = Phase::Body;
}

// Parses the text held from m_parseFrom on, once there is any or the file has ended, and adds
// its points to the table. Fails when the load is stopped or its table outgrows the memory.
Result<void, ReadError> PointLoad::readBody() {
    const std::string_view text = m_pieces.text();
    if (m_parseFrom == text.size() && m_pieces.end() != TextEnd::FileEnd) {
        return {};
    }
    // The next piece is read while the threads parse this one.
    const PointCount parsed = m_body.parse(text, m_parseFrom, m_state, m_pieces.end(), m_built.kept,
                                           m_built.bodyBytes, [this] { m_pieces.readAhead(); });
    // Once the first piece is parsed, a file of known size shows what its table will take.
    if (!m_roomPlanned) {
        m_roomPlanned = true;
        const std::optional<std::uint64_t> size = m_pieces.fileSize();
        if (size && *size > 0 && m_pieces.end() != TextEnd::FileEnd && m_pieces.bytesRead() > 0) {
            if (const auto shortfall = m_room.plan(m_built.table, *size, m_pieces.bytesRead(),
                                                   parsed.points, parsed.labelBytes, heldBytes())) {
                return tooLargeError(m_fileName, *size, shortfall->need, shortfall->room);
            }
            // The first piece may make more points likely than the file holds: its lines may
            // be shorter than the rest. Room backed beyond the points would only add to the
            // peak, so the last of it is left to the writes, which back what they fill.
            const std::uint64_t points = m_room.likelyPoints();
            const std::uint64_t labelBytes = m_room.likelyLabelBytes();
            m_body.faultIn(m_built.table, points - points / kUnbackedShare,
                           labelBytes - labelBytes / kUnbackedShare);
        }
    }
    const BodyStep step = m_body.join();
    if (step.stopped) {
        return cancelledError(m_fileName);
    }
    if (step.fault) {
        failParse(parseFaultMessage(m_fileName, *step.fault));
        m_faults.linesMayTell =
            !m_columns && (step.fault->kind == ParseFault::Kind::NotANumber ||
                           step.fault->kind == ParseFault::Kind::EndsInsidePoint);
        return {};
    }
    const PointCount total{m_built.kept.points + step.kept.points,
                           m_built.kept.labelBytes + step.kept.labelBytes};
    if (const auto shortfall =
            m_room.grow(m_built.table, total.points, total.labelBytes, heldBytes())) {
        return outgrownMemoryError(m_fileName, m_pieces.bytesRead(), shortfall->need,
                                   shortfall->room);
    }
    m_body.write(m_built.table, m_built.rows, step, m_built.bounds, m_built.lastLabel);
    m_built.rows += step.rows;
    m_built.kept = total;
    m_built.bodyBytes += step.end - m_parseFrom;
    m_parseFrom = step.end;
    m_state = step.state;
    return {};
}

void PointLoad::failParse(Message reason) {
    m_faults.items = ReadError{std::move(reason)};
    m_faultBytesRead = m_pieces.bytesRead();
    m_phase = Phase::CheckOnly;
}

// A reason for items that do not make points, or for a header that is cut, is replaced by what
// the lines show when they regularly hold another number of items than four.
std::optional<Message> PointLoad::layoutReason() const {
    // The start of the file is whole when the file ended within it.
    const TextEnd startEnd =
        m_pieces.fileStartEnd() == TextEnd::Unknown ? TextEnd::Unknown : m_pieces.end();
    if (const std::optional<LineLayout> layout = irregularLayout(m_pieces.fileStart(), startEnd)) {
        return layoutMessage(m_fileName, *layout);
    }
    return std::nullopt;
}

PointTable PointLoad::finish() {
    PointTable& table = m_built.table;
    // The room made ahead for the points the first piece made likely may hold more pages than
    // the file filled.
    table.releaseUnusedRoom();
    const ValueBounds& bounds = m_built.bounds;
    // The bounds are the kept values' own; with no row kept there are none to name.
    table.XMin = bounds.minimum[0];
    table.XMax = bounds.maximum[0];
    table.YMin = bounds.minimum[1];
    table.YMax = bounds.maximum[1];
    table.ZMin = bounds.minimum[2];
    table.ZMax = bounds.maximum[2];
    if (table.Count > 0) {
        table.AxisName[0] = decoratedName(table.AxisName[0], table.XMin, table.XMax);
        table.AxisName[1] = decoratedName(table.AxisName[1], table.YMin, table.YMax);
        table.AxisName[2] = decoratedName(table.AxisName[2], table.ZMin, table.ZMax);
    }
    if (!m_labelColumn) {
        return numberedRows(std::move(table));
    }
    table.DateLabels = readsAsDateLabel(table.Count > 0 ? table.Label(1) : m_built.lastLabel);
    return std::move(table);
}

ReadResult readSource(ByteSource& source, std::string_view fileName, const Exclusion& exclusion,
                      LoadObserver* observer, const ReaderOptions& options,
                      const std::optional<ColumnChoice>& columns) {
    PointLoad load(source, fileName, exclusion, observer, options, columns);
    return load.run();
}

}  // namespace

ReadResult readPointText(std::string_view bytes, std::string_view fileName,
                         const Exclusion& exclusion, const ReaderOptions& options,
                         const std::optional<ColumnChoice>& columns) {
    MemorySource source(bytes);
    return readSource(source, fileName, exclusion, nullptr, options, columns);
}

ReadResult readPointText(std::string_view bytes, std::string_view fileName,
                         const Exclusion& exclusion, const ReaderOptions& options) {
    return readPointText(bytes, fileName, exclusion, options, std::nullopt);
}

ReadResult readPointText(std::string_view bytes, std::string_view fileName,
                         const Exclusion& exclusion) {
    return readPointText(bytes, fileName, exclusion, ReaderOptions{});
}

ReadResult readPointText(std::string_view bytes, std::string_view fileName,
                         const Exclusion& exclusion, const ColumnChoice& columns) {
    return readPointText(bytes, fileName, exclusion, ReaderOptions{}, columns);
}

namespace {

ReadResult readNamedFile(const std::filesystem::path& path, std::string_view fileName,
                         const Exclusion& exclusion, FileKinds kinds, LoadObserver* observer,
                         const ReaderOptions& options, const std::optional<ColumnChoice>& columns) {
    std::variant<FileSource, OpenFailure> opened = FileOpener::open(path, kinds);
    if (const auto* failure = std::get_if<OpenFailure>(&opened)) {
        return openFailureError(fileName, *failure);
    }
    return readSource(std::get<FileSource>(opened), fileName, exclusion, observer, options,
                      columns);
}

}  // namespace

ReadResult readPointFile(const std::filesystem::path& path, const Exclusion& exclusion,
                         FileKinds kinds, LoadObserver* observer, const ReaderOptions& options,
                         const std::optional<ColumnChoice>& columns) {
    return readNamedFile(path, path.string(), exclusion, kinds, observer, options, columns);
}

ReadResult readPointFile(const std::filesystem::path& path, const Exclusion& exclusion,
                         FileKinds kinds, LoadObserver* observer, const ReaderOptions& options) {
    return readPointFile(path, exclusion, kinds, observer, options, std::nullopt);
}

ReadResult readPointFile(const std::filesystem::path& path, const Exclusion& exclusion,
                         FileKinds kinds, LoadObserver* observer) {
    return readPointFile(path, exclusion, kinds, observer, ReaderOptions{});
}

ReadResult readPointFile(const std::filesystem::path& path, const Exclusion& exclusion,
                         FileKinds kinds, LoadObserver* observer, std::string_view shownName) {
    return readNamedFile(path, shownName, exclusion, kinds, observer, ReaderOptions{},
                         std::nullopt);
}

ReadResult readPointFile(const std::filesystem::path& path, const Exclusion& exclusion,
                         const std::optional<ColumnChoice>& columns, FileKinds kinds,
                         LoadObserver* observer, std::string_view shownName) {
    return readNamedFile(path, shownName, exclusion, kinds, observer, ReaderOptions{}, columns);
}

Result<void, ReadError> loadPointFile(PointTable& table, const std::filesystem::path& path,
                                      const Exclusion& exclusion, FileKinds kinds,
                                      LoadObserver* observer) {
    ReadResult read = readPointFile(path, exclusion, kinds, observer);
    if (!read) {
        return std::move(read).error();
    }
    table.takeData(std::move(read).value());
    return {};
}

}  // namespace quelmora
