// The page inside the running editor: its context menus hold the main window's commands, and a
// command chosen there reaches the page through the main window's routing.
#include "app/CSheet.h"
#include "app/CVelmor2View.h"
#include "framework/CommandIds.h"
#include "framework/MessageBox.h"
#include "pages/CPage1.h"
#include "pages/CPage2.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/Programs.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

namespace velmor2::test
{
namespace
{

using gui::DialogRunner;

class Page1InEditor : public EditorTest
{
  protected:
    void TearDown() override
    {
        EXPECT_EQ(DialogRunner::PendingDrivers(), 0) << "a dialog the test expected never opened";
        EditorTest::TearDown();
    }

    [[nodiscard]] CPage1& Page() const { return Frame().View()->Sheet()->Page1(); }
    [[nodiscard]] QTableWidget* List(int id) const { return Control<QTableWidget>(Page(), id); }

    // A right click on `row` of `list`; returns the menu that pops up.
    QMenu* RightClick(QTableWidget* list, int row, const char* menuName)
    {
        const QPoint pos = list->visualRect(list->model()->index(row, 0)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(list->viewport(), &event);
        auto* menu = Page().findChild<QMenu*>(QString::fromLatin1(menuName));
        return menu != nullptr && menu->isVisible() ? menu : nullptr;
    }
    static QStringList Texts(const QMenu* menu)
    {
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts.append(action->text());
        return texts;
    }
    // The key each entry shows beside its text ("" for none).
    static QStringList Keys(const QMenu* menu)
    {
        QStringList keys;
        for (const QAction* action : menu->actions())
            keys.append(action->isShortcutVisibleInContextMenu() ? action->shortcut().toString() : QString());
        return keys;
    }
    static void Choose(QMenu* menu, QAction* action)
    {
        ASSERT_TRUE(menu->actions().contains(action));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
};

TEST_F(Page1InEditor, ContextMenuCommandsTravelThroughTheMainWindow)
{
    ASSERT_TRUE(Start({MakeIrd(QStringLiteral("three.ird"), {.satellites = 3, .transponders = 4})}));
    ASSERT_EQ(List(1003)->rowCount(), 3);
    // Every transponder of the zeroed image belongs to satellite 0.
    ASSERT_EQ(List(1004)->rowCount(), 4);

    QMenu* satMenu = RightClick(List(1003), 1, "SatMenu");
    ASSERT_NE(satMenu, nullptr);
    EXPECT_EQ(Texts(satMenu), (QStringList{"Add Satellite", "Delete Satellite", "Rename Satellite"}));
    EXPECT_EQ(Keys(satMenu), (QStringList{"", "Del", "F2"}));
    EXPECT_EQ(satMenu->actions().first(), Command(32778));
    QTest::mouseClick(List(1003)->viewport(), Qt::LeftButton, {},
                      List(1003)->visualRect(List(1003)->model()->index(2, 0)).center());
    satMenu = RightClick(List(1003), 2, "SatMenu");
    ASSERT_NE(satMenu, nullptr);
    gui::MessageBox::SetNextAnswer(QMessageBox::Yes);
    Choose(satMenu, satMenu->actions().at(1));
    EXPECT_EQ(Doc().db.settings.satelliteCount, 2);
    EXPECT_EQ(List(1003)->rowCount(), 2);

    QMenu* tpMenu = RightClick(List(1004), 0, "TpMenu");
    ASSERT_NE(tpMenu, nullptr);
    EXPECT_EQ(Texts(tpMenu), (QStringList{"Add Transponder", "Delete Transponder", "Edit Transponder",
                                          "Move to Satellite..."}));
    EXPECT_EQ(Keys(tpMenu), (QStringList{"", "Del", "Enter", ""}));
    EXPECT_EQ(tpMenu->actions().first(), Command(32772));
    tpMenu->hide();

    // Back on satellite 0: delete its second transponder from the menu.
    QTest::mouseClick(List(1003)->viewport(), Qt::LeftButton, {},
                      List(1003)->visualRect(List(1003)->model()->index(0, 0)).center());
    QTest::mouseClick(List(1004)->viewport(), Qt::LeftButton, {},
                      List(1004)->visualRect(List(1004)->model()->index(1, 0)).center());
    tpMenu = RightClick(List(1004), 1, "TpMenu");
    ASSERT_NE(tpMenu, nullptr);
    gui::MessageBox::SetNextAnswer(QMessageBox::Yes);
    Choose(tpMenu, tpMenu->actions().at(1));
    EXPECT_EQ(Doc().db.settings.transponderCount, 3);
    EXPECT_EQ(List(1004)->rowCount(), 3);

    // Add Transponder from the menu opens the dialog on the page's current satellite.
    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            Control<QLineEdit>(d, 1049)->setText(QStringLiteral("12188"));
            ClickOk(d);
        });
    tpMenu = RightClick(List(1004), 0, "TpMenu");
    ASSERT_NE(tpMenu, nullptr);
    Choose(tpMenu, Command(32772));
    EXPECT_EQ(Doc().db.settings.transponderCount, 4);
    EXPECT_EQ(List(1004)->item(3, 0)->text(), QStringLiteral("12188"));
    // The changes mark the document, so closing the editor offers to save them.
    EXPECT_TRUE(Doc().IsModified());
}

// A right click on a list's empty part offers Add only, though a row is selected: the other
// commands would act on a row the pointer is not on. Afterwards the keys still work.
TEST_F(Page1InEditor, ARightClickOnTheEmptyPartOffersOnlyAdd)
{
    ASSERT_TRUE(Start({MakeIrd(QStringLiteral("three.ird"), {.satellites = 3, .transponders = 4})}));
    struct Case
    {
        int list;
        const char* menu;
        int row; // selected first
        QList<bool> enabled;
    };
    for (const Case& c : {Case{1004, "TpMenu", 1, {true, false, false, false}},
                          Case{1003, "SatMenu", 2, {true, false, false}}})
    {
        SCOPED_TRACE(c.menu);
        QTableWidget* list = List(c.list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(c.row, 0)).center());
        const QPoint empty(list->viewport()->width() / 2, list->viewport()->height() - 5);
        ASSERT_FALSE(list->indexAt(empty).isValid());
        QContextMenuEvent event(QContextMenuEvent::Mouse, empty, list->viewport()->mapToGlobal(empty));
        QApplication::sendEvent(list->viewport(), &event);
        auto* menu = Page().findChild<QMenu*>(QString::fromLatin1(c.menu));
        ASSERT_TRUE(menu != nullptr && menu->isVisible());
        QList<bool> enabled;
        for (const QAction* action : menu->actions())
            enabled.append(action->isEnabled());
        EXPECT_EQ(enabled, c.enabled);
        menu->hide();

        // On a row the menu offers them all.
        QMenu* onRow = RightClick(list, c.row, c.menu);
        ASSERT_NE(onRow, nullptr);
        for (const QAction* action : onRow->actions())
            EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
        onRow->hide();
    }
    // The Delete key still deletes the selected transponder.
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    QTest::mouseClick(List(1003)->viewport(), Qt::LeftButton, {},
                      List(1003)->visualRect(List(1003)->model()->index(0, 0)).center());
    QTest::mouseClick(List(1004)->viewport(), Qt::LeftButton, {},
                      List(1004)->visualRect(List(1004)->model()->index(1, 0)).center());
    const QPoint empty(5, List(1004)->viewport()->height() - 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, empty, List(1004)->viewport()->mapToGlobal(empty));
    QApplication::sendEvent(List(1004)->viewport(), &event);
    Page().findChild<QMenu*>(QStringLiteral("TpMenu"))->hide();
    gui::MessageBox::SetNextAnswer(QMessageBox::Yes);
    List(1004)->setFocus();
    QTest::keyClick(List(1004), Qt::Key_Delete);
    EXPECT_EQ(Doc().db.settings.transponderCount, 3);
}

TEST_F(Page1InEditor, AddSatelliteFromTheMenuMarksTheDocumentModified)
{
    ASSERT_TRUE(Start({MakeIrd(QStringLiteral("one.ird"), {.satellites = 1})}));
    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            Type(Control<QLineEdit>(d, 1005), QStringLiteral("Badr 26\u00B0E"));
            ClickOk(d);
        });
    QMenu* satMenu = RightClick(List(1003), 0, "SatMenu");
    ASSERT_NE(satMenu, nullptr);
    Choose(satMenu, Command(32778));
    EXPECT_EQ(List(1003)->rowCount(), 2);
    EXPECT_EQ(List(1003)->item(1, 0)->text(), QStringLiteral("[Badr 26\u00B0E]"));
    EXPECT_TRUE(Doc().IsModified());
}

// Delete, F2 and Enter work while a list has the focus, through the main window's commands.
TEST_F(Page1InEditor, KeysReachTheListsCommands)
{
    ASSERT_TRUE(Start({MakeIrd(QStringLiteral("three.ird"), {.satellites = 3, .transponders = 4})}));
    QTableWidget* satellites = List(1003);
    satellites->setFocus();
    QTest::keyClick(satellites, Qt::Key_F2);
    auto* name = Control<QLineEdit>(Page(), 1005);
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(name->selectedText(), name->text());

    // Enter and F2 on a transponder edit it.
    int edits = 0;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F2})
    {
        DialogRunner::SetNextDriver(
            [&edits](QDialog& dialog)
            {
                ++edits;
                dialog.reject();
            });
        // The keys go to the list that has the focus in the active window.
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        List(1004)->setFocus();
        List(1004)->setCurrentCell(0, 0);
        QTest::keyClick(List(1004), key);
    }
    EXPECT_EQ(edits, 3);

    // The menu's Rename Satellite does what F2 does.
    satellites->setFocus();
    QMenu* satMenu = RightClick(satellites, 0, "SatMenu");
    ASSERT_NE(satMenu, nullptr);
    Choose(satMenu, satMenu->actions().at(2));
    EXPECT_EQ(Frame().focusWidget(), name);

    // Delete asks first, then the satellite goes; in the Name field Delete stays the field's.
    gui::MessageBox::SetNextAnswer(QMessageBox::Yes);
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    satellites->setFocus();
    QTest::keyClick(satellites, Qt::Key_Delete);
    EXPECT_EQ(satellites->rowCount(), 2);
    name->setFocus();
    name->end(false);
    QTest::keyClick(name, Qt::Key_Delete);
    EXPECT_EQ(satellites->rowCount(), 2);
}

// Tab walks each page in the form's order: the lists, then the info fields column by column.
TEST_F(Page1InEditor, TabFollowsTheForm)
{
    ASSERT_TRUE(Start({QString::fromStdString(SourcePath("samples/demo.ird"))}));
    const auto walk = [this](QWidget* first, int steps)
    {
        Frame().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        first->setFocus(Qt::TabFocusReason);
        QStringList names{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < steps; ++i)
        {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names.append(QApplication::focusWidget()->objectName());
        }
        return names;
    };
    EXPECT_EQ(walk(List(1003), 11),
              (QStringList{"ctl1003", "ctl1004", "ctl1005", "ctl1014", "ctl1007", "ctl1011", "ctl1012",
                           "ctl1008", "ctl1009", "ctl1010", "ctl1013", "ctl1015"}));

    Frame().View()->Sheet()->SetActivePage(1);
    CPage2& page2 = Frame().View()->Sheet()->Page2();
    auto* channels = Control<QListWidget>(page2, 1016);
    ASSERT_GT(channels->count(), 0);
    QTest::mouseClick(channels->viewport(), Qt::LeftButton, {},
                      channels->visualItemRect(channels->item(0)).center());
    // Type only shows the service's type: Tab passes it by.
    EXPECT_EQ(walk(Control<QWidget>(page2, 1053), 23),
              (QStringList{"ctl1053", "filter1016", "satelliteFilter", "scrambleFilter", "noFavouriteFilter",
                           "ctl1016", "ctl1019",    "ctl1018",         "ctl1069",        "ctl1070",
                           "ctl1072", "filter1017", "ctl1017",         "ctl1023",        "ctl1024",
                           "ctl1005", "ctl1026",    "ctl1028",         "ctl1029",        "ctl1030",
                           "ctl1031", "ctl1032",    "ctl1033",         "ctl1015"}));
}

} // namespace
} // namespace velmor2::test
