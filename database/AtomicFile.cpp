#include "database/AtomicFile.h"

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

std::string Failure(const std::string& path, const char* what, int error)
{
    return "Cannot save " + path + ": " + what + " (" + std::strerror(error) + ").";
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty())
    {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

std::string WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();

    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return Failure(path, "cannot create a temporary file in its folder", errno);

    // Keep the permissions of a file being replaced; a new file gets the usual 0666 less umask.
    struct stat old{};
    mode_t mode = 0;
    if (::stat(path.c_str(), &old) == 0)
    {
        mode = old.st_mode & 07777;
    }
    else
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    const char* step = nullptr;
    if (!WriteAll(fd, bytes))
        step = "writing failed";
    else if (::fchmod(fd, mode) != 0)
        step = "setting its permissions failed";
    else if (::fsync(fd) != 0)
        step = "flushing to disk failed";
    const int error = errno;
    if (::close(fd) != 0 && step == nullptr)
        step = "closing failed";
    if (step == nullptr && ::rename(temp.c_str(), path.c_str()) != 0)
        step = "replacing the file failed";
    if (step != nullptr)
    {
        const int saved = errno != 0 ? errno : error;
        ::unlink(temp.c_str());
        return Failure(path, step, saved);
    }
    return {};
}

} // namespace velmor2
