#include "database/model/Crc32.h"

#if VELMOR2_HAVE_ISAL
#include <isa-l/crc.h>
#endif

namespace velmor2
{
namespace
{

// Slicing-by-16: table k holds the CRC of a byte followed by k zero bytes, so sixteen input bytes
// are folded with sixteen independent look-ups instead of sixteen dependent ones.
constexpr int kSlices = 16;
using CrcTables = std::array<std::array<std::uint32_t, 256>, kSlices>;

constexpr CrcTables MakeTables()
{
    CrcTables t{};
    for (std::uint32_t i = 0; i < 256; ++i)
    {
        std::uint32_t v = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            v = (v & 0x80000000u) ? (v << 1) ^ kCrcPolynomial : (v << 1);
        t[0][i] = v;
    }
    for (int k = 1; k < kSlices; ++k)
        for (std::uint32_t i = 0; i < 256; ++i)
            t[k][i] = (t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 24];
    return t;
}

constexpr CrcTables kTables = MakeTables();

inline std::uint32_t LoadBe32(const std::uint8_t* p)
{
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

inline std::uint32_t Fold4(std::uint32_t w, int k)
{
    return kTables[k + 3][w >> 24] ^ kTables[k + 2][(w >> 16) & 0xFF] ^ kTables[k + 1][(w >> 8) & 0xFF] ^
           kTables[k][w & 0xFF];
}

} // namespace

const std::array<std::uint32_t, 256>& BuildCrcTable()
{
    return kTables[0];
}

std::uint32_t ComputeCrc32Bytewise(std::uint32_t start, const std::uint8_t* bytes, std::size_t length)
{
    const auto& table = kTables[0];
    std::uint32_t v = start;
    for (std::size_t i = 0; i < length; ++i)
        v = (v << 8) ^ table[((v >> 24) ^ bytes[i]) & 0xFF];
    return v;
}

std::uint32_t ComputeCrc32Sliced(std::uint32_t start, const std::uint8_t* bytes, std::size_t length)
{
    std::uint32_t v = start;
    while (length >= 16)
    {
        const std::uint32_t a = v ^ LoadBe32(bytes);
        v = Fold4(a, 12) ^ Fold4(LoadBe32(bytes + 4), 8) ^ Fold4(LoadBe32(bytes + 8), 4) ^
            Fold4(LoadBe32(bytes + 12), 0);
        bytes += 16;
        length -= 16;
    }
    return ComputeCrc32Bytewise(v, bytes, length);
}

std::uint32_t ComputeCrc32(std::uint32_t start, const std::uint8_t* bytes, std::size_t length)
{
#if VELMOR2_HAVE_ISAL
    // ISA-L's crc32_ieee is the same MSB-first CRC with the register inverted on entry and exit;
    // it folds with carry-less multiplication where the processor has it.
    if (length >= 64)
        return ~crc32_ieee(~start, bytes, length);
#endif
    return ComputeCrc32Sliced(start, bytes, length);
}

} // namespace velmor2
