#include "reading/item_scanner.h"

#include <bit>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "reading/characters.h"
#include "reading/decimal_digits.h"
#include "reading/number_item.h"

namespace quelmora {

namespace {

#if defined(__SSE2__)
// The bytes a plain line is looked for in, and how far past them the reading of its last
// number's digits, eight at a time, may go.
constexpr std::ptrdiff_t kLineWindow = 64;
constexpr std::ptrdiff_t kReadPast = 24;

// Which bytes of a window are of which kind, one bit a byte.
struct WindowMasks {
    std::uint64_t comma = 0;
    std::uint64_t lineEnd = 0;

    std::uint64_t digit = 0;
    std::uint64_t point = 0;
};

// Adds the kinds of the 16 bytes at @p window + 16 * @p block to @p masks.
[[gnu::always_inline]] inline void addBlockMasks(const char* window, unsigned block,
                                                 WindowMasks& masks) {
    const __m128i bytes =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(window + std::size_t{16} * block));
    const auto bitsOf = [block](__m128i matches) {
        return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(matches)))
               << (16U * block);
    };
    const auto equal = [&bytes](char character) {
        return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(character));
    };
    masks.comma |= bitsOf(equal(','));
    masks.lineEnd |= bitsOf(_mm_or_si128(equal('\n'), equal('\r')));
    masks.digit |= ~bitsOf(_mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8('0')),
                                        _mm_cmpgt_epi8(bytes, _mm_set1_epi8('9')))) &
                   (std::uint64_t{0xFFFF} << (16U * block));
    masks.point |= bitsOf(equal('.'));
}

// The kinds of the bytes of a window, as far as its first line end: most lines end in the first
// 32 bytes, whose two blocks then suffice.
WindowMasks windowMasks(const char* window) {
    WindowMasks masks;
    addBlockMasks(window, 0, masks);
    addBlockMasks(window, 1, masks);
    if (masks.lineEnd == 0) {
        addBlockMasks(window, 2, masks);
        addBlockMasks(window, 3, masks);
    }
    return masks;
}

// The value of the item window[first, last) when it is a plain decimal of at most 8 digits
// before and after the point, as readNumberItem gives it: an exact integer divided once by an
// exact power of ten. nullopt for any other item.
std::optional<double> windowDecimal(const char* window, const WindowMasks& masks, unsigned first,
                                    unsigned last) {
    const char sign = first < last ? window[first] : '\0';
    const bool negative = sign == '-';
    first += negative || sign == '+' ? 1U : 0U;
    if (first == last) {
        return std::nullopt;
    }
    const std::uint64_t span =
        ((std::uint64_t{1} << last) - 1) & ~((std::uint64_t{1} << first) - 1);
    if ((span & ~(masks.digit | masks.point)) != 0) {
        return std::nullopt;
    }
    const std::uint64_t points = span & masks.point;
    if ((points & (points - 1)) != 0) {
        return std::nullopt;
    }
    const unsigned point = points != 0 ? static_cast<unsigned>(std::countr_zero(points)) : last;
    const unsigned integerDigits = point - first;
    const unsigned fractionDigits = points != 0 ? last - point - 1 : 0;
    if (integerDigits + fractionDigits == 0 || integerDigits > 8 || fractionDigits > 8) {
        return std::nullopt;
    }
    return exactDecimal(
        digitsValue(window + first, integerDigits) * kIntegerPowersOfTen[fractionDigits] +
            digitsValue(window + point + 1, fractionDigits),
        fractionDigits, negative);
}

// A window where a plain line may start, and where its first line end lies.
struct LineWindow {
    WindowMasks masks;
    unsigned lineEnd = 0;
};

// The window at @p window when a plain line of comma-separated items may start there: between
// two lines (not after a comma), with room for the window and a line end in it before @p end.
std::optional<LineWindow> lineWindow(const char* window, const char* end, bool afterComma,
                                     char separator) {
    if (afterComma || separator != ',' || end - window < kLineWindow + kReadPast) {
        return std::nullopt;
    }
    const WindowMasks masks = windowMasks(window);
    if (masks.lineEnd == 0) {
        return std::nullopt;
    }
    return LineWindow{masks, static_cast<unsigned>(std::countr_zero(masks.lineEnd))};
}
#endif

}  // namespace

bool ItemScanner::nextPlainLine(PlainLine& line) {
#if defined(__SSE2__)
    const std::optional<LineWindow> found =
        lineWindow(m_position, m_end, m_afterComma, m_separator);
    if (!found || found->lineEnd == 0) {
        return false;
    }
    const char* const window = m_position;
    const WindowMasks& masks = found->masks;
    const unsigned lineEnd = found->lineEnd;
    const std::uint64_t before = (std::uint64_t{1} << lineEnd) - 1;
    std::uint64_t commas = masks.comma & before;
    std::array<unsigned, 4> ends{};
    for (std::size_t item = 0; item < 3; ++item) {
        if (commas == 0) {
            return false;
        }
        ends[item] = static_cast<unsigned>(std::countr_zero(commas));
        commas &= commas - 1;
    }
    if (commas != 0) {
        return false;
    }
    // A label that starts with a quote is quoted, and blanks around it are not part of it; a
    // quote or a blank further in is text. The numbers hold digits and points only.
    if (ends[0] > 0 && (window[0] == '"' || isBlank(window[0]) || isBlank(window[ends[0] - 1]))) {
        return false;
    }
    ends[3] = lineEnd;
    for (std::size_t number = 0; number < 3; ++number) {
        const std::optional<double> value =
            windowDecimal(window, masks, ends[number] + 1, ends[number + 1]);
        if (!value) {
            return false;
        }
        line.values[number] = *value;
    }
    line.label = std::string_view(window, ends[0]);
    line.line = m_line;
    m_position = window + lineEnd;
    skipLineEnd();
    return true;
#else
    (void)line;
    return false;
#endif
}

bool ItemScanner::nextPlainRow(std::size_t width, std::ptrdiff_t label,
                               const std::array<std::size_t, 3>& axes, PlainLine& row) {
#if defined(__SSE2__)
    const std::optional<LineWindow> found =
        lineWindow(m_position, m_end, m_afterComma, m_separator);
    if (!found) {
        return false;
    }
    const char* const window = m_position;
    const WindowMasks& masks = found->masks;
    const unsigned lineEnd = found->lineEnd;
    if (lineEnd == 0 || window[0] == '#' || isBlank(window[0]) ||
        std::memchr(window, '"', lineEnd) != nullptr) {
        return false;
    }
    // Where each item of the line ends: at a comma, the last at the line end.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): written before it is read
    std::array<unsigned, kLineWindow + 1> ends;
    std::size_t items = 0;
    for (std::uint64_t commas = masks.comma & ((std::uint64_t{1} << lineEnd) - 1); commas != 0;
         commas &= commas - 1) {
        ends[items++] = static_cast<unsigned>(std::countr_zero(commas));
    }
    ends[items++] = lineEnd;
    if (items < width) {
        return false;
    }
    const auto startOf = [&ends](std::size_t item) { return item == 0 ? 0U : ends[item - 1] + 1; };
    if (label >= 0) {
        const auto at = static_cast<std::size_t>(label);
        const unsigned first = startOf(at);
        const unsigned last = ends[at];
        if (first < last && (isBlank(window[first]) || isBlank(window[last - 1]))) {
            return false;
        }
        row.label = std::string_view(window + first, last - first);
    } else {
        row.label = std::string_view();
    }
    for (std::size_t axis = 0; axis < axes.size(); ++axis) {
        const std::optional<double> value =
            windowDecimal(window, masks, startOf(axes[axis]), ends[axes[axis]]);
        if (!value) {
            return false;
        }
        row.values[axis] = *value;
    }
    row.line = m_line;
    m_position = window + lineEnd;
    skipLineEnd();
    return true;
#else
    (void)width;
    (void)label;
    (void)axes;
    (void)row;
    return false;
#endif
}

ScanStatus ItemScanner::next(Item& item, std::string& scratch) {
    while (true) {
        while (m_position < m_end && blank(*m_position)) {
            ++m_position;
        }
        if (m_position == m_end) {
            return ScanStatus::End;
        }
        if (!isLineEnd(*m_position)) {
            break;
        }
        if (cutLineEnd(m_position)) {
            return ScanStatus::End;
        }
        if (m_afterComma) {
            if (onlySpaceRemains()) {
                return ScanStatus::End;
            }
            // The item between a comma and a line end is empty.
            item.text = std::string_view();
            item.line = m_line;
            finishItem(item);
            return ScanStatus::Item;
        }
        skipLineEnd();
        // Runs of blank lines are passed at once.
        while (m_position < m_end && *m_position == '\n') {
            ++m_position;
            ++m_line;
        }
    }
    item.line = m_line;
    if (*m_position == '"') {
        if (!readQuoted(item, scratch)) {
            return ScanStatus::UnclosedQuote;
        }
    } else {
        const char* start = m_position;
        while (m_position < m_end && !endsUnquoted(*m_position)) {
            ++m_position;
        }
        const char* last = m_position;
        while (last > start && blank(last[-1])) {
            --last;
        }
        item.text = std::string_view(start, static_cast<std::size_t>(last - start));
    }
    finishItem(item);
    return ScanStatus::Item;
}

bool ItemScanner::nextPlainNumber(double& value, std::int64_t& line) {
    const char* position = m_position;
    while (position < m_end && blank(*position)) {
        ++position;
    }
    if (position == m_end) {
        return false;
    }
    const char first = *position;
    if (!isDigit(first) && first != '-' && first != '+' && first != '.') {
        return false;
    }
    const std::optional<double> number = readPlainDecimal(position, m_end);
    if (!number) {
        return false;
    }
    while (position < m_end && blank(*position)) {
        ++position;
    }
    if (position == m_end || (*position != m_separator && !isLineEnd(*position)) ||
        cutLineEnd(position)) {
        return false;
    }
    value = *number;
    line = m_line;
    m_position = position;
    m_afterComma = false;
    if (*m_position == m_separator) {
        m_afterComma = true;
        ++m_position;
    } else {
        skipLineEnd();
    }
    return true;
}

bool ItemScanner::skipComments() {
    while (true) {
        const char* position = m_position;
        std::int64_t line = m_line;
        while (position < m_end && isSpace(*position)) {
            if (isLineEnd(*position)) {
                if (cutLineEnd(position)) {
                    return true;
                }
                if (*position == '\r' && position + 1 < m_end && position[1] == '\n') {
                    ++position;
                }
                ++line;
            }
            ++position;
        }
        if (position == m_end || *position != '#') {
            return true;
        }
        const char* lineEnd = position;
        while (lineEnd < m_end && !isLineEnd(*lineEnd)) {
            ++lineEnd;
        }
        if (lineEnd == m_end || cutLineEnd(lineEnd)) {
            if (m_crMayPair) {
                m_position = position;
                m_line = line;
                return false;
            }
            m_position = lineEnd;
            m_line = line;
            return true;
        }
        m_position = lineEnd;
        m_line = line;
        skipLineEnd();
    }
}

bool ItemScanner::readQuoted(Item& item, std::string& scratch) {
    const char* const opening = m_position;
    ++m_position;
    const char* start = m_position;
    const std::int64_t line = m_line;
    bool rewritten = false;
    while (true) {
        const void* quote =
            std::memchr(m_position, '"', static_cast<std::size_t>(m_end - m_position));
        if (quote == nullptr) {
            // The scratch text may have been rebuilt by now: the item holds no text of it.
            item.text = std::string_view();
            m_position = opening;
            m_line = line;
            return false;
        }
        const auto* closing = static_cast<const char*>(quote);
        m_line += lineEndsIn({m_position, static_cast<std::size_t>(closing - m_position)});
        if (closing + 1 < m_end && closing[1] == '"') {
            if (!rewritten) {
                scratch.assign(start, closing + 1);
                rewritten = true;
            } else {
                scratch.append(m_position, closing + 1);
            }
            m_position = closing + 2;
            continue;
        }
        if (rewritten) {
            scratch.append(m_position, closing);
        }
        m_position = closing + 1;
        const char* trailing = m_position;
        while (m_position < m_end && !endsUnquoted(*m_position)) {
            ++m_position;
        }
        const char* last = m_position;
        while (last > trailing && blank(last[-1])) {
            --last;
        }
        if (last > trailing) {
            if (!rewritten) {
                scratch.assign(start, closing);
                rewritten = true;
            }
            scratch.append(trailing, last);
        }
        item.text = rewritten ? std::string_view(scratch)
                              : std::string_view(start, static_cast<std::size_t>(closing - start));
        return true;
    }
}

void ItemScanner::finishItem(Item& item) {
    m_afterComma = false;
    if (m_position == m_end || cutLineEnd(m_position)) {
        item.separated = false;
        return;
    }
    item.separated = true;
    if (*m_position == m_separator) {
        m_afterComma = true;
        ++m_position;
    } else {
        skipLineEnd();
    }
}

void ItemScanner::skipLineEnd() {
    if (*m_position == '\r' && m_position + 1 < m_end && m_position[1] == '\n') {
        ++m_position;
    }
    ++m_position;
    ++m_line;
}

bool ItemScanner::onlySpaceRemains() const {
    for (const char* position = m_position; position < m_end; ++position) {
        if (!isSpace(*position)) {
            return false;
        }
    }
    return true;
}

std::int64_t lineEndsIn(std::string_view text) {
    std::int64_t lines = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        lines += endsLineAt(text, position) ? 1 : 0;
    }
    return lines;
}

}  // namespace quelmora
