// How the receive machine counts a packet that keeps failing, on a scripted line whose silence
// costs no time: a packet lost once is asked for again, but when the same packet comes as one
// stray byte and silence round after round, its silent reads count and the limit ends the
// transfer in the second round instead of one round per minute for ever.
#include "link/JRxThread.h"
#include "link/Packets.h"
#include "link/SerialLine.h"
#include "tests/link/Recorder.h"
#include "tests/support/ImageBuilder.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

namespace velmor2::link
{
namespace
{

using namespace std::chrono_literals;

// What the box sends, in the order the machine reads it; nullopt is one read that finds nothing.
// Purges drop nothing: the script is what arrives later. Writes are recorded.
class ScriptedLine final : public SerialLine
{
  public:
    void Add(std::initializer_list<std::uint8_t> bytes)
    {
        script_.insert(script_.end(), bytes.begin(), bytes.end());
    }
    void Add(std::span<const std::uint8_t> bytes)
    {
        script_.insert(script_.end(), bytes.begin(), bytes.end());
    }
    void AddSilence(std::size_t reads) { script_.insert(script_.end(), reads, std::nullopt); }

    int Open(const std::string&, const std::string&, const PortMessage&) override { return open_ = true; }
    void Close() override { open_ = false; }
    [[nodiscard]] bool IsOpen() const override { return open_; }
    int PurgeRx() override { return 1; }
    int Write(const std::uint8_t* buffer, std::uint32_t length) override
    {
        std::lock_guard lock(mutex_);
        written_.insert(written_.end(), buffer, buffer + length);
        return 1;
    }
    int ReadByte(std::uint8_t& byte) override
    {
        std::lock_guard lock(mutex_);
        if (script_.empty())
            return 0;
        const auto next = script_.front();
        script_.pop_front();
        if (!next)
            return 0;
        byte = *next;
        return 1;
    }
    void Interrupt() override {}
    void ClearInterrupt() override {}
    void SetPollBudget(std::chrono::milliseconds) override {}

    [[nodiscard]] std::size_t Written(std::uint8_t byte)
    {
        std::lock_guard lock(mutex_);
        return static_cast<std::size_t>(std::count(written_.begin(), written_.end(), byte));
    }

  private:
    std::mutex mutex_;
    std::deque<std::optional<std::uint8_t>> script_;
    std::vector<std::uint8_t> written_;
    bool open_ = false;
};

class RetryCounting : public ::testing::Test
{
  protected:
    // The box's side up to the first data request: connection, `header`, its confirmation.
    void Connect(std::span<const std::uint8_t> header)
    {
        line_.Add({CONNECT_REQ, CONNECT_RE_ACK});
        line_.Add(header);
        line_.Add({HEADER_RCV_ACK});
    }
    // Receives what the script holds; true when the machine parked.
    bool Receive()
    {
        rx_ = std::make_unique<JRxThread>(session_, &line_);
        return rx_->Open(&obs_, "script", 115200) && rx_->Start() == link::StartResult::Started &&
               rx_->WaitParked(10s);
    }

    ScriptedLine line_;
    LinkSession session_;
    test::Recorder obs_;
    std::unique_ptr<JRxThread> rx_;
};

TEST_F(RetryCounting, APacketThatKeepsComingAsOneByteAndSilenceEndsInTheSecondRound)
{
    Connect(BuildLinkHeader(0x00300005, 2042));
    // Fifty rounds of packet 0 as one byte and then nothing, each answered with DATA_RCV_ACK.
    for (int round = 0; round < 50; ++round)
    {
        line_.Add({0x00});
        line_.AddSilence(kDataPacketSize - 1);
        line_.Add({DATA_RCV_ACK});
    }
    ASSERT_TRUE(Receive());
    // The first loss is asked for again once; the second round's 1023 silent reads pass the
    // limit of 1000.
    EXPECT_EQ(line_.Written(DATA_NACK), 1u);
    EXPECT_EQ(obs_.Messages(), std::vector<std::string>{"IRD No response: Retry download."});
    EXPECT_EQ(obs_.maxRetry_.load(), 1u + 1u + (kDataPacketSize - 1));
    EXPECT_FALSE(rx_->Succeeded());
}

TEST_F(RetryCounting, APacketLostOnceIsAskedForAgainAndTheCountStartsOver)
{
    const auto file = test::MakeIrd(2042);
    Connect(std::span(file).first(kHeaderPacketSize));
    DataPacket packet{};
    const auto image = std::span(file).subspan(kHeaderPacketSize);
    for (std::uint32_t k = 0; k <= LastPacketIndex(2042); ++k)
    {
        if (k == 1) // packet 1 lost entirely, then sent again
        {
            line_.AddSilence(kDataPacketSize);
            line_.Add({DATA_RCV_ACK});
        }
        BuildDataPacket(image, k, packet);
        line_.Add(packet);
        line_.Add({DATA_RCV_ACK});
    }
    line_.Add({TERMINATE_ACK});
    ASSERT_TRUE(Receive());
    EXPECT_EQ(line_.Written(DATA_NACK), 1u);
    EXPECT_TRUE(rx_->Succeeded());
    const auto got = rx_->Image();
    EXPECT_TRUE(std::equal(got.begin(), got.end(), file.begin(), file.end()));
    EXPECT_EQ(obs_.maxRetry_.load(), 1u); // the refusal, not the silence of the lost packet
}

} // namespace
} // namespace velmor2::link
