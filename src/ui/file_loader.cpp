/*
 * Both loaders forward to readPointFile and differ only in the kinds of file they let it open.
 * scaledResult takes such a result further, scaling a table that was read.
 */
#include "ui/file_loader.h"

#include <new>
#include <utility>

namespace quelmora {

ReadResult RegularFileLoader::load(const std::filesystem::path& path, const Exclusion& exclusion,
                                   const std::optional<ColumnChoice>& columns,
                                   LoadObserver& observer, const std::string& shownName) {
    return readPointFile(path, exclusion, columns, FileKinds::RegularOnly, &observer, shownName);
}

ReadResult StandardInputLoader::load(const std::filesystem::path& path, const Exclusion& exclusion,
                                     const std::optional<ColumnChoice>& columns,
                                     LoadObserver& observer, const std::string& shownName) {
    return readPointFile(path, exclusion, columns, FileKinds::AnyReadable, &observer, shownName);
}

ReadResult scaledResult(ReadResult loaded, const AxisScaling& scaling,
                        const std::string& shownName) {
    // A failed read skips the scaling, so its own reason reaches the caller.
    if (loaded) {
        // Running out of memory here becomes a ReadError like that of a failed read, so callers
        // have one kind of failure to handle.
        try {
            return applyScaling(std::move(loaded).value(), scaling);
        } catch (const std::bad_alloc&) {
            return ReadError{
                Message{QUELMORA_MESSAGE(
                            "Reason", "ファイル「%1」の行を範囲で選ぶにはメモリーが足りません。"),
                        {shownName}}};
        }
    }
    return loaded;
}

}  // namespace quelmora
