#include <cstdio>
#include <optional>

#include <QApplication>
#include <QGuiApplication>
#include <QStringList>

#include "ui/command_line.h"
#include "ui/desktop_session.h"
#include "ui/file_path.h"
#include "ui/headless_render.h"
#include "ui/interface_language.h"
#include "ui/module1.h"
#include "ui/standard_output.h"
#include "ui/version.h"
#include "ui/window_load.h"

namespace {

/// The arguments as given, before an application object exists to read them. They are read as
/// file names are, so that a file name that is not UTF-8 still names its file.
QStringList argumentList(int argc, char** argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) {
        arguments.append(quelmora::fileNameFromBytes(QByteArray(argv[i])));
    }
    return arguments;
}

QtMessageHandler qtHandler = nullptr;

/// A headless run answers with its own one-line reason on stderr: Qt's notices about the desktop
/// session it runs in (no runtime folder, for one) are left out; its errors still show.
void dropQtNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && qtHandler != nullptr) {
        qtHandler(type, context, message);
    }
}

/// A PNG needs no display, and is the same whatever display the environment names: the render
/// draws on the offscreen platform, without the desktop's theme, scale factors or font
/// resolution (a session over ssh or from cron names a display it cannot reach).
void drawWithoutDisplay() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* name :
         {"QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
          "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
          "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI"}) {
        qunsetenv(name);
    }
}

}  // namespace

int main(int argc, char** argv) {
    quelmora::holdClosedStandardStreams();
    QCoreApplication::setApplicationName(QStringLiteral("quelmora"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(quelmora::kVersionText));

    // The language is chosen, and its translation installed, before any text is made: the
    // parse of a command line that only prints (--help, a usage error) runs again translated.
    const QStringList arguments = argumentList(argc, argv);
    const QString language = quelmora::requestedLanguage(arguments);
    quelmora::ParsedCommandLine parsed = quelmora::parseCommandLine(arguments);
    switch (parsed.outcome) {
        case quelmora::ParseOutcome::Exit:
        case quelmora::ParseOutcome::UsageError: {
            QCoreApplication application(argc, argv);
            quelmora::installInterfaceLanguageFor(application, language);
            parsed = quelmora::parseCommandLine(arguments);
            if (parsed.outcome == quelmora::ParseOutcome::UsageError) {
                std::fputs(qPrintable(parsed.message), stderr);
                return 2;
            }
            if (const auto printed = quelmora::printToStandardOutput(parsed.message.toUtf8());
                !printed) {
                std::fprintf(stderr, "%s\n",
                             quelmora::standardOutputFailure(printed.error()).constData());
                return 1;
            }
            return 0;
        }
        case quelmora::ParseOutcome::Run:
            break;
    }

    if (!parsed.options.renderTo.isEmpty()) {
        drawWithoutDisplay();
        qtHandler = qInstallMessageHandler(dropQtNotices);
        QGuiApplication application(argc, argv);
        quelmora::installInterfaceLanguageFor(application, language);
        return quelmora::runHeadlessRender(parsed.options);
    }

    // A start file is read while the window system starts up; the window takes the load over.
    std::optional<quelmora::LoadHeadStart> headStart;
    const quelmora::StartOptions& options = parsed.options;
    if (!options.file.isEmpty() && !quelmora::isStandardInputFile(options.file)) {
        headStart.emplace(quelmora::fileLoadRequest(
            options.file,
            quelmora::exclusionFrom(options.excludeEnabled, options.excludeText.toStdString()),
            options.columns, options.scaling));
    }
    QApplication application(argc, argv);
    quelmora::installInterfaceLanguageFor(application, language);
    quelmora::keepQtSettingsUnwritten();
    quelmora::Module1 module;
    return module.start(options, headStart ? &*headStart : nullptr);
}
