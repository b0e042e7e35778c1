#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "ui/command_line.h"
#include "ui/headless_render.h"
#include "ui/version.h"

namespace quelmora {
namespace {

const QString kSample = QStringLiteral(QUELMORA_EXAMPLES "/sample.csv");
constexpr int kTimeoutMs = 15000;

/// The program's exit status for a command line; @OUT@ in the arguments stands for a PNG
/// path in a fresh folder.
struct ProgramCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    bool writesPng;
    const char* problem = nullptr;  ///< on the first line of a usage error
    const char* printed = "";       ///< stdout of a render
};

void PrintTo(const ProgramCase& c, std::ostream* os) {
    *os << c.name;
}

const ProgramCase kProgramCases[] = {
    {"Render", {"--render", "@OUT@", kSample}, 0, true},
    {"RenderWithOptions", {"--view", "front", "--no-aux", "--render=@OUT@", kSample}, 0, true},
    {"MissingFile", {"--render", "@OUT@", kSample + ".missing"}, 1, false},
    {"UnwritableOutput", {"--render", "@OUT@/no-such-folder/plot.png", kSample}, 1, false},
    {"RenderWithoutFile", {"--render", "@OUT@"}, 2, false},
    {"BadValue", {"--zratio", "2", "--render", "@OUT@", kSample}, 2, false},
    {"UnknownOption", {"--bogus"}, 2, false},
    {"Help", {"--help"}, 0, false},
    {"Legend", {"--legend", "--render", "@OUT@", kSample}, 0, true},
    {"Stats",
     {"--render", "@OUT@", "--stats", kSample},
     0,
     true,
     nullptr,
     "保持 294 行／除外 6 行\n"},
    {"LabelsAsText", {"--labels", "text", "--render", "@OUT@", kSample}, 0, true},
    {"RenderToOtherFormat", {"--render", "@OUT@.jpg", kSample}, 2, false, "must end in .png"},
    {"LegendWithoutRender", {"--legend", kSample}, 2, false, "--legend needs --render"},
    {"StatsWithoutRender", {"--stats", kSample}, 2, false, "--stats needs --render"},
    {"UnknownLabelMode", {"--labels", "dates", "--render", "@OUT@", kSample}, 2, false, "--labels"},
};

class Program : public testing::TestWithParam<ProgramCase> {};

TEST_P(Program, ExitsWithItsStatus) {
    const ProgramCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString out = folder.filePath("plot.png");
    QStringList arguments = c.arguments;
    arguments.replaceInStrings("@OUT@", out);

    QProcess program;
    // Outside a desktop session: Qt's notices about it must not reach stderr. A usage problem
    // is checked as an English desktop shows it; the rest as the system's locale does.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (c.problem != nullptr) {
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    }
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUELMORA_PROGRAM), arguments);
    ASSERT_TRUE(program.waitForFinished(kTimeoutMs));
    const std::string errors = program.readAllStandardError().toStdString();
    const QByteArray printed = program.readAllStandardOutput();

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), c.exitCode) << errors;
    EXPECT_EQ(QFile::exists(out), c.writesPng);
    // A failed render says why in one line on stderr; a refusal also shows the usage; a
    // success says nothing.
    if (c.exitCode == 1) {
        EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
    } else if (c.exitCode != 0) {
        EXPECT_FALSE(errors.empty());
        if (c.problem != nullptr) {
            EXPECT_NE(errors.substr(0, errors.find('\n')).find(c.problem), std::string::npos)
                << errors;
        }
    } else if (c.writesPng) {
        EXPECT_EQ(errors, "");
        EXPECT_EQ(printed.toStdString(), c.printed);
    }
    if (!c.writesPng) {
        return;
    }
    // The program's PNG is the one the same command line renders in-process.
    const QString direct = folder.filePath("direct.png");
    QStringList directArguments = c.arguments;
    directArguments.replaceInStrings("@OUT@", direct);
    const ParsedCommandLine parsed = parseCommandLine(QStringList{"quelmora"} + directArguments);
    ASSERT_EQ(parsed.outcome, ParseOutcome::Run);
    testing::internal::CaptureStdout();
    const int status = runHeadlessRender(parsed.options);
    (void)testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 0);
    EXPECT_EQ(QImage(out), QImage(direct));
}

INSTANTIATE_TEST_SUITE_P(CommandLine, Program, testing::ValuesIn(kProgramCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Program, PrintsItsVersion) {
    QProcess program;
    // Outside a desktop session: Qt's notices about it must not reach stderr.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUELMORA_PROGRAM), {"--version"});
    ASSERT_TRUE(program.waitForFinished(kTimeoutMs));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardOutput(), QByteArray("quelmora ") + kVersionText + "\n");
}

/// What the standard input holds for "-" as FILE, and how the render answers.
struct InputCase {
    const char* name;
    QByteArray input;
    int exitCode;
    const char* reason;  ///< how stderr begins: the reason names the standard input
};

const InputCase kInputCases[] = {
    {"points", "t,x,y,z\na,1,2,3\nb,2,3,4\nc,3,1,2\n", 0, ""},
    {"refused row", "t,x,y,z\na,1,2\n", 1, "ファイル「標準入力」の 2 行目："},
    {"nothing", "", 1, "ファイル「標準入力」は空です。\n"},
};

TEST(Program, RendersTheStandardInputAsTheSameFileByName) {
    for (const InputCase& row : kInputCases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString fromInput = folder.filePath(QStringLiteral("input.png"));
        QProcess program;
        program.start(QStringLiteral(QUELMORA_PROGRAM), {"--render", fromInput, "-"});
        ASSERT_TRUE(program.waitForStarted(kTimeoutMs));
        program.write(row.input);
        program.closeWriteChannel();
        ASSERT_TRUE(program.waitForFinished(kTimeoutMs));
        EXPECT_EQ(program.exitCode(), row.exitCode);
        const std::string reason = program.readAllStandardError().toStdString();
        EXPECT_EQ(reason.substr(0, std::string(row.reason).size()), row.reason) << reason;
        if (row.exitCode == 0) {
            EXPECT_EQ(reason, "");
        }
        if (row.exitCode != 0) {
            EXPECT_FALSE(QFile::exists(fromInput));
            continue;
        }
        // The same bytes as a file: the same picture.
        const QString data = folder.filePath(QStringLiteral("data.csv"));
        QFile file(data);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(row.input);
        file.close();
        const QString fromFile = folder.filePath(QStringLiteral("file.png"));
        EXPECT_EQ(QProcess::execute(QStringLiteral(QUELMORA_PROGRAM), {"--render", fromFile, data}),
                  0);
        const QImage expected(fromFile);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(QImage(fromInput), expected);
    }
}

/// The program under a locale: the variables that choose its language, and --lang.
struct LocaleCase {
    const char* name;
    QStringList variables;  ///< NAME=VALUE; every other locale variable is unset
    QStringList language;   ///< the --lang option, if any
    bool japanese;          ///< whether it speaks Japanese
};

const LocaleCase kLocaleCases[] = {
    {"Japanese", {"LANG=ja_JP.UTF-8"}, {}, true},
    {"C", {"LANG=C"}, {}, true},
    {"CUtf8", {"LANG=C.UTF-8"}, {}, true},
    {"NoLocale", {}, {}, true},
    {"English", {"LANG=en_US.UTF-8"}, {}, false},
    {"German", {"LANG=de_DE.UTF-8"}, {}, false},
    {"LcAllOverLang", {"LANG=ja_JP.UTF-8", "LC_ALL=en_US.UTF-8"}, {}, false},
    {"LcMessagesOverLang", {"LANG=en_US.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"}, {}, true},
    {"LanguageOverLang", {"LANG=ja_JP.UTF-8", "LANGUAGE=en"}, {}, false},
    {"LanguageFirstTranslated", {"LANG=en_US.UTF-8", "LANGUAGE=de:ja:en"}, {}, true},
    {"ForcedEnglishUnderJapanese", {"LANG=ja_JP.UTF-8"}, {"--lang", "en"}, false},
    {"ForcedJapaneseUnderEnglish", {"LANG=en_US.UTF-8", "LANGUAGE=en"}, {"--lang=ja"}, true},
};

/// Runs the program with @p arguments under @p row's locale; returns its stdout and stderr.
std::pair<std::string, std::string> runUnder(const LocaleCase& row, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "XDG_RUNTIME_DIR"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const QString& variable : row.variables) {
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUELMORA_PROGRAM), row.language + arguments);
    if (!program.waitForFinished(kTimeoutMs)) {
        return {};
    }
    return {program.readAllStandardOutput().toStdString(),
            program.readAllStandardError().toStdString()};
}

// The language follows the locale as Qt reads it, or --lang: --help, a usage error and a
// reason of the data set in Japanese or in English.
TEST(Program, SpeaksTheLanguageOfTheLocale) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("missing.csv"));
    for (const LocaleCase& row : kLocaleCases) {
        SCOPED_TRACE(row.name);
        const auto [help, helpErrors] = runUnder(row, {"--help"});
        EXPECT_EQ(help.rfind(row.japanese ? "使い方: quelmora [オプション] [FILE]\n"
                                          : "Usage: quelmora [options] [FILE]\n",
                             0),
                  0U)
            << help;
        EXPECT_NE(
            help.find(row.japanese ? "  -h, --help              このヘルプを表示して終了する。"
                                   : "  -h, --help              Show this help and exit."),
            std::string::npos)
            << help;
        const auto [usage, usageErrors] = runUnder(row, {"--legend", "run.csv"});
        EXPECT_EQ(usageErrors.substr(0, usageErrors.find('\n')),
                  row.japanese ? "quelmora: --legend は --render と共に使います。"
                               : "quelmora: --legend needs --render.");
        const auto [rendered, reason] =
            runUnder(row, {"--render", folder.filePath(QStringLiteral("out.png")), missing});
        EXPECT_EQ(reason,
                  (row.japanese ? "ファイル「" + missing.toStdString() + "」が見つかりません。\n"
                                : "File “" + missing.toStdString() + "” not found.\n"));
    }
}

// --lang takes the languages that have a translation, and names them when it is given another.
TEST(Program, RefusesALanguageWithoutATranslation) {
    const LocaleCase english{"English", {"LANG=en_US.UTF-8"}, {"--lang", "fr"}, false};
    const auto [printed, errors] = runUnder(english, {"--help"});
    EXPECT_EQ(printed, "");
    EXPECT_EQ(errors.substr(0, errors.find('\n')),
              "quelmora: --lang must be one of en, ja, not 'fr'.");
}

TEST(Program, RefusesAStandardInputThatIsATerminal) {
    // script(1) gives the program a terminal as its standard input.
    const QString script = QStringLiteral("/usr/bin/script");
    if (!QFile::exists(script)) {
        GTEST_SKIP() << "no script(1) to open a terminal with";
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    program.setProcessEnvironment(environment);
    program.start(script, {"-qec",
                           QStringLiteral("'%1' --render '%2' -")
                               .arg(QStringLiteral(QUELMORA_PROGRAM), folder.filePath("out.png")),
                           "/dev/null"});
    ASSERT_TRUE(program.waitForFinished(kTimeoutMs));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_TRUE(program.readAllStandardOutput().contains("which is a terminal"));
    EXPECT_FALSE(QFile::exists(folder.filePath("out.png")));
}

}  // namespace
}  // namespace quelmora
