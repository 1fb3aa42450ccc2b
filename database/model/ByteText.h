#pragma once
// Bytes written as text for JSON documents: lowercase hex for fields, base64 for longer runs.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmor2
{

// Two lowercase hex digits per byte.
[[nodiscard]] std::string HexBytes(std::span<const std::uint8_t> bytes);
void AppendHex(std::string& out, std::span<const std::uint8_t> bytes);

// Reads exactly out.size() bytes written as hex digits (either case); false for anything else.
[[nodiscard]] bool ReadHex(std::string_view text, std::span<std::uint8_t> out);

// RFC 4648 base64 with padding.
[[nodiscard]] std::string Base64(std::span<const std::uint8_t> bytes);
// nullopt unless `text` is padded base64 of the standard alphabet.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadBase64(std::string_view text);

} // namespace velmor2
