#include "app/transfer/SerialDevices.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace velmor2::gui
{

namespace
{
namespace fs = std::filesystem;

// ttyS0..ttyS3 are COM1..COM4, always offered.
bool IsComPort(const std::string& name)
{
    return name == "ttyS0" || name == "ttyS1" || name == "ttyS2" || name == "ttyS3";
}

// The kernel makes every legacy serial port whether a UART is there or not; type 0 is none.
bool UartPresent(const fs::path& entry)
{
    std::ifstream in(entry / "type");
    int type = 0;
    return in >> type && type != 0;
}
} // namespace

std::vector<std::string> ListSerialDevices(const std::string& sysClassTty, const std::string& dev)
{
    std::vector<std::string> devices;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(sysClassTty, ec))
    {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("tty") || IsComPort(name))
            continue;
        // Virtual consoles and ptys have no device behind them.
        if (!fs::exists(entry.path() / "device", ec))
            continue;
        if (name.starts_with("ttyS") && !UartPresent(entry.path()))
            continue;
        const fs::path node = fs::path(dev) / name;
        if (fs::exists(node, ec))
            devices.push_back(node.string());
    }
    std::sort(devices.begin(), devices.end());
    return devices;
}

} // namespace velmor2::gui
