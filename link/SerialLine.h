#pragma once
// The line a transfer machine talks through. CSerialPort is the real one; a test or a fuzzer
// hands a machine a line of its own to feed it bytes without a device.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace velmor2::link
{

// How a failure to open is told to the user (a message box in the editor).
using PortMessage = std::function<void(const std::string&)>;

class SerialLine
{
  public:
    virtual ~SerialLine() = default;

    virtual int Open(const std::string& name, const std::string& settings,
                     const PortMessage& report = {}) = 0;
    virtual void Close() = 0;
    [[nodiscard]] virtual bool IsOpen() const = 0;
    virtual int PurgeRx() = 0;
    virtual int Write(const std::uint8_t* buffer, std::uint32_t length) = 0;
    int WriteByte(std::uint8_t byte) { return Write(&byte, 1); }
    virtual int ReadByte(std::uint8_t& byte) = 0;
    virtual void Interrupt() = 0;
    virtual void ClearInterrupt() = 0;
    virtual void SetPollBudget(std::chrono::milliseconds budget) = 0;
    // Why the line is gone for good (an adapter pulled out, the far end of a pty closed), or empty
    // while it is there. A transfer on a lost line ends at once.
    [[nodiscard]] virtual std::string LostReason() const { return {}; }
};

} // namespace velmor2::link
