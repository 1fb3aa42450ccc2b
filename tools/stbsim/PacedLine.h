#pragma once
// The line as the box sees it: with a rate, every byte in either direction takes 10 bit times,
// and the box reads the pty only as fast as the line would deliver, so a writer that runs ahead
// fills the pty's buffer and waits (back-pressure).
#include "tools/stbsim/FaultPlan.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace stbsim
{

using Clock = std::chrono::steady_clock;
using Nanos = std::chrono::nanoseconds;

// How a paced transfer used the line, from the start of the first unit the editor answered (or
// sent) to the end of the last: the bytes on it, and each turnaround of the editor, from the end
// of what the box sent to the start of the editor's answer on the line. The box's own answers
// start the moment it has heard what it answers, so the rest of the span is the editor's.
struct LineUse
{
    Nanos span{0};
    Nanos busy{0};
    std::uint64_t bytes = 0;
    std::vector<Nanos> turnarounds;
};

class PacedLine
{
  public:
    // `baud` 0 is an unpaced line. The byte faults of `faults` apply to what the box writes.
    PacedLine(int fd, int baud, const FaultPlan& faults);

    void Write(const std::uint8_t* data, std::size_t n);
    void WriteByte(std::uint8_t b) { Write(&b, 1); }
    // Byte faults count from here: how many connect requests went before depends on timing.
    void RestartCount() { written_ = 0; }

    // One byte that has arrived on the line by the deadline.
    bool ReadByte(std::uint8_t& b, Clock::time_point deadline);
    // `n` bytes: the first by `deadline`, each later one within `gap` of the one before; a byte
    // that does not come reads as 0. Sleeps once per burst rather than once per byte.
    void ReadBlock(std::uint8_t* p, std::size_t n, Clock::time_point deadline, Nanos gap);
    // Discards what has arrived so far.
    void Purge();
    // What the line carried so far; empty on an unpaced line.
    [[nodiscard]] LineUse Use() const;

  private:
    static constexpr std::size_t kFifo = 4096; // the size of a serial driver's input queue
    // The last stretch of a paced wait is spent watching the clock rather than asleep: a host's
    // timer wakes the box tens of microseconds late, which a byte time (87 us at 115200) cannot
    // hide, and every answer of the box would reach the editor that much late.
    static constexpr Nanos kSpin{150'000};

    [[nodiscard]] bool Paced() const { return byteTime_.count() != 0; }
    [[nodiscard]] std::size_t FifoSize() const { return Paced() ? kFifo : 65536; }
    void Deliver(const std::uint8_t* p, std::size_t n);
    void Pump(Clock::time_point now);
    void WaitUntil(Clock::time_point until, bool onInput = false);
    // Counts `n` bytes on the line from `start`; `fromEditor` for what the box heard.
    void Account(Clock::time_point start, std::size_t n, bool fromEditor);

    int fd_;
    const FaultPlan& faults_;
    Nanos byteTime_{0};
    Clock::time_point txFree_;
    Clock::time_point rxFree_;
    // The line time of the last thing the box heard: the arrival of the byte it read last, or the
    // end of a wait that brought nothing. A reply starts on the line from there.
    Clock::time_point heard_;
    std::deque<std::pair<std::uint8_t, Clock::time_point>> rx_;
    std::uint64_t written_ = 0;
    // The line's use: its start once the editor has been heard, the last unit the box sent (a
    // connect request the editor answers starts the transfer), and whether the box waits for an
    // answer to what it sent.
    bool heardEditor_ = false;
    bool awaiting_ = false;
    Clock::time_point unitStart_{};
    Clock::time_point unitEnd_{};
    std::size_t unitBytes_ = 0;
    Clock::time_point useStart_{};
    Clock::time_point useEnd_{};
    std::uint64_t useBytes_ = 0;
    std::vector<Nanos> turnarounds_;
};

} // namespace stbsim
