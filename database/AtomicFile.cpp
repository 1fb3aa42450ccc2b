#include "database/AtomicFile.h"

#include "database/RegularFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velmor2
{
namespace
{

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40;
// A temporary file this old belongs to a save that was killed: a save takes well under a second.
constexpr std::time_t kStaleSeconds = 60;
// The temporary name is "." + the target's name + "." + six letters or digits.
constexpr std::size_t kRandomLength = 6;

std::string Failure(const std::string& path, const std::string& what, int error)
{
    return "Cannot save " + path + ": " + what + " (" + std::strerror(error) + ").";
}

// The file a save replaces, after following symbolic links.
struct SaveTarget
{
    std::string path;
    std::string folder;
    std::string name;
    bool exists = false;
    struct stat st
    {
    };
};

std::string Examine(const std::string& path, SaveTarget& target)
{
    std::string current = path;
    for (int hops = 0;; ++hops)
    {
        struct stat st
        {
        };
        if (::lstat(current.c_str(), &st) != 0)
        {
            if (errno != ENOENT)
                return Failure(path, "its file cannot be examined", errno);
            break; // a new file; a link that names nothing yet makes its target
        }
        if (!S_ISLNK(st.st_mode))
        {
            target.exists = true;
            target.st = st;
            break;
        }
        if (hops == kMaxLinkHops)
            return Failure(path, "following its symbolic links failed", ELOOP);
        std::string text(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), text.data(), text.size());
        if (n < 0)
            return Failure(path, "reading its symbolic link failed", errno);
        text.resize(static_cast<std::size_t>(n));
        // A relative link is read from the link's own folder.
        const fs::path next(text);
        current = next.is_absolute() ? text : (fs::path(current).parent_path() / next).string();
    }
    const fs::path resolved(current);
    target.path = current;
    target.folder = resolved.has_parent_path() ? resolved.parent_path().string() : std::string(".");
    target.name = resolved.filename().string();
    if (target.exists && !S_ISREG(target.st.st_mode))
        return "Cannot save " + path + ": " + NotRegularFile(current, target.st.st_mode);
    if (target.name.empty())
        return Failure(path, "it names a folder", EISDIR);
    if (target.exists && target.st.st_nlink > 1)
        return "Cannot save " + path + ": it has " + std::to_string(target.st.st_nlink) +
               " hard links, and a save puts a new file in its place that the other names would not "
               "share. Save under another name, or remove the other links first.";
    return {};
}

// "." + the target's name + ".", the name shortened at a character boundary where the whole
// temporary name would not fit the folder's limit on names.
std::string TemporaryPrefix(const SaveTarget& target)
{
    long limit = ::pathconf(target.folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = NAME_MAX;
    const std::size_t room = static_cast<std::size_t>(std::max<long>(limit, 16)) - 2 - kRandomLength;
    std::string name = target.name;
    if (name.size() > room)
    {
        std::size_t keep = room;
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep;
        name.resize(keep);
    }
    return "." + name + ".";
}

bool IsRandomPart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

void RemoveStaleTemporaries(const SaveTarget& target, const std::string& prefix)
{
    const std::time_t now = std::time(nullptr);
    std::error_code ec;
    for (fs::directory_iterator it(target.folder, ec), end; !ec && it != end; it.increment(ec))
    {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + kRandomLength || !name.starts_with(prefix) ||
            !std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), IsRandomPart))
            continue;
        const std::string full = it->path().string();
        struct stat st
        {
        };
        if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            now - st.st_mtime > kStaleSeconds)
            ::unlink(full.c_str());
    }
}

// --- Removing the temporary file when the process is told to stop ---------------------------------

constexpr std::array<int, 3> kStopSignals = {SIGINT, SIGTERM, SIGHUP};
std::array<struct sigaction, kStopSignals.size()> gPrevious{};
std::array<bool, kStopSignals.size()> gInstalled{};
char gTemporary[PATH_MAX + 1];
volatile std::sig_atomic_t gTemporaryActive = 0;
volatile std::sig_atomic_t gInterrupted = 0;
// One save at a time holds the signal handlers and the name above.
std::mutex gSaveMutex;

extern "C" void RemoveTemporaryOnSignal(int sig, siginfo_t* info, void* context)
{
    const int savedErrno = errno;
    if (gTemporaryActive != 0)
        ::unlink(gTemporary);
    gTemporaryActive = 0;
    gInterrupted = 1;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
    {
        if (kStopSignals[i] != sig)
            continue;
        const struct sigaction& previous = gPrevious[i];
        if (previous.sa_handler == SIG_DFL)
        {
            // End the process as the signal would have: delivered once this handler returns.
            ::sigaction(sig, &previous, nullptr);
            ::raise(sig);
        }
        // The program has a handler of its own (the receive command's Ctrl+C): the save gives
        // up and the program goes on as its handler decides.
        else if ((previous.sa_flags & SA_SIGINFO) != 0)
        {
            previous.sa_sigaction(sig, info, context);
        }
        else
        {
            previous.sa_handler(sig);
        }
    }
    errno = savedErrno;
}

// A temporary file beside the target, created exclusively with the permissions of a new file (the
// umask applies), removed unless it was renamed over the target.
class Temporary
{
  public:
    Temporary(const SaveTarget& target, const std::string& prefix) : lock_(gSaveMutex)
    {
        gInterrupted = 0;
        for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        {
            gInstalled[i] = false;
            // An ignored signal stays ignored.
            if (::sigaction(kStopSignals[i], nullptr, &gPrevious[i]) != 0 ||
                gPrevious[i].sa_handler == SIG_IGN)
                continue;
            struct sigaction sa
            {
            };
            sa.sa_sigaction = RemoveTemporaryOnSignal;
            sa.sa_flags = SA_SIGINFO;
            sigemptyset(&sa.sa_mask);
            gInstalled[i] = ::sigaction(kStopSignals[i], &sa, nullptr) == 0;
        }

        static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        std::random_device seed;
        std::mt19937 random(seed());
        std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
        const std::string base = (fs::path(target.folder) / prefix).string();
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt)
        {
            path_ = base;
            for (std::size_t k = 0; k < kRandomLength; ++k)
                path_ += kLetters[pick(random)];
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
        error_ = fd_ < 0 ? errno : 0;
        if (fd_ >= 0 && path_.size() < sizeof gTemporary)
        {
            std::memcpy(gTemporary, path_.c_str(), path_.size() + 1);
            gTemporaryActive = 1;
        }
    }

    ~Temporary()
    {
        gTemporaryActive = 0;
        if (fd_ >= 0)
            ::close(fd_);
        if (!renamed_ && !path_.empty() && error_ == 0)
            ::unlink(path_.c_str());
        for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        {
            if (gInstalled[i])
                ::sigaction(kStopSignals[i], &gPrevious[i], nullptr);
        }
    }

    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    [[nodiscard]] int Fd() const { return fd_; }
    [[nodiscard]] const std::string& Path() const { return path_; }
    [[nodiscard]] int CreateError() const { return error_; }
    [[nodiscard]] static bool Interrupted() { return gInterrupted != 0; }

    // Closes the file; errno tells why when it fails.
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

    bool RenameOver(const std::string& target)
    {
        renamed_ = ::rename(path_.c_str(), target.c_str()) == 0;
        return renamed_;
    }

  private:
    std::lock_guard<std::mutex> lock_;
    std::string path_;
    int fd_ = -1;
    int error_ = 0;
    bool renamed_ = false;
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty())
    {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            if (n == 0)
                errno = EIO;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be flushed changes nothing of the result.
void FlushFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string Hex2(std::uint8_t b)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", b);
    return text;
}

// What the temporary file holds, as the disk gives it back, against what was meant. Empty when
// they are the same bytes and the judge finds nothing.
std::string ReadBack(const std::string& temporary, std::span<const std::uint8_t> meant,
                     const SaveOptions& options)
{
    std::vector<std::uint8_t> written;
    if (std::string error = ReadRegularFile(temporary, written, meant.size() + 1); !error.empty())
        return "the file written could not be read back: " + error;
    if (written.size() != meant.size())
        return "the file read back after writing holds " + std::to_string(written.size()) +
               " bytes, not the " + std::to_string(meant.size()) + " written";
    const auto [at, _] = std::mismatch(meant.begin(), meant.end(), written.begin());
    if (at != meant.end())
    {
        const auto offset = static_cast<std::size_t>(at - meant.begin());
        return "the file read back after writing differs at byte " + std::to_string(offset) + " (" +
               Hex2(written[offset]) + " instead of " + Hex2(*at) + ")";
    }
    if (options.judge)
    {
        if (std::string refused = options.judge(written); !refused.empty())
            return "the file written does not open: " + refused;
    }
    return {};
}

// Copies the old file to `backup`, for a folder without hard links.
bool CopyFile(const SaveTarget& target, const std::string& backup)
{
    std::vector<std::uint8_t> old;
    if (std::string error = ReadRegularFile(target.path, old); !error.empty())
        return false;
    const int fd = ::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const bool ok = ::fchmod(fd, target.st.st_mode & 07777) == 0 && WriteAll(fd, old) && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!ok)
        ::unlink(backup.c_str());
    errno = error;
    return ok;
}

// Keeps the file a save is about to replace as `backup`. Empty when done, else why not.
std::string KeepBackup(const SaveTarget& target, const std::string& backup)
{
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT)
        return "the older backup " + backup + " cannot be removed (" + std::strerror(errno) + ")";
    if (::link(target.path.c_str(), backup.c_str()) == 0)
        return {};
    if (errno != EXDEV && errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != ENOSYS)
        return "the backup " + backup + " cannot be made (" + std::strerror(errno) + ")";
    if (!CopyFile(target, backup))
        return "the backup " + backup + " cannot be written (" + std::strerror(errno) + ")";
    return {};
}

} // namespace

std::string WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                const SaveOptions& options)
{
    SaveTarget target;
    if (std::string refused = Examine(path, target); !refused.empty())
        return refused;
    const std::string prefix = TemporaryPrefix(target);
    RemoveStaleTemporaries(target, prefix);

    Temporary temp(target, prefix);
    if (temp.Fd() < 0)
        return Failure(path, "cannot create a temporary file in its folder", temp.CreateError());
    const char* step = nullptr;
    int error = 0;
    const auto failed = [&](const char* what)
    {
        step = what;
        error = errno;
    };
    if (!WriteAll(temp.Fd(), bytes))
        failed("writing failed");
    // The old file's owner and permissions, where it had any; the owner only where allowed.
    if (step == nullptr && target.exists)
    {
        if (target.st.st_uid != ::geteuid() || target.st.st_gid != ::getegid()) [[maybe_unused]]
            const int owned = ::fchown(temp.Fd(), target.st.st_uid, target.st.st_gid);
        if (::fchmod(temp.Fd(), target.st.st_mode & 07777) != 0)
            failed("setting its permissions failed");
    }
    if (step == nullptr && ::fsync(temp.Fd()) != 0)
        failed("flushing to disk failed");
    // The flushed pages leave the cache, so that reading back asks the disk what it holds.
    if (step == nullptr && options.readBack)
        ::posix_fadvise(temp.Fd(), 0, 0, POSIX_FADV_DONTNEED);
    if (!temp.Close() && step == nullptr)
        failed("closing failed");
    if (step == nullptr && options.readBack)
    {
        if (std::string wrong = ReadBack(temp.Path(), bytes, options); !wrong.empty())
            return "Cannot save " + path + ": " + wrong + ". " +
                   (target.exists ? path + " is left as it was." : path + " was not made.");
    }
    if (step == nullptr && Temporary::Interrupted())
    {
        step = "the save was interrupted";
        error = EINTR;
    }
    const std::string backup = options.keepBackup && target.exists ? target.path + ".bak" : std::string();
    if (step == nullptr && !backup.empty())
    {
        if (std::string refused = KeepBackup(target, backup); !refused.empty())
            return "Cannot save " + path + ": " + refused + ". " + path + " is left as it was.";
    }
    if (step == nullptr && !temp.RenameOver(target.path))
    {
        failed(Temporary::Interrupted() ? "the save was interrupted" : "replacing the file failed");
        // The old file keeps its one name, which the next save asks of it.
        if (!backup.empty())
            ::unlink(backup.c_str());
    }
    if (step != nullptr)
        return Failure(path, step, error);
    FlushFolder(target.folder);
    return {};
}

std::string CheckSaveTarget(const std::string& path)
{
    SaveTarget target;
    if (std::string refused = Examine(path, target); !refused.empty())
        return refused;
    const Temporary probe(target, TemporaryPrefix(target));
    if (probe.Fd() < 0)
        return Failure(path, "cannot create a temporary file in its folder", probe.CreateError());
    return {};
}

} // namespace velmor2
