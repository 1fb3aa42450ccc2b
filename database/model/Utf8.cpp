/*
 * Decodes and encodes UTF-8 one code point at a time. The single-character DecodeUtf8 does the
 * checking and reports failure as length 0; the whole-text overload stops there, while ValidUtf8
 * puts in a replacement character and goes on. Both move forward by the returned length, so they
 * must test for 0 first or they would never end.
 */
#include "database/model/Utf8.h"

#include <cstdint>

namespace velmor2
{

Utf8Char DecodeUtf8(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<std::uint8_t>(text[at]);
    if (lead < 0x80)
        return {lead, 1};
    const std::size_t length = (lead & 0xE0) == 0xC0   ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 0;
    if (length == 0 || at + length > text.size())
        return {};
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. For
    // 0xC2 0xB0 this gives 2, and the next byte turns it into 0xB0.
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k)
    {
        const auto c = static_cast<std::uint8_t>(text[at + k]);
        if ((c & 0xC0) != 0x80)
            return {};
        code = (code << 6) | (c & 0x3Fu);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000}; // below these, a shorter form exists
    // 0xC0 0x80, for example, decodes to 0, below the 0x80 that two bytes require, and is refused.
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return {code, length};
}

bool DecodeUtf8(std::string_view text, std::u32string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size();)
    {
        const Utf8Char c = DecodeUtf8(text, i);
        // On failure `out` keeps the characters decoded so far.
        if (c.length == 0)
            return false;
        out += c.code;
        i += c.length;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80)
    {
        out += static_cast<char>(code);
    }
    else if (code < 0x800)
    {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string ValidUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
    {
        const std::size_t length = DecodeUtf8(text, i).length;
        if (length > 0)
        {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        AppendUtf8(out, kReplacementCharacter);
        // At least one byte is skipped, so the loop always advances: 0xE2 0x82 before a B becomes
        // one U+FFFD, and the B is then read as usual.
        ++i;
        while (i < text.size() && (static_cast<std::uint8_t>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return out;
}

} // namespace velmor2
