#pragma once
// Which line and rate the transfers use: loaded once at start-up from "ird.cfg", changed for the
// running program by the port setting dialog, never written back.
#include <cstdint>
#include <span>
#include <string>

namespace velmor2::link
{

inline constexpr std::int32_t kDefaultPortIndex = 0; // COM1
inline constexpr std::int32_t kDefaultBaudIndex = 4; // 115200
inline constexpr int kBaudRates[] = {9600, 19200, 38400, 57600, 115200};
inline constexpr std::int32_t kBaudCount = 5;
// How long a transfer waits for the box to take up the connection, in seconds.
inline constexpr std::int32_t kDefaultConnectTimeout = 60;
inline constexpr std::int32_t kMinConnectTimeout = 5;
inline constexpr std::int32_t kMaxConnectTimeout = 3600;

struct PortConfig
{
    std::int32_t reserved = 0;
    std::int32_t portIndex = kDefaultPortIndex;
    std::int32_t baudIndex = kDefaultBaudIndex;
    // When set, the transfers open this device instead of "COM%d" (a Linux machine may have its
    // box on /dev/ttyUSB0).
    std::string device;
    // Seconds a transfer waits for the box to take up the connection before it says what to
    // check (the editor's setting; "ird.cfg" does not hold it).
    std::int32_t connectTimeout = kDefaultConnectTimeout;

    // "COM%d" with port index + 1, or the device override.
    [[nodiscard]] std::string PortName() const;
    [[nodiscard]] int BaudRate() const;
};

// "%d,N,8,1".
[[nodiscard]] std::string SettingsText(int baudRate);
// The index of a rate in the table, -1 when the table has none.
[[nodiscard]] int BaudIndexOf(int baudRate);

// Reads "ird.cfg" (three little-endian words: port index, baud index, reserved). A missing or
// short file leaves the defaults for the words it lacks; a trailing part-word is ignored; a
// negative port index or a baud index outside the table falls back to that field's default.
// Anything but a regular file (a FIFO, a folder) is not opened and leaves every default. True when
// the file was there and read.
bool LoadPortConfig(PortConfig& config, const std::string& path = "ird.cfg");
// The same rules on the file's bytes (any length).
void ReadPortConfig(PortConfig& config, std::span<const std::uint8_t> bytes);

} // namespace velmor2::link
