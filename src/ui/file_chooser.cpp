#include "ui/file_chooser.h"

#include "ui/file_dialog.h"

namespace quelmora {

QString DialogFileChooser::chooseFile(QWidget* owner, const QStringList& filters,
                                      const QString& startFolder) {
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.filters = filters;
    request.folder = startFolder;
    return runFileDialog(owner, request).path;
}

}  // namespace quelmora
