#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include "data/axis_scales.h"
#include "data/data_reader.h"
#include "data/exclusion.h"
#include "ui/loader_thread.h"

class QProgressDialog;
class QWidget;

namespace quelmora {

class FileLoader;
class SharedProgress;

/// How long a load runs before its progress is shown.
inline constexpr std::chrono::milliseconds kProgressDelay{300};

/// What a load of the window reads and how.
struct LoadRequest {
    std::filesystem::path path;
    Exclusion exclusion;
    std::optional<ColumnChoice> columns;
    AxisScaling scaling;
    QString shownName;  ///< names the file in the progress and in the reasons

    friend bool operator==(const LoadRequest&, const LoadRequest&) = default;
};

/// The request that loads the data file @p file (a name as the user gives it; not the standard
/// input): the local path and the shown name follow from it.
[[nodiscard]] LoadRequest fileLoadRequest(const QString& file, const Exclusion& exclusion,
                                          const std::optional<ColumnChoice>& columns,
                                          const AxisScaling& scaling);

/// A load begun before the window exists, as the program starts, so that reading the first file
/// goes on while the window system starts up: a regular file read on a thread of its own. The
/// window's first load takes it over when it asks for the same request (WindowLoad::start);
/// otherwise it is stopped when it goes.
class LoadHeadStart {
public:
    /// Begins reading @p request at once.
    explicit LoadHeadStart(LoadRequest request);
    /// Stops the load unless it was taken over, and waits for its thread.
    ~LoadHeadStart();
    LoadHeadStart(const LoadHeadStart&) = delete;
    LoadHeadStart& operator=(const LoadHeadStart&) = delete;

    [[nodiscard]] const LoadRequest& request() const { return m_request; }
    /// Stops the load, unless it was taken over: nobody is to take it.
    void abandon();
    /// Whether a window load took it over.
    [[nodiscard]] bool taken() const { return m_taken; }

private:
    friend class WindowLoad;

    LoadRequest m_request;
    std::shared_ptr<SharedProgress> m_progress;
    /// The loader thread, handed over with the load.
    std::unique_ptr<LoaderThread> m_thread;
    QFuture<ReadResult> m_future;
    bool m_taken = false;
};

/// The window's load of a data file, an ordinary asynchronous operation: start() returns at once,
/// the loader thread reads the file, and finished() tells the owner, on the owner's thread, that
/// the result is there to take, handed over whole. A load that runs longer than the delay shows a
/// progress dialog over the owner (rows read, percent, and キャンセル, which stops the load so
/// that it finishes as cancelled); the owner stays usable meanwhile.
class WindowLoad final : public QObject {
    Q_OBJECT

public:
    enum class State {
        Idle,     ///< no load runs; a finished one's result may wait to be taken
        Loading,  ///< the loader thread reads a file
    };

    /// Its loader thread is started with @p starter at the first load.
    explicit WindowLoad(QWidget* owner, std::chrono::milliseconds delay = kProgressDelay,
                        LoaderThreadStarter starter = LoaderThread::startThread);
    /// Stops a running load and waits for the loader thread to end.
    ~WindowLoad() override;
    WindowLoad(const WindowLoad&) = delete;
    WindowLoad& operator=(const WindowLoad&) = delete;

    /// Starts reading @p request with @p loader, which must outlive the load, and scaling what it
    /// read by its scaling. A load still running is abandoned first.
    void start(FileLoader& loader, const LoadRequest& request);
    /// Takes over the load @p headStart began, with its loader thread, which reads the files of
    /// every later load too; returns false, and takes nothing, when it was taken already or a
    /// load of this one has run.
    bool takeOver(LoadHeadStart& headStart);
    /// Stops the running load and drops its result: finished() is not emitted for it. Does
    /// nothing when no load runs.
    void abandon();
    /// Takes the result of the load that finished() announced; call once per finished().
    [[nodiscard]] ReadResult takeResult();

    [[nodiscard]] State state() const { return m_state; }

signals:
    /// The load has ended, read, refused or cancelled; takeResult() hands its result over.
    void finished();

private:
    void watch(const QFuture<ReadResult>& future);
    void showProgress();
    void updateProgress();
    void closeProgress();
    void onFinished();
    void dropWatcher();

    QWidget* m_owner;
    State m_state = State::Idle;
    /// What the running load has read and whether it is to stop, shared with the loader thread.
    std::shared_ptr<SharedProgress> m_progress;
    QString m_shownName;
    QProgressDialog* m_dialog = nullptr;
    QTimer m_delay;
    QTimer m_tick;
    /// The loader thread: one, so that an abandoned load ends before the next one starts.
    std::unique_ptr<LoaderThread> m_loaderThread;
    bool m_started = false;  ///< whether a load was started or taken over
    /// Watches the last load started; a new one for each load, so that nothing of an abandoned
    /// load reaches the owner.
    QFutureWatcher<ReadResult>* m_watcher = nullptr;
};

}  // namespace quelmora
