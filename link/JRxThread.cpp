#include "link/JRxThread.h"

#include "database/ModelTable.h"
#include "link/PortConfig.h"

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

int JRxThread::Open(TransferObserver* observer, const std::string& portName, int baudRate)
{
    observer_ = observer;
    port_.Open(portName, SettingsText(baudRate),
               [this](const std::string& text) { Observer().ShowMessage(text, std::stop_token{}); });
    state_ = STATUS_RCV_NULL;
    if (!worker_.Create())
    {
        Observer().ShowMessage("JRxThread Create Fail", std::stop_token{});
        return 0;
    }
    return 1;
}

int JRxThread::Start()
{
    if (state_.load() != STATUS_RCV_NULL)
    {
        Observer().ShowMessage(kNowTransfering, std::stop_token{});
        return 0;
    }
    retry_ = 0;
    packetIndex_ = 0;
    succeeded_ = false;
    state_ = STATUS_WAIT_CONNECT_REQ;
    port_.ClearInterrupt();
    worker_.Run();
    return 1;
}

void JRxThread::Cancel()
{
    worker_.Cancel();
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
constexpr Row kRows[] = {
    {"STATUS_WAIT_CONNECT_REQ", Step::Wait, CONNECT_REQ, STATUS_SEND_CONNECT_ACK},
    {"STATUS_SEND_CONNECT_ACK", Step::Send, CONNECT_ACK, STATUS_WAIT_CONNECT_RE_ACK},
    {"STATUS_WAIT_CONNECT_RE_ACK", Step::Wait, CONNECT_RE_ACK, STATUS_SEND_HEADER_REQ},
    {"STATUS_SEND_HEADER_REQ", Step::Send, HEADER_REQ, STATUS_WAIT_HEADER},
    {"STATUS_WAIT_HEADER", Step::Header, 0, STATUS_SEND_HEADER_ACK},
    {"STATUS_SEND_HEADER_ACK", Step::Send, HEADER_ACK, STATUS_WAIT_HEADER_RCV_ACK},
    {"STATUS_SEND_HEADER_NACK", Step::Send, HEADER_NACK, STATUS_WAIT_HEADER_RCV_NACK},
    {"STATUS_WAIT_HEADER_RCV_ACK", Step::Wait, HEADER_RCV_ACK, STATUS_SEND_DATA_REQ},
    {"STATUS_WAIT_HEADER_RCV_NACK", Step::Wait, HEADER_RCV_ACK, STATUS_SEND_HEADER_REQ},
    {"STATUS_SEND_DATA_REQ", Step::Send, DATA_REQ, STATUS_WAIT_DATA},
    {"STATUS_WAIT_DATA", Step::Data, 0, STATUS_SEND_DATA_ACK},
    {"STATUS_SEND_DATA_ACK", Step::Send, DATA_ACK, STATUS_WAIT_DATA_RCV_ACK},
    {"STATUS_SEND_DATA_NACK", Step::Send, DATA_NACK, STATUS_WAIT_DATA_RCV_NACK},
    // After the last packet the next state is STATUS_SEND_TERMINATE_REQ instead.
    {"STATUS_WAIT_DATA_RCV_ACK", Step::Wait, DATA_RCV_ACK, STATUS_SEND_DATA_REQ},
    {"STATUS_WAIT_DATA_RCV_NACK", Step::Wait, DATA_RCV_ACK, STATUS_SEND_DATA_REQ},
    {nullptr, Step::Send, SUCCESS_TERMINATE_REQ, STATUS_WAIT_TERMINATE_ACK},
    {nullptr, Step::Wait, TERMINATE_ACK, STATUS_RCV_END},
    {"STATUS_RCV_END", Step::End, 0, STATUS_RCV_NULL},
    {"STATUS_RCV_END", Step::End, 0, STATUS_RCV_NULL}, // a failed end reads the same
    {"STATUS_RCV_NULL", Step::Idle, 0, STATUS_RCV_NULL},
};
static_assert(std::size(kRows) == static_cast<std::size_t>(STATUS_RCV_NULL) + 1);

const Row& RowOf(RxState state)
{
    return kRows[static_cast<std::size_t>(state)];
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
    if (row.status != nullptr)
        Observer().ShowStatus(row.status);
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
    return FinishPass(stop, STATUS_RCV_NULL, STATUS_RCV_ERREND);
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
        ++retry_;
}

void JRxThread::HeaderStep(std::stop_token stop)
{
    // A byte that never comes reads as 0, never as a byte of an earlier header.
    header_.fill(0);
    for (auto& b : header_)
    {
        if (stop.stop_requested())
            return;
        port_.ReadByte(b);
    }
    port_.PurgeRx();
    port_.PurgeRx();
    state_ = JudgeHeaderPacket();
    retry_ = 0;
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
            return STATUS_RCV_ERREND;
        }
        return STATUS_SEND_HEADER_NACK;
    }
    if (verdict == HeaderVerdict::UnknownModel)
        return STATUS_RCV_ERREND;
    imageSize_ = HeaderImageSize(header_);
    lastPacketIndex_ = LastPacketIndex(imageSize_);
    Observer().SetProgressRange(static_cast<int>(lastPacketIndex_ + 1));
    // A size above the largest image is refused like a wrong checksum, rather than allocating
    // whatever the line asks for.
    if (verdict != HeaderVerdict::Accepted)
        return STATUS_RCV_ERREND;
    try
    {
        image_.assign(std::size_t{imageSize_} + kHeaderPacketSize, 0);
    }
    catch (const std::bad_alloc&)
    {
        image_.clear();
        return STATUS_RCV_ERREND;
    }
    std::memcpy(image_.data(), header_.data(), kHeaderPacketSize);
    return STATUS_SEND_HEADER_ACK;
}

void JRxThread::DataStep(std::stop_token stop)
{
    packet_.fill(0);
    for (auto& b : packet_)
    {
        if (stop.stop_requested())
            return;
        port_.ReadByte(b);
    }
    port_.PurgeRx();
    port_.PurgeRx();
    retry_ = 0;
    if (!JudgeDataPacket(packet_))
    {
        state_ = STATUS_SEND_DATA_NACK;
        return;
    }
    const std::uint32_t i = packetIndex_;
    const std::size_t at = kHeaderPacketSize + std::size_t{i} * kPayloadSize;
    if (i == lastPacketIndex_)
    {
        std::memcpy(image_.data() + at, packet_.data() + 1, PayloadLength(imageSize_, i));
        session_.rxLastPacket = true;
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
        const char* text = outcome == STATUS_RCV_END ? kDownloadEnd : kDownloadFail;
        Observer().ShowStatus(text);
        Observer().ShowMessage(text, stop);
    }
    state_ = STATUS_RCV_NULL;
    outcome_ = STATUS_RCV_NULL;
}

} // namespace velmor2::link
