/*
 * Turns the program's arguments into a ParsedCommandLine: filled start options, a text to show
 * before exiting, or a usage error. Options holds the declarations of the plain options and
 * kViewOptions those of the numeric view options; parseCommandLine hands both to one
 * QCommandLineParser and then checks the values in a fixed order. The readers below it return an
 * empty text on success and the problem otherwise, and the first problem ends the parse. That
 * order matters: the plot size has to be in the view before the view options are read, and the
 * columns have to exist before a separator can be stored in them. Nothing is printed or drawn
 * here, but the checks do look at the terminal and the file system.
 */
#include "ui/command_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include "data/leading_number.h"
#include "render/drawing_scale.h"
#include "ui/file_path.h"
#include "ui/interface_language.h"
#include "ui/manual_page.h"
#include "ui/output_target.h"
#include "ui/plot_export.h"
#include "ui/version.h"

namespace quelmora {

namespace {

// Used in the usage line, the error messages and the version text, so they read the same whatever
// path or link the program was started through.
constexpr auto kProgramName = "quelmora";

struct ViewName {
    const char* name;
    Preset preset;
};

// Searched by presetNamed(). The names are also spelled out in the description of --view and in
// its error message, so a new entry needs both texts changed as well.
constexpr std::array kViewNames{
    ViewName{"oblique", Preset::Oblique},
    ViewName{"top", Preset::Top},
    ViewName{"front", Preset::Front},
};

/// Returns @p option left out of --help and the manual page.
[[nodiscard]] QCommandLineOption hidden(QCommandLineOption option) {
    // The option arrives by value, so the flag is set on a copy that is then returned. Hiding
    // affects the listing; the parser still accepts the option.
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

/// The options other than the numeric view options (kViewOptions), which --help lists after
/// --view.
struct Options {
    // The texts are translated while an Options object is being built, so they come out in the
    // language whose translator is installed at that moment. An option given a value name, here
    // OUT.png, takes a value; one without, such as --legend, is a plain switch.
    QCommandLineOption render{
        QStringLiteral("render"),
        QCoreApplication::translate(
            "CommandLine",
            "Draw the plot of FILE into a PNG of 640x400 (or --plot-size) and exit "
            "(- for the standard output; never FILE, a terminal, or a link to a file "
            "not named .png)."),
        QStringLiteral("OUT.png")};
    QCommandLineOption legend{
        QStringLiteral("legend"),
        QCoreApplication::translate(
            "CommandLine",
            "With --render: add the colour scale with its z values, the z axis name "
            "and the status line below the plot.")};
    QCommandLineOption stats{
        QStringLiteral("stats"),
        QCoreApplication::translate(
            "CommandLine",
            "With --render: print the kept and dropped row counts after the PNG "
            "(保持 N 行／除外 M 行, then ／欠損 K 行 when K rows held a missing value "
            "(an empty number, NA, N/A, #N/A, NaN or null) and ／範囲外 R 行 when "
            "--log or --range dropped R rows).")};
    QCommandLineOption scale{
        QStringLiteral("scale"),
        QCoreApplication::translate(
            "CommandLine",
            "Draw the --render picture S times as sharp, 640S x 400S pixels; S from 1 "
            "to 4 in steps of 0.25 (default 1)."),
        QStringLiteral("S")};
    QCommandLineOption columns{
        QStringLiteral("columns"),
        QCoreApplication::translate(
            "CommandLine",
            "Read FILE as an ordinary CSV file (a header line, then a row per line, "
            "# lines skipped) and take the label, x, y and z from the columns L,X,Y,Z, "
            "each a header name or a number from 1 (- for L: the labels are the row "
            "numbers). A first line whose x, y and z read as numbers is data; the axes "
            "are then named 列N."),
        QStringLiteral("L,X,Y,Z")};
    QCommandLineOption separator{
        QStringLiteral("separator"),
        QCoreApplication::translate(
            "CommandLine",
            "With --columns: the items are separated by SEP, ',', ';' or tab, rather "
            "than by whichever of them splits the header line. With ';' a decimal "
            "comma is a decimal point."),
        QStringLiteral("SEP")};
    QCommandLineOption noExclude{
        QStringLiteral("no-exclude"),
        QCoreApplication::translate("CommandLine", "Keep every row (no exclusion value).")};
    QCommandLineOption exclude{
        QStringLiteral("exclude"),
        QCoreApplication::translate(
            "CommandLine",
            "Drop rows holding VALUE in x, y or z: a decimal number such as -1, "
            "0.5 or 1e-3 (default 0)."),
        QStringLiteral("VALUE")};
    QCommandLineOption view{
        QStringLiteral("view"),
        QCoreApplication::translate("CommandLine", "Start view: oblique (default), top or front."),
        QStringLiteral("NAME")};
    QCommandLineOption noAux{
        QStringLiteral("no-aux"),
        QCoreApplication::translate("CommandLine", "Do not draw the dotted box.")};
    QCommandLineOption labels{
        QStringLiteral("labels"),
        QCoreApplication::translate(
            "CommandLine",
            "Show labels as dates when the first one reads as a date (auto, the "
            "default), or every label as its text (text)."),
        QStringLiteral("MODE")};
    QCommandLineOption aspect{
        QStringLiteral("aspect"),
        QCoreApplication::translate(
            "CommandLine",
            "Scale the axes: auto (default, each axis spans the cube) or equal (one "
            "scale for all, the longest range spans the box). Key A switches."),
        QStringLiteral("MODE")};
    // May be given more than once: applyScaleOptions() goes through every occurrence, so "--log x
    // --log y" names the same axes as "--log x,y".
    QCommandLineOption log{
        QStringLiteral("log"),
        QCoreApplication::translate(
            "CommandLine",
            "Draw the named axes on a base-10 scale, e.g. z or x,y; rows not above 0 "
            "there are dropped and counted."),
        QStringLiteral("AXES")};
    QCommandLineOption range{
        QStringLiteral("range"),
        QCoreApplication::translate(
            "CommandLine",
            "Fix the bounds of an axis, e.g. z=0:100 (repeatable); rows outside are "
            "dropped and counted."),
        QStringLiteral("AXIS=MIN:MAX")};
    QCommandLineOption ticks{
        QStringLiteral("ticks"),
        QCoreApplication::translate(
            "CommandLine", "Draw tick marks and values in the file's units along the axes.")};
    QCommandLineOption plotSize{
        QStringLiteral("plot-size"),
        QCoreApplication::translate(
            "CommandLine",
            "Plot size in window units, from 320x200 to 7680x4320 (default 640x400): "
            "of the --render picture and of the window at start. The start view "
            "grows with it."),
        QStringLiteral("WxH")};
    QCommandLineOption look{
        QStringLiteral("look"),
        QCoreApplication::translate(
            "CommandLine",
            "How the plot is drawn: plain (default), or clear: framed to fill the "
            "plot, dots far to near, names and labels on a light backing (key L)."),
        QStringLiteral("NAME")};
    QCommandLineOption dotSize{
        QStringLiteral("dot-size"),
        QCoreApplication::translate(
            "CommandLine",
            "Dot diameter in pixels, 1..15 (default 9); below 5 without a ring "
            "(keys [ and ])."),
        QStringLiteral("N")};
    QCommandLineOption watch{
        QStringLiteral("watch"),
        QCoreApplication::translate(
            "CommandLine",
            "In the window: read FILE again whenever it changes on disk, keeping the "
            "view and the labels. Key W switches.")};
    // The language list is put in after translation, so a translated text has to keep the %1.
    QCommandLineOption lang{
        QStringLiteral("lang"),
        QCoreApplication::translate("CommandLine",
                                    "Speak LANG in the window and the messages: %1 (default: the "
                                    "locale's language, English where it has no translation, "
                                    "Japanese under C or POSIX).")
            .arg(interfaceLanguages().join(QStringLiteral(", "))),
        QStringLiteral("LANG")};
    /// Prints the manual page in the interface's language (the build makes both pages with
    /// it); not listed.
    QCommandLineOption manPage = hidden(QCommandLineOption(QStringLiteral("man-page"), QString()));
    // Help and version are declared as ordinary options, so the parser takes no action of its own
    // on them; parseCommandLine() tests for them and returns their text to the caller.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("CommandLine", "Show this help and exit.")};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Show the version and exit.")};
};

// Shared by usageError() and helpText(), so an error and --help show the same line.
[[nodiscard]] QString usageLine() {
    return QCoreApplication::translate("CommandLine", "Usage: %1 [options] [FILE]")
        .arg(QLatin1StringView(kProgramName));
}

// Starts from a fresh ParsedCommandLine, so options read before the problem was found are dropped
// and the caller sees none of a half-filled result.
[[nodiscard]] ParsedCommandLine usageError(const QString& problem) {
    ParsedCommandLine result;
    result.outcome = ParseOutcome::UsageError;
    // The three texts go into one arg() call, which fills the placeholders in a single pass. A
    // user's value inside the problem text that happens to contain "%3" therefore stays as typed,
    // where chained calls would replace it.
    result.message = QCoreApplication::translate(
                         "CommandLine", "%1: %2\n%3\nTry '%1 --help' for more information.\n")
                         .arg(QLatin1StringView(kProgramName), problem, usageLine());
    return result;
}

// Wraps a finished text, such as the help, for the caller to print; the options of the result stay
// at their defaults.
[[nodiscard]] ParsedCommandLine exitWith(QString text) {
    ParsedCommandLine result;
    result.outcome = ParseOutcome::Exit;
    result.message = std::move(text);
    return result;
}

/// The help text of @p parser with its usage line naming the program rather than argv[0].
[[nodiscard]] QString helpText(const QCommandLineParser& parser) {
    // Qt begins its help text with a usage line built from the name the program was started by.
    // Everything before the first line break is replaced and the break itself is kept; if there
    // were no break, the whole text would be replaced.
    QString text = parser.helpText();
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    text.replace(0, lineEnd < 0 ? text.size() : lineEnd, usageLine());
    return text;
}

/// Returns @p text as a finite number in C notation, or nullopt.
[[nodiscard]] std::optional<double> finiteNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

/// Whether the whole of @p text is one finite decimal number as the exclusion value is read
/// (a sign, digits with a decimal point, an exponent): "abc", "0,5" and "1x" are not, though
/// the window's box reads them by their leading number.
[[nodiscard]] bool isWholeDecimal(const QString& text) {
    // The scan has to cover all bytes: with "1x" it ends before the x, so the lengths differ. An
    // empty text would pass that comparison as 0 == 0, hence the separate test for a length above
    // 0. Unlike finiteNumber(), nothing is trimmed first.
    const std::string bytes = text.toStdString();
    const DecimalScan scan = scanDecimal(bytes);
    return scan.length > 0 && scan.length == bytes.size() && std::isfinite(scan.value);
}

// Both ends belong to the range, so a limit quoted in a message is itself a valid value.
[[nodiscard]] bool inRange(double value, ViewRange range) {
    return value >= range.low && value <= range.high;
}

/// Reads the number of --@p name from @p text; on failure sets @p problem and returns nullopt.
[[nodiscard]] std::optional<double> numberInRange(const QString& text, const QString& name,
                                                  ViewRange range, QString& problem) {
    // Two different messages come from here: one for a text that is no number, one for a number
    // outside the range. On success the problem text is left untouched, so callers test the
    // returned optional and not the text.
    const std::optional<double> value = finiteNumber(text);
    if (!value) {
        problem = QCoreApplication::translate("CommandLine", "--%1 needs a number, not '%2'.")
                      .arg(name, text);
        return std::nullopt;
    }
    if (!inRange(*value, range)) {
        problem = QCoreApplication::translate("CommandLine", "--%1 must lie in %2..%3, not %4.")
                      .arg(name, QString::number(range.low), QString::number(range.high), text);
        return std::nullopt;
    }
    return value;
}

/// Reads the drawing scale of --scale from @p text into @p scale; returns the problem with it,
/// or an empty text.
[[nodiscard]] QString readScale(const QString& text, double& scale) {
    // Tests the range first and the step second. With the limits and step the help names (1 to 4,
    // 0.25), 5 fails the range, 1.3 passes it but fails the step, and 1.25 is stored. The scale
    // keeps its former value when a problem is returned.
    QString problem;
    const std::optional<double> value =
        numberInRange(text, QStringLiteral("scale"), {kMinDrawingScale, kMaxDrawingScale}, problem);
    if (!value) {
        return problem;
    }
    if (!isDrawingScale(*value)) {
        return QCoreApplication::translate("CommandLine",
                                           "--scale must be a multiple of %1, not %2.")
            .arg(QString::number(kDrawingScaleStep), text);
    }
    scale = *value;
    return {};
}

// The comparison is exact and respects case: "top" is found, "Top" is not.
[[nodiscard]] std::optional<Preset> presetNamed(const QString& name) {
    for (const ViewName& entry : kViewNames) {
        if (name == QLatin1StringView(entry.name)) {
            return entry.preset;
        }
    }
    return std::nullopt;
}

/// One number of a view option: its name in messages, the range it must lie in on a 640 x 400
/// plot, and which growth of a larger plot widens that range (none: it stays).
struct OptionValue {
    // Appears after the two dashes in messages, so it may say more than the option's own name:
    // "origin X" tells the user which half of X,Y is wrong.
    const char* name;
    ViewRange range;
    // Points to the PlotGrowth member by which readViewOption() multiplies both ends of the range;
    // null stands for a factor of 1, as for the angles, which do not depend on the plot's size.
    double PlotGrowth::*growth = nullptr;
};

/// A view option taking one number (set by setOne), or two separated by a comma (X,Y, set by
/// setTwo).
struct ViewOption {
    const char* name;         ///< the option's name, without the dashes
    const char* description;  ///< its line in --help
    const char* valueName;    ///< what its value looks like
    // An option with one number fills the first entry; the second stays empty and is not read,
    // because the loop in readViewOption() stops at count().
    std::array<OptionValue, 2> values;
    // Each table entry sets exactly one of the two setters and leaves the other null. count() and
    // applyViewOptions() both decide by setTwo, so an entry with neither would lead to a call
    // through a null setOne.
    void (*setOne)(ViewState& view, double value);
    void (*setTwo)(ViewState& view, double first, double second);

    [[nodiscard]] std::size_t count() const { return setTwo != nullptr ? 2 : 1; }
};

/// The numeric view options in the order they apply, after --view: the angles (each
/// recomputing its own cache), then the placement options. The ranges are the view's own limits.
constexpr std::array kViewOptions{
    ViewOption{
        "sh1",
        QT_TRANSLATE_NOOP("CommandLine", "Turn angle Sh1 in degrees, -180..180 (after --view)."),
        "DEG",
        {{{"sh1", kAngleRange}}},
        setSh1,
        nullptr},
    ViewOption{
        "sh2",
        QT_TRANSLATE_NOOP("CommandLine", "Tilt angle Sh2 in degrees, -180..180 (after --view)."),
        "DEG",
        {{{"sh2", kAngleRange}}},
        setSh2,
        nullptr},
    ViewOption{
        "zratio",
        QT_TRANSLATE_NOOP("CommandLine", "Foreshortening of the z axis, 0..1 (default 0.7)."),
        "R",
        {{{"zratio", kZRatioRange}}},
        setZRatio,
        nullptr},
    ViewOption{"origin",
               QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "Plot position of the origin, X 0..630, Y 0..400 (default 319.5,199.5; grown "
                   "with --plot-size)."),
               "X,Y",
               {{{"origin X", kOriginXRange, &PlotGrowth::across},
                 {"origin Y", kOriginYRange, &PlotGrowth::down}}},
               nullptr,
               setOrigin},
    ViewOption{"size",
               QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "Scale in pixels per unit, 0..350 (default 190; grown with --plot-size)."),
               "S",
               {{{"size", kSizeRange, &PlotGrowth::scale}}},
               setSize,
               nullptr},
};

/// Reads the value of @p entry from @p text into @p numbers; returns the problem with it, or an
/// empty text.
[[nodiscard]] QString readViewOption(const ViewOption& entry, const QString& text,
                                     const PlotGrowth& growth, std::array<double, 2>& numbers) {
    // A one-number option keeps its text whole, so "--size 1,5" is reported as not being a number.
    // For --origin the text is split: "100,50" gives two parts, while "100" gives one and "1,2,3"
    // three, both refused by the count below.
    const QStringList parts = entry.count() == 1 ? QStringList{text} : text.split(QLatin1Char(','));
    // The list size is signed and count() is unsigned; std::cmp_not_equal compares their values
    // without converting one to the type of the other.
    if (std::cmp_not_equal(parts.size(), entry.count())) {
        return QCoreApplication::translate("CommandLine", "--%1 needs %2, not '%3'.")
            .arg(QLatin1StringView(entry.name), QLatin1StringView(entry.valueName), text);
    }
    QString problem;
    for (std::size_t i = 0; i < entry.count(); ++i) {
        const OptionValue& value = entry.values.at(i);
        // Applies the pointer to member to the growth of the current plot. With a factor of 2, a
        // range of 0..630 becomes 0..1260, so a larger plot accepts positions further out, and the
        // message quotes the widened limits.
        const double factor = value.growth != nullptr ? growth.*value.growth : 1.0;
        const ViewRange range{value.range.low * factor, value.range.high * factor};
        const auto number = numberInRange(parts.at(static_cast<qsizetype>(i)),
                                          QString::fromLatin1(value.name), range, problem);
        if (!number) {
            return problem;
        }
        // If the second number fails, the first is already stored here. The caller has to ignore
        // the array whenever a problem is returned, as applyViewOptions() does.
        numbers.at(i) = *number;
    }
    return {};
}

/// Applies the view options of @p parser to @p view in their fixed order: the named view first,
/// then kViewOptions, then --no-aux. Returns the problem with the first invalid value, or an
/// empty text.
[[nodiscard]] QString applyViewOptions(const QCommandLineParser& parser, const Options& options,
                                       ViewState& view) {
    // The preset goes in before the single values, so "--sh1 10 --view top" and "--view top --sh1
    // 10" have the same result: the top view, then the angle on it. The order on the command line
    // plays no part.
    if (parser.isSet(options.view)) {
        const QString name = parser.value(options.view);
        const std::optional<Preset> preset = presetNamed(name);
        if (!preset) {
            return QCoreApplication::translate("CommandLine",
                                               "--view must be oblique, top or front, not '%1'.")
                .arg(name);
        }
        applyPreset(view, *preset);
    }
    for (const ViewOption& entry : kViewOptions) {
        // These options are not members of Options, so they are looked up by name. The name has to
        // be the one parseCommandLine() registered, and both take it from the same table. If an
        // option is repeated, value() returns the last one given.
        const QString name = QString::fromLatin1(entry.name);
        if (!parser.isSet(name)) {
            continue;
        }
        // The growth is taken from the plot size already in the view. That is why --plot-size has
        // to be read before this function runs; otherwise the ranges would be those of the start
        // size.
        std::array<double, 2> numbers{};
        if (QString problem = readViewOption(entry, parser.value(name),
                                             plotGrowth(view.plotWidth, view.plotHeight), numbers);
            !problem.isEmpty()) {
            return problem;
        }
        // One number or two, told apart by the same test as in count(), so the array holds as many
        // checked values as the setter takes.
        if (entry.setTwo != nullptr) {
            entry.setTwo(view, numbers[0], numbers[1]);
        } else {
            entry.setOne(view, numbers[0]);
        }
    }
    // The option can only switch the box off; without it the view keeps the value it has.
    if (parser.isSet(options.noAux)) {
        view.ShowAux = false;
    }
    return {};
}

/// The axis named @p name (x, y or z), or nullopt.
[[nodiscard]] std::optional<std::size_t> axisNamed(const QString& name) {
    // The position in this list is the axis number used to index the logarithmic flags and the
    // ranges, so x, y and z have to stay 0, 1 and 2. Blanks around a name are dropped, which lets
    // "x, y" through as a quoted list; a capital X is refused.
    static constexpr std::array kNames{"x", "y", "z"};
    for (std::size_t axis = 0; axis < kNames.size(); ++axis) {
        if (name.trimmed() == QLatin1StringView(kNames.at(axis))) {
            return axis;
        }
    }
    return std::nullopt;
}

/// Reads --aspect, --log, --range and --ticks into @p start; returns the problem with the first
/// invalid value, or an empty text.
[[nodiscard]] QString applyScaleOptions(const QCommandLineParser& parser, const Options& options,
                                        StartOptions& start) {
    // "auto" is accepted but changes nothing, since it is the default; any other word than "equal"
    // is an error.
    if (parser.isSet(options.aspect)) {
        const QString mode = parser.value(options.aspect);
        if (mode == QLatin1StringView("equal")) {
            start.render.aspect = Aspect::Equal;
        } else if (mode != QLatin1StringView("auto")) {
            return QCoreApplication::translate("CommandLine",
                                               "--aspect must be auto or equal, not '%1'.")
                .arg(mode);
        }
    }
    start.render.ticks = parser.isSet(options.ticks);
    // Goes through every --log and every name in it. An empty item is no axis, so "x," is refused,
    // and the message shows the whole list as typed. Naming an axis twice does no harm: its flag
    // is set to true again.
    for (const QString& list : parser.values(options.log)) {
        for (const QString& name : list.split(QLatin1Char(','))) {
            const std::optional<std::size_t> axis = axisNamed(name);
            if (!axis) {
                return QCoreApplication::translate(
                           "CommandLine",
                           "--log takes axes x, y and z separated by commas, not '%1'.")
                    .arg(list);
            }
            start.scaling.logarithmic.at(*axis) = true;
        }
    }
    for (const QString& text : parser.values(options.range)) {
        // For "z=0:100" the sign is at index 1: the left part "z" gives axis 2 and the rest splits
        // into "0" and "100". Without a sign the index is -1 and mid(0) takes the whole text, but
        // the axis is then empty and the text is refused below.
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        const std::optional<std::size_t> axis =
            equals < 0 ? std::nullopt : axisNamed(text.left(equals));
        const QStringList bounds = text.mid(equals + 1).split(QLatin1Char(':'));
        AxisRange range;
        // Stays true only while there are exactly two bounds and both read as finite numbers;
        // "0:1:2" already fails here, and the loop then never touches the list. The 0.0 put in for
        // an unreadable bound is never used, because the flag is false by then.
        bool numbers = bounds.size() == 2;
        for (qsizetype i = 0; numbers && i < 2; ++i) {
            const std::optional<double> bound = finiteNumber(bounds.at(i));
            numbers = bound.has_value();
            (i == 0 ? range.minimum : range.maximum) = bound.value_or(0.0);
        }
        if (!axis || !numbers) {
            return QCoreApplication::translate(
                       "CommandLine", "--range needs AXIS=MIN:MAX with AXIS x, y or z, not '%1'.")
                .arg(text);
        }
        // Equal bounds are refused along with reversed ones, so a stored range has a width above
        // zero.
        if (!(range.minimum < range.maximum)) {
            return QCoreApplication::translate("CommandLine",
                                               "--range needs MIN below MAX, not '%1'.")
                .arg(text);
        }
        // A second --range for the same axis replaces the first.
        start.scaling.range.at(*axis) = range;
    }
    // Runs after both loops because --log and --range may name the same axis in either order. A
    // base-10 scale has no place for 0 or less, so "--log z --range z=0:100" is refused and
    // z=0.1:100 passes. Testing the minimum is enough, since the maximum is known to lie above it.
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const std::optional<AxisRange>& range = start.scaling.range.at(axis);
        if (range && start.scaling.logarithmic.at(axis) && !(range->minimum > 0.0)) {
            return QCoreApplication::translate("CommandLine",
                                               "--range of the base-10 axis %1 must lie above 0.")
                .arg(QLatin1Char("xyz"[axis]));
        }
    }
    return {};
}

/// Reads --plot-size's WxH from @p text into @p view as the start view of that plot; returns
/// the problem with it, or an empty text.
[[nodiscard]] QString readPlotSize(const QString& text, ViewState& view) {
    // "800x600" splits into 800 and 600. The letter has to be a small x: "800X600" stays one part,
    // as any count other than two leaves both flags false and ends in the first message.
    const QStringList parts = text.split(QLatin1Char('x'));
    bool widthRead = false;
    bool heightRead = false;
    const int width = parts.size() == 2 ? parts.at(0).toInt(&widthRead) : 0;
    const int height = parts.size() == 2 ? parts.at(1).toInt(&heightRead) : 0;
    if (!widthRead || !heightRead) {
        return QCoreApplication::translate("CommandLine",
                                           "--plot-size needs WxH in whole window units, not '%1'.")
            .arg(text);
    }
    // The limits themselves are allowed. Both numbers are known to have been read here, so a 0 put
    // in for a wrong split does not reach this test.
    if (width < kMinPlotWidth || width > kMaxPlotWidth || height < kMinPlotHeight ||
        height > kMaxPlotHeight) {
        // The user's text is inserted last in this chain of arg() calls, so a percent sign in it
        // cannot be taken for a placeholder still to be filled.
        return QCoreApplication::translate("CommandLine",
                                           "--plot-size must lie in %1x%2..%3x%4, not '%5'.")
            .arg(kMinPlotWidth)
            .arg(kMinPlotHeight)
            .arg(kMaxPlotWidth)
            .arg(kMaxPlotHeight)
            .arg(text);
    }
    // Replaces the whole view, not just its two size fields. Any view option applied earlier would
    // be lost, so this has to come before applyViewOptions().
    view = startView(width, height);
    return {};
}

/// Reads --look and --dot-size of @p parser into @p style; returns the problem with the first
/// invalid value, or an empty text.
[[nodiscard]] QString readStyle(const QCommandLineParser& parser, const Options& options,
                                PlotStyle& style) {
    // "plain" is accepted and leaves the look as it is; other words are refused, and the
    // comparison respects case.
    if (parser.isSet(options.look)) {
        const QString name = parser.value(options.look);
        if (name == QLatin1StringView("clear")) {
            style.look = Look::Clear;
        } else if (name != QLatin1StringView("plain")) {
            return QCoreApplication::translate("CommandLine",
                                               "--look must be plain or clear, not '%1'.")
                .arg(name);
        }
    }
    if (parser.isSet(options.dotSize)) {
        const QString text = parser.value(options.dotSize);
        bool read = false;
        // toInt() takes whole numbers only, so "9.5" fails. It returns 0 on failure, which is why
        // the flag is tested before the size is compared. The style is changed after all tests
        // have passed.
        const int size = text.toInt(&read);
        if (!read || size < kMinDotSize || size > kMaxDotSize) {
            return QCoreApplication::translate(
                       "CommandLine",
                       "--dot-size must be a whole number of pixels in %1..%2, not "
                       "'%3'.")
                .arg(kMinDotSize)
                .arg(kMaxDotSize)
                .arg(text);
        }
        style.dotSize = size;
    }
    return {};
}

/// Whether something other than a regular file (a pipe, a device, a folder) exists at @p path:
/// its name then says nothing about a format.
[[nodiscard]] bool existsAsNonRegular(const QString& path) {
    // stat() follows links, so a link to a pipe or device counts as one, and a link to a regular
    // file does not. If nothing exists at the path, stat() fails and the answer is false, which
    // leaves a new file subject to the name rule.
    struct stat status {};
    return ::stat(fileNameBytes(path).constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

/// Returns the problem with the --render target of @p start, or an empty text. The PNG goes
/// nowhere its name says another format, never over the data file, and never where --stats
/// prints.
[[nodiscard]] QString renderTargetProblem(const StartOptions& start) {
    // Expects the file, the target and the --stats flag of the start options to be set already.
    // The order of the tests decides which message the user sees when several apply.
    const QString& out = start.renderTo;
    // The name "-" is settled entirely in this block and never reaches the tests on file names
    // below. The data file comes first: with the output redirected into FILE, the PNG would go
    // into the very file being read.
    if (out == QLatin1StringView(kStandardOutputName)) {
        if (isStandardOutput(start.file)) {
            return QCoreApplication::translate(
                "CommandLine",
                "--render - is the data file FILE itself: the standard output goes into it.");
        }
        return start.stats
                   ? QCoreApplication::translate("CommandLine",
                                                 "--stats prints to the standard output, which "
                                                 "--render - fills with the PNG.")
                   : QString();
    }
    // The result is used twice: a clash with the data file is reported at once, a link to another
    // kind of file only after the name has been found to be UTF-8.
    const TargetCheck check = checkTarget(out, start.file);
    if (check == TargetCheck::DataFile) {
        return QCoreApplication::translate("CommandLine",
                                           "--render '%1' is the data file FILE itself.")
            .arg(out);
    }
    // The picture is written under its name as text, which holds only what UTF-8 spells; any
    // other name would be written as another.
    if (fileNameBytes(out) != out.toUtf8()) {
        return QCoreApplication::translate("CommandLine",
                                           "--render writes only to names in UTF-8, not '%1'.")
            .arg(shownFileName(out));
    }
    if (check == TargetCheck::LinkToOther) {
        return QCoreApplication::translate(
                   "CommandLine", "--render '%1' is a link to '%2', which is not a .png file.")
            .arg(out, shownFileName(linkEnd(out)));
    }
    // The suffix is what follows the last dot, compared without regard to case, so plot.PNG and
    // plot.v2.png pass while plot.jpg does not. Something that exists and is no regular file, such
    // as a pipe, is let through whatever its name.
    if (!existsAsNonRegular(out) &&
        QFileInfo(out).suffix().compare(QLatin1StringView(kPngSuffix), Qt::CaseInsensitive) != 0) {
        return QCoreApplication::translate(
                   "CommandLine",
                   "--render writes PNG only: OUT must end in .png (or be - for the standard "
                   "output), not '%1'.")
            .arg(out);
    }
    // A path can lead to the standard output without being "-", for example /dev/stdout. The
    // printed counts would then mix with the PNG.
    if (start.stats && isStandardOutput(out)) {
        return QCoreApplication::translate(
                   "CommandLine",
                   "--stats prints to the standard output, which --render '%1' "
                   "fills with the PNG.")
            .arg(out);
    }
    // Here the picture goes elsewhere, but the output is redirected into FILE, so the counts of
    // --stats would be written into the data.
    if (start.stats && isStandardOutput(start.file)) {
        return QCoreApplication::translate(
            "CommandLine",
            "--stats prints to the standard output, which goes into the data file FILE itself.");
    }
    return {};
}

}  // namespace

// Translates at each call, so the caption follows the language installed at that time.
QString standardInputCaption() {
    return QCoreApplication::translate("CommandLine", kStandardInputCaption);
}

// The value checks return at the first problem, so a user with several mistakes sees one at a
// time, in the order of the tests here and not in that of the arguments.
ParsedCommandLine parseCommandLine(const QStringList& arguments) {
    const Options options;
    QCommandLineParser parser;
    // Shown by --help below the usage line. The keys are written out by hand, so a changed key
    // needs this text changed too.
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Shows the points of a comma-separated data file in a 3D view.\n"
        "Without FILE the open dialog asks for one.\n"
        "\n"
        "In the window:\n"
        "  drag         turn the view (Shift: move, Ctrl: scale, "
        "Shift+Ctrl: z ratio)\n"
        "  mouse wheel  scale the view around the pointer, a notch as a 10-pixel "
        "Ctrl drag\n"
        "  rest on a point  show its label, row and values\n"
        "  right-click  label the nearest point (middle-click: remove a label)\n"
        "  arrows, +, -, Home  turn, move (Shift), scale, start view\n"
        "  [ ]          smaller or larger dots; L: switch the look; T: labels as text or dates\n"
        "  F11          full screen (the window can be resized)\n"
        "  Ctrl+O       open and draw a file; F5: read the file again\n"
        "  Ctrl+S       save the plot as a PNG image\n"
        "  Ctrl+C       copy the plot; Ctrl+Shift+C: copy the view as a command "
        "line\n"
        "  F1           list the mouse actions, keys and commands; Ctrl+Q: quit\n"
        "  A            switch between the axes' own scales and one scale\n"
        "  W            switch the watch of the file (--watch) on or off"));
    // The options in the order --help and the manual page list them.
    QList<QCommandLineOption> listed{options.render,    options.scale,    options.legend,
                                     options.stats,     options.plotSize, options.look,
                                     options.dotSize,   options.columns,  options.separator,
                                     options.noExclude, options.exclude,  options.view};
    // The numeric options are built from the table, so a new entry in kViewOptions is registered,
    // listed and applied without further code here. Their place after --view in the list matches
    // the order in which they take effect.
    for (const ViewOption& entry : kViewOptions) {
        listed.append(
            QCommandLineOption(QString::fromLatin1(entry.name),
                               QCoreApplication::translate("CommandLine", entry.description),
                               QString::fromLatin1(entry.valueName)));
    }
    listed.append({options.noAux, options.aspect, options.log, options.range, options.ticks,
                   options.labels, options.watch, options.lang, options.help, options.version,
                   options.manPage});
    // The parser and manualPage() receive the same list, and both get the same description of
    // FILE, so --help and the manual page draw on one source.
    parser.addOptions(listed);
    const QString fileDescription = QCoreApplication::translate(
        "CommandLine",
        "Data file: a header of title and three axis names, then label,x,y,z "
        "per point; - reads the standard input (once, at start).");
    // The syntax in brackets goes into the usage line of Qt's help text, which helpText() replaces
    // by usageLine(); the name and the description stay visible in the list of arguments.
    parser.addPositionalArgument(QStringLiteral("FILE"), fileDescription, QStringLiteral("[FILE]"));

    // parse() reports an unknown option or a lacking value by returning false, whereas process()
    // would print a message and end the program itself. The first argument is taken as the
    // program's name and skipped.
    if (!parser.parse(arguments)) {
        return usageError(parser.errorText());
    }
    // Checked before --help, so a wrong language is reported even when help is asked for. The
    // value is compared with the list exactly and is not stored in the result.
    if (parser.isSet(options.lang)) {
        const QString language = parser.value(options.lang);
        const QStringList languages = interfaceLanguages();
        if (!languages.contains(language)) {
            return usageError(
                QCoreApplication::translate("CommandLine", "--lang must be one of %1, not '%2'.")
                    .arg(languages.join(QStringLiteral(", ")), language));
        }
    }
    // Help, manual page and version are answered before the remaining values are looked at, so
    // "--help --view nonsense" still shows the help. If several are given, the help comes before
    // the manual page and that before the version.
    if (parser.isSet(options.help)) {
        return exitWith(helpText(parser));
    }
    if (parser.isSet(options.manPage)) {
        return exitWith(manualPage(listed, fileDescription));
    }
    if (parser.isSet(options.version)) {
        return exitWith(QStringLiteral("%1 %2\n").arg(QLatin1StringView(kProgramName),
                                                      QLatin1StringView(kVersionText)));
    }

    ParsedCommandLine result;
    // A reference into the result, so filling it in below needs no copy at the end; the error
    // returns leave it behind.
    StartOptions& start = result.options;
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return usageError(
            QCoreApplication::translate("CommandLine", "Only one FILE may be given, not %1.")
                .arg(files.size()));
    }
    if (!files.isEmpty()) {
        start.file = files.first();
        // An empty file name stands for "no FILE given" in the tests below, so an empty argument
        // is refused here and not mistaken for a start without a file.
        if (start.file.isEmpty()) {
            return usageError(
                QCoreApplication::translate("CommandLine", "FILE must not be empty."));
        }
        // Typed data would end only with Ctrl+D, which no one expects of a viewer.
        if (isStandardInputFile(start.file) && ::isatty(STDIN_FILENO) == 1) {
            return usageError(QCoreApplication::translate(
                "CommandLine",
                "FILE - reads the standard input, which is a terminal here: pipe "
                "the data in (command | quelmora -) or name a file."));
        }
    }
    if (parser.isSet(options.render)) {
        start.renderTo = parser.value(options.render);
        // An empty target means "open the window" in all later tests. Without this check, --render
        // with an empty value would silently open the window instead of drawing a picture.
        if (start.renderTo.isEmpty()) {
            return usageError(QCoreApplication::translate(
                "CommandLine", "--render needs a file name for the PNG."));
        }
        if (start.file.isEmpty()) {
            return usageError(
                QCoreApplication::translate("CommandLine", "--render needs a FILE to draw."));
        }
    }
    // Each pair joins an option to the field it sets; pointers are used so that the loop writes
    // into the start options themselves. The message takes the option's first name, such as
    // "legend".
    for (const auto& [option, set] :
         {std::pair{&options.legend, &start.legend}, std::pair{&options.stats, &start.stats}}) {
        *set = parser.isSet(*option);
        if (*set && start.renderTo.isEmpty()) {
            return usageError(QCoreApplication::translate("CommandLine", "--%1 needs --render.")
                                  .arg(option->names().first()));
        }
    }
    // Has to follow the loop above, because the target check reads the --stats flag.
    if (!start.renderTo.isEmpty()) {
        if (const QString problem = renderTargetProblem(start); !problem.isEmpty()) {
            return usageError(problem);
        }
    }
    if (parser.isSet(options.columns)) {
        const QString text = parser.value(options.columns);
        start.columns = parseColumnChoice(text.toStdString());
        // The parsed choice is empty when the text does not name four columns; its presence later
        // also tells whether --columns was given.
        if (!start.columns) {
            return usageError(QCoreApplication::translate(
                                  "CommandLine",
                                  "--columns needs four columns L,X,Y,Z (names or numbers from 1, "
                                  "- for L), not '%1'.")
                                  .arg(text));
        }
    }
    // Comes after --columns because the separator is stored inside that choice. The value is
    // checked first, so a wrong separator is reported as such even if --columns is missing too.
    if (parser.isSet(options.separator)) {
        const QString text = parser.value(options.separator);
        const std::optional<char> separator = parseSeparator(text.toStdString());
        if (!separator) {
            return usageError(QCoreApplication::translate(
                                  "CommandLine", "--separator must be ',', ';' or tab, not '%1'.")
                                  .arg(text));
        }
        if (!start.columns) {
            return usageError(QCoreApplication::translate(
                "CommandLine", "--separator applies with --columns only."));
        }
        start.columns->separator = *separator;
    }
    // "auto" leaves the default mode in place; "text" is the one value that changes it.
    if (parser.isSet(options.labels)) {
        const QString mode = parser.value(options.labels);
        if (mode == QLatin1StringView("text")) {
            start.labels = LabelMode::Text;
        } else if (mode != QLatin1StringView("auto")) {
            return usageError(QCoreApplication::translate(
                                  "CommandLine", "--labels must be auto or text, not '%1'.")
                                  .arg(mode));
        }
    }
    // The value is checked before the need for --render, so a scale that is both wrong and out of
    // place is reported as wrong.
    if (parser.isSet(options.scale)) {
        if (QString problem = readScale(parser.value(options.scale), start.scale);
            !problem.isEmpty()) {
            return usageError(problem);
        }
        if (start.renderTo.isEmpty()) {
            return usageError(QCoreApplication::translate(
                "CommandLine", "--scale applies to a --render picture only."));
        }
    }
    // A picture is drawn once and the program exits, so there is nothing to keep up to date; the
    // two options exclude each other.
    start.watch = parser.isSet(options.watch);
    if (start.watch && !start.renderTo.isEmpty()) {
        return usageError(QCoreApplication::translate(
            "CommandLine", "--watch applies to the window only, not to --render."));
    }
    // --no-exclude wins over --exclude in whatever order they are given: the value is still
    // checked and stored, but the switch stays off.
    start.excludeEnabled = !parser.isSet(options.noExclude);
    if (parser.isSet(options.exclude)) {
        // Kept as the text that was typed; isWholeDecimal() checks it without converting it, so
        // "1e-3" is passed on in that form.
        start.excludeText = parser.value(options.exclude);
        if (!isWholeDecimal(start.excludeText)) {
            return usageError(QCoreApplication::translate(
                                  "CommandLine", "--exclude needs a decimal number, not '%1'.")
                                  .arg(start.excludeText));
        }
    }
    // Sets the start view for this plot size, on which applyViewOptions() below builds with its
    // ranges and values.
    if (parser.isSet(options.plotSize)) {
        if (QString problem = readPlotSize(parser.value(options.plotSize), start.view);
            !problem.isEmpty()) {
            return usageError(problem);
        }
    }
    if (QString problem = readStyle(parser, options, start.render.style); !problem.isEmpty()) {
        return usageError(problem);
    }
    // The scale options are read only if the view options were fine, so the problem reported is
    // the first one and is not overwritten by a later one.
    QString problem = applyViewOptions(parser, options, start.view);
    if (problem.isEmpty()) {
        problem = applyScaleOptions(parser, options, start);
    }
    if (!problem.isEmpty()) {
        return usageError(problem);
    }
    // The outcome and message are not set on this path; they keep the defaults of
    // ParsedCommandLine, which is how a normal start differs from the other two results.
    return result;
}

}  // namespace quelmora
