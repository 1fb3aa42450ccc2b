// The "Group/Channel" page: its lists, the service fields, the group buttons and the context
// menu commands, worked through the real widgets of a started editor.
#include "framework/CommandIds.h"
#include "framework/DataExchange.h"
#include "framework/DialogUnits.h"
#include "framework/MessageBox.h"
#include "pages/CPage2.h"
#include "pages/CProgramInfoDlg.h"
#include "tests/edit/EditFixture.h"
#include "tests/gui/Page2Fixture.h"
#include "tests/support/DialogDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

namespace velmor2::test
{
namespace
{

using gui::DialogRunner;
using gui::MessageBox;

// Works the Name dialog: types `name` over its text and presses OK.
DialogRunner::Driver EnterName(const QString& name)
{
    return [name](QDialog& d)
    {
        auto* edit = Control<QLineEdit>(d, 1005);
        edit->clear();
        Type(edit, name);
        ClickOk(d);
    };
}

class Page2 : public Page2Test
{
};

TEST_F(Page2, AfterLoadTheTvListAndTheFirstFavouriteGroupShow)
{
    Load();
    EXPECT_EQ(Page().objectName(), QStringLiteral("page131"));
    const gui::DialogUnits units(Page().font());
    // Each list gives its top to a filter field (and the TV or radio list to quick filters) and
    // its bottom to the count of rows shown.
    EXPECT_EQ(List(1016)->geometry(), units.Rect(30, 90, 80, 155));
    EXPECT_EQ(List(1017)->geometry(), units.Rect(185, 50, 195, 195));
    EXPECT_EQ(Button(1015)->geometry(), units.Rect(30, 340, 31, 14));
    EXPECT_EQ(List(1016)->viewMode(), QListView::ListMode);
    EXPECT_EQ(List(1016)->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(List(1017)->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(Button(1020)->isHidden());
    EXPECT_FALSE(Combo(1022)->isEnabled());
    EXPECT_TRUE(Combo(1027)->isHidden());

    EXPECT_EQ(Entries(1053), (QStringList{"TV", "Radio"}));
    EXPECT_EQ(Combo(1053)->currentIndex(), 0);
    EXPECT_EQ(Rows(1016), (QStringList{"[A]", "[B]", "[C]", "[D]", "[E]"}));
    EXPECT_EQ(Entries(1018), (QStringList{"Fav1", "Fav2"}));
    EXPECT_EQ(Rows(1017), (QStringList{"[A]", "[B]", "[C]", "[D]", "[E]"}));
    EXPECT_TRUE(List(1016)->selectedItems().isEmpty());
    EXPECT_EQ(Page().CurrentFavouriteGroup(), 3);

    Choose(1053, 1);
    EXPECT_EQ(Rows(1016), (QStringList{"[R1]", "[R2]"}));
    Choose(1018, 1);
    EXPECT_EQ(Rows(1017), (QStringList{"[C]"}));
    EXPECT_EQ(Page().CurrentFavouriteGroup(), 4);
}

TEST_F(Page2, ADataListAsGroup3IsNoFavouriteGroup)
{
    struct Case
    {
        const char* name;
        int first;
        QStringList entries;
    };
    const Case cases[] = {
        {"Data", 4, {"Fav2"}},
        {"DataList", 4, {"Fav2"}},
        {"data", 3, {"data", "Fav2"}},
        {"Dat", 3, {"Dat", "Fav2"}},
    };
    for (const Case& c : cases)
    {
        Load([&c](CVelmor2Doc& doc) { PutGroup(doc, 3, c.name, {0, 1}); });
        EXPECT_EQ(Page().FirstFavouriteGroup(), c.first) << c.name;
        EXPECT_EQ(Entries(1018), c.entries) << c.name;
        EXPECT_EQ(Rows(1017), c.first == 4 ? QStringList{"[C]"} : (QStringList{"[A]", "[B]"})) << c.name;
        TearDown();
        SetUp();
    }
}

TEST_F(Page2, ChoosingARowShowsItsService)
{
    Load(
        [](CVelmor2Doc& doc)
        {
            auto& svc = doc.db.services[1];
            SetBits(svc.flags, SvcFlags::scramble, kScrambled);
            SetBits(svc.flags, SvcFlags::locked, 1);
            SetBits(svc.flags, SvcFlags::serviceType, kServiceTypeTv);
            SetBits(svc.flags, SvcFlags::ageLimit, 12);
            svc.videoPid = 512;
            svc.audioPids[0] = 650;
            svc.pcrPid = 513;
            svc.teletextPid = 514;
            svc.pmtPid = 100;
            SetBits(doc.db.services[3].flags, SvcFlags::ageLimit, 25);
        });
    ClickRow(1016, 1);
    EXPECT_EQ(Page().LastListClicked(), 0);
    EXPECT_EQ(Page().findChild<QLabel*>(QStringLiteral("ctl1068"))->text(), QStringLiteral("Astra"));
    EXPECT_EQ(Edit(1005)->text(), QStringLiteral("B"));
    EXPECT_TRUE(Page().findChild<QCheckBox*>(QStringLiteral("ctl1023"))->isChecked());
    EXPECT_TRUE(Page().findChild<QCheckBox*>(QStringLiteral("ctl1024"))->isChecked());
    EXPECT_EQ(Combo(1022)->currentText(), QStringLiteral("TV"));
    EXPECT_EQ(Combo(1026)->currentText(), QStringLiteral("12"));
    EXPECT_EQ(Edit(1028)->text(), QStringLiteral("512"));
    EXPECT_EQ(Edit(1029)->text(), QStringLiteral("513"));
    EXPECT_EQ(Edit(1030)->text(), QStringLiteral("514"));
    EXPECT_EQ(Edit(1031)->text(), QStringLiteral("650"));
    EXPECT_EQ(Edit(1032)->text(), QStringLiteral("1001"));
    EXPECT_EQ(Edit(1033)->text(), QStringLiteral("100"));

    ClickRow(1017, 3); // D: age limit 25 shows no choice
    EXPECT_EQ(Page().LastListClicked(), 1);
    EXPECT_EQ(Edit(1005)->text(), QStringLiteral("D"));
    EXPECT_EQ(Combo(1026)->currentIndex(), -1);
    EXPECT_EQ(Page().findChild<QLabel*>(QStringLiteral("ctl1068"))->text(), QStringLiteral("Hotbird"));
}

// A long satellite name shows whole above the service's fields.
TEST_F(Page2, ALongSatelliteNameShowsWhole)
{
    Load([](CVelmor2Doc& doc) { PutSatellite(doc, 1, "Eutelsat 21.5 West A"); });
    ClickRow(1016, 0);
    auto* satellite = Page().findChild<QLabel*>(QStringLiteral("ctl1068"));
    ASSERT_EQ(satellite->text(), QStringLiteral("Eutelsat 21.5 West A"));
    EXPECT_LE(satellite->fontMetrics().horizontalAdvance(satellite->text()),
              satellite->contentsRect().width());
    EXPECT_LT(satellite->geometry().right(), Page().findChild<QWidget*>(QStringLiteral("ctl1023"))->x());
}

// A transponder or satellite reference that names nothing shows no satellite.
TEST_F(Page2, DanglingReferencesShowAnEmptySatellite)
{
    Load(
        [](CVelmor2Doc& doc)
        {
            SetBits(doc.db.services[0].flags, SvcFlags::transponderIndex, 4095);
            SetBits(doc.db.transponders[1].flags, TpFlags::satelliteIndex, 300);
        });
    auto* satellite = Page().findChild<QLabel*>(QStringLiteral("ctl1068"));
    ClickRow(1016, 2);
    EXPECT_EQ(satellite->text(), QStringLiteral("Hotbird"));
    ClickRow(1016, 0);
    EXPECT_EQ(Edit(1005)->text(), QStringLiteral("A"));
    EXPECT_TRUE(satellite->text().isEmpty());
    ClickRow(1016, 2);
    ClickRow(1016, 1);
    EXPECT_EQ(Edit(1005)->text(), QStringLiteral("B"));
    EXPECT_TRUE(satellite->text().isEmpty());
}

TEST_F(Page2, UpdateStoresTheFieldsAndRenamesTheRowInBothLists)
{
    Load();
    ClickRow(1017, 1); // B, from the favourite list
    Edit(1005)->clear();
    Type(Edit(1005), QStringLiteral("Beta"));
    const std::pair<int, const char*> numbers[] = {{1028, "70001"}, {1029, "2"}, {1030, "3"},
                                                   {1031, "4"},     {1032, "5"}, {1033, "6"}};
    for (const auto& [id, text] : numbers)
    {
        Edit(id)->clear();
        Type(Edit(id), QString::fromLatin1(text));
    }
    QTest::mouseClick(Page().findChild<QCheckBox*>(QStringLiteral("ctl1023")), Qt::LeftButton);
    Choose(1026, 7);
    QTest::mouseClick(Button(1015), Qt::LeftButton);

    const ServiceEntry& svc = Doc().db.services[1];
    EXPECT_EQ(ServiceName(Doc(), 1), "Beta");
    EXPECT_EQ(svc.videoPid, 70001 & 0xFFFF);
    EXPECT_EQ(svc.pcrPid, 2);
    EXPECT_EQ(svc.teletextPid, 3);
    EXPECT_EQ(svc.audioPids[0], 4);
    EXPECT_EQ(svc.serviceId, 5);
    EXPECT_EQ(svc.pmtPid, 6);
    EXPECT_EQ(GetBits(svc.flags, SvcFlags::scramble), kScrambled);
    EXPECT_EQ(GetBits(svc.flags, SvcFlags::ageLimit), 7u);
    EXPECT_EQ(Rows(1016).value(1), QStringLiteral("[Beta]"));
    EXPECT_EQ(Rows(1017).value(1), QStringLiteral("[Beta]"));
    EXPECT_TRUE(Doc().IsModified()) << "every change marks the document";

    // CAS off stores 1, not 0.
    QTest::mouseClick(Page().findChild<QCheckBox*>(QStringLiteral("ctl1023")), Qt::LeftButton);
    QTest::mouseClick(Button(1015), Qt::LeftButton);
    EXPECT_EQ(GetBits(svc.flags, SvcFlags::scramble), 1u);
}

TEST_F(Page2, UpdateRefusesAnEmptyNumberAndStoresNothing)
{
    Load();
    ClickRow(1016, 2);
    Edit(1005)->clear();
    Type(Edit(1005), QStringLiteral("Changed"));
    Edit(1030)->clear();
    QTest::mouseClick(Button(1015), Qt::LeftButton);
    EXPECT_EQ(MessageBox::Shown(), QStringList{gui::kPositiveIntegerMessage});
    EXPECT_TRUE(Edit(1030)->hasFocus());
    EXPECT_EQ(ServiceName(Doc(), 2), "C");
    EXPECT_EQ(Rows(1016).value(2), QStringLiteral("[C]"));
}

TEST_F(Page2, TheNameBoxTakesSixteenBytes)
{
    Load();
    ClickRow(1016, 0);
    Edit(1005)->clear();
    Type(Edit(1005), QStringLiteral("ABCDEFGHIJKLMN\u00B0X"));
    EXPECT_EQ(Edit(1005)->text(), QStringLiteral("ABCDEFGHIJKLMN\u00B0"));
    QTest::mouseClick(Button(1015), Qt::LeftButton);
    EXPECT_EQ(ServiceName(Doc(), 0), std::string("ABCDEFGHIJKLMN\xA1\xC6"));
}

TEST_F(Page2, UpdateWithNoServiceTellsWhy)
{
    Load(
        [](CVelmor2Doc& doc)
        {
            SetCounts(doc, 3, 3, 0, 5);
            for (int g = 0; g < 5; ++g)
                PutGroup(doc, g, g == 0 ? "TV" : "G", {});
        });
    EXPECT_TRUE(Rows(1016).isEmpty());
    const auto before = Doc().db.services[0];
    QTest::mouseClick(Button(1015), Qt::LeftButton);
    EXPECT_EQ(MessageBox::Shown(), QStringList{CPage2::kNoServiceMessage});
    EXPECT_EQ(Doc().db.services[0], before);
}

// With the group of the service shown switched for an empty one, no service is selected any
// more: the "Info." box shows none, and UPDATE writes nowhere and says why.
TEST_F(Page2, UpdateAfterTheListWasEmptiedTellsWhy)
{
    Load(
        [](CVelmor2Doc& doc)
        {
            SetCounts(doc, 3, 3, 7, 6);
            PutGroup(doc, 5, "Empty", {});
        });
    ClickRow(1017, 3); // D
    Choose(1018, 2);   // the empty group
    EXPECT_TRUE(Rows(1017).isEmpty());
    EXPECT_EQ(Edit(1005)->text(), QString());
    EXPECT_FALSE(Edit(1005)->isEnabled());
    const auto before = Doc().db.services;
    QTest::mouseClick(Button(1015), Qt::LeftButton);
    EXPECT_EQ(MessageBox::Shown(), QStringList{CPage2::kNoServiceMessage});
    EXPECT_TRUE(Doc().db.services == before);

    // Back in a list with rows, UPDATE works again.
    MessageBox::ClearShown();
    Choose(1018, 0);
    ClickRow(1017, 1);
    Edit(1005)->clear();
    Type(Edit(1005), QStringLiteral("Bee"));
    QTest::mouseClick(Button(1015), Qt::LeftButton);
    EXPECT_TRUE(MessageBox::Shown().isEmpty());
    EXPECT_EQ(ServiceName(Doc(), 1), "Bee");
}

// Members that name no service in use show an empty name and are never read past the table;
// selecting one shows no service.
TEST_F(Page2, MembersNamingNoServiceShowEmpty)
{
    Load([](CVelmor2Doc& doc) { PutGroup(doc, 3, "Fav1", {0, 7, 65535, 1}); });
    EXPECT_EQ(Rows(1017), (QStringList{"[A]", "[]", "[]", "[B]"}));
    ClickRow(1017, 0);
    ClickRow(1017, 2);
    EXPECT_EQ(Edit(1005)->text(), QString());
    EXPECT_EQ(Page().ShownService(), -1);
    QTest::mouseClick(Button(1015), Qt::LeftButton);
    EXPECT_EQ(MessageBox::Shown(), QStringList{CPage2::kNoServiceMessage});
    EXPECT_EQ(ServiceName(Doc(), 0), "A");
}

TEST_F(Page2, AddToFavourites)
{
    Load();
    QTest::mouseClick(Button(1019), Qt::LeftButton);
    EXPECT_EQ(MessageBox::Shown(), QStringList{QStringLiteral("Select Left")});
    EXPECT_EQ(MessageBox::ShownIcons(), QList<QMessageBox::Icon>{QMessageBox::Warning});
    MessageBox::ClearShown();

    // Already a member: nothing changes and nothing shows.
    ClickRow(1016, 0);
    QTest::mouseClick(Button(1019), Qt::LeftButton);
    EXPECT_TRUE(MessageBox::Shown().isEmpty());
    EXPECT_EQ(Members(Doc(), 3), (std::vector<int>{0, 1, 2, 3, 4}));

    Choose(1018, 1);
    ClickRow(1016, 4);
    QTest::mouseClick(Button(1019), Qt::LeftButton);
    EXPECT_EQ(Members(Doc(), 4), (std::vector<int>{2, 4}));
    EXPECT_EQ(Rows(1017), (QStringList{"[C]", "[E]"}));
    EXPECT_TRUE(Doc().IsModified()) << "every change marks the document";
}

// Without a favourite group nothing is listed on the right and nothing is written to a group
// slot past the groups in use.
TEST_F(Page2, WithoutAFavouriteGroup)
{
    Load(
        [](CVelmor2Doc& doc)
        {
            SetCounts(doc, 3, 3, 7, 3);
            doc.db.groups[3] = FavouriteGroup{};
            doc.db.groups[4] = FavouriteGroup{};
        });
    EXPECT_TRUE(Entries(1018).isEmpty());
    EXPECT_TRUE(Rows(1017).isEmpty());
    ClickRow(1016, 1);
    QTest::mouseClick(Button(1019), Qt::LeftButton);
    EXPECT_EQ(MessageBox::Shown(), QStringList{CPage2::kNoFavouriteGroupMessage});
    EXPECT_EQ(Doc().db.groups[3], FavouriteGroup{});
    MessageBox::ClearShown();
    QTest::mouseClick(Button(1070), Qt::LeftButton);
    EXPECT_EQ(MessageBox::Shown(), QStringList{CPage2::kNoFavouriteGroupMessage});
    QTest::mouseClick(Button(1072), Qt::LeftButton);
    EXPECT_EQ(Doc().db.settings.groupCount, 3);
    EXPECT_TRUE(DialogRunner::Opened().isEmpty());
}

TEST_F(Page2, RenameGroup)
{
    Load();
    // To its own name: accepted.
    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            EXPECT_EQ(Control<QLineEdit>(d, 1005)->text(), QStringLiteral("Fav1"));
            ClickOk(d);
        });
    QTest::mouseClick(Button(1070), Qt::LeftButton);
    EXPECT_TRUE(MessageBox::Shown().isEmpty());
    // Nothing changed, so there is no step to undo and the flag stays as it was.
    EXPECT_FALSE(Doc().IsModified());

    // To the TV list's name: refused.
    Doc().SetModifiedFlag(false);
    DialogRunner::SetNextDriver(EnterName(QStringLiteral("TV")));
    QTest::mouseClick(Button(1070), Qt::LeftButton);
    EXPECT_EQ(MessageBox::Shown(), QStringList{QStringLiteral("Name exists")});
    EXPECT_EQ(GroupName(Doc(), 3), "Fav1");
    EXPECT_FALSE(Doc().IsModified());

    // The second group, to a new name: its entry stays chosen. A group name holds 10 bytes.
    Choose(1018, 1);
    DialogRunner::SetNextDriver(EnterName(QStringLiteral("Sports and news")));
    QTest::mouseClick(Button(1070), Qt::LeftButton);
    EXPECT_EQ(GroupName(Doc(), 4), "Sports and");
    EXPECT_EQ(Entries(1018), (QStringList{"Fav1", "Sports and"}));
    EXPECT_EQ(Combo(1018)->currentIndex(), 1);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(Page2, AddGroupWithAnExistingNameAndCancel)
{
    Load();
    DialogRunner::SetNextDriver([](QDialog& d) { ClickCancel(d); });
    QTest::mouseClick(Button(1069), Qt::LeftButton);
    EXPECT_EQ(Doc().db.settings.groupCount, 5);
    EXPECT_FALSE(Doc().IsModified());

    Choose(1018, 1);
    DialogRunner::SetNextDriver(EnterName(QStringLiteral("Fav1")));
    QTest::mouseClick(Button(1069), Qt::LeftButton);
    EXPECT_EQ(Doc().db.settings.groupCount, 6);
    EXPECT_EQ(Doc().NumGroups(), 6);
    EXPECT_EQ(Entries(1018), (QStringList{"Fav1", "Fav2", "Fav1"}));
    // The group just added is chosen, its empty list showing.
    EXPECT_EQ(Combo(1018)->currentIndex(), 2);
    EXPECT_EQ(Page().CurrentFavouriteGroup(), 5);
    EXPECT_TRUE(Rows(1017).isEmpty());
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(MessageBox::Shown().isEmpty());
}

TEST_F(Page2, TheGroupAfterADelete)
{
    Load(
        [](CVelmor2Doc& doc)
        {
            SetCounts(doc, 3, 3, 7, 7);
            PutGroup(doc, 5, "Fav3", {4});
            PutGroup(doc, 6, "Fav4", {3});
        });
    // Deleting the first favourite group makes the next one current.
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    QTest::mouseClick(Button(1072), Qt::LeftButton);
    EXPECT_EQ(Entries(1018), (QStringList{"Fav2", "Fav3", "Fav4"}));
    EXPECT_EQ(Combo(1018)->currentIndex(), 0);
    EXPECT_EQ(Page().CurrentFavouriteGroup(), 3);
    EXPECT_EQ(Rows(1017), (QStringList{"[C]"}));

    // Deleting another makes the one before it current.
    Choose(1018, 2);
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    QTest::mouseClick(Button(1072), Qt::LeftButton);
    EXPECT_EQ(Entries(1018), (QStringList{"Fav2", "Fav3"}));
    EXPECT_EQ(Combo(1018)->currentIndex(), 1);
    EXPECT_EQ(Page().CurrentFavouriteGroup(), 4);
    EXPECT_EQ(Rows(1017), (QStringList{"[E]"}));
    EXPECT_TRUE(Doc().IsModified()) << "every change marks the document";
}

// The context menu holds the main window's own commands.
TEST_F(Page2, TheContextMenuCarriesTheFramesCommands)
{
    Load();
    const QRect row = List(1017)->visualItemRect(List(1017)->item(2));
    QTest::mouseClick(List(1017)->viewport(), Qt::RightButton, {}, row.center());
    QList<QAction*> actions;
    QString title;
    QStringList texts;
    qsizetype sorts = 0;
    // The menu runs its own loop: look at it from inside, then close it.
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                         if (menu == nullptr)
                         {
                             if (++polls > 200)
                                 poll.stop();
                             return;
                         }
                         poll.stop();
                         actions = menu->actions();
                         title = menu->title();
                         // The Sort entry's submenu goes with the menu: read it while it shows.
                         for (QAction* action : actions)
                         {
                             const QString keys = action->shortcut().toString();
                             texts.append(action->isSeparator()
                                              ? QStringLiteral("-")
                                              : action->text().remove(QLatin1Char('&')) +
                                                    (keys.isEmpty() ? QString() : QLatin1Char('\t') + keys));
                         }
                         sorts = actions.back()->menu() != nullptr ? actions.back()->menu()->actions().size()
                                                                   : -1;
                         menu->close();
                     });
    poll.start(10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, row.center(),
                            List(1017)->viewport()->mapToGlobal(row.center()));
    QApplication::sendEvent(List(1017)->viewport(), &event);
    EXPECT_EQ(title, QStringLiteral("PopMenu"));
    // Add Program, the list's Delete, then its moves and Sort, each showing its keys.
    EXPECT_EQ(texts, (QStringList{"Add Program", "Remove from Group\tDel", "Rename Program\tF2", "-",
                                  "Move Up\tCtrl+Up", "Move Down\tCtrl+Down", "Move to Top\tCtrl+Home",
                                  "Move to Bottom\tCtrl+End", "Move to Position...\tCtrl+G", "Sort"}));
    EXPECT_EQ(actions[0], Command(gui::Cmd::AddProgram));
    EXPECT_EQ(sorts, 4);
}

// Deleting a service from the TV list takes it out of every group; the other members still name
// the same services.
TEST_F(Page2, DeleteProgramFromTheTvList)
{
    Load();
    ClickRow(1016, 1);
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Command(gui::Cmd::DeleteProgram)->trigger();
    EXPECT_EQ(Doc().db.settings.serviceCount, 6);
    EXPECT_EQ(Rows(1016), (QStringList{"[A]", "[C]", "[D]", "[E]"}));
    EXPECT_EQ(Rows(1017), (QStringList{"[A]", "[C]", "[D]", "[E]"}));
    EXPECT_EQ(MemberNames(Doc(), 3), (std::vector<std::string>{"A", "C", "D", "E"}));
    EXPECT_EQ(MemberNames(Doc(), 4), (std::vector<std::string>{"C"}));
    EXPECT_EQ(MemberNames(Doc(), 2), (std::vector<std::string>{"A", "C", "D", "E", "R1", "R2"}));
    EXPECT_EQ(Page().ChannelRowMap()[1], 1);
    EXPECT_EQ(InvariantViolation(Doc()), "");
    // The remembered row is selected again.
    EXPECT_EQ(List(1016)->currentRow(), 1);
    EXPECT_EQ(Edit(1005)->text(), QStringLiteral("C"));
    EXPECT_TRUE(Doc().IsModified()) << "every change marks the document";
}

TEST_F(Page2, DeleteProgramFromTheFavouriteListKeepsTheService)
{
    Load();
    ClickRow(1017, 3);
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Command(gui::Cmd::DeleteProgram)->trigger();
    EXPECT_EQ(Members(Doc(), 3), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(Rows(1017), (QStringList{"[A]", "[B]", "[C]", "[E]"}));
    EXPECT_EQ(Rows(1016), (QStringList{"[A]", "[B]", "[C]", "[D]", "[E]"}));
    EXPECT_EQ(Doc().db.settings.serviceCount, 7);
    EXPECT_EQ(List(1017)->currentRow(), 3);

    // Nothing selected in the list clicked last: nothing happens.
    List(1017)->clearSelection();
    Command(gui::Cmd::DeleteProgram)->trigger();
    EXPECT_EQ(Members(Doc(), 3).size(), 4u);
}

TEST_F(Page2, AddProgram)
{
    Load();
    Choose(1053, 1);
    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            EXPECT_EQ(d.objectName(), QStringLiteral("dlg144"));
            Type(Control<QLineEdit>(d, 1054), QStringLiteral("New"));
            Control<QLineEdit>(d, 1060)->setText(QStringLiteral("65537"));
            ClickOk(d);
        });
    Command(gui::Cmd::AddProgram)->trigger();
    ASSERT_EQ(Doc().db.settings.serviceCount, 8);
    EXPECT_EQ(ServiceName(Doc(), 7), "New");
    EXPECT_EQ(TransponderOf(Doc(), 7), 0);
    EXPECT_EQ(Doc().db.services[7].videoPid, 1);
    // Unknown type with a video PID goes to the TV list; the refresh shows it.
    EXPECT_EQ(Combo(1053)->currentIndex(), 0);
    EXPECT_EQ(Rows(1016).back(), QStringLiteral("[New]"));
    EXPECT_EQ(Members(Doc(), 2).back(), 7);
    EXPECT_TRUE(Doc().IsModified()) << "every change marks the document";

    DialogRunner::SetNextDriver([](QDialog& d) { ClickCancel(d); });
    Command(gui::Cmd::AddProgram)->trigger();
    EXPECT_EQ(Doc().db.settings.serviceCount, 8);
}

TEST_F(Page2, AddProgramWithNoTransponderTellsWhy)
{
    Load([](CVelmor2Doc& doc) { SetCounts(doc, 3, 0, 7, 5); });
    Command(gui::Cmd::AddProgram)->trigger();
    EXPECT_EQ(MessageBox::Shown(), QStringList{CPage2::kNoTransponderMessage});
    EXPECT_TRUE(DialogRunner::Opened().isEmpty());
    EXPECT_EQ(Doc().db.settings.serviceCount, 7);
}

// UPDATE stores into the service whose fields the "Info." box shows and nowhere else. Once a list
// switch leaves no shown service selected, the box shows none and UPDATE says so.
TEST_F(Page2, UpdateAfterAListSwitchTouchesNoOtherService)
{
    struct Case
    {
        const char* what;
        int list;    // clicked first
        int comboId; // then switched
        int entry;
    };
    const Case cases[] = {
        {"TV row 0, then the radio list", 1016, 1053, 1},
        {"favourite row 0, then another group", 1017, 1018, 1},
    };
    for (const Case& c : cases)
    {
        Load();
        const auto before = Doc().db.services;
        ClickRow(c.list, 0); // A
        EXPECT_EQ(Edit(1005)->text(), QStringLiteral("A")) << c.what;
        Choose(c.comboId, c.entry);
        EXPECT_EQ(Page().ShownService(), -1) << c.what;
        EXPECT_EQ(Edit(1005)->text(), QString()) << c.what;
        // The empty box takes no typing; UPDATE writes nothing anywhere.
        Type(Edit(1031), QStringLiteral("777"));
        QTest::mouseClick(Button(1015), Qt::LeftButton);
        EXPECT_EQ(MessageBox::Shown(), QStringList{CPage2::kNoServiceMessage}) << c.what;
        EXPECT_TRUE(Doc().db.services == before) << c.what;
        EXPECT_FALSE(Doc().IsModified()) << c.what;
        TearDown();
        SetUp();
    }

    // A service still selected in the other list is what the box shows, and what UPDATE changes.
    Load();
    ClickRow(1016, 3); // D
    ClickRow(1017, 0); // A, clicked last
    Choose(1018, 1);   // Fav2: its row 0 is not selected after the fill
    EXPECT_EQ(Page().ShownService(), 3);
    EXPECT_EQ(Edit(1005)->text(), QStringLiteral("D"));
    Edit(1031)->selectAll();
    Type(Edit(1031), QStringLiteral("4321"));
    QTest::mouseClick(Button(1015), Qt::LeftButton);
    EXPECT_EQ(Doc().db.services[3].audioPids[0], 4321);
    for (int v : {0, 2})
        EXPECT_NE(Doc().db.services[static_cast<std::size_t>(v)].audioPids[0], 4321) << v;
}

// Fields typed and not stored are never dropped silently: leaving the service asks; Yes stores,
// No drops, Cancel stays on the service with the typing kept; Enter stores at once.
TEST_F(Page2, TypedFieldsAreStoredOrAskedAbout)
{
    Load();
    ClickRow(1016, 0); // A
    Edit(1005)->selectAll();
    Type(Edit(1005), QStringLiteral("Alpha"));
    const QString question = QStringLiteral("Update program A with the changed fields?");

    MessageBox::SetNextAnswer(QMessageBox::Cancel);
    ClickRow(1016, 1);
    EXPECT_EQ(MessageBox::Shown(), QStringList{question});
    EXPECT_EQ(List(1016)->currentRow(), 0) << "the click is undone";
    EXPECT_EQ(List(1016)->selectedItems().value(0), List(1016)->item(0));
    EXPECT_EQ(Edit(1005)->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(ServiceName(Doc(), 0), "A");

    MessageBox::SetNextAnswer(QMessageBox::Yes);
    ClickRow(1016, 1);
    EXPECT_EQ(ServiceName(Doc(), 0), "Alpha");
    EXPECT_EQ(Rows(1016).value(0), QStringLiteral("[Alpha]"));
    EXPECT_EQ(Edit(1005)->text(), QStringLiteral("B"));
    EXPECT_TRUE(Doc().IsModified());

    // No: the typing goes, the other list shows.
    Edit(1028)->selectAll();
    Type(Edit(1028), QStringLiteral("999"));
    MessageBox::ClearShown();
    MessageBox::SetNextAnswer(QMessageBox::No);
    Choose(1053, 1);
    EXPECT_EQ(MessageBox::Shown(), QStringList{QStringLiteral("Update program B with the changed fields?")});
    EXPECT_NE(Doc().db.services[1].videoPid, 999);
    EXPECT_EQ(Rows(1016), (QStringList{"[R1]", "[R2]"}));

    // Cancel on a list switch keeps the list and the typing.
    ClickRow(1016, 1); // R2
    Edit(1028)->selectAll();
    Type(Edit(1028), QStringLiteral("1234"));
    MessageBox::SetNextAnswer(QMessageBox::Cancel);
    Choose(1053, 0);
    EXPECT_EQ(Combo(1053)->currentIndex(), 1);
    EXPECT_EQ(Rows(1016), (QStringList{"[R1]", "[R2]"}));
    EXPECT_EQ(Edit(1028)->text(), QStringLiteral("1234"));

    // Enter in a field stores the fields.
    MessageBox::ClearShown();
    QTest::keyClick(Edit(1028), Qt::Key_Return);
    EXPECT_EQ(Doc().db.services[6].videoPid, 1234);
    EXPECT_TRUE(MessageBox::Shown().isEmpty());
    Choose(1053, 0);
    EXPECT_TRUE(MessageBox::Shown().isEmpty()) << "nothing left unstored";

    // A refused value keeps the user on the service.
    ClickRow(1017, 2); // C
    Edit(1030)->clear();
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    ClickRow(1017, 3);
    EXPECT_EQ(MessageBox::Shown().back(), gui::kPositiveIntegerMessage);
    EXPECT_EQ(Page().ShownService(), 2);
    EXPECT_EQ(List(1017)->currentRow(), 2);
}

// Every delete names what it takes and asks first; No leaves everything as it was.
TEST_F(Page2, DeletesAskNamingWhatTheyTake)
{
    struct Case
    {
        const char* what;
        std::function<void()> act;
        QString question;
    };
    const Case cases[] = {
        {"program from the TV list",
         [this]
         {
             ClickRow(1016, 1);
             Command(gui::Cmd::DeleteProgram)->trigger();
         },
         QStringLiteral("Delete program B with its entry in 1 favourite group?")},
        {"program in two favourite groups",
         [this]
         {
             ClickRow(1016, 2);
             Command(gui::Cmd::DeleteProgram)->trigger();
         },
         QStringLiteral("Delete program C with its entries in 2 favourite groups?")},
        {"program in no favourite group",
         [this]
         {
             Choose(1053, 1);
             ClickRow(1016, 0);
             Command(gui::Cmd::DeleteProgram)->trigger();
         },
         QStringLiteral("Delete program R1?")},
        {"program from a favourite group",
         [this]
         {
             ClickRow(1017, 3);
             Command(gui::Cmd::DeleteProgram)->trigger();
         },
         QStringLiteral("Remove program D from favourite group Fav1?")},
        {"favourite group", [this] { QTest::mouseClick(Button(1072), Qt::LeftButton); },
         QStringLiteral("Delete favourite group Fav1 with its 5 entries?")},
    };
    for (const Case& c : cases)
    {
        Load();
        const auto services = Doc().db.services;
        const auto groups = Doc().db.groups;
        MessageBox::SetNextAnswer(QMessageBox::No);
        c.act();
        EXPECT_EQ(MessageBox::Shown(), QStringList{c.question}) << c.what;
        EXPECT_TRUE(Doc().db.services == services) << c.what;
        EXPECT_TRUE(Doc().db.groups == groups) << c.what;
        EXPECT_EQ(Doc().db.settings.serviceCount, 7) << c.what;
        EXPECT_EQ(Doc().db.settings.groupCount, 5) << c.what;
        TearDown();
        SetUp();
    }

    // Yes deletes; the next row is then selected and shown, and a second Delete names it.
    Load();
    ClickRow(1016, 1);
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Command(gui::Cmd::DeleteProgram)->trigger();
    EXPECT_EQ(Rows(1016), (QStringList{"[A]", "[C]", "[D]", "[E]"}));
    EXPECT_EQ(Edit(1005)->text(), QStringLiteral("C"));
    MessageBox::ClearShown();
    Command(gui::Cmd::DeleteProgram)->trigger(); // unanswered: No
    EXPECT_EQ(MessageBox::Shown(),
              QStringList{QStringLiteral("Delete program C with its entries in 2 favourite groups?")});
    EXPECT_EQ(Rows(1016), (QStringList{"[A]", "[C]", "[D]", "[E]"}));
}

// What was just added is shown and selected: the new program in the list it went to, the new
// group in the favourite list.
TEST_F(Page2, AddProgramShowsAndSelectsTheNewProgram)
{
    Load();
    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            Type(Control<QLineEdit>(d, 1054), QStringLiteral("Jazz"));
            auto* type = Control<QComboBox>(d, 1055);
            type->setFocus();
            QTest::keyClick(type, Qt::Key_End); // RADIO
            ClickOk(d);
        });
    Command(gui::Cmd::AddProgram)->trigger();
    ASSERT_EQ(Doc().db.settings.serviceCount, 8);
    EXPECT_EQ(Combo(1053)->currentIndex(), 1);
    EXPECT_EQ(Rows(1016), (QStringList{"[R1]", "[R2]", "[Jazz]"}));
    EXPECT_EQ(List(1016)->selectedItems().value(0), List(1016)->item(2));
    EXPECT_EQ(Page().ShownService(), 7);
    EXPECT_EQ(Edit(1005)->text(), QStringLiteral("Jazz"));
}

// Tab leaves each list for the next control, the selection staying where it is.
TEST_F(Page2, TabLeavesTheLists)
{
    Load();
    for (int id : {1016, 1017})
    {
        ClickRow(id, 1);
        QListWidget* list = List(id);
        list->setFocus();
        ASSERT_TRUE(list->hasFocus()) << id;
        QTest::keyClick(list, Qt::Key_Tab);
        EXPECT_FALSE(list->hasFocus()) << id;
        EXPECT_EQ(list->currentRow(), 1) << id;
        EXPECT_EQ(list->selectedItems().size(), 1) << id;
    }

    // Tab in an opened drop-down list takes the entry highlighted and goes on.
    QComboBox* combo = Combo(1053);
    combo->setFocus();
    combo->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(combo->view()->window()));
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Tab);
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(Rows(1016), (QStringList{"[R1]", "[R2]"}));
    EXPECT_FALSE(combo->hasFocus());
}

// A TV list at the capacity of 3900 services is one column that scrolls up and down: every row
// stands at the same place across, the last one too.
TEST_F(Page2, AFullTvListIsOneColumn)
{
    Load(
        [](CVelmor2Doc& doc)
        {
            std::vector<int> all(kServiceSlots);
            for (int v = 0; v < kServiceSlots; ++v)
            {
                all[static_cast<std::size_t>(v)] = v;
                PutService(doc, v, v % 3, "Service " + std::to_string(v));
            }
            SetCounts(doc, 3, 3, kServiceSlots, 5);
            PutGroup(doc, 0, "TV", all);
        });
    QListWidget* list = List(1016);
    ASSERT_EQ(list->count(), kServiceSlots);
    const int x = list->visualItemRect(list->item(0)).x();
    list->scrollToBottom();
    QApplication::processEvents();
    const QRect last = list->visualItemRect(list->item(kServiceSlots - 1));
    EXPECT_EQ(last.x(), x);
    EXPECT_TRUE(list->viewport()->rect().contains(last)) << "the last row is reached by scrolling down";
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
    ClickRow(1016, kServiceSlots - 1);
    EXPECT_EQ(Edit(1005)->text(), QStringLiteral("Service 3899"));
}

} // namespace
} // namespace velmor2::test
