#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include "data/axis_scales.h"
#include "data/data_reader.h"

class QProgressDialog;
class QWidget;

namespace quelmora {

class FileLoader;
class SharedProgress;

/// How long a load runs before its progress is shown.
inline constexpr std::chrono::milliseconds kProgressDelay{300};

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

    explicit WindowLoad(QWidget* owner, std::chrono::milliseconds delay = kProgressDelay);
    /// Stops a running load and waits for the loader thread to end.
    ~WindowLoad() override;
    WindowLoad(const WindowLoad&) = delete;
    WindowLoad& operator=(const WindowLoad&) = delete;

    /// Starts reading @p path with @p loader, which must outlive the load, and scaling what it
    /// read by @p scaling; @p shownName names the file in the progress and in the reasons. A load
    /// still running is abandoned first.
    void start(FileLoader& loader, const std::filesystem::path& path, const Exclusion& exclusion,
               const std::optional<ColumnChoice>& columns, const AxisScaling& scaling,
               const QString& shownName);
    /// Stops the running load and drops its result: finished() is not emitted for it. Does
    /// nothing when no load runs.
    void abandon();
    /// Takes the result of the load that finished() announced; call once per finished().
    [[nodiscard]] ReadResult takeResult();

    [[nodiscard]] State state() const { return m_state; }
    /// The progress dialog while it is shown; null otherwise.
    [[nodiscard]] QProgressDialog* progressDialog() const { return m_dialog; }

signals:
    /// The load has ended, read, refused or cancelled; takeResult() hands its result over.
    void finished();

private:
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
    QThreadPool m_loaderThread;
    /// Watches the last load started; a new one for each load, so that nothing of an abandoned
    /// load reaches the owner.
    QFutureWatcher<ReadResult>* m_watcher = nullptr;
};

}  // namespace quelmora
