#include "render/dot_stamp.h"

#include <gtest/gtest.h>

#include <QPen>
#include <QRect>

#include <vector>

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

// A stamp written under earlier coverage keeps the covered pixels and writes every other pixel it
// covers: rows of every width up to two chunks, with gaps, cut by the covered pixels at every
// column. What must show is worked out pixel by pixel from the painting and the mask.
TEST(DotStampTest, StampUnderWritesOnlyWhatIsNotCoveredYet) {
    struct Case {
        const char* name;
        std::vector<QRect> rects;  ///< relative to the centre
    };
    const Case cases[] = {
        {"one pixel", {QRect(0, 0, 1, 1)}},
        {"rows 2 to 9 wide",
         {QRect(-4, -3, 2, 1), QRect(-4, -2, 3, 1), QRect(-4, -1, 5, 1), QRect(-4, 0, 7, 1),
          QRect(-4, 1, 8, 1), QRect(-4, 2, 9, 1)}},
        {"a full chunk and more", {QRect(-8, -1, 16, 1), QRect(-8, 0, 17, 1)}},
        {"gaps in a row",
         {QRect(-6, 0, 1, 1), QRect(-4, 0, 3, 1), QRect(0, 0, 6, 1), QRect(7, 0, 1, 1)}},
        {"ring", {}},
    };
    constexpr int kSize = 40;
    const QPoint centre(20, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto paint = [&c](QPainter& painter, QPointF at) {
            if (c.rects.empty()) {
                paintRing(painter, at);
                return;
            }
            for (const QRect& rect : c.rects) {
                painter.fillRect(rect.translated(at.toPoint()), Qt::black);
            }
        };
        const std::optional<DotStamp> stamp = DotStamp::capture(paint, 12);
        ASSERT_TRUE(stamp);
        QImage painted(kSize, kSize, QImage::Format_RGB32);
        painted.fill(Qt::green);
        {
            QPainter painter(&painted);
            paint(painter, centre);
        }
        for (const int every : {0, 13, 5}) {
            SCOPED_TRACE(testing::Message() << "every " << every << "th pixel covered");
            // Pixels (x + 2 y) % every == 0 are covered already: runs of every length up to
            // every - 1 are left between them, starting at every column.
            const auto coveredBefore = [every](int x, int y) {
                return every != 0 && (x + (2 * y)) % every == 0;
            };
            CoverageMask covered;
            covered.reset(kSize, kSize);
            QImage expected(kSize, kSize, QImage::Format_RGB32);
            expected.fill(Qt::green);
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    if (coveredBefore(x, y)) {
                        covered.cover(x, y);
                    } else {
                        expected.setPixel(x, y, painted.pixel(x, y));
                    }
                }
            }
            QImage stamped(kSize, kSize, QImage::Format_RGB32);
            stamped.fill(Qt::green);
            stamp->stampUnder(reinterpret_cast<QRgb*>(stamped.bits()),
                              stamped.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)),
                              covered, centre.x(), centre.y(), 0, kSize - 1);
            const std::optional<std::string> difference = test::firstDifference(stamped, expected);
            EXPECT_FALSE(difference) << *difference;
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    const bool shouldBe =
                        coveredBefore(x, y) || painted.pixel(x, y) != qRgb(0, 255, 0);
                    ASSERT_EQ(covered.covered(x, y), shouldBe) << "(" << x << ", " << y << ")";
                }
            }
        }
    }
}

}  // namespace
}  // namespace quelmora
