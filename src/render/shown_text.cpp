#include "render/shown_text.h"

#include <algorithm>
#include <cstddef>

namespace quelmora {

namespace {

constexpr char16_t kEllipsis = u'\u2026';
/// The most bytes a UTF-8 character takes; every byte that is not UTF-8 is a character of its
/// own, so this many bytes per character always hold enough characters.
constexpr std::size_t kMostCharacterBytes = 4;

[[nodiscard]] bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

/// The length in UTF-16 units of the first @p limit code points of @p text.
[[nodiscard]] qsizetype unitsOfCodePoints(const QString& text, qsizetype limit) {
    qsizetype units = 0;
    for (qsizetype points = 0; points < limit && units < text.size(); ++points) {
        const bool pair = text.at(units).isHighSurrogate() && units + 1 < text.size() &&
                          text.at(units + 1).isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return units;
}

}  // namespace

QString shownText(std::string_view text, qsizetype limit) {
    limit = std::max<qsizetype>(limit, 0);
    // The bytes before character limit + 1 starts, or before the byte bound.
    const std::size_t bound = kMostCharacterBytes * (static_cast<std::size_t>(limit) + 1U);
    std::size_t end = 0;
    qsizetype started = 0;
    for (; end < text.size() && end < bound; ++end) {
        if (startsCharacter(text[end]) && started++ == limit) {
            break;
        }
    }
    const bool whole = end == text.size();
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(end));
    const qsizetype kept = unitsOfCodePoints(shown, limit);
    if (whole && kept == shown.size()) {
        return shown;
    }
    shown.truncate(kept);
    shown.append(QChar(kEllipsis));
    return shown;
}

}  // namespace quelmora
