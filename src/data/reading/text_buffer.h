#pragma once

#include "reading/internals.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace quelmora {

/// A growable run of bytes whose new room is left unfilled, for a file read piece by piece: the
/// bytes are written by the read, so filling them first would be a wasted pass.
class TextBuffer {
public:
    [[nodiscard]] char* data() { return m_data.get(); }
    [[nodiscard]] const char* data() const { return m_data.get(); }
    [[nodiscard]] std::size_t size() const { return m_size; }
    [[nodiscard]] std::size_t capacity() const { return m_capacity; }
    [[nodiscard]] std::string_view view() const { return {m_data.get(), m_size}; }
    [[nodiscard]] std::string_view view(std::size_t from, std::size_t to) const {
        return {m_data.get() + from, to - from};
    }

    /// Makes room for at least @p capacity bytes, keeping the contents; room grows by half at
    /// least, so that growing by a little each time does not copy each time.
    void reserve(std::size_t capacity) {
        if (capacity <= m_capacity) {
            return;
        }
        if (m_capacity > 0) {
            capacity = std::max(capacity, m_capacity + m_capacity / 2);
        }
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        if (m_size > 0) {
            std::memcpy(grown.get(), m_data.get(), m_size);
        }
        m_data = std::move(grown);
        m_capacity = capacity;
    }
    /// Sets the size; bytes beyond the old size are unspecified until written.
    void resize(std::size_t size) {
        reserve(size);
        m_size = size;
    }
    void append(std::string_view bytes) {
        const std::size_t at = m_size;
        resize(m_size + bytes.size());
        if (!bytes.empty()) {
            std::memcpy(m_data.get() + at, bytes.data(), bytes.size());
        }
    }
    /// Removes the first @p count bytes.
    void dropFront(std::size_t count) {
        if (count >= m_size) {
            m_size = 0;
            return;
        }
        std::memmove(m_data.get(), m_data.get() + count, m_size - count);
        m_size -= count;
    }
    /// Gives back the room, for a buffer whose work is done.
    void release() {
        m_data.reset();
        m_size = 0;
        m_capacity = 0;
    }

private:
    std::unique_ptr<char[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

}  // namespace quelmora
