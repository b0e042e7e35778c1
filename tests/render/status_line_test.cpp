/*
 * Checks that statusLine joins two angles, an origin and a size with slashes, whole numbers
 * without a decimal point and fractions kept.
 */
#include "render/status_line.h"

#include <gtest/gtest.h>

#include "view/view_state.h"

namespace quelmora {
namespace {

TEST(StatusLineTest, JoinsTheViewInTheGeneralNumberForm) {
    struct Case {
        double sh1;
        double sh2;
        double originX;
        double originY;
        double size;
        const char* line;
    };
    // Left at its defaults, so the first case also pins the starting values, such as 319.5 for
    // OriginX.
    const ViewState start;
    const Case cases[] = {
        {start.Sh1, start.Sh2, start.OriginX, start.OriginY, start.Size,
         "Sh1=30/Sh2=30/X=319.5/Y=199.5/Size=190"},
        {-179.5, 0.25, 630, 0, 0, "Sh1=-179.5/Sh2=0.25/X=630/Y=0/Size=0"},
        {180, -90, 130, 380, 350, "Sh1=180/Sh2=-90/X=130/Y=380/Size=350"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ViewState view;
        view.Sh1 = c.sh1;
        view.Sh2 = c.sh2;
        view.OriginX = c.originX;
        view.OriginY = c.originY;
        // Both sizes get one value, so the expected line cannot tell which one is printed.
        view.Size = view.Size2 = c.size;
        EXPECT_EQ(statusLine(view), c.line);
    }
}

}  // namespace
}  // namespace quelmora
