/*
 * Builds the 64-byte image header from fixed content, a model id and an image size, and computes
 * the checksum that closes it.
 */
#include "database/model/ImageHeader.h"

#include <cstring>

namespace velmor2
{

std::uint32_t HeaderChecksum(ConstBytes header)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < HeaderField::checksum; ++i)
        sum += header[i];
    return sum;
}

ImageHeader MakeImageHeader(std::uint32_t modelId, std::uint32_t imageSize)
{
    ImageHeader h{};
    WriteU32(h, HeaderField::magic, kHeaderMagic);
    std::memcpy(h.data() + HeaderField::makerName, "Zunar", 5);
    WriteU32(h, HeaderField::modelId, modelId);
    WriteU32(h, HeaderField::imageSize, imageSize);
    std::memcpy(h.data() + HeaderField::firstTag, "ZNS1", 4);
    std::memcpy(h.data() + HeaderField::secondTag, "ZNH1", 4);
    std::memset(h.data() + HeaderField::filler, 'A', 11);
    // Comes last because the sum covers the fields written above; bytes that no field sets stay
    // zero and add nothing.
    WriteU32(h, HeaderField::checksum, HeaderChecksum(h));
    return h;
}

} // namespace velmor2
