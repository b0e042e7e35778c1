/*
 * Checks what labelText shows for a row's label: a table of cases pairs the date switch, a label
 * and a locale with the text expected, and each case runs on a fresh PointTable.
 */
#include "render/label_text.h"

#include <gtest/gtest.h>

namespace quelmora {
namespace {

TEST(LabelTextTest, DatesAreShortDatesWithTheWeekday) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        bool dateLabels;
        const char* label;
        const QLocale* locale;
        const char* shown;
    };
    // Serial day 0 is 1899-12-30, so 43229 days later is 2018-05-09.
    const Case cases[] = {
        {false, "2018/05/09", &japanese, "2018/05/09"},
        {true, "2018/05/09", &japanese, "18/05/09(水)"},
        {true, "2018/5/9 12:30", &japanese, "18/05/09(水)"},
        {true, "43229", &japanese, "18/05/09(水)"},  // a plain number is the serial day
        {true, "0", &japanese, "99/12/30(土)"},
        {true, "2018-05-13", &english, "18/05/13(Sun)"},
        {true, "東京タワー", &japanese, "東京タワー"},  // not a date: as it stands
        {true, "12 apples", &japanese, "12 apples"},
        {true, "99999999", &japanese, "99999999"},  // beyond the year 9999
        {true, "", &japanese, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PointTable table;
        // Rows count from 1. A first row with another text makes reading the wrong row for index 2
        // fail.
        table.appendPoint("first", 0, 0, 0);
        table.appendPoint(c.label, 0, 0, 0);
        table.DateLabels = c.dateLabels;
        EXPECT_EQ(labelText(table, 2, *c.locale).toStdString(), c.shown);
    }
}

}  // namespace
}  // namespace quelmora
