#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

namespace quelmora {

/// Asks the user for an existing data file. Replaceable so that tests can answer in its place.
class FileChooser {
public:
    /// Receives the full path of the chosen existing file, or an empty text when the user
    /// cancels, on the owner's thread.
    using Chosen = std::function<void(const QString& path)>;

    virtual ~FileChooser() = default;

    /// Shows the open dialog, modal to @p owner, and returns at once; @p chosen receives the
    /// answer once the user has given it. @p filters are dialog name filters, the first one
    /// preselected; the dialog starts in @p startFolder. A dialog that goes with its owner
    /// unanswered calls nothing.
    virtual void chooseFile(QWidget* owner, const QStringList& filters, const QString& startFolder,
                            Chosen chosen) = 0;

protected:
    FileChooser() = default;
    FileChooser(const FileChooser&) = default;
    FileChooser& operator=(const FileChooser&) = default;
};

/// The chooser of a normal run: Module1::showOpenDialog, accepting only an existing file.
class DialogFileChooser final : public FileChooser {
public:
    void chooseFile(QWidget* owner, const QStringList& filters, const QString& startFolder,
                    Chosen chosen) override;
};

}  // namespace quelmora
