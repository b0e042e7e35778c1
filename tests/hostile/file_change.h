#pragma once

// A change made to a data file while it loads, as the hostile tests describe it:
//   truncate:N         cut to N bytes
//   write:OFFSET:TEXT  TEXT written over the bytes at OFFSET
//   append:TEXT        TEXT added at the end
//   none               nothing

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace quelmora {

inline void writeIntoFile(const char* path, off_t offset, std::string_view text, int flags) {
    const int descriptor =
        ::open(path, O_WRONLY | flags);  // NOLINT(cppcoreguidelines-pro-type-vararg)
    if (descriptor < 0) {
        return;
    }
    const ssize_t written = (flags & O_APPEND) != 0
                                ? ::write(descriptor, text.data(), text.size())
                                : ::pwrite(descriptor, text.data(), text.size(), offset);
    static_cast<void>(written);
    ::close(descriptor);
}

/// Changes the file at @p path as @p how says.
inline void changeFile(const char* path, std::string_view how) {
    if (how.starts_with("truncate:")) {
        static_cast<void>(::truncate(path, std::stoll(std::string(how.substr(9)))));
    } else if (how.starts_with("write:")) {
        const std::size_t colon = how.find(':', 6);
        writeIntoFile(path, std::stoll(std::string(how.substr(6, colon - 6))),
                      how.substr(colon + 1), 0);
    } else if (how.starts_with("append:")) {
        writeIntoFile(path, 0, how.substr(7), O_APPEND);
    }
}

}  // namespace quelmora
