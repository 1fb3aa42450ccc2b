#include "link/JTxThread.h"

#include "database/model/CVelmor2Doc.h"
#include "database/model/ModelTable.h"
#include "link/PortConfig.h"

#include <cstdio>
#include <iterator>
#include <new>

namespace velmor2::link
{

using enum TxState;

JTxThread::JTxThread(LinkSession& session, SerialLine* line)
    : TransferMachine(session.txOutcome, STATUS_NULL, line), session_(session)
{
}

JTxThread::~JTxThread()
{
    worker_.Shutdown();
    port_.Close();
}

bool JTxThread::Open(TransferObserver* observer, const std::string& portName, int baudRate)
{
    observer_ = observer;
    state_ = STATUS_NULL;
    if (!worker_.Create())
    {
        Observer().ShowMessage("JTxThread Create Fail", std::stop_token{});
        return false;
    }
    OpenPort(portName, baudRate);
    return true;
}

StartResult JTxThread::Start(CVelmor2Doc& doc)
{
    if (state_.load() != STATUS_NULL)
    {
        Observer().ShowMessage(Translate("Transfer", kNowTransfering), std::stop_token{});
        return StartResult::Busy;
    }
    std::vector<std::uint8_t> work;
    try
    {
        work.resize(kWorkBufferSize);
    }
    catch (const std::bad_alloc&)
    {
        Observer().ShowMessage(Translate("Transfer", kMallocError), std::stop_token{});
        return StartResult::Stopped;
    }
    std::int32_t length = 0;
    doc.EncodeImage(work.data(), length);
    if (length <= static_cast<std::int32_t>(kImageHeaderSize))
    {
        Observer().ShowMessage(Translate("Transfer", kNoData), std::stop_token{});
        return StartResult::Stopped;
    }
    // The document's own header stays home: the box gets a fresh one.
    return Prepare(doc.modelId, std::span<const std::uint8_t>(work).subspan(
                                    kImageHeaderSize, static_cast<std::size_t>(length) - kImageHeaderSize));
}

StartResult JTxThread::Start(std::uint32_t modelId, std::span<const std::uint8_t> image)
{
    if (state_.load() != STATUS_NULL)
    {
        Observer().ShowMessage(Translate("Transfer", kNowTransfering), std::stop_token{});
        return StartResult::Busy;
    }
    return Prepare(modelId, image);
}

StartResult JTxThread::Prepare(std::uint32_t modelId, std::span<const std::uint8_t> image)
{
    ResetCounting();
    headerRefusals_ = 0;
    packetIndex_ = 0;
    unanswered_ = false;
    try
    {
        image_.assign(image.begin(), image.end());
    }
    catch (const std::bad_alloc&)
    {
        Observer().ShowMessage(Translate("Transfer", kMallocError), std::stop_token{});
        return StartResult::Stopped;
    }
    imageSize_ = static_cast<std::uint32_t>(image_.size());
    header_ = BuildLinkHeader(modelId, imageSize_);
    lastPacketIndex_ = LastPacketIndex(imageSize_);
    Observer().SetProgressRange(static_cast<int>(lastPacketIndex_ + 1));
    Observer().ShowTotal(static_cast<int>(imageSize_));
    Observer().ShowExpected(ExpectedText(imageSize_));
    // A line that could not be opened ends the transfer at once; its message has been shown.
    state_ = PortReady() ? STATUS_SEND_CONNECT_REQ : STATUS_ERREND;
    port_.ClearInterrupt();
    worker_.Run();
    return StartResult::Started;
}

std::string JTxThread::ExpectedText(std::uint32_t imageSize)
{
    const std::uint32_t last = LastPacketIndex(imageSize);
    const long seconds =
        static_cast<long>((imageSize + last * 300 + 64) / 14400 + (imageSize / 65536) * 2 + 2);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02ld", static_cast<int>(seconds / 60), seconds % 60);
    return text;
}

void JTxThread::Cancel()
{
    worker_.Cancel();
    // The worker is parked now, so the end step runs here without a race; a message it shows
    // comes from this thread.
    EndStep(std::stop_token{});
}

namespace
{

using Row = StateRow<TxState>;

// One row per state, in the order of TxState.
constexpr const char* kWaitingForTheBox = TranslateLater("Transfer", "Waiting for the box to answer");
constexpr const char* kSending = TranslateLater("Transfer", "Sending packet %1 of %2");
constexpr const char* kSaving = TranslateLater("Transfer", "Please wait for saving");
constexpr Row kRows[] = {
    {"Sending connect request", kWaitingForTheBox, Step::Send, CONNECT_REQ, STATUS_WAIT_CONNECT_ACK},
    {"Waiting connect request ack", kWaitingForTheBox, Step::Wait, CONNECT_ACK, STATUS_SEND_CONNECT_RE_ACK},
    {"Sending connect request re ack", TranslateLater("Transfer", "Connecting"), Step::Send, CONNECT_RE_ACK,
     STATUS_WAIT_HEADER_REQ},
    {"Waiting header request",
     TranslateLater("Transfer", "Connected, waiting for the box to ask for the header"), Step::Wait,
     HEADER_REQ, STATUS_SEND_HEADER},
    {"Sending header request", TranslateLater("Transfer", "Sending the header"), Step::Header, 0,
     STATUS_WAIT_HEADER_ACK},
    {"Waiting header ACK", TranslateLater("Transfer", "Waiting for the box to take the header"), Step::Wait,
     HEADER_ACK, STATUS_SEND_HEADER_RCV_ACK},
    {"Sending header transfer ACK", TranslateLater("Transfer", "Header accepted"), Step::Send, HEADER_RCV_ACK,
     STATUS_WAIT_DATA_REQ},
    {"Sending header transfer NACK", TranslateLater("Transfer", "Header refused, sending it again"),
     Step::Send, HEADER_RCV_ACK, STATUS_WAIT_HEADER_REQ},
    {"Waiting data request", kSending, Step::Wait, DATA_REQ, STATUS_SEND_DATA},
    {"Sendig data packet", kSending, Step::Data, 0, STATUS_WAIT_DATA_ACK},
    {"Waiting data ACK", kSending, Step::Wait, DATA_ACK, STATUS_SEND_DATA_RCV_ACK},
    // After the last packet: "Please wait for saving", then STATUS_WAIT_TERMINATE_REQ.
    {"Sending data transfer ACK", kSending, Step::Send, DATA_RCV_ACK, STATUS_WAIT_DATA_REQ},
    {"Sending data transfer NACK", TranslateLater("Transfer", "Packet %1 of %2 refused, sending it again"),
     Step::Send, DATA_RCV_ACK, STATUS_WAIT_DATA_REQ},
    {"Waiting terminate request", kSaving, Step::Wait, SUCCESS_TERMINATE_REQ,
     STATUS_SEND_SUCCESS_TERMINATE_ACK},
    {"Sending success terminate ACK", TranslateLater("Transfer", "Ending the transfer"), Step::Send,
     TERMINATE_ACK, STATUS_END},
    {"Sending fail terminate ACK", TranslateLater("Transfer", "The box ends the transfer with a failure"),
     Step::Send, TERMINATE_ACK, STATUS_ERREND},
    {nullptr, nullptr, Step::End, 0, STATUS_NULL},
    {nullptr, nullptr, Step::End, 0, STATUS_NULL},
    {nullptr, nullptr, Step::Idle, 0, STATUS_NULL},
};
static_assert(std::size(kRows) == static_cast<std::size_t>(STATUS_NULL) + 1);

const Row& RowOf(TxState state)
{
    return kRows[static_cast<std::size_t>(state)];
}

} // namespace

const char* JTxThread::StatusText(TxState state, bool lastPacket)
{
    if (state == STATUS_SEND_DATA_RCV_ACK && lastPacket)
        return "Please wait for saving";
    return RowOf(state).status;
}

bool JTxThread::Pass(std::stop_token stop)
{
    const TxState state = state_.load();
    const bool lastPacket = session_.txLastPacket.load();
    const Row& row = RowOf(state);
    if (const char* text = StatusText(state, lastPacket))
        Observer().ShowStatus(text);
    ShowWords(state, lastPacket);
    TxState next = row.next;
    if (state == STATUS_SEND_DATA_RCV_ACK && lastPacket)
        next = STATUS_WAIT_TERMINATE_REQ;
    if (state == STATUS_SEND_CONNECT_REQ)
        session_.txLastPacket = false;
    // A box that refuses the same header this often has given up on it, as the receiver does:
    // its HEADER_NACK is confirmed, and the transfer ends instead of waiting for a request that
    // will not come.
    if (state == STATUS_SEND_HEADER_RCV_NACK && headerRefusals_ >= LinkSession::kHeaderRejectLimit)
    {
        next = STATUS_ERREND;
        SetEndReason(FillIn(Translate("Transfer", "The box refused the header %1 times."),
                            {std::to_string(headerRefusals_)}));
    }
    switch (row.step)
    {
    case Step::Send:
        SendStep(row.byte, next);
        // The elapsed clock runs from the confirmed connection.
        if (state == STATUS_SEND_CONNECT_RE_ACK && state_.load() == next)
            Observer().StartClock();
        break;
    case Step::Wait:
        Wait(row.byte, next);
        break;
    case Step::Header:
        HeaderStep();
        break;
    case Step::Data:
        DataStep();
        break;
    case Step::End:
        EndStep(stop);
        return false;
    case Step::Idle:
        return false;
    }
    return FinishPass(stop, STATUS_NULL, STATUS_END, STATUS_ERREND);
}

void JTxThread::Wait(std::uint8_t expected, TxState next)
{
    std::uint8_t byte = 0;
    const TxState waiting = state_.load();
    Heard heard = WaitStep(expected, next, byte);
    if (heard != Heard::Nothing)
        Observer().ShowAck(byte);
    if (heard == Heard::Other && !Unexpected(byte))
    {
        Stray(byte, expected, PacketWaitedFor(waiting), lastPacketIndex_ + 1);
        heard = Heard::Nothing;
    }
    // The box took a unit: the transfer is further.
    if (heard != Heard::Nothing && (byte == HEADER_ACK || byte == DATA_ACK))
    {
        Progressed();
        unanswered_ = false;
        if (byte == HEADER_ACK)
            headerRefusals_ = 0;
    }
    // Without an answer to the connect request the request goes out again, for as long as it
    // takes: the window's Cancel ends that.
    if (heard == Heard::Nothing && waiting == STATUS_WAIT_CONNECT_ACK)
        state_ = STATUS_SEND_CONNECT_REQ;
}

void JTxThread::ShowWords(TxState state, bool lastPacket)
{
    const char* pattern = RowOf(state).words;
    if (pattern == nullptr)
        return;
    if (state == STATUS_SEND_DATA_RCV_ACK && lastPacket)
        pattern = kSaving;
    // While a packet waits for its verdict the words name that packet, else the one that goes next.
    const bool written = state == STATUS_WAIT_DATA_ACK || state == STATUS_SEND_DATA_RCV_ACK;
    const std::int64_t packet = written ? PacketWaitedFor(STATUS_WAIT_DATA_ACK) : std::int64_t{packetIndex_};
    std::string words = StateWords(pattern, static_cast<std::uint32_t>(packet + 1), lastPacketIndex_ + 1);
    if (Connecting(state) && HasConnectTimeout())
        words += SecondsLeft(ConnectSecondsLeft());
    Observer().ShowState(words);
}

bool JTxThread::Connecting(TxState state) const
{
    return state == STATUS_SEND_CONNECT_REQ || state == STATUS_WAIT_CONNECT_ACK;
}

std::string JTxThread::NotConnected(const std::string& port, const std::string& seconds) const
{
    return FillIn(Translate("Transfer", "No box answered on %1 within %2 s."), {port, seconds});
}

std::int64_t JTxThread::PacketWaitedFor(TxState waiting) const
{
    if (waiting == STATUS_WAIT_DATA_REQ)
        return packetIndex_;
    if (waiting != STATUS_WAIT_DATA_ACK)
        return -1;
    // The packet just written.
    if (session_.txLastPacket.load())
        return lastPacketIndex_;
    return packetIndex_ > 0 ? std::int64_t{packetIndex_} - 1 : 0;
}

// The answers the box may give in any wait state; true when `byte` is one of them.
bool JTxThread::Unexpected(std::uint8_t byte)
{
    TxState next{};
    switch (byte)
    {
    case CONNECT_ACK:
        next = STATUS_WAIT_HEADER_REQ;
        break;
    case HEADER_ACK:
        next = STATUS_SEND_HEADER_RCV_ACK;
        break;
    case HEADER_NACK:
        next = STATUS_SEND_HEADER_RCV_NACK;
        ++headerRefusals_;
        break;
    case DATA_REQ:
        next = STATUS_SEND_DATA;
        break;
    case DATA_ACK:
        next = STATUS_SEND_DATA_RCV_ACK;
        break;
    case DATA_NACK:
        next = STATUS_SEND_DATA_RCV_NACK;
        // The box wants the packet just written again. A refusal with no packet written since the
        // last verdict (its DATA_REQ was lost and it waited for a packet in vain) is of the packet
        // it asked for, which goes next as it is: going back then would send the packet before
        // it, which the box would take in that one's place.
        if (unanswered_)
        {
            if (session_.txLastPacket.load())
                packetIndex_ = lastPacketIndex_;
            else if (packetIndex_ > 0)
                --packetIndex_;
        }
        break;
    case SUCCESS_TERMINATE_REQ:
        next = STATUS_SEND_SUCCESS_TERMINATE_ACK;
        outcome_ = STATUS_END;
        break;
    case FAIL_TERMINATE_REQ:
        next = STATUS_SEND_FAIL_TERMINATE_ACK;
        outcome_ = STATUS_ERREND;
        break;
    default:
        return false;
    }
    state_ = next;
    if (byte == DATA_ACK || byte == DATA_NACK)
        unanswered_ = false;
    // A refused header has a limit of its own (see Pass), as on the receiver's side.
    if (byte == DATA_NACK)
        Refused(packetIndex_);
    else
        ClearRetries();
    return true;
}

std::string JTxThread::SilenceReason() const
{
    // The receiver refuses a header it cannot take by ending without a word, or after its
    // HEADER_NACKs by asking no more: a box that asked for the header and then fell silent has
    // refused it.
    const TxState state = state_.load();
    if (headerRefusals_ > 0 && (state == STATUS_WAIT_HEADER_REQ || state == STATUS_WAIT_HEADER_ACK))
        return FillIn(Translate("Transfer", "The box refused the header %1 times and ended the transfer."),
                      {std::to_string(headerRefusals_)});
    if (state == STATUS_WAIT_HEADER_ACK)
        return Translate("Transfer",
                         "The box did not answer the header: it refused it and ended the transfer.");
    // Where in the image the box fell silent.
    const std::int64_t packet = PacketWaitedFor(state);
    if (state == STATUS_WAIT_DATA_REQ)
        return FillIn(Translate("Transfer", "The box stopped asking for packets; %1 was next."),
                      {PacketOf(packet, lastPacketIndex_ + 1)});
    if (state == STATUS_WAIT_DATA_ACK)
        return FillIn(Translate("Transfer", "The box did not answer %1."),
                      {PacketOf(packet, lastPacketIndex_ + 1)});
    if (state == STATUS_WAIT_TERMINATE_REQ)
        return Translate("Transfer", "The box took the last packet and did not end the transfer.");
    return {};
}

void JTxThread::HeaderStep()
{
    if (port_.Write(header_.data(), static_cast<std::uint32_t>(header_.size())) != 0)
    {
        ClearRetries();
        packetIndex_ = 0;
    }
    else
    {
        Retry();
    }
    state_ = STATUS_WAIT_HEADER_ACK;
}

void JTxThread::DataStep()
{
    const std::uint32_t i = packetIndex_;
    BuildDataPacket(image_, i, packet_);
    state_ = STATUS_WAIT_DATA_ACK;
    if (port_.Write(packet_.data(), static_cast<std::uint32_t>(packet_.size())) == 0)
    {
        Retry();
        return;
    }
    ClearRetries();
    unanswered_ = true;
    const bool last = i == lastPacketIndex_;
    packetIndex_ = last ? 0 : i + 1;
    session_.txLastPacket = last;
    // After the last packet the figures stay at the whole image and the bar full, where they end.
    const std::uint32_t packets = last ? lastPacketIndex_ + 1 : packetIndex_;
    Observer().SetProgressPos(static_cast<int>(packets));
    Observer().ShowSent(static_cast<int>(last ? imageSize_ : packets * kPayloadSize),
                        static_cast<int>(packets));
}

void JTxThread::EndStep(std::stop_token stop)
{
    // Cancel after an end finds the machine idle: nothing has ended now.
    const bool running = state_.load() != STATUS_NULL;
    retry_ = 0;
    // The elapsed time stays where the transfer ended, not where its message was dismissed.
    Observer().StopClock();
    const TxState outcome = outcome_.load();
    if (outcome == STATUS_END || outcome == STATUS_ERREND)
    {
        const std::string text = WithReason(outcome == STATUS_END ? kDownloadEnd : kDownloadFail);
        Tell(text);
        AnnounceEnd(outcome == STATUS_END);
        Observer().ShowMessage(text, stop);
    }
    else
    {
        // An end without a message of its own (a line that could not be opened) says why.
        if (!EndReason().empty())
        {
            Observer().ShowStatus(EndReason());
            Observer().ShowState(WithReason(kDownloadFail));
        }
        if (running)
            AnnounceEnd(false);
    }
    state_ = STATUS_NULL;
    outcome_ = STATUS_NULL;
}

} // namespace velmor2::link
