#include "render/dot_stamp.h"

#include <gtest/gtest.h>

#include <QPen>

#include "image_check.h"

namespace quelmora {
namespace {

void paintRing(QPainter& painter, QPointF centre) {
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(centre, 5.0, 5.0);
}

TEST(DotStampTest, CaptureRefusesWhatItCannotReproduce) {
    struct Case {
        const char* name;
        std::function<void(QPainter&, QPointF)> paint;
        int reach;
        bool captured;
    };
    const Case cases[] = {
        {"aliased ring", paintRing, 8, true},
        {"ring touching the border", paintRing, 5, false},
        {"antialiased ring",
         [](QPainter& painter, QPointF centre) {
             painter.setRenderHint(QPainter::Antialiasing, true);
             paintRing(painter, centre);
         },
         8, false},
        {"translucent fill",
         [](QPainter& painter, QPointF centre) {
             painter.fillRect(QRectF(centre, QSizeF(2, 2)), QColor(255, 0, 0, 128));
         },
         8, false},
        {"nothing", [](QPainter&, QPointF) {}, 8, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DotStamp::capture(c.paint, c.reach).has_value(), c.captured) << c.name;
    }
}

// A ring of radius 5 covers 5 pixels each way; inside it lie pixels the drawing leaves alone,
// which must keep what lies below. A stamp that would be cut by the image edge is not written.
TEST(DotStampTest, StampWritesTheCoveredPixelsWhereItFits) {
    const std::optional<DotStamp> stamp = DotStamp::capture(paintRing, 8);
    ASSERT_TRUE(stamp);
    struct Case {
        QPoint centre;
        bool fits;
    };
    const Case cases[] = {
        {{10, 10}, true}, {{5, 5}, true},    {{14, 14}, true},  {{4, 10}, false},
        {{10, 4}, false}, {{15, 10}, false}, {{10, 15}, false}, {{-3, 30}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "centre (" << c.centre.x() << ", " << c.centre.y() << ")");
        QImage stamped(20, 20, QImage::Format_RGB32);
        stamped.fill(Qt::green);
        const QImage background = stamped;
        QImage painted = stamped;
        {
            QPainter painter(&painted);
            paintRing(painter, c.centre);
        }
        EXPECT_EQ(stamp->fitsInside(c.centre.x(), c.centre.y(), 20, 20), c.fits);
        stamp->stampInto(stamped, c.centre.x(), c.centre.y());
        const std::optional<std::string> difference =
            test::firstDifference(stamped, c.fits ? painted : background);
        EXPECT_FALSE(difference) << *difference;
    }
}

}  // namespace
}  // namespace quelmora
