/*
 * Turns three stored words into a port name and a baud rate for the transfers. Loading passes what
 * it read to the parser, which first sets both indices to their defaults, then lays the whole
 * words present over them and last replaces values out of range.
 */
#include "link/PortConfig.h"

#include "database/io/RegularFile.h"
#include "database/model/Endian.h"

#include <vector>

namespace velmor2::link
{

std::string PortConfig::PortName() const
{
    if (!device.empty())
        return device;
    // Widened first: the file may hold the largest index.
    return "COM" + std::to_string(std::int64_t{portIndex} + 1);
}

int PortConfig::BaudRate() const
{
    // Checked again because the field is public and can be set without the parser: -1 or 5 gives
    // 115200.
    return baudIndex >= 0 && baudIndex < kBaudCount ? kBaudRates[baudIndex] : kBaudRates[kDefaultBaudIndex];
}

std::string SettingsText(int baudRate)
{
    return std::to_string(baudRate) + ",N,8,1";
}

int BaudIndexOf(int baudRate)
{
    for (int i = 0; i < kBaudCount; ++i)
    {
        if (kBaudRates[i] == baudRate)
            return i;
    }
    return -1;
}

bool LoadPortConfig(PortConfig& config, const std::string& path)
{
    // Only a regular file is read: a FIFO of that name would block start-up for ever.
    std::vector<std::uint8_t> bytes;
    const bool read = ReadRegularFile(path, bytes, 12).ok;
    // After a failed read the parser gets an empty span and so sets only the defaults.
    if (!read)
        bytes.clear();
    ReadPortConfig(config, bytes);
    return read;
}

void ReadPortConfig(PortConfig& config, std::span<const std::uint8_t> bytes)
{
    config.portIndex = kDefaultPortIndex;
    config.baudIndex = kDefaultBaudIndex;
    std::int32_t* const fields[] = {&config.portIndex, &config.baudIndex, &config.reserved};
    // Seven bytes fill portIndex alone: the second word needs (1 + 1) * 4 = 8.
    for (std::size_t w = 0; w < 3 && (w + 1) * 4 <= bytes.size(); ++w)
        *fields[w] = static_cast<std::int32_t>(ReadU32(bytes, w * 4));
    if (config.portIndex < 0)
        config.portIndex = kDefaultPortIndex;
    if (config.baudIndex < 0 || config.baudIndex >= kBaudCount)
        config.baudIndex = kDefaultBaudIndex;
}

} // namespace velmor2::link
