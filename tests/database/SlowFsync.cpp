// Preloaded into velmor2-cli by the save tests: fsync first waits VELMOR2_TEST_FSYNC_DELAY_MS, which
// holds a save at the moment its temporary file is complete, for a signal to find it there.
#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <thread>

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    if (const char* delay = std::getenv("VELMOR2_TEST_FSYNC_DELAY_MS"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(delay)));
    return real(fd);
}
