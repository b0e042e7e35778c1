#include "ui/command_line.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "ui/version.h"

namespace quelmora {

namespace {

constexpr auto kProgramName = "quelmora";

/// Inclusive range an option value must lie in.
struct ValueRange {
    double low;
    double high;
};

// The same limits the drags keep the view within.
constexpr ValueRange kAngleRange{-180.0, 180.0};
constexpr ValueRange kZRatioRange{0.0, 1.0};
constexpr ValueRange kOriginXRange{0.0, 630.0};
constexpr ValueRange kOriginYRange{0.0, 400.0};
constexpr ValueRange kSizeRange{0.0, 350.0};

struct ViewName {
    const char* name;
    Preset preset;
};

constexpr std::array kViewNames{
    ViewName{"oblique", Preset::Oblique},
    ViewName{"top", Preset::Top},
    ViewName{"front", Preset::Front},
};

/// The options in the order --help lists them.
struct Options {
    QCommandLineOption render{QStringLiteral("render"),
                              QStringLiteral("Draw the plot of FILE into a 640x400 PNG and exit."),
                              QStringLiteral("OUT.png")};
    QCommandLineOption noExclude{QStringLiteral("no-exclude"),
                                 QStringLiteral("Keep every row (no exclusion value).")};
    QCommandLineOption exclude{
        QStringLiteral("exclude"),
        QStringLiteral("Drop rows holding VALUE in x, y or z (default 0; read as its leading "
                       "number)."),
        QStringLiteral("VALUE")};
    QCommandLineOption view{QStringLiteral("view"),
                            QStringLiteral("Start view: oblique (default), top or front."),
                            QStringLiteral("NAME")};
    QCommandLineOption sh1{QStringLiteral("sh1"),
                           QStringLiteral("Turn angle Sh1 in degrees, -180..180 (after --view)."),
                           QStringLiteral("DEG")};
    QCommandLineOption sh2{QStringLiteral("sh2"),
                           QStringLiteral("Tilt angle Sh2 in degrees, -180..180 (after --view)."),
                           QStringLiteral("DEG")};
    QCommandLineOption zratio{QStringLiteral("zratio"),
                              QStringLiteral("Foreshortening of the z axis, 0..1 (default 0.7)."),
                              QStringLiteral("R")};
    QCommandLineOption origin{
        QStringLiteral("origin"),
        QStringLiteral("Plot position of the origin, X 0..630, Y 0..400 (default 319.5,199.5)."),
        QStringLiteral("X,Y")};
    QCommandLineOption size{QStringLiteral("size"),
                            QStringLiteral("Scale in pixels per unit, 0..350 (default 190)."),
                            QStringLiteral("S")};
    QCommandLineOption noAux{QStringLiteral("no-aux"),
                             QStringLiteral("Do not draw the dotted box.")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};
};

[[nodiscard]] QString usageLine() {
    return QStringLiteral("Usage: %1 [options] [FILE]").arg(QLatin1StringView(kProgramName));
}

[[nodiscard]] ParsedCommandLine usageError(const QString& problem) {
    ParsedCommandLine result;
    result.outcome = ParseOutcome::UsageError;
    result.message = QStringLiteral("%1: %2\n%3\nTry '%1 --help' for more information.\n")
                         .arg(QLatin1StringView(kProgramName), problem, usageLine());
    return result;
}

[[nodiscard]] ParsedCommandLine exitWith(QString text) {
    ParsedCommandLine result;
    result.outcome = ParseOutcome::Exit;
    result.message = std::move(text);
    return result;
}

/// The help text of @p parser with its usage line naming the program rather than argv[0].
[[nodiscard]] QString helpText(const QCommandLineParser& parser) {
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

[[nodiscard]] bool inRange(double value, ValueRange range) {
    return value >= range.low && value <= range.high;
}

/// Reads the number of --@p name from @p text; on failure sets @p problem and returns nullopt.
[[nodiscard]] std::optional<double> numberInRange(const QString& text, const QString& name,
                                                  ValueRange range, QString& problem) {
    const std::optional<double> value = finiteNumber(text);
    if (!value) {
        problem = QStringLiteral("--%1 needs a number, not '%2'.").arg(name, text);
        return std::nullopt;
    }
    if (!inRange(*value, range)) {
        problem = QStringLiteral("--%1 must lie in %2..%3, not %4.")
                      .arg(name, QString::number(range.low), QString::number(range.high), text);
        return std::nullopt;
    }
    return value;
}

[[nodiscard]] std::optional<Preset> presetNamed(const QString& name) {
    for (const ViewName& entry : kViewNames) {
        if (name == QLatin1StringView(entry.name)) {
            return entry.preset;
        }
    }
    return std::nullopt;
}

/// Applies the view options of @p parser to @p view in their fixed order: the named view first,
/// then the angles (each recomputing its own cache), then the placement options. Returns the
/// problem with the first invalid value, or an empty text.
[[nodiscard]] QString applyViewOptions(const QCommandLineParser& parser, const Options& options,
                                       ViewState& view) {
    QString problem;
    if (parser.isSet(options.view)) {
        const QString name = parser.value(options.view);
        const std::optional<Preset> preset = presetNamed(name);
        if (!preset) {
            return QStringLiteral("--view must be oblique, top or front, not '%1'.").arg(name);
        }
        applyPreset(view, *preset);
    }
    if (parser.isSet(options.sh1)) {
        const auto degrees =
            numberInRange(parser.value(options.sh1), QStringLiteral("sh1"), kAngleRange, problem);
        if (!degrees) {
            return problem;
        }
        setSh1(view, *degrees);
    }
    if (parser.isSet(options.sh2)) {
        const auto degrees =
            numberInRange(parser.value(options.sh2), QStringLiteral("sh2"), kAngleRange, problem);
        if (!degrees) {
            return problem;
        }
        setSh2(view, *degrees);
    }
    if (parser.isSet(options.zratio)) {
        const auto ratio = numberInRange(parser.value(options.zratio), QStringLiteral("zratio"),
                                         kZRatioRange, problem);
        if (!ratio) {
            return problem;
        }
        view.ZRatio = *ratio;
    }
    if (parser.isSet(options.origin)) {
        const QString text = parser.value(options.origin);
        const QStringList parts = text.split(QLatin1Char(','));
        if (parts.size() != 2) {
            return QStringLiteral("--origin needs X,Y, not '%1'.").arg(text);
        }
        const auto x = numberInRange(parts[0], QStringLiteral("origin X"), kOriginXRange, problem);
        if (!x) {
            return problem;
        }
        const auto y = numberInRange(parts[1], QStringLiteral("origin Y"), kOriginYRange, problem);
        if (!y) {
            return problem;
        }
        view.OriginX = *x;
        view.OriginY = *y;
    }
    if (parser.isSet(options.size)) {
        const auto size =
            numberInRange(parser.value(options.size), QStringLiteral("size"), kSizeRange, problem);
        if (!size) {
            return problem;
        }
        view.Size = *size;
        view.Size2 = *size;
    }
    if (parser.isSet(options.noAux)) {
        view.ShowAux = false;
    }
    return {};
}

}  // namespace

ParsedCommandLine parseCommandLine(const QStringList& arguments) {
    const Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows the points of a comma-separated data file in a 3D view.\n"
                       "Without FILE the open dialog asks for one.\n"
                       "\n"
                       "In the window:\n"
                       "  drag         turn the view (Shift: move, Ctrl: scale, "
                       "Shift+Ctrl: z ratio)\n"
                       "  mouse wheel  scale the view, a notch as a 10-pixel Ctrl drag\n"
                       "  right-click  label the nearest point\n"
                       "  Ctrl+S       save the plot as a PNG image"));
    parser.addOptions({options.render, options.noExclude, options.exclude, options.view,
                       options.sh1, options.sh2, options.zratio, options.origin, options.size,
                       options.noAux, options.help, options.version});
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("Data file: a header of title and three axis names, then label,x,y,z "
                       "per point."),
        QStringLiteral("[FILE]"));

    if (!parser.parse(arguments)) {
        return usageError(parser.errorText());
    }
    if (parser.isSet(options.help)) {
        return exitWith(helpText(parser));
    }
    if (parser.isSet(options.version)) {
        return exitWith(QStringLiteral("%1 %2\n").arg(QLatin1StringView(kProgramName),
                                                      QLatin1StringView(kVersionText)));
    }

    ParsedCommandLine result;
    StartOptions& start = result.options;
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return usageError(QStringLiteral("Only one FILE may be given, not %1.").arg(files.size()));
    }
    if (!files.isEmpty()) {
        start.file = files.first();
        if (start.file.isEmpty()) {
            return usageError(QStringLiteral("FILE must not be empty."));
        }
    }
    if (parser.isSet(options.render)) {
        start.renderTo = parser.value(options.render);
        if (start.renderTo.isEmpty()) {
            return usageError(QStringLiteral("--render needs a file name for the PNG."));
        }
        if (start.file.isEmpty()) {
            return usageError(QStringLiteral("--render needs a FILE to draw."));
        }
    }
    start.excludeEnabled = !parser.isSet(options.noExclude);
    if (parser.isSet(options.exclude)) {
        start.excludeText = parser.value(options.exclude);
    }
    const QString problem = applyViewOptions(parser, options, start.view);
    if (!problem.isEmpty()) {
        return usageError(problem);
    }
    return result;
}

}  // namespace quelmora
