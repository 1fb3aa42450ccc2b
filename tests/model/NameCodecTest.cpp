#include "database/model/NameCodec.h"

#include <gtest/gtest.h>

#include <array>

namespace velmor2
{

TEST(NameCodec, BytesShowAsTextAndBack)
{
    struct Case
    {
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"Astra 19.2\xA1\xC6"
         "E",
         "Astra 19.2°E"},
        {"Caf\xE9", "Café"},    // any other byte is its Latin-1 character
        {"\xA1x", "\xC2\xA1x"}, // a lone 0xA1 is the inverted exclamation mark
        {"", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(NameToUtf8(c.bytes), c.utf8);
        EXPECT_EQ(Utf8ToName(c.utf8), c.bytes);
    }
}

TEST(NameCodec, CharactersOutsideLatin1AreRefused)
{
    std::string bad;
    EXPECT_EQ(Utf8ToName("Ελλάδα", &bad), std::nullopt);
    EXPECT_EQ(bad, "Ε");
    EXPECT_EQ(Utf8ToName("\xFF"), std::nullopt);
    EXPECT_EQ(Utf8ToName(std::string("a\0b", 3)), std::nullopt);
}

TEST(NameCodec, OnlyUtf8IsStored)
{
    // Overlong forms and surrogates spell no character: they are not read as the one they hide.
    for (const char* text : {"\xC1\x81", "\xC0\x80", "\xE0\x81\x81", "\xED\xA0\x80", "A\xC3"})
    {
        std::string bad;
        EXPECT_EQ(Utf8ToName(text, &bad), std::nullopt) << testing::PrintToString(text);
        EXPECT_EQ(bad, "invalid UTF-8");
    }
}

TEST(NameCodec, CutNeverSplitsTheDegreeSign)
{
    EXPECT_EQ(CutName("ABCDEFGHI\xA1\xC6", 10), "ABCDEFGHI");
    EXPECT_EQ(CutName("ABCDEFGH\xA1\xC6Z", 10), "ABCDEFGH\xA1\xC6");
    EXPECT_EQ(CutName("short", 10), "short");
    // A lone 0xA1 before a pair is an ordinary byte.
    EXPECT_EQ(CutName("\xA1\xA1\xC6", 2), "\xA1");
}

TEST(NameCodec, StoreNameZeroPadsAndFillsTheFieldWithoutTerminator)
{
    std::array<std::uint8_t, 10> field;
    field.fill(0xEE);
    StoreName(field, "Films");
    EXPECT_EQ(NameBytes(field), "Films");
    EXPECT_EQ(field[9], 0);
    StoreName(field, "Documentaries");
    EXPECT_EQ(NameBytes(field), "Documentar");
    EXPECT_EQ(field[9], 'r');
}

} // namespace velmor2
