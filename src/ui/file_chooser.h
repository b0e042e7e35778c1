#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quelmora {

/// Asks the user for an existing data file. Replaceable so that tests can answer in its place.
class FileChooser {
public:
    virtual ~FileChooser() = default;

    /// Returns the full path of the chosen existing file, or an empty text when the user
    /// cancels. @p filters are dialog name filters, the first one preselected; the dialog starts
    /// in @p startFolder and is modal to @p owner.
    [[nodiscard]] virtual QString chooseFile(QWidget* owner, const QStringList& filters,
                                             const QString& startFolder) = 0;

protected:
    FileChooser() = default;
    FileChooser(const FileChooser&) = default;
    FileChooser& operator=(const FileChooser&) = default;
};

/// The chooser of a normal run: Module1::showOpenDialog, accepting only an existing file.
class DialogFileChooser final : public FileChooser {
public:
    [[nodiscard]] QString chooseFile(QWidget* owner, const QStringList& filters,
                                     const QString& startFolder) override;
};

}  // namespace quelmora
