#include "ui/save_chooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace quelmora {

QString DialogSaveChooser::chooseSaveFile(QWidget* owner, const QStringList& filters,
                                          const QString& suggestedPath) {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) {
        dialog.selectNameFilter(filters.first());
    }
    dialog.setDefaultSuffix(m_defaultSuffix);
    const QFileInfo suggested(suggestedPath);
    dialog.setDirectory(suggested.absolutePath());
    dialog.selectFile(suggested.fileName());
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles().value(0);
}

}  // namespace quelmora
