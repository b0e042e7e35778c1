#include "reading/body_reader.h"

#include <algorithm>
#include <functional>

#include "data/thread_count.h"
#include "reading/column_segment.h"
#include "reading/memory_budget.h"
#include "reading/point_table_writer.h"

namespace quelmora {

namespace {

// Fewer points than this are written into the table by one thread.
constexpr std::uint64_t kLeastPointsToShare = 4096;

// Segments a piece is split into for each thread that parses it: a thread that is held up, or
// gets a segment that takes longer, leaves the others more of the rest.
constexpr unsigned kSegmentsPerThread = 8;

// How much more room the parse buffers get than the text read so far makes likely.
constexpr double kBufferMargin = 1.25;

}  // namespace

PointCount BodyReader::parse(std::string_view text, std::size_t from, ScanState state, TextEnd end,
                             PointCount parsed, std::uint64_t parsedBytes,
                             const std::function<void()>& alongside) {
    m_text = text;
    m_state = state;
    m_end = end;
    m_begins.assign(1, from);
    if (m_threads > 1 && text.size() - from >= 2 * m_segmentBytes) {
        if (!m_pool) {
            m_pool = std::make_unique<WorkerPool>(m_limitThreads ? affordableThreads(m_threads)
                                                                 : m_threads);
        }
        m_runners = std::min(m_pool->threads(), usableProcessors());
        const std::vector<std::size_t> starts = segmentStarts(
            text, from, state, std::size_t{m_runners} * kSegmentsPerThread, m_segmentBytes);
        m_begins.insert(m_begins.end(), starts.begin(), starts.end());
    }
    const std::size_t segments = m_begins.size();
    if (m_segments.size() < segments) {
        m_segments.resize(segments);
    }
    // Room for as many points as the text so far makes likely, so that the buffers need not
    // grow by copying.
    if (parsedBytes > 0) {
        const double pointsPerByte =
            static_cast<double>(parsed.points) / static_cast<double>(parsedBytes);
        const double labelBytesPerByte =
            static_cast<double>(parsed.labelBytes) / static_cast<double>(parsedBytes);
        for (std::size_t index = 0; index < segments; ++index) {
            const auto length = static_cast<double>(endOf(index) - m_begins[index]);
            m_segments[index].points.reserve(
                static_cast<std::size_t>(length * pointsPerByte * kBufferMargin) + 64,
                static_cast<std::size_t>(length * labelBytesPerByte * kBufferMargin) + 64);
        }
    }
    const StopCheck askLoad = [this] { return m_stopAll.load(std::memory_order_relaxed); };
    const StopCheck askFirst = [this] { return askObserver(); };
    const std::function<void(unsigned)> read = [&](unsigned index) {
        const std::size_t begin = m_begins[index];
        readOne(text.substr(begin, endOf(index) - begin), index == 0 ? state : ScanState{},
                endAfter(index), index == 0 ? askFirst : askLoad, m_segments[index]);
    };
    // The points of the piece before are written on the threads of this parse when there are
    // enough of them to share, and first on this thread otherwise.
    const std::size_t pending = m_pendingTable != nullptr ? m_pendingPlaces.size() : 0;
    const bool sharePending = segments > 1 && pending > 1 && m_pendingPoints >= kLeastPointsToShare;
    if (pending > 0 && !sharePending) {
        flush();
    }
    if (segments == 1) {
        read(0);
    } else {
        // Task 1 is the one alongside; each segment's task has the same number, and so the same
        // thread, as the task that writes its points in the next parse.
        const std::function<void(unsigned)> task = [&](unsigned index) {
            const std::size_t segment = index == 0 ? 0 : index - 1;
            if (index == 1) {
                if (alongside) {
                    alongside();
                }
            } else if (segment < segments) {
                read(static_cast<unsigned>(segment));
            }
            if (sharePending && index != 1 && segment < pending) {
                fillPending(segment);
            }
        };
        m_pool->share(static_cast<unsigned>(std::max(segments, sharePending ? pending : 0)) + 1,
                      m_runners, task);
        if (sharePending) {
            commitPending();
        }
    }
    PointCount count;
    for (std::size_t index = 0; index < segments; ++index) {
        count.points += m_segments[index].points.size();
        count.labelBytes += m_segments[index].points.labelText.size();
    }
    return count;
}

BodyStep BodyReader::join() {
    BodyStep step;
    step.end = m_begins.front();
    step.state = m_state;
    const StopCheck askFirst = [this] { return askObserver(); };
    for (std::size_t index = 0; index < m_begins.size(); ++index) {
        SegmentResult& segment = m_segments[index];
        std::size_t begin = m_begins[index];
        std::int64_t lineShift = 0;
        if (index > 0) {
            if (step.end == begin && !step.state.afterComma) {
                lineShift = step.state.line - 1;
            } else {
                begin = step.end;
                readOne(m_text.substr(begin, endOf(index) - begin), step.state, endAfter(index),
                        askFirst, segment);
            }
        }
        if (segment.stopped) {
            step.stopped = true;
            return step;
        }
        step.end = begin + segment.stopOffset;
        step.state = segment.stop;
        step.state.line += lineShift;
        if (segment.fault) {
            step.fault = *segment.fault;
            step.fault->line += lineShift;
            step.fault->pointLine += lineShift;
            return step;
        }
        step.kept.points += segment.points.size();
        step.kept.labelBytes += segment.points.labelText.size();
        step.rows += segment.groups;
    }
    return step;
}

void BodyReader::write(PointTable& table, std::int64_t rowBase, const BodyStep& step,
                       ValueBounds& bounds, std::string& lastLabel) {
    flush();
    const std::size_t segments = m_begins.size();
    // Each segment's points go to their own place in the table.
    PointTableWriter::Place place = PointTableWriter::end(table);
    place.rowBase = rowBase;
    PointTableWriter::grow(table, static_cast<std::size_t>(step.kept.points),
                           static_cast<std::size_t>(step.kept.labelBytes), rowBase + step.rows);
    m_pendingPlaces.resize(segments);
    for (std::size_t index = 0; index < segments; ++index) {
        const SegmentResult& segment = m_segments[index];
        m_pendingPlaces[index] = place;
        place.firstSlot += segment.points.size();
        place.labelOffset += segment.points.labelText.size();
        place.rowBase += segment.groups;
        table.DroppedRows += segment.dropped;
        table.MissingRows += segment.missing;
        bounds.widen(segment.bounds);
        if (segment.groups > 0) {
            lastLabel = segment.lastLabel;
        }
    }
    // The buffers of the piece before, written by now, take the next parse.
    std::swap(m_segments, m_pending);
    m_pendingTable = &table;
    m_pendingPoints = step.kept.points;
}

void BodyReader::flush() {
    if (m_pendingTable == nullptr) {
        return;
    }
    for (std::size_t index = 0; index < m_pendingPlaces.size(); ++index) {
        fillPending(index);
    }
    commitPending();
}

void BodyReader::fillPending(std::size_t index) {
    PointTableWriter::fill(*m_pendingTable, m_pending[index].points, m_pendingPlaces[index]);
}

void BodyReader::commitPending() {
    PointTableWriter::commit(*m_pendingTable);
    m_pendingTable = nullptr;
    m_pendingPlaces.clear();
    m_pendingPoints = 0;
}

void BodyReader::faultIn(const PointTable& table, std::uint64_t points, std::uint64_t labelBytes) {
    if (!m_pool || m_pool->threads() < 2) {
        return;
    }
    const unsigned parts = std::min(m_pool->threads(), usableProcessors());
    const std::function<void(unsigned)> part = [&](unsigned index) {
        PointTableWriter::faultIn(table, static_cast<std::size_t>(points),
                                  static_cast<std::size_t>(labelBytes), index, parts);
    };
    m_pool->run(parts, part);
}

std::uint64_t BodyReader::heldBytes() const {
    std::uint64_t bytes = 0;
    for (const SegmentResult& segment : m_segments) {
        bytes += segment.points.heldBytes();
    }
    for (const SegmentResult& segment : m_pending) {
        bytes += segment.points.heldBytes();
    }
    return bytes;
}

void BodyReader::release() {
    m_pool.reset();
    m_segments.clear();
    m_pending.clear();
    m_pendingPlaces.clear();
    m_pendingTable = nullptr;
}

void BodyReader::readOne(std::string_view text, ScanState start, TextEnd end, const StopCheck& stop,
                         SegmentResult& result) const {
    if (m_columns) {
        readColumnSegment(text, start, end, *m_columns, m_exclusion, stop, result);
    } else {
        readSegment(text, start, end, m_exclusion, stop, result);
    }
}

std::size_t BodyReader::endOf(std::size_t index) const {
    return index + 1 < m_begins.size() ? m_begins[index + 1] : m_text.size();
}

TextEnd BodyReader::endAfter(std::size_t index) const {
    return index + 1 < m_begins.size() ? TextEnd::LineStart : m_end;
}

// The first segment's thread asks the observer, and tells the others to stop with it.
bool BodyReader::askObserver() {
    if (m_observer != nullptr && m_observer->stopRequested()) {
        m_stopAll.store(true, std::memory_order_relaxed);
    }
    return m_stopAll.load(std::memory_order_relaxed);
}

}  // namespace quelmora
