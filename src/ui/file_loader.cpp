#include "ui/file_loader.h"

#include <new>
#include <utility>
#include <variant>

namespace quelmora {

ReadResult RegularFileLoader::load(const std::filesystem::path& path, const Exclusion& exclusion,
                                   LoadObserver& observer, const std::string& shownName) {
    return readPointFile(path, exclusion, FileKinds::RegularOnly, &observer, shownName);
}

ReadResult ScaledFileLoader::load(const std::filesystem::path& path, const Exclusion& exclusion,
                                  LoadObserver& observer, const std::string& shownName) {
    ReadResult result = m_loader.load(path, exclusion, observer, shownName);
    if (auto* table = std::get_if<PointTable>(&result); table != nullptr) {
        try {
            return applyScaling(std::move(*table), m_scaling);
        } catch (const std::bad_alloc&) {
            return ReadError{"ファイル「" + shownName +
                             "」の行を範囲で選ぶにはメモリーが足りません。"};
        }
    }
    return result;
}

}  // namespace quelmora
