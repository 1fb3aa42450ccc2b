#include "link/Packets.h"

#include "database/model/Endian.h"
#include "database/model/ModelTable.h"
#include "database/model/Translate.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace velmor2::link
{

namespace
{

struct ControlByteName
{
    std::uint8_t byte;
    const char* name;
    const char* words; // what it says, for a user
};

constexpr ControlByteName kControlBytes[] = {
    {CONNECT_REQ, "CONNECT_REQ", TranslateLater("ControlByte", "asks to connect")},
    {CONNECT_ACK, "CONNECT_ACK", TranslateLater("ControlByte", "ready")},
    {CONNECT_RE_ACK, "CONNECT_RE_ACK", TranslateLater("ControlByte", "connected")},
    {HEADER_REQ, "HEADER_REQ", TranslateLater("ControlByte", "asks for the header")},
    {HEADER_ACK, "HEADER_ACK", TranslateLater("ControlByte", "header accepted")},
    {HEADER_NACK, "HEADER_NACK", TranslateLater("ControlByte", "header refused")},
    {HEADER_RCV_ACK, "HEADER_RCV_ACK", TranslateLater("ControlByte", "saw the verdict on the header")},
    {DATA_REQ, "DATA_REQ", TranslateLater("ControlByte", "asks for a packet")},
    {DATA_ACK, "DATA_ACK", TranslateLater("ControlByte", "packet accepted")},
    {DATA_NACK, "DATA_NACK", TranslateLater("ControlByte", "packet refused")},
    {DATA_RCV_ACK, "DATA_RCV_ACK", TranslateLater("ControlByte", "saw the verdict on the packet")},
    {SUCCESS_TERMINATE_REQ, "SUCCESS_TERMINATE_REQ", TranslateLater("ControlByte", "everything received")},
    {FAIL_TERMINATE_REQ, "FAIL_TERMINATE_REQ", TranslateLater("ControlByte", "ends with a failure")},
    {TERMINATE_ACK, "TERMINATE_ACK", TranslateLater("ControlByte", "end confirmed")},
};

} // namespace

std::string ControlByteText(std::uint8_t byte, bool withCode)
{
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(byte));
    for (const ControlByteName& c : kControlBytes)
    {
        if (c.byte == byte)
            return withCode ? std::string(c.name) + " (" + code + ")" : std::string(c.name);
    }
    return code;
}

std::string ControlByteWords(std::uint8_t byte)
{
    for (const ControlByteName& c : kControlBytes)
    {
        if (c.byte == byte)
            return Translate("ControlByte", c.words);
    }
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(byte));
    return FillIn(Translate("ControlByte", "a stray byte (%1)"), {code});
}

std::uint32_t HeaderChecksum(std::span<const std::uint8_t, kHeaderPacketSize> header)
{
    std::uint32_t sum = 0;
    // Stops before the checksum's own field, so sealing a header does not change the sum it
    // stores.
    for (std::size_t i = 0; i < HeaderField::checksum; ++i)
        sum += header[i];
    return sum;
}

void SealHeader(std::span<std::uint8_t, kHeaderPacketSize> header)
{
    WriteU32(header, HeaderField::checksum, HeaderChecksum(header));
}

HeaderPacket BuildLinkHeader(std::uint32_t modelId, std::uint32_t imageSize)
{
    HeaderPacket h{};
    WriteU32(h, HeaderField::magic, kHeaderMagic);
    std::memcpy(h.data() + HeaderField::makerName, "Zunar", 5);
    std::memcpy(h.data() + HeaderField::firstTag, "ZNS1", 4);
    std::memcpy(h.data() + HeaderField::secondTag, "ZNH1", 4);
    std::memset(h.data() + HeaderField::filler, 'A', 11);
    WriteU32(h, HeaderField::modelId, modelId);
    WriteU32(h, HeaderField::imageSize, imageSize);
    SealHeader(h);
    return h;
}

HeaderVerdict JudgeHeader(std::span<const std::uint8_t, kHeaderPacketSize> header)
{
    // The first failing test decides the verdict, so TooLarge is only reported for a header whose
    // magic, model and checksum are already good.
    if (ReadU32(header, HeaderField::magic) != kHeaderMagic)
        return HeaderVerdict::WrongMagic;
    if (!IsKnownModelId(ReadU32(header, HeaderField::modelId)))
        return HeaderVerdict::UnknownModel;
    if (ReadU32(header, HeaderField::checksum) != HeaderChecksum(header))
        return HeaderVerdict::WrongChecksum;
    if (HeaderImageSize(header) > kLargestImage)
        return HeaderVerdict::TooLarge;
    return HeaderVerdict::Accepted;
}

std::uint32_t HeaderImageSize(std::span<const std::uint8_t, kHeaderPacketSize> header)
{
    return ReadU32(header, HeaderField::imageSize);
}

std::uint16_t DataChecksum(std::span<const std::uint8_t, kPayloadSize> payload)
{
    std::uint32_t sum = 0;
    for (const std::uint8_t b : payload)
        sum += b;
    // A payload of 1021 bytes of 0xFF sums to 260355, of which the cast keeps 63747 (0xF903).
    return static_cast<std::uint16_t>(sum);
}

std::uint32_t PayloadLength(std::uint32_t imageSize, std::uint32_t index)
{
    // Widened so a large index cannot wrap round to a small offset. For a 2042-byte image, index 1
    // starts at 1021 and carries 1021 bytes; index 2 starts at 2042 and carries none.
    const std::uint64_t start = std::uint64_t{index} * kPayloadSize;
    if (start >= imageSize)
        return 0;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(kPayloadSize, imageSize - start));
}

void BuildDataPacket(std::span<const std::uint8_t> image, std::uint32_t index, DataPacket& packet)
{
    // Clears what an earlier packet left in a reused buffer; stale bytes after a short payload
    // would be sent and summed.
    packet.fill(0);
    packet[0] = kPacketMark;
    const auto size = static_cast<std::uint32_t>(image.size());
    const std::uint32_t count = PayloadLength(size, index);
    if (count > 0)
        std::memcpy(packet.data() + 1, image.data() + std::size_t{index} * kPayloadSize, count);
    const std::uint16_t sum =
        DataChecksum(std::span<const std::uint8_t, kPayloadSize>(packet.data() + 1, kPayloadSize));
    // High byte first, unlike the header's checksum: 0xF903 is stored as 0xF9, then 0x03.
    packet[1022] = static_cast<std::uint8_t>(sum >> 8);
    packet[1023] = static_cast<std::uint8_t>(sum);
}

bool JudgeDataPacket(const DataPacket& packet)
{
    if (packet[0] != kPacketMark)
        return false;
    const std::uint16_t stored = static_cast<std::uint16_t>((packet[1022] << 8) | packet[1023]);
    return stored ==
           DataChecksum(std::span<const std::uint8_t, kPayloadSize>(packet.data() + 1, kPayloadSize));
}

} // namespace velmor2::link
