#pragma once

#include <utility>

#include <QString>
#include <QStringList>

class QWidget;

namespace quelmora {

/// Where to save, and which of the offered name filters the user chose.
struct SaveChoice {
    QString path;    ///< empty when the user cancels
    int filter = 0;  ///< index in the filters offered
};

/// Asks the user where to save the plot image. Replaceable so that tests can answer in its place.
class SaveChooser {
public:
    virtual ~SaveChooser() = default;

    /// Returns the full path to write (empty when the user cancels) and the filter chosen.
    /// @p filters are dialog name filters, the first one preselected; the dialog proposes
    /// @p suggestedPath (its folder and file name), asks before an existing file is replaced, and
    /// is modal to @p owner.
    [[nodiscard]] virtual SaveChoice chooseSaveFile(QWidget* owner, const QStringList& filters,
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

    [[nodiscard]] SaveChoice chooseSaveFile(QWidget* owner, const QStringList& filters,
                                            const QString& suggestedPath) override;

private:
    QString m_defaultSuffix;
};

}  // namespace quelmora
