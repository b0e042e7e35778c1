/*
 * Turns the written choice of columns and separator into values, and finds a separator from a
 * header line when none is given. The parsers check form only; whether a named column exists is
 * not known here.
 */
#include "data/column_choice.h"

#include <vector>

namespace quelmora {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::optional<ColumnChoice> parseColumnChoice(std::string_view text) {
    std::vector<std::string_view> items;
    while (true) {
        const std::size_t comma = text.find(',');
        // For the last item comma is npos, and substr then takes the rest. A trailing comma yields
        // an empty item, so "1,2,3," has four items but is refused below.
        items.push_back(trimmed(text.substr(0, comma)));
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    if (items.size() != 4) {
        return std::nullopt;
    }
    ColumnChoice choice;
    if (items[0].empty()) {
        return std::nullopt;
    }
    if (items[0] != "-") {
        choice.label = items[0];
    }
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (items[axis + 1].empty() || items[axis + 1] == "-") {
            return std::nullopt;
        }
        choice.axes[axis] = items[axis + 1];
    }
    return choice;
}

std::optional<char> parseSeparator(std::string_view text) {
    if (text == "," || text == ";" || text == "\t") {
        return text.front();
    }
    if (text == "tab") {
        return '\t';
    }
    return std::nullopt;
}

char separatorOfLine(std::string_view line) {
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    std::size_t tabs = 0;
    bool quoted = false;
    for (const char character : line) {
        // A doubled quote inside a quoted item flips the state twice and so leaves it unchanged.
        if (character == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            commas += character == ',' ? 1U : 0U;
            semicolons += character == ';' ? 1U : 0U;
            tabs += character == '\t' ? 1U : 0U;
        }
    }
    // Ties favour the comma, then the semicolon: two of each gives a comma, while two semicolons
    // and two tabs alone give a semicolon.
    if (semicolons > commas && semicolons >= tabs) {
        return ';';
    }
    if (tabs > commas && tabs > semicolons) {
        return '\t';
    }
    return ',';
}

}  // namespace quelmora
