#include "database/model/Utf8.h"

#include <gtest/gtest.h>

namespace velmor2
{

TEST(Utf8, ReadsEachFormAndRefusesWhatIsNotUtf8)
{
    struct Case
    {
        std::string text;
        char32_t code;
        std::size_t length; // 0: not UTF-8
    };
    const Case cases[] = {
        {"A", U'A', 1},
        {"\x7F", 0x7F, 1},
        {"\xC2\x80", 0x80, 2},
        {"\xDF\xBF", 0x7FF, 2},
        {"\xE0\xA0\x80", 0x800, 3},
        {"\xEF\xBF\xBF", 0xFFFF, 3},
        {"\xF0\x90\x80\x80", 0x10000, 4},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        // Overlong forms: a shorter form of the same character exists.
        {"\xC0\x80", 0, 0},
        {"\xC1\x81", 0, 0},
        {"\xE0\x9F\xBF", 0, 0},
        {"\xF0\x8F\xBF\xBF", 0, 0},
        // Surrogates, values past U+10FFFF, bytes that start nothing.
        {"\xED\xA0\x80", 0, 0},
        {"\xED\xBF\xBF", 0, 0},
        {"\xF4\x90\x80\x80", 0, 0},
        {"\xF8\x88\x80\x80\x80", 0, 0},
        {"\x80", 0, 0},
        {"\xFF", 0, 0},
        // Cut short by the end of the text or by a byte that continues nothing.
        {"\xE2\x82", 0, 0},
        {"\xE2\x82\x41", 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.text));
        const Utf8Char read = DecodeUtf8(c.text, 0);
        EXPECT_EQ(read.length, c.length);
        if (c.length > 0)
        {
            EXPECT_EQ(read.code, c.code);
        }
    }
    // A character is read where it starts, not only at the front.
    EXPECT_EQ(DecodeUtf8("ab\xC2\xB0", 2).code, 0xB0u);
}

TEST(Utf8, WritesWhatItReads)
{
    for (const char32_t code :
         {0x0u, 0x41u, 0x7Fu, 0x80u, 0xB0u, 0x7FFu, 0x800u, 0xFFFDu, 0xFFFFu, 0x10000u, 0x10FFFFu})
    {
        std::string text;
        AppendUtf8(text, code);
        const Utf8Char read = DecodeUtf8(text, 0);
        EXPECT_EQ(read.code, code);
        EXPECT_EQ(read.length, text.size());
    }
}

TEST(Utf8, ValidTextKeepsItsUtf8AndEachBadRunBecomesOneReplacement)
{
    const std::string fffd = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"Astra 19.2\xC2\xB0"
         "E \xF0\x9F\x93\xA1",
         "Astra 19.2\xC2\xB0"
         "E \xF0\x9F\x93\xA1"},
        {"", ""},
        {"Caf\xE9", "Caf" + fffd},            // a Latin-1 byte
        {"a\xC0\x80z", "a" + fffd + "z"},     // an overlong NUL: its lead and its continuation
        {"\x80\x80\x80", fffd},               // continuation bytes with no lead
        {"x\xED\xA0\x80y", "x" + fffd + "y"}, // a surrogate
        {"\xE2\x82\x41", fffd + "A"},         // cut short by a byte that starts a character
        {"ok\xF0\x9F\x93", "ok" + fffd},      // cut short by the end
        {"\xFF\xFE", fffd + fffd},            // two bytes that start nothing
    };
    for (const auto& [text, valid] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(ValidUtf8(text), valid);
    }
}

} // namespace velmor2
