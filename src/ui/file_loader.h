#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/axis_scales.h"
#include "data/data_reader.h"

namespace quelmora {

/// Reads the window's data files. Replaceable so that tests can hold a load at a chosen moment.
class FileLoader {
public:
    virtual ~FileLoader() = default;

    /// Reads the data file at @p path into a fresh table, telling @p observer of the progress and
    /// stopping when it asks to; the reasons name the file @p shownName (UTF-8). With @p columns,
    /// the file is an ordinary CSV file of which they make the points. Runs on a worker thread.
    [[nodiscard]] virtual ReadResult load(const std::filesystem::path& path,
                                          const Exclusion& exclusion,
                                          const std::optional<ColumnChoice>& columns,
                                          LoadObserver& observer, const std::string& shownName) = 0;

protected:
    FileLoader() = default;
    FileLoader(const FileLoader&) = default;
    FileLoader& operator=(const FileLoader&) = default;
};

/// The loader of a normal run: regular files only, so that a named pipe or a device never
/// holds the window.
class RegularFileLoader final : public FileLoader {
public:
    [[nodiscard]] ReadResult load(const std::filesystem::path& path, const Exclusion& exclusion,
                                  const std::optional<ColumnChoice>& columns,
                                  LoadObserver& observer, const std::string& shownName) override;
};

/// The loader of the standard input, read once at start when FILE is "-": pipes and devices
/// too, as --render reads them.
class StandardInputLoader final : public FileLoader {
public:
    [[nodiscard]] ReadResult load(const std::filesystem::path& path, const Exclusion& exclusion,
                                  const std::optional<ColumnChoice>& columns,
                                  LoadObserver& observer, const std::string& shownName) override;
};

/// Scales what a loader read (applyScaling), on the loading thread, so that the rows a base-10
/// axis or a fixed range drops are gone before the window takes the table. A table too large to
/// scale in the memory left is refused with a reason naming the file @p shownName.
[[nodiscard]] ReadResult scaledResult(ReadResult loaded, const AxisScaling& scaling,
                                      const std::string& shownName);

}  // namespace quelmora
