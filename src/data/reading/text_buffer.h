#pragma once

#include "reading/internals.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace quelmora {

/// A growable run of bytes whose new room is left unfilled, for a file read piece by piece: the
/// bytes are written by the read, so filling them first would be a wasted pass. Room may be kept
/// before the bytes too, for a short text to be put in front of them without moving them.
class TextBuffer {
public:
    [[nodiscard]] char* data() { return m_data.get() + m_front; }
    [[nodiscard]] const char* data() const { return m_data.get() + m_front; }
    [[nodiscard]] std::size_t size() const { return m_size; }
    /// The room from data() on.
    [[nodiscard]] std::size_t capacity() const { return m_capacity - m_front; }
    /// The room before data().
    [[nodiscard]] std::size_t frontRoom() const { return m_front; }
    /// The bytes the buffer takes, the room before data() included.
    [[nodiscard]] std::size_t heldBytes() const { return m_capacity; }
    [[nodiscard]] std::string_view view() const { return {data(), m_size}; }
    [[nodiscard]] std::string_view view(std::size_t from, std::size_t to) const {
        return {data() + from, to - from};
    }

    /// Makes room for at least @p capacity bytes from data() on, keeping the contents; room
    /// grows by half at least, so that growing by a little each time does not copy each time.
    void reserve(std::size_t capacity) {
        if (capacity <= this->capacity()) {
            return;
        }
        if (m_capacity > 0) {
            capacity = std::max(capacity, m_capacity + m_capacity / 2);
        }
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        if (m_size > 0) {
            std::memcpy(grown.get(), data(), m_size);
        }
        m_data = std::move(grown);
        m_capacity = capacity;
        m_front = 0;
    }
    /// Empties the buffer and keeps @p front bytes of room before its start, and at least
    /// @p capacity bytes from there on.
    void clearWithFront(std::size_t front, std::size_t capacity) {
        m_size = 0;
        m_front = 0;
        if (front + capacity > m_capacity) {
            m_data = std::make_unique_for_overwrite<char[]>(front + capacity);
            m_capacity = front + capacity;
        }
        m_front = front;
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
            std::memcpy(data() + at, bytes.data(), bytes.size());
        }
    }
    /// Puts @p bytes before the contents: in the room before them when it is enough, else by
    /// moving both to new room.
    void prepend(std::string_view bytes) {
        if (bytes.empty()) {
            return;
        }
        if (bytes.size() > m_front) {
            const std::size_t capacity = std::max(bytes.size() + m_size, m_capacity);
            auto grown = std::make_unique_for_overwrite<char[]>(capacity);
            std::memcpy(grown.get(), bytes.data(), bytes.size());
            if (m_size > 0) {
                std::memcpy(grown.get() + bytes.size(), data(), m_size);
            }
            m_data = std::move(grown);
            m_capacity = capacity;
            m_front = 0;
        } else {
            m_front -= bytes.size();
            std::memcpy(data(), bytes.data(), bytes.size());
        }
        m_size += bytes.size();
    }
    /// Removes the first @p count bytes.
    void dropFront(std::size_t count) {
        if (count >= m_size) {
            m_size = 0;
            return;
        }
        std::memmove(data(), data() + count, m_size - count);
        m_size -= count;
    }
    /// Gives back the room, for a buffer whose work is done.
    void release() {
        m_data.reset();
        m_size = 0;
        m_capacity = 0;
        m_front = 0;
    }

private:
    std::unique_ptr<char[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    std::size_t m_front = 0;  ///< room before data()
};

}  // namespace quelmora
