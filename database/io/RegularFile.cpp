/*
 * Reads regular files into memory and takes stamps that identify a file and its contents. Reading
 * and stamping both stat the name before opening it without blocking, then fstat the descriptor,
 * so that size and identity belong to the file actually opened. A small owner object closes the
 * descriptor on each way out. Failed reads come back as translated messages built from errno,
 * while a failed stamp shows only in its fields.
 */
#include "database/io/RegularFile.h"

#include "database/model/Crc32.h"
#include "database/model/Translate.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace velmor2
{
namespace
{

// Meant for modes already known not to be regular: a regular file's mode would also fall through
// to the last text.
std::string KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return Translate("RegularFile", "a folder");
    if (S_ISFIFO(mode))
        return Translate("RegularFile", "a FIFO");
    if (S_ISCHR(mode))
        return Translate("RegularFile", "a character device");
    if (S_ISBLK(mode))
        return Translate("RegularFile", "a block device");
    if (S_ISSOCK(mode))
        return Translate("RegularFile", "a socket");
    return Translate("RegularFile", "not a file");
}

// The error is passed as a value, so errno is picked up before the translation calls, which may
// change it.
std::string CannotOpen(const std::string& path, int error)
{
    return FillIn(Translate("RegularFile", "Cannot open %1: %2."), {path, std::strerror(error)});
}

std::string CannotRead(const std::string& path, int error)
{
    return FillIn(Translate("RegularFile", "Cannot read %1: %2."), {path, std::strerror(error)});
}

// Owns one descriptor; a negative one, from a failed open, is held but not closed. Copying is
// barred because two owners would close the same number twice, and by then it could belong to
// another file.
class Descriptor
{
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int Get() const { return fd_; }

  private:
    int fd_;
};

} // namespace

std::string NotRegularFile(const std::string& path, mode_t mode)
{
    return FillIn(Translate("RegularFile", "%1 is not a regular file (it is %2)."), {path, KindOf(mode)});
}

// `bytes` is emptied first and is empty after any refusal. A file longer than `limit` is cut there
// and still succeeds; a caller can notice by comparing `fileSize` with the bytes received.
// `fileSize` is left untouched when the file is refused before its size is known.
DocResult ReadRegularFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t limit,
                          std::uint64_t* fileSize)
{
    bytes.clear();
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0)
        return DocResult::Fail(CannotOpen(path, errno));
    if (!S_ISREG(st.st_mode))
        return DocResult::Fail(NotRegularFile(path, st.st_mode));
    // Non-blocking all the same: the name may have been given to a FIFO since it was examined.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0)
        return DocResult::Fail(CannotOpen(path, errno));
    if (::fstat(fd.Get(), &st) != 0)
        return DocResult::Fail(CannotRead(path, errno));
    if (!S_ISREG(st.st_mode))
        return DocResult::Fail(NotRegularFile(path, st.st_mode));
    if (fileSize != nullptr)
        *fileSize = static_cast<std::uint64_t>(st.st_size);

    // The size is only a hint (files under /proc say 0): read until the end or the limit.
    constexpr std::size_t kChunk = 1 << 16;
    bytes.reserve(std::min(limit, static_cast<std::size_t>(st.st_size)));
    std::size_t got = 0;
    while (got < limit)
    {
        // Grows the buffer by at most one chunk and never past the limit: with a limit of 100000,
        // full reads ask for 65536 bytes and then 34464. After a short read the next pass
        // continues at `got`.
        bytes.resize(got + std::min(kChunk, limit - got));
        const ssize_t n = ::read(fd.Get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            const int error = errno;
            bytes.clear();
            return DocResult::Fail(CannotRead(path, error));
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    // Drops the part of the last chunk that no read filled.
    bytes.resize(got);
    return {};
}

// Seconds are widened to 64 bits before the multiplication, so a narrower time_t cannot overflow:
// 2 s and 5 ns become 2000000005.
FileStamp StampOf(const struct stat& st, std::uint32_t crc)
{
    return {.exists = true,
            .regular = S_ISREG(st.st_mode),
            .device = static_cast<std::uint64_t>(st.st_dev),
            .inode = static_cast<std::uint64_t>(st.st_ino),
            .size = static_cast<std::uint64_t>(st.st_size),
            .modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            .crc = crc};
}

// Any failure of stat gives the default stamp with `exists` false. Something that is not a regular
// file, or cannot be opened or read, keeps its stat fields with a crc of 0.
FileStamp StampOf(const std::string& path)
{
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0)
        return {};
    if (!S_ISREG(st.st_mode))
        return StampOf(st, 0);
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0)
        return StampOf(st, 0);
    // The checksum is carried from chunk to chunk, so memory use does not grow with the file.
    // Stamps from the other overload compare equal only if their caller arrived at the same
    // checksum.
    std::uint32_t crc = kCrcStart;
    std::array<std::uint8_t, 1 << 16> chunk{};
    for (;;)
    {
        const ssize_t n = ::read(fd.Get(), chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR)
            continue;
        // A checksum of part of the file is discarded, so it cannot pass for that of the whole.
        if (n < 0)
            return StampOf(st, 0);
        if (n == 0)
            break;
        crc = ComputeCrc32(crc, chunk.data(), static_cast<std::size_t>(n));
    }
    return StampOf(st, crc);
}

bool SameFile(const std::string& a, const std::string& b)
{
    struct stat sa
    {
    };
    struct stat sb
    {
    };
    // Device and inode decide only when both names exist. Otherwise the resolved paths are
    // compared, so "/tmp/./new" and "/tmp/new" match before the file is created; a path that
    // cannot be resolved counts as different.
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    std::error_code ea;
    std::error_code eb;
    const auto ca = std::filesystem::weakly_canonical(a, ea);
    const auto cb = std::filesystem::weakly_canonical(b, eb);
    return !ea && !eb && ca == cb;
}

} // namespace velmor2
