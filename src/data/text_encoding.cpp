#include "data/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace quelmora {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// How much of the start the NUL pattern of UTF-16 is looked for in.
constexpr std::size_t kUtf16SampleBytes = 4096;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

// Handle of the code page 932 to UTF-8 converter, closed when it goes out of scope.
class Converter {
public:
    Converter() : m_handle(iconv_open("UTF-8", "CP932")) {}
    ~Converter() {
        if (valid()) {
            iconv_close(m_handle);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // iconv_open reports failure as the handle (iconv_t)-1.
    [[nodiscard]] bool valid() const { return reinterpret_cast<std::intptr_t>(m_handle) != -1; }
    [[nodiscard]] iconv_t handle() const { return m_handle; }

private:
    iconv_t m_handle;
};

}  // namespace

std::size_t validUtf8Length(std::string_view bytes) {
    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t position = 0;
    while (position < size) {
        // Most data files are ASCII: take eight bytes at a time while none has its top bit set.
        while (position + 8 <= size) {
            std::uint64_t block = 0;
            std::memcpy(&block, data + position, sizeof block);
            if ((block & 0x8080808080808080ULL) != 0) {
                break;
            }
            position += 8;
        }
        if (position >= size) {
            break;
        }
        const unsigned char lead = data[position];
        if (lead < 0x80U) {
            ++position;
            continue;
        }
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
            return position;
        }
        if (position + length > size || data[position + 1] < secondLow ||
            data[position + 1] > secondHigh) {
            return position;
        }
        for (std::size_t offset = 2; offset < length; ++offset) {
            if (!isContinuation(data[position + offset])) {
                return position;
            }
        }
        position += length;
    }
    return size;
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
    // Text files hold no NUL bytes; Latin text in UTF-16 has one in nearly every character.
    const std::size_t characters = sample / 2;
    return characters > 0 && std::max(evenNuls, oddNuls) * 4 >= characters;
}

Cp932Conversion utf8FromCp932(std::string_view bytes) {
    Cp932Conversion result;
    const Converter converter;
    if (!converter.valid()) {
        result.failureOffset = 0;
        return result;
    }
    // A single byte (half-width katakana) becomes at most three bytes of UTF-8.
    result.text.resize(bytes.size() * 3 + 4);
    // iconv's interface takes a mutable input pointer but does not write through it.
    char* input = const_cast<char*>(bytes.data());
    std::size_t inputLeft = bytes.size();
    char* output = result.text.data();
    std::size_t outputLeft = result.text.size();
    while (inputLeft > 0) {
        if (iconv(converter.handle(), &input, &inputLeft, &output, &outputLeft) ==
            static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) {
                const auto written = static_cast<std::size_t>(output - result.text.data());
                result.text.resize(result.text.size() * 2);
                output = result.text.data() + written;
                outputLeft = result.text.size() - written;
                continue;
            }
            result.failureOffset = static_cast<std::size_t>(input - bytes.data());
            result.text.clear();
            return result;
        }
    }
    result.text.resize(static_cast<std::size_t>(output - result.text.data()));
    return result;
}

TextEncoding detectEncoding(std::string_view bytes) {
    if (looksLikeUtf16(bytes)) {
        return TextEncoding::Utf16;
    }
    if (validUtf8Length(bytes) == bytes.size()) {
        return TextEncoding::Utf8;
    }
    if (!bytes.starts_with(kUtf8ByteOrderMark) && !utf8FromCp932(bytes).failureOffset) {
        return TextEncoding::ShiftJis;
    }
    return TextEncoding::Unknown;
}

std::optional<std::string> toUtf8(std::string_view bytes) {
    switch (detectEncoding(bytes)) {
        case TextEncoding::Utf8:
            if (bytes.starts_with(kUtf8ByteOrderMark)) {
                bytes.remove_prefix(kUtf8ByteOrderMark.size());
            }
            return std::string(bytes);
        case TextEncoding::ShiftJis:
            return std::move(utf8FromCp932(bytes).text);
        case TextEncoding::Utf16:
        case TextEncoding::Unknown:
            break;
    }
    return std::nullopt;
}

}  // namespace quelmora
