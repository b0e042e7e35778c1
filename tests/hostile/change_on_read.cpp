// Preloaded into the real program by the hostile tests: once the program has read from the file
// named by QUELMORA_CHANGE_FILE, that file is changed as QUELMORA_CHANGE_HOW says (see
// file_change.h), so that it changes while it loads, at the same place in every run.

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <string_view>

#include "file_change.h"

namespace {

using ReadFunction = ssize_t (*)(int, void*, size_t);

std::atomic<bool> g_changed{false};

bool namesTheFile(int descriptor, const char* path) {
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    std::string target(4096, '\0');
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    return length > 0 && std::string_view(target.data(), static_cast<std::size_t>(length)) == path;
}

}  // namespace

extern "C" ssize_t read(int descriptor, void* buffer, size_t size) {
    static const auto realRead = reinterpret_cast<ReadFunction>(::dlsym(RTLD_NEXT, "read"));
    const ssize_t count = realRead(descriptor, buffer, size);
    const char* path = std::getenv("QUELMORA_CHANGE_FILE");
    const char* how = std::getenv("QUELMORA_CHANGE_HOW");
    if (count > 0 && path != nullptr && how != nullptr && !g_changed.load() &&
        namesTheFile(descriptor, path) && !g_changed.exchange(true)) {
        quelmora::changeFile(path, how);
    }
    return count;
}
