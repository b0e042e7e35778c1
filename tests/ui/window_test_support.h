#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/failure_reporter.h"
#include "ui/file_chooser.h"

namespace quelmora::test {

// Test doubles and event helpers shared by the window tests.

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

/// Returns the widget position of plot pixel @p plotPosition (inside the plot's border).
inline QPointF widgetPosition(QWidget* plot, QPointF plotPosition) {
    return plotPosition + QPointF(plot->contentsRect().topLeft());
}

/// Sends a mouse move to plot pixel @p plotPosition with @p buttons held.
inline void moveMouse(QWidget* plot, QPointF plotPosition, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers) {
    const QPointF local = widgetPosition(plot, plotPosition);
    QMouseEvent event(QEvent::MouseMove, local, plot->mapToGlobal(local), Qt::NoButton, buttons,
                      modifiers);
    QApplication::sendEvent(plot, &event);
}

}  // namespace quelmora::test
