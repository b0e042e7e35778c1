/*
 * Asks the two questions of a save, where to write and whether to replace, and hands each answer
 * to a callback, which may be empty. Neither function calls the other, so their order is up to the
 * caller.
 */
#include "ui/save_chooser.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "ui/file_dialog.h"

namespace quelmora {

void DialogSaveChooser::chooseSaveFile(QWidget* owner, const QStringList& filters,
                                       const QString& suggestedPath, Chosen chosen) {
    // A relative path is resolved against the current directory, which then becomes the proposed
    // folder.
    const QFileInfo suggested(suggestedPath);
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.filters = filters;
    request.folder = suggested.absolutePath();
    request.fileName = suggested.fileName();
    request.defaultSuffix = m_defaultSuffix;
    openFileDialog(
        owner, request, [filters, chosen = std::move(chosen)](const FileDialogAnswer& answer) {
            if (chosen) {
                // indexOf gives -1 for a filter that was not offered; the first filter, 0, stands
                // in for it.
                chosen(
                    {answer.path, std::max(0, static_cast<int>(filters.indexOf(answer.filter)))});
            }
        });
}

void DialogSaveChooser::confirmReplace(QWidget* owner, const QString& question, Replied replied) {
    auto* box = new QMessageBox(QMessageBox::Question,
                                QCoreApplication::translate("SaveChooser", "画像の保存"), question,
                                QMessageBox::Yes | QMessageBox::No, owner);
    box->setDefaultButton(QMessageBox::No);
    QObject::connect(box, &QDialog::finished, box, [box, replied = std::move(replied)] {
        const bool replace = box->clickedButton() == box->button(QMessageBox::Yes);
        // The box is still emitting its signal here, so its deletion has to wait for the event
        // loop.
        box->deleteLater();
        if (replied) {
            replied(replace);
        }
    });
    box->setWindowModality(Qt::ApplicationModal);
    box->open();
}

}  // namespace quelmora
