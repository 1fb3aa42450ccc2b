#include "framework/Language.h"

#include "database/model/Translate.h"
#include "framework/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

namespace velmor2::gui
{

namespace
{

constexpr LanguageInfo kLanguages[] = {
    {"en", "English", false},    {"de", "Deutsch", false}, {"fr", "Français", false},
    {"it", "Italiano", false},   {"es", "Español", false}, {"pt", "Português", false},
    {"nl", "Nederlands", false}, {"pl", "Polski", false},  {"cs", "Čeština", false},
    {"tr", "Türkçe", false},     {"ru", "Русский", false}, {"el", "Ελληνικά", false},
    {"ar", "العربية", true},
};

// Qt's own catalogues by the locale they are named for: Portuguese as spoken in Portugal.
QLocale QtLocaleOf(const QString& code)
{
    return code == QLatin1String("pt") ? QLocale(QLocale::Portuguese, QLocale::Portugal) : QLocale(code);
}

// The editor's catalogue and Qt's, installed once as one translator, so a change of language is
// one LanguageChange for the windows. The transfer machines translate from their worker thread:
// the catalogues are swapped under a lock.
class Catalogues final : public QTranslator
{
  public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        const std::shared_lock lock(mutex_);
        for (const auto& part : parts_)
        {
            QString text = part->translate(context, source, disambiguation, n);
            if (!text.isNull())
                return text;
        }
        return {};
    }
    [[nodiscard]] bool isEmpty() const override
    {
        const std::shared_lock lock(mutex_);
        return parts_.empty();
    }
    void Replace(std::vector<std::unique_ptr<QTranslator>> parts)
    {
        const std::unique_lock lock(mutex_);
        parts_.swap(parts);
    }

  private:
    mutable std::shared_mutex mutex_;
    std::vector<std::unique_ptr<QTranslator>> parts_;
};

Catalogues* gCatalogues = nullptr;
QString gCurrent = QStringLiteral("en");

// `text` with its count in, as QCoreApplication::translate puts it: %Ln in the locale's digits
// and separators, %n plain.
QString WithCount(const char* text, int n)
{
    return QString::fromUtf8(text)
        .replace(QLatin1String("%Ln"), QLocale().toString(n))
        .replace(QLatin1String("%n"), QString::number(n));
}

// A counted text's translation, or a null string where the catalogues have none (Qt then gives
// the singular back with the count in it).
QString CountTranslation(const char* context, const char* singular, const char* plural, int n)
{
    const QString text = QCoreApplication::translate(context, singular, plural, n);
    return text == WithCount(singular, n) ? QString() : text;
}

// Texts made below the window, in the window's language. A counted text without a translation
// comes back empty, so that its own English picks the singular or the plural.
std::string TranslateThroughQt(const char* context, const char* source, const char* plural, int n)
{
    if (plural == nullptr)
        return QCoreApplication::translate(context, source).toStdString();
    return CountTranslation(context, source, plural, n).toStdString();
}

std::unique_ptr<QTranslator> Load(const QLocale& locale, const char* name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QString::fromLatin1(name), QStringLiteral("_"), folder))
        return nullptr;
    return translator;
}

} // namespace

std::span<const LanguageInfo> Languages()
{
    return kLanguages;
}

const LanguageInfo* FindLanguage(const QString& code)
{
    for (const LanguageInfo& language : kLanguages)
    {
        if (code == QLatin1String(language.code))
            return &language;
    }
    return nullptr;
}

QString MatchLanguage(const QStringList& uiLanguages)
{
    for (const QString& entry : uiLanguages)
    {
        const QString code = entry.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (FindLanguage(code) != nullptr)
            return code;
    }
    return QStringLiteral("en");
}

QString ChosenLanguage()
{
    const QString code = OpenSettings()->value(QString::fromLatin1(kLanguageKey)).toString();
    return FindLanguage(code) != nullptr ? code : QString();
}

void ChooseLanguage(const QString& code)
{
    OpenSettings()->setValue(QString::fromLatin1(kLanguageKey), code);
}

QString StartLanguage()
{
    const QString chosen = ChosenLanguage();
    return !chosen.isEmpty() ? chosen : MatchLanguage(QLocale::system().uiLanguages());
}

void ApplyStartLanguage()
{
    SetLanguage(StartLanguage());
}

bool SetLanguage(const QString& code)
{
    const LanguageInfo* language = FindLanguage(code);
    if (gCatalogues == nullptr)
    {
        gCatalogues = new Catalogues; // lives as long as the application, which uses it
        gCatalogues->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(gCatalogues);
        SetTranslateHook(&TranslateThroughQt);
    }
    std::vector<std::unique_ptr<QTranslator>> parts;
    if (language != nullptr && code != QLatin1String("en"))
    {
        if (auto own = Load(QLocale(code), "velmor2", TranslationsFolder()))
            parts.push_back(std::move(own));
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        auto qt = Load(QtLocaleOf(code), "qtbase", qtFolder);
        if (qt == nullptr)
            qt = Load(QtLocaleOf(code), "qt", qtFolder);
        if (qt != nullptr)
            parts.push_back(std::move(qt));
    }
    gCatalogues->Replace(std::move(parts));
    gCurrent = language != nullptr ? code : QStringLiteral("en");
    QGuiApplication::setLayoutDirection(language != nullptr && language->rightToLeft ? Qt::RightToLeft
                                                                                     : Qt::LeftToRight);
    QEvent changed(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
    return language != nullptr;
}

QString TranslateCount(const char* context, const char* singular, const char* plural, int n)
{
    const QString text = CountTranslation(context, singular, plural, n);
    return !text.isNull() ? text : WithCount(n == 1 ? singular : plural, n);
}

QString ReadsLeftToRight(const QString& text)
{
    if (!QGuiApplication::isRightToLeft())
        return text;
    return QChar(0x2066) + text + QChar(0x2069); // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
}

QString CurrentLanguage()
{
    return gCurrent;
}

QString TranslationsFolder()
{
    return QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VELMOR2_TRANSLATIONS_FROM_BIN)));
}

} // namespace velmor2::gui
