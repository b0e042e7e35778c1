/*
 * Checks the drawing of the plot at two levels. The first tests draw on a recording surface and
 * compare its list of calls, so order and pen state count as much as coordinates. The later ones
 * draw on raster surfaces and look at pixels, alone or against a second image. Jiku clears the
 * surface and draws the frame, and Byoga then adds points and labels on top. Byoga also stores
 * where each point landed in the table's ScreenX and ScreenY, which the tests read afterwards. The
 * last test compares batch drawing through a cache with drawing dot by dot.
 */
#include "render/plot_renderer.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRegion>

#include "image_check.h"
#include "plot_fixture.h"
#include "recording_surface.h"
#include "render/raster_surface.h"
#include "view/projection.h"

namespace quelmora {
namespace {

using test::firstDifference;
using test::hasDarkPixel;
using test::kJapanese;
using test::palette;
using test::pixelOf;
using test::RecordingSurface;

// Builds the entry a black line leaves in the record. The coordinates are narrowed to float as in
// the surface's own line call, so both sides are written out from the same values.
std::string lineEntry(PlotPosition from, PlotPosition to) {
    return RecordingSurface::entry("line", static_cast<float>(from.x), static_cast<float>(from.y),
                                   static_cast<float>(to.x), static_cast<float>(to.y), kBlack);
}

// A text call carries no colour: it is drawn in whatever colour was set last, which is why the
// colour entries before a text matter.
std::string textEntry(PlotPosition at, const std::string& text) {
    return RecordingSurface::entry("text", static_cast<float>(at.x), static_cast<float>(at.y),
                                   text);
}

/// The calls DrawTea makes for a point landing on @p at in @p colour.
std::vector<std::string> pointEntries(PlotPosition at, Colour colour) {
    const auto x = static_cast<float>(at.x);
    const auto y = static_cast<float>(at.y);
    // The dot takes its colour and size from the pen, so both are set before it. Width 9 covers
    // offsets -4 to 4 from the centre; the ring of radius 5 then lies just outside, and needs the
    // width back at 1 to stay thin.
    return {RecordingSurface::entry("colour", colour), RecordingSurface::entry("width", 9),
            RecordingSurface::entry("dot", x, y), RecordingSurface::entry("width", 1),
            RecordingSurface::entry("circle", x, y, 5.0F, kBlack)};
}

// Names the rows p1, p2 and so on, counting from 1 as the table does, so a test can tell from a
// drawn label which row it belongs to.
PointTable tableOf(const std::vector<std::array<double, 3>>& points) {
    PointTable table;
    int index = 1;
    for (const auto& [x, y, z] : points) {
        table.appendPoint("p" + std::to_string(index++), x, y, z);
    }
    table.AxisName = {"X軸", "Yaxis", "Z"};
    return table;
}

// Each name must follow its own axis line and stand at that line's far end. The dotted style comes
// after the axes and is put back to solid at the end, or whatever is drawn next on the surface
// would be dotted too.
TEST(PlotRendererTest, JikuDrawsAxesWithNamesThenTheDottedBox) {
    for (const bool showAux : {true, false}) {
        SCOPED_TRACE(showAux ? "aux on" : "aux off");
        ViewState view;
        view.ShowAux = showAux;
        const PointTable table = tableOf({});
        RecordingSurface surface;
        Jiku(surface, table, view);

        const auto corner = [&view](int x, int y, int z) { return projectCorner(view, x, y, z); };
        std::vector<std::string> expected{
            "clear",
            lineEntry(corner(0, 0, 0), corner(1, 0, 0)),
            textEntry(corner(1, 0, 0), "X軸"),
            lineEntry(corner(0, 0, 0), corner(0, 1, 0)),
            textEntry(corner(0, 1, 0), "Yaxis"),
            lineEntry(corner(0, 0, 0), corner(0, 0, 1)),
            textEntry(corner(0, 0, 1), "Z"),
        };
        if (showAux) {
            expected.emplace_back("style dotted");
            // Each row holds a start corner and an end corner as x, y, z. A cube has twelve edges
            // and three of them are the axes, which leaves these nine: three from each of the
            // corners (1,0,1), (0,1,1) and (1,1,0).
            const int edges[9][6] = {{1, 0, 1, 1, 0, 0}, {1, 0, 1, 1, 1, 1}, {1, 0, 1, 0, 0, 1},
                                     {0, 1, 1, 1, 1, 1}, {0, 1, 1, 0, 1, 0}, {0, 1, 1, 0, 0, 1},
                                     {1, 1, 0, 1, 0, 0}, {1, 1, 0, 0, 1, 0}, {1, 1, 0, 1, 1, 1}};
            for (const auto& e : edges) {
                expected.push_back(lineEntry(corner(e[0], e[1], e[2]), corner(e[3], e[4], e[5])));
            }
            expected.emplace_back("style solid");
        }
        // The whole list is compared, so a call too many fails as well. With aux off no style call
        // is expected at all.
        EXPECT_EQ(surface.calls, expected);
    }
}

TEST(PlotRendererTest, DrawTeaStoresThePositionAndDrawsDotThenRing) {
    const ViewState view;
    const ColourScale scale = palette();
    PointTable table = tableOf({{0, 0, 0}, {0, 0, 0}});
    RecordingSurface surface;
    // Row 2 of the table holds only zeros, so the position and the colour expected below can come
    // only from the coordinates passed here: z = 1 gives colour 67.
    DrawTea(surface, table, view, scale, 2, 0.0, 0.0, 1.0);

    std::vector<std::string> expected = pointEntries({319, 84}, colourAt(scale, 67));
    // A point drawn by itself ends with the colour back at black. This is not part of pointEntries
    // because Byoga does it once, after its last point.
    expected.push_back(RecordingSurface::entry("colour", kBlack));
    EXPECT_EQ(surface.calls, expected);
    EXPECT_EQ(table.ScreenX[2], 319);
    EXPECT_EQ(table.ScreenY[2], 84);
    EXPECT_EQ(table.ScreenX[1], 0);  // only point 2 was drawn
}

TEST(PlotRendererTest, ByogaDrawsEveryPointThenTheLabelsInTheirOrder) {
    const ViewState view;
    const ColourScale scale = palette();
    PointTable table = tableOf({{0, 0, 0}, {1, 0, 0.5}, {0, 1, 1}, {1, 1, 1}});
    // The labels are added out of row order, so the expected p3 before p1 shows that they are
    // drawn in the order they were added.
    ASSERT_TRUE(table.addLabel(3));
    ASSERT_TRUE(table.addLabel(4));
    ASSERT_TRUE(table.addLabel(1));
    // A reload without row 4: its label stays listed but is not drawn.
    table.takeData(tableOf({{0, 0, 0}, {1, 0, 0.5}, {0, 1, 1}}));
    RecordingSurface surface;

    const std::string status = Byoga(surface, table, view, scale, kJapanese);

    std::vector<std::string> expected;
    // The indexes for z = 0, 0.5 and 1. Half of 67 is 33.5 and 33 is expected, so rounding up
    // would fail.
    const std::array<int, 3> colourIndexes{0, 33, 67};
    for (std::size_t i = 1; i <= 3; ++i) {
        const PlotPosition landed = projectPoint(view, table.X(i), table.Y(i), table.Z(i));
        EXPECT_EQ(table.ScreenX[i], landed.x);
        EXPECT_EQ(table.ScreenY[i], landed.y);
        for (std::string& entry : pointEntries(landed, colourAt(scale, colourIndexes[i - 1]))) {
            expected.push_back(std::move(entry));
        }
    }
    // These two come once, between the last point and the first label. Without the black, the
    // labels would take the colour of the last point drawn.
    expected.push_back(RecordingSurface::entry("width", 1));
    expected.push_back(RecordingSurface::entry("colour", kBlack));
    expected.push_back(textEntry({table.ScreenX[3], table.ScreenY[3]}, "p3"));
    expected.push_back(textEntry({table.ScreenX[1], table.ScreenY[1]}, "p1"));
    EXPECT_EQ(surface.calls, expected);
    EXPECT_EQ(status, "Sh1=30/Sh2=30/X=319.5/Y=199.5/Size=190");
}

TEST(PlotRendererTest, ByogaWithNoPointsOnlyWritesTheStatusLine) {
    ViewState view;
    // From the starting 30 and 30, the first turn is subtracted and the second added: 30 - 12 = 18
    // and 30 + (-4.5) = 25.5. The pan goes far beyond the plot on purpose: X stops at 630 and Y at
    // 0.
    rotate(view, 12, -4.5);
    pan(view, 1000, -1000);
    PointTable table = tableOf({});
    RecordingSurface surface;
    EXPECT_EQ(Byoga(surface, table, view, palette(), kJapanese),
              "Sh1=18/Sh2=25.5/X=630/Y=0/Size=190");
    // Not even a pen setting is expected when there are no points.
    EXPECT_TRUE(surface.calls.empty());
}

// A name or label of millions of characters is drawn cut: only its first characters and "…".
TEST(PlotRendererTest, HugeNamesAndLabelsAreDrawnCut) {
    const std::string huge = std::string(std::size_t{3000000}, 'n') + "(0-1)";
    // The cut keeps the first 256 characters, so the "(0-1)" at the end of the name is lost with
    // the rest.
    const std::string cut = std::string(256, 'n') + "…";
    ViewState view;
    view.ShowAux = false;
    PointTable labelled;
    labelled.appendPoint("p1", 0, 0, 0);
    labelled.appendPoint(huge, 1, 1, 1);
    labelled.AxisName = {huge, "y", huge};
    ASSERT_TRUE(labelled.addLabel(2));

    RecordingSurface surface;
    Jiku(surface, labelled, view);
    (void)Byoga(surface, labelled, view, palette(), kJapanese);

    std::vector<std::string> texts;
    for (const std::string& call : surface.calls) {
        if (call.rfind("text ", 0) == 0) {
            // The text is the last part of an entry, so what follows the last space is the whole
            // text. This holds only while the texts used here contain no space themselves.
            texts.push_back(call.substr(call.rfind(' ') + 1));
        }
    }
    // The three axis names come from Jiku, in axis order, and the label of row 2 from Byoga after
    // them.
    EXPECT_EQ(texts, (std::vector<std::string>{cut, "y", cut, cut}));
}

// --- Pixels of the plot image ---

/// A surface that hands everything to a raster surface but keeps the default per-dot drawing,
/// for comparing the raster surface's batch drawing with painting each dot and ring in turn.
class OneByOneSurface final : public test::RasterForwardingSurface {
public:
    using RasterForwardingSurface::RasterForwardingSurface;
};

TEST(PlotImageTest, IsolatedPointsAreDotsInTheirColourWithBlackRings) {
    struct Case {
        double x;
        double y;
        double z;
    };
    // Far enough apart that no dot or ring touches another.
    const Case cases[] = {{0, 0, 0}, {1, 0, 0.5}, {0, 1, 0.25}, {1, 1, 0.75}, {0.5, 0.5, 1}};
    const ViewState view;
    const ColourScale scale = palette();
    PointTable table;
    for (const Case& c : cases) {
        table.appendPoint("", c.x, c.y, c.z);
    }
    RasterSurface surface;
    (void)Byoga(surface, table, view, scale, kJapanese);
    const QImage& image = surface.image();

    for (int i = 1; i <= table.Count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        SCOPED_TRACE(testing::Message() << "point " << i);
        const PlotPosition landed = projectPoint(view, table.X(at), table.Y(at), table.Z(at));
        ASSERT_EQ(table.ScreenX[at], landed.x);
        ASSERT_EQ(table.ScreenY[at], landed.y);
        // The probes count from the pixel that holds the centre. The position is asserted first,
        // since probing around another place would report many failures for one cause.
        const int x = static_cast<int>(landed.x);
        const int y = static_cast<int>(landed.y);
        const QRgb colour = pixelOf(colourAt(scale, colourIndex(table.Z(at))));
        struct Probe {
            int dx;
            int dy;
            QRgb pixel;
        };
        // Along both axes the dot's colour reaches to offset 4, the ring lies at 5 and the ground
        // begins at 6. The corner (4, 4) is about 5.7 from the centre, so it must be white: a
        // square dot would cover it.
        const Probe probes[] = {
            {0, 0, colour},     {-4, 0, colour},     {4, 0, colour},     {0, -4, colour},
            {0, 4, colour},     {-5, 0, 0xFF000000}, {5, 0, 0xFF000000}, {0, -5, 0xFF000000},
            {0, 5, 0xFF000000}, {-6, 0, 0xFFFFFFFF}, {6, 0, 0xFFFFFFFF}, {0, -6, 0xFFFFFFFF},
            {0, 6, 0xFFFFFFFF}, {4, 4, 0xFFFFFFFF},
        };
        for (const Probe& probe : probes) {
            EXPECT_EQ(test::describe(image.pixel(x + probe.dx, y + probe.dy)),
                      test::describe(probe.pixel))
                << "at offset (" << probe.dx << ", " << probe.dy << ")";
        }
    }
}

TEST(PlotImageTest, FrameShowsAxesAndTheBoxOnlyWhenAuxIsOn) {
    PointTable table = tableOf({});
    table.AxisName = {"", "", ""};  // the names are checked on their own
    // A 5 x 5 box on a line holds a pixel of it however the dots of a dotted line fall.
    const auto darkNear = [](const QImage& image, PlotPosition from, PlotPosition to, double t) {
        // The place looked at lies the fraction t of the way along the line, with 0 at its start
        // and 1 at its end.
        const double x = from.x + ((to.x - from.x) * t);
        const double y = from.y + ((to.y - from.y) * t);
        return hasDarkPixel(image, QRect(static_cast<int>(x) - 2, static_cast<int>(y) - 2, 5, 5));
    };
    const int aux[9][6] = {{1, 0, 1, 1, 0, 0}, {1, 0, 1, 1, 1, 1}, {1, 0, 1, 0, 0, 1},
                           {0, 1, 1, 1, 1, 1}, {0, 1, 1, 0, 1, 0}, {0, 1, 1, 0, 0, 1},
                           {1, 1, 0, 1, 0, 0}, {1, 1, 0, 0, 1, 0}, {1, 1, 0, 1, 1, 1}};
    for (const bool showAux : {true, false}) {
        SCOPED_TRACE(showAux ? "aux on" : "aux off");
        ViewState view;
        view.ShowAux = showAux;
        RasterSurface surface;
        Jiku(surface, table, view);
        const QImage& image = surface.image();
        const PlotPosition origin = projectCorner(view, 0, 0, 0);
        for (const PlotPosition end : {projectCorner(view, 1, 0, 0), projectCorner(view, 0, 1, 0),
                                       projectCorner(view, 0, 0, 1)}) {
            for (const double t : {0.2, 0.5, 0.8}) {
                EXPECT_TRUE(darkNear(image, origin, end, t))
                    << "axis to (" << end.x << ", " << end.y << ") at " << t;
            }
        }
        for (const auto& e : aux) {
            const PlotPosition from = projectCorner(view, e[0], e[1], e[2]);
            const PlotPosition to = projectCorner(view, e[3], e[4], e[5]);
            // The places keep away from the ends of an edge, because an edge can end where an axis
            // ends, as at (1,0,0). The axis is drawn in both cases and would make that spot dark
            // with aux off.
            for (const double t : {0.3, 0.5, 0.7}) {
                EXPECT_EQ(darkNear(image, from, to, t), showAux)
                    << "box edge from (" << from.x << ", " << from.y << ") to (" << to.x << ", "
                    << to.y << ") at " << t;
            }
        }
    }
}

// Rows of the vertical z axis and of the vertical box edge above the x end that hold a dark
// pixel near the line: all for a solid line, about one in three for a dotted one.
TEST(PlotImageTest, AxesAreSolidAndTheBoxDotted) {
    PointTable table = tableOf({});
    table.AxisName = {"", "", ""};
    const ViewState view;
    RasterSurface surface;
    Jiku(surface, table, view);
    const auto darkRowShare = [&surface](PlotPosition from, PlotPosition to) {
        // Only the column of the first end is used, so this works for vertical lines alone. Five
        // rows are left out at each end, where other lines meet this one, so the line must be
        // longer than ten rows. Three pixels across allow for the line falling one column to
        // either side.
        const int column = static_cast<int>(from.x);
        const int first = static_cast<int>(std::min(from.y, to.y)) + 5;
        const int last = static_cast<int>(std::max(from.y, to.y)) - 5;
        int dark = 0;
        for (int row = first; row <= last; ++row) {
            dark += hasDarkPixel(surface.image(), QRect(column - 1, row, 3, 1)) ? 1 : 0;
        }
        return static_cast<double>(dark) / (last - first + 1);
    };
    EXPECT_EQ(darkRowShare(projectCorner(view, 0, 0, 0), projectCorner(view, 0, 0, 1)), 1.0);
    const double dotted = darkRowShare(projectCorner(view, 1, 0, 0), projectCorner(view, 1, 0, 1));
    EXPECT_GT(dotted, 0.2);
    EXPECT_LT(dotted, 0.5);
}

/// Returns the region where @p a and @p b differ, or an empty rectangle when they are equal.
QRect differingArea(const QImage& a, const QImage& b) {
    // Starts as a null rectangle, which adds nothing to a union, and grows to the bounding box of
    // the differing pixels: differences at (3, 4) and (7, 4) give a box five wide and one high,
    // equal pixels between them included. The size of the first image sets the range, so the
    // second must be at least as large.
    QRect area;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

/// The box a text of @p text occupies with its top-left corner at @p at.
QRect textBox(PlotPosition at, const std::string& text) {
    // Measures with the application's font, so the box fits only text drawn in that font at scale
    // 1. The two extra pixels each way leave room for the fraction the casts cut off.
    const QFontMetrics metrics(QGuiApplication::font());
    return {static_cast<int>(at.x), static_cast<int>(at.y),
            metrics.horizontalAdvance(QString::fromStdString(text)) + 2, metrics.height() + 2};
}

TEST(PlotImageTest, AxisNamesStandAtTheAxisEnds) {
    ViewState view;
    view.ShowAux = false;
    const PointTable named = tableOf({});
    PointTable unnamed = tableOf({});
    unnamed.AxisName = {"", "", ""};
    RasterSurface withNames;
    RasterSurface withoutNames;
    Jiku(withNames, named, view);
    Jiku(withoutNames, unnamed, view);

    const std::array<PlotPosition, 3> ends{
        projectCorner(view, 1, 0, 0), projectCorner(view, 0, 1, 0), projectCorner(view, 0, 0, 1)};
    // Gathers the three boxes, so that one pass over the image can leave all of them out.
    QRegion boxes;
    for (std::size_t axis = 0; axis < ends.size(); ++axis) {
        const QRect box = textBox(ends[axis], named.AxisName[axis]);
        boxes += box;
        EXPECT_TRUE(hasDarkPixel(withNames.image(), box)) << "name of axis " << axis;
    }
    // Outside the name boxes the two frames are equal.
    for (int y = 0; y < withNames.image().height(); ++y) {
        for (int x = 0; x < withNames.image().width(); ++x) {
            if (!boxes.contains(QPoint(x, y))) {
                // An assertion here stops at the first differing pixel instead of reporting each
                // one.
                ASSERT_EQ(withNames.image().pixel(x, y), withoutNames.image().pixel(x, y))
                    << "first difference outside the names at (" << x << ", " << y << ")";
            }
        }
    }
}

// Clearing belongs to Jiku alone. If Byoga cleared the surface or drew anything for an empty
// table, the frame under it would change.
TEST(PlotImageTest, NoPointsLeavesTheFrameAsItIs) {
    const ViewState view;
    PointTable table = tableOf({});
    RasterSurface frameOnly;
    Jiku(frameOnly, table, view);
    RasterSurface plot;
    Jiku(plot, table, view);
    (void)Byoga(plot, table, view, palette(), kJapanese);
    const std::optional<std::string> difference = firstDifference(plot.image(), frameOnly.image());
    EXPECT_FALSE(difference) << *difference;
}

TEST(PlotImageTest, LabelsStandAtTheStoredPositions) {
    const ViewState view;
    const ColourScale scale = palette();
    PointTable table = tableOf({{0, 0, 0}, {1, 0, 0}, {0, 1, 0.5}, {1, 1, 1}});
    // This image has to be drawn before the labels are added. The same table is then drawn again,
    // so the labels are all that can differ between the two.
    RasterSurface unlabelled;
    (void)Byoga(unlabelled, table, view, scale, kJapanese);
    ASSERT_TRUE(table.addLabel(4));
    ASSERT_TRUE(table.addLabel(2));
    RasterSurface labelled;
    (void)Byoga(labelled, table, view, scale, kJapanese);

    QRegion boxes;
    for (const int index : {4, 2}) {
        const auto at = static_cast<std::size_t>(index);
        const QRect box =
            textBox({table.ScreenX[at], table.ScreenY[at]}, "p" + std::to_string(index));
        boxes += box;
        // Looking for a dark pixel would prove nothing here: a label starts at the centre of its
        // dot, and the black ring is already in the box. Only a difference from the unlabelled
        // image shows the text.
        EXPECT_FALSE(
            differingArea(labelled.image().copy(box), unlabelled.image().copy(box)).isEmpty())
            << "label of point " << index;
    }
    for (int y = 0; y < labelled.image().height(); ++y) {
        for (int x = 0; x < labelled.image().width(); ++x) {
            if (!boxes.contains(QPoint(x, y))) {
                ASSERT_EQ(labelled.image().pixel(x, y), unlabelled.image().pixel(x, y))
                    << "first difference outside the labels at (" << x << ", " << y << ")";
            }
        }
    }
}

struct BatchCase {
    const char* name;
    bool leaveCoveredOut;  ///< the covered-centre check of many points, on a small table
    // Given to the surface and to the cache alike.
    int threads;
    double scale;
};

// GoogleTest finds this by the type's namespace and prints the name for a failing case instead of
// the bytes of the struct.
void PrintTo(const BatchCase& c, std::ostream* out) {
    *out << c.name;
}

class BatchDrawing : public testing::TestWithParam<BatchCase> {};

// A large view with points spread beyond the unit cube, so that dots overlap heavily, many share
// a centre with a later one, and many are cut by, or lie wholly beyond, every edge of the plot;
// some have no position at all.
TEST_P(BatchDrawing, EqualsDrawingEachPointInTurn) {
    const BatchCase& c = GetParam();
    ViewState view;
    applyPreset(view, Preset::SizeLarge);
    rotate(view, -25, 10);
    const ColourScale scale = palette();
    // The fixed seed repeats the same points on each run, though the distributions may give others
    // with another standard library.
    std::mt19937 random(7U);
    std::uniform_real_distribution<double> spread(-0.3, 1.3);
    std::uniform_int_distribution<int> lattice(-3, 13);
    std::vector<std::array<double, 3>> points;
    for (int i = 0; i < 3000; ++i) {
        if (i % 2 == 0) {
            // The lattice has 17 x 17 = 289 places at one z, and 1500 points fall on them, about
            // five to a place. That is what gives many points exactly the same centre.
            points.push_back({lattice(random) / 10.0, lattice(random) / 10.0, 0.5});
        } else {
            points.push_back({spread(random), spread(random), spread(random)});
        }
    }
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    points.push_back({notANumber, 0.5, 0.5});
    points.push_back({0.5, 0.5, std::numeric_limits<double>::infinity()});
    PointTable table = tableOf(points);
    ASSERT_TRUE(table.addLabel(5));
    // Copied after the label is added and before anything is drawn, so both drawings start from
    // equal tables and neither sees positions left by the other.
    PointTable sameTable = table;

    RasterSurface batch(RasterSurface::kPlotWidth, RasterSurface::kPlotHeight, c.scale);
    batch.setThreads(c.threads);
    // With the threshold at zero, the 3002 points here are enough for drawing in bands; the
    // cache's threshold below is lowered in the same way for the covered points.
    batch.setBandsFrom(0);
    DrawingCache cache;
    cache.setThreads(c.threads);
    cache.setSkipFrom(c.leaveCoveredOut ? 0 : DrawingCache::kSkipFrom);
    (void)drawPlot(batch, table, view, scale, kJapanese, cache);
    // This drawing gets no cache and stores its positions in sameTable, which makes them the
    // reference for those the cache gives.
    OneByOneSurface oneByOne(c.scale);
    (void)drawPlot(oneByOne, sameTable, view, scale, kJapanese);

    const std::optional<std::string> difference =
        firstDifference(batch.image(), oneByOne.raster.image());
    EXPECT_FALSE(difference) << *difference;
    // Every point's position, covered or not; the same bits, not a number included.
    const auto bitsOf = [](const std::vector<double>& values) {
        std::vector<std::uint64_t> bits;
        bits.reserve(values.size());
        for (const double value : values) {
            // A value that is not a number is unequal even to itself, so comparing the doubles
            // would fail for equal results. The bits also tell 0.0 from -0.0.
            bits.push_back(std::bit_cast<std::uint64_t>(value));
        }
        return bits;
    };
    // Rows count from 1, so the stored arrays begin with an unused zero, which is matched here.
    std::vector<double> xs{0.0};
    std::vector<double> ys{0.0};
    for (std::int32_t i = 1; i <= table.Count; ++i) {
        // Throws if the cache holds no position for the point, which fails the test.
        const PlotPosition at = cache.screenPosition(table, i).value();
        xs.push_back(at.x);
        ys.push_back(at.y);
    }
    EXPECT_EQ(bitsOf(xs), bitsOf(sameTable.ScreenX));
    EXPECT_EQ(bitsOf(ys), bitsOf(sameTable.ScreenY));
}

INSTANTIATE_TEST_SUITE_P(Plot, BatchDrawing,
                         testing::Values(BatchCase{"EveryDot", false, 1, 1.0},
                                         BatchCase{"EveryDotInBands", false, 4, 1.0},
                                         BatchCase{"CoveredLeftOut", true, 1, 1.0},
                                         BatchCase{"CoveredLeftOutInBands", true, 3, 1.0},
                                         BatchCase{"ScaleTwo", false, 1, 2.0},
                                         BatchCase{"ScaleTwoCoveredLeftOutInBands", true, 4, 2.0}),
                         [](const testing::TestParamInfo<BatchCase>& info) {
                             // Becomes part of the test's name, so each case needs its own name
                             // made of letters, digits or underscores.
                             return info.param.name;
                         });

}  // namespace
}  // namespace quelmora
