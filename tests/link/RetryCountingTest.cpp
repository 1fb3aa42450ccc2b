// How the transfer machines count a packet that keeps failing, on a scripted line whose silence
// costs no time: a packet lost once is asked for again, but when the same packet comes as one
// stray byte and silence round after round, its silent reads count and the limit ends the
// transfer in the second round instead of one round per minute for ever. The send machine's
// rounds that bring no packet further count the same way, and its end says what the box said.
#include "link/JRxThread.h"
#include "link/JTxThread.h"
#include "link/Packets.h"
#include "tests/link/Recorder.h"
#include "tests/link/ScriptedLine.h"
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

// The reader of a packet gives up after 200 ms of silence in a row: 4 polls of 50 ms.
constexpr std::size_t kSilentReadsEndingAPacket = 4;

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
        line_.AddSilence(kSilentReadsEndingAPacket);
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
            line_.AddSilence(kSilentReadsEndingAPacket);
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

// A box that stops in the middle of a packet: the reader gives the rest up after 200 ms of silence
// and refuses the packet, and the wait for the box's answer runs into the retry limit. About 50 s
// of silence in all, where reading the 1024 positions a poll each cost 51 s more.
TEST_F(RetryCounting, ABoxThatStopsMidPacketIsToldWithinTheRetryLimit)
{
    const auto file = test::MakeIrd(3063);
    Connect(std::span(file).first(kHeaderPacketSize));
    DataPacket packet{};
    BuildDataPacket(std::span(file).subspan(kHeaderPacketSize), 0, packet);
    line_.Add(packet);
    line_.Add({DATA_RCV_ACK});
    BuildDataPacket(std::span(file).subspan(kHeaderPacketSize), 1, packet);
    line_.Add(std::span(packet).first(500)); // then nothing more
    ASSERT_TRUE(Receive());
    EXPECT_EQ(obs_.Messages(), std::vector<std::string>{"IRD No response: Retry download.\nThe box stopped "
                                                        "sending in packet 2 of 4."});
    EXPECT_EQ(line_.Written(DATA_NACK), 1u);
    // The refusal counts one; 1000 silent waits more pass the limit.
    EXPECT_EQ(line_.ReadsAfterTheScript(), kSilentReadsEndingAPacket + 1000);
}

// The box's side of a send, scripted: it accepts the connection and the header, then answers as
// each case says.
class SendCounting : public ::testing::Test
{
  protected:
    void Accept() { line_.Add({CONNECT_ACK, HEADER_REQ, HEADER_ACK}); }
    // Sends `image`; true when the machine parked.
    bool Send(std::span<const std::uint8_t> image)
    {
        tx_ = std::make_unique<JTxThread>(session_, &line_);
        return tx_->Open(&obs_, "script", 115200) && tx_->Start(0x00300005, image) == StartResult::Started &&
               tx_->WaitParked(10s);
    }

    ScriptedLine line_;
    LinkSession session_;
    test::Recorder obs_;
    std::unique_ptr<JTxThread> tx_;
    const std::vector<std::uint8_t> image_ = std::vector<std::uint8_t>(2042, 0x5A);
};

// A box that answers TERMINATE_ACK where it should ask for packet 0, waits in vain for the packet
// (200 silent waits) and refuses it, round after round: each round's silence counts from the
// second round on, so the limit ends the send in the sixth round, not after 50.
TEST_F(SendCounting, RoundsThatBringNoPacketFurtherEndAtTheRetryLimit)
{
    Accept();
    for (int round = 0; round < 50; ++round)
    {
        line_.Add({TERMINATE_ACK});
        line_.AddSilence(200);
        line_.Add({DATA_NACK});
    }
    ASSERT_TRUE(Send(image_));
    EXPECT_EQ(line_.Written(DATA_RCV_ACK), 5u);
    EXPECT_EQ(obs_.Messages(), std::vector<std::string>{"IRD No response: Retry download.\nThe box answered "
                                                        "TERMINATE_ACK (0xED) where DATA_REQ for packet 1 of "
                                                        "3 belongs, 6 times."});
    EXPECT_TRUE(line_.PacketsWritten().empty());
}

// A DATA_REQ lost on the way: the box waits for a packet in vain and refuses it. The packet it
// asked for goes next, not the one accepted before it (which the box would store in its place).
TEST_F(SendCounting, ARefusalWithNoPacketWrittenSendsThePacketAskedFor)
{
    Accept();
    line_.Add({DATA_REQ, DATA_ACK}); // packet 0
    line_.AddSilence(100);           // the DATA_REQ for packet 1, lost
    line_.Add({DATA_NACK, DATA_REQ, DATA_ACK, DATA_REQ, DATA_ACK, SUCCESS_TERMINATE_REQ});
    ASSERT_TRUE(Send(image_));
    EXPECT_EQ(obs_.Messages(), std::vector<std::string>{"Download end successfully."});
    const auto written = line_.PacketsWritten();
    ASSERT_EQ(written.size(), 3u);
    for (std::uint32_t k = 0; k < 3; ++k)
    {
        DataPacket expected{};
        BuildDataPacket(image_, k, expected);
        EXPECT_EQ(written[k], expected) << "packet " << k;
    }
}

// TERMINATE_ACK where DATA_ACK belongs, then the box leaves the line: the end says both.
TEST_F(SendCounting, ALostLineAfterAStrayAnswerSaysWhatTheBoxSaid)
{
    Accept();
    line_.Add({DATA_REQ, TERMINATE_ACK});
    line_.LoseAtTheEnd("The line was lost: /dev/pts/9 hung up: the program at its other end closed it.");
    ASSERT_TRUE(Send(image_));
    EXPECT_EQ(obs_.Messages(), std::vector<std::string>{
                                   "Download Fail.\nThe box answered TERMINATE_ACK (0xED) where DATA_ACK for "
                                   "packet 1 of 3 belongs. Then the line was lost: /dev/pts/9 hung up: the "
                                   "program at its other end closed it."});
}

} // namespace
} // namespace velmor2::link
