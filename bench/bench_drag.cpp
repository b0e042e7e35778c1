// Benchmarks: a left-button drag over the plot of the real window, each mouse move turning the
// view, redrawing every point into the image and repainting the window.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>

#include "ui/failure_reporter.h"
#include "ui/file_chooser.h"
#include "ui/form1.h"
#include "ui/module1.h"

namespace {

using namespace quelmora;

/// The data file is given on the command line, so the open dialog is never asked.
class NoChooser final : public FileChooser {
public:
    void chooseFile(QWidget* /*owner*/, const QStringList& /*filters*/,
                    const QString& /*startFolder*/, Chosen chosen) override {
        chosen({});
    }
};

class QuietReporter final : public FailureReporter {
public:
    void reportFailure(QWidget* /*owner*/, const QString& /*reason*/, Seen seen) override {
        if (seen) {
            seen();
        }
    }
};

/// Writes @p rows points spread over the whole cube (no coordinate 0, so every row is kept).
bool writePoints(const QString& path, int rows) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    std::mt19937 random(11U);
    std::uniform_int_distribution<int> tenths(1, 1000);
    QByteArray text = "Drag,x,y,z\n";
    for (int i = 1; i <= rows; ++i) {
        text += "p" + QByteArray::number(i);
        for (int axis = 0; axis < 3; ++axis) {
            text += ',' + QByteArray::number(tenths(random) / 10.0);
        }
        text += '\n';
    }
    return file.write(text) == text.size();
}

void sendMove(QWidget* plot, QPointF plotPosition, Qt::MouseButtons buttons) {
    const QPointF local = plotPosition + QPointF(plot->contentsRect().topLeft());
    QMouseEvent move(QEvent::MouseMove, local, plot->mapToGlobal(local), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(plot, &move);
}

void BM_DragMove(benchmark::State& state) {
    const auto rows = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("drag.csv"));
    if (!folder.isValid() || !writePoints(path, rows)) {
        state.SkipWithError("cannot write the data file");
        return;
    }
    Module1 module;
    NoChooser chooser;
    QuietReporter reporter;
    Form1 form(module.CurrentFile, chooser, reporter);
    StartOptions options;
    options.file = path;
    form.runLoadSequence(options);
    while (form.loadState() == WindowLoad::State::Loading) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (form.table().Count != rows) {
        state.SkipWithError("cannot load the data file");
        return;
    }
    form.show();
    for (int i = 0; i < 1000 && !form.windowHandle()->isExposed(); ++i) {
        QCoreApplication::processEvents();
    }
    QWidget* plot = form.findChild<QWidget*>(QStringLiteral("Picture1"));

    // Back and forth, so that every move turns the view by 10 and 5 degrees.
    const std::array<QPointF, 2> ends{QPointF(300, 200), QPointF(310, 205)};
    sendMove(plot, ends[0], Qt::NoButton);
    std::vector<double> milliseconds;
    std::size_t next = 1;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        const auto start = std::chrono::steady_clock::now();
        sendMove(plot, ends.at(next), Qt::LeftButton);
        plot->repaint();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        next = 1 - next;
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] =
        milliseconds.empty() ? 0.0 : milliseconds[milliseconds.size() / 2];
    state.counters["points"] = form.table().Count;
}

}  // namespace

BENCHMARK(BM_DragMove)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(4000000)
    ->Arg(10000000)
    ->Unit(benchmark::kMillisecond);
