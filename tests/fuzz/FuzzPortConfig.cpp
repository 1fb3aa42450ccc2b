// Reading "ird.cfg": any bytes, any length, through the loader that takes the bytes and, for
// every 64th input, through the file itself. Whatever the file holds, the settings that come out
// name a port and a rate the transfers can use.
#include "link/PortConfig.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{

const std::string& ConfigPath()
{
    static const std::string path = []
    {
        char name[] = "/tmp/velmor2-fuzz-cfg-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd < 0)
            std::abort();
        ::close(fd);
        return std::string(name);
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velmor2::link;
    static unsigned runs = 0;
    const bool throughFile = runs++ % 64 == 0;
    if (throughFile)
    {
        std::FILE* f = std::fopen(ConfigPath().c_str(), "wb");
        if (f == nullptr)
            std::abort();
        if (size > 0 && std::fwrite(data, 1, size, f) != size)
            std::abort();
        std::fclose(f);
    }

    // Start from settings a previous run could have left, to see that every field is set again.
    PortConfig config;
    config.portIndex = -7;
    config.baudIndex = 99;
    if (throughFile)
        LoadPortConfig(config, ConfigPath());
    else
        ReadPortConfig(config, std::span<const std::uint8_t>(data, size));
    if (config.portIndex < 0 || config.baudIndex < 0 || config.baudIndex >= kBaudCount)
        __builtin_trap();
    if (BaudIndexOf(config.BaudRate()) != config.baudIndex)
        __builtin_trap();
    const std::string name = config.PortName();
    if (name.rfind("COM", 0) != 0 || name.size() < 4)
        __builtin_trap();
    // The settings text names the rate and nothing else the port would refuse.
    if (SettingsText(config.BaudRate()) != std::to_string(config.BaudRate()) + ",N,8,1")
        __builtin_trap();
    return 0;
}
