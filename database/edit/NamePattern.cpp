#include "database/edit/NamePattern.h"

#include "database/model/Utf8.h"

#define PCRE2_CODE_UNIT_WIDTH 32
#include <pcre2.h>

#include <array>

namespace velmor2
{
namespace
{

// Backtracking steps one name may take. Names are at most 21 bytes (a satellite's) or 16 (a
// service's), but a pattern such as (a*)*b backtracks exponentially even over 16 characters; the
// limit turns that into a refusal after about a millisecond instead of minutes.
constexpr std::uint32_t kMatchLimit = 100000;

std::string Utf8(std::u32string_view points)
{
    std::string out;
    for (const char32_t cp : points)
        AppendUtf8(out, cp);
    return out;
}

std::string Message(int code)
{
    std::array<PCRE2_UCHAR, 256> text{};
    const int length = pcre2_get_error_message(code, text.data(), text.size());
    if (length < 0)
        return "error " + std::to_string(code);
    // The messages are ASCII.
    std::string out;
    for (int i = 0; i < length; ++i)
        out += static_cast<char>(text[static_cast<std::size_t>(i)]);
    return out;
}

PCRE2_SPTR Units(const std::u32string& text)
{
    return reinterpret_cast<PCRE2_SPTR>(text.data());
}

// ECMAScript's $& (the whole match) is PCRE2's ${0}; $$, $1 and ${1} read the same in both.
std::u32string EcmaReplacement(const std::u32string& text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == U'$' && i + 1 < text.size() && (text[i + 1] == U'&' || text[i + 1] == U'$'))
        {
            out += text[i + 1] == U'&' ? std::u32string(U"${0}") : std::u32string(U"$$");
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// Plain text as a pattern that matches it: a backslash before each ASCII character that is not a
// letter or a digit always stands for the character itself. (PCRE2_LITERAL would not take
// PCRE2_UCP, which the Latin-1 letters need to match whatever their case.)
std::u32string Escaped(const std::u32string& text)
{
    std::u32string out;
    for (const char32_t c : text)
    {
        const bool plain =
            c >= 0x80 || (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        if (!plain)
            out += U'\\';
        out += c;
    }
    return out;
}

} // namespace

struct NamePattern::Compiled
{
    pcre2_code* code = nullptr;
    pcre2_match_context* context = nullptr;
    bool literal = false;

    ~Compiled()
    {
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }
};

NamePattern::NamePattern(std::string_view find, std::string_view replace, bool regex, bool ignoreCase)
{
    std::u32string pattern;
    if (!DecodeUtf8(find, pattern))
    {
        error_ = "the text to find is not UTF-8";
        return;
    }
    if (pattern.empty())
    {
        error_ = "the text to find is empty";
        return;
    }
    if (!DecodeUtf8(replace, replace_))
    {
        error_ = "the replacement is not UTF-8";
        return;
    }
    if (regex)
        replace_ = EcmaReplacement(replace_);
    // Names are matched as the user reads them, a character a code point: the code units are
    // code points (no UTF mode), and PCRE2_UCP gives the Latin-1 letters their cases and makes
    // them word characters.
    if (!regex)
        pattern = Escaped(pattern);
    std::uint32_t options = PCRE2_UCP;
    if (ignoreCase)
        options |= PCRE2_CASELESS;
    int code = 0;
    PCRE2_SIZE offset = 0;
    auto compiled = std::make_unique<Compiled>();
    compiled->literal = !regex;
    // The subjects are names of at most 21 bytes (a satellite's; 16 for a service), so a match is
    // short work, except for a pattern that backtracks exponentially: the match limit below turns
    // that into a refusal. PCRE2's own limits bound the pattern (nesting, length) at compile time.
    compiled->code = pcre2_compile(Units(pattern), pattern.size(), options, &code, &offset, nullptr);
    if (compiled->code == nullptr)
    {
        error_ = "the regular expression does not compile: " + Message(code) + " (at character " +
                 std::to_string(offset + 1) + ")";
        return;
    }
    compiled->context = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(compiled->context, kMatchLimit);
    compiled_ = std::move(compiled);
}

NamePattern::~NamePattern() = default;

bool NamePattern::Replace(std::string_view text, std::string& out, std::string& why) const
{
    if (!compiled_)
    {
        why = error_;
        return false;
    }
    std::u32string subject;
    if (!DecodeUtf8(text, subject))
    {
        why = "the name is not UTF-8";
        return false;
    }
    // A group that took no part in the match stands for nothing, as in ECMAScript.
    std::uint32_t options =
        PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH | PCRE2_SUBSTITUTE_UNSET_EMPTY;
    if (compiled_->literal)
        options |= PCRE2_SUBSTITUTE_LITERAL;
    std::u32string result(subject.size() + replace_.size() + 16, U'\0');
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        PCRE2_SIZE length = result.size();
        const int rc = pcre2_substitute(compiled_->code, Units(subject), subject.size(), 0, options, nullptr,
                                        compiled_->context, Units(replace_), replace_.size(),
                                        reinterpret_cast<PCRE2_UCHAR*>(result.data()), &length);
        if (rc == PCRE2_ERROR_NOMEMORY && attempt == 0)
        {
            result.assign(length, U'\0'); // the length it needs, given back by OVERFLOW_LENGTH
            continue;
        }
        if (rc == PCRE2_ERROR_MATCHLIMIT)
        {
            why = "the regular expression takes too long on this name";
            return false;
        }
        if (rc < 0)
        {
            why = "the replacement cannot be made: " + Message(rc);
            return false;
        }
        result.resize(length);
        out = Utf8(result);
        return true;
    }
    why = "the replacement cannot be made";
    return false;
}

} // namespace velmor2
