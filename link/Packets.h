#pragma once
// The units that travel on the line between the editor and a box: single control bytes, one
// 64-byte header packet and 1024-byte data packets. Only additive checksums guard them; the CRC
// words inside the image are the box's business.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace velmor2::link
{

// Control bytes under the names both ends use for them.
inline constexpr std::uint8_t CONNECT_REQ = 0xE1;
inline constexpr std::uint8_t CONNECT_ACK = 0xE2;
inline constexpr std::uint8_t CONNECT_RE_ACK = 0xEF;
inline constexpr std::uint8_t HEADER_REQ = 0xE3;
inline constexpr std::uint8_t HEADER_ACK = 0xE4;
inline constexpr std::uint8_t HEADER_NACK = 0xE5;
inline constexpr std::uint8_t HEADER_RCV_ACK = 0xE6;
inline constexpr std::uint8_t DATA_REQ = 0xE7;
inline constexpr std::uint8_t DATA_ACK = 0xE8;
inline constexpr std::uint8_t DATA_NACK = 0xE9;
inline constexpr std::uint8_t DATA_RCV_ACK = 0xEA;
inline constexpr std::uint8_t SUCCESS_TERMINATE_REQ = 0xEB;
inline constexpr std::uint8_t FAIL_TERMINATE_REQ = 0xEC;
inline constexpr std::uint8_t TERMINATE_ACK = 0xED;

// A control byte as a failure reason names it: "TERMINATE_ACK (0xED)", its name alone without
// `withCode`, and "0x55" for a byte that is none.
[[nodiscard]] std::string ControlByteText(std::uint8_t byte, bool withCode = true);
// What a control byte says, in a user's words ("asks for a packet"); "a stray byte (0x55)" for
// a byte that is none.
[[nodiscard]] std::string ControlByteWords(std::uint8_t byte);

inline constexpr std::size_t kHeaderPacketSize = 64;
inline constexpr std::size_t kDataPacketSize = 1024;
inline constexpr std::size_t kPayloadSize = 1021;
inline constexpr std::uint8_t kPacketMark = 0x47; // 'G'

using HeaderPacket = std::array<std::uint8_t, kHeaderPacketSize>;
using DataPacket = std::array<std::uint8_t, kDataPacketSize>;

// Sum of header bytes 0..59, each unsigned, in 32-bit arithmetic.
[[nodiscard]] std::uint32_t HeaderChecksum(std::span<const std::uint8_t, kHeaderPacketSize> header);
// Stores HeaderChecksum at offset 60, little-endian.
void SealHeader(std::span<std::uint8_t, kHeaderPacketSize> header);

// The header the editor sends: fixed maker name, tags and filler, the model and the image size,
// sealed with its checksum.
[[nodiscard]] HeaderPacket BuildLinkHeader(std::uint32_t modelId, std::uint32_t imageSize);

// Why a received header is refused, in the order the receiver tests it.
enum class HeaderVerdict
{
    Accepted,
    WrongMagic,
    UnknownModel,
    WrongChecksum,
    TooLarge, // image size above the largest image: nothing would be allocated for it
};
[[nodiscard]] HeaderVerdict JudgeHeader(std::span<const std::uint8_t, kHeaderPacketSize> header);
[[nodiscard]] std::uint32_t HeaderImageSize(std::span<const std::uint8_t, kHeaderPacketSize> header);

// Sum of the 1021 payload bytes modulo 65536.
[[nodiscard]] std::uint16_t DataChecksum(std::span<const std::uint8_t, kPayloadSize> payload);

// Index of the last data packet for an image of `imageSize` bytes: there are that plus one.
[[nodiscard]] constexpr std::uint32_t LastPacketIndex(std::uint32_t imageSize)
{
    return imageSize / static_cast<std::uint32_t>(kPayloadSize);
}
// Image bytes carried by packet `index` (0..1021; the last packet may carry none).
[[nodiscard]] std::uint32_t PayloadLength(std::uint32_t imageSize, std::uint32_t index);

// Packet `index` of `image`: mark, payload (zero-filled after the image's end), checksum high
// byte first.
void BuildDataPacket(std::span<const std::uint8_t> image, std::uint32_t index, DataPacket& packet);
// A packet is good when it carries the mark and the checksum of its payload.
[[nodiscard]] bool JudgeDataPacket(const DataPacket& packet);

} // namespace velmor2::link
