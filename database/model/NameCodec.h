#pragma once
// Receiver names are bytes. The editor shows the byte pair 0xA1 0xC6 as the degree sign, printable
// ASCII as itself and any other byte as its Latin-1 character, and stores text back the same way.
// Text here is UTF-8.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmor2
{

inline constexpr std::uint8_t kDegreeLead = 0xA1;
inline constexpr std::uint8_t kDegreeTrail = 0xC6;
inline constexpr std::uint8_t kReceiverDegree = 0xBA;

// The bytes of a name field up to its first zero byte, never beyond the field.
[[nodiscard]] std::string NameBytes(std::span<const std::uint8_t> field);

// Bytes of a stored name as UTF-8 text.
[[nodiscard]] std::string NameToUtf8(std::string_view bytes);

// UTF-8 text as stored name bytes; nullopt when a character cannot be stored (the first such
// character is reported through `bad` when given).
[[nodiscard]] std::optional<std::string> Utf8ToName(std::string_view utf8, std::string* bad = nullptr);

// A Latin-1 character in lower case (A-Z and the accented capitals; the rest as they are).
[[nodiscard]] std::uint8_t LowerLatin1(std::uint8_t b);

// What the user reads in a stored name, one Latin-1 byte per character (the degree pair as 0xB0),
// with letters in lower case: names compared or searched through it ignore case.
[[nodiscard]] std::string FoldedName(std::string_view bytes);

// Cuts stored name bytes to at most `width` bytes without leaving half a degree sign at the end.
[[nodiscard]] std::string CutName(std::string_view bytes, std::size_t width);

// Writes `bytes` into a name field: bounded to the field, zero-padded, no terminator when full.
void StoreName(std::span<std::uint8_t> field, std::string_view bytes);

} // namespace velmor2
