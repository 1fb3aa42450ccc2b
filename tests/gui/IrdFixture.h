#pragma once
// .ird files for the GUI tests, laid out from the model table: a 64-byte header and a zeroed
// image whose settings block carries the counts asked for.
#include <cstdint>
#include <string>
#include <vector>

namespace velmor2::test
{

struct IrdSpec
{
    std::uint32_t modelId = 0x00300005;
    int satellites = 0;
    int transponders = 0;
    int services = 0;
    int groups = 0;
    // Bytes to cut off the end of the file (a truncated image).
    std::size_t truncate = 0;
    // When not 0, the file keeps only its first `length` bytes.
    std::size_t length = 0;
};

[[nodiscard]] std::vector<std::uint8_t> BuildIrd(const IrdSpec& spec);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
[[nodiscard]] std::vector<std::uint8_t> ReadBytes(const std::string& path);

} // namespace velmor2::test
