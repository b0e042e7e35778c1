#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace quelmora {

/// The size of a large page, and the least buffer that asks for them.
inline constexpr std::size_t kLargePage = std::size_t{2} << 20U;

/// Memory for @p bytes that a drawing sweeps over on every frame: from kLargePage on, on whole
/// large pages that the system is asked to back as such, so that a sweep walks few page
/// tables; below it, as malloc gives it. Throws std::bad_alloc when there is none. freeLarge()
/// gives it back.
[[nodiscard]] void* allocateLarge(std::size_t bytes);
void freeLarge(void* at) noexcept;

/// An allocator of allocateLarge() memory, for the buffers of a drawing.
template <typename T>
class LargePageAllocator {
public:
    using value_type = T;

    LargePageAllocator() = default;
    template <typename U>
    // NOLINTNEXTLINE(google-explicit-constructor): allocators convert implicitly
    LargePageAllocator(const LargePageAllocator<U>& /*other*/) noexcept {}

    [[nodiscard]] T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        return static_cast<T*>(allocateLarge(count * sizeof(T)));
    }
    void deallocate(T* at, std::size_t /*count*/) noexcept { freeLarge(at); }

    template <typename U>
    bool operator==(const LargePageAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

/// A vector on large pages once it is large.
template <typename T>
using LargeVector = std::vector<T, LargePageAllocator<T>>;

}  // namespace quelmora
