#pragma once

#include <chrono>
#include <filesystem>

#include <QString>

#include "data/data_reader.h"

class QWidget;

namespace quelmora {

class FileLoader;

/// How long a load runs before its progress is shown.
inline constexpr std::chrono::milliseconds kProgressDelay{300};

/// Reads @p path with @p loader on a worker thread and returns its result, handed over whole: the
/// caller's state changes on its own thread only. A load that lasts longer than @p delay shows a
/// window-modal progress dialog over @p owner (rows read, percent, and a Cancel button that ends
/// the load as cancelled) while the window goes on painting; @p shownName names the file in it
/// and in the reasons.
[[nodiscard]] ReadResult loadWithProgress(QWidget* owner, FileLoader& loader,
                                          const std::filesystem::path& path,
                                          const Exclusion& exclusion, const QString& shownName,
                                          std::chrono::milliseconds delay = kProgressDelay);

}  // namespace quelmora
