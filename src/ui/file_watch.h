#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace quelmora {

/// What a file on disk is at one moment: which file a name leads to and when and how it was last
/// written. Two stamps differ when the file was written, replaced by another (a rename over it)
/// or removed.
struct FileStamp {
    bool exists = false;
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

/// Returns the stamp of the file @p path names now (following a link).
[[nodiscard]] FileStamp fileStamp(const QString& path);

/// Watches one file for changes on disk and tells of them once a burst of them has settled.
/// The file and its folder are watched, so that a save that writes a temporary file and renames
/// it over the watched one (as editors and loggers save) is seen, and the new file watched in
/// turn; a file removed and written again is seen when it comes back. A change is told only when
/// the file's stamp differs from the one last told (or taken by watch()), so that other files
/// changing in the folder tell nothing.
class FileWatch final : public QObject {
    Q_OBJECT

public:
    /// How long changes must rest before they are told, milliseconds.
    static constexpr int kSettleMs = 150;

    explicit FileWatch(QObject* parent = nullptr);

    /// Watches @p path (a name as file_path.h holds it) from its present stamp on; an empty
    /// @p path watches nothing.
    void watch(const QString& path);
    /// Watches nothing.
    void stop() { watch({}); }
    [[nodiscard]] const QString& path() const { return m_path; }

signals:
    /// The watched file is not the one it was when last told: written, replaced or removed.
    void changed();

private:
    void onEvent();
    void onSettled();
    /// Adds the file to the watcher when it exists and is not watched (after a rename over it).
    void rewatchFile();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_path;
    FileStamp m_stamp;
};

}  // namespace quelmora
