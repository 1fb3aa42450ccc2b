#pragma once
// The serial line to the box, on POSIX termios: raw 8N1, no flow control, reads of what is
// already queued without waiting, and one short poll for a single byte that gives the protocol
// all of its timing.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace velmor2::link
{

// How a failure to open is told to the user (a message box in the editor).
using PortMessage = std::function<void(const std::string&)>;

class CSerialPort
{
  public:
    // A silent line costs this many polls of 1 ms in ReadByte.
    static constexpr int kReadPolls = 50;

    CSerialPort();
    // The owner calls Close; a line it left open is released here all the same.
    virtual ~CSerialPort();
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // `name` is "COM%d" (COMn is /dev/ttyS(n-1)) or a device path; `settings` is "%d,N,8,1".
    // A device that is missing, busy or not a serial line reports name + " Open Error!".
    int Open(const std::string& name, const std::string& settings, const PortMessage& report = {});
    void Close();
    [[nodiscard]] bool IsOpen() const { return fd_ >= 0; }

    int PurgeRx();
    // Writes the whole buffer, waiting for the line to take it. A length of 0 means the buffer is
    // a NUL-terminated text. 0 only when the port is not open: a lost byte shows up as a missing
    // reply from the box.
    int Write(const std::uint8_t* buffer, std::uint32_t length);
    int Write(const char* text) { return Write(reinterpret_cast<const std::uint8_t*>(text), 0); }
    int WriteByte(std::uint8_t byte) { return Write(&byte, 1); }
    // Bytes already queued, up to `maxLength`; never waits.
    int Read(std::uint8_t* buffer, std::uint32_t maxLength);
    // One byte within the poll budget: 1 and the byte, or 0 with `byte` unchanged.
    int ReadByte(std::uint8_t& byte);

    // Makes a waiting ReadByte or Write return at once, and every later one too, until
    // ClearInterrupt. Safe from any thread; this is how a transfer is cancelled promptly.
    void Interrupt();
    void ClearInterrupt();

    // The time one ReadByte may wait; tests shorten it.
    void SetPollBudget(std::chrono::milliseconds budget) { budget_ = budget; }

    // "COM3" -> "/dev/ttyS2"; any other name is taken as the device path.
    [[nodiscard]] static std::string DevicePath(const std::string& name);
    // The baud rate of a "%d,N,8,1" settings text, 0 when it names none.
    [[nodiscard]] static int SettingsBaud(const std::string& settings);

  private:
    bool WaitWritable();
    std::uint32_t Fill();
    [[nodiscard]] bool Interrupted() const;

    // Bytes taken from the driver in one read and not yet handed out: a byte-wise protocol would
    // otherwise cost a system call per byte. They count as queued input (PurgeRx drops them).
    std::uint8_t pending_[4096];
    std::uint32_t pendingAt_ = 0;
    std::uint32_t pendingEnd_ = 0;
    int fd_ = -1;
    int wake_[2] = {-1, -1}; // a pipe whose read end turns readable on Interrupt
    std::chrono::milliseconds budget_{kReadPolls};
};

} // namespace velmor2::link
