#pragma once

#include "reading/internals.h"

// Private to the data set: the points of a piece of body text, parsed in segments on several
// threads and written into the table.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/data_reader.h"
#include "reading/column_layout.h"
#include "reading/item_scanner.h"
#include "reading/point_table_writer.h"
#include "reading/segment_reader.h"
#include "reading/text_end.h"
#include "reading/worker_pool.h"

namespace quelmora {

/// Points and their label bytes.
struct PointCount {
    std::uint64_t points = 0;
    std::uint64_t labelBytes = 0;
};

/// What the body text of a piece gave, its segments joined.
struct BodyStep {
    std::size_t end = 0;              ///< where in the text the parse goes on
    ScanState state;                  ///< the scan state there
    PointCount kept;                  ///< the kept points
    std::int64_t rows = 0;            ///< data rows read, kept or dropped
    std::optional<ParseFault> fault;  ///< the first fault, its lines the file's
    bool stopped = false;             ///< the observer asked the load to stop
};

/// Parses body text split into segments at places that follow a line end, a few to a thread,
/// which the threads take as they get free, each but the first read as if it began a line and a
/// point. A segment whose start the text before it did not end at, between points, is read
/// again from where that text did end, so the points are the one-thread parse's.
class BodyReader {
public:
    /// Parses on up to @p threads threads (fewer under an address-space limit when
    /// @p limitThreads), in segments of at least @p segmentBytes; asks @p observer whether to stop.
    BodyReader(unsigned threads, bool limitThreads, std::size_t segmentBytes,
               const Exclusion& exclusion, LoadObserver* observer)
        : m_threads(threads),
          m_limitThreads(limitThreads),
          m_segmentBytes(segmentBytes),
          m_exclusion(exclusion),
          m_observer(observer) {}

    /// Reads the rows of an ordinary CSV file from now on, a row to a line, by @p layout.
    void readColumns(ColumnLayout layout) { m_columns = std::move(layout); }

    /// Parses @p text from @p from, which is in @p state, followed by @p end. Each segment gets
    /// room for as many points as the body so far, @p parsedBytes bytes that gave @p parsed,
    /// makes likely. When the segments are parsed on several threads, one of them also runs
    /// @p alongside, if set, besides them (it must not touch the text). Returns what the
    /// segments gave before they are joined.
    PointCount parse(std::string_view text, std::size_t from, ScanState state, TextEnd end,
                     PointCount parsed, std::uint64_t parsedBytes,
                     const std::function<void()>& alongside = {});

    /// Joins the segments of the last parse, reading again those whose start was not exact.
    [[nodiscard]] BodyStep join();

    /// Makes room for the joined points of @p step after the points of @p table, the first of
    /// row @p rowBase + 1, and widens @p bounds by them; @p lastLabel becomes the last row's
    /// label. The points are written into the room by the threads of the next parse, each
    /// segment's by the thread that read it, or by flush(); the table must not change meanwhile.
    void write(PointTable& table, std::int64_t rowBase, const BodyStep& step, ValueBounds& bounds,
               std::string& lastLabel);

    /// Writes the points still to be written by write() into their table.
    void flush();

    /// Has the system back the room @p table holds for its first @p points points and
    /// @p labelBytes bytes of labels with memory, on the threads at once (see
    /// PointTableWriter::faultIn); one thread leaves it to the writes.
    void faultIn(const PointTable& table, std::uint64_t points, std::uint64_t labelBytes);

    /// Returns the bytes the segments' buffers take.
    [[nodiscard]] std::uint64_t heldBytes() const;
    /// Gives back the threads and the buffers.
    void release();

private:
    [[nodiscard]] std::size_t endOf(std::size_t index) const;
    [[nodiscard]] TextEnd endAfter(std::size_t index) const;
    [[nodiscard]] bool askObserver();
    void fillPending(std::size_t index);
    void commitPending();
    void readOne(std::string_view text, ScanState start, TextEnd end, const StopCheck& stop,
                 SegmentResult& result) const;

    unsigned m_threads;
    bool m_limitThreads;
    std::size_t m_segmentBytes;
    Exclusion m_exclusion;
    std::optional<ColumnLayout> m_columns;
    LoadObserver* m_observer;
    std::unique_ptr<WorkerPool> m_pool;
    /// The threads that share the segments of the last parse: more than the processors only
    /// take turns on them.
    unsigned m_runners = 1;
    std::vector<SegmentResult> m_segments;
    // The segments of the piece before, joined and placed, whose points are still to be
    // written into m_pendingTable at m_pendingPlaces.
    std::vector<SegmentResult> m_pending;
    std::vector<PointTableWriter::Place> m_pendingPlaces;
    PointTable* m_pendingTable = nullptr;
    std::uint64_t m_pendingPoints = 0;
    std::atomic<bool> m_stopAll = false;

    // The text of the last parse, and where its segments begin.
    std::string_view m_text;
    ScanState m_state;
    TextEnd m_end = TextEnd::Unknown;
    std::vector<std::size_t> m_begins;
};

}  // namespace quelmora
