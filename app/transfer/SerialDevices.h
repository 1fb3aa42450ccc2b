#pragma once
// The serial lines of this machine beyond the four COM ports: USB adapters (/dev/ttyUSB*,
// /dev/ttyACM*) and every other line the kernel backs with a device, serial ports past the
// fourth only when a UART answers there.
#include <string>
#include <vector>

namespace velmor2::gui
{

// Device paths, sorted; `sysClassTty` and `dev` are the kernel's folders (tests pass their own).
[[nodiscard]] std::vector<std::string> ListSerialDevices(const std::string& sysClassTty = "/sys/class/tty",
                                                         const std::string& dev = "/dev");

} // namespace velmor2::gui
