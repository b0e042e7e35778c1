/*
 * Takes stamps of a file and turns bursts of watcher signals into one changed() for the path held
 * in m_path. watch() records a first stamp, file and folder events restart the m_settle timer, and
 * when it runs out the stamp is taken again and compared with the last one told.
 */
#include "ui/file_watch.h"

#include <sys/stat.h>

#include <QFileInfo>
#include <QStringList>

#include "ui/file_path.h"

namespace quelmora {

namespace {

constexpr long long kNsPerSecond = 1'000'000'000LL;

[[nodiscard]] long long nanoseconds(const timespec& time) {
    return (static_cast<long long>(time.tv_sec) * kNsPerSecond) + time.tv_nsec;
}

}  // namespace

FileStamp fileStamp(const QString& path) {
    struct stat status {};
    // An empty path and a failed stat both give the default stamp, so a missing file equals itself
    // and its removal is told once.
    if (path.isEmpty() || ::stat(fileNameBytes(path).constData(), &status) != 0) {
        return {};
    }
    return {true,
            static_cast<unsigned long long>(status.st_dev),
            static_cast<unsigned long long>(status.st_ino),
            static_cast<long long>(status.st_size),
            nanoseconds(status.st_mtim),
            nanoseconds(status.st_ctim)};
}

FileWatch::FileWatch(QObject* parent) : QObject(parent) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &FileWatch::onSettled);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &FileWatch::onEvent);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatch::onEvent);
}

void FileWatch::watch(const QString& path) {
    m_settle.stop();
    if (const QStringList watched = m_watcher.files() + m_watcher.directories();
        !watched.isEmpty()) {
        m_watcher.removePaths(watched);
    }
    m_path = path;
    m_stamp = fileStamp(path);
    if (path.isEmpty()) {
        return;
    }
    const QString folder = QFileInfo(path).absolutePath();
    m_watcher.addPath(folder);
    rewatchFile();
}

void FileWatch::rewatchFile() {
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path)) {
        m_watcher.addPath(m_path);
    }
}

void FileWatch::onEvent() {
    if (m_path.isEmpty()) {
        return;
    }
    // A rename over the file or its removal ends the watch of its name: the name is watched
    // again as soon as a file holds it.
    rewatchFile();
    // Starting a running timer begins its interval anew: events 100 ms apart keep putting the
    // comparison off.
    m_settle.start();
}

void FileWatch::onSettled() {
    rewatchFile();
    const FileStamp now = fileStamp(m_path);
    if (now == m_stamp) {
        return;
    }
    // Stored before the signal, so that a slot calling watch() keeps the stamp taken there.
    m_stamp = now;
    emit changed();
}

}  // namespace quelmora
