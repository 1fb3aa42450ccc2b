#pragma once
// Reading files that may be anything a user names: only a regular file is read. A FIFO, a folder or
// a device is refused before it is opened, so nothing blocks on a FIFO without a writer and no
// device (a serial line, a tape) is touched by merely naming it.
#include "database/model/DocResult.h"

#include <cstdint>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace velmor2
{

// "PATH is not a regular file (it is a FIFO)."
[[nodiscard]] std::string NotRegularFile(const std::string& path, mode_t mode);

// Reads at most `limit` bytes of `path` into `bytes`; `fileSize`, when given, receives the size the
// file has. Refused with a message naming the file and why it cannot be read.
[[nodiscard]] DocResult ReadRegularFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                        std::size_t limit = std::numeric_limits<std::size_t>::max(),
                                        std::uint64_t* fileSize = nullptr);

// What a file was when it was read or written, so that a later look can tell whether something
// else has written it since: another program, another editor, a copy put in its place.
struct FileStamp
{
    bool exists = false;
    bool regular = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0; // since the epoch
    std::uint32_t crc = 0;       // of all its bytes; 0 for a file that could not be read

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file `path` names now (through links); `exists` false when there is none.
[[nodiscard]] FileStamp StampOf(const std::string& path);
// The stamp of an open regular file whose bytes are `crc`.
[[nodiscard]] FileStamp StampOf(const struct stat& st, std::uint32_t crc);

// Whether two names lead to one file: the same device and inode through any links, or for a name
// that is not there, the same place once links, "." and ".." are resolved.
[[nodiscard]] bool SameFile(const std::string& a, const std::string& b);

} // namespace velmor2
