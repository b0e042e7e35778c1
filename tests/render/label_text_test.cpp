#include "render/label_text.h"

#include <gtest/gtest.h>

#include "render/status_line.h"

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
        table.appendPoint("first", 0, 0, 0);
        table.appendPoint(c.label, 0, 0, 0);
        table.DateLabels = c.dateLabels;
        EXPECT_EQ(labelText(table, 2, *c.locale).toStdString(), c.shown);
    }
}

TEST(StatusLineTest, JoinsTheViewInTheGeneralNumberForm) {
    struct Case {
        double sh1;
        double sh2;
        double originX;
        double originY;
        double size;
        const char* line;
    };
    const ViewState start;
    const Case cases[] = {
        {start.Sh1, start.Sh2, start.OriginX, start.OriginY, start.Size,
         "Sh1=30/Sh2=30/X=319.5/Y=199.5/Size=190"},
        {-179.5, 0.25, 630, 0, 0, "Sh1=-179.5/Sh2=0.25/X=630/Y=0/Size=0"},
        {180, -90, 130, 380, 350, "Sh1=180/Sh2=-90/X=130/Y=380/Size=350"},
    };
    for (const Case& c : cases) {
        ViewState view;
        view.Sh1 = c.sh1;
        view.Sh2 = c.sh2;
        view.OriginX = c.originX;
        view.OriginY = c.originY;
        view.Size = view.Size2 = c.size;
        EXPECT_EQ(statusLine(view), c.line);
    }
}

}  // namespace
}  // namespace quelmora
