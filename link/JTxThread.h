#pragma once
// The send machine: the editor plays the sender and the box receives header and image.
#include "link/LinkSession.h"
#include "link/Packets.h"
#include "link/TransferMachine.h"

#include <span>
#include <string>
#include <vector>

namespace velmor2
{
class CVelmor2Doc;
}

namespace velmor2::link
{

class JTxThread final : public TransferMachine<TxState>
{
  public:
    // `line`, when given, is used instead of the serial port (tests and fuzzers).
    explicit JTxThread(LinkSession& session, SerialLine* line = nullptr);
    // Cancels, joins the worker and closes the port.
    ~JTxThread() override;

    // Creates the worker, parked, then opens the port (a failure is told through the observer;
    // every send step then fails and the transfer ends at its retry limit). False, without
    // opening the port, when the worker cannot be created.
    bool Open(TransferObserver* observer, const std::string& portName, int baudRate);
    // Encodes the document and starts sending it.
    StartResult Start(CVelmor2Doc& doc);
    // Starts sending `image` (no header) as a box of model `modelId`.
    StartResult Start(std::uint32_t modelId, std::span<const std::uint8_t> image);
    [[nodiscard]] bool IsIdle() const { return state_.load() == TxState::STATUS_NULL; }
    // Parks the worker, then runs the end step on the caller's thread.
    void Cancel();

    // The header of the transfer under way (built by Start).
    [[nodiscard]] const HeaderPacket& Header() const { return header_; }

    [[nodiscard]] static const char* StatusText(TxState state, bool lastPacket);
    // The estimate of the whole transfer, "%02d:%02ld", taking 14400 bytes per second whatever
    // the rate.
    [[nodiscard]] static std::string ExpectedText(std::uint32_t imageSize);

  private:
    bool Pass(std::stop_token stop) override;
    [[nodiscard]] bool Connecting(TxState state) const override;
    [[nodiscard]] std::string NotConnected(const std::string& port,
                                           const std::string& seconds) const override;
    void ShowWords(TxState state, bool lastPacket);
    void Wait(std::uint8_t expected, TxState next);
    bool Unexpected(std::uint8_t byte);
    // The data packet a wait in `waiting` concerns, -1 for none.
    [[nodiscard]] std::int64_t PacketWaitedFor(TxState waiting) const;
    [[nodiscard]] std::string SilenceReason() const override;
    void HeaderStep();
    void DataStep();
    void EndStep(std::stop_token stop);
    StartResult Prepare(std::uint32_t modelId, std::span<const std::uint8_t> image);

    LinkSession& session_;
    std::vector<std::uint8_t> image_;
    DataPacket packet_{};
    HeaderPacket header_{};
    std::uint32_t packetIndex_ = 0;
    std::uint32_t imageSize_ = 0;
    std::uint32_t lastPacketIndex_ = 0;
    // A data packet was written and the box has given no verdict on it yet.
    bool unanswered_ = false;
    // HEADER_NACKs since the header was last accepted.
    std::uint32_t headerRefusals_ = 0;
};

} // namespace velmor2::link
