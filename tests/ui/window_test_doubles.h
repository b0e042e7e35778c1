#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/failure_reporter.h"
#include "ui/file_chooser.h"

namespace quelmora::test {

/// Answers the open dialog from a list, front first; with no answer left it cancels.
class ScriptedChooser final : public FileChooser {
public:
    QStringList answers;
    int calls = 0;
    QStringList filters;
    QString startFolder;
    QWidget* owner = nullptr;
    bool ownerVisible = false;

    QString chooseFile(QWidget* dialogOwner, const QStringList& dialogFilters,
                       const QString& folder) override {
        ++calls;
        owner = dialogOwner;
        ownerVisible = dialogOwner != nullptr && dialogOwner->isVisible();
        filters = dialogFilters;
        startFolder = folder;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

/// Keeps every failure message instead of showing it.
class RecordingReporter final : public FailureReporter {
public:
    QStringList reasons;
    void reportFailure(QWidget* /*owner*/, const QString& reason) override {
        reasons.append(reason);
    }
};

}  // namespace quelmora::test
