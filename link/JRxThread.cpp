#include "link/JRxThread.h"

#include "database/ModelTable.h"
#include "link/PortConfig.h"

#include <cstring>
#include <new>

namespace velmor2::link
{

using enum RxState;

JRxThread::JRxThread(LinkSession& session)
    : TransferMachine(session.rxOutcome, STATUS_RCV_NULL), session_(session)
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

const char* JRxThread::StatusText(RxState state)
{
    switch (state)
    {
    case STATUS_WAIT_CONNECT_REQ: return "STATUS_WAIT_CONNECT_REQ";
    case STATUS_SEND_CONNECT_ACK: return "STATUS_SEND_CONNECT_ACK";
    case STATUS_WAIT_CONNECT_RE_ACK: return "STATUS_WAIT_CONNECT_RE_ACK";
    case STATUS_SEND_HEADER_REQ: return "STATUS_SEND_HEADER_REQ";
    case STATUS_WAIT_HEADER: return "STATUS_WAIT_HEADER";
    case STATUS_SEND_HEADER_ACK: return "STATUS_SEND_HEADER_ACK";
    case STATUS_SEND_HEADER_NACK: return "STATUS_SEND_HEADER_NACK";
    case STATUS_WAIT_HEADER_RCV_ACK: return "STATUS_WAIT_HEADER_RCV_ACK";
    case STATUS_WAIT_HEADER_RCV_NACK: return "STATUS_WAIT_HEADER_RCV_NACK";
    case STATUS_SEND_DATA_REQ: return "STATUS_SEND_DATA_REQ";
    case STATUS_WAIT_DATA: return "STATUS_WAIT_DATA";
    case STATUS_SEND_DATA_ACK: return "STATUS_SEND_DATA_ACK";
    case STATUS_SEND_DATA_NACK: return "STATUS_SEND_DATA_NACK";
    case STATUS_WAIT_DATA_RCV_ACK: return "STATUS_WAIT_DATA_RCV_ACK";
    case STATUS_WAIT_DATA_RCV_NACK: return "STATUS_WAIT_DATA_RCV_NACK";
    case STATUS_SEND_TERMINATE_REQ:
    case STATUS_WAIT_TERMINATE_ACK: return nullptr;
    case STATUS_RCV_END:
    case STATUS_RCV_ERREND: return "STATUS_RCV_END"; // a failed end reads the same
    case STATUS_RCV_NULL: return "STATUS_RCV_NULL";
    }
    return nullptr;
}

bool JRxThread::Pass(std::stop_token stop)
{
    const RxState state = state_.load();
    if (const char* text = StatusText(state))
        Observer().ShowStatus(text);
    switch (state)
    {
    case STATUS_WAIT_CONNECT_REQ: Wait(CONNECT_REQ, STATUS_SEND_CONNECT_ACK); break;
    case STATUS_SEND_CONNECT_ACK: SendStep(CONNECT_ACK, STATUS_WAIT_CONNECT_RE_ACK); break;
    case STATUS_WAIT_CONNECT_RE_ACK: Wait(CONNECT_RE_ACK, STATUS_SEND_HEADER_REQ); break;
    case STATUS_SEND_HEADER_REQ: SendStep(HEADER_REQ, STATUS_WAIT_HEADER); break;
    case STATUS_WAIT_HEADER: HeaderStep(stop); break;
    case STATUS_SEND_HEADER_ACK: SendStep(HEADER_ACK, STATUS_WAIT_HEADER_RCV_ACK); break;
    case STATUS_SEND_HEADER_NACK: SendStep(HEADER_NACK, STATUS_WAIT_HEADER_RCV_NACK); break;
    case STATUS_WAIT_HEADER_RCV_ACK: Wait(HEADER_RCV_ACK, STATUS_SEND_DATA_REQ); break;
    case STATUS_WAIT_HEADER_RCV_NACK: Wait(HEADER_RCV_ACK, STATUS_SEND_HEADER_REQ); break;
    case STATUS_SEND_DATA_REQ: SendStep(DATA_REQ, STATUS_WAIT_DATA); break;
    case STATUS_WAIT_DATA: DataStep(stop); break;
    case STATUS_SEND_DATA_ACK: SendStep(DATA_ACK, STATUS_WAIT_DATA_RCV_ACK); break;
    case STATUS_SEND_DATA_NACK: SendStep(DATA_NACK, STATUS_WAIT_DATA_RCV_NACK); break;
    case STATUS_WAIT_DATA_RCV_ACK:
        Wait(DATA_RCV_ACK, session_.rxLastPacket.load() ? STATUS_SEND_TERMINATE_REQ : STATUS_SEND_DATA_REQ);
        break;
    case STATUS_WAIT_DATA_RCV_NACK: Wait(DATA_RCV_ACK, STATUS_SEND_DATA_REQ); break;
    case STATUS_SEND_TERMINATE_REQ: SendStep(SUCCESS_TERMINATE_REQ, STATUS_WAIT_TERMINATE_ACK); break;
    case STATUS_WAIT_TERMINATE_ACK: Wait(TERMINATE_ACK, STATUS_RCV_END); break;
    case STATUS_RCV_END:
    case STATUS_RCV_ERREND: EndStep(stop); return false;
    case STATUS_RCV_NULL: return false;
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
