/*
 * Checks that start options are written as a command line that can be pasted into a shell. Each
 * line is compared with text written by hand, then split into words by a real /bin/sh and parsed
 * again, and the options read back must equal the ones written. Quoting is also tested by itself,
 * through the same shell helper.
 */
#include "ui/view_command.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include "ui/command_line.h"
#include "view/view_state.h"

namespace quelmora {
namespace {

/// The words a POSIX shell makes of @p commandLine, one a line, as printf prints them.
QStringList shellWords(const QString& commandLine) {
    QProcess shell;
    // The shell's printf repeats its format for each argument, so every word comes out on its own
    // line. The command line is only passed as arguments, so the program it names is not started.
    // A word holding a newline would come back as two.
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("printf '%s\\n' ") + commandLine});
    if (!shell.waitForFinished(10000) || shell.exitCode() != 0) {
        // A marker that no case expects, so a shell failure shows up as a clear mismatch.
        return {QStringLiteral("<shell failed>")};
    }
    QString out = QString::fromUtf8(shell.readAllStandardOutput());
    // Drops the newline after the last word, which would otherwise give an extra empty word. For
    // '' the output is one newline; chopping it leaves an empty string, which splits into exactly
    // one empty word.
    out.chop(1);
    return out.split(QLatin1Char('\n'));
}

struct QuoteCase {
    const char* name;
    const char* text;
    const char* quoted;  ///< written by hand as a shell user would quote it
};

// A single quote cannot stand inside single quotes, so it's becomes 'it'\''s': close, an escaped
// quote, open again.
const QuoteCase kQuoteCases[] = {
    {"plain path", "/data/run-1.csv", "/data/run-1.csv"},
    {"blank", "my data.csv", "'my data.csv'"},
    {"single quote", "it's.csv", "'it'\\''s.csv'"},
    {"shell characters", "$HOME;rm *`x`", "'$HOME;rm *`x`'"},
    {"double quote and backslash", "a\"b\\c", "'a\"b\\c'"},
    {"empty", "", "''"},
    {"Japanese", "観測データ.csv", "'観測データ.csv'"},
};

TEST(ShellQuoted, QuotesAsAShellUserWouldAndTheShellReadsItBack) {
    for (const QuoteCase& row : kQuoteCases) {
        SCOPED_TRACE(row.name);
        const QString text = QString::fromUtf8(row.text);
        const QString quoted = shellQuoted(text);
        EXPECT_EQ(quoted.toStdString(), row.quoted);
        EXPECT_EQ(shellWords(quoted), QStringList{text});
    }
}

/// A start view and the command line it must be copied as.
struct ViewCase {
    const char* name;
    void (*change)(StartOptions&);
    const char* expected;
};

// Angles, origin, size and z ratio are written in every row; the other options appear only where a
// row moves them from their defaults.
const ViewCase kViewCases[] = {
    {"start view", [](StartOptions&) {},
     "quelmora --sh1 30 --sh2 30 --origin 319.5,199.5 --size 190 --zratio 0.7 /d/a.csv"},
    {"dragged z ratio keeps every digit",
     [](StartOptions& o) {
         // A step of -63 takes 0.63 off the ratio. The result is written with all its digits,
         // because 0.07 would read back as a different double.
         adjustZRatio(o.view, -63.0);  // 0.7 - 0.63 in doubles
         // 30 + 200 = 230 wraps round to -170, and 30 - 7 gives 23.
         rotate(o.view, 200.0, -7.0);
     },
     "quelmora --sh1 -170 --sh2 23 --origin 319.5,199.5 --size 190 "
     "--zratio 0.06999999999999995 /d/a.csv"},
    {"every option away from its default",
     [](StartOptions& o) {
         o.view.ShowAux = false;
         o.excludeText = QStringLiteral("-1.5");
         o.labels = LabelMode::Text;
         o.render.aspect = Aspect::Equal;
         o.render.ticks = true;
         // The flags stand for x, y and z in that order, hence --log x,z; likewise range[1] below
         // is y.
         o.scaling.logarithmic = {true, false, true};
         o.scaling.range[1] = AxisRange{-2.5, 1e6};
         o.file = QStringLiteral("/d/it's here.csv");
     },
     "quelmora --sh1 30 --sh2 30 --origin 319.5,199.5 --size 190 --zratio 0.7 --no-aux "
     "--exclude -1.5 --labels text --aspect equal --log x,z --range y=-2.5:1e+06 --ticks "
     "'/d/it'\\''s here.csv'"},
    {"plot size and look",
     [](StartOptions& o) {
         // The start view of a plot 1.5 times as large: 319.5 x 1.5, 199.5 x 1.5, 190 x 1.5.
         const ViewState grown = startView(960, 600);
         o.view = grown;
         o.render.style.look = Look::Clear;
         o.render.style.dotSize = 3;
     },
     "quelmora --plot-size 960x600 --sh1 30 --sh2 30 --origin 479.25,299.25 --size 285 --zratio "
     "0.7 "
     "--look clear --dot-size 3 /d/a.csv"},
    {"no exclusion", [](StartOptions& o) { o.excludeEnabled = false; },
     "quelmora --sh1 30 --sh2 30 --origin 319.5,199.5 --size 190 --zratio 0.7 --no-exclude "
     "/d/a.csv"},
};

TEST(ViewCommandLine, WritesTheViewAndReadsBackAsTheSameOptions) {
    for (const ViewCase& row : kViewCases) {
        SCOPED_TRACE(row.name);
        StartOptions options;
        options.file = QStringLiteral("/d/a.csv");
        // Applied after the default file is set, so a row can replace the file too.
        row.change(options);
        const QString line = viewCommandLine(options);
        EXPECT_EQ(line.toStdString(), row.expected);

        // The first word is the program name, which parseCommandLine expects at the front.
        QStringList words = shellWords(line);
        const ParsedCommandLine parsed = parseCommandLine(words);
        ASSERT_EQ(parsed.outcome, ParseOutcome::Run) << parsed.message.toStdString();
        const StartOptions& back = parsed.options;
        EXPECT_EQ(back.view.plotWidth, options.view.plotWidth);
        EXPECT_EQ(back.view.plotHeight, options.view.plotHeight);
        // Compared without a tolerance: the numbers in the line must carry enough digits to give
        // back the very same doubles.
        EXPECT_EQ(back.view.Sh1, options.view.Sh1);
        EXPECT_EQ(back.view.Sh2, options.view.Sh2);
        // The line carries only the angles, so this and sin2 match only if the parser brings them
        // up to date with the angles it read.
        EXPECT_EQ(back.view.cos1, options.view.cos1);
        EXPECT_EQ(back.view.sin2, options.view.sin2);
        EXPECT_EQ(back.view.OriginX, options.view.OriginX);
        EXPECT_EQ(back.view.OriginY, options.view.OriginY);
        EXPECT_EQ(back.view.Size, options.view.Size);
        EXPECT_EQ(back.view.ZRatio, options.view.ZRatio);
        EXPECT_EQ(back.view.ShowAux, options.view.ShowAux);
        EXPECT_EQ(back.excludeEnabled, options.excludeEnabled);
        // With --no-exclude the line carries no value, so there is no text to read back.
        if (options.excludeEnabled) {
            EXPECT_EQ(back.excludeText, options.excludeText);
        }
        EXPECT_EQ(back.labels, options.labels);
        EXPECT_EQ(back.scaling, options.scaling);
        EXPECT_EQ(back.render, options.render);
        EXPECT_EQ(back.file, options.file);
    }
}

}  // namespace
}  // namespace quelmora
