#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace quelmora {

/// An allocator that leaves the elements a vector grows by unset, for columns that are written
/// as soon as they grow: setting them first would be a wasted pass over memory.
template <typename Element>
class UnsetAllocator : public std::allocator<Element> {
public:
    template <typename Other>
    struct rebind {
        using other = UnsetAllocator<Other>;
    };

    UnsetAllocator() noexcept = default;
    template <typename Other>
    explicit UnsetAllocator(const UnsetAllocator<Other>& /*other*/) noexcept {}

    template <typename Other>
    void construct(Other* place) noexcept(std::is_nothrow_default_constructible_v<Other>) {
        ::new (static_cast<void*>(place)) Other;
    }
    template <typename Other, typename... Arguments>
    void construct(Other* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) Other(std::forward<Arguments>(arguments)...);
    }
};

/// A column of a table: a vector whose growth by resize() leaves the new elements unset.
template <typename Element>
using Column = std::vector<Element, UnsetAllocator<Element>>;

}  // namespace quelmora
