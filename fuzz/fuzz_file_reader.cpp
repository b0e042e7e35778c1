// Writes arbitrary bytes to a real file and reads it through the file-reading functions, as the
// window and the command line do, stopping at the first broken promise: a crash, a sanitizer
// report, or a result that brokenFilePromise rejects.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "reader_promises.h"

namespace {

// The file every input is written to, in a folder of its own made once per run.
std::filesystem::path inputFile() {
    static const std::filesystem::path file = [] {
        std::string folder =
            (std::filesystem::temp_directory_path() / "quelmora-fuzz-XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        return std::filesystem::path(folder) / std::string(quelmora::kCheckedFileName);
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string broken = quelmora::brokenFilePromise(bytes, inputFile());
    if (!broken.empty()) {
        std::fprintf(stderr, "broken promise: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
