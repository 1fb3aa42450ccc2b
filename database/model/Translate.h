#pragma once
// The texts a user reads that are made below the window (a file refused, a received list's faults,
// the names of the edit steps, a transfer's states and ends) pass through one hook, which the editor
// sets to its translations at start-up. Without a hook each text is the English it is written in,
// byte for byte: velmor2-cli, stb-sim and the tests read exactly what they always read.
//
// lupdate collects the texts: Translate and TranslateCount are aliases of its `translate`, and
// TranslateLater of its QT_TRANSLATE_NOOP (the build passes -tr-function-alias), so each takes a
// context and literals. A counted text is one entry with the English singular as its source and
// the plural as its disambiguation, translated in each language's plural forms.
#include <initializer_list>
#include <string>
#include <string_view>

namespace velmor2
{

// The translation of `source` in `context` (UTF-8), or `source` itself where there is none. For
// a counted text `plural` is the English plural and `n` the count (else nullptr and -1); where it
// has no translation the hook gives an empty string and the English form for `n` is used.
using TranslateHook = std::string (*)(const char* context, const char* source, const char* plural, int n);

// Set once at start-up (nullptr goes back to English); any thread may translate after that.
void SetTranslateHook(TranslateHook hook);

// `source`, a literal, in the user's language: `source` itself without a hook.
[[nodiscard]] std::string Translate(const char* context, const char* source);

// "%n service names ..." or "%n services name ...", with %n the count, in the user's language.
[[nodiscard]] std::string TranslateCount(const char* context, const char* singular, const char* plural,
                                         int n);

// Marks `source` for translation where it is written and gives it back unchanged: for texts kept
// in tables and translated where they are shown, with Translate and the same context.
[[nodiscard]] constexpr const char* TranslateLater(const char* /*context*/, const char* source)
{
    return source;
}

// `pattern` with %1 to %9 replaced by `args` wherever the translation puts them; a "%" before
// anything else, or a number with no argument, stays as it stands. What an argument holds is not
// searched again, so a file name holding "%2" is shown as it is.
[[nodiscard]] std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace velmor2
