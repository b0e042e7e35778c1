#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "data/exclusion.h"
#include "data/point_table.h"

namespace quelmora {

/// Why a load failed: one line in Japanese naming the file (and the line where it applies).
struct ReadError {
    std::string message;
};

using ReadResult = std::variant<PointTable, ReadError>;

/// Which files a load opens. A named pipe or a device blocks until a writer sends data or ends,
/// which a window must not wait for; a command line may read one (`<(command)`).
enum class FileKinds {
    AnyReadable,  ///< regular files, pipes and devices
    RegularOnly,  ///< regular files only; anything else is refused with a reason
};

/// Reads a whole data file from @p bytes into a fresh table: header, kept rows, bounds,
/// normalised coordinates, decorated axis names and the date-label decision. @p fileName names
/// the file in error messages. Never returns a half-read table.
[[nodiscard]] ReadResult readPointText(std::string_view bytes, std::string_view fileName,
                                       const Exclusion& exclusion);

/// Reads the data file at @p path; see readPointText.
[[nodiscard]] ReadResult readPointFile(const std::filesystem::path& path,
                                       const Exclusion& exclusion,
                                       FileKinds kinds = FileKinds::AnyReadable);

/// Loads the data file at @p path into @p table: on success the table takes the new data and
/// keeps its labels and nullopt is returned; on failure the table is untouched and the reason is
/// returned.
[[nodiscard]] std::optional<ReadError> loadPointFile(PointTable& table,
                                                     const std::filesystem::path& path,
                                                     const Exclusion& exclusion,
                                                     FileKinds kinds = FileKinds::AnyReadable);

}  // namespace quelmora
