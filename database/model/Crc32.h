#pragma once
// CRC-32/MPEG-2: polynomial 0x04C11DB7, most significant bit first, no reflection, no final
// inversion. Callers start a fresh CRC with 0xFFFFFFFF. The receiver checks these words; nothing
// in the editor does.
#include <array>
#include <cstddef>
#include <cstdint>

namespace velmor2
{

inline constexpr std::uint32_t kCrcPolynomial = 0x04C11DB7u;
inline constexpr std::uint32_t kCrcStart = 0xFFFFFFFFu;

// The 256-entry byte table (entry i is the CRC register after shifting i << 24 eight times).
const std::array<std::uint32_t, 256>& BuildCrcTable();

[[nodiscard]] std::uint32_t ComputeCrc32(std::uint32_t start, const std::uint8_t* bytes, std::size_t length);

// Slicing-by-16 in portable C++; ComputeCrc32 uses it where no faster form is available.
[[nodiscard]] std::uint32_t ComputeCrc32Sliced(std::uint32_t start, const std::uint8_t* bytes,
                                               std::size_t length);

// The byte-at-a-time form, kept as the reference the fast form is tested against.
[[nodiscard]] std::uint32_t ComputeCrc32Bytewise(std::uint32_t start, const std::uint8_t* bytes,
                                                 std::size_t length);

} // namespace velmor2
