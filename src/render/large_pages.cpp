#include "render/large_pages.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quelmora {

void* allocateLarge(std::size_t bytes) {
    void* at = nullptr;
    if (bytes > static_cast<std::size_t>(-1) - kLargePage) {
        throw std::bad_alloc();
    }
    if (bytes >= kLargePage) {
        const std::size_t whole = ((bytes - 1) / kLargePage + 1) * kLargePage;
        at = std::aligned_alloc(kLargePage, whole);
#if defined(__linux__)
        if (at != nullptr) {
            // A hint: where the system does not follow it, the pages are small ones.
            (void)madvise(at, whole, MADV_HUGEPAGE);
        }
#endif
    } else {
        at = std::malloc(bytes == 0 ? 1 : bytes);
    }
    if (at == nullptr) {
        throw std::bad_alloc();
    }
    return at;
}

void freeLarge(void* at) noexcept {
    std::free(at);
}

}  // namespace quelmora
