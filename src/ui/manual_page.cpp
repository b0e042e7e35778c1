#include "ui/manual_page.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QStringList>

#include "ui/help_tables.h"
#include "ui/version.h"

namespace quelmora {

namespace {

/// Returns the manual page's text @p text in the interface's language.
[[nodiscard]] QString pageWord(const char* text) {
    return QCoreApplication::translate("ManualPage", text);
}

/// Returns "\fBbold\fR" of the escaped @p text.
[[nodiscard]] QString bold(const QString& text) {
    return QStringLiteral("\\fB%1\\fR").arg(roffText(text));
}

/// Returns "\fIitalic\fR" of the escaped @p text.
[[nodiscard]] QString italic(const QString& text) {
    return QStringLiteral("\\fI%1\\fR").arg(roffText(text));
}

/// Returns the names of @p option as a tag: "-h, --help", "--render OUT.png".
[[nodiscard]] QString optionTag(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names()) {
        names.append(bold((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name));
    }
    QString tag = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty()) {
        tag += QLatin1Char(' ') + italic(option.valueName());
    }
    return tag;
}

/// Returns escaped running text that may also break after the Japanese punctuation, as
/// Japanese text has no blanks to break at.
[[nodiscard]] QString runningText(const QString& text) {
    QString escaped = roffText(text);
    for (const QChar mark : {u'、', u'。', u'）', u'」', u'：'}) {
        escaped.replace(mark, QString(mark) + QStringLiteral("\\:"));
    }
    return escaped;
}

void appendTagged(QString& page, const QString& tag, const QString& text) {
    page +=
        QStringLiteral(".TP\n") + tag + QLatin1Char('\n') + runningText(text) + QLatin1Char('\n');
}

}  // namespace

QString roffText(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    escaped.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    QStringList lines = escaped.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.startsWith(QLatin1Char('.')) || line.startsWith(QLatin1Char('\''))) {
            line.prepend(QStringLiteral("\\&"));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString manualPage(const QString& description, const QList<QCommandLineOption>& options,
                   const QString& fileDescription) {
    // Left-adjusted: Japanese lines stretched to both margins would gape.
    QString page = QStringLiteral(".TH QUELMORA 1 \"\" \"Quelmora %1\" \"%2\"\n.ad l\n")
                       .arg(QLatin1StringView(kVersionText),
                            pageWord(QT_TRANSLATE_NOOP("ManualPage", "User Commands")));
    page += QStringLiteral(".SH \"%1\"\nquelmora \\- %2\n")
                .arg(pageWord(QT_TRANSLATE_NOOP("ManualPage", "NAME")),
                     roffText(pageWord(
                         QT_TRANSLATE_NOOP("ManualPage", "desktop viewer for 3D point data"))));
    page += QStringLiteral(".SH \"%1\"\n.SY quelmora\n.RI [ %2 ]\n.RI [ FILE ]\n.YS\n")
                .arg(pageWord(QT_TRANSLATE_NOOP("ManualPage", "SYNOPSIS")),
                     roffText(pageWord(QT_TRANSLATE_NOOP("ManualPage", "options"))));
    // The description is --help's, laid out as it is there: a few lines, then the window's keys
    // in columns.
    page +=
        QStringLiteral(".SH \"%1\"\n.nf\n%2\n.fi\n")
            .arg(pageWord(QT_TRANSLATE_NOOP("ManualPage", "DESCRIPTION")), roffText(description));

    page +=
        QStringLiteral(".SH \"%1\"\n").arg(pageWord(QT_TRANSLATE_NOOP("ManualPage", "OPTIONS")));
    for (const QCommandLineOption& option : options) {
        if (!option.flags().testFlag(QCommandLineOption::HiddenFromHelp)) {
            appendTagged(page, optionTag(option), option.description());
        }
    }
    page +=
        QStringLiteral(".SH \"%1\"\n").arg(pageWord(QT_TRANSLATE_NOOP("ManualPage", "ARGUMENTS")));
    appendTagged(page, italic(QStringLiteral("FILE")), fileDescription);

    for (const HelpTable& table : helpTables()) {
        page += QStringLiteral(".SH \"%1\"\n").arg(roffText(table.heading));
        for (const HelpRow& row : table.rows) {
            appendTagged(page, bold(row.action), row.effect);
        }
    }

    page += QStringLiteral(".SH \"%1\"\n")
                .arg(pageWord(QT_TRANSLATE_NOOP("ManualPage", "EXIT STATUS")));
    appendTagged(
        page, bold(QStringLiteral("0")),
        pageWord(QT_TRANSLATE_NOOP("ManualPage", "Success, also after --help and --version.")));
    appendTagged(page, bold(QStringLiteral("1")),
                 pageWord(QT_TRANSLATE_NOOP(
                     "ManualPage",
                     "--render could not read FILE or could not write the PNG; the reason is "
                     "printed on the standard error and no PNG is written.")));
    appendTagged(
        page, bold(QStringLiteral("2")),
        pageWord(QT_TRANSLATE_NOOP(
            "ManualPage", "The command line is not valid; a short usage text names the problem.")));

    page += QStringLiteral(".SH \"%1\"\n")
                .arg(pageWord(QT_TRANSLATE_NOOP("ManualPage", "ENVIRONMENT")));
    appendTagged(page, bold(QStringLiteral("LANGUAGE, LC_ALL, LC_MESSAGES, LANG")),
                 pageWord(QT_TRANSLATE_NOOP(
                     "ManualPage",
                     "Choose the interface's language as Qt reads them: the languages they "
                     "name are taken in order, and the first that has a translation wins. C "
                     "and POSIX mean Japanese, the original interface; any other language "
                     "without a translation means English. --lang overrides them. Axis "
                     "names, labels, the file's name and count in the caption and the "
                     "status line's figures are data and stay as they are.")));
    return page;
}

}  // namespace quelmora
