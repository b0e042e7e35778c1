#pragma once

#include "reading/internals.h"

// Private to the data set, its tests and its benchmarks: the reader with its working sizes set.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "data/data_reader.h"

namespace quelmora {

/// How a load divides its work. The result never depends on these, only the time and the memory.
struct ReaderOptions {
    unsigned threads = 0;                               ///< threads that parse; 0: usableThreads()
    std::size_t pieceBytes = std::size_t{512} << 10U;   ///< bytes read at a time
    std::size_t segmentBytes = std::size_t{16} << 10U;  ///< least text a thread parses at once
    std::optional<std::uint64_t> availableMemory;       ///< instead of the system's figure
};

/// readPointText with @p options.
[[nodiscard]] ReadResult readPointText(std::string_view bytes, std::string_view fileName,
                                       const Exclusion& exclusion, const ReaderOptions& options);

/// readPointText with @p options, reading an ordinary CSV file when @p columns are chosen.
[[nodiscard]] ReadResult readPointText(std::string_view bytes, std::string_view fileName,
                                       const Exclusion& exclusion, const ReaderOptions& options,
                                       const std::optional<ColumnChoice>& columns);

/// readPointFile with @p options, reading an ordinary CSV file when @p columns are chosen.
[[nodiscard]] ReadResult readPointFile(const std::filesystem::path& path,
                                       const Exclusion& exclusion, FileKinds kinds,
                                       LoadObserver* observer, const ReaderOptions& options,
                                       const std::optional<ColumnChoice>& columns);

/// readPointFile with @p options.
[[nodiscard]] ReadResult readPointFile(const std::filesystem::path& path,
                                       const Exclusion& exclusion, FileKinds kinds,
                                       LoadObserver* observer, const ReaderOptions& options);

}  // namespace quelmora
