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
    /// @p suggestedPath (its folder and file name) and is modal to @p owner. It does not ask
    /// before an existing file is replaced: confirmReplace does, once the target is known to be
    /// one the save may replace.
    [[nodiscard]] virtual SaveChoice chooseSaveFile(QWidget* owner, const QStringList& filters,
                                                    const QString& suggestedPath) = 0;

    /// Asks @p question (replaceQuestion) modal to @p owner; true when the user agrees that the
    /// file be replaced.
    [[nodiscard]] virtual bool confirmReplace(QWidget* owner, const QString& question) = 0;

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
    /// A question box whose default answer is No.
    [[nodiscard]] bool confirmReplace(QWidget* owner, const QString& question) override;

private:
    QString m_defaultSuffix;
};

}  // namespace quelmora
