#pragma once
// Whole reads and writes on a file descriptor, through short transfers and interrupted calls.
#include <cstddef>

namespace lambert {

// Writes all size bytes; false on an error (what came before it has been written).
bool WriteAll(int fd, const void* bytes, std::size_t size);

// Reads up to size bytes, stopping early only at the end of the file or an error; the count read.
std::size_t ReadUpTo(int fd, void* bytes, std::size_t size);

}  // namespace lambert
