#pragma once

#include "reading/internals.h"

// Private to the data set: the items of data file text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "reading/characters.h"
#include "reading/text_end.h"

namespace quelmora {

/// Where a scan of items stands between two items.
struct ScanState {
    std::int64_t line = 1;    ///< line (from 1) of the next character
    bool afterComma = false;  ///< the item before ended at a comma
    friend bool operator==(const ScanState&, const ScanState&) = default;
};

/// One item of the text.
struct Item {
    std::string_view text;
    std::int64_t line = 1;  ///< where the item starts (for a quoted item, its opening quote)
    /// Whether a separator ended the item. One that the end of the text cuts instead may go on in
    /// text that follows.
    bool separated = true;
};

enum class ScanStatus { Item, End, UnclosedQuote };

/// A line that holds one point and nothing else, in the plainest form.
struct PlainLine {
    std::string_view label;
    std::array<double, 3> values{};
    std::int64_t line = 1;
};

/// Splits text into items. A comma and a line end (LF, CR LF or CR) separate items alike; blank
/// lines hold no items; blanks around an unquoted item are not part of it. A quoted item keeps
/// its commas and line ends, a doubled quote in it stands for one quote, and text after its
/// closing quote up to the separator still belongs to it. A quote inside an unquoted item is
/// text. A comma with nothing but blanks and line ends after it to the end of the text ends the
/// items rather than starting an empty one.
class ItemScanner {
public:
    /// Scans @p text, which begins between two items in @p state and is followed by @p end. When
    /// text not known yet follows, a CR at the very end may be the first half of a CR LF: it is
    /// left unscanned, and the item before it counts as not separated.
    /// Items are separated by @p separator (a comma, a semicolon or a tab, which is then no
    /// blank) instead of commas; the shortcuts for plain lines and rows take commas only.
    explicit ItemScanner(std::string_view text, ScanState state = {},
                         TextEnd end = TextEnd::FileEnd, char separator = ',')
        : m_begin(text.data()),
          m_position(text.data()),
          m_end(text.data() + text.size()),
          m_line(state.line),
          m_afterComma(state.afterComma),
          m_crMayPair(end == TextEnd::Unknown),
          m_separator(separator),
          m_tabIsBlank(separator != '\t') {}

    /// Reads the next item into @p item. An item that needs rewriting (doubled quotes, text after
    /// the closing quote) is built in @p scratch, so the view stays valid until @p scratch is
    /// used again. On End, offset() and state() tell where the items ended: a comma's blanks and
    /// line ends are left unscanned. On UnclosedQuote, @p item holds the line of the quote and no
    /// text.
    ScanStatus next(Item& item, std::string& scratch);

    /// Reads the next item as a number, without the detour of its text, when it is a plain
    /// decimal (see readPlainDecimal) that a separator ends: its value into @p value and its line
    /// into @p line. Returns false, having read nothing, for any other item; next() reads it.
    bool nextPlainNumber(double& value, std::int64_t& line);

    /// Reads the next four items, without the detour of their texts, when they make up the
    /// whole of the line ahead in the plainest form: a label and three plain decimals (see
    /// readPlainDecimal) of at most 8 digits before and after the point, separated by three
    /// commas and ended by a line end in the next 64 bytes: a label that neither starts with a
    /// quote nor starts or ends with a blank, and no empty number. Returns false, having read
    /// nothing, for any other line; next() reads it.
    bool nextPlainLine(PlainLine& line);

    /// Reads the row ahead, without the detour of its texts, when it is the whole of a line in
    /// the plainest form: at least @p width items, no quote, separated by commas and ended by a
    /// line end in the next 64 bytes, its item @p label (none when below 0) neither starting nor
    /// ending with a blank and its items @p axes plain decimals of at most 8 digits before and
    /// after the point. Returns false, having read nothing, for any other line.
    bool nextPlainRow(std::size_t width, std::ptrdiff_t label,
                      const std::array<std::size_t, 3>& axes, PlainLine& row);

    /// Passes the lines ahead, between two rows, that begin with '#' after blanks, and the blank
    /// lines among them. Returns false, at the start of a comment line that the text's end cuts
    /// when text not known yet follows.
    bool skipComments();

    /// Returns how many bytes of the text lie before the scan.
    [[nodiscard]] std::size_t offset() const {
        return static_cast<std::size_t>(m_position - m_begin);
    }
    [[nodiscard]] ScanState state() const { return {m_line, m_afterComma}; }

private:
    bool readQuoted(Item& item, std::string& scratch);
    void finishItem(Item& item);
    void skipLineEnd();
    [[nodiscard]] bool onlySpaceRemains() const;
    /// Whether the line end at @p position is a CR at the end that may pair with an LF after it.
    [[nodiscard]] bool cutLineEnd(const char* position) const {
        return m_crMayPair && *position == '\r' && position + 1 == m_end;
    }

    [[nodiscard]] bool blank(char character) const {
        return character == ' ' || (character == '\t' && m_tabIsBlank);
    }
    [[nodiscard]] bool endsUnquoted(char character) const {
        return character == m_separator || isLineEnd(character);
    }

    const char* m_begin;
    const char* m_position;
    const char* m_end;
    std::int64_t m_line;
    bool m_afterComma;
    bool m_crMayPair;
    char m_separator;
    bool m_tabIsBlank;
};

/// Returns the number of line ends in @p text: each LF, and each CR not followed by LF (a CR at
/// the very end counts).
[[nodiscard]] std::int64_t lineEndsIn(std::string_view text);

}  // namespace quelmora
