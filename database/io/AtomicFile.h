#pragma once
// Writes a whole file so that the target is either left as it was or replaced by the complete new
// contents: the bytes go to a temporary file in the target's folder, which is flushed to disk and
// only then renamed over the target.
//
// - A symbolic link is followed to the file it names, which is replaced; the link stays. In a
//   folder everyone may write to that has the sticky bit (/tmp), a link is followed only when it
//   belongs to the user saving or to the folder's owner, as the kernel's protected-symlinks rule
//   has it: any other link there may have been put by another user to redirect the save, and is
//   refused with the reason. This holds for a link that names nothing yet, and for every link on
//   the way to the file.
// - A file with more than one hard link is refused, naming the other links: a new file in its
//   place would leave the other names with the old contents. The one exception is PATH.bak, the
//   backup a save interrupted between making it and the rename leaves as the second link.
// - Anything but a regular file (a FIFO, a device, a folder) is refused.
// - The temporary file is made readable by the user alone (or as strictly as the old file, where
//   that is stricter) and given the old file's permissions (and its owner, where allowed), or a
//   new file's, only once every byte is written, so nobody reads a private file while it is saved.
// - SIGINT, SIGTERM and SIGHUP during a save remove its temporary file. Temporary files are named
//   ".NAME.velmor2-XXXXXX.tmp", a form no user gives a file; those of the same target that a killed
//   save left behind are removed by the next save once they are a minute old, before anything
//   else is decided. No other file is ever removed.
// - With a backup asked for, the file replaced is kept as PATH.bak; a backup that cannot be made
//   stops the save.
// - Before the rename the temporary file is read back from the disk and compared byte for byte
//   with what was meant: a disk that lied (a byte changed, the file cut short by a full disk that
//   said it had room) keeps the old file and says so.
#include "database/io/RegularFile.h"
#include "database/model/DocResult.h"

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
    // opens an .ird file): whether they are fine, and why not.
    std::function<DocResult(std::span<const std::uint8_t>)> judge = {};
    // False only to measure what reading back costs.
    bool readBack = true;
    // The file is the user's alone (0600) whatever the umask or the old file's permissions: the
    // recovery copies and the received lists.
    bool ownerOnly = false;
    // Receives the stamp of the file written, so that a later look can tell whether something
    // else wrote it since.
    FileStamp* written = nullptr;
};

// Done, or refused with a message naming the file and what went wrong.
[[nodiscard]] DocResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                            const SaveOptions& options = {});

// Writes `bytes` as a new file, never over another: the first free name of STEM + EXTENSION,
// STEM-2 + EXTENSION, STEM-3 ..., taken in one step that fails when another process took that
// name first, in which case the next is tried. `written` receives the name taken. Refused with
// the real reason (a folder that cannot be written is named as such).
[[nodiscard]] DocResult WriteNewFile(const std::string& stem, const std::string& extension,
                                     std::span<const std::uint8_t> bytes, std::string& written,
                                     const SaveOptions& options = {});

// The tests of a save without replacing anything: the target is absent or a regular file with one
// link (or its own backup as the second), no link on the way is refused, and its folder takes a
// new file. Only what a killed save left is removed. Ok when a save can go ahead, else refused
// with why not.
[[nodiscard]] DocResult CheckSaveTarget(const std::string& path);

// Makes `folder` and the folders above it that are missing, readable by the user alone (0700),
// and takes an existing `folder` of the user's that others may read to 0700. Refused with why not.
[[nodiscard]] DocResult MakePrivateFolder(const std::string& folder);

} // namespace velmor2
