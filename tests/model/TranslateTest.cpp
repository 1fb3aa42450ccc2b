// The texts made below the window: English as written without a hook, the hook's text with one,
// and the arguments put where the translation has them.
#include "database/model/Translate.h"
#include "database/model/CVelmor2Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmor2
{
namespace
{

TEST(FillIn, PutsEachArgumentWhereThePatternHasIt)
{
    struct Case
    {
        const char* pattern;
        std::vector<std::string> args;
        const char* expected;
    };
    const Case cases[] = {
        {"Cannot open %1: %2.", {"a.ird", "No such file"}, "Cannot open a.ird: No such file."},
        // A translation may put them in another order, or one of them twice.
        {"%2: %1", {"first", "second"}, "second: first"},
        {"Cannot save %1: %2. %1 is left as it was.",
         {"x", "why"},
         "Cannot save x: why. x is left as it was."},
        // What an argument holds is not searched again.
        {"%1 and %2", {"%2", "b"}, "%2 and b"},
        // A % before anything but a digit, a number without an argument, a % at the end: as they stand.
        {"100% of %1", {"it"}, "100% of it"},
        {"%1 %3", {"a"}, "a %3"},
        {"ends with %", {}, "ends with %"},
        {"%0 stays", {"a"}, "%0 stays"},
        // %10 is %1 followed by 0.
        {"%10", {"x"}, "x0"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pattern);
        std::vector<std::string_view> views(c.args.begin(), c.args.end());
        std::string out;
        switch (views.size())
        {
        case 0:
            out = FillIn(c.pattern, {});
            break;
        case 1:
            out = FillIn(c.pattern, {views[0]});
            break;
        default:
            out = FillIn(c.pattern, {views[0], views[1]});
            break;
        }
        EXPECT_EQ(out, c.expected);
    }
}

// A hook that gives every text in brackets, and nothing for a counted text: the English form
// for the count is used then.
std::string Bracketed(const char* context, const char* source, const char* plural, int /*n*/)
{
    if (plural != nullptr)
        return {};
    return std::string("[") + context + ":" + source + "]";
}

std::string Counted(const char* context, const char* source, const char* plural, int n)
{
    if (plural == nullptr)
        return source;
    return std::string(context) + " " + std::to_string(n) + (n == 1 ? " one" : " many");
}

class TranslateTest : public ::testing::Test
{
  protected:
    void TearDown() override { SetTranslateHook(nullptr); }
};

TEST_F(TranslateTest, WithoutAHookTheTextsAreTheEnglishTheyAreWrittenIn)
{
    EXPECT_EQ(Translate("CVelmor2Doc", "Invalid Magic Number"), "Invalid Magic Number");
    EXPECT_EQ(TranslateCount("ImageCheck", "%n service names", "%n services name", 1), "1 service names");
    EXPECT_EQ(TranslateCount("ImageCheck", "%n service names", "%n services name", 0), "0 services name");
    EXPECT_EQ(TranslateCount("ImageCheck", "%n service, %n", "%n services, %n", 12), "12 services, 12");
    EXPECT_STREQ(TranslateLater("EditStep", "Delete Satellite"), "Delete Satellite");
}

TEST_F(TranslateTest, AHookTranslatesAndACountedTextWithoutATranslationFallsBackToEnglish)
{
    SetTranslateHook(&Bracketed);
    EXPECT_EQ(Translate("Transfer", "Download Fail."), "[Transfer:Download Fail.]");
    EXPECT_EQ(TranslateCount("ImageCheck", "%n service names", "%n services name", 3), "3 services name");
    SetTranslateHook(&Counted);
    EXPECT_EQ(TranslateCount("ImageCheck", "%n service names", "%n services name", 3), "ImageCheck 3 many");
    SetTranslateHook(nullptr);
    EXPECT_EQ(Translate("Transfer", "Download Fail."), "Download Fail.");
}

// A refusal the editor shows comes through the hook, its numbers filled in after translating.
TEST_F(TranslateTest, ARefusedImageSaysWhyInTheHooksLanguage)
{
    const std::vector<std::uint8_t> tooShort(10, 0);
    EXPECT_EQ(CVelmor2Doc::CheckImage(tooShort).message,
              "The file holds 10 bytes, fewer than the 64 bytes of an image header.");
    SetTranslateHook(
        [](const char*, const char* source, const char*, int) -> std::string
        {
            return std::string(source) ==
                           "The file holds %1 bytes, fewer than the 64 bytes of an image header."
                       ? "Die Datei enthält %1 Bytes."
                       : source;
        });
    EXPECT_EQ(CVelmor2Doc::CheckImage(tooShort).message, "Die Datei enthält 10 Bytes.");
}

} // namespace
} // namespace velmor2
