#pragma once
// The 64-byte header in front of every image, in .ird files and on the serial line.
#include "database/model/Endian.h"
#include "database/model/ModelTable.h"

#include <array>
#include <cstdint>

namespace velmor2
{

using ImageHeader = std::array<std::uint8_t, kImageHeaderSize>;

// The sum of header bytes 0 to 59, each 0 to 255, in 32-bit arithmetic.
[[nodiscard]] std::uint32_t HeaderChecksum(ConstBytes header);

// A header with the fixed content (magic, maker name, tags, filler), the given model and image
// size, and its checksum.
[[nodiscard]] ImageHeader MakeImageHeader(std::uint32_t modelId, std::uint32_t imageSize);

} // namespace velmor2
