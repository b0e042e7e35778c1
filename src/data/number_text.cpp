#include "data/number_text.h"

#include <array>
#include <charconv>

namespace quelmora {

std::string numberText(double value) {
    // Both zeros read "0": a negative zero is no negative number to the reader.
    if (value == 0.0) {
        return "0";
    }
    // The general form of 15 significant digits switches to exponent form exactly where the
    // decimal exponent is below -4 or at least 15, and drops trailing zeros and a trailing point.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    for (char& character : text) {
        if (character == 'e') {
            character = 'E';
        }
    }
    return text;
}

std::string boundsText(double minimum, double maximum) {
    std::string text = "(";
    text += numberText(minimum);
    text += '-';
    text += numberText(maximum);
    text += ')';
    return text;
}

}  // namespace quelmora
