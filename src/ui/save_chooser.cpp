#include "ui/save_chooser.h"

#include <QFileInfo>

#include "ui/file_dialog.h"

namespace quelmora {

QString DialogSaveChooser::chooseSaveFile(QWidget* owner, const QStringList& filters,
                                          const QString& suggestedPath) {
    const QFileInfo suggested(suggestedPath);
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.filters = filters;
    request.folder = suggested.absolutePath();
    request.fileName = suggested.fileName();
    request.defaultSuffix = m_defaultSuffix;
    return runFileDialog(owner, request);
}

}  // namespace quelmora
