/*
 * Table-driven checks pin down how text becomes a serial day number, where day 0 is 1899/12/30 and
 * the fraction is the time of day. The first test covers strict parsing, the second the conversion
 * between serials and calendar dates in both directions, and the third a lenient reading that
 * yields a number even when strict parsing fails. The tests share no state, so they can run in any
 * order.
 */
#include "data/date_value.h"

#include <gtest/gtest.h>

#include <optional>

namespace quelmora {
namespace {

struct DateValueCase {
    const char* text;
    // An empty optional means the text is rejected, which keeps failure distinct from 0.0, the
    // valid serial of 1899/12/30.
    std::optional<double> serial;
};

TEST(DateValueTest, ReadsDatesAndPlainNumbers) {
    // Before day 0 the time fraction moves away from zero: 1899/12/29 is -1, so 6:00 on that day
    // is -1 - 0.25 = -1.25, not -0.75. A bare "2018" is serial 2018, not a year.
    const DateValueCase cases[] = {
        // Year, month and day with each separator.
        {"2018/05/09", 43229.0},
        {"2018/5/9", 43229.0},
        {"2018-05-09", 43229.0},
        {"2018.5.9", 43229.0},
        {"  2018/5/9 ", 43229.0},
        {"1899/12/30", 0.0},
        {"1899/12/29", -1.0},
        {"0100/1/1", -657434.0},
        {"100/1/1", -657434.0},
        {"9999/12/31", 2958465.0},
        // Two-digit years turn at 30.
        {"29/12/31", 47483.0},
        {"30/1/1", 10959.0},
        {"00/1/1", 36526.0},
        {"99/12/31", 36525.0},
        {"18.5.9", 43229.0},
        {"2018年5月9日", 43229.0},
        {"18年5月9日", 43229.0},
        // Leap days.
        {"2016/2/29", 42429.0},
        {"2000/2/29", 36585.0},
        {"1900/2/29", std::nullopt},
        {"2018/02/29", std::nullopt},
        // Time of day after a blank or a 'T'.
        {"2018/5/9 12:00", 43229.5},
        {"2018/5/9  6:00:00", 43229.25},
        {"2018-05-09T18:00", 43229.75},
        {"2018/5/9 0:00:01", 43229.0 + 1.0 / 86400.0},
        {"1899/12/29 6:00", -1.25},
        {"2018/5/9 24:00", std::nullopt},
        {"2018/5/9 12:60", std::nullopt},
        {"2018/5/9 12:5", std::nullopt},
        {"2018/5/9 12:00:60", std::nullopt},
        {"2018/5/9T", std::nullopt},
        {"2018/5/9 x", std::nullopt},
        // Not calendar dates, or not one of the forms.
        {"2018/02/30", std::nullopt},
        {"2018/13/1", std::nullopt},
        {"2018/0/1", std::nullopt},
        {"2018/4/31", std::nullopt},
        {"2018/1/0", std::nullopt},
        {"99/1/1/1", std::nullopt},
        {"10000/1/1", std::nullopt},
        {"0099/12/31", std::nullopt},
        {"2018/5-9", std::nullopt},
        {"2018/123/1", std::nullopt},
        {"5/9/2018", std::nullopt},
        {"1/2/3", std::nullopt},
        {"2018年5月9", std::nullopt},
        {"2018/5/9日", std::nullopt},
        {"May 9, 2018", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        // Plain decimal numbers are serial days as they stand.
        {"43229", 43229.0},
        {"30000.5", 30000.5},
        {"-1.25", -1.25},
        {"+7", 7.0},
        {" 2018 ", 2018.0},
        {"1e5", 100000.0},
        {"12abc", std::nullopt},
        {"1e999", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const auto& testCase : cases) {
        // The comparison is exact, with no tolerance, so a time such as 0:00:01 must produce the
        // same double as 43229.0 + 1.0 / 86400.0.
        EXPECT_EQ(dateValue(testCase.text), testCase.serial) << testCase.text;
    }
}

TEST(DateValueTest, CivilAndSerialAgree) {
    struct CivilCase {
        double serial;
        std::optional<CivilDate> date;
    };
    // The fraction is dropped toward zero, so -1.75 gives day -1 and both -0.5 and 0.99 give day
    // 0. Range limits apply to the whole day: -657434.9 is still 100/1/1, while -657435.0 is out.
    const CivilCase cases[] = {
        {0.0, CivilDate{1899, 12, 30}},
        {0.99, CivilDate{1899, 12, 30}},
        {-0.5, CivilDate{1899, 12, 30}},
        {-1.0, CivilDate{1899, 12, 29}},
        {-1.75, CivilDate{1899, 12, 29}},
        {2.0, CivilDate{1900, 1, 1}},
        {43229.0, CivilDate{2018, 5, 9}},
        {43229.999, CivilDate{2018, 5, 9}},
        {42429.0, CivilDate{2016, 2, 29}},
        {-657434.0, CivilDate{100, 1, 1}},
        {-657434.9, CivilDate{100, 1, 1}},
        {-657435.0, std::nullopt},
        {2958465.5, CivilDate{9999, 12, 31}},
        {2958466.0, std::nullopt},
        {1e300, std::nullopt},
        {-1e300, std::nullopt},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(civilFromSerial(testCase.serial), testCase.date) << testCase.serial;
        if (testCase.date) {
            // The round trip compares dates rather than serials because the time is lost:
            // 43229.999 becomes 2018/5/9, which maps back to a whole day.
            EXPECT_EQ(civilFromSerial(serialFromCivil(*testCase.date)), testCase.date)
                << testCase.serial;
        }
    }
}

TEST(DateValueTest, LabelValueFallsBackToTheLeadingNumber) {
    struct LabelCase {
        const char* label;
        double value;
    };
    // A full date or number wins; otherwise the leading digits count, so "2018/02/30" gives 2018,
    // and text without any gives 0.
    const LabelCase cases[] = {
        {"2018/5/9", 43229.0}, {"30000.00001", 30000.00001}, {"12abc", 12.0},
        {"abc", 0.0},          {"2018/02/30", 2018.0},       {"", 0.0},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(labelNumericValue(testCase.label), testCase.value) << testCase.label;
    }
}

}  // namespace
}  // namespace quelmora
