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
// - With a backup asked for, the file replaced is kept as PATH.bak; a backup that cannot be made
//   stops the save.
// - Before the rename the temporary file is read back from the disk and compared byte for byte
//   with what was meant: a disk that lied (a byte changed, the file cut short by a full disk that
//   said it had room) keeps the old file and says so.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace velmor2
{

struct SaveOptions
{
    // The file the save replaces stays beside it as PATH.bak (an older .bak goes). It is the same
    // file under a second name where the folder allows hard links, else a copy.
    bool keepBackup = false;
    // Judges the bytes read back, once they equal those meant, as their reader would (the editor
    // opens an .ird file): empty when they are fine, else why they are not.
    std::function<std::string(std::span<const std::uint8_t>)> judge = {};
    // False only to measure what reading back costs.
    bool readBack = true;
};

// Empty on success, else a message naming the file and what went wrong.
[[nodiscard]] std::string WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                              const SaveOptions& options = {});

// The tests of a save without replacing anything: the target is absent or a regular file with one
// link, and its folder takes a new file. Empty when a save can go ahead, else why it cannot.
[[nodiscard]] std::string CheckSaveTarget(const std::string& path);

} // namespace velmor2
