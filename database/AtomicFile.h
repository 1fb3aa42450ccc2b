#pragma once
// Writes a whole file so that the target is either left as it was or replaced by the complete new
// contents: the bytes go to a temporary file in the same folder, which is flushed to disk and only
// then renamed over the target.
#include <cstdint>
#include <span>
#include <string>

namespace velmor2
{

// Empty on success, else a message naming the file and what went wrong.
[[nodiscard]] std::string WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace velmor2
