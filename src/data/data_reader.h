#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <optional>

#include "data/column_choice.h"
#include "data/exclusion.h"
#include "data/message.h"
#include "data/point_table.h"
#include "data/result.h"

namespace quelmora {

/// Whether a load failed or was called off.
enum class ReadErrorKind {
    Failed,     ///< the file cannot be read as a data file
    Cancelled,  ///< the observer asked the load to stop
};

/// The columns of a file whose lines regularly hold another number of items than four, for a
/// choice of them: the names its header line gives them, and which of them its first row holds
/// numbers in.
struct OfferedColumns {
    std::vector<std::string> names;
    std::vector<bool> numeric;
};

/// Why a load did not give a table: one line naming the file (and the line where it applies).
struct ReadError {
    /// The reason, to be translated by the interface.
    Message reason;
    ReadErrorKind kind = ReadErrorKind::Failed;
    /// The columns to choose from, when the file's lines hold another number of items than four.
    std::optional<OfferedColumns> columns = std::nullopt;

    /// Returns the reason in the original interface's language, Japanese.
    [[nodiscard]] std::string message() const { return reason.text(); }
};

/// A read data file: its table, or why there is none.
using ReadResult = Result<PointTable, ReadError>;

/// Which files a load opens. A named pipe or a device blocks until a writer sends data or ends,
/// which a window must not wait for; a command line may read one (`<(command)`).
enum class FileKinds {
    AnyReadable,  ///< regular files, pipes and devices
    RegularOnly,  ///< regular files only; anything else is refused with a reason
};

/// Told of a load's progress and asked whether to stop; called on the loading thread only.
class LoadObserver {
public:
    virtual ~LoadObserver() = default;
    /// @p bytesDone of @p bytesTotal (0 when unknown) are read and parsed; @p rows data rows.
    virtual void progressed(std::uint64_t bytesDone, std::uint64_t bytesTotal,
                            std::int64_t rows) = 0;
    /// Polled between pieces of work; true ends the load as cancelled.
    [[nodiscard]] virtual bool stopRequested() = 0;
};

/// Reads a whole data file from @p bytes into a fresh table: header, kept rows, bounds,
/// normalised coordinates, decorated axis names and the date-label decision. @p fileName names
/// the file in error messages. Never returns a half-read table.
[[nodiscard]] ReadResult readPointText(std::string_view bytes, std::string_view fileName,
                                       const Exclusion& exclusion);

/// Reads @p bytes as an ordinary CSV file of which @p columns make the points; see readPointText
/// and ColumnChoice.
[[nodiscard]] ReadResult readPointText(std::string_view bytes, std::string_view fileName,
                                       const Exclusion& exclusion, const ColumnChoice& columns);

/// Reads the data file at @p path; see readPointText. The file is read in pieces, so memory holds
/// the table and a piece of the file, not the whole file; a file whose table would not fit in
/// the memory the system has available is refused. Safe to run on any thread; @p observer, if
/// given, is told of the progress and may stop the load.
[[nodiscard]] ReadResult readPointFile(const std::filesystem::path& path,
                                       const Exclusion& exclusion,
                                       FileKinds kinds = FileKinds::AnyReadable,
                                       LoadObserver* observer = nullptr);

/// As readPointFile, naming the file @p shownName in the reasons rather than by its path (the
/// window names a file by its base name).
[[nodiscard]] ReadResult readPointFile(const std::filesystem::path& path,
                                       const Exclusion& exclusion, FileKinds kinds,
                                       LoadObserver* observer, std::string_view shownName);

/// As readPointFile naming the file @p shownName; with @p columns, the file is read as an
/// ordinary CSV file of which they make the points.
[[nodiscard]] ReadResult readPointFile(const std::filesystem::path& path,
                                       const Exclusion& exclusion,
                                       const std::optional<ColumnChoice>& columns, FileKinds kinds,
                                       LoadObserver* observer, std::string_view shownName);

/// Loads the data file at @p path into @p table: on success the table takes the new data and
/// keeps its labels; on failure or when cancelled the table is untouched and the result holds
/// the reason.
[[nodiscard]] Result<void, ReadError> loadPointFile(PointTable& table,
                                                    const std::filesystem::path& path,
                                                    const Exclusion& exclusion,
                                                    FileKinds kinds = FileKinds::AnyReadable,
                                                    LoadObserver* observer = nullptr);

}  // namespace quelmora
