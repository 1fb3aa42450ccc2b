#include "link/JRxThread.h"

#include "database/model/Endian.h"
#include "database/model/ModelTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>

namespace velmor2::link
{

using enum RxState;

JRxThread::JRxThread(LinkSession& session, SerialLine* line)
    : TransferMachine(session.rxOutcome, STATUS_RCV_NULL, line), session_(session)
{
}

JRxThread::~JRxThread()
{
    worker_.Shutdown();
    port_.Close();
}

bool JRxThread::Open(TransferObserver* observer, const std::string& portName, int baudRate)
{
    observer_ = observer;
    OpenPort(portName, baudRate);
    state_ = STATUS_RCV_NULL;
    if (!worker_.Create())
    {
        Observer().ShowMessage("JRxThread Create Fail", std::stop_token{});
        return false;
    }
    return true;
}

StartResult JRxThread::Start()
{
    if (state_.load() != STATUS_RCV_NULL)
    {
        Observer().ShowMessage(Translate("Transfer", kNowTransfering), std::stop_token{});
        return StartResult::Busy;
    }
    ResetCounting();
    packetIndex_ = 0;
    succeeded_ = false;
    // A line that could not be opened ends the transfer at once; its message has been shown.
    state_ = PortReady() ? STATUS_WAIT_CONNECT_REQ : STATUS_RCV_ERREND;
    port_.ClearInterrupt();
    worker_.Run();
    return StartResult::Started;
}

void JRxThread::Cancel()
{
    worker_.Cancel();
}

std::string JRxThread::SilenceReason() const
{
    // Where in the image the box fell silent.
    const RxState state = state_.load();
    const std::uint32_t packets = lastPacketIndex_ + 1;
    if (state == STATUS_WAIT_DATA_RCV_NACK)
        return FillIn(cutShort_ ? Translate("Transfer", "The box stopped sending in %1.")
                                : Translate("Transfer", "The box stopped answering after %1."),
                      {PacketOf(packetIndex_, packets)});
    // After an accepted packet the index is the next one's, but for the last.
    if (state == STATUS_WAIT_DATA_RCV_ACK)
        return FillIn(Translate("Transfer", "The box stopped answering after %1."),
                      {PacketOf(session_.rxLastPacket.load() ? packetIndex_ : packetIndex_ - 1, packets)});
    if (state == STATUS_WAIT_TERMINATE_ACK)
        return Translate("Transfer", "Every packet is in; the box did not confirm the end.");
    return {};
}

bool JRxThread::Connecting(RxState state) const
{
    return state == STATUS_WAIT_CONNECT_REQ;
}

std::string JRxThread::NotConnected(const std::string& port, const std::string& seconds) const
{
    return FillIn(Translate("Transfer", "No box started sending on %1 within %2 s."), {port, seconds});
}

std::span<const std::uint8_t> JRxThread::Image() const
{
    if (!succeeded_.load() || !worker_.IsParked())
        return {};
    return image_;
}

namespace
{

using Row = StateRow<RxState>;

// One row per state, in the order of RxState.
constexpr const char* kReceiving = TranslateLater("Transfer", "Receiving packet %1 of %2");
constexpr const char* kDamaged = TranslateLater("Transfer", "Packet %1 of %2 damaged, asking for it again");
constexpr const char* kEnding = TranslateLater("Transfer", "Every packet is in, ending the transfer");
constexpr Row kRows[] = {
    {"STATUS_WAIT_CONNECT_REQ", TranslateLater("Transfer", "Waiting for the box to start sending"),
     Step::Wait, CONNECT_REQ, STATUS_SEND_CONNECT_ACK},
    {"STATUS_SEND_CONNECT_ACK", TranslateLater("Transfer", "Connecting"), Step::Send, CONNECT_ACK,
     STATUS_WAIT_CONNECT_RE_ACK},
    {"STATUS_WAIT_CONNECT_RE_ACK", TranslateLater("Transfer", "Connecting"), Step::Wait, CONNECT_RE_ACK,
     STATUS_SEND_HEADER_REQ},
    {"STATUS_SEND_HEADER_REQ", TranslateLater("Transfer", "Asking for the header"), Step::Send, HEADER_REQ,
     STATUS_WAIT_HEADER},
    {"STATUS_WAIT_HEADER", TranslateLater("Transfer", "Receiving the header"), Step::Header, 0,
     STATUS_SEND_HEADER_ACK},
    {"STATUS_SEND_HEADER_ACK", TranslateLater("Transfer", "Header accepted"), Step::Send, HEADER_ACK,
     STATUS_WAIT_HEADER_RCV_ACK},
    {"STATUS_SEND_HEADER_NACK", TranslateLater("Transfer", "Header refused, asking for it again"), Step::Send,
     HEADER_NACK, STATUS_WAIT_HEADER_RCV_NACK},
    {"STATUS_WAIT_HEADER_RCV_ACK", TranslateLater("Transfer", "Header accepted"), Step::Wait, HEADER_RCV_ACK,
     STATUS_SEND_DATA_REQ},
    {"STATUS_WAIT_HEADER_RCV_NACK", TranslateLater("Transfer", "Header refused, asking for it again"),
     Step::Wait, HEADER_RCV_ACK, STATUS_SEND_HEADER_REQ},
    {"STATUS_SEND_DATA_REQ", kReceiving, Step::Send, DATA_REQ, STATUS_WAIT_DATA},
    {"STATUS_WAIT_DATA", kReceiving, Step::Data, 0, STATUS_SEND_DATA_ACK},
    {"STATUS_SEND_DATA_ACK", kReceiving, Step::Send, DATA_ACK, STATUS_WAIT_DATA_RCV_ACK},
    {"STATUS_SEND_DATA_NACK", kDamaged, Step::Send, DATA_NACK, STATUS_WAIT_DATA_RCV_NACK},
    // After the last packet the next state is STATUS_SEND_TERMINATE_REQ instead.
    {"STATUS_WAIT_DATA_RCV_ACK", kReceiving, Step::Wait, DATA_RCV_ACK, STATUS_SEND_DATA_REQ},
    {"STATUS_WAIT_DATA_RCV_NACK", kDamaged, Step::Wait, DATA_RCV_ACK, STATUS_SEND_DATA_REQ},
    {nullptr, kEnding, Step::Send, SUCCESS_TERMINATE_REQ, STATUS_WAIT_TERMINATE_ACK},
    {nullptr, kEnding, Step::Wait, TERMINATE_ACK, STATUS_RCV_END},
    {"STATUS_RCV_END", nullptr, Step::End, 0, STATUS_RCV_NULL},
    {"STATUS_RCV_END", nullptr, Step::End, 0, STATUS_RCV_NULL}, // a failed end reads the same
    {"STATUS_RCV_NULL", nullptr, Step::Idle, 0, STATUS_RCV_NULL},
};
static_assert(std::size(kRows) == static_cast<std::size_t>(STATUS_RCV_NULL) + 1);

const Row& RowOf(RxState state)
{
    return kRows[static_cast<std::size_t>(state)];
}

std::string Hex(const char* format, std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Which test a refused header failed, with the numbers it found; short enough to stand in the
// dialog's status field.
std::string RefusalText(HeaderVerdict verdict, const HeaderPacket& header)
{
    switch (verdict)
    {
    case HeaderVerdict::WrongMagic:
        return FillIn(Translate("Transfer", "Header refused %1 times: wrong magic %2."),
                      {std::to_string(LinkSession::kHeaderRejectLimit),
                       Hex("0x%08X", ReadU32(header, HeaderField::magic))});
    case HeaderVerdict::UnknownModel:
        return FillIn(Translate("Transfer", "Header refused: unknown model %1."),
                      {ModelIdText(ReadU32(header, HeaderField::modelId))});
    case HeaderVerdict::WrongChecksum:
        return FillIn(
            Translate("Transfer", "Header refused: checksum %1, sum %2."),
            {Hex("0x%X", ReadU32(header, HeaderField::checksum)), Hex("0x%X", HeaderChecksum(header))});
    case HeaderVerdict::TooLarge:
        return FillIn(Translate("Transfer", "Header refused: size %1, largest %2."),
                      {std::to_string(HeaderImageSize(header)), std::to_string(kLargestImage)});
    case HeaderVerdict::Accepted:
        break;
    }
    return {};
}

} // namespace

const char* JRxThread::StatusText(RxState state)
{
    return RowOf(state).status;
}

bool JRxThread::Pass(std::stop_token stop)
{
    const RxState state = state_.load();
    const Row& row = RowOf(state);
    // A failed end without a message of its own says why beside its fixed text, which reads the
    // same as a success; in words it is a failure. (After the no-response message the reason has
    // been told, and the words stay as that message left them.)
    if (state == STATUS_RCV_ERREND && outcome_.load() != STATUS_RCV_ERREND)
    {
        Observer().ShowStatus(WithReason(row.status));
        if (!EndReason().empty())
            Observer().ShowState(WithReason(kDownloadFail));
    }
    else if (row.status != nullptr)
    {
        Observer().ShowStatus(row.status);
    }
    if (row.words != nullptr)
    {
        std::string words = StateWords(row.words, packetIndex_ + 1, lastPacketIndex_ + 1);
        if (state == STATUS_WAIT_CONNECT_REQ && HasConnectTimeout())
            words += SecondsLeft(ConnectSecondsLeft());
        Observer().ShowState(words);
    }
    RxState next = row.next;
    if (state == STATUS_WAIT_DATA_RCV_ACK && session_.rxLastPacket.load())
        next = STATUS_SEND_TERMINATE_REQ;
    switch (row.step)
    {
    case Step::Send:
        SendStep(row.byte, next);
        break;
    case Step::Wait:
        Wait(row.byte, next);
        // With a connect time-out the box is waited for by the clock: the user may still be
        // starting the transfer on it, which is no failed step.
        if (state == STATUS_WAIT_CONNECT_REQ && HasConnectTimeout() && state_.load() == state)
            ClearRetries();
        break;
    case Step::Header:
        HeaderStep(stop);
        break;
    case Step::Data:
        DataStep(stop);
        break;
    case Step::End:
        EndStep(stop);
        return false;
    case Step::Idle:
        return false;
    }
    return FinishPass(stop, STATUS_RCV_NULL, STATUS_RCV_END, STATUS_RCV_ERREND);
}

void JRxThread::Wait(std::uint8_t expected, RxState next)
{
    std::uint8_t byte = 0;
    if (WaitStep(expected, next, byte) != Heard::Other)
        return;
    // The sender confirming an end nobody asked for ends the transfer with failure.
    if (byte == TERMINATE_ACK)
        Advance(STATUS_RCV_ERREND);
    else
        Stray(byte, expected);
}

std::optional<std::size_t> JRxThread::ReadPacket(std::span<std::uint8_t> packet, std::stop_token stop)
{
    // A byte that never comes reads as 0, never as a byte of an earlier packet. Once the line has
    // been silent for a while the rest of the packet is not coming either: the positions left
    // stay 0 without a poll each.
    std::fill(packet.begin(), packet.end(), std::uint8_t{0});
    std::size_t came = 0;
    std::size_t silentInARow = 0;
    const std::size_t giveUp = SilentReadsEndingAPacket();
    for (auto& b : packet)
    {
        if (stop.stop_requested())
            return std::nullopt;
        const int got = port_.ReadByte(b);
        came += static_cast<std::size_t>(got);
        silentInARow = got != 0 ? 0 : silentInARow + 1;
        if (silentInARow >= giveUp)
            break;
    }
    port_.PurgeRx();
    port_.PurgeRx();
    return came;
}

bool JRxThread::TerminateInPlaceOf(std::span<const std::uint8_t> packet, std::size_t came,
                                   const std::string& unit)
{
    // The sender confirming an end where a packet should be, and nothing after it: the same end
    // as that byte in place of a control byte. Judged as a packet it would be refused, asked for
    // again and answered the same way for ever, each round costing a packet of silent reads.
    if (came != 1 || packet[0] != TERMINATE_ACK)
        return false;
    SetEndReason("TERMINATE_ACK in place of " + unit + ".");
    Advance(STATUS_RCV_ERREND);
    return true;
}

void JRxThread::HeaderStep(std::stop_token stop)
{
    const auto came = ReadPacket(header_, stop);
    if (!came || TerminateInPlaceOf(header_, *came, "the header"))
        return;
    state_ = JudgeHeaderPacket();
    if (state_.load() == STATUS_SEND_HEADER_ACK)
        Progressed();
    else
        ClearRetries();
    packetIndex_ = 0;
}

RxState JRxThread::JudgeHeaderPacket()
{
    const HeaderVerdict verdict = JudgeHeader(header_);
    if (verdict == HeaderVerdict::WrongMagic)
    {
        if (++session_.headerRejects >= LinkSession::kHeaderRejectLimit)
        {
            session_.headerRejects = 0;
            SetEndReason(RefusalText(verdict, header_));
            return STATUS_RCV_ERREND;
        }
        return STATUS_SEND_HEADER_NACK;
    }
    if (verdict == HeaderVerdict::UnknownModel)
    {
        SetEndReason(RefusalText(verdict, header_));
        return STATUS_RCV_ERREND;
    }
    imageSize_ = HeaderImageSize(header_);
    lastPacketIndex_ = LastPacketIndex(imageSize_);
    Observer().SetProgressRange(static_cast<int>(lastPacketIndex_ + 1));
    Observer().ShowTotal(static_cast<int>(imageSize_));
    // A size above the largest image is refused like a wrong checksum, rather than allocating
    // whatever the line asks for.
    if (verdict != HeaderVerdict::Accepted)
    {
        SetEndReason(RefusalText(verdict, header_));
        return STATUS_RCV_ERREND;
    }
    try
    {
        image_.assign(std::size_t{imageSize_} + kHeaderPacketSize, 0);
    }
    catch (const std::bad_alloc&)
    {
        image_.clear();
        SetEndReason(FillIn(Translate("Transfer", "Header refused: no memory for %1 bytes."),
                            {std::to_string(imageSize_)}));
        return STATUS_RCV_ERREND;
    }
    std::memcpy(image_.data(), header_.data(), kHeaderPacketSize);
    return STATUS_SEND_HEADER_ACK;
}

void JRxThread::DataStep(std::stop_token stop)
{
    const auto came = ReadPacket(packet_, stop);
    if (!came || TerminateInPlaceOf(packet_, *came, "data packet " + std::to_string(packetIndex_)))
        return;
    cutShort_ = *came < kDataPacketSize;
    if (!JudgeDataPacket(packet_))
    {
        // One lost packet is asked for again as before; when the same packet fails again, its
        // silent positions count as the silence they are.
        Refused(packetIndex_, static_cast<std::uint32_t>(kDataPacketSize - *came));
        state_ = STATUS_SEND_DATA_NACK;
        return;
    }
    Progressed();
    const std::uint32_t i = packetIndex_;
    const std::size_t at = kHeaderPacketSize + std::size_t{i} * kPayloadSize;
    if (i == lastPacketIndex_)
    {
        std::memcpy(image_.data() + at, packet_.data() + 1, PayloadLength(imageSize_, i));
        session_.rxLastPacket = true;
        // Every packet is in: the bar ends full.
        Observer().SetProgressPos(static_cast<int>(lastPacketIndex_ + 1));
    }
    else
    {
        std::memcpy(image_.data() + at, packet_.data() + 1, kPayloadSize);
        packetIndex_ = i + 1;
        Observer().SetProgressPos(static_cast<int>(packetIndex_));
        session_.rxLastPacket = false;
    }
    state_ = STATUS_SEND_DATA_ACK;
}

void JRxThread::EndStep(std::stop_token stop)
{
    const bool success = state_.load() != STATUS_RCV_ERREND;
    succeeded_ = success;
    if (success)
        Observer().EnableOk();
    retry_ = 0;
    const RxState outcome = outcome_.load();
    if (outcome == STATUS_RCV_END || outcome == STATUS_RCV_ERREND)
    {
        const std::string text = WithReason(outcome == STATUS_RCV_END ? kDownloadEnd : kDownloadFail);
        Tell(text);
        AnnounceEnd(success);
        Observer().ShowMessage(text, stop);
    }
    else
    {
        AnnounceEnd(success);
    }
    state_ = STATUS_RCV_NULL;
    outcome_ = STATUS_RCV_NULL;
}

} // namespace velmor2::link
