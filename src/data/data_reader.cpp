#include "data/data_reader.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "data/date_value.h"
#include "data/number_text.h"
#include "data/thread_count.h"
#include "reading/file_source.h"
#include "reading/item_layout.h"
#include "reading/item_scanner.h"
#include "reading/memory_budget.h"
#include "reading/point_table_writer.h"
#include "reading/read_messages.h"
#include "reading/reader_options.h"
#include "reading/segment_reader.h"
#include "reading/text_buffer.h"
#include "reading/text_encoding.h"
#include "reading/worker_pool.h"

namespace quelmora {

namespace {

// The start of the text kept to tell how its lines hold their items when a load fails.
constexpr std::size_t kLayoutBytes = std::size_t{64} << 10U;

// After a fault, a source of unknown size (a pipe, a device) is looked through this far for a
// weightier fault; a regular file is looked through to its end.
constexpr std::uint64_t kLookAfterFaultBytes = std::uint64_t{64} << 20U;

// Address space a thread takes: its stack and the arena the allocator gives it.
constexpr std::uint64_t kThreadAddressSpace = std::uint64_t{72} << 20U;

// Memory any system a load runs on has to spare, which needs no asking.
constexpr std::uint64_t kUncheckedBytes = std::uint64_t{16} << 20U;

// Bytes of the table a kept point takes besides its label: x, y, z, its row and its label's end.
constexpr std::uint64_t kPointBytes = 3 * sizeof(double) + 2 * sizeof(std::uint32_t);

// The least file text a point takes: four items, each ended by a separator but the last.
constexpr std::uint64_t kLeastPointBytes = 4;

// Fewer points than this are written into the table by one thread.
constexpr std::uint64_t kLeastPointsToShare = 4096;

// How much more room the parse buffers get than the text read so far makes likely.
constexpr double kBufferMargin = 1.25;

std::uint64_t tableBytes(std::uint64_t points, std::uint64_t labelBytes) {
    return points * kPointBytes + labelBytes;
}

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

std::string countText(int count) {
    return std::to_string(count) + " つ";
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
    return lineMessage(fileName, layout.firstLine, text);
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
    }
    return lineMessage(fileName, fault.line,
                       "引用符「\"」で始まる項目が閉じられないままファイルが終わっています。");
}

ReadError cancelledError(std::string_view fileName) {
    return {fileMessage(fileName, "の読み込みを取り消しました。"), ReadErrorKind::Cancelled};
}

ReadError unreadableError(std::string_view fileName) {
    return {fileMessage(fileName, "を読み込めません。")};
}

enum class Phase {
    Header,     ///< the four items of the header are read
    Body,       ///< points are read
    CheckOnly,  ///< after a fault: the rest is only looked through for a weightier one
};

// One load of one source: reads it piece by piece, decodes each piece, and parses the pieces,
// each split among the threads at places no quoted item spans, into one table.
class PointLoad {
public:
    PointLoad(ByteSource& source, std::string_view fileName, const Exclusion& exclusion,
              LoadObserver* observer, const ReaderOptions& options)
        : m_source(source),
          m_fileName(fileName),
          m_exclusion(exclusion),
          m_observer(observer),
          m_options(options),
          m_threads(options.threads == 0 ? usableThreads() : options.threads),
          m_size(source.size()) {}

    [[nodiscard]] ReadResult run() {
        try {
            return load();
        } catch (const std::bad_alloc&) {
            return ReadError{
                fileMessage(m_fileName, "を読み込む途中でメモリーが足りなくなりました。")};
        } catch (const std::length_error&) {
            return ReadError{fileMessage(m_fileName, "は点が多すぎて読み込めません。")};
        }
    }

private:
    ReadResult load();
    [[nodiscard]] std::optional<ReadError> fill();
    void readHeader();
    void readBody();
    [[nodiscard]] bool makeRoom(std::uint64_t points, std::uint64_t labelBytes);
    void estimateRoom(std::uint64_t roundPoints, std::uint64_t roundLabelBytes);
    void failParse(const std::string& message);
    void setAsideChecked();
    [[nodiscard]] std::int64_t lineAt(std::size_t offset) const {
        return m_bufferLine + lineEndsIn(m_text.view(0, offset));
    }
    [[nodiscard]] std::string withLayout(std::string message) const;
    [[nodiscard]] std::uint64_t bufferBytes() const;
    [[nodiscard]] std::optional<std::uint64_t> available(std::uint64_t need);
    [[nodiscard]] unsigned affordableThreads() const;
    [[nodiscard]] PointTable finish();

    ByteSource& m_source;
    std::string_view m_fileName;
    Exclusion m_exclusion;
    LoadObserver* m_observer;
    ReaderOptions m_options;
    unsigned m_threads;
    std::optional<std::uint64_t> m_size;
    std::optional<std::uint64_t> m_available;  ///< see available()

    TextDecoder m_decoder;
    TextBuffer m_text;              ///< decoded text not yet parsed (or looked through)
    std::int64_t m_bufferLine = 1;  ///< line of m_text's first byte
    std::size_t m_parseFrom = 0;    ///< where in m_text the parse goes on
    ScanState m_state;              ///< the scan state at m_parseFrom
    std::uint64_t m_bytesRead = 0;
    std::uint64_t m_faultBytesRead = 0;  ///< m_bytesRead when the first fault was found
    std::string m_layoutText;            ///< the start of the text, for withLayout

    std::optional<ReadError> m_textFault;   ///< the first undecodable byte
    std::optional<ReadError> m_parseFault;  ///< the first fault of the items
    std::optional<ReadError> m_stop;        ///< a fault that ends the load at once

    std::unique_ptr<WorkerPool> m_pool;
    std::vector<SegmentResult> m_segments;
    std::atomic<bool> m_stopAll = false;

    PointTable m_table;
    ValueBounds m_bounds;
    std::int64_t m_rows = 0;          ///< data rows read, kept or dropped
    std::string m_lastLabel;          ///< label of the last row read
    std::uint64_t m_labelBytes = 0;   ///< bytes of the kept labels
    std::uint64_t m_parsedBytes = 0;  ///< text of the body parsed
    std::uint64_t m_roomPoints = 0;
    std::uint64_t m_roomLabelBytes = 0;

    Phase m_phase = Phase::Header;
    bool m_endOfFile = false;
    bool m_layoutWhole = true;  ///< m_layoutText is the whole of the text so far
    bool m_availableAsked = false;
    bool m_roomEstimated = false;
};

ReadResult PointLoad::load() {
    if (m_observer != nullptr) {
        m_observer->progressed(0, m_size.value_or(0), 0);
    }
    while (true) {
        if (m_observer != nullptr && m_observer->stopRequested()) {
            return cancelledError(m_fileName);
        }
        if (std::optional<ReadError> failure = fill()) {
            return std::move(*failure);
        }
        if (m_phase == Phase::Header) {
            readHeader();
        }
        if (m_phase == Phase::Body) {
            readBody();
        }
        if (m_stop) {
            return std::move(*m_stop);
        }
        if (m_phase == Phase::CheckOnly) {
            setAsideChecked();
        }
        if (m_observer != nullptr) {
            m_observer->progressed(m_bytesRead, m_size.value_or(0), m_rows);
        }
        if (m_endOfFile || (m_phase == Phase::CheckOnly && !m_size &&
                            m_bytesRead - m_faultBytesRead > kLookAfterFaultBytes)) {
            break;
        }
    }
    // Of the faults, the undecodable byte weighs most: the items after it are not text.
    m_pool.reset();
    m_text.release();
    m_segments.clear();
    if (m_textFault) {
        return std::move(*m_textFault);
    }
    if (m_parseFault) {
        return std::move(*m_parseFault);
    }
    return finish();
}

// Reads the next piece after the text still to parse and decodes it. Returns the reason when
// the load ends here: the source fails, or the text is UTF-16 or holds a NUL byte.
std::optional<ReadError> PointLoad::fill() {
    if (m_phase != Phase::CheckOnly && m_parseFrom > 0) {
        m_text.dropFront(m_parseFrom);
        m_bufferLine = m_state.line;
        m_parseFrom = 0;
    }
    const std::size_t from = m_text.size();
    m_decoder.restorePending(m_text);
    // Text the parse could not take yet (an item of megabytes) is read on at its own size, so
    // that it is scanned again only a few times however long it is.
    std::size_t wanted = std::max(m_options.pieceBytes, m_text.size());
    if (m_size && *m_size >= m_bytesRead) {
        // One byte more than the size is asked for, to see the end there.
        wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(wanted, *m_size - m_bytesRead + 1));
    }
    const std::size_t start = m_text.size();
    m_text.reserve(start + wanted);
    std::size_t got = 0;
    while (got < wanted) {
        const std::int64_t count = m_source.read(m_text.data() + start + got, wanted - got);
        if (count < 0) {
            return unreadableError(m_fileName);
        }
        if (count == 0) {
            m_endOfFile = true;
            break;
        }
        got += static_cast<std::size_t>(count);
    }
    m_text.resize(start + got);
    m_bytesRead += got;

    const TextStep step =
        m_decoder.decode(m_text, from, m_endOfFile ? TextEnd::FileEnd : TextEnd::Unknown);
    const std::size_t decodedEnd =
        step.fault == TextFault::None ? m_text.size() : std::min(step.faultOffset, m_text.size());
    if (decodedEnd > from) {
        const std::size_t taken = std::min(decodedEnd - from, kLayoutBytes - m_layoutText.size());
        m_layoutText.append(m_text.data() + from, taken);
        m_layoutWhole = m_layoutWhole && taken == decodedEnd - from;
    }
    switch (step.fault) {
        case TextFault::None:
            break;
        case TextFault::Utf16:
            return ReadError{fileMessage(
                m_fileName,
                "は UTF-16 で保存されています。UTF-8 か Shift_JIS で保存してください。")};
        case TextFault::Nul:
            return ReadError{
                lineMessage(m_fileName, lineAt(step.faultOffset),
                            "NUL 文字があります。テキストのデータファイルではありません。")};
        case TextFault::NotUtf8:
        case TextFault::NeitherUtf8NorShiftJis:
            m_textFault = ReadError{
                lineMessage(m_fileName, lineAt(step.faultOffset),
                            step.fault == TextFault::NotUtf8
                                ? "UTF-8 として読めない文字があります。"
                                : "UTF-8 としても Shift_JIS としても読めない文字があります。")};
            if (m_phase != Phase::CheckOnly) {
                m_faultBytesRead = m_bytesRead;
            }
            m_phase = Phase::CheckOnly;
            break;
    }
    return std::nullopt;
}

void PointLoad::readHeader() {
    ItemScanner scanner(m_text.view(m_parseFrom, m_text.size()), m_state,
                        m_endOfFile ? TextEnd::FileEnd : TextEnd::Unknown);
    const std::array<std::string*, 4> header{&m_table.Title, &m_table.AxisName[0],
                                             &m_table.AxisName[1], &m_table.AxisName[2]};
    std::string scratch;
    Item item;
    for (std::size_t position = 0; position < header.size(); ++position) {
        const ScanStatus status = scanner.next(item, scratch);
        if (status == ScanStatus::Item && (item.separated || m_endOfFile)) {
            header[position]->assign(item.text);
            continue;
        }
        if (!m_endOfFile) {
            return;  // the header goes on in the next piece
        }
        if (status == ScanStatus::UnclosedQuote) {
            failParse(lineMessage(
                m_fileName, item.line,
                "引用符「\"」で始まる項目が閉じられないままファイルが終わっています。"));
        } else if (position == 0) {
            failParse(fileMessage(m_fileName, "は空です。"));
        } else {
            failParse(withLayout(lineMessage(
                m_fileName, item.line, "見出しの 4 項目がそろう前にファイルが終わっています。")));
        }
        return;
    }
    m_parseFrom += scanner.offset();
    m_state = scanner.state();
    m_phase = Phase::Body;
}

// Parses the text held from m_parseFrom on, once there is any or the file has ended: split among
// the threads at places that follow a line end, each
// stretch but the first read as if it began a line and a point. A stretch whose start the text
// before it did not end at, between points, is read again from where that text did end.
void PointLoad::readBody() {
    if (m_parseFrom == m_text.size() && !m_endOfFile) {
        return;
    }
    const std::string_view text = m_text.view();
    const std::size_t from = m_parseFrom;
    const bool fileEnd = m_endOfFile;
    std::vector<std::size_t> starts;
    if (m_threads > 1 && text.size() - from >= 2 * m_options.segmentBytes) {
        if (!m_pool) {
            m_pool = std::make_unique<WorkerPool>(affordableThreads());
        }
        starts = segmentStarts(text, from, m_state, m_pool->threads(), m_options.segmentBytes);
    }
    const std::size_t jobs = starts.size() + 1;
    if (m_segments.size() < jobs) {
        m_segments.resize(jobs);
    }
    std::vector<std::size_t> begins{from};
    begins.insert(begins.end(), starts.begin(), starts.end());
    const auto endOf = [&](std::size_t job) {
        return job + 1 < jobs ? begins[job + 1] : text.size();
    };
    const auto textEndOf = [&](std::size_t job) {
        if (job + 1 < jobs) {
            return TextEnd::LineStart;
        }
        return fileEnd ? TextEnd::FileEnd : TextEnd::Unknown;
    };
    const StopCheck askObserver = [this] {
        if (m_observer != nullptr && m_observer->stopRequested()) {
            m_stopAll.store(true, std::memory_order_relaxed);
        }
        return m_stopAll.load(std::memory_order_relaxed);
    };
    const StopCheck askLoad = [this] { return m_stopAll.load(std::memory_order_relaxed); };
    // Room for as many points as the text so far makes likely, so that the buffers need not
    // grow by copying.
    if (m_parsedBytes > 0) {
        const double pointsPerByte =
            static_cast<double>(m_table.Count) / static_cast<double>(m_parsedBytes);
        const double labelBytesPerByte =
            static_cast<double>(m_labelBytes) / static_cast<double>(m_parsedBytes);
        for (std::size_t index = 0; index < jobs; ++index) {
            const auto length = static_cast<double>(endOf(index) - begins[index]);
            m_segments[index].points.reserve(
                static_cast<std::size_t>(length * pointsPerByte * kBufferMargin) + 64,
                static_cast<std::size_t>(length * labelBytesPerByte * kBufferMargin) + 64);
        }
    }
    const std::function<void(unsigned)> job = [&](unsigned index) {
        const std::size_t begin = begins[index];
        readSegment(text.substr(begin, endOf(index) - begin), index == 0 ? m_state : ScanState{},
                    textEndOf(index), m_exclusion, index == 0 ? askObserver : askLoad,
                    m_segments[index]);
    };
    if (jobs == 1) {
        job(0);
    } else {
        m_pool->run(static_cast<unsigned>(jobs), job);
    }

    if (!m_roomEstimated) {
        std::uint64_t points = 0;
        std::uint64_t labelBytes = 0;
        for (std::size_t index = 0; index < jobs; ++index) {
            points += m_segments[index].points.size();
            labelBytes += m_segments[index].points.labelText.size();
        }
        estimateRoom(points, labelBytes);
        if (m_stop) {
            return;
        }
    }
    std::size_t exactOffset = from;
    ScanState exactState = m_state;
    std::uint64_t points = 0;
    std::uint64_t labelBytes = 0;
    std::int64_t rows = 0;
    for (std::size_t index = 0; index < jobs; ++index) {
        SegmentResult& segment = m_segments[index];
        std::size_t begin = begins[index];
        std::int64_t lineShift = 0;
        if (index > 0) {
            if (exactOffset == begin && !exactState.afterComma) {
                lineShift = exactState.line - 1;
            } else {
                begin = exactOffset;
                readSegment(text.substr(begin, endOf(index) - begin), exactState, textEndOf(index),
                            m_exclusion, askObserver, segment);
            }
        }
        if (segment.stopped) {
            m_stop = cancelledError(m_fileName);
            return;
        }
        exactOffset = begin + segment.stopOffset;
        exactState = segment.stop;
        exactState.line += lineShift;
        if (segment.fault) {
            ParseFault fault = *segment.fault;
            fault.line += lineShift;
            fault.pointLine += lineShift;
            std::string message = parseFaultMessage(m_fileName, fault);
            if (fault.kind == ParseFault::Kind::NotANumber ||
                fault.kind == ParseFault::Kind::EndsInsidePoint) {
                message = withLayout(std::move(message));
            }
            failParse(message);
            return;
        }
        points += segment.points.size();
        labelBytes += segment.points.labelText.size();
        rows += segment.groups;
    }
    if (!makeRoom(points, labelBytes)) {
        return;
    }
    // Each stretch's points go to their own place in the table, written by its own thread.
    PointTableWriter::Place place = PointTableWriter::end(m_table);
    place.rowBase = m_rows;
    PointTableWriter::grow(m_table, static_cast<std::size_t>(points),
                           static_cast<std::size_t>(labelBytes), m_rows + rows);
    std::vector<PointTableWriter::Place> places(jobs);
    for (std::size_t index = 0; index < jobs; ++index) {
        const SegmentResult& segment = m_segments[index];
        places[index] = place;
        place.firstSlot += segment.points.size();
        place.labelOffset += segment.points.labelText.size();
        place.rowBase += segment.groups;
        m_table.DroppedRows += segment.dropped;
        m_bounds.widen(segment.bounds);
        if (segment.groups > 0) {
            m_lastLabel = segment.lastLabel;
        }
    }
    const std::function<void(unsigned)> write = [&](unsigned index) {
        PointTableWriter::fill(m_table, m_segments[index].points, places[index]);
    };
    if (jobs == 1 || points < kLeastPointsToShare) {
        for (unsigned index = 0; index < jobs; ++index) {
            write(index);
        }
    } else {
        m_pool->run(static_cast<unsigned>(jobs), write);
    }
    PointTableWriter::commit(m_table);
    m_rows += rows;
    m_labelBytes += labelBytes;
    m_parsedBytes += exactOffset - from;
    m_parseFrom = exactOffset;
    m_state = exactState;
}

// Once the first piece is parsed, a file of known size shows what its table will take: refused
// when that is more than the memory available, else room is made for it (with a margin, and
// never for more than the file can hold) so that the table need not grow by copying.
void PointLoad::estimateRoom(std::uint64_t roundPoints, std::uint64_t roundLabelBytes) {
    m_roomEstimated = true;
    if (!m_size || *m_size == 0 || m_endOfFile || m_bytesRead == 0) {
        return;
    }
    const double scale = static_cast<double>(*m_size) / static_cast<double>(m_bytesRead);
    const auto expectedPoints =
        static_cast<std::uint64_t>(static_cast<double>(roundPoints) * scale);
    const auto expectedLabelBytes =
        static_cast<std::uint64_t>(static_cast<double>(roundLabelBytes) * scale);
    const std::uint64_t need = tableBytes(expectedPoints, expectedLabelBytes) + bufferBytes();
    const std::optional<std::uint64_t> room = available(need);
    if (room && need > *room) {
        m_stop = ReadError{fileMessage(
            m_fileName, "は大きすぎます。" + byteCount(*m_size) +
                            " のこのファイルを読み込むには約 " + byteCount(need) +
                            " のメモリーが要りますが、使えるのは " + byteCount(*room) + " です。")};
        return;
    }
    const std::uint64_t leastPoints = *m_size / kLeastPointBytes + 1;
    std::uint64_t points = std::min(expectedPoints + expectedPoints / 20 + 1024, leastPoints);
    std::uint64_t labelBytes =
        std::min(expectedLabelBytes + expectedLabelBytes / 8 + 4096, *m_size);
    if (room && tableBytes(points, labelBytes) + bufferBytes() > *room) {
        points = expectedPoints;
        labelBytes = expectedLabelBytes;
    }
    m_table.reserve(points, labelBytes);
    m_roomPoints = points;
    m_roomLabelBytes = labelBytes;
}

// Makes room in the table for @p points more points with @p labelBytes more bytes of labels;
// false, with the reason set, when the memory available does not hold the grown table.
bool PointLoad::makeRoom(std::uint64_t points, std::uint64_t labelBytes) {
    const std::uint64_t neededPoints = static_cast<std::uint64_t>(m_table.Count) + points;
    const std::uint64_t neededLabelBytes = m_labelBytes + labelBytes;
    if (neededPoints <= m_roomPoints && neededLabelBytes <= m_roomLabelBytes) {
        return true;
    }
    std::uint64_t grownPoints = std::max(neededPoints, m_roomPoints + m_roomPoints / 2);
    std::uint64_t grownLabelBytes =
        std::max(neededLabelBytes, m_roomLabelBytes + m_roomLabelBytes / 2);
    // While the table grows, the old room and the new are both held.
    const std::uint64_t held = tableBytes(m_roomPoints, m_roomLabelBytes) + bufferBytes();
    const std::optional<std::uint64_t> room =
        available(tableBytes(grownPoints, grownLabelBytes) + held);
    if (room && tableBytes(grownPoints, grownLabelBytes) + held > *room) {
        grownPoints = neededPoints;
        grownLabelBytes = neededLabelBytes;
        const std::uint64_t need = tableBytes(grownPoints, grownLabelBytes) + held;
        if (need > *room) {
            m_stop = ReadError{fileMessage(
                m_fileName, "は大きすぎます。読み込んだ " + byteCount(m_bytesRead) + " までで約 " +
                                byteCount(need) + " のメモリーが要り、使えるのは " +
                                byteCount(*room) + " です。")};
            return false;
        }
    }
    m_table.reserve(grownPoints, grownLabelBytes);
    m_roomPoints = grownPoints;
    m_roomLabelBytes = grownLabelBytes;
    return true;
}

void PointLoad::failParse(const std::string& message) {
    m_parseFault = ReadError{message};
    m_faultBytesRead = m_bytesRead;
    m_phase = Phase::CheckOnly;
}

// Drops the text that has been looked through, keeping its line count. A CR at the end stays,
// for an LF after it to make one line end with it.
void PointLoad::setAsideChecked() {
    std::size_t checked = m_text.size();
    if (checked > 0 && m_text.data()[checked - 1] == '\r') {
        --checked;
    }
    m_bufferLine = lineAt(checked);
    m_text.dropFront(checked);
    m_parseFrom = 0;
}

// A reason for items that do not make points, or for a header that is cut, is replaced by what
// the lines show when they regularly hold another number of items than four.
std::string PointLoad::withLayout(std::string message) const {
    if (const std::optional<LineLayout> layout =
            irregularLayout(m_layoutText, m_layoutWhole ? TextEnd::FileEnd : TextEnd::Unknown)) {
        return layoutMessage(m_fileName, *layout);
    }
    return message;
}

// Returns the memory the load may take, asked of the system once a load needs @p need bytes or
// more than any system lacks; nullopt when it does not tell.
std::optional<std::uint64_t> PointLoad::available(std::uint64_t need) {
    if (m_options.availableMemory) {
        return m_options.availableMemory;
    }
    if (!m_availableAsked && need >= kUncheckedBytes) {
        m_availableAsked = true;
        m_available = availableMemoryBytes();
    }
    return m_available;
}

// Under an address-space limit a thread costs the room of its stack and of the allocator's arena
// it gets, used or not: threads may take a sixteenth of the room.
unsigned PointLoad::affordableThreads() const {
    unsigned threads = std::min(m_threads, kMostWorkThreads);
    if (!m_options.availableMemory) {
        if (const std::optional<std::uint64_t> room = addressSpaceRoom()) {
            const auto affordable = 1 + *room / (16 * kThreadAddressSpace);
            threads = static_cast<unsigned>(std::min<std::uint64_t>(threads, affordable));
        }
    }
    return threads;
}

std::uint64_t PointLoad::bufferBytes() const {
    std::uint64_t bytes = m_text.capacity() + m_layoutText.capacity();
    for (const SegmentResult& segment : m_segments) {
        bytes += segment.points.heldBytes();
    }
    return bytes;
}

PointTable PointLoad::finish() {
    // The bounds are the kept values' own; with no row kept there are none to name.
    m_table.XMin = m_bounds.minimum[0];
    m_table.XMax = m_bounds.maximum[0];
    m_table.YMin = m_bounds.minimum[1];
    m_table.YMax = m_bounds.maximum[1];
    m_table.ZMin = m_bounds.minimum[2];
    m_table.ZMax = m_bounds.maximum[2];
    if (m_table.Count > 0) {
        m_table.AxisName[0] = decoratedName(m_table.AxisName[0], m_table.XMin, m_table.XMax);
        m_table.AxisName[1] = decoratedName(m_table.AxisName[1], m_table.YMin, m_table.YMax);
        m_table.AxisName[2] = decoratedName(m_table.AxisName[2], m_table.ZMin, m_table.ZMax);
    }
    m_table.DateLabels = readsAsDateLabel(m_table.Count > 0 ? m_table.Label(1) : m_lastLabel);
    return std::move(m_table);
}

ReadResult readSource(ByteSource& source, std::string_view fileName, const Exclusion& exclusion,
                      LoadObserver* observer, const ReaderOptions& options) {
    PointLoad load(source, fileName, exclusion, observer, options);
    return load.run();
}

}  // namespace

ReadResult readPointText(std::string_view bytes, std::string_view fileName,
                         const Exclusion& exclusion, const ReaderOptions& options) {
    MemorySource source(bytes);
    return readSource(source, fileName, exclusion, nullptr, options);
}

ReadResult readPointText(std::string_view bytes, std::string_view fileName,
                         const Exclusion& exclusion) {
    return readPointText(bytes, fileName, exclusion, ReaderOptions{});
}

namespace {

ReadResult readNamedFile(const std::filesystem::path& path, std::string_view fileName,
                         const Exclusion& exclusion, FileKinds kinds, LoadObserver* observer,
                         const ReaderOptions& options) {
    std::variant<FileSource, OpenFailure> opened = FileOpener::open(path, kinds);
    if (const auto* failure = std::get_if<OpenFailure>(&opened)) {
        switch (*failure) {
            case OpenFailure::NotFound:
                return ReadError{fileMessage(fileName, "が見つかりません。")};
            case OpenFailure::Folder:
                return ReadError{"「" + shownFileName(fileName) +
                                 "」はフォルダーです。データファイルを選んでください。"};
            case OpenFailure::NotRegular:
                return ReadError{fileMessage(
                    fileName,
                    "は通常のファイルではありません。名前付きパイプやデバイスは開けません。")};
            case OpenFailure::Unreadable:
                break;
        }
        return unreadableError(fileName);
    }
    return readSource(std::get<FileSource>(opened), fileName, exclusion, observer, options);
}

}  // namespace

ReadResult readPointFile(const std::filesystem::path& path, const Exclusion& exclusion,
                         FileKinds kinds, LoadObserver* observer, const ReaderOptions& options) {
    return readNamedFile(path, path.string(), exclusion, kinds, observer, options);
}

ReadResult readPointFile(const std::filesystem::path& path, const Exclusion& exclusion,
                         FileKinds kinds, LoadObserver* observer) {
    return readPointFile(path, exclusion, kinds, observer, ReaderOptions{});
}

ReadResult readPointFile(const std::filesystem::path& path, const Exclusion& exclusion,
                         FileKinds kinds, LoadObserver* observer, std::string_view shownName) {
    return readNamedFile(path, shownName, exclusion, kinds, observer, ReaderOptions{});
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
