#pragma once
// What the receive and the send machine share: the port, the worker, the state, the retry
// counter and the two step rules every state is built from.
#include "database/model/Translate.h"
#include "link/CSerialPort.h"
#include "link/MachineWorker.h"
#include "link/Packets.h"
#include "link/PortConfig.h"
#include "link/TransferObserver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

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

template <class State> struct StateRow
{
    const char* status; // shown before each step; nullptr leaves the field as it is
    // The state in words for the window (%1: the packet, counted from 1, %2: the packets), a text
    // marked for translation; nullptr leaves them as they are.
    const char* words;
    Step step;
    std::uint8_t byte;
    State next;
};

// `pattern` in the user's language with %1 and %2 replaced by `k` and `n`.
[[nodiscard]] inline std::string StateWords(const char* pattern, std::uint32_t k, std::uint32_t n)
{
    return FillIn(Translate("Transfer", pattern), {std::to_string(k), std::to_string(n)});
}

// ", 57 s left": the connect time-out's seconds, after the words of a state that waits for the box.
[[nodiscard]] inline std::string SecondsLeft(long seconds)
{
    return FillIn(Translate("Transfer", ", %1 s left"), {std::to_string(seconds)});
}

// What Start did with a transfer.
enum class StartResult
{
    Started, // the worker runs it
    Stopped, // its preparation stopped with a message ("Malloc Error!", "No Data"); the worker stays parked
    Busy     // "Now Transfering.": a transfer is already under way
};

// The machines' fixed texts, in English; Translate("Transfer", ...) gives them in the user's language.
inline constexpr const char* kNoResponse = TranslateLater("Transfer", "IRD No response: Retry download.");
inline constexpr const char* kDownloadFail = TranslateLater("Transfer", "Download Fail.");
inline constexpr const char* kDownloadEnd = TranslateLater("Transfer", "Download end successfully.");
inline constexpr const char* kNowTransfering = TranslateLater("Transfer", "Now Transfering.");
inline constexpr const char* kMallocError = TranslateLater("Transfer", "Malloc Error!");
inline constexpr const char* kNoData = TranslateLater("Transfer", "No Data");
// What a user checks when no box takes up the connection.
inline constexpr const char* kWhatToCheck =
    TranslateLater("Transfer", "Is the receiver on, in its download mode, and on this cable?");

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
    void SetPollBudget(std::chrono::milliseconds budget)
    {
        port_.SetPollBudget(budget);
        pollBudget_ = budget;
    }
    // How long the machine waits for the box to take up the connection before it ends the
    // transfer saying what to check; negative (the default), for as long as the machine's own
    // rules say. Only while the worker is parked.
    void SetConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }

  protected:
    // `line`, when given, replaces the serial port (tests and fuzzers); it outlives the machine.
    TransferMachine(std::atomic<State>& outcome, State idle, SerialLine* line)
        : port_(line != nullptr ? *line : serial_), state_(idle), outcome_(outcome),
          worker_([this](std::stop_token stop) { return Pass(stop); }, [this] { port_.Interrupt(); })
    {
    }

    // One pass of the worker loop; false parks the worker.
    virtual bool Pass(std::stop_token stop) = 0;
    // Whether `state` waits for the box to take up the connection, and what the end says when it
    // never does (without the advice that follows).
    [[nodiscard]] virtual bool Connecting(State state) const = 0;
    [[nodiscard]] virtual std::string NotConnected(const std::string& port,
                                                   const std::string& seconds) const = 0;

    using Clock = std::chrono::steady_clock;
    [[nodiscard]] bool HasConnectTimeout() const { return connectTimeout_.count() >= 0; }
    // Whole seconds left of the connect time-out, for the status.
    [[nodiscard]] long ConnectSecondsLeft() const
    {
        const auto left = connectTimeout_ -
                          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - startedAt_);
        return std::max(0L, static_cast<long>(std::chrono::ceil<std::chrono::seconds>(left).count()));
    }
    // The status of a state in words, and at an end its text: for the command line and for the
    // window alike.
    void Tell(const std::string& text)
    {
        Observer().ShowStatus(text);
        Observer().ShowState(text);
    }

    TransferObserver& Observer() { return observer_ != nullptr ? *observer_ : silent_; }

    // Send step: the byte goes out and the machine moves on, or the same step runs again.
    void SendStep(std::uint8_t byte, State next)
    {
        if (port_.WriteByte(byte) != 0)
            Advance(next);
        else
            Retry();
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
            Retry();
            return Heard::Nothing;
        }
        if (byte == expected)
        {
            // The box says what it should again: what it said out of place before is old news.
            stray_ = {};
            Advance(next);
            return Heard::Expected;
        }
        return Heard::Other;
    }

    void Advance(State next)
    {
        state_ = next;
        outcome_ = next;
        ClearRetries();
    }

    // The retry counter is the failed steps in a row since a step worked, on top of what a packet
    // that keeps being refused carries from round to round: each refusal, and, when it had been
    // refused before, the failed steps of the round (silent waits, bytes nobody asked for) and the
    // silent positions of the packet. A round that brings the packet no further does not wipe
    // that, or a packet refused for ever would keep the transfer going for ever (a box that
    // answers a byte of its own where it should ask for the packet, then refuses the packet it
    // never got, costs one round of silence each time); the waits of a round that ends with the
    // packet accepted still count for nothing.
    [[nodiscard]] std::uint32_t Carried() const { return refusals_ + silentCarried_; }
    // A step that failed for want of an answer (silence, a byte nobody asked for, a write the
    // line did not take).
    void Retry()
    {
        ++retry_;
        ++roundFailures_;
    }
    // A byte the machine has no use for where `expected` belongs (`packet` is the data packet it
    // concerns, -1 for none, of `packets`): a failed step, remembered so that the end can say what
    // the box did.
    void Stray(std::uint8_t byte, std::uint8_t expected, std::int64_t packet = -1, std::uint32_t packets = 0)
    {
        if (stray_.count > 0 && stray_.byte == byte && stray_.expected == expected && stray_.packet == packet)
            ++stray_.count;
        else
            stray_ = {byte, expected, packet, packets, 1};
        Retry();
    }
    // "packet 6 of 899" for packet 5 (counted from 0 on the line, from 1 for a user).
    [[nodiscard]] static std::string PacketOf(std::int64_t packet, std::uint32_t packets)
    {
        return FillIn(Translate("Transfer", "packet %1 of %2"),
                      {std::to_string(packet + 1), std::to_string(packets)});
    }
    // A step that worked.
    void ClearRetries() { retry_ = Carried(); }
    // Data packet `packet` was refused and goes again. The first time, a lost packet is simply
    // asked for again; when it fails again, the round's failed steps and the `silent` positions
    // of it that never came count.
    void Refused(std::uint32_t packet, std::uint32_t silent = 0)
    {
        if (refusals_ > 0)
            silentCarried_ += silent + roundFailures_;
        roundFailures_ = 0;
        ++refusals_;
        refusedPacket_ = packet;
        retry_ = Carried();
    }
    // A packet was accepted: the transfer is further, and the counting starts again.
    void Progressed()
    {
        refusals_ = 0;
        silentCarried_ = 0;
        roundFailures_ = 0;
        retry_ = 0;
        stray_ = {};
    }
    // Before a transfer starts (the worker is parked); the connect time-out runs from here.
    void ResetCounting()
    {
        startedAt_ = Clock::now();
        announced_ = false;
        Progressed();
        endReason_.clear();
    }

    // Why a silent line ended the transfer, when the machine can tell more than "no response".
    [[nodiscard]] virtual std::string SilenceReason() const { return {}; }

    // The end of every pass: a lost line, the retry limit, then the counter on show. False when a Cancel came
    // during the pass: nothing more is shown. Over the limit mostly by refusals, the line is alive
    // but the same packet keeps failing: that ends as a failure ("Download Fail."); mostly by
    // silence it is the no-response message.
    bool FinishPass(std::stop_token stop, State idle, State successEnd, State failureEnd)
    {
        if (stop.stop_requested())
            return false;
        // A line that went away mid-transfer (an adapter pulled out) will not come back: the
        // transfer ends now, as a failure that says why, not after the retry limit. What the box
        // said out of place before it went comes first: it is usually why it went.
        if (const State now = state_.load(); now != idle && now != successEnd && now != failureEnd)
        {
            if (std::string lost = port_.LostReason(); !lost.empty())
            {
                const std::string stray = StrayText();
                SetEndReason(stray.empty()
                                 ? std::move(lost)
                                 : FillIn(Translate("Transfer", "%1 Then %2"), {stray, Uncapitalised(lost)}));
                outcome_ = failureEnd;
                state_ = failureEnd;
                Observer().ShowRetry(retry_.load());
                return !stop.stop_requested();
            }
        }
        // No box took up the connection in time: said with what to check.
        if (const State now = state_.load();
            HasConnectTimeout() && Connecting(now) && Clock::now() - startedAt_ > connectTimeout_)
        {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g",
                          std::chrono::duration<double>(connectTimeout_).count());
            SetEndReason(NotConnected(portName_, seconds) + " " + Translate("Transfer", kWhatToCheck));
            state_ = failureEnd;
            NoResponse(stop);
        }
        if (state_.load() != idle && state_.load() != failureEnd && retry_.load() > retryLimit_.load())
        {
            // Refused more often than the line was silent: the line is alive, the packet fails.
            const bool refused = std::uint64_t{refusals_} * 2 > retry_.load();
            if (refused)
            {
                outcome_ = failureEnd;
                SetEndReason(FillIn(Translate("Transfer", "Packet %1 refused %2 times in a row."),
                                    {std::to_string(refusedPacket_), std::to_string(refusals_)}));
            }
            else if (endReason_.empty())
            {
                // What the box said out of place is the most it told; else where it fell silent.
                std::string why = StrayText();
                SetEndReason(why.empty() ? SilenceReason() : std::move(why));
            }
            state_ = failureEnd;
            if (!refused)
                NoResponse(stop);
        }
        Observer().ShowRetry(retry_.load());
        return !stop.stop_requested();
    }

    // The no-response end: its message with the reason, as status and as message box. The
    // outcome stays, so the end step that follows shows nothing more.
    void NoResponse(std::stop_token stop)
    {
        const std::string text = WithReason(kNoResponse);
        Tell(text);
        AnnounceEnd(false); // before the message, which waits until it is dismissed
        Observer().ShowMessage(text, stop);
        endReason_.clear(); // told
    }
    // Tells the observer, once a transfer, that it has ended.
    void AnnounceEnd(bool success)
    {
        if (!announced_)
            Observer().Ended(success);
        announced_ = true;
    }

    // How many silent reads in a row end the reading of a packet: about 200 ms of silence. The
    // sender writes a packet in one go, so by then the rest of it is not coming, and a position
    // that stayed silent has refused the packet already (the bytes after it would land one place
    // early). Waiting a poll for each of the 1024 positions would cost 51 s before the refusal.
    [[nodiscard]] std::size_t SilentReadsEndingAPacket() const
    {
        const auto budget = std::max<std::int64_t>(1, pollBudget_.count());
        return static_cast<std::size_t>(std::max<std::int64_t>(3, (200 + budget - 1) / budget));
    }

    // What the box last said out of place and had not put right since, in words; empty when
    // nothing.
    [[nodiscard]] std::string StrayText() const
    {
        if (stray_.count == 0)
            return {};
        const std::string answered = ControlByteText(stray_.byte);
        const std::string expected = ControlByteText(stray_.expected, false);
        const std::string times = std::to_string(stray_.count);
        if (stray_.packet < 0)
            return stray_.count > 1
                       ? FillIn(Translate("Transfer", "The box answered %1 where %2 belongs, %3 times."),
                                {answered, expected, times})
                       : FillIn(Translate("Transfer", "The box answered %1 where %2 belongs."),
                                {answered, expected});
        const std::string packet = PacketOf(stray_.packet, stray_.packets);
        return stray_.count > 1
                   ? FillIn(Translate("Transfer", "The box answered %1 where %2 for %3 belongs, %4 times."),
                            {answered, expected, packet, times})
                   : FillIn(Translate("Transfer", "The box answered %1 where %2 for %3 belongs."),
                            {answered, expected, packet});
    }
    [[nodiscard]] static std::string Uncapitalised(std::string text)
    {
        if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
            text[0] = static_cast<char>(text[0] - 'A' + 'a');
        return text;
    }

    // Why the transfer ends, shown on a line of its own after the fixed text of the end.
    void SetEndReason(std::string reason) { endReason_ = std::move(reason); }
    // `text` is a fixed text marked for translation.
    [[nodiscard]] std::string WithReason(const char* text) const
    {
        const std::string translated = Translate("Transfer", text);
        return endReason_.empty() ? translated : translated + "\n" + endReason_;
    }
    [[nodiscard]] const std::string& EndReason() const { return endReason_; }

    // Opens the port; a failure is told through the observer and kept as the reason of the end
    // that follows at once.
    void OpenPort(const std::string& portName, int baudRate)
    {
        portFailure_.clear();
        portName_ = portName;
        port_.Open(portName, SettingsText(baudRate),
                   [this](const std::string& text)
                   {
                       portFailure_ = text;
                       Observer().ShowMessage(text, std::stop_token{});
                   });
    }
    // Before a transfer starts: a line that could not be opened ends it at once, with no
    // retries on a closed line. False when that is so.
    bool PortReady()
    {
        if (port_.IsOpen())
            return true;
        std::string reason =
            portFailure_.empty() ? Translate("Transfer", "The line is not open.") : portFailure_;
        for (char& c : reason)
        {
            if (c == '\n')
                c = ' ';
        }
        SetEndReason(std::move(reason));
        return false;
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
    std::string portFailure_;
    std::string portName_;
    std::chrono::milliseconds connectTimeout_{-1};
    std::chrono::milliseconds pollBudget_{CSerialPort::kReadPolls};
    Clock::time_point startedAt_ = Clock::now();

  private:
    // The worker's own, and the caller's while the worker is parked.
    std::uint32_t refusals_ = 0;
    std::uint32_t silentCarried_ = 0;
    std::uint32_t refusedPacket_ = 0;
    std::uint32_t roundFailures_ = 0;
    bool announced_ = false;
    struct StrayByte
    {
        std::uint8_t byte = 0;
        std::uint8_t expected = 0;
        std::int64_t packet = -1;
        std::uint32_t packets = 0;
        std::uint32_t count = 0;
    } stray_;
    std::string endReason_;

  protected:
    MachineWorker worker_;
};

} // namespace velmor2::link
