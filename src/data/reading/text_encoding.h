#pragma once

#include "reading/internals.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/utf8.h"
#include "reading/text_buffer.h"
#include "reading/text_end.h"

namespace quelmora {

/// The encodings a data file may come in. Undecided: no byte so far has shown it (all ASCII,
/// which reads alike in both).
enum class TextEncoding { Undecided, Utf8, ShiftJis };

/// Why bytes are not the text of a data file.
enum class TextFault {
    None,
    Utf16,                   ///< UTF-16 text, which this reader does not take
    Nul,                     ///< a NUL byte: binary data, whose other bytes may pass as text
    NotUtf8,                 ///< a byte that is not UTF-8 in text that is UTF-8 up to it
    NeitherUtf8NorShiftJis,  ///< a byte that neither encoding reads
};

/// The outcome of decoding one piece of a file.
struct TextStep {
    TextFault fault = TextFault::None;
    std::size_t faultOffset = 0;  ///< where the fault lies in the text buffer
};

/// Reads the bytes of a data file, piece by piece, as UTF-8 text: UTF-8, with or without a
/// byte-order mark, or code page 932 (Shift_JIS with the Windows extensions), which is converted.
/// The encoding is decided at the first byte that is not ASCII: a byte-order mark, or valid
/// multi-byte UTF-8 there (a sequence of three or four bytes, or two sequences, in the bytes that
/// follow up to the first invalid one) make the file UTF-8, and then a byte that is not UTF-8 is
/// a fault; otherwise the file is code page 932. UTF-16 and NUL bytes are faults. After a fault
/// the rest is still looked through for NUL bytes, the weightier fault, and is passed on as it
/// is.
class TextDecoder {
public:
    TextDecoder();
    ~TextDecoder();
    TextDecoder(const TextDecoder&) = delete;
    TextDecoder& operator=(const TextDecoder&) = delete;

    /// Puts the bytes that the last decode kept back (the start of a character a piece cut, or
    /// bytes the encoding is still being decided on) at the end of @p text, before new bytes.
    void restorePending(TextBuffer& text);

    /// Decodes text[@p from, size()), the bytes just read after the text before them, followed
    /// by @p end. Afterwards text[@p from, size()) is their UTF-8 text, and bytes that cannot be
    /// decided yet are kept back. A byte-order mark at the start is
    /// dropped. The first fault the bytes show is returned; after it the buffer holds the bytes
    /// as they came from there on.
    [[nodiscard]] TextStep decode(TextBuffer& text, std::size_t from, TextEnd end);

    [[nodiscard]] TextEncoding encoding() const { return m_encoding; }

private:
    enum class Evidence { Utf8, ShiftJis, NeedMore };

    void keepBack(TextBuffer& text, std::size_t from);
    [[nodiscard]] TextStep nulStep(const TextBuffer& text, std::size_t from, std::size_t to);
    [[nodiscard]] TextStep checkUtf8(TextBuffer& text, std::size_t from, TextEnd end);
    [[nodiscard]] TextStep convertCp932(TextBuffer& text, std::size_t from, TextEnd end);

    TextEncoding m_encoding = TextEncoding::Undecided;
    bool m_started = false;  ///< the start of the file has been looked at
    bool m_failed = false;   ///< a fault was found; only NUL bytes are looked for
    std::string m_pending;
    std::string m_raw;  ///< bytes being converted from code page 932
    void* m_converter;  ///< the iconv handle, opened when code page 932 is taken
};

/// A whole text decoded at once with TextDecoder.
struct DecodedText {
    std::string text;  ///< the UTF-8 text up to the fault, if any
    TextEncoding encoding = TextEncoding::Undecided;
    TextFault fault = TextFault::None;
    std::size_t faultOffset = 0;  ///< where the fault lies in the text
};

/// Decodes @p bytes, the whole of a file, with TextDecoder.
[[nodiscard]] DecodedText decodeText(std::string_view bytes);

/// Returns whether @p bytes begin with a UTF-16 byte-order mark (FF FE or FE FF), or show the NUL
/// bytes in every other place that UTF-16 text of mostly Latin characters has (and not in the
/// places between, as a run of NUL bytes has them).
[[nodiscard]] bool looksLikeUtf16(std::string_view bytes);

}  // namespace quelmora
