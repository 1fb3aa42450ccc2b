// The editor in each language it has: every text of the window, its pages and its dialogs shown
// whole, the menus' accelerators distinct, a change of language at once and without reopening the
// document, Arabic right to left, and the system's language at start-up.
#include "framework/Language.h"
#include "app/CAboutDlg.h"
#include "app/CMessagesDlg.h"
#include "app/CPrintListDlg.h"
#include "app/CReceivedListsDlg.h"
#include "app/CSheet.h"
#include "app/CUpdateTranspondersDlg.h"
#include "app/CVelmor2View.h"
#include "app/transfer/CPortSettingDlg.h"
#include "app/transfer/CReceiveDlg.h"
#include "app/transfer/CSendDlg.h"
#include "app/transfer/LinkContext.h"
#include "database/compare/DatabaseDiff.h"
#include "database/compare/Duplicates.h"
#include "framework/AppSettings.h"
#include "framework/CommandIds.h"
#include "pages/CCompareDlg.h"
#include "pages/CDuplicatesDlg.h"
#include "pages/CNameDlg.h"
#include "pages/CPage1.h"
#include "pages/CPage2.h"
#include "pages/CProgramInfoDlg.h"
#include "pages/CRemoveUnusedDlg.h"
#include "pages/CRenameManyDlg.h"
#include "pages/CTransponderInfoDlg.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/Programs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <set>

namespace velmor2::test
{
namespace
{

using gui::Cmd::EditUndo;

// English, and every language with a translation in translations/.
std::vector<std::string> LanguagesToCheck()
{
    std::vector<std::string> codes{"en"};
    const QDir folder(QString::fromStdString(SourcePath("translations")));
    for (const QString& file : folder.entryList({QStringLiteral("velmor2_*.ts")}, QDir::Files, QDir::Name))
        codes.push_back(file.mid(8, file.size() - 11).toStdString());
    return codes;
}

QString Plain(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Every text under `top` that is wider than the room its widget gives it, as "what: text".
QStringList Clipped(QWidget* top)
{
    QStringList found;
    const auto report = [&](const QWidget* w, const QString& text)
    {
        found << QStringLiteral("%1 %2 in %3: \"%4\"")
                     .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                          QString::fromLatin1(top->metaObject()->className()), text);
    };
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets)
    {
        if (!w->isVisibleTo(top) && w != top)
            continue;
        const QFontMetrics fm = w->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(w))
        {
            const QString text = Plain(label->text());
            if (text.isEmpty() || label->wordWrap() || Qt::mightBeRichText(text))
                continue;
            const int room =
                label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
            if (fm.horizontalAdvance(text) > room)
                report(label, text);
        }
        else if (auto* check = qobject_cast<QCheckBox*>(w))
        {
            if (!check->text().isEmpty() && check->sizeHint().width() > check->width())
                report(check, check->text());
        }
        else if (auto* button = qobject_cast<QPushButton*>(w))
        {
            const QString text = Plain(button->text());
            if (text.isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect contents =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            if (fm.horizontalAdvance(text) > contents.width())
                report(button, text);
        }
        else if (auto* box = qobject_cast<QGroupBox*>(w))
        {
            if (fm.horizontalAdvance(Plain(box->title())) > box->width())
                report(box, box->title());
        }
        else if (auto* header = qobject_cast<QHeaderView*>(w))
        {
            if (header->orientation() != Qt::Horizontal || header->model() == nullptr)
                continue;
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int s = 0; s < header->count(); ++s)
            {
                const QString text = header->model()->headerData(s, Qt::Horizontal).toString();
                if (!header->isSectionHidden(s) && header->sectionSize(s) > 0 &&
                    fm.horizontalAdvance(text) + margin > header->sectionSize(s))
                    report(header, text);
            }
        }
    }
    // A dialog's title is read whole in its title bar.
    if (top->isWindow() && top->fontMetrics().horizontalAdvance(top->windowTitle()) > top->width())
        report(top, top->windowTitle());
    return found;
}

// The events of a change of language run their course: the windows' LanguageChange is posted, the
// texts it gives again post their layouts' requests, and a layout that grows posts its parent's;
// one round of events leaves the window laid out for the texts before.
void Settle()
{
    for (int round = 0; round < 4; ++round)
        QApplication::processEvents();
}

class LanguageTest : public EditorTest, public ::testing::WithParamInterface<std::string>
{
  protected:
    [[nodiscard]] QString Code() const { return QString::fromStdString(GetParam()); }
    void StartIn(const QString& code)
    {
        ASSERT_TRUE(Start({MakeIrd(QStringLiteral("list.ird"),
                                   {.satellites = 3, .transponders = 4, .services = 6, .groups = 4})}));
        ASSERT_TRUE(gui::SetLanguage(code));
        Settle();
    }
    // `dialog` shown in the language, then taken down: every text whole.
    void ExpectWhole(QWidget& dialog)
    {
        dialog.show();
        Settle();
        const QStringList clipped = Clipped(&dialog);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
        dialog.close();
    }
};

TEST_P(LanguageTest, EveryTextOfTheWindowItsPagesAndItsDialogsShowsWhole)
{
    StartIn(Code());
    const QStringList window = Clipped(&Frame());
    EXPECT_TRUE(window.isEmpty()) << window.join(QLatin1Char('\n')).toStdString();
    CSheet* sheet = Frame().View()->Sheet();
    ASSERT_NE(sheet, nullptr);
    for (int page = 0; page < 2; ++page)
    {
        sheet->SetActivePage(page);
        Settle();
        const QStringList clipped = Clipped(sheet->currentWidget());
        EXPECT_TRUE(clipped.isEmpty())
            << "page " << page << ": " << clipped.join(QLatin1Char('\n')).toStdString();
    }
    // Every menu fits on the screen.
    const int screen = Frame().screen()->availableGeometry().width();
    for (QAction* menu : Frame().menuBar()->actions())
        EXPECT_LE(menu->menu()->sizeHint().width(), screen) << menu->text().toStdString();

    CVelmor2Doc& doc = Doc();
    gui::LinkContext& link = app_->Link();
    const std::vector<std::function<std::unique_ptr<QWidget>()>> dialogs = {
        [] { return std::make_unique<CAboutDlg>(); },
        [] { return std::make_unique<CMessagesDlg>(QStringList()); },
        [&] { return std::make_unique<CPrintListDlg>(doc, QStringLiteral("Print"), true); },
        [] { return std::make_unique<CReceivedListsDlg>(std::vector<ReceivedList>{}); },
        [&] { return std::make_unique<CUpdateTranspondersDlg>(doc); },
        [&] { return std::make_unique<CPortSettingDlg>(link.port); },
        [&] { return std::make_unique<CReceiveDlg>(link); },
        [&] { return std::make_unique<CSendDlg>(link, doc); },
        [&] {
            return std::make_unique<CCompareDlg>(DiffDatabases(doc, doc), QStringLiteral("a"),
                                                 QStringLiteral("b"));
        },
        [&] { return std::make_unique<CDuplicatesDlg>(FindDuplicates(doc.db)); },
        [] { return std::make_unique<CNameDlg>(); },
        [&] { return std::make_unique<CProgramInfoDlg>(doc); },
        [&] { return std::make_unique<CRemoveUnusedDlg>(doc.db); },
        [&] { return std::make_unique<CRenameManyDlg>(doc); },
        [] { return std::make_unique<CTransponderInfoDlg>(); },
    };
    for (const auto& make : dialogs)
    {
        const auto dialog = make();
        ExpectWhole(*dialog);
    }
}

// Alt and the letter opens one item of a menu: in no language do two items of a menu, nor two
// menus of the menu bar, share it.
using TranslationTest = LanguageTest;
TEST_P(TranslationTest, NoMenuRepeatsAnAcceleratorLetter)
{
    StartIn(Code());
    const auto letters = [](const QList<QAction*>& actions)
    {
        std::map<QChar, QStringList> byLetter;
        for (QAction* a : actions)
        {
            const QString text = a->text();
            for (qsizetype i = 0; i + 1 < text.size(); ++i)
            {
                if (text[i] == QLatin1Char('&') && text[i + 1] != QLatin1Char('&'))
                {
                    byLetter[text[i + 1].toLower()] << text;
                    break;
                }
                if (text[i] == QLatin1Char('&'))
                    ++i;
            }
        }
        QStringList repeated;
        for (const auto& [letter, texts] : byLetter)
        {
            if (texts.size() > 1)
                repeated << texts.join(QStringLiteral(" / "));
        }
        return repeated;
    };
    const QStringList bar = letters(Frame().menuBar()->actions());
    EXPECT_TRUE(bar.isEmpty()) << "menu bar: " << bar.join(QLatin1Char('\n')).toStdString();
    for (QMenu* menu : Frame().findChildren<QMenu*>())
    {
        const QStringList repeated = letters(menu->actions());
        EXPECT_TRUE(repeated.isEmpty())
            << menu->title().toStdString() << ": " << repeated.join(QLatin1Char('\n')).toStdString();
    }
}

std::string Named(const ::testing::TestParamInfo<std::string>& language)
{
    return language.param;
}
std::vector<std::string> TranslationsToCheck()
{
    std::vector<std::string> codes = LanguagesToCheck();
    codes.erase(codes.begin());
    return codes;
}
INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::ValuesIn(LanguagesToCheck()), Named);
INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest, ::testing::ValuesIn(LanguagesToCheck()), Named);

// Every language the menu offers has its translation, built beside the program, and no
// translation is missing from the menu.
TEST(Languages, TheMenuOffersTheLanguagesThatHaveATranslation)
{
    std::set<std::string> offered;
    for (const gui::LanguageInfo& language : gui::Languages())
        offered.insert(language.code);
    const std::vector<std::string> translated = LanguagesToCheck();
    EXPECT_EQ(offered, std::set<std::string>(translated.begin(), translated.end()));
    for (const std::string& code : TranslationsToCheck())
    {
        const QString qm =
            gui::TranslationsFolder() + QStringLiteral("/velmor2_%1.qm").arg(QString::fromStdString(code));
        EXPECT_TRUE(QFileInfo::exists(qm)) << qm.toStdString();
    }
}

// The system's languages, as QLocale lists them, give the first the editor has.
TEST(Languages, TheFirstOfTheSystemsLanguagesTheEditorHasIsTaken)
{
    struct Case
    {
        QStringList ui;
        const char* expected;
    };
    const Case cases[] = {
        {{"de-DE", "de"}, "de"}, {{"pt-BR"}, "pt"}, {{"ar-EG", "ar"}, "ar"}, {{"sv-SE", "fr-FR", "en"}, "fr"},
        {{"ja-JP"}, "en"},       {{"en-US"}, "en"}, {{"de_AT"}, "de"},       {{}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gui::MatchLanguage(c.ui), QString::fromLatin1(c.expected)) << c.ui.join(',').toStdString();
}

class LanguageSwitch : public EditorTest
{
  protected:
    [[nodiscard]] QMenu* Menu(int index) const { return Frame().menuBar()->actions().value(index)->menu(); }
    [[nodiscard]] QAction* LanguageAction(const char* code) const
    {
        return Frame().findChild<QAction*>(QStringLiteral("language_") + QString::fromLatin1(code));
    }
    void Choose(const char* code)
    {
        QAction* action = LanguageAction(code);
        ASSERT_NE(action, nullptr) << code;
        action->trigger();
        QApplication::processEvents();
    }
};

// Tools > Language: the menus, the undo step's name and the status bar change at once; the
// document, its sheet and its undo history stay as they were; the choice is kept for the next start.
TEST_F(LanguageSwitch, ChoosingALanguageChangesTheWindowAtOnceAndIsKept)
{
    ASSERT_TRUE(
        Start({MakeIrd(QStringLiteral("list.ird"), {.satellites = 3, .transponders = 2, .services = 2})}));
    Doc().DeleteSatellite(0);
    Frame().UpdateCommandUi();
    CSheet* sheet = Frame().View()->Sheet();
    const int satellites = Doc().NumSatellites();
    EXPECT_EQ(Command(EditUndo)->text(), QStringLiteral("&Undo Delete Satellite"));
    // Each language by its own name.
    ASSERT_NE(LanguageAction("ar"), nullptr);
    EXPECT_EQ(LanguageAction("ar")->text(), QStringLiteral("العربية"));
    EXPECT_EQ(LanguageAction("fr")->text(), QStringLiteral("Français"));
    EXPECT_TRUE(LanguageAction("en")->isChecked());

    Choose("de");
    EXPECT_EQ(Menu(0)->title(), QStringLiteral("&Datei"));
    EXPECT_EQ(Menu(0)->accessibleName(), QStringLiteral("Datei"));
    EXPECT_EQ(Command(EditUndo)->text(), QStringLiteral("&Rückgängig: Satellit löschen"));
    EXPECT_EQ(Command(gui::Cmd::FileOpen)->statusTip(), QStringLiteral("Ein vorhandenes Dokument öffnen"));
    EXPECT_EQ(Frame().statusBar()->currentMessage(), QStringLiteral("Bereit"));
    EXPECT_TRUE(LanguageAction("de")->isChecked());
    EXPECT_FALSE(LanguageAction("en")->isChecked());
    // The same document, sheet and history: nothing was opened again.
    EXPECT_EQ(Frame().View()->Sheet(), sheet);
    EXPECT_EQ(Doc().NumSatellites(), satellites);
    EXPECT_TRUE(Doc().IsModified());
    for (int page = 0; page < sheet->count(); ++page)
        EXPECT_EQ(sheet->tabText(page), sheet->widget(page)->windowTitle());
    EXPECT_EQ(gui::ChosenLanguage(), QStringLiteral("de"));

    Choose("en");
    EXPECT_EQ(Menu(0)->title(), QStringLiteral("&File"));
    EXPECT_EQ(Command(EditUndo)->text(), QStringLiteral("&Undo Delete Satellite"));
    EXPECT_EQ(Frame().statusBar()->currentMessage(), QStringLiteral("Ready"));
    EXPECT_EQ(gui::ChosenLanguage(), QStringLiteral("en"));
}

// The pages give every text again at once, the document open: their tabs, boxes, labels, check
// boxes and fixed lists (the entry chosen kept), their lists' headers, find fields and counts, and
// the details view's headers; back in English, each is as it was.
TEST_F(LanguageSwitch, ThePagesGiveTheirTextsAgainAtOnce)
{
    ASSERT_TRUE(Start({MakeIrd(QStringLiteral("list.ird"),
                               {.satellites = 2, .transponders = 2, .services = 3, .groups = 4})}));
    CSheet* sheet = Frame().View()->Sheet();
    auto* page1 = sheet->findChild<CPage1*>();
    auto* page2 = sheet->findChild<CPage2*>();
    ASSERT_NE(page1, nullptr);
    ASSERT_NE(page2, nullptr);
    auto* diseqc = page1->findChild<QComboBox*>(gui::ControlName(1008));
    auto* satellites = page1->findChild<QTableWidget*>(gui::ControlName(1003));
    auto* tone = page1->findChild<QCheckBox*>(gui::ControlName(1009));
    auto* filter = page2->findChild<QLineEdit*>(QStringLiteral("filter1016"));
    auto* count = page2->findChild<QLabel*>(QStringLiteral("count1016"));
    auto* scrambled = page2->findChild<QComboBox*>(QStringLiteral("scrambleFilter"));
    auto* details = page2->findChild<QTableView*>(QStringLiteral("table1016"));
    for (QObject* found :
         std::initializer_list<QObject*>{diseqc, satellites, tone, filter, count, scrambled, details})
        ASSERT_NE(found, nullptr);
    diseqc->setCurrentIndex(2);
    const auto texts = [&]
    {
        QStringList out{sheet->tabText(0), sheet->tabText(1)};
        for (const QGroupBox* box : page1->findChildren<QGroupBox*>())
            out << box->title();
        out << diseqc->itemText(0) << diseqc->currentText() << tone->text()
            << satellites->horizontalHeaderItem(0)->text() << filter->placeholderText() << count->text()
            << scrambled->itemText(0) << details->model()->headerData(3, Qt::Horizontal).toString();
        return out;
    };
    const QStringList english = texts();
    EXPECT_EQ(english, (QStringList{"Satellite/Transponder", "Group/Channel", "Satellite", "Transponder",
                                    "Sat. Info", "Off", "B", "On", "Sat Name", "Find (Ctrl+F)", "0 of 0",
                                    "All programs", "Frequency"}));

    Choose("de");
    EXPECT_EQ(texts(), (QStringList{"Satellit/Transponder", "Gruppe/Kanal", "Satellit", "Transponder",
                                    "Sat.-Info", "Aus", "B", "Ein", "Sat-Name", "Suchen (Strg+F)", "0 von 0",
                                    "Alle Programme", "Frequenz"}));
    EXPECT_EQ(diseqc->currentIndex(), 2);

    // A check box named by the label before it takes the label's new words.
    auto* motor = page1->findChild<QCheckBox*>(gui::ControlName(1013));
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(motor->accessibleName(), QStringLiteral("Motor"));
    Choose("fr");
    EXPECT_EQ(motor->accessibleName(), QStringLiteral("Moteur"));

    Choose("en");
    EXPECT_EQ(texts(), english);
    EXPECT_EQ(motor->accessibleName(), QStringLiteral("Motor"));
}

// In Arabic the whole window reads right to left, the pages' fixed forms mirrored; numbers still
// read left to right.
TEST_F(LanguageSwitch, ArabicMirrorsTheWindowAndItsPages)
{
    ASSERT_TRUE(
        Start({MakeIrd(QStringLiteral("list.ird"), {.satellites = 2, .transponders = 2, .services = 2})}));
    QWidget* page = Frame().View()->Sheet()->widget(0);
    QWidget* control = page->findChild<QWidget*>(gui::ControlName(1003));
    ASSERT_NE(control, nullptr);
    const QRect leftToRight = control->geometry();

    Choose("ar");
    EXPECT_TRUE(QApplication::isRightToLeft());
    EXPECT_EQ(Frame().layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(page->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(control->geometry(), QRect(page->width() - leftToRight.right() - 1, leftToRight.top(),
                                         leftToRight.width(), leftToRight.height()));
    int digitFields = 0;
    for (QLineEdit* field : page->findChildren<QLineEdit*>())
    {
        if (qobject_cast<const QRegularExpressionValidator*>(field->validator()) == nullptr)
            continue;
        ++digitFields;
        EXPECT_EQ(field->layoutDirection(), Qt::LeftToRight) << field->objectName().toStdString();
    }
    EXPECT_GT(digitFields, 0);
    // A voltage reads "0 V", not "V 0": its entries are runs of their own, left to right.
    auto* voltage = page->findChild<QComboBox*>(gui::ControlName(1010));
    ASSERT_NE(voltage, nullptr);
    const QString isolated = QChar(0x2066) + QStringLiteral("0 V") + QChar(0x2069);
    EXPECT_EQ(voltage->itemText(0), isolated);
    // The favourite group stands left of the TV or radio list: the arrow to it points left.
    auto* toFavourites = Frame().View()->Sheet()->widget(1)->findChild<QPushButton*>(gui::ControlName(1019));
    ASSERT_NE(toFavourites, nullptr);
    EXPECT_EQ(toFavourites->text(), QStringLiteral("< -"));

    Choose("en");
    EXPECT_FALSE(QApplication::isRightToLeft());
    EXPECT_EQ(control->geometry(), leftToRight);
    EXPECT_EQ(voltage->itemText(0), QStringLiteral("0 V"));
    EXPECT_EQ(toFavourites->text(), QStringLiteral("- >"));
}

// Run by LanguageSwitch.StartsInTheLanguageOfTheSystem in a process whose environment names a
// language: the editor starts in it.
TEST_F(LanguageSwitch, ChildEditorInTheSystemsLanguage)
{
    if (qEnvironmentVariableIsEmpty("VELMOR2_TEST_CHILD_MENU"))
        GTEST_SKIP() << "run by StartsInTheLanguageOfTheSystem in a process of its own";
    ASSERT_TRUE(Start());
    EXPECT_EQ(Menu(0)->title(), qEnvironmentVariable("VELMOR2_TEST_CHILD_MENU"));
}

TEST_F(LanguageSwitch, StartsInTheLanguageOfTheSystem)
{
    struct Case
    {
        QStringList set;
        const char* menu;
    };
    const Case cases[] = {
        {{"LANG=de_DE.UTF-8"}, "&Datei"},
        // LANGUAGE comes before LC_MESSAGES, and LC_MESSAGES before LANG.
        {{"LANG=de_DE.UTF-8", "LANGUAGE=en"}, "&File"},
        {{"LANG=en_US.UTF-8", "LC_MESSAGES=de_DE.UTF-8"}, "&Datei"},
        {{"LC_ALL=de_DE.UTF-8"}, "&Datei"},
        // A language the editor does not have: English.
        {{"LANG=sv_SE.UTF-8"}, "&File"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.set.join(' ').toStdString());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        for (const QString& setting : c.set)
            env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        env.insert(QStringLiteral("VELMOR2_TEST_CHILD_MENU"), QString::fromUtf8(c.menu));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                    {QStringLiteral("--gtest_filter=LanguageSwitch.ChildEditorInTheSystemsLanguage")});
        ASSERT_TRUE(child.waitForFinished(30000));
        const QByteArray out = child.readAllStandardOutput();
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
    }
}

} // namespace
} // namespace velmor2::test
