#include "reading/piece_reader.h"

#include <algorithm>

#include "reading/item_scanner.h"

namespace quelmora {

namespace {

// The start of the text kept to tell how its lines hold their items when a load fails.
constexpr std::size_t kFileStartBytes = std::size_t{64} << 10U;

// Room kept before a piece read ahead, for the text left of the piece before it, which is
// mostly part of a line.
constexpr std::size_t kAheadFrontBytes = std::size_t{64} << 10U;

}  // namespace

PieceReader::BufferStep PieceReader::readInto(TextBuffer& text, std::size_t wanted,
                                              std::uint64_t& bytesRead, TextEnd& end) {
    const std::size_t from = text.size();
    m_decoder.restorePending(text);
    const std::size_t start = text.size();
    text.reserve(start + wanted);
    std::size_t got = 0;
    while (got < wanted) {
        const std::int64_t count = m_source.read(text.data() + start + got, wanted - got);
        if (count < 0) {
            return {PieceStep::Kind::Unreadable};
        }
        if (count == 0) {
            end = TextEnd::FileEnd;
            break;
        }
        got += static_cast<std::size_t>(count);
    }
    text.resize(start + got);
    bytesRead += got;

    const TextStep step = m_decoder.decode(text, from, end);
    const std::size_t decodedEnd =
        step.fault == TextFault::None ? text.size() : std::min(step.faultOffset, text.size());
    if (decodedEnd > from) {
        const std::size_t taken = std::min(decodedEnd - from, kFileStartBytes - m_fileStart.size());
        m_fileStart.append(text.data() + from, taken);
        if (taken != decodedEnd - from) {
            m_fileStartEnd = TextEnd::Unknown;
        }
    }
    if (step.fault != TextFault::None) {
        return {PieceStep::Kind::TextFault, step.fault, step.faultOffset};
    }
    return {};
}

PieceStep PieceReader::readPiece() {
    if (m_aheadHeld) {
        return takeAhead();
    }
    const BufferStep step = readInto(m_text, wantedBytes(m_text.size()), m_bytesRead, m_end);
    if (step.kind == PieceStep::Kind::TextFault) {
        return {step.kind, step.fault, lineAt(step.faultOffset)};
    }
    return {step.kind};
}

void PieceReader::readAhead() {
    if (m_aheadHeld || m_end == TextEnd::FileEnd) {
        return;
    }
    m_ahead.clearWithFront(kAheadFrontBytes, m_pieceBytes);
    m_aheadBytes = 0;
    m_aheadEnd = m_end;
    m_aheadStep = readInto(m_ahead, wantedBytes(0), m_aheadBytes, m_aheadEnd);
    m_aheadHeld = true;
}

PieceStep PieceReader::takeAhead() {
    m_aheadHeld = false;
    const std::size_t held = m_text.size();
    m_ahead.prepend(m_text.view());
    std::swap(m_text, m_ahead);
    m_bytesRead += m_aheadBytes;
    m_end = m_aheadEnd;
    if (m_aheadStep.kind == PieceStep::Kind::TextFault) {
        return {m_aheadStep.kind, m_aheadStep.fault, lineAt(held + m_aheadStep.faultOffset)};
    }
    if (m_aheadStep.kind != PieceStep::Kind::Read) {
        return {m_aheadStep.kind};
    }
    // Text the parse could not take yet is read on at its own size, as readPiece() reads it.
    if (held > m_pieceBytes && m_end != TextEnd::FileEnd) {
        const BufferStep step =
            readInto(m_text, cappedBytes(held - m_pieceBytes), m_bytesRead, m_end);
        if (step.kind == PieceStep::Kind::TextFault) {
            return {step.kind, step.fault, lineAt(step.faultOffset)};
        }
        return {step.kind};
    }
    return {};
}

std::uint64_t PieceReader::nextGrowth() const {
    if (m_aheadHeld) {
        // The text held goes before the piece read ahead, in the room kept there when it fits,
        // and a long one is read on after it.
        const std::size_t held = m_text.size();
        if (held <= m_ahead.frontRoom() && held <= m_pieceBytes) {
            return 0;
        }
        return held + m_ahead.size() + (held > m_pieceBytes ? held - m_pieceBytes : 0);
    }
    const std::size_t needed = m_text.size() + wantedBytes(m_text.size());
    if (needed <= m_text.capacity()) {
        return 0;
    }
    return std::max(needed, m_text.capacity() + m_text.capacity() / 2);
}

std::size_t PieceReader::wantedBytes(std::size_t held) const {
    return cappedBytes(std::max(m_pieceBytes, held));
}

std::size_t PieceReader::cappedBytes(std::size_t wanted) const {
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
