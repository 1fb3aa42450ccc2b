#pragma once
// A whole file's bytes, read and written.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace velmor2::test
{

// Empty when the file cannot be read.
[[nodiscard]] std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
// Replaces the file's contents; throws when they cannot be written.
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace velmor2::test
