#pragma once

#include <optional>
#include <string_view>

namespace quelmora {

/// A calendar date of the proleptic Gregorian calendar.
struct CivilDate {
    int year = 1899;
    int month = 12;
    int day = 30;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

/// Returns the date serial of @p text (days since 30 December 1899, the fraction the time of day)
/// when the text reads as a date, or the number itself when the text is a plain decimal number;
/// nullopt otherwise. The accepted date forms are listed in one table in date_value.cpp.
[[nodiscard]] std::optional<double> dateValue(std::string_view text);

/// Returns the serial of the start of @p date.
[[nodiscard]] double serialFromCivil(const CivilDate& date);

/// Returns the calendar date of the day that @p serial falls on (the whole part, the time of day
/// ignored), or nullopt when that day lies outside the years 100 to 9999.
[[nodiscard]] std::optional<CivilDate> civilFromSerial(double serial);

/// Returns the value the date-label decision uses for @p label: its date serial or plain number
/// when it reads as one, else its leading number.
[[nodiscard]] double labelNumericValue(std::string_view label);

}  // namespace quelmora
