/*
 * Runs render command lines in-process and compares the PNG they leave, pixel by pixel, with a
 * picture drawn straight through the renderer. A table pairs each command line with the data file,
 * exclusion, view, strip and scale it must amount to, so that option parsing and drawing are
 * tested together. Further tests cover the style options, the row counts printed on stdout, and
 * failures, which must exit 1 with a one-line reason on stderr. Output goes to temporary folders,
 * so a stray file beside the PNG also fails a test.
 */
#include "ui/headless_render.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>

#include "data/data_reader.h"
#include "render/clear_look.h"
#include "render/legend.h"
#include "render/plot_renderer.h"
#include "render/raster_surface.h"
#include "ui/command_line.h"
#include "view/colour_scale.h"
#include "view/view_state.h"

namespace quelmora {
namespace {

// The macro must expand to a string literal, since the compiler joins it to "/cli".
const QString kFixtures = QStringLiteral(QUELMORA_TEST_DATA "/cli");
const QString kMixed = kFixtures + "/mixed.csv";  // rows with 0 and with 5 in them
// mixed.csv's rows in six columns, and mixed.csv with rows of missing values among its rows.
const QString kMixedSix = kFixtures + "/mixed-six.csv";
const QString kMixedMissing = kFixtures + "/mixed-missing.csv";
const QString kSample = QStringLiteral(QUELMORA_EXAMPLES "/sample.csv");

/// What a saved picture holds below the plot.
enum class Strip { None, Legend };

/// The plot of @p file drawn straight with the renderer on one thread, as a freshly loaded
/// window draws it, at @p drawingScale, with the legend strip below it for Strip::Legend.
QImage directRendering(const QString& file, const Exclusion& exclusion, const ViewState& view,
                       Strip strip = Strip::None, double drawingScale = 1.0) {
    // The exclusion is applied while loading, so the table already lacks the excluded rows when it
    // is drawn.
    PointTable table;
    const auto loaded = loadPointFile(table, QFile::encodeName(file).toStdString(), exclusion);
    // EXPECT, not ASSERT: a fatal assertion returns without a value and does not compile in a
    // function that returns an image.
    EXPECT_TRUE(loaded) << loaded.error().message();
    ColourScale scale;
    // The palette is filled before the drawing and the legend, which both take their colours from
    // this scale.
    fillPalette(scale);
    RasterSurface surface(RasterSurface::kPlotWidth, RasterSurface::kPlotHeight, drawingScale);
    // Both calls draw on the same surface in this order, and the image is read only after the
    // second.
    Jiku(surface, table, view);
    Byoga(surface, table, view, scale, QLocale());
    // The strip is added to the finished plot, with the legend worked out from the same table and
    // view, so the plot above it is the same as without one.
    const QImage plot = strip == Strip::Legend
                            ? plotWithLegend(surface.image(), scale, legendFor(table, view))
                            : surface.image();
    // One fixed format on both sides keeps a difference in alpha or pixel layout from counting as
    // a difference in the picture.
    return plot.convertToFormat(QImage::Format_RGB32);
}

// Returns an AssertionResult so that it serves EXPECT_TRUE, which prints the first differing
// pixel, and EXPECT_FALSE alike. Sizes are compared first: pictures of different sizes count as
// different, and pixel() is then never asked for a point outside either one.
testing::AssertionResult sameImage(const QImage& got, const QImage& want) {
    if (got.size() != want.size()) {
        return testing::AssertionFailure() << "size " << got.width() << "x" << got.height()
                                           << ", want " << want.width() << "x" << want.height();
    }
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            if (got.pixel(x, y) != want.pixel(x, y)) {
                return testing::AssertionFailure()
                       << "first difference at (" << x << ", " << y << "): " << std::hex
                       << got.pixel(x, y) << ", want " << want.pixel(x, y);
            }
        }
    }
    return testing::AssertionSuccess();
}

/// Runs the command line @p arguments (program name and --render OUT added here) in-process.
int renderCommandLine(const QStringList& arguments, const QString& out) {
    // The given arguments come last and in their own order, so a case can put FILE before an
    // option, as SharpSample does.
    const ParsedCommandLine parsed =
        parseCommandLine(QStringList{"quelmora", "--render", out} + arguments);
    // A refused command line is reported here, but the render still runs with whatever options the
    // parser returned.
    EXPECT_EQ(parsed.outcome, ParseOutcome::Run) << parsed.message.toStdString();
    return runHeadlessRender(parsed.options);
}

// One command line and the picture it must give. The fields from file onwards describe the
// expected picture, so file may differ from the FILE in arguments: the six-column, semicolon, tab
// and missing-value files must all draw what mixed.csv draws.
struct RenderCase {
    const char* name;
    QStringList arguments;  ///< options and FILE
    QString file;
    Exclusion exclusion;
    // Changes a default view into the expected one. It is a plain function pointer, so the lambdas
    // in the table cannot capture anything.
    void (*view)(ViewState&);
    Strip strip = Strip::None;
    double scale = 1.0;  ///< of the picture
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const RenderCase& c, std::ostream* os) {
    *os << c.name;
}

// The names become test names, so each must be unique and made of letters and digits. An exclusion
// of {true, 0.0} is what a command line without exclusion options must give. The table has to stay
// below the path constants: objects of one source file are initialised in the order of their
// definition, and these rows copy the paths.
const RenderCase kRenderCases[] = {
    {"Defaults", {kMixed}, kMixed, {true, 0.0}, [](ViewState&) {}},
    {"NoExclude", {"--no-exclude", kMixed}, kMixed, {false, 0.0}, [](ViewState&) {}},
    {"ExcludeValue", {"--exclude", "5", kMixed}, kMixed, {true, 5.0}, [](ViewState&) {}},
    {"ColumnsByName",
     {"--columns", "小さな試験,横(x),縦(y),高さ(z)", kMixedSix},
     kMixed,
     {true, 0.0},
     [](ViewState&) {}},
    {"ColumnsByNumber",
     {"--no-exclude", "--columns", "2,3,5,6", kMixedSix},
     kMixed,
     {false, 0.0},
     [](ViewState&) {}},
    {"ColumnsOfSemicolonsAndDecimalCommas",
     {"--columns", "小さな試験,横(x),縦(y),高さ(z)", kFixtures + "/mixed-semicolons.csv"},
     kMixed,
     {true, 0.0},
     [](ViewState&) {}},
    {"ColumnsOfTabs",
     {"--columns", "2,3,4,5", kFixtures + "/mixed-tabs.csv"},
     kMixed,
     {true, 0.0},
     [](ViewState&) {}},
    {"ColumnsOfTabsAskedFor",
     {"--columns", "2,3,4,5", "--separator", "tab", kFixtures + "/mixed-tabs.csv"},
     kMixed,
     {true, 0.0},
     [](ViewState&) {}},
    {"MissingValues", {kMixedMissing}, kMixed, {true, 0.0}, [](ViewState&) {}},
    {"MissingValuesNoExclude",
     {"--no-exclude", kMixedMissing},
     kMixed,
     {false, 0.0},
     [](ViewState&) {}},
    {"MissingValuesExcludeValue",
     {"--exclude", "5", kMixedMissing},
     kMixed,
     {true, 5.0},
     [](ViewState&) {}},
    {"MissingValuesWithColumns",
     {"--exclude", "5", "--columns", "1,2,3,4", kMixedMissing},
     kMixed,
     {true, 5.0},
     [](ViewState&) {}},
    {"ViewOptions",
     {"--view", "top", "--sh1", "20", "--no-aux", "--size", "300", "--origin", "100,350",
      "--zratio", "1", kMixed},
     kMixed,
     {true, 0.0},
     [](ViewState& view) {
         // The preset comes first so that the angle of 20 set next replaces the preset's own, as
         // --sh1 must beside --view.
         applyPreset(view, Preset::Top);
         view.Sh1 = 20.0;
         // Sh1 was assigned directly, so what is cached from it has to be refreshed before
         // drawing.
         updateSh1Cache(view);
         view.ShowAux = false;
         view.Size = 300.0;
         // A single --size sets both sizes, so the expected view changes both.
         view.Size2 = 300.0;
         view.OriginX = 100.0;
         view.OriginY = 350.0;
         view.ZRatio = 1.0;
     }},
    {"Sample", {kSample}, kSample, {true, 0.0}, [](ViewState&) {}},
    {"Legend", {"--legend", kMixed}, kMixed, {true, 0.0}, [](ViewState&) {}, Strip::Legend},
    {"LegendOfTheView",
     {"--legend", "--view", "front", kSample},
     kSample,
     {true, 0.0},
     [](ViewState& view) { applyPreset(view, Preset::Front); },
     Strip::Legend},
    // Labels are not drawn in a first drawing: the picture is the one of auto.
    {"LabelsAsText", {"--labels", "text", kSample}, kSample, {true, 0.0}, [](ViewState&) {}},
    {"Sharp", {"--scale", "2", kMixed}, kMixed, {true, 0.0}, [](ViewState&) {}, Strip::None, 2.0},
    {"SharpWithLegend",
     {"--legend", "--scale", "2", kMixed},
     kMixed,
     {true, 0.0},
     [](ViewState&) {},
     Strip::Legend,
     2.0},
    {"SharpSample",
     {kSample, "--scale=1.5"},
     kSample,
     {true, 0.0},
     [](ViewState&) {},
     Strip::None,
     1.5},
};

// The instances run as the suite CommandLine/HeadlessRender, apart from the plain tests named
// HeadlessRender.
class HeadlessRender : public testing::TestWithParam<RenderCase> {};

// A command line with the start view and style it must lead to. The test loads arguments.last() as
// its data file, so FILE has to be the last argument here.
struct StyledRenderCase {
    const char* name;
    QStringList arguments;
    ViewState view;
    PlotStyle style;
};

// --plot-size, --dot-size and --look reach the drawing: the PNG is the one drawPlot makes of
// the grown start view in that style (the clear look framed first), and not the default one.
TEST(HeadlessRender, DrawsThePlotSizeDotSizeAndLookAsked) {
    const StyledRenderCase cases[] = {
        {"plot size", {"--plot-size", "1280x800", kSample}, startView(1280, 800), {}},
        {"small plot", {"--plot-size", "320x200", kMixed}, startView(320, 200), {}},
        {"dot size", {"--dot-size", "3", kSample}, ViewState{}, {Look::Plain, 3}},
        {"clear look", {"--look", "clear", kSample}, ViewState{}, {Look::Clear, 9}},
        {"all three",
         {"--look", "clear", "--dot-size", "12", "--plot-size", "1000x1000", kMixed},
         startView(1000, 1000),
         {Look::Clear, 12}},
    };
    for (const StyledRenderCase& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString out = folder.filePath("plot.png");
        ASSERT_EQ(renderCommandLine(row.arguments, out), 0);
        const QImage written(out, "PNG");
        ASSERT_EQ(written.size(), QSize(row.view.plotWidth, row.view.plotHeight));

        // The expected picture is built from the row's view and style, not from the parsed
        // options, so a parsing error cannot hide on both sides.
        PointTable table;
        ASSERT_TRUE(loadPointFile(table, QFile::encodeName(row.arguments.last()).toStdString(),
                                  {true, 0.0}));
        ColourScale scale;
        fillPalette(scale);
        // A copy, because framing changes the view and row.view is needed unframed for the plain
        // drawing below.
        ViewState view = row.view;
        if (row.style.look == Look::Clear) {
            // Framing takes the loaded points, so it has to follow loadPointFile, and it has to
            // precede the drawing that uses the view.
            frameView(view, table, row.style);
        }
        RasterSurface surface(view.plotWidth, view.plotHeight);
        // A new cache for each row, so nothing kept from an earlier row's drawing can reach this
        // one.
        DrawingCache cache;
        RenderSettings settings;
        settings.style = row.style;
        (void)drawPlot(surface, table, view, scale, QLocale(), cache, settings);
        EXPECT_TRUE(sameImage(written.convertToFormat(QImage::Format_RGB32),
                              surface.image().convertToFormat(QImage::Format_RGB32)));
        // The same points in the unframed view with default settings: what the PNG would show if
        // the style options were ignored.
        RasterSurface plain(view.plotWidth, view.plotHeight);
        (void)drawPlot(plain, table, row.view, scale, QLocale());
        // Rows with the default look and dot size are left out, because their picture is the plain
        // one. The size check above already tells them from the default plot: 1280x800 or 320x200
        // against 640x400.
        if (row.style.look != Look::Plain || row.style.dotSize != kDefaultDotSize) {
            EXPECT_FALSE(sameImage(written.convertToFormat(QImage::Format_RGB32),
                                   plain.image().convertToFormat(QImage::Format_RGB32)));
        }
    }
}

TEST_P(HeadlessRender, WritesTheFirstDrawingAsPng) {
    const RenderCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString out = folder.filePath("plot.png");
    ViewState view;
    c.view(view);
    // Drawn without the command line, so the two pictures share the renderer but not the option
    // parsing.
    const QImage want = directRendering(c.file, c.exclusion, view, c.strip, c.scale);

    ASSERT_EQ(renderCommandLine(c.arguments, out), 0);

    const QImage written(out, "PNG");
    ASSERT_FALSE(written.isNull());
    // The strip's height is added before scaling, so it grows with the plot. Without a strip,
    // scale 2 gives 1280x800 and scale 1.5 gives 960x600.
    EXPECT_EQ(written.size(),
              QSize(640, c.strip == Strip::Legend ? 400 + kLegendHeight : 400) * c.scale);
    EXPECT_TRUE(sameImage(written.convertToFormat(QImage::Format_RGB32), want));
    // Only the PNG: no temporary file stays behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"plot.png"});
    // Every option case of mixed.csv itself must change the picture, or its comparison above
    // would prove nothing; the files of other forms must draw mixed.csv's own picture.
    if (c.arguments.last() == kMixed && std::string(c.name) != "Defaults") {
        // The legend and scale cases differ by size alone, which sameImage also reports as a
        // difference.
        EXPECT_FALSE(sameImage(want, directRendering(kMixed, {true, 0.0}, ViewState{})));
    }
}

INSTANTIATE_TEST_SUITE_P(CommandLine, HeadlessRender, testing::ValuesIn(kRenderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeadlessRender, StatsFollowASuccessfulRenderOnly) {
    // The text in printed is the whole of stdout, so an empty string means that nothing may be
    // printed.
    struct StatsCase {
        QStringList arguments;
        int status;
        std::string printed;
    };
    // The counts of a line add up to the file's data rows: 4 + 1 and 2 + 1 + 2 are the 5 of
    // mixed.csv, and 2 + 1 + 3 + 2 the 8 of mixed-missing.csv. An excluded count of 0 is still
    // printed, while the missing and out-of-range parts appear only when they are not 0.
    const StatsCase cases[] = {
        {{"--stats", kMixed}, 0, "保持 4 行／除外 1 行\n"},
        {{"--stats", "--no-exclude", kMixed}, 0, "保持 5 行／除外 0 行\n"},
        {{"--stats", "--exclude", "7", kMixed}, 0, "保持 3 行／除外 2 行\n"},
        // z 1 and 7 lie outside 2..6.
        {{"--stats", "--range", "z=2:6", kMixed}, 0, "保持 2 行／除外 1 行／範囲外 2 行\n"},
        // b's y of 0 has no place on a base-10 axis.
        {{"--stats", "--no-exclude", "--log", "y", kMixed},
         0,
         "保持 4 行／除外 0 行／範囲外 1 行\n"},
        {{"--stats", "--range", "x=0.5:100", "--log", "x", kMixed}, 0, "保持 4 行／除外 1 行\n"},
        {{"--stats", kMixedMissing}, 0, "保持 4 行／除外 1 行／欠損 3 行\n"},
        {{"--stats", "--no-exclude", "--columns", "1,2,3,4", kMixedMissing},
         0,
         "保持 5 行／除外 0 行／欠損 3 行\n"},
        {{"--stats", "--range", "z=2:6", kMixedMissing},
         0,
         "保持 2 行／除外 1 行／欠損 3 行／範囲外 2 行\n"},
        {{kMixed}, 0, ""},
        {{"--stats", kFixtures + "/bad-number.csv"}, 1, ""},
    };
    for (const StatsCase& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = renderCommandLine(c.arguments, folder.filePath("plot.png"));
        // Both captures end before the checks: a failure message printed during a capture would be
        // swallowed, and the next row could not start its own.
        const std::string printed = testing::internal::GetCapturedStdout();
        (void)testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(printed, c.printed) << c.arguments.join(' ').toStdString();
    }
}

/// A data file that cannot be drawn, and the text the one-line reason must hold.
struct LoadFailureCase {
    const char* name;
    QString file;
    const char* named;
};

void PrintTo(const LoadFailureCase& c, std::ostream* os) {
    *os << c.name;
}

const LoadFailureCase kLoadFailures[] = {
    {"MissingFile", kFixtures + "/missing.csv", "missing.csv"},
    {"Folder", kFixtures, "cli"},
    {"NotANumber", kFixtures + "/bad-number.csv", "bad-number.csv"},
    // Without --columns, a file of six columns is refused with how to choose them.
    {"OtherColumnsWithoutAChoice", kFixtures + "/six.csv", "--columns"},
};

class HeadlessRenderLoadFailure : public testing::TestWithParam<LoadFailureCase> {};

TEST_P(HeadlessRenderLoadFailure, ExitsOneWithTheReasonAndKeepsAnEarlierPng) {
    const LoadFailureCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString out = folder.filePath("plot.png");
    {
        // The inner scope closes the file, which flushes it to disk before the render runs.
        QFile earlier(out);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        // These bytes need not be a PNG, as they are only compared as bytes afterwards.
        earlier.write("earlier");
    }

    testing::internal::CaptureStderr();
    const int status = renderCommandLine({c.file}, out);
    const std::string reason = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 1);
    EXPECT_NE(reason.find(c.named), std::string::npos) << reason;
    // The next check needs this one: for an empty reason, find gives npos and size() - 1 wraps
    // round to the same value, so the two would compare equal.
    ASSERT_FALSE(reason.empty());
    // The first newline must be the last character, which rules out both a second line and a
    // missing line end.
    EXPECT_EQ(reason.find('\n'), reason.size() - 1) << "one line: " << reason;
    QFile earlier(out);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"plot.png"});
}

INSTANTIATE_TEST_SUITE_P(CommandLine, HeadlessRenderLoadFailure, testing::ValuesIn(kLoadFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeadlessRender, UnwritableOutputExitsOneWithTheReason) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The first path has a parent folder that does not exist; the second is itself a folder.
    for (const QString& out : {folder.filePath("no-such-folder/plot.png"), folder.path()}) {
        testing::internal::CaptureStderr();
        const int status = renderCommandLine({kMixed}, out);
        const std::string reason = testing::internal::GetCapturedStderr();

        EXPECT_EQ(status, 1) << out.toStdString();
        EXPECT_NE(reason.find(out.toStdString()), std::string::npos) << reason;
        // The folder must stay empty: the missing parent is not created, and no temporary file is
        // left.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{})
            << out.toStdString();
    }
}

}  // namespace
}  // namespace quelmora
