#include "ui/save_chooser.h"

#include <algorithm>

#include <QFileInfo>
#include <QMessageBox>

#include "ui/file_dialog.h"

namespace quelmora {

SaveChoice DialogSaveChooser::chooseSaveFile(QWidget* owner, const QStringList& filters,
                                             const QString& suggestedPath) {
    const QFileInfo suggested(suggestedPath);
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.filters = filters;
    request.folder = suggested.absolutePath();
    request.fileName = suggested.fileName();
    request.defaultSuffix = m_defaultSuffix;
    const FileDialogAnswer answer = runFileDialog(owner, request);
    return {answer.path, std::max(0, static_cast<int>(filters.indexOf(answer.filter)))};
}

bool DialogSaveChooser::confirmReplace(QWidget* owner, const QString& question) {
    return QMessageBox::question(owner, QStringLiteral("画像の保存"), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace quelmora
