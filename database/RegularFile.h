#pragma once
// Reading files that may be anything a user names: only a regular file is read. A FIFO, a folder or
// a device is refused before it is opened, so nothing blocks on a FIFO without a writer and no
// device (a serial line, a tape) is touched by merely naming it.
#include <cstdint>
#include <limits>
#include <string>
#include <sys/types.h>
#include <vector>

namespace velmor2
{

// "PATH is not a regular file (it is a FIFO)."
[[nodiscard]] std::string NotRegularFile(const std::string& path, mode_t mode);

// Reads at most `limit` bytes of `path` into `bytes`; `fileSize`, when given, receives the size the
// file has. Empty on success, else a message naming the file and why it cannot be read.
[[nodiscard]] std::string ReadRegularFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                          std::size_t limit = std::numeric_limits<std::size_t>::max(),
                                          std::uint64_t* fileSize = nullptr);

} // namespace velmor2
