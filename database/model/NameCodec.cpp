/*
 * Converts receiver names between fixed-width byte fields, UTF-8 text and a lower-case form for
 * comparing. Reading goes from NameBytes to NameToUtf8; writing goes from Utf8ToName to StoreName,
 * which shortens through CutName. The functions that must not split or misread the two-byte degree
 * sign test for the pair before they take a byte as a character.
 */
#include "database/model/NameCodec.h"

#include "database/model/Utf8.h"

#include <algorithm>
#include <cstring>

namespace velmor2
{

std::string NameBytes(std::span<const std::uint8_t> field)
{
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return std::string(field.begin(), end);
}

std::string NameToUtf8(std::string_view bytes)
{
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        const auto b = static_cast<std::uint8_t>(bytes[i]);
        if (b == kDegreeLead && i + 1 < bytes.size() &&
            static_cast<std::uint8_t>(bytes[i + 1]) == kDegreeTrail)
        {
            // A single 0xB0 byte gives this same text through AppendUtf8, so Utf8ToName stores it
            // as the pair, not as the one byte.
            out += "\xC2\xB0";
            ++i;
        }
        else
        {
            AppendUtf8(out, b);
        }
    }
    return out;
}

std::uint8_t LowerLatin1(std::uint8_t b)
{
    // Latin-1's capitals are A-Z and 0xC0-0xDE but for the multiplication sign 0xD7.
    return (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)
               ? static_cast<std::uint8_t>(b + 0x20)
               : b;
}

std::string FoldedName(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        auto b = static_cast<std::uint8_t>(bytes[i]);
        if (b == kDegreeLead && i + 1 < bytes.size() &&
            static_cast<std::uint8_t>(bytes[i + 1]) == kDegreeTrail)
        {
            // The pair is joined before folding, since its second byte 0xC6 alone would be lowered
            // to 0xE6.
            b = 0xB0;
            ++i;
        }
        out += static_cast<char>(LowerLatin1(b));
    }
    return out;
}

std::optional<std::string> Utf8ToName(std::string_view utf8, std::string* bad)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();)
    {
        const Utf8Char c = DecodeUtf8(utf8, i);
        // Zero is refused because it would end the name in its field. A length of 0 has to stop
        // here too, as it would never advance i.
        if (c.length == 0 || c.code == 0 || c.code > 0xFF)
        {
            if (bad)
                *bad = c.length != 0 ? std::string(utf8.substr(i, c.length)) : std::string("invalid UTF-8");
            return std::nullopt;
        }
        if (c.code == 0xB0)
        {
            out += static_cast<char>(kDegreeLead);
            out += static_cast<char>(kDegreeTrail);
        }
        else
        {
            out += static_cast<char>(c.code);
        }
        i += c.length;
    }
    return out;
}

std::string CutName(std::string_view bytes, std::size_t width)
{
    if (bytes.size() <= width)
        return std::string(bytes);
    std::size_t keep = width;
    // Walk the pairs from the start so that a lone 0xA1 before a pair is not mistaken for one.
    for (std::size_t i = 0; i < keep;)
    {
        const bool pair = static_cast<std::uint8_t>(bytes[i]) == kDegreeLead && i + 1 < bytes.size() &&
                          static_cast<std::uint8_t>(bytes[i + 1]) == kDegreeTrail;
        // Cutting 'A', 'B', 0xA1, 0xC6 to 3 bytes would keep half the sign, so keep drops to 2 and
        // AB is left.
        if (pair && i + 1 == keep)
        {
            keep = i;
            break;
        }
        i += pair ? 2 : 1;
    }
    return std::string(bytes.substr(0, keep));
}

void StoreName(std::span<std::uint8_t> field, std::string_view bytes)
{
    // The cut name is a copy made before the field is cleared, so `bytes` may point into that same
    // field.
    const std::string cut = CutName(bytes.substr(0, std::min(bytes.find('\0'), bytes.size())), field.size());
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    std::memcpy(field.data(), cut.data(), cut.size());
}

} // namespace velmor2
