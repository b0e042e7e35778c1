#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QList>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointF>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include "ui/command_line.h"
#include "ui/failure_reporter.h"
#include "ui/file_chooser.h"
#include "ui/file_loader.h"
#include "ui/form1.h"
#include "ui/module1.h"
#include "ui/save_chooser.h"
#include "ui/window_caption.h"

namespace quelmora::test {

// Test doubles and event helpers shared by the window tests.

/// The caption after a load of @p baseName with @p count points, as the window makes it (its
/// wording is checked against written-out captions in ui_parts_test).
inline QString loadedCaptionFor(const QString& baseName, const QString& count) {
    return loadedCaption(baseName, count.toInt());
}

/// Answers the open dialog from a list, front first; with no answer left it cancels. It answers
/// at once, or, with hold set, keeps the question open until answerHeld().
class ScriptedChooser final : public FileChooser {
public:
    QStringList answers;
    bool hold = false;
    int calls = 0;
    QStringList filters;
    QString startFolder;
    QWidget* owner = nullptr;
    bool ownerVisible = false;

    void chooseFile(QWidget* dialogOwner, const QStringList& dialogFilters, const QString& folder,
                    Chosen chosen) override {
        ++calls;
        owner = dialogOwner;
        ownerVisible = dialogOwner != nullptr && dialogOwner->isVisible();
        filters = dialogFilters;
        startFolder = folder;
        m_held = std::move(chosen);
        if (!hold) {
            answerHeld();
        }
    }

    /// Whether a question waits for its answer.
    [[nodiscard]] bool holding() const { return static_cast<bool>(m_held); }
    /// Answers the question that waits with the front answer (a cancel when none is left).
    void answerHeld() {
        const Chosen chosen = std::exchange(m_held, {});
        chosen(answers.isEmpty() ? QString() : answers.takeFirst());
    }

private:
    Chosen m_held;
};

/// Keeps every failure message instead of showing it, and answers that it was seen at once, or,
/// with hold set, once the test calls seeHeld().
class RecordingReporter final : public FailureReporter {
public:
    QStringList reasons;
    bool hold = false;

    void reportFailure(QWidget* /*owner*/, const QString& reason, Seen seen) override {
        reasons.append(reason);
        m_held = std::move(seen);
        if (!hold) {
            seeHeld();
        }
    }

    /// Tells the window that the last reason has been seen.
    void seeHeld() {
        if (const Seen seen = std::exchange(m_held, {})) {
            seen();
        }
    }

private:
    Seen m_held;
};

/// Answers the save dialog with @p answer (empty: cancel) and the filter @p filter, a question
/// whether to replace a file with the front of @p replaceAnswers (yes when none is left), and
/// records what it was asked. It answers at once, or, with hold set, keeps the save dialog
/// open until answerHeld().
class ScriptedSaver final : public SaveChooser {
public:
    QString answer;
    int filter = 0;
    bool hold = false;
    int calls = 0;
    QStringList filters;
    QString suggestedPath;
    QWidget* owner = nullptr;
    QList<bool> replaceAnswers;
    QStringList questions;

    void chooseSaveFile(QWidget* dialogOwner, const QStringList& dialogFilters,
                        const QString& suggested, Chosen chosen) override {
        ++calls;
        owner = dialogOwner;
        filters = dialogFilters;
        suggestedPath = suggested;
        m_held = std::move(chosen);
        if (!hold) {
            answerHeld();
        }
    }

    void confirmReplace(QWidget* /*owner*/, const QString& question, Replied replied) override {
        questions.append(question);
        replied(replaceAnswers.isEmpty() || replaceAnswers.takeFirst());
    }

    /// Whether the save dialog waits for its answer.
    [[nodiscard]] bool holding() const { return static_cast<bool>(m_held); }
    /// Answers the save dialog that waits.
    void answerHeld() { std::exchange(m_held, {})({answer, filter}); }

private:
    Chosen m_held;
};

/// Reads the real file, but first reports half of it read and then holds the load until the
/// window asks it to stop, the test releases it, or ten seconds pass, so that the load lasts as
/// long as the test needs. With heldFile set, only loads of that file are held. Declare it before
/// the session it serves: a stopped load may still run in it until the window goes.
class HoldingLoader final : public FileLoader {
public:
    std::atomic<bool> held{false};
    std::atomic<bool> stopSeen{false};
    std::atomic<bool> released{false};
    std::atomic<std::thread::id> thread{};
    std::filesystem::path heldFile;

    ReadResult load(const std::filesystem::path& path, const Exclusion& exclusion,
                    const std::optional<ColumnChoice>& columns, LoadObserver& observer,
                    const std::string& shownName) override {
        thread = std::this_thread::get_id();
        if (heldFile.empty() || path == heldFile) {
            observer.progressed(50, 100, 1234567);
            held = true;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!observer.stopRequested() && !released &&
                   std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            stopSeen = observer.stopRequested();
        }
        return m_real.load(path, exclusion, columns, observer, shownName);
    }

private:
    RegularFileLoader m_real;
};

/// One run of the window with answers for its dialogs and a record of its failure messages.
struct Session {
    Module1 module;
    ScriptedChooser chooser;
    RecordingReporter reporter;
    ScriptedSaver saver;
    Form1 form{module.CurrentFile, chooser, reporter};

    Session() { form.setSaveChooser(saver); }

    template <typename Control>
    Control* child(const char* name) {
        return form.findChild<Control*>(QString::fromLatin1(name));
    }
    QWidget* plot() { return child<QWidget>("Picture1"); }
    QString status() { return child<QLabel>("Label1")->text(); }

    /// Runs the load sequence with @p options and returns how it ended, once it has.
    Form1::StartOutcome runLoadSequence(const StartOptions& options) {
        return outcomeOf(
            &Form1::loadSequenceEnded, [&] { form.runLoadSequence(options); },
            Form1::StartOutcome::Ended);
    }

    /// Runs the load sequence on @p file and shows the window; true once it is exposed.
    bool start(const QString& file) {
        StartOptions options;
        options.file = file;
        if (runLoadSequence(options) != Form1::StartOutcome::Ready) {
            return false;
        }
        form.show();
        return QTest::qWaitForWindowExposed(&form);
    }

    /// File_Draw(@p file), and how the load ended once it has; Cancelled when it does not end.
    Form1::LoadOutcome draw(const QString& file) {
        return outcomeOf(
            &Form1::loadEnded, [&] { form.File_Draw(file); }, Form1::LoadOutcome::Cancelled);
    }

    /// Runs @p action and returns the outcome the window's @p signal then tells, once it has;
    /// @p missing when it does not come.
    template <typename Outcome, typename Action>
    Outcome outcomeOf(void (Form1::*signal)(Outcome), Action action, Outcome missing) {
        QSignalSpy told(&form, signal);
        action();
        if (told.isEmpty() && !told.wait(kLoadWait)) {
            return missing;
        }
        return told.first().first().template value<Outcome>();
    }

    /// Waits until no load runs; false when one still runs after a while.
    bool loadsEnded() {
        return QTest::qWaitFor([this] { return form.loadState() == WindowLoad::State::Idle; },
                               kLoadWait);
    }

    /// How long a test waits for a load, milliseconds.
    static constexpr int kLoadWait = 20000;
};

/// A session whose window shows @p file, visible and exposed; null when it could not start.
inline std::unique_ptr<Session> shownSession(const QString& file) {
    auto session = std::make_unique<Session>();
    if (!session->start(file)) {
        return nullptr;
    }
    return session;
}

/// How a run of the start routine ended.
struct StartRun {
    int code = -1;          ///< what Module1::start returned
    bool timedOut = false;  ///< it was ended from outside, as it did not end by itself
};

/// Runs Module1's start routine with the given dialogs until the program ends, or ends it after
/// @p limitMs milliseconds.
inline StartRun runStartRoutine(Module1& module, FileChooser& chooser, FailureReporter& reporter,
                                int limitMs = 20000) {
    StartRun run;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [&run] {
        run.timedOut = true;
        QCoreApplication::quit();
    });
    watchdog.start(limitMs);
    run.code = module.start(StartOptions{}, chooser, reporter);
    return run;
}

#ifdef QUELMORA_UI_FIXTURES
/// Returns the path of the window tests' fixture @p name.
inline QString fixture(const QString& name) {
    return QStringLiteral(QUELMORA_UI_FIXTURES "/") + name;
}
#endif

/// Writes @p bytes as the whole of the file at @p path; true when all of them were written.
inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

/// Where point @p index was last drawn, plot pixels.
inline QPointF screenPosition(const Form1& form, int index) {
    const auto slot = static_cast<std::size_t>(index);
    return {form.table().ScreenX[slot], form.table().ScreenY[slot]};
}

/// Picks the entry @p text of Combo1 as a click on it would, and waits for a load it starts.
inline void pick(Session& session, const QString& text) {
    auto* combo = session.child<QComboBox>("Combo1");
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    QVERIFY(session.loadsEnded());
}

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

/// Presses and releases @p button at plot pixel @p plotPosition.
inline void pressMouse(QWidget* plot, QPointF plotPosition, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF local = widgetPosition(plot, plotPosition);
    QMouseEvent press(QEvent::MouseButtonPress, local, plot->mapToGlobal(local), button, button,
                      modifiers);
    QApplication::sendEvent(plot, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, plot->mapToGlobal(local), button,
                        Qt::NoButton, modifiers);
    QApplication::sendEvent(plot, &release);
}

/// Turns the wheel over plot pixel @p plotPosition by @p angleDelta eighths of a degree.
inline void turnWheel(QWidget* plot, QPoint angleDelta, QPointF plotPosition = QPointF(320, 200)) {
    const QPointF local = widgetPosition(plot, plotPosition);
    QWheelEvent event(local, plot->mapToGlobal(local), QPoint(), angleDelta, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(plot, &event);
}

/// Whether the plot took the drag and the drop.
struct DropAnswer {
    bool enterAccepted = false;
    bool dropAccepted = false;
};

/// Drags @p mimeData onto the plot at @p plotPosition and drops it there.
inline DropAnswer dropOn(QWidget* plot, const QMimeData& mimeData,
                         QPointF plotPosition = QPointF(320, 200)) {
    const QPointF at = widgetPosition(plot, plotPosition);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &drop);
    return {enter.isAccepted(), drop.isAccepted()};
}

}  // namespace quelmora::test
