#include "ui/module1.h"

#include <QApplication>

#include "ui/failure_reporter.h"
#include "ui/file_chooser.h"
#include "ui/form1.h"

namespace quelmora {

int Module1::start(const StartOptions& options) {
    DialogFileChooser chooser;
    MessageBoxReporter reporter;
    return start(options, chooser, reporter);
}

int Module1::start(const StartOptions& options, FileChooser& chooser, FailureReporter& reporter) {
    Form1 form(CurrentFile, chooser, reporter);
    if (form.runLoadSequence(options) == Form1::StartOutcome::Ended) {
        return 0;
    }
    // Queued, so that the handler that ends the program runs to its end first.
    QObject::connect(&form, &Form1::programEnded, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    form.show();
    return QApplication::exec();
}

QString Module1::showOpenDialog(QWidget* owner, const QStringList& filters,
                                const QString& startFolder) {
    DialogFileChooser chooser;
    return chooser.chooseFile(owner, filters, startFolder);
}

}  // namespace quelmora
