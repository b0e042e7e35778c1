#pragma once

#include "reading/internals.h"

// Private to the data set: where the bytes of a load come from.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

#include "data/data_reader.h"

namespace quelmora {

/// The bytes of a data file, read from the start in pieces.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    /// Reads up to @p size bytes into @p buffer; returns the count read, 0 at the end, or -1
    /// when reading fails.
    [[nodiscard]] virtual std::int64_t read(char* buffer, std::size_t size) = 0;
    /// Returns the size when it is known before reading (a regular file's).
    [[nodiscard]] virtual std::optional<std::uint64_t> size() const = 0;
    /// Returns whether the bytes were changed since the source was opened, as far as it can
    /// tell: a regular file whose size or modification time is no longer the one it had then.
    [[nodiscard]] virtual bool changedSinceOpened() const { return false; }
};

/// Bytes held in memory.
class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : m_bytes(bytes) {}
    [[nodiscard]] std::int64_t read(char* buffer, std::size_t size) override;
    [[nodiscard]] std::optional<std::uint64_t> size() const override { return m_bytes.size(); }

private:
    std::string_view m_bytes;
    std::size_t m_offset = 0;
};

/// An open file, closed when the source goes.
class FileSource final : public ByteSource {
public:
    FileSource(FileSource&& other) noexcept;
    FileSource& operator=(FileSource&&) = delete;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    ~FileSource() override;

    [[nodiscard]] std::int64_t read(char* buffer, std::size_t size) override;
    [[nodiscard]] std::optional<std::uint64_t> size() const override { return m_size; }
    [[nodiscard]] bool changedSinceOpened() const override;

private:
    friend class FileOpener;
    explicit FileSource(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor;
    std::optional<std::uint64_t> m_size;  ///< a regular file's size when it was opened
    std::int64_t m_modifiedSeconds = 0;   ///< and its modification time then
    std::int64_t m_modifiedNanoseconds = 0;
};

/// Why a file was not opened.
enum class OpenFailure {
    NotFound,
    Folder,
    NotRegular,   ///< a pipe or a device where only regular files are taken
    NameTooLong,  ///< the path, or a name in it, is longer than the system allows
    Unreadable,
};

/// Opens the file at @p path for reading. With FileKinds::RegularOnly the open does not wait
/// (a named pipe without a writer would hold it) and the opened file's own type is checked, so a
/// pipe put in the file's place between a check and the open is refused as well.
class FileOpener {
public:
    [[nodiscard]] static std::variant<FileSource, OpenFailure> open(
        const std::filesystem::path& path, FileKinds kinds);
};

}  // namespace quelmora
