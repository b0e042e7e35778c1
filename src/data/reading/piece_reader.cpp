#include "reading/piece_reader.h"

#include <algorithm>

#include "reading/item_scanner.h"

namespace quelmora {

namespace {

// The start of the text kept to tell how its lines hold their items when a load fails.
constexpr std::size_t kFileStartBytes = std::size_t{64} << 10U;

}  // namespace

PieceStep PieceReader::readPiece() {
    const std::size_t from = m_text.size();
    m_decoder.restorePending(m_text);
    const std::size_t wanted = wantedBytes(m_text.size());
    const std::size_t start = m_text.size();
    m_text.reserve(start + wanted);
    std::size_t got = 0;
    while (got < wanted) {
        const std::int64_t count = m_source.read(m_text.data() + start + got, wanted - got);
        if (count < 0) {
            return {PieceStep::Kind::Unreadable};
        }
        if (count == 0) {
            m_end = TextEnd::FileEnd;
            break;
        }
        got += static_cast<std::size_t>(count);
    }
    m_text.resize(start + got);
    m_bytesRead += got;

    const TextStep step = m_decoder.decode(m_text, from, m_end);
    const std::size_t decodedEnd =
        step.fault == TextFault::None ? m_text.size() : std::min(step.faultOffset, m_text.size());
    if (decodedEnd > from) {
        const std::size_t taken = std::min(decodedEnd - from, kFileStartBytes - m_fileStart.size());
        m_fileStart.append(m_text.data() + from, taken);
        if (taken != decodedEnd - from) {
            m_fileStartEnd = TextEnd::Unknown;
        }
    }
    if (step.fault != TextFault::None) {
        return {PieceStep::Kind::TextFault, step.fault, lineAt(step.faultOffset)};
    }
    return {};
}

std::uint64_t PieceReader::nextGrowth() const {
    const std::size_t needed = m_text.size() + wantedBytes(m_text.size());
    if (needed <= m_text.capacity()) {
        return 0;
    }
    return std::max(needed, m_text.capacity() + m_text.capacity() / 2);
}

std::size_t PieceReader::wantedBytes(std::size_t held) const {
    std::size_t wanted = std::max(m_pieceBytes, held);
    if (m_size && *m_size >= m_bytesRead) {
        // One byte more than the size is asked for, to see the end there.
        wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(wanted, *m_size - m_bytesRead + 1));
    }
    return wanted;
}

void PieceReader::dropFront(std::size_t bytes, std::int64_t line) {
    m_text.dropFront(bytes);
    m_firstLine = line;
}

void PieceReader::dropAll() {
    std::size_t checked = m_text.size();
    if (checked > 0 && m_text.data()[checked - 1] == '\r') {
        --checked;
    }
    m_firstLine = lineAt(checked);
    m_text.dropFront(checked);
}

std::int64_t PieceReader::lineAt(std::size_t offset) const {
    return m_firstLine + lineEndsIn(m_text.view(0, offset));
}

}  // namespace quelmora
