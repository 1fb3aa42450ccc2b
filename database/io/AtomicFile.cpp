#include "database/io/AtomicFile.h"

#include "database/model/Crc32.h"
#include "database/model/Translate.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <pwd.h>
#include <random>
#include <string_view>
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
// The temporary name is "." + the target's name + ".velmor2-" + six letters or digits + ".tmp".
constexpr std::string_view kMarker = ".velmor2-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kRandomLength = 6;
// WriteNewFile tries this many names before it gives up.
constexpr int kNewNames = 1000;

// `what` is one of the steps marked for translation below, or a text made of a step and a name,
// which stays as it is.
std::string Failure(const std::string& path, const std::string& what, int error)
{
    return FillIn(Translate("AtomicFile", "Cannot save %1: %2 (%3)."),
                  {path, Translate("AtomicFile", what.c_str()), std::strerror(error)});
}

// A save refused for `why` before anything was replaced.
std::string LeftAsItWas(const std::string& path, const std::string& why)
{
    return FillIn(Translate("AtomicFile", "Cannot save %1: %2. %1 is left as it was."), {path, why});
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

// "nobody (uid 65534)", or the number alone for a user without a name.
std::string UserName(uid_t uid)
{
    struct passwd entry
    {
    };
    struct passwd* found = nullptr;
    std::array<char, 4096> buffer{};
    const std::string number = "uid " + std::to_string(uid);
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return std::string(found->pw_name) + " (" + number + ")";
    return number;
}

// The kernel's protected-symlinks rule: in a folder everyone may write to that has the sticky bit,
// a link is followed only by its owner or when the folder's owner made it. Any other link there
// may have been put by another user to send the save to a file of their choosing.
std::string RefusePlantedLink(const std::string& path, const std::string& link, const std::string& folder,
                              const struct stat& linkSt)
{
    struct stat folderSt
    {
    };
    if (::stat(folder.c_str(), &folderSt) != 0)
        return Failure(path, "the folder of " + link + " cannot be examined", errno);
    const bool shared = (folderSt.st_mode & S_ISVTX) != 0 && (folderSt.st_mode & S_IWOTH) != 0;
    if (!shared || linkSt.st_uid == ::geteuid() || linkSt.st_uid == folderSt.st_uid)
        return {};
    return "Cannot save " + path + ": " + link + " is a symbolic link of " + UserName(linkSt.st_uid) +
           " in " + folder +
           ", a folder everyone may write to, and such a link is not followed: another user may have put "
           "it there to redirect the save. Remove the link, or save under another name.";
}

std::deque<std::string> Components(const std::string& text)
{
    std::deque<std::string> parts;
    for (std::size_t at = 0; at <= text.size();)
    {
        const std::size_t slash = std::min(text.find('/', at), text.size());
        if (slash > at)
            parts.push_back(text.substr(at, slash - at));
        at = slash + 1;
    }
    return parts;
}

std::string Join(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// The folder above `resolved`, which holds no links: its last name goes.
std::string Parent(const std::string& resolved)
{
    if (resolved.empty() || resolved == ".." || resolved.ends_with("/.."))
        return Join(resolved, "..");
    const std::size_t slash = resolved.rfind('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? "/" : resolved.substr(0, slash);
}

// Where `path` leads, each of its symbolic links followed as the kernel would follow it (relative
// ones from their own folder, ".." from the folder a link led to) and each judged by the rule of
// RefusePlantedLink. `resolved` holds no link; `last` is its status, when it names something.
struct Walk
{
    std::string resolved;
    bool exists = false;
    struct stat last
    {
    };
};

std::string WalkPath(const std::string& path, Walk& walk)
{
    std::deque<std::string> pending = Components(path);
    std::string resolved = path.starts_with('/') ? "/" : "";
    bool named = false; // the last step named an entry, not "." or ".."
    int hops = 0;
    while (!pending.empty())
    {
        const std::string name = pending.front();
        pending.pop_front();
        if (name == "." || name == "..")
        {
            resolved = name == ".." ? Parent(resolved) : resolved;
            named = false;
            continue;
        }
        const std::string next = Join(resolved, name);
        struct stat st
        {
        };
        if (::lstat(next.c_str(), &st) != 0)
        {
            if (errno != ENOENT)
                return Failure(path, TranslateLater("AtomicFile", "its file cannot be examined"), errno);
            // A new file, or a folder that is not there, which making the temporary file will say.
            walk.resolved = next;
            for (const std::string& rest : pending)
                walk.resolved = Join(walk.resolved, rest);
            walk.exists = false;
            return {};
        }
        if (!S_ISLNK(st.st_mode))
        {
            resolved = next;
            walk.last = st;
            named = true;
            continue;
        }
        if (std::string refused = RefusePlantedLink(path, next, resolved.empty() ? "." : resolved, st);
            !refused.empty())
            return refused;
        if (++hops > kMaxLinkHops)
            return Failure(path, TranslateLater("AtomicFile", "following its symbolic links failed"), ELOOP);
        std::string text(PATH_MAX, '\0');
        const ssize_t n = ::readlink(next.c_str(), text.data(), text.size());
        if (n < 0)
            return Failure(path, TranslateLater("AtomicFile", "reading its symbolic link failed"), errno);
        text.resize(static_cast<std::size_t>(n));
        if (text.starts_with('/'))
            resolved = "/";
        std::deque<std::string> inner = Components(text);
        // A link whose text ends in "/" names a folder.
        if (text.ends_with('/'))
            inner.push_back(".");
        pending.insert(pending.begin(), inner.begin(), inner.end());
    }
    walk.resolved = resolved.empty() ? "." : resolved;
    walk.exists = true;
    if (!named && ::stat(walk.resolved.c_str(), &walk.last) != 0)
        return Failure(path, TranslateLater("AtomicFile", "its file cannot be examined"), errno);
    return {};
}

// The names of `target`'s other hard links that its folder holds.
std::vector<std::string> OtherLinks(const SaveTarget& target)
{
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(target.folder, ec), end; !ec && it != end; it.increment(ec))
    {
        struct stat st
        {
        };
        const std::string name = it->path().filename().string();
        if (name != target.name && ::lstat(Join(target.folder, name).c_str(), &st) == 0 &&
            st.st_dev == target.st.st_dev && st.st_ino == target.st.st_ino)
            found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The file `path` leads to, or why a save may not go there.
std::string Resolve(const std::string& path, SaveTarget& target)
{
    if (path.empty())
        return Failure(path, TranslateLater("AtomicFile", "no file is named"), ENOENT);
    const std::string last = path.substr(path.find_last_of('/') + 1);
    if (path.ends_with('/') || last == "." || last == "..")
    {
        struct stat st
        {
        };
        if (::stat(path.c_str(), &st) == 0)
            return FillIn(Translate("AtomicFile", "Cannot save %1: %2"),
                          {path, NotRegularFile(path, st.st_mode)});
        return Failure(path, TranslateLater("AtomicFile", "it names a folder"), EISDIR);
    }
    Walk walk;
    if (std::string refused = WalkPath(path, walk); !refused.empty())
        return refused;
    target.path = walk.resolved;
    target.exists = walk.exists;
    target.st = walk.last;
    const std::size_t slash = target.path.rfind('/');
    target.folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.path.substr(0, slash);
    target.name = slash == std::string::npos ? target.path : target.path.substr(slash + 1);
    return {};
}

// What keeps a save from replacing the file it found: it is not a regular file, or other names
// share it (but for its own backup left as the second link by an interrupted save).
std::string Refusal(const std::string& path, const SaveTarget& target)
{
    if (!target.exists)
        return {};
    if (!S_ISREG(target.st.st_mode))
        return FillIn(Translate("AtomicFile", "Cannot save %1: %2"),
                      {path, NotRegularFile(target.path, target.st.st_mode)});
    if (target.st.st_nlink <= 1)
        return {};
    const std::vector<std::string> found = OtherLinks(target);
    if (target.st.st_nlink == 2 && found == std::vector<std::string>{target.name + ".bak"})
        return {};
    std::string others;
    for (const std::string& name : found)
        others += (others.empty() ? "" : ", ") + Join(target.folder, name);
    if (const auto elsewhere = static_cast<std::size_t>(target.st.st_nlink) - 1 - found.size(); elsewhere > 0)
        others += (others.empty() ? "" : ", and ") + std::to_string(elsewhere) +
                  (found.empty() ? "" : " more") + " outside its folder";
    return "Cannot save " + path + ": it has " + std::to_string(target.st.st_nlink) + " hard links (" +
           (target.st.st_nlink == 2 ? "the other: " : "the others: ") + others +
           "), and a save puts a new file in its place that the other names would not share. Save under "
           "another name, or remove the other links first.";
}

// "." + the target's name + ".velmor2-", the name shortened at a character boundary where the
// whole temporary name would not fit the folder's limit on names.
std::string TemporaryPrefix(const SaveTarget& target)
{
    long limit = ::pathconf(target.folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = NAME_MAX;
    const std::size_t room = static_cast<std::size_t>(std::max<long>(limit, 32)) - 1 - kMarker.size() -
                             kRandomLength - kSuffix.size();
    std::string name = target.name;
    if (name.size() > room)
    {
        std::size_t keep = room;
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep;
        name.resize(keep);
    }
    return "." + name + std::string(kMarker);
}

bool IsRandomPart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsTemporaryName(const std::string& name, const std::string& prefix)
{
    if (name.size() != prefix.size() + kRandomLength + kSuffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(kSuffix))
        return false;
    const auto random = name.begin() + static_cast<std::ptrdiff_t>(prefix.size());
    return std::all_of(random, random + static_cast<std::ptrdiff_t>(kRandomLength), IsRandomPart);
}

void RemoveStaleTemporaries(const SaveTarget& target, const std::string& prefix)
{
    const std::time_t now = std::time(nullptr);
    std::error_code ec;
    for (fs::directory_iterator it(target.folder, ec), end; !ec && it != end; it.increment(ec))
    {
        if (!IsTemporaryName(it->path().filename().string(), prefix))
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

// The umask, read without changing it (other threads may be making files).
mode_t Umask()
{
    if (std::FILE* status = std::fopen("/proc/self/status", "re"))
    {
        char line[256];
        unsigned long mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status) != nullptr)
            found = std::sscanf(line, "Umask: %lo", &mask) == 1;
        std::fclose(status);
        if (found)
            return static_cast<mode_t>(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// The permissions the saved file ends with.
mode_t FinalMode(const SaveTarget& target, const SaveOptions& options)
{
    if (options.ownerOnly)
        return 0600;
    return target.exists ? target.st.st_mode & 07777 : 0666 & ~Umask();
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

// A temporary file beside the target, created exclusively with the permissions `mode` (the umask
// applies), removed unless it was renamed over the target.
class Temporary
{
  public:
    Temporary(const SaveTarget& target, const std::string& prefix, mode_t mode) : lock_(gSaveMutex)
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
        const std::string base = Join(target.folder, prefix);
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt)
        {
            path_ = base;
            for (std::size_t k = 0; k < kRandomLength; ++k)
                path_ += kLetters[pick(random)];
            path_ += kSuffix;
            // Read and write: the bytes are read back through the same file, whatever its mode.
            fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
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
        if (!placed_ && !path_.empty() && error_ == 0)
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
        placed_ = ::rename(path_.c_str(), target.c_str()) == 0;
        return placed_;
    }

    // Gives the file the name `name` unless that name is taken: 0, else the reason (EEXIST when
    // taken).
    int PlaceAsNew(const std::string& name)
    {
        if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0)
        {
            placed_ = true;
            return 0;
        }
        // A file system without the exclusive rename: a second link is made exclusively as well.
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            return errno;
        if (::link(path_.c_str(), name.c_str()) != 0)
            return errno;
        ::unlink(path_.c_str());
        placed_ = true;
        return 0;
    }

  private:
    std::lock_guard<std::mutex> lock_;
    std::string path_;
    int fd_ = -1;
    int error_ = 0;
    bool placed_ = false;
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

// The whole file `fd` holds, from its start; false with errno on failure.
bool ReadWhole(int fd, std::vector<std::uint8_t>& bytes, std::size_t limit)
{
    bytes.assign(limit, 0);
    std::size_t got = 0;
    while (got < limit)
    {
        const ssize_t n = ::pread(fd, bytes.data() + got, limit - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return true;
}

// What the temporary file holds, as the disk gives it back, against what was meant. Empty when
// they are the same bytes and the judge finds nothing.
std::string ReadBack(int fd, std::span<const std::uint8_t> meant, const SaveOptions& options)
{
    std::vector<std::uint8_t> written;
    if (!ReadWhole(fd, written, meant.size() + 1))
        return std::string("the file written could not be read back (") + std::strerror(errno) + ")";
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
        if (const DocResult judged = options.judge(written); !judged)
            return "the file written does not open: " + judged.message;
    }
    return {};
}

// Copies the old file to `backup`, for a folder without hard links.
bool CopyFile(const SaveTarget& target, const std::string& backup)
{
    std::vector<std::uint8_t> old;
    if (!ReadRegularFile(target.path, old))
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

// Writes the temporary file up to the moment it may take the target's place: its bytes, its
// owner and permissions, flushed, read back and judged. Empty when it is ready.
std::string Prepare(Temporary& temp, const SaveTarget& target, const std::string& path,
                    std::span<const std::uint8_t> bytes, const SaveOptions& options)
{
    const int fd = temp.Fd();
    const char* step = nullptr;
    int error = 0;
    const auto failed = [&](const char* what)
    {
        step = what;
        error = errno;
    };
    if (!WriteAll(fd, bytes))
        failed(TranslateLater("AtomicFile", "writing failed"));
    // The old file's owner, where allowed; the permissions only now that the bytes are all there.
    if (step == nullptr && target.exists && !options.ownerOnly &&
        (target.st.st_uid != ::geteuid() || target.st.st_gid != ::getegid()))
    {
        // Not allowed for most users: the file then stays theirs, as a new file would be.
        [[maybe_unused]] const int owned = ::fchown(fd, target.st.st_uid, target.st.st_gid);
    }
    if (step == nullptr && ::fchmod(fd, FinalMode(target, options)) != 0)
        failed(TranslateLater("AtomicFile", "setting its permissions failed"));
    if (step == nullptr && ::fsync(fd) != 0)
        failed(TranslateLater("AtomicFile", "flushing to disk failed"));
    if (step != nullptr)
        return Failure(path, step, error);
    if (options.written != nullptr)
    {
        struct stat st
        {
        };
        if (::fstat(fd, &st) != 0)
            return Failure(path, TranslateLater("AtomicFile", "examining the file written failed"), errno);
        *options.written = StampOf(st, ComputeCrc32(kCrcStart, bytes.data(), bytes.size()));
    }
    if (options.readBack)
    {
        // The flushed pages leave the cache, so that reading back asks the disk what it holds.
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        if (std::string wrong = ReadBack(fd, bytes, options); !wrong.empty())
            return target.exists ? LeftAsItWas(path, wrong)
                                 : FillIn(Translate("AtomicFile", "Cannot save %1: %2. %1 was not made."),
                                          {path, wrong});
    }
    if (!temp.Close())
        return Failure(path, TranslateLater("AtomicFile", "closing failed"), errno);
    if (Temporary::Interrupted())
        return Failure(path, TranslateLater("AtomicFile", "the save was interrupted"), EINTR);
    return {};
}

// The file a save of `path` replaces and its temporary names' prefix, once what a killed save left
// has gone (first, whatever the save then finds); else why a save may not go there.
std::string Examine(const std::string& path, SaveTarget& target, std::string& prefix)
{
    if (std::string refused = Resolve(path, target); !refused.empty())
        return refused;
    prefix = TemporaryPrefix(target);
    RemoveStaleTemporaries(target, prefix);
    return Refusal(path, target);
}

// The steps below build their refusal as text, empty when there is none.
DocResult Result(std::string refusal)
{
    return refusal.empty() ? DocResult::Ok() : DocResult::Fail(std::move(refusal));
}

std::string WriteAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                            const SaveOptions& options)
{
    SaveTarget target;
    std::string prefix;
    if (std::string refused = Examine(path, target, prefix); !refused.empty())
        return refused;

    Temporary temp(target, prefix, FinalMode(target, options) & 0600);
    if (temp.Fd() < 0)
        return Failure(path, TranslateLater("AtomicFile", "cannot create a temporary file in its folder"),
                       temp.CreateError());
    if (std::string failed = Prepare(temp, target, path, bytes, options); !failed.empty())
        return failed;
    const std::string backup = options.keepBackup && target.exists ? target.path + ".bak" : std::string();
    if (!backup.empty())
    {
        if (std::string refused = KeepBackup(target, backup); !refused.empty())
            return LeftAsItWas(path, refused);
    }
    if (!temp.RenameOver(target.path))
    {
        const int error = errno;
        // The old file keeps its one name, which the next save asks of it.
        if (!backup.empty())
            ::unlink(backup.c_str());
        return Failure(path,
                       Temporary::Interrupted() ? TranslateLater("AtomicFile", "the save was interrupted")
                                                : TranslateLater("AtomicFile", "replacing the file failed"),
                       error);
    }
    FlushFolder(target.folder);
    return {};
}

std::string WriteNew(const std::string& stem, const std::string& extension,
                     std::span<const std::uint8_t> bytes, std::string& written, const SaveOptions& options)
{
    written.clear();
    const std::string first = stem + extension;
    const std::size_t slash = stem.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : stem.substr(0, slash);
    const std::string base = stem.substr(slash == std::string::npos ? 0 : slash + 1);
    Walk walk;
    if (std::string refused = WalkPath(folder, walk); !refused.empty())
        return refused;
    if (!walk.exists)
        return Failure(first, "its folder " + folder + " is not there", ENOENT);
    if (!S_ISDIR(walk.last.st_mode))
        return Failure(first, folder + " is not a folder", ENOTDIR);
    SaveTarget target;
    target.folder = walk.resolved;
    target.name = base + extension;
    target.path = Join(target.folder, target.name);
    const std::string prefix = TemporaryPrefix(target);
    RemoveStaleTemporaries(target, prefix);

    Temporary temp(target, prefix, FinalMode(target, options) & 0600);
    if (temp.Fd() < 0)
        return Failure(first, "cannot create a file in its folder", temp.CreateError());
    if (std::string failed = Prepare(temp, target, first, bytes, options); !failed.empty())
        return failed;
    for (int n = 1; n <= kNewNames; ++n)
    {
        const std::string name =
            Join(target.folder, base + (n > 1 ? "-" + std::to_string(n) : "") + extension);
        const int error = temp.PlaceAsNew(name);
        if (error == EEXIST)
            continue;
        if (error != 0)
            return Failure(name, "naming the file written failed", error);
        FlushFolder(target.folder);
        written = Join(folder, fs::path(name).filename().string());
        return {};
    }
    return "Cannot save " + first + ": no free name in " + folder + " (" + std::to_string(kNewNames) +
           " names of the form are taken).";
}

std::string CheckTarget(const std::string& path)
{
    SaveTarget target;
    std::string prefix;
    if (std::string refused = Examine(path, target, prefix); !refused.empty())
        return refused;
    const Temporary probe(target, prefix, 0600);
    if (probe.Fd() < 0)
        return Failure(path, TranslateLater("AtomicFile", "cannot create a temporary file in its folder"),
                       probe.CreateError());
    return {};
}

std::string MakePrivate(const std::string& folder)
{
    std::string made = folder.starts_with('/') ? "/" : "";
    for (const std::string& part : Components(folder))
    {
        made = Join(made, part);
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return "cannot make " + made + ": " + std::strerror(errno);
    }
    struct stat st
    {
    };
    if (::stat(folder.c_str(), &st) != 0)
        return "cannot make " + folder + ": " + std::strerror(errno);
    if (!S_ISDIR(st.st_mode))
        return "cannot make " + folder + ": it is there, and not a folder";
    // A folder of an older version, made with the umask's permissions.
    if (st.st_uid == ::geteuid() && (st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0)
        return "cannot make " + folder + " private: " + std::strerror(errno);
    if (::euidaccess(folder.c_str(), W_OK | X_OK) != 0)
        return "cannot write to " + folder + ": " + std::strerror(errno);
    return {};
}

} // namespace

DocResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                              const SaveOptions& options)
{
    return Result(WriteAtomically(path, bytes, options));
}

DocResult WriteNewFile(const std::string& stem, const std::string& extension,
                       std::span<const std::uint8_t> bytes, std::string& written, const SaveOptions& options)
{
    return Result(WriteNew(stem, extension, bytes, written, options));
}

DocResult CheckSaveTarget(const std::string& path)
{
    return Result(CheckTarget(path));
}

DocResult MakePrivateFolder(const std::string& folder)
{
    return Result(MakePrivate(folder));
}

} // namespace velmor2
