#include "reading/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "reading/characters.h"

namespace quelmora {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// How much of the start the NUL pattern of UTF-16 is looked for in.
constexpr std::size_t kUtf16SampleBytes = 4096;

// How far after the first byte that is not ASCII the evidence for UTF-8 is looked for.
constexpr std::size_t kEvidenceBytes = 4096;

// A UTF-8 sequence that the end of the bytes cuts while it is valid so far.
constexpr std::size_t kCutSequence = std::numeric_limits<std::size_t>::max();

// iconv_open's failure value, which its interface gives as a pointer.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)

// Returns the position of the first byte at or after @p position that is not ASCII, or @p size.
std::size_t skipAscii(const unsigned char* data, std::size_t size, std::size_t position) {
#if defined(__SSE2__)
    while (position + 16 <= size) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + position));
        const auto highBits = static_cast<unsigned>(_mm_movemask_epi8(block));
        if (highBits != 0) {
            return position + static_cast<std::size_t>(std::countr_zero(highBits));
        }
        position += 16;
    }
#endif
    while (position + 8 <= size) {
        std::uint64_t block = 0;
        std::memcpy(&block, data + position, sizeof block);
        if ((block & 0x8080808080808080ULL) != 0) {
            break;
        }
        position += 8;
    }
    while (position < size && data[position] < 0x80U) {
        ++position;
    }
    return position;
}

// Returns the length of the UTF-8 sequence starting with the byte at @p position, which is not
// ASCII: 0 when it is not valid, kCutSequence when the bytes end inside it.
std::size_t sequenceLength(const unsigned char* data, std::size_t size, std::size_t position) {
    const unsigned char lead = data[position];
    // The allowed range of the second byte follows from the lead byte: it rules out overlong
    // forms, surrogates and code points above U+10FFFF.
    std::size_t length = 0;
    unsigned char secondLow = 0x80U;
    unsigned char secondHigh = 0xBFU;
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        if (lead == 0xE0U) {
            secondLow = 0xA0U;
        } else if (lead == 0xEDU) {
            secondHigh = 0x9FU;
        }
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        if (lead == 0xF0U) {
            secondLow = 0x90U;
        } else if (lead == 0xF4U) {
            secondHigh = 0x8FU;
        }
    } else {
        return 0;
    }
    for (std::size_t offset = 1; offset < length; ++offset) {
        if (position + offset >= size) {
            return kCutSequence;
        }
        const unsigned char byte = data[position + offset];
        if (offset == 1 ? (byte < secondLow || byte > secondHigh)
                        : !isUtf8Continuation(static_cast<char>(byte))) {
            return 0;
        }
    }
    return length;
}

// Returns the offset of the first byte of @p bytes that does not start or continue valid UTF-8,
// or the size; @p cut tells whether the bytes end inside a sequence valid so far.
std::size_t firstInvalidUtf8(std::string_view bytes, bool& cut) {
    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t position = 0;
    cut = false;
    while (true) {
        position = skipAscii(data, size, position);
        if (position >= size) {
            return size;
        }
        const std::size_t length = sequenceLength(data, size, position);
        if (length == 0) {
            return position;
        }
        if (length == kCutSequence) {
            cut = true;
            return position;
        }
        position += length;
    }
}

}  // namespace

std::size_t validUtf8Length(std::string_view bytes) {
    bool cut = false;
    return firstInvalidUtf8(bytes, cut);
}

bool looksLikeUtf16(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return true;
    }
    const std::size_t sample = std::min(bytes.size(), kUtf16SampleBytes) & ~std::size_t{1};
    std::size_t evenNuls = 0;
    std::size_t oddNuls = 0;
    for (std::size_t position = 0; position < sample; position += 2) {
        evenNuls += bytes[position] == '\0' ? 1U : 0U;
        oddNuls += bytes[position + 1] == '\0' ? 1U : 0U;
    }
    // Text files hold no NUL bytes; Latin text in UTF-16 has one in nearly every character, on
    // the same side of it. A single NUL byte is binary data, not a pattern.
    const std::size_t characters = sample / 2;
    const std::size_t most = std::max(evenNuls, oddNuls);
    const std::size_t fewest = std::min(evenNuls, oddNuls);
    return most >= 2 && most * 4 >= characters && fewest * 4 < most;
}

TextDecoder::TextDecoder() : m_converter(kNoConverter) {}

TextDecoder::~TextDecoder() {
    if (m_converter != kNoConverter) {
        iconv_close(static_cast<iconv_t>(m_converter));
    }
}

void TextDecoder::restorePending(TextBuffer& text) {
    text.append(m_pending);
    m_pending.clear();
}

void TextDecoder::keepBack(TextBuffer& text, std::size_t from) {
    m_pending.assign(text.data() + from, text.size() - from);
    text.resize(from);
}

TextStep TextDecoder::decode(TextBuffer& text, std::size_t from, TextEnd end) {
    if (!m_started) {
        if (text.size() - from < kUtf16SampleBytes && end != TextEnd::FileEnd) {
            keepBack(text, from);
            return {};
        }
        m_started = true;
        if (looksLikeUtf16(text.view(from, text.size()))) {
            m_failed = true;
            return {TextFault::Utf16, from};
        }
        if (text.view(from, text.size()).starts_with(kUtf8ByteOrderMark)) {
            m_encoding = TextEncoding::Utf8;
            std::memmove(text.data() + from, text.data() + from + kUtf8ByteOrderMark.size(),
                         text.size() - from - kUtf8ByteOrderMark.size());
            text.resize(text.size() - kUtf8ByteOrderMark.size());
        }
    }
    if (m_failed) {
        return nulStep(text, from, text.size());
    }
    if (m_encoding == TextEncoding::ShiftJis) {
        return convertCp932(text, from, end);
    }
    if (m_encoding == TextEncoding::Undecided) {
        const auto* data = reinterpret_cast<const unsigned char*>(text.data());
        const std::size_t first = skipAscii(data, text.size(), from);
        if (first == text.size()) {
            return nulStep(text, from, text.size());
        }
        // The bytes from the first one that is not ASCII decide the encoding.
        const bool wholeWindow = first + kEvidenceBytes <= text.size() || end == TextEnd::FileEnd;
        const std::size_t window = std::min(text.size(), first + kEvidenceBytes);
        Evidence evidence = Evidence::NeedMore;
        std::size_t multiByte = 0;
        std::size_t position = first;
        while (evidence == Evidence::NeedMore) {
            position = skipAscii(data, window, position);
            if (position >= window) {
                if (wholeWindow) {
                    evidence = Evidence::Utf8;
                }
                break;
            }
            const std::size_t length = sequenceLength(data, text.size(), position);
            if (length == kCutSequence) {
                if (end == TextEnd::FileEnd) {
                    evidence = Evidence::ShiftJis;
                }
                break;
            }
            if (length == 0) {
                evidence = Evidence::ShiftJis;
            } else if (length >= 3 || ++multiByte >= 2) {
                evidence = Evidence::Utf8;
            }
            position += length;
        }
        if (evidence != Evidence::Utf8) {
            if (const TextStep nul = nulStep(text, from, first); nul.fault != TextFault::None) {
                return nul;
            }
            if (evidence == Evidence::NeedMore) {
                keepBack(text, first);
                return {};
            }
            m_encoding = TextEncoding::ShiftJis;
            return convertCp932(text, first, end);
        }
        m_encoding = TextEncoding::Utf8;
    }
    return checkUtf8(text, from, end);
}

TextStep TextDecoder::nulStep(const TextBuffer& text, std::size_t from, std::size_t to) {
    if (from >= to) {
        return {};
    }
    if (const void* nul = std::memchr(text.data() + from, '\0', to - from)) {
        m_failed = true;
        return {TextFault::Nul,
                static_cast<std::size_t>(static_cast<const char*>(nul) - text.data())};
    }
    return {};
}

TextStep TextDecoder::checkUtf8(TextBuffer& text, std::size_t from, TextEnd end) {
    if (const TextStep nul = nulStep(text, from, text.size()); nul.fault != TextFault::None) {
        return nul;
    }
    bool cut = false;
    const std::size_t valid = firstInvalidUtf8(text.view(from, text.size()), cut);
    if (from + valid == text.size()) {
        return {};
    }
    if (cut && end != TextEnd::FileEnd) {
        keepBack(text, from + valid);
        return {};
    }
    m_failed = true;
    return {TextFault::NotUtf8, from + valid};
}

TextStep TextDecoder::convertCp932(TextBuffer& text, std::size_t from, TextEnd end) {
    if (m_converter == kNoConverter) {
        m_converter = iconv_open("UTF-8", "CP932");
        if (m_converter == kNoConverter) {
            m_failed = true;
            return {TextFault::NeitherUtf8NorShiftJis, from};
        }
    }
    m_raw.assign(text.data() + from, text.size() - from);
    // A byte (half-width katakana) becomes at most three bytes of UTF-8, a pair at most three.
    text.resize(from);
    text.reserve(from + m_raw.size() * 3 + 4);
    // iconv's interface takes a mutable input pointer but does not write through it.
    char* input = m_raw.data();
    std::size_t inputLeft = m_raw.size();
    char* output = text.data() + from;
    std::size_t outputLeft = text.capacity() - from;
    const auto converter = static_cast<iconv_t>(m_converter);
    bool stopped = false;
    int reason = 0;
    while (inputLeft > 0) {
        if (iconv(converter, &input, &inputLeft, &output, &outputLeft) !=
            static_cast<std::size_t>(-1)) {
            break;
        }
        reason = errno;
        if (reason != E2BIG) {
            stopped = true;
            break;
        }
        const auto written = static_cast<std::size_t>(output - text.data());
        text.resize(written);
        text.reserve(text.capacity() * 2);
        output = text.data() + written;
        outputLeft = text.capacity() - written;
    }
    text.resize(static_cast<std::size_t>(output - text.data()));
    const auto converted = static_cast<std::size_t>(input - m_raw.data());
    if (!stopped || (reason == EINVAL && end != TextEnd::FileEnd)) {
        // A piece that ends inside a pair leaves its first byte for the next piece.
        m_pending.assign(m_raw, converted);
        return nulStep(text, from, text.size());
    }
    // From the byte that does not convert on, the bytes are passed on as they came, for the NUL
    // bytes to be looked for in them.
    const std::size_t faultOffset = text.size();
    text.append(std::string_view(m_raw).substr(converted));
    if (const TextStep nul = nulStep(text, from, text.size()); nul.fault != TextFault::None) {
        return nul;
    }
    m_failed = true;
    return {TextFault::NeitherUtf8NorShiftJis, faultOffset};
}

DecodedText decodeText(std::string_view bytes) {
    TextBuffer buffer;
    buffer.append(bytes);
    TextDecoder decoder;
    const TextStep step = decoder.decode(buffer, 0, TextEnd::FileEnd);
    DecodedText decoded;
    decoded.encoding = decoder.encoding();
    decoded.fault = step.fault;
    decoded.faultOffset = step.faultOffset;
    const std::size_t end = step.fault == TextFault::None ? buffer.size() : step.faultOffset;
    decoded.text.assign(buffer.data(), end);
    return decoded;
}

}  // namespace quelmora
