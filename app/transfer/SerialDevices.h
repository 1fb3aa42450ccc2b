#pragma once
// The serial lines of this machine beyond the four COM ports: USB adapters (/dev/ttyUSB*,
// /dev/ttyACM*) and every other line the kernel backs with a device, serial ports past the
// fourth only when a UART answers there; each with what it is, as udev and sysfs name it.
#include <string>
#include <vector>

namespace velmor2::gui
{

struct SerialDevice
{
    std::string path;        // "/dev/ttyUSB0"
    std::string name;        // "ttyUSB0"
    std::string description; // "FT232R USB UART"; empty when nothing says

    // What the port list shows: "ttyUSB0: FT232R USB UART", or the path alone.
    [[nodiscard]] std::string Label() const;
};

// Where the kernel and udev keep what they know; tests pass folders of their own.
struct SerialDeviceFolders
{
    std::string sysClassTty = "/sys/class/tty";
    std::string dev = "/dev";
    std::string udevData = "/run/udev/data";
};

// The lines found, sorted by path.
[[nodiscard]] std::vector<SerialDevice> ListSerialDevices(const SerialDeviceFolders& folders = {});

} // namespace velmor2::gui
