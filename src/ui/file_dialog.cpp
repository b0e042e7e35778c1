#include "ui/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "ui/file_path.h"

namespace quelmora {

namespace {

/// A file dialog that also takes a listed file whose name is not UTF-8: the dialog lists such a
/// name with U+FFFD for the bytes it cannot decode, which names no file, so the open dialog would
/// refuse it; the name is resolved to the file it was listed for instead.
class FileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    /// The chosen file: the resolved one when the dialog's own choice names no file.
    [[nodiscard]] QString chosenFile() const {
        return m_resolved.isEmpty() ? selectedFiles().value(0) : m_resolved;
    }

    void accept() override {
        const QStringList files = selectedFiles();
        if (acceptMode() == AcceptOpen && files.size() == 1) {
            const QString resolved = resolvedFileName(files.front());
            if (resolved != files.front()) {
                m_resolved = resolved;
                // QFileDialog's own accept would refuse the name it listed; the file exists.
                QDialog::accept();  // NOLINT(bugprone-parent-virtual-call)
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    QString m_resolved;
};

}  // namespace

void openFileDialog(QWidget* owner, const FileDialogRequest& request, FileDialogAnswered answered) {
    auto* dialog = new FileDialog(owner);
    const bool open = request.kind == FileDialogKind::Open;
    dialog->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog->setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The save asks itself, naming the file a link would have replaced, and only for a target
    // it does not refuse.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !open);
    dialog->setNameFilters(request.filters);
    if (!request.filters.isEmpty()) {
        dialog->selectNameFilter(request.filters.first());
    }
    dialog->setDefaultSuffix(request.defaultSuffix);
    dialog->setDirectory(request.folder);
    if (!request.fileName.isEmpty()) {
        dialog->selectFile(request.fileName);
    }
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [dialog, answered = std::move(answered)](int result) {
                         const FileDialogAnswer answer{
                             result == QDialog::Accepted ? dialog->chosenFile() : QString(),
                             dialog->selectedNameFilter()};
                         dialog->deleteLater();
                         if (answered) {
                             answered(answer);
                         }
                     });
    // Modal to the whole program, as the start asks before the window shows.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->open();
}

}  // namespace quelmora
