// Times the real window on a data file of any size, as a user meets it: the load to the first
// drawn frame, a left-button drag whose every move turns the view and repaints the window, the
// frame drawn as the button is let go, and a reload (F5); with the peak memory after each. For
// files the benchmark binary cannot make in memory, a hundred million rows among them.
// Usage: quelmora_window_drag FILE [MOVES]   (bench/window-drag.sh runs it under Xvfb)

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

#include "ui/failure_reporter.h"
#include "ui/file_chooser.h"
#include "ui/form1.h"
#include "ui/module1.h"

namespace {

using namespace quelmora;
using Clock = std::chrono::steady_clock;

/// The data file is given on the command line, so the open dialog is never asked.
class NoChooser final : public FileChooser {
public:
    void chooseFile(QWidget* /*owner*/, const QStringList& /*filters*/,
                    const QString& /*startFolder*/, Chosen chosen) override {
        chosen({});
    }
};

/// Prints why a file could not be loaded.
class PrintingReporter final : public FailureReporter {
public:
    void reportFailure(QWidget* /*owner*/, const QString& reason, Seen seen) override {
        std::fprintf(stderr, "window-drag: %s\n", qPrintable(reason));
        if (seen) {
            seen();
        }
    }
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The peak resident memory of this process so far, MiB.
double peakMebibytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

void sendMouse(QWidget* plot, QEvent::Type type, QPointF plotPosition, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    const QPointF local = plotPosition + QPointF(plot->contentsRect().topLeft());
    QMouseEvent event(type, local, plot->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(plot, &event);
}

/// Runs the event loop until the window's load has ended.
void waitForLoad(const Form1& form) {
    while (form.loadState() == WindowLoad::State::Loading) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fputs("usage: quelmora_window_drag FILE [MOVES]\n", stderr);
        return 2;
    }
    const int moves = argc > 2 ? std::max(std::stoi(argv[2]), 1) : 100;

    Module1 module;
    NoChooser chooser;
    PrintingReporter reporter;
    Form1 form(module.CurrentFile, chooser, reporter);
    StartOptions options;
    options.file = QString::fromLocal8Bit(argv[1]);
    const Clock::time_point loadStart = Clock::now();
    form.runLoadSequence(options);
    waitForLoad(form);
    const double loadMilliseconds = millisecondsSince(loadStart);
    if (form.table().Count < 1) {
        return 1;
    }
    form.show();
    while (!form.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    std::printf("window-drag: %d points, %.0f ms to the first frame, peak %.0f MiB\n",
                form.table().Count, loadMilliseconds, peakMebibytes());

    // Back and forth, so that every move turns the view by 10 and 5 degrees.
    QWidget* plot = form.findChild<QWidget*>(QStringLiteral("Picture1"));
    const std::array<QPointF, 2> ends{QPointF(300, 200), QPointF(310, 205)};
    sendMouse(plot, QEvent::MouseMove, ends[0], Qt::NoButton, Qt::NoButton);
    sendMouse(plot, QEvent::MouseButtonPress, ends[0], Qt::LeftButton, Qt::LeftButton);
    std::vector<double> times;
    for (int move = 0; move < moves; ++move) {
        const Clock::time_point start = Clock::now();
        sendMouse(plot, QEvent::MouseMove, ends.at(static_cast<std::size_t>((move + 1) % 2)),
                  Qt::NoButton, Qt::LeftButton);
        plot->repaint();
        times.push_back(millisecondsSince(start));
    }
    const bool subset = form.showsDragSubset();
    const Clock::time_point releaseStart = Clock::now();
    sendMouse(plot, QEvent::MouseButtonRelease, ends.at(static_cast<std::size_t>(moves % 2)),
              Qt::LeftButton, Qt::NoButton);
    plot->repaint();
    const double releaseMilliseconds = millisecondsSince(releaseStart);
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("window-drag: %d moves%s: median %.1f ms (%.0f a second), slowest %.1f ms\n", moves,
                subset ? " over the drag's part of the points" : "", median, 1000.0 / median,
                times.back());
    std::printf("window-drag: release frame %.0f ms, peak %.0f MiB\n", releaseMilliseconds,
                peakMebibytes());

    const Clock::time_point reloadStart = Clock::now();
    form.runCommand(commandOfKind(CommandKind::Reload));
    waitForLoad(form);
    std::printf("window-drag: reload to its frame %.0f ms, peak %.0f MiB\n",
                millisecondsSince(reloadStart), peakMebibytes());
    return 0;
}
