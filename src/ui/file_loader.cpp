#include "ui/file_loader.h"

namespace quelmora {

ReadResult RegularFileLoader::load(const std::filesystem::path& path, const Exclusion& exclusion,
                                   LoadObserver& observer, const std::string& shownName) {
    return readPointFile(path, exclusion, FileKinds::RegularOnly, &observer, shownName);
}

}  // namespace quelmora
