/*
 * Shares numbered parts of a job between pool threads and the caller, which a latch holds until
 * the pooled parts end.
 */
#include "render/parallel_parts.h"

#include <algorithm>
#include <latch>

#include <QThread>
#include <QThreadPool>

namespace quelmora {

namespace {

constexpr int kMostThreads = 4;

}  // namespace

int drawingThreads() {
    return std::clamp(QThread::idealThreadCount(), 1, kMostThreads);
}

void runParts(int parts, const std::function<void(int part)>& task) {
    if (parts <= 1) {
        if (parts == 1) {
            task(0);
        }
        return;
    }
    std::latch done(parts - 1);
    QThreadPool* pool = QThreadPool::globalInstance();
    for (int part = 1; part < parts; ++part) {
        // Task and latch are captured by reference, so this frame must outlast each run, hence the
        // wait below; part is copied because the loop changes it.
        const auto run = [&task, &done, part] {
            task(part);
            done.count_down();
        };
        if (!pool->tryStart(run)) {
            run();
        }
    }
    task(0);
    done.wait();
}

}  // namespace quelmora
