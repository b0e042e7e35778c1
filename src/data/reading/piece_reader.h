#pragma once

#include "reading/internals.h"

// Private to the data set: the text of a data file, read from its source a piece at a time.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reading/file_source.h"
#include "reading/text_buffer.h"
#include "reading/text_encoding.h"
#include "reading/text_end.h"

namespace quelmora {

/// What reading a piece gave.
struct PieceStep {
    enum class Kind {
        Read,        ///< the piece is read and decoded
        Unreadable,  ///< the source failed
        TextFault,   ///< the piece shows a fault of the text, on faultLine
    };
    Kind kind = Kind::Read;
    TextFault fault = TextFault::None;
    std::int64_t faultLine = 1;
};

/// Reads a data file's bytes a piece at a time and decodes them into UTF-8 text. It holds the
/// text not yet taken, and the start of the file for the reasons of a failed load.
class PieceReader {
public:
    PieceReader(ByteSource& source, std::size_t pieceBytes)
        : m_source(source), m_pieceBytes(pieceBytes), m_size(source.size()) {}

    /// Reads the next piece after the text held and decodes it. Text the parse could not take
    /// yet (an item of megabytes) is read on at its own size, so that it is scanned again only a
    /// few times however long it is.
    [[nodiscard]] PieceStep readPiece();
    /// Returns the bytes the buffer of the text takes anew for the next piece, besides the room
    /// it holds now (which it holds too while it grows): 0 when the piece fits in that room.
    [[nodiscard]] std::uint64_t nextGrowth() const;

    /// Reads the piece after the text held into a buffer of its own and decodes it, while the
    /// text held is parsed on other threads: it touches nothing that the text held, its end
    /// and the counts tell. The next readPiece() puts it after what is left of the text held,
    /// and tells what reading it showed. Does nothing once the file has ended.
    void readAhead();

    /// Drops the first @p bytes of the text held; the text left starts on line @p line.
    void dropFront(std::size_t bytes, std::int64_t line);
    /// Drops the text held, keeping its line count. A CR at the end stays, for an LF after it to
    /// make one line end with it.
    void dropAll();
    /// Gives back the memory of the text held.
    void release() {
        m_text.release();
        m_ahead.release();
    }

    /// The decoded text held, and what follows it.
    [[nodiscard]] std::string_view text() const { return m_text.view(); }
    [[nodiscard]] TextEnd end() const { return m_end; }
    /// Returns the line of the text held at @p offset.
    [[nodiscard]] std::int64_t lineAt(std::size_t offset) const;

    /// The start of the file's text, and what follows it there.
    [[nodiscard]] std::string_view fileStart() const { return m_fileStart; }
    [[nodiscard]] TextEnd fileStartEnd() const { return m_fileStartEnd; }

    [[nodiscard]] std::uint64_t bytesRead() const { return m_bytesRead; }
    /// The size of the file when it is known before reading (a regular file's).
    [[nodiscard]] std::optional<std::uint64_t> fileSize() const { return m_size; }
    /// Returns whether the file changed while it was read: it ended before the size it had when
    /// it was opened, or its size or modification time is no longer the one it had then.
    [[nodiscard]] bool fileChanged() const {
        return (m_end == TextEnd::FileEnd && m_size && m_bytesRead < *m_size) ||
               m_source.changedSinceOpened();
    }
    /// Returns the bytes the reader's buffers take.
    [[nodiscard]] std::uint64_t heldBytes() const {
        return m_text.heldBytes() + m_ahead.heldBytes() + m_fileStart.capacity();
    }

private:
    /// What reading bytes into a buffer showed.
    struct BufferStep {
        PieceStep::Kind kind = PieceStep::Kind::Read;
        TextFault fault = TextFault::None;
        std::size_t faultOffset = 0;  ///< where the fault lies in the buffer
    };

    /// Returns the bytes the next piece asks for, after the @p held bytes of text.
    [[nodiscard]] std::size_t wantedBytes(std::size_t held) const;
    /// Returns @p wanted, or fewer where a file of known size ends before them.
    [[nodiscard]] std::size_t cappedBytes(std::size_t wanted) const;
    /// Reads up to @p wanted bytes of the source into @p text, after its contents and the bytes
    /// the decoder kept back, and decodes them. Adds the bytes read to @p bytesRead and sets
    /// @p end at the file's end.
    [[nodiscard]] BufferStep readInto(TextBuffer& text, std::size_t wanted,
                                      std::uint64_t& bytesRead, TextEnd& end);
    /// Puts the piece read ahead after the text held.
    [[nodiscard]] PieceStep takeAhead();

    ByteSource& m_source;
    std::size_t m_pieceBytes;
    std::optional<std::uint64_t> m_size;
    TextDecoder m_decoder;
    TextBuffer m_text;
    std::int64_t m_firstLine = 1;  ///< line of m_text's first byte
    std::uint64_t m_bytesRead = 0;
    TextEnd m_end = TextEnd::Unknown;
    /// The piece read ahead, what reading it showed, its bytes and what follows it.
    TextBuffer m_ahead;
    bool m_aheadHeld = false;
    BufferStep m_aheadStep;
    std::uint64_t m_aheadBytes = 0;
    TextEnd m_aheadEnd = TextEnd::Unknown;
    std::string m_fileStart;
    /// What follows m_fileStart: the end of the text read so far, or text it had no room for.
    TextEnd m_fileStartEnd = TextEnd::FileEnd;
};

}  // namespace quelmora
