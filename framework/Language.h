#pragma once
// The editor's language: English (the texts as written in the sources) or one of the
// translations in share/velmor2/translations. At start-up it is the one chosen in Tools >
// Language, else the first of the system's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that
// the editor has, else English. Qt's own texts (the standard buttons, the file and print dialogs)
// come from Qt's translations in the same language, and the texts made below the window
// (database/, link/) through the hook of database/model/Translate.h.
#include <QString>

#include <algorithm>
#include <climits>
#include <cstddef>

#include <span>

namespace velmor2::gui
{

struct LanguageInfo
{
    const char* code;    // "de": velmor2_de.qm
    const char* ownName; // "Deutsch": how the menu lists it, whatever the language shown
    bool rightToLeft;    // the window mirrors
};

// English first, then the translations in the order Tools > Language lists them.
[[nodiscard]] std::span<const LanguageInfo> Languages();
[[nodiscard]] const LanguageInfo* FindLanguage(const QString& code);

// The first of `uiLanguages` (as QLocale::uiLanguages gives them: "de-DE", "de") that the editor
// has, else "en".
[[nodiscard]] QString MatchLanguage(const QStringList& uiLanguages);
// The language chosen in Tools > Language, or empty to follow the system.
[[nodiscard]] QString ChosenLanguage();
void ChooseLanguage(const QString& code);

// The language to start in, and starting in it.
[[nodiscard]] QString StartLanguage();
void ApplyStartLanguage();

// Shows the editor in `code` from now on ("en" or a code of Languages()): loads its
// translations and Qt's, sets the layout direction, and sends every window one LanguageChange,
// on which each window and page gives its texts again. False (and English) when the code is not
// one of Languages(); a translation file that is missing leaves its texts in English.
bool SetLanguage(const QString& code);
[[nodiscard]] QString CurrentLanguage();

// A counted text, "%Ln service" or "%Ln services" for `n`, in the window's language (each
// language's plural forms); without a translation, the English singular or plural. lupdate takes
// it as a `translate` with the plural as the disambiguation, as database/'s TranslateCount.
[[nodiscard]] QString TranslateCount(const char* context, const char* singular, const char* plural, int n);
// The same for a container's size. (Call it with the size as it is: lupdate misreads a cast in
// the count and leaves the text out of the translations.)
[[nodiscard]] inline QString TranslateCount(const char* context, const char* singular, const char* plural,
                                            std::size_t n)
{
    return TranslateCount(context, singular, plural, static_cast<int>(std::min<std::size_t>(n, INT_MAX)));
}

// `text` (a number with its unit, "0 V", "11494 H") kept reading left to right where the window
// reads right to left: isolated as a left-to-right run there, as it is elsewhere.
[[nodiscard]] QString ReadsLeftToRight(const QString& text);

// Where the editor's .qm files are: share/velmor2/translations beside the program's folder.
[[nodiscard]] QString TranslationsFolder();

} // namespace velmor2::gui
