/*
 * Converts bytes to hexadecimal and Base64 text and back, without state between calls. The writers
 * accept any bytes; the readers are strict and refuse a wrong length or a foreign character,
 * spaces and line breaks included. Hex is written in lower case and read in either.
 */
#include "database/model/ByteText.h"

#include <array>

namespace velmor2
{
namespace
{

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Inverts the digit string at compile time, so writing and reading share one alphabet: 'A' gives 0
// and '/' gives 63. '=' stays at -1, which is how padding in the wrong place is refused.
constexpr std::array<int, 256> Base64Values()
{
    std::array<int, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 64; ++i)
        values[static_cast<unsigned char>(kBase64Digits[i])] = i;
    return values;
}
constexpr std::array<int, 256> kBase64Values = Base64Values();

} // namespace

void AppendHex(std::string& out, std::span<const std::uint8_t> bytes)
{
    for (const auto b : bytes)
    {
        out += kHexDigits[b >> 4];
        out += kHexDigits[b & 0xF];
    }
}

std::string HexBytes(std::span<const std::uint8_t> bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    AppendHex(out, bytes);
    return out;
}

// The size of `out` fixes the length expected. On a bad digit the bytes before it are already
// written: "3fZZ" stores 0x3F and then returns false.
bool ReadHex(std::string_view text, std::span<std::uint8_t> out)
{
    if (text.size() != out.size() * 2)
        return false;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const int hi = HexValue(text[2 * i]);
        const int lo = HexValue(text[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out[i] = static_cast<std::uint8_t>(hi << 4 | lo);
    }
    return true;
}

std::string Base64(std::span<const std::uint8_t> bytes)
{
    std::string out;
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3)
    {
        // Three bytes become 24 bits, cut into four 6-bit digits from the top: "Man" is 0x4D616E,
        // digits 19, 22, 5 and 46, hence "TWFu".
        const std::uint32_t v = static_cast<std::uint32_t>(bytes[i]) << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        for (int s = 18; s >= 0; s -= 6)
            out += kBase64Digits[(v >> s) & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0)
    {
        // Missing bytes count as zero bits and '=' fills the group: "M" gives "TQ==", "Ma" gives
        // "TWE=".
        std::uint32_t v = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (rest == 2)
            v |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        out += kBase64Digits[(v >> 18) & 63];
        out += kBase64Digits[(v >> 12) & 63];
        out += rest == 2 ? kBase64Digits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> ReadBase64(std::string_view text)
{
    // Empty text passes this test and yields an empty vector, not a refusal.
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4)
    {
        const bool last = i + 4 == text.size();
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        if (pad == 1 && text[i + 2] == '=')
            return std::nullopt; // "x=y=" is no padding
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k)
        {
            // Padding adds zero digits to keep the group at 24 bits, and the pushes below leave
            // out the bytes it stands for: "TQ==" becomes 0x4D0000, of which only 0x4D is kept.
            const int digit =
                k >= 4 - pad
                    ? 0
                    : kBase64Values[static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)])];
            if (digit < 0)
                return std::nullopt;
            v = v << 6 | static_cast<std::uint32_t>(digit);
        }
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        if (pad < 2)
            out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (pad < 1)
            out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

} // namespace velmor2
