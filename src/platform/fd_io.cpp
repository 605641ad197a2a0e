/*
 * Loops POSIX read and write until the whole count has moved, retrying calls interrupted by a
 * signal (EINTR) and resuming after partial transfers.
 */
#include "platform/fd_io.h"

#include <unistd.h>

#include <cerrno>

namespace lambert {

bool WriteAll(int fd, const void* bytes, std::size_t size) {
    const char* p = static_cast<const char*>(bytes);
    while (size > 0) {
        ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes also counts as failure, so the loop cannot spin forever.
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::size_t ReadUpTo(int fd, void* bytes, std::size_t size) {
    char* p = static_cast<char*>(bytes);
    std::size_t got = 0;
    while (got < size) {
        ssize_t n = read(fd, p + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

}  // namespace lambert
