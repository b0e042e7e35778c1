#include "ui/module1.h"

#include <utility>

#include <QApplication>
#include <QGuiApplication>

#include "ui/failure_reporter.h"
#include "ui/file_chooser.h"
#include "ui/file_dialog.h"
#include "ui/form1.h"

namespace quelmora {

int Module1::start(const StartOptions& options, LoadHeadStart* headStart) {
    DialogFileChooser chooser;
    MessageBoxReporter reporter;
    return start(options, chooser, reporter, headStart);
}

int Module1::start(const StartOptions& options, FileChooser& chooser, FailureReporter& reporter,
                   LoadHeadStart* headStart) {
    Form1 form(CurrentFile, chooser, reporter);
    // The window ends the program itself, when it is closed too; a message box closed before
    // the window shows does not.
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Queued, so that the handler that ends the program runs to its end first.
    QObject::connect(&form, &Form1::programEnded, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // The window shows once its first file is drawn.
    QObject::connect(&form, &Form1::loadSequenceEnded, &form, [&form](Form1::StartOutcome outcome) {
        if (outcome == Form1::StartOutcome::Ready) {
            form.show();
        }
    });
    form.runLoadSequence(options, headStart);
    const int code = QApplication::exec();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
    return code;
}

void Module1::showOpenDialog(QWidget* owner, const QStringList& filters, const QString& startFolder,
                             std::function<void(const QString& path)> chosen) {
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.filters = filters;
    request.folder = startFolder;
    openFileDialog(owner, request, [chosen = std::move(chosen)](const FileDialogAnswer& answer) {
        if (chosen) {
            chosen(answer.path);
        }
    });
}

}  // namespace quelmora
