/*
 * Delivers a load's bytes in pieces, from memory or from an open descriptor, through the same read
 * contract. Opening classifies the file from its descriptor and, for a regular file, records the
 * size and modification time that changedSinceOpened() later compares with a fresh fstat. Each
 * descriptor has one owner, which closes it on destruction.
 */
#include "reading/file_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quelmora {

std::int64_t MemorySource::read(char* buffer, std::size_t size) {
    // With 10 bytes held and reads of 4, the counts are 4, 4, 2 and then 0, which marks the end.
    const std::size_t count = std::min(size, m_bytes.size() - m_offset);
    // An empty view may have a null data(), which memcpy must not be given even for zero bytes.
    if (count > 0) {
        std::memcpy(buffer, m_bytes.data() + m_offset, count);
    }
    m_offset += count;
    return static_cast<std::int64_t>(count);
}

FileSource::FileSource(FileSource&& other) noexcept
    : m_descriptor(other.m_descriptor),
      m_size(other.m_size),
      m_modifiedSeconds(other.m_modifiedSeconds),
      m_modifiedNanoseconds(other.m_modifiedNanoseconds) {
    // -1 marks the moved-from source as owning nothing, so its destructor does not close the
    // descriptor a second time.
    other.m_descriptor = -1;
}

FileSource::~FileSource() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

std::int64_t FileSource::read(char* buffer, std::size_t size) {
    while (true) {
        const ssize_t count = ::read(m_descriptor, buffer, size);
        if (count >= 0) {
            return count;
        }
        // A signal that interrupts the read before any byte arrives is no failure; the read is
        // tried again.
        if (errno != EINTR) {
            return -1;
        }
    }
}

bool FileSource::changedSinceOpened() const {
    if (!m_size) {
        return false;  // a pipe or a device has no size to compare
    }
    struct stat status {};
    // A file whose status cannot be had counts as changed.
    if (::fstat(m_descriptor, &status) != 0) {
        return true;
    }
    return static_cast<std::uint64_t>(status.st_size) != *m_size ||
           status.st_mtim.tv_sec != m_modifiedSeconds ||
           status.st_mtim.tv_nsec != m_modifiedNanoseconds;
}

std::variant<FileSource, OpenFailure> FileOpener::open(const std::filesystem::path& path,
                                                       FileKinds kinds) {
    const bool regularOnly = kinds == FileKinds::RegularOnly;
    int flags = O_RDONLY | O_CLOEXEC;
    if (regularOnly) {
        // Without this flag, opening a pipe for reading blocks until a writer appears.
        flags |= O_NONBLOCK;
    }
    const int descriptor =
        ::open(path.c_str(), flags);  // NOLINT(cppcoreguidelines-pro-type-vararg)
    if (descriptor < 0) {
        switch (errno) {
            case ENOENT:
            case ENOTDIR:
                return OpenFailure::NotFound;
            case ENAMETOOLONG:
                return OpenFailure::NameTooLong;
            default:
                return OpenFailure::Unreadable;
        }
    }
    // From here the source owns the descriptor and closes it on every path.
    FileSource source(descriptor);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        return OpenFailure::Unreadable;
    }
    // A read-only open succeeds on a directory, so folders are told apart only here.
    if (S_ISDIR(status.st_mode)) {
        return OpenFailure::Folder;
    }
    const bool regular = S_ISREG(status.st_mode);
    if (regularOnly && !regular) {
        return OpenFailure::NotRegular;
    }
    if (regular) {
        source.m_size = static_cast<std::uint64_t>(status.st_size);
        source.m_modifiedSeconds = status.st_mtim.tv_sec;
        source.m_modifiedNanoseconds = status.st_mtim.tv_nsec;
        if (regularOnly) {
            // A regular file's reads never wait; the flag only kept the open from waiting.
            ::fcntl(descriptor, F_SETFL, O_RDONLY);  // NOLINT(cppcoreguidelines-pro-type-vararg)
        }
        ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    // The move into the variant leaves the local source with -1, so the descriptor stays open for
    // the caller.
    return source;
}

}  // namespace quelmora
