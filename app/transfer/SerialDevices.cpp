#include "app/transfer/SerialDevices.h"

#include <algorithm>
#include <cstdlib>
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

std::string FirstLine(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
        line.pop_back();
    return line;
}

// The kernel makes every legacy serial port whether a UART is there or not; type 0 is none.
bool UartPresent(const fs::path& entry)
{
    std::ifstream in(entry / "type");
    int type = 0;
    return in >> type && type != 0;
}

// udev writes text values with "\x20" for a space (ID_MODEL_ENC).
std::string DecodeUdev(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x')
        {
            char* end = nullptr;
            const std::string hex = text.substr(i + 2, 2);
            const long value = std::strtol(hex.c_str(), &end, 16);
            if (end == hex.c_str() + 2)
            {
                out.push_back(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// The model udev recorded for the device numbers in `entry`/dev ("188:0"): the product string the
// adapter reports, else the name from the USB database, else its model with '_' for spaces.
std::string FromUdev(const fs::path& entry, const std::string& udevData)
{
    const std::string numbers = FirstLine(entry / "dev");
    if (numbers.empty() || udevData.empty())
        return {};
    std::ifstream in(fs::path(udevData) / ("c" + numbers));
    std::string encoded, fromDatabase, model;
    for (std::string line; std::getline(in, line);)
    {
        const auto take = [&](const char* key, std::string& into)
        {
            const std::string prefix = std::string("E:") + key + "=";
            if (line.starts_with(prefix))
                into = line.substr(prefix.size());
        };
        take("ID_MODEL_ENC", encoded);
        take("ID_MODEL_FROM_DATABASE", fromDatabase);
        take("ID_MODEL", model);
    }
    if (!encoded.empty())
        return DecodeUdev(encoded);
    if (!fromDatabase.empty())
        return fromDatabase;
    std::replace(model.begin(), model.end(), '_', ' ');
    return model;
}

// Without udev: the product string of the USB device the line hangs from (a few folders up from
// the line's device: the interface, then the device), else "serial port" for a UART.
std::string FromSysfs(const fs::path& entry)
{
    std::error_code ec;
    fs::path at = fs::canonical(entry / "device", ec);
    for (int up = 0; !ec && up < 4 && !at.empty(); ++up, at = at.parent_path())
    {
        if (const std::string product = FirstLine(at / "product"); !product.empty())
            return product;
    }
    if (entry.filename().string().starts_with("ttyS"))
        return "serial port";
    return {};
}

} // namespace

std::string SerialDevice::Label() const
{
    return description.empty() ? path : name + ": " + description;
}

std::vector<SerialDevice> ListSerialDevices(const SerialDeviceFolders& folders)
{
    std::vector<SerialDevice> devices;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folders.sysClassTty, ec))
    {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("tty") || IsComPort(name))
            continue;
        // Virtual consoles and ptys have no device behind them.
        if (!fs::exists(entry.path() / "device", ec))
            continue;
        if (name.starts_with("ttyS") && !UartPresent(entry.path()))
            continue;
        const fs::path node = fs::path(folders.dev) / name;
        if (!fs::exists(node, ec))
            continue;
        std::string description = FromUdev(entry.path(), folders.udevData);
        if (description.empty())
            description = FromSysfs(entry.path());
        devices.push_back({node.string(), name, description});
    }
    std::sort(devices.begin(), devices.end(),
              [](const SerialDevice& a, const SerialDevice& b) { return a.path < b.path; });
    return devices;
}

} // namespace velmor2::gui
