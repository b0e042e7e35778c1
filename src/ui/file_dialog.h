#pragma once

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

/// Shows the modal file dialog of @p request over @p owner and returns the answer.
[[nodiscard]] FileDialogAnswer runFileDialog(QWidget* owner, const FileDialogRequest& request);

}  // namespace quelmora
