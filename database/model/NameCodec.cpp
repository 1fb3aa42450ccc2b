#include "database/model/NameCodec.h"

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
            out += "\xC2\xB0";
            ++i;
        }
        else if (b < 0x80)
        {
            out += static_cast<char>(b);
        }
        else
        {
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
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
            b = 0xB0;
            ++i;
        }
        // Latin-1's capitals are A-Z and 0xC0-0xDE but for the multiplication sign 0xD7.
        else if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
        {
            b = static_cast<std::uint8_t>(b + 0x20);
        }
        out += static_cast<char>(b);
    }
    return out;
}

bool DecodeUtf8(std::string_view utf8, std::u32string& out, std::string* bad)
{
    out.clear();
    for (std::size_t i = 0; i < utf8.size();)
    {
        const auto b = static_cast<std::uint8_t>(utf8[i]);
        char32_t cp = 0;
        std::size_t len = 1;
        if (b < 0x80)
            cp = b;
        else if ((b & 0xE0) == 0xC0)
            len = 2, cp = b & 0x1F;
        else if ((b & 0xF0) == 0xE0)
            len = 3, cp = b & 0x0F;
        else if ((b & 0xF8) == 0xF0)
            len = 4, cp = b & 0x07;
        else
            len = 0;
        bool valid = len != 0 && i + len <= utf8.size();
        for (std::size_t k = 1; valid && k < len; ++k)
        {
            const auto c = static_cast<std::uint8_t>(utf8[i + k]);
            valid = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!valid)
        {
            if (bad)
                *bad = "invalid UTF-8";
            return false;
        }
        out += cp;
        i += len;
    }
    return true;
}

std::optional<std::string> Utf8ToName(std::string_view utf8, std::string* bad)
{
    std::u32string points;
    if (!DecodeUtf8(utf8, points, bad))
        return std::nullopt;
    std::string out;
    for (std::size_t i = 0, at = 0; i < points.size(); ++i)
    {
        const char32_t cp = points[i];
        // Where this character starts in the text, to name it.
        const std::size_t len = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
        if (cp == 0 || cp > 0xFF)
        {
            if (bad)
                *bad = std::string(utf8.substr(at, len));
            return std::nullopt;
        }
        at += len;
        if (cp == 0xB0)
        {
            out += static_cast<char>(kDegreeLead);
            out += static_cast<char>(kDegreeTrail);
        }
        else
        {
            out += static_cast<char>(cp);
        }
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
    const std::string cut = CutName(bytes.substr(0, std::min(bytes.find('\0'), bytes.size())), field.size());
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    std::memcpy(field.data(), cut.data(), cut.size());
}

} // namespace velmor2
