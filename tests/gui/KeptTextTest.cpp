// A page's marked texts are given again in the language switched to: labels, buttons, check
// boxes, group box titles, tooltips and the entries of fixed lists, the entry chosen kept; what
// is not marked (what the user typed, a name from the database) stays as it is.
#include "framework/KeptText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>

namespace velmor2::gui
{
namespace
{

// German for the test's own context, nothing for any other.
class TestGerman final : public QTranslator
{
  public:
    // Qt calls this for each lookup while the translator is installed. The context and the source
    // text decide the answer; the disambiguation and the plural count are ignored.
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        // Built on the first lookup and shared by later ones. The keys are the exact source texts,
        // the "&" of a mnemonic included, so "Update" without it would not be found.
        static const std::map<QString, QString> words = {{"Satellite", "Satellit"},
                                                         {"&Update", "&Aktualisieren"},
                                                         {"On", "Ein"},
                                                         {"Sat. Info", "Sat.-Info"},
                                                         {"Vertical", "Vertikal"},
                                                         {"Horizontal", "Horizontal"},
                                                         {"Auto", "Automatisch"},
                                                         {"Store the fields", "Die Felder speichern"},
                                                         {"Satellite/Transponder", "Satellit/Transponder"}};
        // Compares the characters, not the pointers, so a context held in another buffer still
        // matches.
        if (QLatin1String(context) != QLatin1String("KeptTextTest"))
            return {};
        const auto found = words.find(QString::fromLatin1(source));
        // A null string tells Qt that this translator has no answer, and the lookup ends with the
        // source text when no other translator has one.
        return found != words.end() ? found->second : QString();
    }
    // A QTranslator with no file loaded counts as empty by default, and installing an empty one
    // does not announce a change of language.
    [[nodiscard]] bool isEmpty() const override { return false; }
};

TEST(KeptText, MarkedTextsFollowTheLanguageAndTheRestStays)
{
    constexpr const char* kContext = "KeptTextTest";
    // The page is the root of the widget tree: the widgets made with new below belong to it or to
    // its group box and are deleted with it.
    QWidget page;
    auto* box = Kept(new QGroupBox(&page), kContext, "Sat. Info");
    auto* label = Kept(new QLabel(box), kContext, "Satellite");
    auto* update = Kept(new QPushButton(box), kContext, "&Update");
    // The button now carries two marks, its text and its tooltip, and both must come back.
    KeepToolTip(update, kContext, "Store the fields");
    auto* on = Kept(new QCheckBox(box), kContext, "On");
    auto* polarisation = new QComboBox(box);
    KeepItems(polarisation, kContext, {"Vertical", "Horizontal", "Auto"});
    // The last entry, not the first, so a refill that reset the choice to 0 would be noticed.
    polarisation->setCurrentIndex(2);
    auto* name = new QLineEdit(QStringLiteral("Astra 19.2°E"), box);
    auto* shown = new QLabel(QStringLiteral("Hotbird"), box);
    KeepText(&page, kContext, "Satellite/Transponder");

    // Reads the widgets afresh at each call. The expected lists below follow this order, with the
    // two unmarked texts ninth and tenth.
    const auto texts = [&]
    {
        return QStringList{box->title(),
                           label->text(),
                           update->text(),
                           update->toolTip(),
                           on->text(),
                           polarisation->itemText(0),
                           polarisation->itemText(1),
                           polarisation->itemText(2),
                           name->text(),
                           shown->text(),
                           page.windowTitle()};
    };
    const QStringList english{
        "Sat. Info", "Satellite",    "&Update", "Store the fields",     "On", "Vertical", "Horizontal",
        "Auto",      "Astra 19.2°E", "Hotbird", "Satellite/Transponder"};
    EXPECT_EQ(texts(), english);
    EXPECT_EQ(polarisation->count(), 3);

    TestGerman german;
    QCoreApplication::installTranslator(&german);
    // One call on the page covers its own title and the marked widgets nested in the group box.
    RetranslateKept(&page);
    EXPECT_EQ(texts(), (QStringList{"Sat.-Info", "Satellit", "&Aktualisieren", "Die Felder speichern", "Ein",
                                    "Vertikal", "Horizontal", "Automatisch", "Astra 19.2°E", "Hotbird",
                                    "Satellit/Transponder"}));
    // Entries appended instead of replaced would make this 6.
    EXPECT_EQ(polarisation->count(), 3);
    EXPECT_EQ(polarisation->currentIndex(), 2);

    // The translator is installed for the whole application, so it has to go before later tests
    // run. With it gone, the lookups give the English sources again.
    QCoreApplication::removeTranslator(&german);
    RetranslateKept(&page);
    EXPECT_EQ(texts(), english);
    EXPECT_EQ(polarisation->currentIndex(), 2);
}

} // namespace
} // namespace velmor2::gui
