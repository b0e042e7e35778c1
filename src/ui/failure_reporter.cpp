#include "ui/failure_reporter.h"

#include <QMessageBox>

#include "ui/window_caption.h"

namespace quelmora {

void MessageBoxReporter::reportFailure(QWidget* owner, const QString& reason) {
    QMessageBox::warning(owner, QString::fromUtf8(kStartCaption), reason);
}

}  // namespace quelmora
