/*
 * Builds .ird images in memory and moves byte vectors to and from disk. BuildIrd writes header and
 * counts into a zeroed full-length buffer, then shortens it as the spec asks. WriteBytes throws
 * when the write fails, whereas ReadBytes returns an empty vector for a file it cannot open, just
 * as for an empty one.
 */
#include "tests/gui/IrdFixture.h"

#include "database/Endian.h"
#include "database/ModelTable.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace velmor2::test
{

std::vector<std::uint8_t> BuildIrd(const IrdSpec& spec)
{
    // An unknown model gets the layout of a known one, so only its ModelId is wrong.
    const ModelInfo* info = FindModel(spec.modelId);
    if (info == nullptr)
        info = FindModel(0x00300005);
    if (info == nullptr)
        throw std::logic_error("model table without 0x00300005");

    std::vector<std::uint8_t> file(kImageHeaderSize + info->imageLength, 0);
    const Bytes header(file.data(), kImageHeaderSize);
    WriteU32(header, HeaderField::magic, kHeaderMagic);
    WriteU32(header, HeaderField::modelId, spec.modelId);
    WriteU32(header, HeaderField::imageSize, info->imageLength);

    // Like header, this refers to the vector's own storage, so file must not be resized until the
    // last count is written.
    const Bytes settings(file.data() + kImageHeaderSize + info->settingsOffset, info->settings.size);
    // The casts keep only the low bits: 300 groups would be stored as 44.
    WriteU8(settings, SettingsCount::groupCount, static_cast<std::uint8_t>(spec.groups));
    WriteU16(settings, SettingsCount::satelliteCount, static_cast<std::uint16_t>(spec.satellites));
    WriteU16(settings, SettingsCount::transponderCount, static_cast<std::uint16_t>(spec.transponders));
    WriteU16(settings, SettingsCount::serviceCount, static_cast<std::uint16_t>(spec.services));

    // Cutting comes after the header is written, so imageSize still states the full length. The
    // min stops the unsigned subtraction from wrapping; a larger truncate leaves an empty file.
    file.resize(file.size() - std::min(spec.truncate, file.size()));
    if (spec.length != 0)
        file.resize(std::min(spec.length, file.size()));
    return file;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace velmor2::test
