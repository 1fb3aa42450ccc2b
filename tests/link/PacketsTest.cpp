/*
 * Checks the bytes the link puts on the wire and the words it shows for them, without opening a
 * line. Packets are built from generated images, then compared byte by byte or handed to the
 * judging functions, so builder and judge are tested against each other as well as against fixed
 * numbers. Damaged packets are made from good ones, so that one known difference decides the
 * verdict. The last test holds the status texts of the receive and transmit machines to fixed
 * tables.
 */
#include "link/Packets.h"
#include "link/JRxThread.h"
#include "link/JTxThread.h"
#include "tests/support/ImageBuilder.h"

#include <gtest/gtest.h>

namespace velmor2::link
{
namespace
{

// Views the first kHeaderPacketSize bytes of a generated file as the fixed-size span the header
// functions take. Nothing is copied, so the vector must outlive the span and hold at least that
// many bytes.
std::span<const std::uint8_t, kHeaderPacketSize> H(const std::vector<std::uint8_t>& f)
{
    return std::span<const std::uint8_t, kHeaderPacketSize>(f.data(), kHeaderPacketSize);
}

TEST(Packets, ControlBytesHaveTheirValues)
{
    const std::uint8_t all[] = {CONNECT_REQ,        CONNECT_ACK,  CONNECT_RE_ACK, HEADER_REQ,
                                HEADER_ACK,         HEADER_NACK,  HEADER_RCV_ACK, DATA_REQ,
                                DATA_ACK,           DATA_NACK,    DATA_RCV_ACK,   SUCCESS_TERMINATE_REQ,
                                FAIL_TERMINATE_REQ, TERMINATE_ACK};
    // Paired with the list above by position, so the order of both must stay the same.
    // CONNECT_RE_ACK is 0xEF and stands outside the otherwise unbroken run from 0xE1 to 0xED.
    const std::uint8_t expected[] = {0xE1, 0xE2, 0xEF, 0xE3, 0xE4, 0xE5, 0xE6,
                                     0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED};
    EXPECT_TRUE(std::equal(std::begin(all), std::end(all), std::begin(expected)));
}

TEST(Packets, AllFfPayloadHasChecksumF903)
{
    // The sum is 1021 * 0xFF = 260355 = 0x3F903, of which the low 16 bits, 0xF903, are kept and
    // stored high byte first. The mark 0x47 is not part of it.
    std::vector<std::uint8_t> image(kPayloadSize, 0xFF);
    DataPacket p{};
    BuildDataPacket(image, 0, p);
    EXPECT_EQ(p[0], 0x47);
    EXPECT_EQ(p[1022], 0xF9);
    EXPECT_EQ(p[1023], 0x03);
    EXPECT_TRUE(JudgeDataPacket(p));
}

TEST(Packets, ImageOf3063BytesGoesInFourPacketsTheLastEmpty)
{
    const auto f = test::MakeIrd(3063);
    const std::span<const std::uint8_t> image(f.data() + 64, 3063);
    // 3063 is exactly 3 * 1021, so packets 0 to 2 carry the whole image, and a size that divides
    // evenly still gets a closing packet without image bytes.
    EXPECT_EQ(LastPacketIndex(3063), 3u);
    for (std::uint32_t k = 0; k < 3; ++k)
    {
        DataPacket p{};
        BuildDataPacket(image, k, p);
        EXPECT_TRUE(std::equal(p.begin() + 1, p.begin() + 1022, image.begin() + k * 1021)) << k;
    }
    DataPacket last{};
    // Stale bytes make sure the builder writes the whole packet: a payload left untouched would
    // still read 0x55.
    last.fill(0x55);
    BuildDataPacket(image, 3, last);
    EXPECT_EQ(last[0], 0x47);
    EXPECT_TRUE(std::all_of(last.begin() + 1, last.end(), [](std::uint8_t b) { return b == 0; }));
    // An empty payload sums to zero, so the zero checksum is right and the mark alone tells this
    // packet from one that never came.
    EXPECT_TRUE(JudgeDataPacket(last));
}

TEST(Packets, ImageOf1000BytesGoesInOnePacketZeroFilled)
{
    const auto f = test::MakeIrd(1000);
    const std::span<const std::uint8_t> image(f.data() + 64, 1000);
    EXPECT_EQ(LastPacketIndex(1000), 0u);
    EXPECT_EQ(PayloadLength(1000, 0), 1000u);
    DataPacket p{};
    BuildDataPacket(image, 0, p);
    EXPECT_TRUE(std::equal(p.begin() + 1, p.begin() + 1001, image.begin()));
    // The image ends at packet byte 1000, leaving bytes 1001 to 1021 to be filled with zeros.
    EXPECT_TRUE(std::all_of(p.begin() + 1001, p.begin() + 1022, [](std::uint8_t b) { return b == 0; }));
    // Summing the image alone is enough, because the zero fill adds nothing to the checksum.
    unsigned sum = 0;
    for (const std::uint8_t b : image)
        sum += b;
    EXPECT_EQ((p[1022] << 8) | p[1023], static_cast<int>(sum & 0xFFFF));
}

TEST(Packets, DataJudgement)
{
    const auto f = test::MakeIrd(5000);
    const std::span<const std::uint8_t> image(f.data() + 64, 5000);
    DataPacket good{};
    // Packet 2 holds image bytes 2042 to 3062, a full payload, so byte 1021 below is image data
    // and not fill.
    BuildDataPacket(image, 2, good);
    ASSERT_TRUE(JudgeDataPacket(good));
    struct Case
    {
        const char* what;
        std::size_t at;
        std::uint8_t xorWith;
    };
    // Each case flips one bit, which is sure to change the byte whatever the image holds. A
    // payload flip moves the sum by 1 or 128, too little to wrap round to the same 16 bits.
    for (const Case c :
         {Case{"mark", 0, 0x01}, Case{"first payload byte", 1, 0x80}, Case{"last payload byte", 1021, 0x01},
          Case{"checksum high", 1022, 0x01}, Case{"checksum low", 1023, 0x01}})
    {
        DataPacket bad = good;
        bad[c.at] ^= c.xorWith;
        EXPECT_FALSE(JudgeDataPacket(bad)) << c.what;
    }
    DataPacket lost{}; // a packet that never came reads as zeros: no mark
    EXPECT_FALSE(JudgeDataPacket(lost));
}

TEST(Packets, HeaderChecksumAndJudgement)
{
    const auto f = test::MakeIrd(2042);
    // The header's checksum is stored low byte first, unlike that of a data packet. The top byte
    // is widened to unsigned before the shift, since it could otherwise reach the sign bit of an
    // int.
    EXPECT_EQ(HeaderChecksum(H(f)),
              f[60] | (f[61] << 8) | (f[62] << 16) | (static_cast<std::uint32_t>(f[63]) << 24));
    EXPECT_EQ(JudgeHeader(H(f)), HeaderVerdict::Accepted);

    auto swapped = f; // the magic's bytes the other way round
    // Reversing four bytes leaves their sum as it was, so the stored checksum still fits and only
    // the magic can be refused.
    std::reverse(swapped.begin(), swapped.begin() + 4);
    EXPECT_EQ(JudgeHeader(H(swapped)), HeaderVerdict::WrongMagic);

    auto model = test::MakeIrd(2042, 0x00500005);
    EXPECT_EQ(JudgeHeader(H(model)), HeaderVerdict::UnknownModel);

    // No image is needed here, because the judgement is made from the header alone, by the size it
    // states.
    auto big = test::MakeIrd(0, 0x00300005);
    test::Put32(big, 28, 0xE0001);
    // The checksum covers the 60 bytes before it. It is worked out again after the size is
    // changed, so that the size is the one thing wrong. 0xE0000 is the largest size accepted.
    std::uint32_t sum = 0;
    for (int i = 0; i < 60; ++i)
        sum += big[static_cast<std::size_t>(i)];
    test::Put32(big, 60, sum);
    EXPECT_EQ(JudgeHeader(H(big)), HeaderVerdict::TooLarge);
    test::Put32(big, 28, 0xE0000);
    test::Put32(big, 60, sum - 1); // 0xE0001 -> 0xE0000 lowers the sum by one
    EXPECT_EQ(JudgeHeader(H(big)), HeaderVerdict::Accepted);
}

TEST(Packets, LinkHeaderHasTheFixedContent)
{
    const HeaderPacket h = BuildLinkHeader(0x00600009, 917504);
    const std::uint8_t magic[] = {0x00, 0x25, 0x21, 0x04};
    EXPECT_TRUE(std::equal(std::begin(magic), std::end(magic), h.begin()));
    // Reading as a C string stops at the first zero, so these comparisons also prove that each
    // text is terminated within its field.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(h.data() + 4)), "Zunar");
    EXPECT_TRUE(std::all_of(h.begin() + 9, h.begin() + 20, [](std::uint8_t b) { return b == 0; }));
    // The model is stored low byte first from offset 20: 0x00600009 gives 09 00 60 00. The size at
    // 28 follows the same order, 917504 = 0xE0000 giving 00 00 0E 00.
    EXPECT_EQ(h[20], 0x09);
    EXPECT_EQ(h[22], 0x60);
    EXPECT_EQ(h[28] | (h[29] << 8) | (h[30] << 16), 917504);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(h.data() + 33)), "ZNS1");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(h.data() + 38)), "ZNH1");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(h.data() + 48)), "AAAAAAAAAAA");
    EXPECT_EQ(h[59], 0);
    EXPECT_EQ(JudgeHeader(h), HeaderVerdict::Accepted);

    HeaderPacket filler = h; // one filler byte changed
    // 'A' to 'B' raises the sum by one while the stored checksum stays, so even bytes that carry
    // no setting are protected.
    filler[52] = 'B';
    EXPECT_EQ(JudgeHeader(filler), HeaderVerdict::WrongChecksum);
}

TEST(Packets, ExpectedEstimate)
{
    // The four large sizes come out at 8192 bytes a second: 917504 / 8192 = 112 seconds, shown as
    // 01:52. The small image does not follow that ratio and must still show 00:02.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {917504, "01:52"}, {851968, "01:44"}, {655360, "01:20"}, {589824, "01:12"}, {2042, "00:02"}};
    for (const auto& [size, text] : cases)
        EXPECT_EQ(JTxThread::ExpectedText(size), text) << size;
}

} // namespace
} // namespace velmor2::link

namespace velmor2::link
{
namespace
{

TEST(StatusTexts, EveryStateOfBothMachines)
{
    using enum RxState;
    // A null text means the state has none to show. STATUS_RCV_ERREND deliberately expects the
    // same text as STATUS_RCV_END, so the text alone cannot tell the two endings apart.
    const std::pair<RxState, const char*> rx[] = {
        {STATUS_WAIT_CONNECT_REQ, "STATUS_WAIT_CONNECT_REQ"},
        {STATUS_SEND_CONNECT_ACK, "STATUS_SEND_CONNECT_ACK"},
        {STATUS_WAIT_CONNECT_RE_ACK, "STATUS_WAIT_CONNECT_RE_ACK"},
        {STATUS_SEND_HEADER_REQ, "STATUS_SEND_HEADER_REQ"},
        {STATUS_WAIT_HEADER, "STATUS_WAIT_HEADER"},
        {STATUS_SEND_HEADER_ACK, "STATUS_SEND_HEADER_ACK"},
        {STATUS_SEND_HEADER_NACK, "STATUS_SEND_HEADER_NACK"},
        {STATUS_WAIT_HEADER_RCV_ACK, "STATUS_WAIT_HEADER_RCV_ACK"},
        {STATUS_WAIT_HEADER_RCV_NACK, "STATUS_WAIT_HEADER_RCV_NACK"},
        {STATUS_SEND_DATA_REQ, "STATUS_SEND_DATA_REQ"},
        {STATUS_WAIT_DATA, "STATUS_WAIT_DATA"},
        {STATUS_SEND_DATA_ACK, "STATUS_SEND_DATA_ACK"},
        {STATUS_SEND_DATA_NACK, "STATUS_SEND_DATA_NACK"},
        {STATUS_WAIT_DATA_RCV_ACK, "STATUS_WAIT_DATA_RCV_ACK"},
        {STATUS_WAIT_DATA_RCV_NACK, "STATUS_WAIT_DATA_RCV_NACK"},
        {STATUS_SEND_TERMINATE_REQ, nullptr},
        {STATUS_WAIT_TERMINATE_ACK, nullptr},
        {STATUS_RCV_END, "STATUS_RCV_END"},
        {STATUS_RCV_ERREND, "STATUS_RCV_END"},
        {STATUS_RCV_NULL, "STATUS_RCV_NULL"},
    };
    for (const auto& [state, text] : rx)
    {
        const char* got = JRxThread::StatusText(state);
        // A null pointer must not reach std::string, so both sides replace it with a visible word,
        // which also keeps a failure readable.
        EXPECT_EQ(got == nullptr ? std::string("(none)") : got,
                  text == nullptr ? std::string("(none)") : text);
    }

    using enum TxState;
    // Both enums are opened in this one scope, so no enumerator name may occur in both. Texts are
    // compared character for character.
    const std::pair<TxState, const char*> tx[] = {
        {STATUS_SEND_CONNECT_REQ, "Sending connect request"},
        {STATUS_WAIT_CONNECT_ACK, "Waiting connect request ack"},
        {STATUS_SEND_CONNECT_RE_ACK, "Sending connect request re ack"},
        {STATUS_WAIT_HEADER_REQ, "Waiting header request"},
        {STATUS_SEND_HEADER, "Sending header request"},
        {STATUS_WAIT_HEADER_ACK, "Waiting header ACK"},
        {STATUS_SEND_HEADER_RCV_ACK, "Sending header transfer ACK"},
        {STATUS_SEND_HEADER_RCV_NACK, "Sending header transfer NACK"},
        {STATUS_WAIT_DATA_REQ, "Waiting data request"},
        {STATUS_SEND_DATA, "Sendig data packet"},
        {STATUS_WAIT_DATA_ACK, "Waiting data ACK"},
        {STATUS_SEND_DATA_RCV_ACK, "Sending data transfer ACK"},
        {STATUS_SEND_DATA_RCV_NACK, "Sending data transfer NACK"},
        {STATUS_WAIT_TERMINATE_REQ, "Waiting terminate request"},
        {STATUS_SEND_SUCCESS_TERMINATE_ACK, "Sending success terminate ACK"},
        {STATUS_SEND_FAIL_TERMINATE_ACK, "Sending fail terminate ACK"},
        {STATUS_END, nullptr},
        {STATUS_ERREND, nullptr},
        {STATUS_NULL, nullptr},
    };
    for (const auto& [state, text] : tx)
    {
        const char* got = JTxThread::StatusText(state, false);
        EXPECT_EQ(got == nullptr ? std::string("(none)") : got,
                  text == nullptr ? std::string("(none)") : text);
    }
    // With the flag set the text of this state changes, while STATUS_WAIT_DATA_ACK keeps the one
    // it has without the flag.
    EXPECT_STREQ(JTxThread::StatusText(STATUS_SEND_DATA_RCV_ACK, true), "Please wait for saving");
    EXPECT_STREQ(JTxThread::StatusText(STATUS_WAIT_DATA_ACK, true), "Waiting data ACK");
}

} // namespace
} // namespace velmor2::link
