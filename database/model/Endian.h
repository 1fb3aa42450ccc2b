#pragma once
// Little-endian access to receiver bytes at explicit offsets. Every receiver record is read and
// written through these helpers, never by casting a buffer to a struct, so the code is right on
// any host byte order and alignment.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

namespace velmor2
{

using Bytes = std::span<std::uint8_t>;
using ConstBytes = std::span<const std::uint8_t>;

inline std::uint8_t ReadU8(ConstBytes b, std::size_t off)
{
    assert(off + 1 <= b.size());
    return b[off];
}

inline std::uint16_t ReadU16(ConstBytes b, std::size_t off)
{
    assert(off + 2 <= b.size());
    return static_cast<std::uint16_t>(b[off] | (b[off + 1] << 8));
}

inline std::uint32_t ReadU32(ConstBytes b, std::size_t off)
{
    assert(off + 4 <= b.size());
    return static_cast<std::uint32_t>(b[off]) | (static_cast<std::uint32_t>(b[off + 1]) << 8) |
           (static_cast<std::uint32_t>(b[off + 2]) << 16) | (static_cast<std::uint32_t>(b[off + 3]) << 24);
}

inline void WriteU8(Bytes b, std::size_t off, std::uint8_t v)
{
    assert(off + 1 <= b.size());
    b[off] = v;
}

inline void WriteU16(Bytes b, std::size_t off, std::uint16_t v)
{
    assert(off + 2 <= b.size());
    b[off] = static_cast<std::uint8_t>(v);
    b[off + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline void WriteU32(Bytes b, std::size_t off, std::uint32_t v)
{
    assert(off + 4 <= b.size());
    b[off] = static_cast<std::uint8_t>(v);
    b[off + 1] = static_cast<std::uint8_t>(v >> 8);
    b[off + 2] = static_cast<std::uint8_t>(v >> 16);
    b[off + 3] = static_cast<std::uint8_t>(v >> 24);
}

// A group of bits inside a 32-bit word: `width` bits starting at bit `shift`.
struct BitGroup
{
    unsigned shift;
    unsigned width;

    [[nodiscard]] constexpr std::uint32_t Mask() const
    {
        return (width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u)) << shift;
    }
};

[[nodiscard]] constexpr std::uint32_t GetBits(std::uint32_t word, BitGroup g)
{
    return (word & g.Mask()) >> g.shift;
}

// Writes `value` into the group; the word's other bits keep their values.
constexpr void SetBits(std::uint32_t& word, BitGroup g, std::uint32_t value)
{
    word = (word & ~g.Mask()) | ((value << g.shift) & g.Mask());
}

// Copies the bits of `mask` from `src` into `dst`; the other bits of `dst` keep their values.
[[nodiscard]] constexpr std::uint32_t MergeBits(std::uint32_t dst, std::uint32_t src, std::uint32_t mask)
{
    return (dst & ~mask) | (src & mask);
}

} // namespace velmor2
