#pragma once
// What the receive and the send machine share: the port, the worker, the state, the retry
// counter and the two step rules every state is built from.
#include "link/CSerialPort.h"
#include "link/MachineWorker.h"
#include "link/TransferObserver.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace velmor2::link
{

// What one state of a transfer machine does. Each machine lists its states as rows of these, in
// the order of its state enumeration.
enum class Step : std::uint8_t
{
    Send,   // send `byte`, then `next`
    Wait,   // wait for `byte`, then `next`
    Header, // the header packet: read and judged by the receiver, written by the sender
    Data,   // a data packet: read and judged by the receiver, written by the sender
    End,
    Idle,
};

template <class State>
struct StateRow
{
    const char* status; // shown before each step; nullptr leaves the field as it is
    Step step;
    std::uint8_t byte;
    State next;
};

inline constexpr const char* kNoResponse = "IRD No response: Retry download.";
inline constexpr const char* kDownloadFail = "Download Fail.";
inline constexpr const char* kDownloadEnd = "Download end successfully.";
inline constexpr const char* kNowTransfering = "Now Transfering.";
inline constexpr const char* kMallocError = "Malloc Error!";
inline constexpr const char* kNoData = "No Data";

template <class State> class TransferMachine
{
  public:
    static constexpr std::uint32_t kDefaultRetryLimit = 1000;

    virtual ~TransferMachine() = default;
    TransferMachine(const TransferMachine&) = delete;
    TransferMachine& operator=(const TransferMachine&) = delete;

    [[nodiscard]] State GetState() const { return state_.load(); }
    [[nodiscard]] std::uint32_t RetryCounter() const { return retry_.load(); }
    // More failed steps in a row than this end the transfer (1000, about 50 s of silence).
    void SetRetryLimit(std::uint32_t limit) { retryLimit_ = limit; }
    [[nodiscard]] bool PortIsOpen() const { return port_.IsOpen(); }
    // The worker is parked: before Start, after an end, after Cancel.
    [[nodiscard]] bool IsParked() const { return worker_.IsParked(); }
    bool WaitParked(std::chrono::milliseconds timeout) const { return worker_.WaitParked(timeout); }
    // Tests shorten the port's poll; only while the worker is parked.
    void SetPollBudget(std::chrono::milliseconds budget) { port_.SetPollBudget(budget); }

  protected:
    // `line`, when given, replaces the serial port (tests and fuzzers); it outlives the machine.
    TransferMachine(std::atomic<State>& outcome, State idle, SerialLine* line)
        : port_(line != nullptr ? *line : serial_), state_(idle), outcome_(outcome),
          worker_([this](std::stop_token stop) { return Pass(stop); }, [this] { port_.Interrupt(); })
    {
    }

    // One pass of the worker loop; false parks the worker.
    virtual bool Pass(std::stop_token stop) = 0;

    TransferObserver& Observer() { return observer_ != nullptr ? *observer_ : silent_; }

    // Send step: the byte goes out and the machine moves on, or the same step runs again.
    void SendStep(std::uint8_t byte, State next)
    {
        if (port_.WriteByte(byte) != 0)
            Advance(next);
        else
            ++retry_;
    }

    // Wait step: the expected byte moves on; silence counts a retry; any other byte is handed
    // back for the machine's own rule.
    enum class Heard
    {
        Expected,
        Nothing,
        Other
    };
    Heard WaitStep(std::uint8_t expected, State next, std::uint8_t& byte)
    {
        if (port_.ReadByte(byte) == 0)
        {
            ++retry_;
            return Heard::Nothing;
        }
        if (byte == expected)
        {
            Advance(next);
            return Heard::Expected;
        }
        return Heard::Other;
    }

    void Advance(State next)
    {
        state_ = next;
        outcome_ = next;
        retry_ = 0;
    }

    // The end of every pass: the retry limit, then the counter on show. False when a Cancel came
    // during the pass: nothing more is shown.
    bool FinishPass(std::stop_token stop, State idle, State failureEnd)
    {
        if (stop.stop_requested())
            return false;
        if (state_.load() != idle && retry_.load() > retryLimit_.load())
        {
            state_ = failureEnd;
            Observer().ShowMessage(kNoResponse, stop);
        }
        Observer().ShowRetry(retry_.load());
        return !stop.stop_requested();
    }

    class Silent final : public TransferObserver
    {
      public:
        void ShowMessage(const std::string&, std::stop_token) override {}
    };

    CSerialPort serial_;
    SerialLine& port_;
    TransferObserver* observer_ = nullptr;
    Silent silent_;
    std::atomic<State> state_;
    std::atomic<std::uint32_t> retry_{0};
    std::atomic<std::uint32_t> retryLimit_{kDefaultRetryLimit};
    std::atomic<State>& outcome_;
    MachineWorker worker_;
};

} // namespace velmor2::link
