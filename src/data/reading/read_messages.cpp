#include "reading/read_messages.h"

#include <array>
#include <charconv>
#include <cstddef>

#include "reading/characters.h"

namespace quelmora {

namespace {

// Longest item text quoted in a message, in characters.
constexpr std::size_t kQuotedItemCharacters = 40;

}  // namespace

std::string shownFileName(std::string_view fileName) {
    std::string shown(fileName);
    for (char& character : shown) {
        if (isControl(character)) {
            character = ' ';
        }
    }
    return shown;
}

std::string quotedItem(std::string_view item) {
    std::string text = "「";
    std::size_t characters = 0;
    for (const char character : item) {
        if (!isUtf8Continuation(character)) {
            if (characters == kQuotedItemCharacters) {
                text += "…";
                break;
            }
            ++characters;
        }
        text += isControl(character) ? ' ' : character;
    }
    text += "」";
    return text;
}

std::string fileMessage(std::string_view fileName, std::string_view rest) {
    std::string message = "ファイル「";
    message += shownFileName(fileName);
    message += "」";
    message += rest;
    return message;
}

std::string lineMessage(std::string_view fileName, std::int64_t line, std::string_view rest) {
    std::string text = "の " + std::to_string(line) + " 行目：";
    text += rest;
    return fileMessage(fileName, text);
}

std::string byteCount(std::uint64_t bytes) {
    constexpr std::array<const char*, 5> kUnits{"KiB", "MiB", "GiB", "TiB", "PiB"};
    if (bytes < 1024) {
        return std::to_string(bytes) + " バイト";
    }
    auto value = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    while (value >= 1024.0 && unit + 1 < kUnits.size()) {
        value /= 1024.0;
        ++unit;
    }
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed, 1);
    return std::string(digits.data(), written.ptr) + " " + kUnits[unit];
}

}  // namespace quelmora
