#include "data/date_value.h"

#include <array>
#include <chrono>
#include <cmath>

#include "data/leading_number.h"
#include "reading/characters.h"

namespace quelmora {

namespace {

enum class FormPart { Date, TimeOfDay };

struct DateForm {
    std::string_view pattern;
    FormPart part;
};

// Every text form that reads as a date. A label is a date form, optionally followed by blanks
// or a 'T' and a time-of-day form. In a pattern, "yyyy" is a year of 3 or 4 digits (100 to
// 9999), "yy" a two-digit year (00-29 in the 2000s, 30-99 in the 1900s), "m", "d" and "h" take
// 1 or 2 digits, "nn" and "ss" exactly 2; every other byte stands for itself.
constexpr std::array kDateForms{
    DateForm{"yyyy/m/d", FormPart::Date},     DateForm{"yy/m/d", FormPart::Date},
    DateForm{"yyyy-m-d", FormPart::Date},     DateForm{"yy-m-d", FormPart::Date},
    DateForm{"yyyy.m.d", FormPart::Date},     DateForm{"yy.m.d", FormPart::Date},
    DateForm{"yyyy年m月d日", FormPart::Date}, DateForm{"yy年m月d日", FormPart::Date},
    DateForm{"h:nn", FormPart::TimeOfDay},    DateForm{"h:nn:ss", FormPart::TimeOfDay},
};

constexpr int kTwoDigitYearPivot = 30;  // two-digit years below it lie in the 2000s
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

// The fields a form fills; a field the form lacks stays at its default.
struct DateFields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Matches @p pattern against the start of @p text; returns the length taken, or nullopt.
std::optional<std::size_t> matchForm(std::string_view pattern, std::string_view text,
                                     DateFields& fields) {
    std::size_t textPosition = 0;
    std::size_t patternPosition = 0;
    while (patternPosition < pattern.size()) {
        const char letter = pattern[patternPosition];
        std::size_t run = 0;
        while (patternPosition + run < pattern.size() && pattern[patternPosition + run] == letter) {
            ++run;
        }
        const bool isField = letter == 'y' || letter == 'm' || letter == 'd' || letter == 'h' ||
                             letter == 'n' || letter == 's';
        if (!isField) {
            if (textPosition >= text.size() || text[textPosition] != letter) {
                return std::nullopt;
            }
            ++textPosition;
            ++patternPosition;
            continue;
        }
        std::size_t minDigits = run;
        std::size_t maxDigits = run;
        if (run == 1) {
            maxDigits = 2;
        } else if (run == 4) {
            minDigits = 3;
        }
        int value = 0;
        std::size_t digits = 0;
        while (digits < maxDigits && textPosition < text.size() && isDigit(text[textPosition])) {
            value = value * 10 + (text[textPosition] - '0');
            ++digits;
            ++textPosition;
        }
        if (digits < minDigits || (textPosition < text.size() && isDigit(text[textPosition]))) {
            return std::nullopt;
        }
        switch (letter) {
            case 'y':
                if (run == 2) {
                    value += value < kTwoDigitYearPivot ? 2000 : 1900;
                }
                fields.year = value;
                break;
            case 'm':
                fields.month = value;
                break;
            case 'd':
                fields.day = value;
                break;
            case 'h':
                fields.hour = value;
                break;
            case 'n':
                fields.minute = value;
                break;
            default:
                fields.second = value;
                break;
        }
        patternPosition += run;
    }
    return textPosition;
}

// Matches the whole of @p text against the forms of @p part.
bool matchWhole(FormPart part, std::string_view text, DateFields& fields) {
    for (const DateForm& form : kDateForms) {
        if (form.part != part) {
            continue;
        }
        DateFields candidate = fields;
        const auto length = matchForm(form.pattern, text, candidate);
        if (length && *length == text.size()) {
            fields = candidate;
            return true;
        }
    }
    return false;
}

// The date part ends where the text has a blank or a 'T' followed by the time of day.
bool matchDateAndTime(std::string_view text, DateFields& fields) {
    if (matchWhole(FormPart::Date, text, fields)) {
        return true;
    }
    const auto separator = text.find_first_of(" \tT");
    if (separator == std::string_view::npos) {
        return false;
    }
    auto timeStart = separator;
    if (text[separator] == 'T') {
        ++timeStart;
    } else {
        while (timeStart < text.size() && isBlank(text[timeStart])) {
            ++timeStart;
        }
    }
    return matchWhole(FormPart::Date, text.substr(0, separator), fields) &&
           matchWhole(FormPart::TimeOfDay, text.substr(timeStart), fields);
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::chrono::year_month_day civilDays(const CivilDate& date) {
    return std::chrono::year_month_day{std::chrono::year{date.year},
                                       std::chrono::month{static_cast<unsigned>(date.month)},
                                       std::chrono::day{static_cast<unsigned>(date.day)}};
}

constexpr std::chrono::sys_days kSerialEpoch = std::chrono::year{1899} / std::chrono::December / 30;

}  // namespace

std::optional<double> dateValue(std::string_view text) {
    text = trimBlanks(text);
    const DecimalScan number = scanDecimal(text);
    if (number.length > 0 && number.length == text.size()) {
        if (!std::isfinite(number.value)) {
            return std::nullopt;
        }
        return number.value;
    }
    DateFields fields;
    if (!matchDateAndTime(text, fields)) {
        return std::nullopt;
    }
    if (fields.year < kFirstYear || fields.year > kLastYear || fields.month < 1 || fields.day < 1 ||
        !civilDays({fields.year, fields.month, fields.day}).ok()) {
        return std::nullopt;
    }
    if (fields.hour > 23 || fields.minute > 59 || fields.second > 59) {
        return std::nullopt;
    }
    const double day = serialFromCivil({fields.year, fields.month, fields.day});
    const double timeOfDay =
        static_cast<double>(fields.hour * 3600 + fields.minute * 60 + fields.second) / 86400.0;
    // Before day 0 the serial counts whole days down and the time of day up from that day, so
    // the fraction is taken away: -1.25 is 29 December 1899, 6:00.
    return day < 0.0 ? day - timeOfDay : day + timeOfDay;
}

double serialFromCivil(const CivilDate& date) {
    const std::chrono::sys_days days{civilDays(date)};
    return static_cast<double>((days - kSerialEpoch).count());
}

std::optional<CivilDate> civilFromSerial(double serial) {
    // Beyond this magnitude no day lies in the years 100 to 9999; it also keeps the conversion to
    // a day count in range.
    constexpr double kSerialLimit = 1e7;
    if (!(std::fabs(serial) < kSerialLimit)) {
        return std::nullopt;
    }
    const auto wholeDays = static_cast<int>(std::trunc(serial));
    const std::chrono::year_month_day civil{kSerialEpoch + std::chrono::days{wholeDays}};
    const CivilDate date{static_cast<int>(civil.year()),
                         static_cast<int>(static_cast<unsigned>(civil.month())),
                         static_cast<int>(static_cast<unsigned>(civil.day()))};
    if (date.year < kFirstYear || date.year > kLastYear) {
        return std::nullopt;
    }
    return date;
}

double labelNumericValue(std::string_view label) {
    if (const auto value = dateValue(label)) {
        return *value;
    }
    return leadingNumber(label);
}

}  // namespace quelmora
