#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

namespace quelmora {

/// What a file dialog asks for.
enum class FileDialogKind {
    Open,  ///< an existing file
    Save,  ///< a file to write; whether an existing one may be replaced is the caller's to ask
};

/// What a file dialog offers.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QStringList filters;    ///< name filters, the first one preselected
    QString folder;         ///< the folder it starts in
    QString fileName;       ///< the file name it proposes; none when empty
    QString defaultSuffix;  ///< added to a name typed without a suffix; none when empty
};

/// What the user answered a file dialog.
struct FileDialogAnswer {
    QString path;    ///< the full path of the chosen file; empty when the user cancels
    QString filter;  ///< the name filter selected when the dialog closed
};

/// Receives what the user answered a file dialog, on the thread of its owner.
using FileDialogAnswered = std::function<void(const FileDialogAnswer& answer)>;

/// Shows the application-modal file dialog of @p request over @p owner and returns at once; once
/// the user has answered, the dialog closes and @p answered receives the answer. The dialog is a
/// child of @p owner and goes with it; gone unanswered, it calls nothing.
void openFileDialog(QWidget* owner, const FileDialogRequest& request, FileDialogAnswered answered);

}  // namespace quelmora
