#pragma once
// What the simulated box knows of the wire: its control bytes, the header's fixed values, the
// two checksums, and its log. Written from the box's point of view and shared with none of the
// editor's code, so that one mistake cannot hide in both.
#include <cstddef>
#include <cstdint>

namespace stbsim
{

// The box's control bytes.
enum : std::uint8_t
{
    kConnectReq = 0xE1,
    kConnectAck = 0xE2,
    kHeaderReq = 0xE3,
    kHeaderAck = 0xE4,
    kHeaderNack = 0xE5,
    kHeaderRcvAck = 0xE6,
    kDataReq = 0xE7,
    kDataAck = 0xE8,
    kDataNack = 0xE9,
    kDataRcvAck = 0xEA,
    kSuccessTerminateReq = 0xEB,
    kFailTerminateReq = 0xEC,
    kTerminateAck = 0xED,
    kConnectReAck = 0xEF,
};

constexpr std::uint32_t kMagic = 0x04212500;
constexpr std::uint32_t kBoxModels[] = {0x00000005, 0x00300005, 0x00400005, 0x00600005,
                                        0x00000209, 0x00600009, 0x00008209};
constexpr std::uint32_t kMaxImage = 0xE0000;
constexpr std::size_t kPayload = 1021;

// Exit codes: what the box saw.
constexpr int kExitSuccess = 0;
constexpr int kExitFailedEnd = 1;
constexpr int kExitUsage = 2;
constexpr int kExitSilent = 3;

inline std::uint32_t Get32(const std::uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline void Put32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline std::uint32_t SumOf60(const std::uint8_t* h)
{
    std::uint32_t s = 0;
    for (int i = 0; i < 60; ++i)
        s += h[i];
    return s;
}

inline std::uint16_t Sum16(const std::uint8_t* p, std::size_t n)
{
    unsigned s = 0;
    for (std::size_t i = 0; i < n; ++i)
        s += p[i];
    return static_cast<std::uint16_t>(s);
}

// The box's side of the exchange on stderr, with --verbose.
void SetVerbose(bool verbose);
void Log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

} // namespace stbsim
