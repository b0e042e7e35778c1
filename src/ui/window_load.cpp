#include "ui/load_progress.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <future>
#include <thread>

#include <QEventLoop>
#include <QLocale>
#include <QProgressDialog>
#include <QTimer>

#include "ui/file_loader.h"

namespace quelmora {

namespace {

/// How often the dialog reads the progress.
constexpr std::chrono::milliseconds kProgressTick{50};
constexpr int kProgressSteps = 1000;

/// The progress a worker reports and the stop the window asks for, shared through atomics.
class SharedProgress final : public LoadObserver {
public:
    void progressed(std::uint64_t bytesDone, std::uint64_t bytesTotal, std::int64_t rows) override {
        m_bytesDone.store(bytesDone, std::memory_order_relaxed);
        m_bytesTotal.store(bytesTotal, std::memory_order_relaxed);
        m_rows.store(rows, std::memory_order_relaxed);
    }
    [[nodiscard]] bool stopRequested() override { return m_stop.load(std::memory_order_relaxed); }

    void requestStop() { m_stop.store(true, std::memory_order_relaxed); }
    [[nodiscard]] std::uint64_t bytesDone() const {
        return m_bytesDone.load(std::memory_order_relaxed);
    }
    [[nodiscard]] std::uint64_t bytesTotal() const {
        return m_bytesTotal.load(std::memory_order_relaxed);
    }
    [[nodiscard]] std::int64_t rows() const { return m_rows.load(std::memory_order_relaxed); }

private:
    std::atomic<std::uint64_t> m_bytesDone{0};
    std::atomic<std::uint64_t> m_bytesTotal{0};
    std::atomic<std::int64_t> m_rows{0};
    std::atomic<bool> m_stop{false};
};

void showProgress(QProgressDialog& dialog, const SharedProgress& progress,
                  const QString& shownName) {
    const std::uint64_t total = progress.bytesTotal();
    const std::uint64_t done = progress.bytesDone();
    const int step = total == 0 ? 0
                                : static_cast<int>(static_cast<double>(std::min(done, total)) /
                                                   static_cast<double>(total) * kProgressSteps);
    dialog.setValue(std::min(step, kProgressSteps - 1));
    dialog.setLabelText(
        QStringLiteral("「%1」を読み込んでいます：%2 行")
            .arg(shownName, QLocale().toString(static_cast<qlonglong>(progress.rows()))));
}

}  // namespace

ReadResult loadWithProgress(QWidget* owner, FileLoader& loader, const std::filesystem::path& path,
                            const Exclusion& exclusion, const QString& shownName,
                            std::chrono::milliseconds delay) {
    SharedProgress progress;
    std::promise<ReadResult> promise;
    std::future<ReadResult> future = promise.get_future();
    QEventLoop loop;
    // The worker hands its result over, then wakes the loop should it run; a wake-up that comes
    // after the loop is gone is dropped with it.
    std::jthread worker([&] {
        try {
            promise.set_value(loader.load(path, exclusion, progress, shownName.toStdString()));
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    const auto done = [&future] {
        return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };

    // A short load is waited for as a plain call would be; a long one shows its progress, and
    // the window goes on painting behind the modal dialog.
    if (future.wait_for(delay) != std::future_status::ready) {
        QProgressDialog dialog(owner);
        dialog.setWindowModality(Qt::WindowModal);
        dialog.setWindowTitle(QStringLiteral("読み込み"));
        dialog.setCancelButtonText(QStringLiteral("キャンセル"));
        dialog.setRange(0, kProgressSteps);
        dialog.setMinimumDuration(0);
        dialog.setAutoClose(false);
        dialog.setAutoReset(false);
        showProgress(dialog, progress, shownName);
        QObject::connect(&dialog, &QProgressDialog::canceled, &dialog,
                         [&progress] { progress.requestStop(); });
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &dialog,
                         [&] { showProgress(dialog, progress, shownName); });
        tick.start(kProgressTick);
        dialog.show();
        while (!done()) {
            loop.exec();
        }
    }
    worker.join();
    return future.get();
}

}  // namespace quelmora
