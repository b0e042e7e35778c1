/*
 * Writes the given options as one shell command line. The angles, origin, size and z ratio are
 * written every time, the other settings only when they differ from the value tested here.
 * viewCommandLine gathers the words unquoted and passes them through shellQuoted in one last loop,
 * so a word quoted earlier would be quoted twice.
 */
#include "ui/view_command.h"

#include <algorithm>
#include <cstddef>

#include <QLocale>
#include <QStringList>

#include "ui/label_mode.h"

namespace quelmora {

namespace {

/// @p value in its shortest decimal form that reads back as the same double.
[[nodiscard]] QString exactNumber(double value) {
    // QString::number ignores the user's locale, so no decimal comma can mix with the comma inside
    // --origin.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

/// Whether @p character never needs quoting in a shell word.
[[nodiscard]] bool isPlainCharacter(QChar character) {
    // A character missing here, such as a space, $ or *, merely brings quotes around the word; one
    // added here must have no meaning to the shell.
    static const QString kPlain = QStringLiteral("+-./:=@_,%^");
    return (character >= QLatin1Char('a') && character <= QLatin1Char('z')) ||
           (character >= QLatin1Char('A') && character <= QLatin1Char('Z')) ||
           (character >= QLatin1Char('0') && character <= QLatin1Char('9')) ||
           kPlain.contains(character);
}

// The letters stand in the index order of the scaling arrays that viewCommandLine walks.
constexpr char kAxisNames[] = "xyz";

}  // namespace

// Empty text becomes '' so that the shell still sees a word. Inside single quotes only the quote
// itself is special: it closes the quoting, adds an escaped quote and opens it again, so it's
// becomes 'it'\''s'.
QString shellQuoted(const QString& text) {
    if (!text.isEmpty() && std::all_of(text.begin(), text.end(), isPlainCharacter)) {
        return text;
    }
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString viewCommandLine(const StartOptions& options) {
    const ViewState& view = options.view;
    QStringList words{QString::fromLatin1(kCommandName)};
    if (view.plotWidth != ViewState::kBaseWidth || view.plotHeight != ViewState::kBaseHeight) {
        words << QStringLiteral("--plot-size")
              << QStringLiteral("%1x%2").arg(view.plotWidth).arg(view.plotHeight);
    }
    words << QStringList{
        QStringLiteral("--sh1"),
        exactNumber(view.Sh1),
        QStringLiteral("--sh2"),
        exactNumber(view.Sh2),
        QStringLiteral("--origin"),
        exactNumber(view.OriginX) + QLatin1Char(',') + exactNumber(view.OriginY),
        QStringLiteral("--size"),
        exactNumber(view.Size),
        QStringLiteral("--zratio"),
        exactNumber(view.ZRatio),
    };
    if (!view.ShowAux) {
        words << QStringLiteral("--no-aux");
    }
    // With exclusion off, excludeText is not written at all. Otherwise the comparison is by text,
    // so 0.0 is written although 0 is not.
    if (!options.excludeEnabled) {
        words << QStringLiteral("--no-exclude");
    } else if (options.excludeText != QLatin1StringView("0")) {
        words << QStringLiteral("--exclude") << options.excludeText;
    }
    if (options.labels == LabelMode::Text) {
        words << QStringLiteral("--labels") << QStringLiteral("text");
    }
    if (options.render.aspect == Aspect::Equal) {
        words << QStringLiteral("--aspect") << QStringLiteral("equal");
    }
    QStringList logAxes;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (options.scaling.logarithmic.at(axis)) {
            logAxes << QString(QLatin1Char(kAxisNames[axis]));
        }
    }
    // The axes share one word: x and z give --log x,z.
    if (!logAxes.isEmpty()) {
        words << QStringLiteral("--log") << logAxes.join(QLatin1Char(','));
    }
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // Each axis with a range gets its own option, such as --range x=0:5; an axis without one
        // is skipped.
        if (const auto& range = options.scaling.range.at(axis)) {
            words << QStringLiteral("--range")
                  << QStringLiteral("%1=%2:%3")
                         .arg(QString(QLatin1Char(kAxisNames[axis])), exactNumber(range->minimum),
                              exactNumber(range->maximum));
        }
    }
    if (options.render.ticks) {
        words << QStringLiteral("--ticks");
    }
    if (options.render.style.look == Look::Clear) {
        words << QStringLiteral("--look") << QStringLiteral("clear");
    }
    if (options.render.style.dotSize != kDefaultDotSize) {
        words << QStringLiteral("--dot-size") << QString::number(options.render.style.dotSize);
    }
    // A name that begins with a dash would read as an option.
    if (!options.file.isEmpty()) {
        // The word -- ends the options, so it has to follow the last of them: -a.dat is written as
        // -- -a.dat. The name for the standard input is exempt and stands alone.
        if (options.file.startsWith(QLatin1Char('-')) && !isStandardInputFile(options.file)) {
            words << QStringLiteral("--");
        }
        words << options.file;
    }
    // Starts at 1, which leaves the command name as it is.
    for (qsizetype i = 1; i < words.size(); ++i) {
        words[i] = shellQuoted(words[i]);
    }
    return words.join(QLatin1Char(' '));
}

}  // namespace quelmora
