#pragma once
// The receive machine: the editor plays the receiver and the box sends its header and image.
#include "link/LinkSession.h"
#include "link/Packets.h"
#include "link/TransferMachine.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmor2::link
{

class JRxThread final : public TransferMachine<RxState>
{
  public:
    // `line`, when given, is used instead of the serial port (tests and fuzzers).
    explicit JRxThread(LinkSession& session, SerialLine* line = nullptr);
    // Cancels, joins the worker and closes the port.
    ~JRxThread() override;

    // Opens the port (a failure is told through the observer and the transfer then runs into its
    // retry limit) and creates the worker, parked. False when the worker cannot be created.
    bool Open(TransferObserver* observer, const std::string& portName, int baudRate);
    // Started, or Busy (with "Now Transfering.") when a transfer is under way.
    StartResult Start();
    [[nodiscard]] bool IsIdle() const { return state_.load() == RxState::STATUS_RCV_NULL; }
    // Parks the worker wherever it is; returns once it is parked.
    void Cancel();

    // The last transfer ended with success: its header and image may be taken.
    [[nodiscard]] bool Succeeded() const { return succeeded_.load(); }
    // Header and image of a successful transfer, empty otherwise; only while parked.
    [[nodiscard]] std::span<const std::uint8_t> Image() const;

    [[nodiscard]] static const char* StatusText(RxState state);

  private:
    bool Pass(std::stop_token stop) override;
    [[nodiscard]] bool Connecting(RxState state) const override;
    [[nodiscard]] std::string SilenceReason() const override;
    [[nodiscard]] std::string NotConnected(const std::string& port,
                                           const std::string& seconds) const override;
    void Wait(std::uint8_t expected, RxState next);
    // Reads a whole packet; the number of positions whose byte came, nothing when stopped.
    std::optional<std::size_t> ReadPacket(std::span<std::uint8_t> packet, std::stop_token stop);
    bool TerminateInPlaceOf(std::span<const std::uint8_t> packet, std::size_t came, const std::string& unit);
    void HeaderStep(std::stop_token stop);
    void DataStep(std::stop_token stop);
    void EndStep(std::stop_token stop);
    RxState JudgeHeaderPacket();

    LinkSession& session_;
    std::vector<std::uint8_t> image_; // header, then image
    DataPacket packet_{};
    HeaderPacket header_{};
    std::uint32_t packetIndex_ = 0;
    std::uint32_t imageSize_ = 0;
    std::uint32_t lastPacketIndex_ = 0;
    std::atomic<bool> succeeded_{false};
    // The last packet read ended in silence before its 1024 bytes.
    bool cutShort_ = false;
};

} // namespace velmor2::link
