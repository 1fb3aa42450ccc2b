#pragma once
// Writes a whole file so that the target is either left as it was or replaced by the complete new
// contents: the bytes go to a temporary file in the target's folder, which is flushed to disk and
// only then renamed over the target.
//
// - A symbolic link is followed to the file it names, which is replaced; the link stays.
// - A file with more than one hard link is refused: a new file in its place would leave the other
//   names with the old contents.
// - Anything but a regular file (a FIFO, a device, a folder) is refused.
// - The replacement keeps the old file's permissions (and its owner, where allowed).
// - SIGINT, SIGTERM and SIGHUP during a save remove its temporary file; temporary files of the
//   same target that a killed save left behind are removed by the next save once they are a
//   minute old.
#include <cstdint>
#include <span>
#include <string>

namespace velmor2
{

// Empty on success, else a message naming the file and what went wrong.
[[nodiscard]] std::string WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// The tests of a save without replacing anything: the target is absent or a regular file with one
// link, and its folder takes a new file. Empty when a save can go ahead, else why it cannot.
[[nodiscard]] std::string CheckSaveTarget(const std::string& path);

} // namespace velmor2
