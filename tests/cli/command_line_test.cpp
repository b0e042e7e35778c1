/*
 * Checks parseCommandLine by its result alone: the outcome, the start options and the message. Two
 * tables drive the bulk of it. Each valid row states its change to default StartOptions, which is
 * compared with the parsed options field by field; each invalid row states a text that the first
 * line of the usage error must hold. Separate tests cover what a row cannot express: a render
 * target that is the data file under another name, which needs real files, and the help and
 * version options, which end in Exit instead of Run.
 */
#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <ostream>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "ui/version.h"
#include "view/view_state.h"

namespace quelmora {
namespace {

/// A valid command line and how it changes the default start options.
struct ValidCase {
    // Becomes the last part of the test's name, so it has to be unique within the table and made
    // of letters, digits or underscores, as GoogleTest requires.
    const char* name;
    QStringList arguments;  ///< without the program name
    // Applied to a default StartOptions to give the expected result. A plain function pointer, so
    // the lambdas in the table cannot capture; an empty body means that the arguments change
    // nothing.
    void (*expect)(StartOptions&);
};

// GoogleTest finds this overload through the namespace of ValidCase and prints the name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const ValidCase& c, std::ostream* os) {
    *os << c.name;
}

// Rows are independent of each other. Where a limit is inclusive, the accepted end stands here and
// a value just past it in kInvalidCases, such as 630 here and 631 there for the origin, so a
// changed limit needs both tables changed.
const ValidCase kValidCases[] = {
    {"NoArguments", {}, [](StartOptions&) {}},
    {"FileOnly", {"data.csv"}, [](StartOptions& o) { o.file = "data.csv"; }},
    {"Watch",
     {"--watch", "data.csv"},
     [](StartOptions& o) {
         // The option takes no value, so the word after it is still read as the file.
         o.file = "data.csv";
         o.watch = true;
     }},
    {"FileAfterDoubleDash", {"--", "-odd.csv"}, [](StartOptions& o) { o.file = "-odd.csv"; }},
    {"Render",
     {"--render", "out.png", "data.csv"},
     [](StartOptions& o) {
         // The word after --render is its value; the one left over is the file.
         o.file = "data.csv";
         o.renderTo = "out.png";
     }},
    {"RenderWithEquals",
     {"data.csv", "--render=out.png"},
     [](StartOptions& o) {
         // The equals form, and an option placed after the file, give the same result as the row
         // above.
         o.file = "data.csv";
         o.renderTo = "out.png";
     }},
    {"RenderSharp",
     {"--render", "out.png", "--scale", "2", "data.csv"},
     [](StartOptions& o) {
         // A scale is accepted only together with --render; ScaleWithoutRender is the refused
         // counterpart.
         o.file = "data.csv";
         o.renderTo = "out.png";
         o.scale = 2.0;
     }},
    {"RenderScaleLimits",
     {"--scale=4", "--render", "out.png", "data.csv", "--scale", "1"},
     [](StartOptions& o) {
         // Covers both ends of the accepted scale, 4 and 1. The first --scale stands before
         // --render, so the need for a render target has to be judged once the whole line is read.
         o.file = "data.csv";
         o.renderTo = "out.png";
         o.scale = 1.0;  // the last one given
     }},
    {"RenderScaleQuarterStep",
     {"--render", "out.png", "--scale", "1.25", "data.csv"},
     [](StartOptions& o) {
         // Scales go in steps of 0.25: 1.25 is accepted where 1.3 is refused. The value is exact
         // in binary, so the plain equality check below holds.
         o.file = "data.csv";
         o.renderTo = "out.png";
         o.scale = 1.25;
     }},
    {"NoExclude", {"--no-exclude"}, [](StartOptions& o) { o.excludeEnabled = false; }},
    // The exclusion value stays text, read at load time as Text1's is; on the command line it is
    // a whole decimal number.
    {"ExcludeNegative", {"--exclude", "-1"}, [](StartOptions& o) { o.excludeText = "-1"; }},
    {"ExcludeWithPointAndExponent",
     {"--exclude=+2.5E-3"},
     [](StartOptions& o) { o.excludeText = "+2.5E-3"; }},
    {"ExcludeBarePoint", {"--exclude", ".5"}, [](StartOptions& o) { o.excludeText = ".5"; }},
    {"ViewTop", {"--view", "top"}, [](StartOptions& o) { applyPreset(o.view, Preset::Top); }},
    {"ViewFront", {"--view", "front"}, [](StartOptions& o) { applyPreset(o.view, Preset::Front); }},
    {"ViewOblique",
     {"--sh1", "10", "--view", "oblique"},
     [](StartOptions& o) { setSh1(o.view, 10.0); }},
    // The angles apply after the named view, wherever they stand, and only their own cache moves.
    {"Sh1AfterView",
     {"--sh1", "45", "--view", "top"},
     [](StartOptions& o) {
         // The preset has to come first here too: it sets Sh1 to 0 and Sh2 to 90, then 45 replaces
         // the 0. The other way round Sh1 would end at 0.
         applyPreset(o.view, Preset::Top);
         setSh1(o.view, 45.0);
     }},
    {"Sh2AfterView",
     {"--view", "front", "--sh2", "-90"},
     [](StartOptions& o) {
         // Front puts both angles at 0, then Sh2 becomes -90. The value begins with a dash and
         // must still be read as a value, not as an option.
         applyPreset(o.view, Preset::Front);
         setSh2(o.view, -90.0);
     }},
    {"NegativeAngleValue", {"--sh1", "-45"}, [](StartOptions& o) { setSh1(o.view, -45.0); }},
    {"AngleLimits",
     {"--sh1", "-180", "--sh2", "180"},
     [](StartOptions& o) {
         // Both ends are inclusive and stored as given: -180 is not turned into 180, although they
         // are the same direction.
         setSh1(o.view, -180.0);
         setSh2(o.view, 180.0);
     }},
    {"ZRatioZero", {"--zratio", "0"}, [](StartOptions& o) { o.view.ZRatio = 0.0; }},
    {"ZRatioOne", {"--zratio", "1"}, [](StartOptions& o) { o.view.ZRatio = 1.0; }},
    {"OriginUpperLimits",
     {"--origin", "630,400"},
     [](StartOptions& o) {
         // The largest origin on a 640 x 400 plot; 631 and 401 are refused in the other table.
         o.view.OriginX = 630.0;
         o.view.OriginY = 400.0;
     }},
    {"OriginFractions",
     {"--origin", "0,12.5"},
     [](StartOptions& o) {
         // The lower limit 0 is allowed, and so are fractions of a pixel.
         o.view.OriginX = 0.0;
         o.view.OriginY = 12.5;
     }},
    {"SizeKeepsSize2",
     {"--size", "350"},
     [](StartOptions& o) {
         // Both fields are written directly, so that the expectation does not lean on setSize to
         // keep them equal. 350 is also the upper limit.
         o.view.Size = 350.0;
         o.view.Size2 = 350.0;
     }},
    {"NoAux", {"--no-aux"}, [](StartOptions& o) { o.view.ShowAux = false; }},
    {"RenderToStandardOutput",
     {"--render", "-", "data.csv"},
     [](StartOptions& o) {
         // A lone dash is taken as the value of --render, and it passes without the .png ending
         // that a file name needs.
         o.file = "data.csv";
         o.renderTo = "-";
     }},
    {"RenderSuffixInOtherCase",
     {"--render", "out.PNG", "data.csv"},
     [](StartOptions& o) {
         // The ending is compared without regard to case, while the name itself is kept as typed.
         o.file = "data.csv";
         o.renderTo = "out.PNG";
     }},
    {"Legend",
     {"--legend", "--render", "out.png", "data.csv"},
     [](StartOptions& o) {
         // Stands before the --render it depends on, so the order of the two must not matter.
         o.file = "data.csv";
         o.renderTo = "out.png";
         o.legend = true;
     }},
    {"Stats",
     {"--render", "out.png", "--stats", "data.csv"},
     [](StartOptions& o) {
         // Accepted with a file as the target; the same option with --render - is refused in the
         // other table.
         o.file = "data.csv";
         o.renderTo = "out.png";
         o.stats = true;
     }},
    {"LabelsText", {"--labels", "text"}, [](StartOptions& o) { o.labels = LabelMode::Text; }},
    {"LabelsAuto", {"--labels=auto"}, [](StartOptions&) {}},
    {"AspectEqual",
     {"--aspect", "equal"},
     [](StartOptions& o) { o.render.aspect = Aspect::Equal; }},
    {"AspectAuto", {"--aspect=auto"}, [](StartOptions&) {}},
    {"Ticks", {"--ticks"}, [](StartOptions& o) { o.render.ticks = true; }},
    {"LogOneAxis",
     {"--log", "z"},
     [](StartOptions& o) {
         // The elements stand for x, y and z in that order.
         o.scaling.logarithmic = {false, false, true};
     }},
    {"LogListAndRepeated",
     {"--log", "x,y", "--log", "x"},
     [](StartOptions& o) {
         // Repeated lists add up: the second --log neither replaces x,y nor switches x off again.
         o.scaling.logarithmic = {true, true, false};
     }},
    {"RangesRepeatedTheLastOfAnAxisWins",
     {"--range", "z=0:100", "--range", "x=-1.5:2e3", "--range", "z=10:20"},
     [](StartOptions& o) {
         // Each axis keeps its own last range: z drops 0:100 for 10:20, x is untouched by either,
         // and y stays without a range. 2e3 shows that exponents are read.
         o.scaling.range[0] = AxisRange{-1.5, 2000.0};
         o.scaling.range[2] = AxisRange{10.0, 20.0};
     }},
    {"LogWithRangeAbove0",
     {"--log", "y", "--range", "y=0.001:1"},
     [](StartOptions& o) {
         // A logarithmic axis needs a range that starts above 0, so 0.001 passes where
         // LogRangeFrom0 is refused.
         o.scaling.logarithmic[1] = true;
         o.scaling.range[1] = AxisRange{0.001, 1.0};
     }},
    {"PlotSize",
     {"--plot-size", "1280x800"},
     [](StartOptions& o) { o.view = startView(1280, 800); }},
    {"PlotSizeLimits",
     {"--plot-size=320x200", "--plot-size", "7680x4320"},
     [](StartOptions& o) { o.view = startView(7680, 4320); }},
    // The limits of the origin and the size grow with the plot: 630 x 2, 400 x 2, 350 x 2.
    {"PlotSizeGrowsTheLimits",
     {"--origin", "1260,800", "--size", "700", "--plot-size", "1280x800"},
     [](StartOptions& o) {
         // The plot size comes last on the command line, yet the origin and size are judged by its
         // limits; against those of 640 x 400, 1260 and 700 would be refused. startView has to run
         // first here as well, since it replaces the whole view.
         o.view = startView(1280, 800);
         setOrigin(o.view, 1260.0, 800.0);
         setSize(o.view, 700.0);
     }},
    {"LookClear", {"--look", "clear"}, [](StartOptions& o) { o.render.style.look = Look::Clear; }},
    {"LookPlain", {"--look=plain"}, [](StartOptions&) {}},
    {"DotSizeLimits",
     {"--dot-size", "1", "--dot-size", "15"},
     [](StartOptions& o) { o.render.style.dotSize = 15; }},
};

// Holds no state; it exists to tie the table's row type to the test below.
class ValidCommandLine : public testing::TestWithParam<ValidCase> {};

// Starts from defaults and applies the row's change, so an option that also alters a field it
// should leave alone fails here, not only one that misses its own field.
TEST_P(ValidCommandLine, GivesTheStartOptions) {
    const ValidCase& c = GetParam();
    StartOptions expected;
    c.expect(expected);

    // The first item takes the place of the program name, which the rows leave out.
    const ParsedCommandLine parsed = parseCommandLine(QStringList{"quelmora"} + c.arguments);

    // Stops the test here, since the options of a refused line would only add misleading failures;
    // the parser's own message is printed to explain the refusal.
    ASSERT_EQ(parsed.outcome, ParseOutcome::Run) << parsed.message.toStdString();
    const StartOptions& got = parsed.options;
    EXPECT_EQ(got.file, expected.file);
    EXPECT_EQ(got.renderTo, expected.renderTo);
    EXPECT_EQ(got.scale, expected.scale);
    EXPECT_EQ(got.excludeEnabled, expected.excludeEnabled);
    EXPECT_EQ(got.excludeText, expected.excludeText);
    EXPECT_EQ(got.legend, expected.legend);
    EXPECT_EQ(got.stats, expected.stats);
    EXPECT_EQ(got.labels, expected.labels);
    EXPECT_EQ(got.scaling, expected.scaling);
    EXPECT_EQ(got.render, expected.render);
    EXPECT_EQ(got.watch, expected.watch);
    // Compared member by member, so that a failure names the value that differs. The doubles are
    // compared exactly: the expected angles go through the same setters and presets, so even the
    // cached sines must match to the last bit. PrevX and PrevY are not compared.
    const ViewState& view = got.view;
    const ViewState& want = expected.view;
    EXPECT_EQ(view.Sh1, want.Sh1);
    EXPECT_EQ(view.Sh2, want.Sh2);
    EXPECT_EQ(view.sin1, want.sin1);
    EXPECT_EQ(view.cos1, want.cos1);
    EXPECT_EQ(view.sin2, want.sin2);
    EXPECT_EQ(view.cos2, want.cos2);
    EXPECT_EQ(view.OriginX, want.OriginX);
    EXPECT_EQ(view.OriginY, want.OriginY);
    EXPECT_EQ(view.Size, want.Size);
    EXPECT_EQ(view.Size2, want.Size2);
    EXPECT_EQ(view.ZRatio, want.ZRatio);
    EXPECT_EQ(view.ShowAux, want.ShowAux);
    EXPECT_EQ(view.plotWidth, want.plotWidth);
    EXPECT_EQ(view.plotHeight, want.plotHeight);
    // Checked on their own as well, so that a failure shows which of the two style values is off.
    EXPECT_EQ(got.render.style.look, expected.render.style.look);
    EXPECT_EQ(got.render.style.dotSize, expected.render.style.dotSize);
}

// The row's name replaces GoogleTest's running number, giving names such as
// CommandLine/ValidCommandLine.GivesTheStartOptions/Watch that can be used in a filter.
INSTANTIATE_TEST_SUITE_P(CommandLine, ValidCommandLine, testing::ValuesIn(kValidCases),
                         [](const auto& info) { return std::string(info.param.name); });

/// A command line that is refused, and a word the usage text must hold to name the problem.
struct InvalidCase {
    const char* name;
    QStringList arguments;
    // Searched for with its case in the first line of the message only. Where it includes quotes,
    // as in '0,5', the message has to quote the value back in just that form.
    const char* named;
};

void PrintTo(const InvalidCase& c, std::ostream* os) {
    *os << c.name;
}

// Each row should break one rule only, or the first line may name a different problem than the one
// expected. Rows for grown limits use the plot's factor: at 1280 x 800 the origin ends at 630 x 2
// = 1260, so 1261 is refused, and the size ends at 700, so 701 is. 1e999 is a well-formed number
// that is too large for a double.
const InvalidCase kInvalidCases[] = {
    {"UnknownOption", {"--bogus"}, "bogus"},
    {"MissingValue", {"data.csv", "--size"}, "size"},
    {"TwoFiles", {"a.csv", "b.csv"}, "FILE"},
    {"RenderWithoutFile", {"--render", "out.png"}, "FILE"},
    {"RenderToNothing", {"--render=", "data.csv"}, "render"},
    {"UnknownView", {"--view", "side"}, "side"},
    {"ViewInOtherCase", {"--view", "Top"}, "Top"},
    {"Sh1NotANumber", {"--sh1", "abc"}, "sh1"},
    {"Sh1TrailingText", {"--sh1", "30deg"}, "sh1"},
    {"Sh2AboveLimit", {"--sh2", "180.5"}, "sh2"},
    {"Sh1NotFinite", {"--sh1", "nan"}, "sh1"},
    {"ZRatioAboveOne", {"--zratio", "1.01"}, "zratio"},
    {"ZRatioNegative", {"--zratio", "-0.1"}, "zratio"},
    {"ZRatioGroupedDigits", {"--zratio", "0,5"}, "zratio"},
    {"OriginOneValue", {"--origin", "10"}, "origin"},
    {"OriginThreeValues", {"--origin", "1,2,3"}, "origin"},
    {"OriginXBeyond", {"--origin", "631,10"}, "origin X"},
    {"OriginYBeyond", {"--origin", "10,401"}, "origin Y"},
    {"OriginYNotANumber", {"--origin", "10,y"}, "origin Y"},
    {"SizeNegative", {"--size", "-1"}, "size"},
    {"SizeAboveLimit", {"--size", "351"}, "size"},
    {"RenderToOtherFormat", {"--render", "out.jpg", "data.csv"}, "out.jpg"},
    {"RenderWithoutSuffix", {"--render", "plot", "data.csv"}, ".png"},
    {"StatsWithPngOnStandardOutput", {"--render", "-", "--stats", "data.csv"}, "--stats"},
    {"LegendWithoutRender", {"--legend", "data.csv"}, "--legend needs --render"},
    {"StatsWithoutRender", {"--stats", "data.csv"}, "--stats needs --render"},
    {"ExcludeNoNumber", {"--exclude=abc"}, "'abc'"},
    {"ExcludeDecimalComma", {"--exclude", "0,5"}, "'0,5'"},
    {"ExcludeTrailingText", {"--exclude", "1x"}, "'1x'"},
    {"ExcludeTextAfterABlank", {"--exclude", "5 abc"}, "'5 abc'"},
    {"ExcludeEmpty", {"--exclude="}, "--exclude"},
    {"ExcludeNotFinite", {"--exclude", "1e999"}, "1e999"},
    {"ExcludeInfinity", {"--exclude", "inf"}, "inf"},
    {"ExcludeLoneExponent", {"--exclude", "e5"}, "e5"},
    {"UnknownLabelMode", {"--labels", "date"}, "date"},
    {"LabelModeInOtherCase", {"--labels", "Text"}, "Text"},
    {"LabelsWithoutMode", {"--labels"}, "labels"},
    {"ScaleNotANumber", {"--render", "out.png", "--scale", "big", "data.csv"}, "scale"},
    {"ScaleBelowOne", {"--render", "out.png", "--scale", "0.5", "data.csv"}, "scale"},
    {"ScaleAboveFour", {"--render", "out.png", "--scale", "4.25", "data.csv"}, "scale"},
    {"ScaleBetweenSteps", {"--render", "out.png", "--scale", "1.3", "data.csv"}, "0.25"},
    {"ScaleNotFinite", {"--render", "out.png", "--scale", "inf", "data.csv"}, "scale"},
    {"ScaleWithoutRender", {"--scale", "2", "data.csv"}, "--render"},
    {"WatchWithRender", {"--watch", "--render", "out.png", "data.csv"}, "--watch"},
    {"UnknownAspect", {"--aspect", "square"}, "square"},
    {"LogUnknownAxis", {"--log", "x,w"}, "x,w"},
    {"LogEmptyItem", {"--log", "x,"}, "--log"},
    {"RangeWithoutAxis", {"--range", "0:10"}, "--range"},
    {"RangeUnknownAxis", {"--range", "w=0:10"}, "w=0:10"},
    {"RangeOneBound", {"--range", "z=10"}, "z=10"},
    {"RangeNotANumber", {"--range", "z=0:ten"}, "z=0:ten"},
    {"RangeNotFinite", {"--range", "z=0:inf"}, "z=0:inf"},
    {"RangeReversed", {"--range", "z=10:0"}, "MIN below MAX"},
    {"RangeEmpty", {"--range", "z=5:5"}, "MIN below MAX"},
    {"LogRangeFrom0", {"--log", "z", "--range", "z=0:10"}, "above 0"},
    {"PlotSizeBelowLimit", {"--plot-size", "319x200"}, "plot-size"},
    {"PlotSizeAboveLimit", {"--plot-size", "7680x4321"}, "plot-size"},
    {"PlotSizeOneNumber", {"--plot-size", "1280"}, "WxH"},
    {"PlotSizeNotNumbers", {"--plot-size", "wide x high"}, "WxH"},
    {"PlotSizeFraction", {"--plot-size", "1280.5x800"}, "WxH"},
    {"OriginBeyondTheGrownPlot", {"--plot-size", "1280x800", "--origin", "1261,10"}, "origin X"},
    {"SizeBeyondTheGrownPlot", {"--plot-size", "1280x800", "--size", "701"}, "size"},
    {"UnknownLook", {"--look", "fancy"}, "fancy"},
    {"DotSizeZero", {"--dot-size", "0"}, "dot-size"},
    {"DotSizeAboveLimit", {"--dot-size", "16"}, "dot-size"},
    {"DotSizeFraction", {"--dot-size", "4.5"}, "dot-size"},
    {"ColumnsThree", {"--columns", "a,b,c", "data.csv"}, "'a,b,c'"},
    {"ColumnsNoX", {"--columns", "a,-,c,d", "data.csv"}, "'a,-,c,d'"},
    {"SeparatorUnknown", {"--columns", "1,2,3,4", "--separator", "|", "data.csv"}, "'|'"},
    {"SeparatorWithoutColumns", {"--separator", ";", "data.csv"}, "--columns"},
};

class InvalidCommandLine : public testing::TestWithParam<InvalidCase> {};

// Checks that a refusal both points at the cause and shows how to use the program.
TEST_P(InvalidCommandLine, IsAUsageErrorNamingTheProblem) {
    const InvalidCase& c = GetParam();
    const ParsedCommandLine parsed = parseCommandLine(QStringList{"quelmora"} + c.arguments);

    // Does not stop the test on failure, so the message is still checked and printed.
    EXPECT_EQ(parsed.outcome, ParseOutcome::UsageError);
    // The problem comes first, on a line of its own.
    EXPECT_TRUE(parsed.message.section('\n', 0, 0).contains(QString::fromUtf8(c.named)))
        << parsed.message.toStdString();
    // The usage text has to follow in the same message, after the problem line.
    EXPECT_TRUE(parsed.message.contains("Usage: quelmora")) << parsed.message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(CommandLine, InvalidCommandLine, testing::ValuesIn(kInvalidCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets up one data file that can be reached by several names, along with targets that are not
// regular files, then asks the parser about each. Writing a picture to any name of the data file
// would destroy the data, so a comparison of the path texts is not enough.
TEST(CommandLine, RenderTargetIsLookedAtInTheFileSystem) {
    // Removes the folder and all that was made in it when the test ends, also when an ASSERT
    // leaves early.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir here(folder.path());
    const QString data = here.filePath("data.csv");
    {
        // The inner block closes the file before it is linked. It stays empty, because here only
        // its identity counts, not its content.
        QFile file(data);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A symbolic link, whose target can be found by following it. The .png ending makes sure that
    // a refusal comes from the identity of the file and not from its format.
    ASSERT_TRUE(QFile::link(data, here.filePath("link.png")));
    // A hard link is a second, equal name for the same file, so resolving paths does not reveal
    // it; only the identity held by the file system does. Qt's link call makes symbolic links,
    // hence the POSIX one.
    ASSERT_EQ(::link(QFile::encodeName(data).constData(),
                     QFile::encodeName(here.filePath("hard.png")).constData()),
              0);
    // Opening a pipe for writing normally waits for a reader, and none is there, so a parser that
    // opened its target would hang this test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(here.filePath("pipe")).constData(), 0600), 0);
    // Serves as a target itself and as the step in folder/../data.csv, which can only be resolved
    // if the folder exists.
    ASSERT_TRUE(here.mkdir("folder"));

    struct TargetCase {
        const char* out;
        const char* problem;  ///< on the first line of the usage error; null: accepted
    };
    // data.csv also lacks the .png ending, so its rows show that being the data file is reported
    // ahead of the format.
    const TargetCase cases[] = {
        {"data.csv", "is the data file"},
        {"./data.csv", "is the data file"},
        {"folder/../data.csv", "is the data file"},
        {"link.png", "is the data file"},
        {"hard.png", "is the data file"},
        // Pipes, devices and folders have no format in their names; a folder fails on writing.
        {"pipe", nullptr},
        {"/dev/null", nullptr},
        {"folder", nullptr},
        {"new.png", nullptr},
    };
    for (const TargetCase& c : cases) {
        // Relative names are placed in the temporary folder, so the result does not depend on the
        // working directory. The ./ and ../ parts survive the joining and reach the parser
        // unresolved.
        const QString out = QString::fromUtf8(c.out).startsWith('/')
                                ? QString::fromUtf8(c.out)
                                : here.filePath(QString::fromUtf8(c.out));
        const ParsedCommandLine parsed = parseCommandLine({"quelmora", "--render", out, data});
        // An accepted target has no problem text to look for, so the row ends after the outcome
        // check.
        if (c.problem == nullptr) {
            EXPECT_EQ(parsed.outcome, ParseOutcome::Run)
                << c.out << ": " << parsed.message.toStdString();
            continue;
        }
        EXPECT_EQ(parsed.outcome, ParseOutcome::UsageError) << c.out;
        EXPECT_TRUE(parsed.message.section('\n', 0, 0).contains(QString::fromUtf8(c.problem)))
            << parsed.message.toStdString();
    }
}

// Both spellings must end in Exit with the usage text as the message.
TEST(CommandLine, HelpListsEveryOptionAndExits) {
    for (const char* help : {"--help", "-h"}) {
        // Help wins over values that would otherwise be refused.
        const ParsedCommandLine parsed =
            parseCommandLine({"/any/path/quelmora", help, "--size", "999"});
        // 999 is above the size limit of 350 and would be a usage error without the help option.
        ASSERT_EQ(parsed.outcome, ParseOutcome::Exit) << help;
        // The text starts with the usage line, with no problem line before it, and names the
        // program without the folder it was started from.
        EXPECT_TRUE(parsed.message.startsWith("Usage: quelmora [options] [FILE]\n"))
            << parsed.message.toStdString();
        // The list is kept by hand, so a new option is checked only once it is added here. The
        // search is for part of the text, but --no-exclude cannot stand in for --exclude, as it
        // has a single dash before that word.
        for (const char* option : {"--render",  "--scale", "--legend", "--stats",  "--no-exclude",
                                   "--exclude", "--view",  "--sh1",    "--sh2",    "--zratio",
                                   "--origin",  "--size",  "--no-aux", "--aspect", "--log",
                                   "--range",   "--ticks", "--labels", "--help",   "--version"}) {
            EXPECT_TRUE(parsed.message.contains(option)) << option;
        }
    }
}

// Both spellings give the same text and end in Exit.
TEST(CommandLine, VersionNamesTheReleaseAndExits) {
    for (const char* version : {"--version", "-v"}) {
        const ParsedCommandLine parsed = parseCommandLine({"quelmora", version});
        EXPECT_EQ(parsed.outcome, ParseOutcome::Exit) << version;
        // Compared as a whole, so the message is exactly one line with its line break and nothing
        // around it. The version comes from kVersionText, so a new release needs no change here.
        EXPECT_EQ(parsed.message, QString("quelmora %1\n").arg(kVersionText));
    }
}

}  // namespace
}  // namespace quelmora
