#include "ui/window_load.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QLocale>
#include <QProgressDialog>
#include <QPromise>

#include "ui/file_loader.h"
#include "ui/file_path.h"
#include "ui/window_caption.h"

namespace quelmora {

namespace {

/// How often the dialog reads the progress.
constexpr std::chrono::milliseconds kProgressTick{50};
constexpr int kProgressSteps = 1000;

}  // namespace

/// The progress a loader thread reports and the stop the window asks for, shared through atomics.
class SharedProgress final : public LoadObserver {
public:
    // The counters are stored one by one without ordering, so a reader may see values of two
    // different reports together; step() allows for that.
    void progressed(std::uint64_t bytesDone, std::uint64_t bytesTotal, std::int64_t rows) override {
        m_bytesDone.store(bytesDone, std::memory_order_relaxed);
        m_bytesTotal.store(bytesTotal, std::memory_order_relaxed);
        m_rows.store(rows, std::memory_order_relaxed);
    }
    [[nodiscard]] bool stopRequested() override { return m_stop.load(std::memory_order_relaxed); }

    void requestStop() { m_stop.store(true, std::memory_order_relaxed); }
    /// The share read so far, in kProgressSteps steps.
    [[nodiscard]] int step() const {
        const std::uint64_t total = m_bytesTotal.load(std::memory_order_relaxed);
        // Clamping to the total keeps the share at 1 or below even when the two counters come from
        // different reports. 512 of 2048 bytes gives 250, and a total still 0 gives 0.
        const std::uint64_t done = std::min(m_bytesDone.load(std::memory_order_relaxed), total);
        return total == 0 ? 0
                          : static_cast<int>(static_cast<double>(done) /
                                             static_cast<double>(total) * kProgressSteps);
    }
    [[nodiscard]] std::int64_t rows() const { return m_rows.load(std::memory_order_relaxed); }

private:
    std::atomic<std::uint64_t> m_bytesDone{0};
    std::atomic<std::uint64_t> m_bytesTotal{0};
    std::atomic<std::int64_t> m_rows{0};
    std::atomic<bool> m_stop{false};
};

namespace {

/// A loader thread: one, so that an abandoned load ends before the next one starts.
std::unique_ptr<LoaderThread> loaderThread(
    LoaderThreadStarter starter = LoaderThread::startThread) {
    return std::make_unique<LoaderThread>(std::move(starter));
}

/// Reads @p request with @p loader on @p thread; the thread works on its own copies and hands
/// the table back whole.
QFuture<ReadResult> runLoad(LoaderThread& thread, FileLoader& loader, const LoadRequest& request,
                            const std::shared_ptr<SharedProgress>& progress) {
    auto promise = std::make_shared<QPromise<ReadResult>>();
    QFuture<ReadResult> future = promise->future();
    promise->start();
    thread.post([promise, &loader, request, progress, name = request.shownName.toStdString()] {
        try {
            promise->addResult(scaledResult(
                loader.load(request.path, request.exclusion, request.columns, *progress, name),
                request.scaling, name));
        } catch (const std::exception&) {
            promise->addResult(ReadResult(ReadError{Message{
                QUELMORA_MESSAGE("Reason", "ファイル「%1」を読み込めませんでした。"), {name}}}));
        }
        promise->finish();
    });
    return future;
}

/// The loader of a head start, which outlives every load.
RegularFileLoader& headStartLoader() {
    static RegularFileLoader loader;
    return loader;
}

}  // namespace

LoadRequest fileLoadRequest(const QString& file, const Exclusion& exclusion,
                            const std::optional<ColumnChoice>& columns,
                            const AxisScaling& scaling) {
    return {localFilePath(file), exclusion, columns, scaling,
            captionFileName(captionBaseName(file))};
}

// The initialisers depend on the members' declaration order: the future comes last because its
// task uses the request, progress and thread before it.
LoadHeadStart::LoadHeadStart(LoadRequest request)
    : m_request(std::move(request)),
      m_progress(std::make_shared<SharedProgress>()),
      m_thread(loaderThread()),
      m_future(runLoad(*m_thread, headStartLoader(), m_request, m_progress)) {}

LoadHeadStart::~LoadHeadStart() {
    // After a takeover m_thread has been moved away and is null, so it must not be waited on.
    if (!m_taken) {
        abandon();
        m_thread->waitForDone();
    }
}

void LoadHeadStart::abandon() {
    if (!m_taken) {
        m_progress->requestStop();
    }
}

WindowLoad::WindowLoad(QWidget* owner, std::chrono::milliseconds delay, LoaderThreadStarter starter)
    : m_owner(owner), m_loaderThread(loaderThread(std::move(starter))) {
    m_delay.setSingleShot(true);
    m_delay.setInterval(delay);
    connect(&m_delay, &QTimer::timeout, this, &WindowLoad::showProgress);
    m_tick.setInterval(kProgressTick);
    connect(&m_tick, &QTimer::timeout, this, &WindowLoad::updateProgress);
}

WindowLoad::~WindowLoad() {
    abandon();
    // An abandoned task may still be using the caller's loader, so destruction blocks until the
    // thread has finished.
    m_loaderThread->waitForDone();
}

void WindowLoad::start(FileLoader& loader, const LoadRequest& request) {
    // Must come before m_progress is replaced, since the stop request goes to the old object. The
    // old task keeps that object alive through its own pointer, and the new one queues behind it
    // on the single thread.
    abandon();
    m_started = true;
    m_progress = std::make_shared<SharedProgress>();
    m_shownName = request.shownName;
    watch(runLoad(*m_loaderThread, loader, request, m_progress));
}

bool WindowLoad::takeOver(LoadHeadStart& headStart) {
    // m_started stays set after an abandoned or finished load, so a takeover can only be this
    // object's first load.
    if (headStart.m_taken || m_started) {
        return false;
    }
    headStart.m_taken = true;
    m_started = true;
    // No load ran on this one's own thread; the head start's reads the later loads.
    m_loaderThread = std::move(headStart.m_thread);
    // Sharing the head start's own progress object lets a cancel here reach the task already
    // running.
    m_progress = headStart.m_progress;
    m_shownName = headStart.m_request.shownName;
    watch(headStart.m_future);
    return true;
}

void WindowLoad::watch(const QFuture<ReadResult>& future) {
    m_state = State::Loading;
    dropWatcher();
    m_watcher = new QFutureWatcher<ReadResult>(this);
    connect(m_watcher, &QFutureWatcher<ReadResult>::finished, this, &WindowLoad::onFinished);
    // Set after the connection, so that a future which has already finished, as a head start's may
    // have, still reports to onFinished().
    m_watcher->setFuture(future);
    m_delay.start();
}

void WindowLoad::abandon() {
    if (m_state != State::Loading) {
        return;
    }
    m_progress->requestStop();
    dropWatcher();
    closeProgress();
    m_state = State::Idle;
}

ReadResult WindowLoad::takeResult() {
    // The copy refers to the same shared result, which takeResult() moves out. It must be called
    // before the next load starts, because watch() replaces the watcher.
    QFuture<ReadResult> future = m_watcher->future();
    return future.takeResult();
}

void WindowLoad::dropWatcher() {
    if (m_watcher == nullptr) {
        return;
    }
    // It may be the sender of the signal being handled: it goes once that has returned.
    m_watcher->disconnect(this);
    m_watcher->deleteLater();
    m_watcher = nullptr;
}

void WindowLoad::showProgress() {
    m_dialog = new QProgressDialog(m_owner);
    m_dialog->setWindowTitle(QCoreApplication::translate("WindowLoad", "読み込み"));
    m_dialog->setCancelButtonText(QCoreApplication::translate("WindowLoad", "キャンセル"));
    m_dialog->setRange(0, kProgressSteps);
    m_dialog->setMinimumDuration(0);
    // Closing and resetting are left to closeProgress(), so the dialog's life follows the load and
    // not the bar's value.
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    // The button and the dialog's close button stop the load; it finishes as cancelled.
    connect(m_dialog, &QProgressDialog::canceled, this,
            [progress = m_progress] { progress->requestStop(); });
    updateProgress();
    m_dialog->show();
    m_tick.start();
}

void WindowLoad::updateProgress() {
    if (m_dialog == nullptr) {
        return;
    }
    // Held at 999 of 1000 at most, so the bar does not look complete while the load still runs.
    m_dialog->setValue(std::min(m_progress->step(), kProgressSteps - 1));
    m_dialog->setLabelText(
        QCoreApplication::translate("WindowLoad", "「%1」を読み込んでいます：%2 行")
            .arg(m_shownName, QLocale().toString(static_cast<qlonglong>(m_progress->rows()))));
}

void WindowLoad::closeProgress() {
    // Stopping the delay first keeps a load that ended early from opening a dialog afterwards; in
    // that case m_dialog is null and the delete does nothing.
    m_delay.stop();
    m_tick.stop();
    delete m_dialog;
    m_dialog = nullptr;
}

void WindowLoad::onFinished() {
    // The watcher may tell of the end more than once; the result is handed over once.
    m_watcher->disconnect(this);
    closeProgress();
    m_state = State::Idle;
    emit finished();
}

}  // namespace quelmora
