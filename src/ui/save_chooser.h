#pragma once

#include <utility>

#include <QString>
#include <QStringList>

class QWidget;

namespace quelmora {

/// Asks the user where to save the plot image. Replaceable so that tests can answer in its place.
class SaveChooser {
public:
    virtual ~SaveChooser() = default;

    /// Returns the full path to write, or an empty text when the user cancels. @p filters are
    /// dialog name filters, the first one preselected; the dialog proposes @p suggestedPath (its
    /// folder and file name), asks before an existing file is replaced, and is modal to @p owner.
    [[nodiscard]] virtual QString chooseSaveFile(QWidget* owner, const QStringList& filters,
                                                 const QString& suggestedPath) = 0;

protected:
    SaveChooser() = default;
    SaveChooser(const SaveChooser&) = default;
    SaveChooser& operator=(const SaveChooser&) = default;
};

/// The chooser of a normal run: the save dialog. A name typed without a suffix gets
/// @p defaultSuffix of the constructor added.
class DialogSaveChooser final : public SaveChooser {
public:
    explicit DialogSaveChooser(QString defaultSuffix) : m_defaultSuffix(std::move(defaultSuffix)) {}

    [[nodiscard]] QString chooseSaveFile(QWidget* owner, const QStringList& filters,
                                         const QString& suggestedPath) override;

private:
    QString m_defaultSuffix;
};

}  // namespace quelmora
