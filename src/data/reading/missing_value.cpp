/*
 * Trims an item's blanks, then matches all that is left against a few fixed words, folding case
 * during the comparison so that no copy is needed.
 */
#include "reading/missing_value.h"

#include <algorithm>
#include <array>

#include "reading/characters.h"

namespace quelmora {

namespace {

constexpr char lowerCase(char character) noexcept {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                                : character;
}

}  // namespace

bool isMissingValue(std::string_view text) noexcept {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return true;
    }
    // Entries must be in lower case, as only the given text is folded: "NA" here would never
    // match.
    constexpr std::array<std::string_view, 5> kWords{"na", "n/a", "#n/a", "nan", "null"};
    return std::any_of(kWords.begin(), kWords.end(), [text](std::string_view word) {
        // The size test must come first: std::equal reads word.size() characters of text, past its
        // end for "n" against "na".
        return word.size() == text.size() &&
               std::equal(word.begin(), word.end(), text.begin(),
                          [](char expected, char given) { return expected == lowerCase(given); });
    });
}

}  // namespace quelmora
