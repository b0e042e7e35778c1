#pragma once

#include <functional>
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
/// Each question returns at once; its answer arrives later, on the owner's thread, and a question
/// that goes with its owner unanswered calls nothing.
class SaveChooser {
public:
    using Chosen = std::function<void(const SaveChoice& choice)>;
    using Replied = std::function<void(bool replace)>;

    virtual ~SaveChooser() = default;

    /// Shows the save dialog, modal to @p owner; @p chosen receives the full path to write
    /// (empty when the user cancels) and the filter chosen. @p filters are dialog name filters,
    /// the first one preselected; the dialog proposes @p suggestedPath (its folder and file
    /// name). It does not ask before an existing file is replaced: confirmReplace does, once the
    /// target is known to be one the save may replace.
    virtual void chooseSaveFile(QWidget* owner, const QStringList& filters,
                                const QString& suggestedPath, Chosen chosen) = 0;

    /// Asks @p question (replaceQuestion) modal to @p owner; @p replied receives true when the
    /// user agrees that the file be replaced.
    virtual void confirmReplace(QWidget* owner, const QString& question, Replied replied) = 0;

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

    void chooseSaveFile(QWidget* owner, const QStringList& filters, const QString& suggestedPath,
                        Chosen chosen) override;
    /// A question box whose default answer is No; closing it answers No.
    void confirmReplace(QWidget* owner, const QString& question, Replied replied) override;

private:
    QString m_defaultSuffix;
};

}  // namespace quelmora
