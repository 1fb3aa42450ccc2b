#pragma once
// The serial line to the box, on POSIX termios: raw 8N1, no flow control, reads of what is
// already queued without waiting, and one short poll for a single byte that gives the protocol
// all of its timing.
#include "link/SerialLine.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace velmor2::link
{

class CSerialPort final : public SerialLine
{
  public:
    // A silent line costs this many polls of 1 ms in ReadByte.
    static constexpr int kReadPolls = 50;

    CSerialPort();
    // The owner calls Close; a line it left open is released here all the same.
    ~CSerialPort() override;
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // `name` is "COM%d" (COMn is /dev/ttyS(n-1)) or a device path; `settings` is "%d,N,8,1".
    // A device that is missing, busy or not a serial line reports name + " Open Error!" and, on
    // the next line, why.
    int Open(const std::string& name, const std::string& settings, const PortMessage& report = {}) override;
    void Close() override;
    [[nodiscard]] bool IsOpen() const override { return fd_ >= 0; }

    int PurgeRx() override;
    // Writes the whole buffer, waiting for the line to take it. A length of 0 means the buffer is
    // a NUL-terminated text. 0 only when the port is not open: a lost byte shows up as a missing
    // reply from the box.
    int Write(const std::uint8_t* buffer, std::uint32_t length) override;
    int Write(const char* text) { return Write(reinterpret_cast<const std::uint8_t*>(text), 0); }
    using SerialLine::WriteByte;
    // Bytes already queued, up to `maxLength`; never waits.
    int Read(std::uint8_t* buffer, std::uint32_t maxLength);
    // One byte within the poll budget: 1 and the byte, or 0 with `byte` unchanged.
    int ReadByte(std::uint8_t& byte) override;

    // Makes a waiting ReadByte or Write return at once, and every later one too, until
    // ClearInterrupt. Safe from any thread; this is how a transfer is cancelled promptly.
    void Interrupt() override;
    void ClearInterrupt() override;

    // The time one ReadByte may wait; tests shorten it.
    void SetPollBudget(std::chrono::milliseconds budget) override { budget_ = budget; }
    // Set when the device hung up or stopped answering reads and writes (EIO, ENXIO, ENODEV); from
    // then on reads and writes fail at once, until the next Open.
    [[nodiscard]] std::string LostReason() const override;

    // COM1 to COM256 stand for /dev/ttyS0 to /dev/ttyS255.
    static constexpr int kMaxComPort = 256;

    // "COM3" -> "/dev/ttyS2"; "COM" and a number out of range (COM0, COM4294967297) -> empty,
    // which Open refuses; any other name is taken as the device path.
    [[nodiscard]] static std::string DevicePath(const std::string& name);
    // Why a device could not be opened, in the user's words, for an errno value. When it names the
    // device itself (permission denied), the caller adds nothing more.
    [[nodiscard]] static std::string OpenFailureReason(int error, const std::string& path);
    // The baud rate of a "%d,N,8,1" settings text, 0 when it names none.
    [[nodiscard]] static int SettingsBaud(const std::string& settings);

  private:
    bool WaitWritable();
    // Notes that the line is gone, for an errno value or a hang-up (0).
    void MarkLost(int error);
    [[nodiscard]] static bool MeansGone(int error);
    std::uint32_t Fill();
    [[nodiscard]] bool Interrupted() const;

    // Bytes taken from the driver in one read and not yet handed out: a byte-wise protocol would
    // otherwise cost a system call per byte. They count as queued input (PurgeRx drops them).
    std::uint8_t pending_[4096];
    std::uint32_t pendingAt_ = 0;
    std::uint32_t pendingEnd_ = 0;
    int fd_ = -1;
    std::string path_;
    bool pty_ = false; // the line is a pseudo-terminal, not a device
    // The worker sets it; any thread may read it.
    std::atomic<int> lost_{-1}; // -1 while the line is there, else the errno (0: hung up)
    int wake_[2] = {-1, -1};    // a pipe whose read end turns readable on Interrupt
    std::chrono::milliseconds budget_{kReadPolls};
};

} // namespace velmor2::link
