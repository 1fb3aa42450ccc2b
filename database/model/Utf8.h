#pragma once
// UTF-8, the text of every file, message and name here, read and written one character at a time.
// Reading is strict: an overlong form, a surrogate, a value past U+10FFFF, a lone continuation
// byte and a sequence cut short are no UTF-8 (so that one text has one spelling, and no check
// made on the text can be passed by another spelling of the same characters).
#include <cstddef>
#include <string>
#include <string_view>

namespace velmor2
{

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Char
{
    char32_t code = 0;
    std::size_t length = 0; // bytes; 0 where the bytes are not UTF-8
};

// The character that starts at `at` (< text.size()).
[[nodiscard]] Utf8Char DecodeUtf8(std::string_view text, std::size_t at);

// The whole text as code points; false when it is not UTF-8.
[[nodiscard]] bool DecodeUtf8(std::string_view text, std::u32string& out);

// `code` (at most U+10FFFF) as UTF-8.
void AppendUtf8(std::string& out, char32_t code);

// The text as it is where it is UTF-8; a byte that starts no character, with the continuation
// bytes that follow it, becomes one U+FFFD.
[[nodiscard]] std::string ValidUtf8(std::string_view text);

} // namespace velmor2
