// A disk that misbehaves at fsync, for the save tests: preloaded into velmor2-cli, or linked into a
// test program, where its fsync comes before the C library's. Set in the environment:
//   VELMOR2_TEST_FSYNC_DELAY_MS=N   fsync first waits N ms, which holds a save at the moment its
//                                   temporary file is complete, for a signal to find it there;
//   VELMOR2_TEST_FSYNC_CORRUPT=N    after the flush the byte at offset N of a save's temporary file
//                                   (a name beginning with '.') is inverted, as a bad disk gives it back;
//   VELMOR2_TEST_FSYNC_CUT=N        after the flush such a file is cut to N bytes, as a full disk that
//                                   said it had room leaves it;
//   VELMOR2_TEST_WRITE_DELAY_MS=N   a write to such a file first waits N ms, which holds a save while
//                                   its temporary file is made and not yet written, for a test to see
//                                   who may read it then.
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace
{

bool IsSaveTemporary(int fd)
{
    char link[PATH_MAX];
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(proc.c_str(), link, sizeof link - 1);
    if (n <= 0)
        return false;
    link[n] = 0;
    const char* slash = std::strrchr(link, '/');
    return slash != nullptr && slash[1] == '.';
}

void Misbehave(int fd)
{
    const char* corrupt = std::getenv("VELMOR2_TEST_FSYNC_CORRUPT");
    const char* cut = std::getenv("VELMOR2_TEST_FSYNC_CUT");
    if ((corrupt == nullptr && cut == nullptr) || !IsSaveTemporary(fd))
        return;
    // The save's own descriptor may be write-only: the file is opened again to read the byte.
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    const int rw = ::open(proc.c_str(), O_RDWR | O_CLOEXEC);
    if (rw < 0)
        return;
    if (corrupt != nullptr)
    {
        const off_t at = std::atoll(corrupt);
        unsigned char byte = 0;
        if (::pread(rw, &byte, 1, at) == 1)
        {
            byte = static_cast<unsigned char>(~byte);
            [[maybe_unused]] const ssize_t written = ::pwrite(rw, &byte, 1, at);
        }
    }
    if (cut != nullptr) [[maybe_unused]]
        const int cutDone = ::ftruncate(rw, std::atoll(cut));
    ::close(rw);
}

} // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t count)
{
    using Write = ssize_t (*)(int, const void*, size_t);
    static const auto real = reinterpret_cast<Write>(::dlsym(RTLD_NEXT, "write"));
    if (const char* delay = std::getenv("VELMOR2_TEST_WRITE_DELAY_MS");
        delay != nullptr && IsSaveTemporary(fd))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(delay)));
    return real(fd, bytes, count);
}

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    if (const char* delay = std::getenv("VELMOR2_TEST_FSYNC_DELAY_MS"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(delay)));
    const int result = real(fd);
    if (result == 0)
        Misbehave(fd);
    return result;
}
