// The receive machine fed from a fake line. The fuzzer's bytes are a script of units the box
// side delivers whenever the machine reads: raw bytes, control bytes, silence, and header and
// data packets that the harness can seal with a right checksum so that the machine gets past its
// refusals into the data steps. A purge drops what is queued, as the real port does. Whatever
// arrives, the transfer ends within the retry limit, and a success holds an accepted header and
// exactly the image size it announced.
#include "database/model/ModelTable.h"
#include "link/JRxThread.h"
#include "link/Packets.h"
#include "link/SerialLine.h"

#include <chrono>
#include <deque>
#include <span>

namespace
{

using namespace velmor2::link;

class ScriptLine final : public SerialLine
{
  public:
    void Reset(const std::uint8_t* data, std::size_t size)
    {
        script_ = {data, size};
        at_ = 0;
        queue_.clear();
    }

    int Open(const std::string&, const std::string&, const PortMessage&) override { return open_ = true; }
    void Close() override { open_ = false; }
    [[nodiscard]] bool IsOpen() const override { return open_; }
    int PurgeRx() override
    {
        queue_.clear();
        return 1;
    }
    int Write(const std::uint8_t*, std::uint32_t) override { return 1; }
    int ReadByte(std::uint8_t& byte) override
    {
        // A unit may be empty (a packet cut to nothing): take units until one gives a byte.
        while (queue_.empty())
        {
            if (!NextUnit())
                return 0;
        }
        byte = queue_.front();
        queue_.pop_front();
        return 1;
    }
    void Interrupt() override {}
    void ClearInterrupt() override {}
    void SetPollBudget(std::chrono::milliseconds) override {}

  private:
    std::uint8_t Take() { return at_ < script_.size() ? script_[at_++] : 0; }

    // Queues the next unit of the script; false (one silent read) for a silence unit or the
    // script's end.
    bool NextUnit()
    {
        if (at_ >= script_.size())
            return false;
        static constexpr std::uint8_t kControls[] = {
            CONNECT_REQ,  CONNECT_ACK,           CONNECT_RE_ACK,     HEADER_REQ,   HEADER_ACK,
            HEADER_NACK,  HEADER_RCV_ACK,        DATA_REQ,           DATA_ACK,     DATA_NACK,
            DATA_RCV_ACK, SUCCESS_TERMINATE_REQ, FAIL_TERMINATE_REQ, TERMINATE_ACK};
        const std::uint8_t op = Take();
        switch (op % 6)
        {
        case 0:
            return false;
        case 1:
            queue_.push_back(Take());
            return true;
        case 2:
            queue_.push_back(kControls[Take() % std::size(kControls)]);
            return true;
        case 3:
            QueueHeader(op);
            return true;
        case 4:
            QueueData(op);
            return true;
        default:
        {
            const std::size_t n = Take() % 80;
            for (std::size_t i = 0; i < n; ++i)
                queue_.push_back(Take());
            return true;
        }
        }
    }

    void QueueHeader(std::uint8_t op)
    {
        const auto& models = velmor2::AllModels();
        const std::uint8_t pick = Take();
        // Mostly small images, so that a run reaches the last packet; sometimes any 32-bit size.
        std::uint32_t size = static_cast<std::uint32_t>(Take()) << 4 | Take() >> 4;
        if ((op & 0x40) != 0)
        {
            size = 0;
            for (int i = 0; i < 4; ++i)
                size = size << 8 | Take();
        }
        const std::uint32_t model = pick < 0xF0 ? models[pick % models.size()].modelId : 0x00300000u + pick;
        HeaderPacket h = BuildLinkHeader(model, size);
        const std::uint8_t patches = Take() % 4;
        for (std::uint8_t i = 0; i < patches; ++i)
        {
            const std::uint8_t where = Take() % kHeaderPacketSize;
            h[where] = Take();
        }
        if ((op & 0x80) != 0)
            SealHeader(h);
        queue_.insert(queue_.end(), h.begin(), h.end());
    }

    void QueueData(std::uint8_t op)
    {
        DataPacket p{};
        p[0] = (op & 0x40) != 0 ? Take() : kPacketMark;
        const std::uint8_t fill = Take();
        for (std::size_t i = 1; i <= kPayloadSize; ++i)
            p[i] = static_cast<std::uint8_t>(fill + i);
        const std::uint8_t patches = Take() % 4;
        for (std::uint8_t i = 0; i < patches; ++i)
            p[1 + static_cast<std::size_t>(Take()) * 4 % kPayloadSize] = Take();
        std::uint16_t sum =
            DataChecksum(std::span<const std::uint8_t, kPayloadSize>(p.data() + 1, kPayloadSize));
        if ((op & 0x80) != 0)
            sum = static_cast<std::uint16_t>(sum ^ Take());
        p[kDataPacketSize - 2] = static_cast<std::uint8_t>(sum >> 8);
        p[kDataPacketSize - 1] = static_cast<std::uint8_t>(sum);
        // A packet cut short now and then.
        const std::size_t length = (op & 0x20) != 0 ? Take() * 4u : kDataPacketSize;
        queue_.insert(queue_.end(), p.begin(),
                      p.begin() + static_cast<std::ptrdiff_t>(std::min(length, p.size())));
    }

    std::span<const std::uint8_t> script_;
    std::size_t at_ = 0;
    std::deque<std::uint8_t> queue_;
    bool open_ = false;
};

constexpr std::uint32_t kRetryLimit = 3;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static LinkSession session;
    static ScriptLine line;
    static JRxThread* machine = []
    {
        auto* m = new JRxThread(session, &line);
        m->SetRetryLimit(kRetryLimit);
        if (!m->Open(nullptr, "fuzz", 115200))
            __builtin_trap();
        return m;
    }();
    // Every run starts from a fresh program: the header rejects are counted across transfers.
    session.headerRejects = 0;
    session.rxLastPacket = false;
    line.Reset(data, size);
    if (machine->Start() != velmor2::link::StartResult::Started)
        __builtin_trap();
    // A script runs out within a few thousand reads; the limit only catches a machine that
    // stopped counting its retries.
    if (!machine->WaitParked(std::chrono::seconds(20)))
        __builtin_trap();
    if (!machine->IsIdle())
        __builtin_trap();
    if (machine->Succeeded())
    {
        // The image starts with the header the machine accepted and is as long as it announced.
        const auto image = machine->Image();
        if (image.size() < kHeaderPacketSize)
            __builtin_trap();
        const auto header = image.first<kHeaderPacketSize>();
        if (JudgeHeader(header) != HeaderVerdict::Accepted ||
            image.size() != std::size_t{HeaderImageSize(header)} + kHeaderPacketSize)
            __builtin_trap();
    }
    return 0;
}
