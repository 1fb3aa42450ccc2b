// Finding, selecting many and reordering on the "Group/Channel" page, with real key and mouse
// events on the editor's widgets: the filter fields and quick filters, the count, the channel
// numbers, "- >" and Delete on many rows, the moves by keyboard, by "Move to Position..." and by
// dragging a set of rows.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include "database/model/NameCodec.h"
#include "framework/CommandIds.h"
#include "framework/DialogRunner.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "pages/CPage2.h"
#include "pages/ChannelNumberDelegate.h"
#include "tests/edit/EditFixture.h"
#include "tests/gui/Page2Fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>

namespace velmor2::test
{
namespace
{

using gui::DialogRunner;
using gui::MessageBox;

// TV services with names to find: "Sky One", "BSKYB" (scrambled), "Arte", "Sat 19.2°E"
// (scrambled), "News"; on Hotbird, Astra, Hotbird, Hotbird, Astra. "Fav1" lists Sky One and
// BSKYB, "Fav2" Arte.
void Rename(CVelmor2Doc& doc)
{
    const char* const names[] = {"Sky One", "BSKYB", "Arte",
                                 "Sat 19.2\xA1\xC6"
                                 "E",
                                 "News"};
    for (int v = 0; v < 5; ++v)
        StoreName(doc.db.services[static_cast<std::size_t>(v)].name, names[v]);
    for (const int v : {1, 3})
        SetBits(doc.db.services[static_cast<std::size_t>(v)].flags, SvcFlags::scramble, kScrambled);
    PutGroup(doc, 3, "Fav1", {0, 1});
}

// Types text a key at a time, characters beyond ASCII as the keyboard sends them: a key with its
// text.
void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

class ListWork : public Page2Test
{
  protected:
    template <class T> [[nodiscard]] T* Named(const char* name) const
    {
        return Page().findChild<T*>(QString::fromLatin1(name));
    }
    [[nodiscard]] QLineEdit* Filter(int list) const
    {
        return Named<QLineEdit>(list == 1016 ? "filter1016" : "filter1017");
    }
    [[nodiscard]] QString CountText(int list) const
    {
        return Named<QLabel>(list == 1016 ? "count1016" : "count1017")->text();
    }
    // The rows that show, as drawn: channel number and name.
    [[nodiscard]] QStringList Shown(int listId) const
    {
        QStringList rows;
        QListWidget* list = List(listId);
        for (int r = 0; r < list->count(); ++r)
        {
            if (!list->isRowHidden(r))
                rows.append(gui::ChannelNumberDelegate::RowText(list->model()->index(r, 0)).simplified());
        }
        return rows;
    }
    [[nodiscard]] std::vector<int> Selected(int listId) const
    {
        return Page().SelectedRows(listId == 1016 ? 0 : 1);
    }
    void ClickWith(int listId, int row, Qt::KeyboardModifiers modifiers) const
    {
        QListWidget* list = List(listId);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                          list->visualItemRect(list->item(row)).center());
    }
    void Key(int listId, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QListWidget* list = List(listId);
        list->setFocus();
        QTest::keyClick(list, static_cast<Qt::Key>(key), modifiers);
    }
    [[nodiscard]] std::vector<std::string> Tv() const { return MemberNames(Doc(), 0); }
    // The TV list by the first letters of its names, T for "Sat 19.2°E" and B for "BSKYB".
    [[nodiscard]] std::string TvLetters() const
    {
        std::string out;
        for (const std::string& name : Tv())
            out += name == "BSKYB" ? 'B'
                   : name == "Sat 19.2\xA1\xC6"
                             "E"
                       ? 'T'
                       : name.front();
        return out;
    }
};

TEST_F(ListWork, FilterAsYouTypeWithCountAndEscape)
{
    Load(Rename);
    auto unchanged = std::make_unique<CVelmor2Doc>();
    CopyDoc(Doc(), *unchanged);
    EXPECT_EQ(CountText(1016), QStringLiteral("5 of 5"));
    EXPECT_EQ(CountText(1017), QStringLiteral("2 of 2"));

    // Ctrl+F from the TV list goes to its filter; the rows follow each key.
    List(1016)->setFocus();
    QTest::keyClick(List(1016), Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), Filter(1016));
    QTest::keyClicks(Filter(1016), QStringLiteral("s"));
    EXPECT_EQ(Shown(1016), (QStringList{"1 [Sky One]", "2 [BSKYB]", "4 [Sat 19.2°E]", "5 [News]"}));
    QTest::keyClicks(Filter(1016), QStringLiteral("ky"));
    // Case-insensitive, anywhere in the name; the channel numbers stay those of the list.
    EXPECT_EQ(Shown(1016), (QStringList{"1 [Sky One]", "2 [BSKYB]"}));
    EXPECT_EQ(CountText(1016), QStringLiteral("2 of 5"));

    // The degree sign matches as typed.
    Filter(1016)->clear();
    TypeText(Filter(1016), QStringLiteral("2°e"));
    EXPECT_EQ(Shown(1016), (QStringList{"4 [Sat 19.2°E]"}));
    // A character no name can hold matches nothing.
    TypeText(Filter(1016), QStringLiteral("Ω"));
    EXPECT_EQ(CountText(1016), QStringLiteral("0 of 5"));

    QTest::keyClick(Filter(1016), Qt::Key_Escape);
    EXPECT_EQ(Filter(1016)->text(), QString());
    EXPECT_EQ(Shown(1016).size(), 5);
    EXPECT_EQ(CountText(1016), QStringLiteral("5 of 5"));

    // Ctrl+F from the favourite list goes to the favourite list's filter.
    List(1017)->setFocus();
    QTest::keyClick(List(1017), Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), Filter(1017));
    QTest::keyClicks(Filter(1017), QStringLiteral("bsk"));
    EXPECT_EQ(Shown(1017), (QStringList{"2 [BSKYB]"}));
    EXPECT_EQ(CountText(1017), QStringLiteral("1 of 2"));

    EXPECT_EQ(Difference(Doc(), *unchanged), "");
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(ListWork, QuickFiltersCombine)
{
    Load(Rename);
    auto* satellite = Named<QComboBox>("satelliteFilter");
    auto* scramble = Named<QComboBox>("scrambleFilter");
    auto* noFavourite = Named<QCheckBox>("noFavouriteFilter");
    ASSERT_EQ(satellite->count(), 4); // all, Astra, Hotbird, Empty
    satellite->setFocus();
    QTest::keyClick(satellite, Qt::Key_Down); // Astra
    EXPECT_EQ(Shown(1016), (QStringList{"2 [BSKYB]", "5 [News]"}));
    scramble->setFocus();
    QTest::keyClick(scramble, Qt::Key_Down); // free-to-air
    EXPECT_EQ(Shown(1016), (QStringList{"5 [News]"}));
    QTest::keyClick(scramble, Qt::Key_Down); // scrambled
    EXPECT_EQ(Shown(1016), (QStringList{"2 [BSKYB]"}));
    satellite->setFocus();
    QTest::keyClick(satellite, Qt::Key_Home); // all satellites
    EXPECT_EQ(Shown(1016), (QStringList{"2 [BSKYB]", "4 [Sat 19.2°E]"}));
    scramble->setFocus();
    QTest::keyClick(scramble, Qt::Key_Home);
    QTest::mouseClick(noFavourite, Qt::LeftButton, {}, QPoint(5, noFavourite->height() / 2));
    ASSERT_TRUE(noFavourite->isChecked());
    // Fav1 lists Sky One and BSKYB, Fav2 Arte.
    EXPECT_EQ(Shown(1016), (QStringList{"4 [Sat 19.2°E]", "5 [News]"}));
    EXPECT_EQ(CountText(1016), QStringLiteral("2 of 5"));
}

// "In no favourite group" follows the favourite groups: a row "- >" adds leaves the list, one
// removed from its group comes back.
TEST_F(ListWork, NoFavouriteFilterFollowsAddAndRemove)
{
    Load(Rename);
    auto* noFavourite = Named<QCheckBox>("noFavouriteFilter");
    QTest::mouseClick(noFavourite, Qt::LeftButton, {}, QPoint(5, noFavourite->height() / 2));
    ASSERT_EQ(Shown(1016), (QStringList{"4 [Sat 19.2°E]", "5 [News]"}));
    ClickRow(1016, 4);
    QTest::mouseClick(Button(1019), Qt::LeftButton);
    ASSERT_EQ(MemberNames(Doc(), 3), (std::vector<std::string>{"Sky One", "BSKYB", "News"}));
    EXPECT_EQ(Shown(1016), (QStringList{"4 [Sat 19.2°E]"}));
    EXPECT_EQ(CountText(1016), QStringLiteral("1 of 5"));
    EXPECT_TRUE(Selected(1016).empty());

    ClickRow(1017, 2);
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Key(1017, Qt::Key_Delete);
    ASSERT_EQ(MemberNames(Doc(), 3), (std::vector<std::string>{"Sky One", "BSKYB"}));
    EXPECT_EQ(Shown(1016), (QStringList{"4 [Sat 19.2°E]", "5 [News]"}));
}

TEST_F(ListWork, ASelectedRowThatAFilterHidesIsNoLongerSelected)
{
    Load(Rename);
    ClickRow(1016, 0);
    ClickWith(1016, 2, Qt::ShiftModifier);
    EXPECT_EQ(Selected(1016), (std::vector<int>{0, 1, 2}));
    QTest::keyClicks(Filter(1016), QStringLiteral("sky"));
    EXPECT_EQ(Selected(1016), (std::vector<int>{0, 1}));
    EXPECT_EQ(List(1016)->selectionModel()->selectedIndexes().size(), 2);
}

TEST_F(ListWork, AddManyToAFavouriteGroupSkipsThoseInIt)
{
    Load(Rename);
    ClickRow(1016, 3);
    ClickWith(1016, 0, Qt::ControlModifier);
    ClickWith(1016, 1, Qt::ControlModifier);
    QTest::mouseClick(Button(1019), Qt::LeftButton);
    // Added in list order; BSKYB and Sky One were already in Fav1.
    EXPECT_EQ(MemberNames(Doc(), 3), (std::vector<std::string>{"Sky One", "BSKYB",
                                                               "Sat 19.2\xA1\xC6"
                                                               "E"}));
    const QString status = qobject_cast<QMainWindow*>(Page().window())->statusBar()->currentMessage();
    EXPECT_TRUE(
        status.startsWith(QStringLiteral("Added 1 program to favourite group Fav1; skipped 2 already in it")))
        << status.toStdString();
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(ListWork, DeleteKeyDeletesEverySelectedRowAfterOneQuestion)
{
    Load(Rename);
    MessageBox::ClearShown();
    ClickRow(1016, 1);
    ClickWith(1016, 3, Qt::ControlModifier);
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Key(1016, Qt::Key_Delete);
    ASSERT_EQ(MessageBox::Shown().size(), 1);
    EXPECT_TRUE(MessageBox::Shown().front().startsWith(QStringLiteral("Delete 2 programs")))
        << MessageBox::Shown().front().toStdString();
    EXPECT_EQ(Tv(), (std::vector<std::string>{"Sky One", "Arte", "News"}));
    EXPECT_EQ(MemberNames(Doc(), 3), (std::vector<std::string>{"Sky One"}));
    EXPECT_EQ(InvariantViolation(Doc()), "");

    // In the favourite list Delete takes the entries out of the group; the services stay.
    Load(
        [](CVelmor2Doc& doc)
        {
            Rename(doc);
            PutGroup(doc, 3, "Fav1", {0, 1, 2, 3});
        });
    ClickRow(1017, 0);
    ClickWith(1017, 2, Qt::ShiftModifier);
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Key(1017, Qt::Key_Delete);
    EXPECT_EQ(MemberNames(Doc(), 3), (std::vector<std::string>{"Sat 19.2\xA1\xC6"
                                                               "E"}));
    EXPECT_EQ(Doc().db.settings.serviceCount, 7);

    // Nothing selected: nothing asked, nothing deleted.
    MessageBox::ClearShown();
    List(1016)->clearSelection();
    Key(1016, Qt::Key_Delete);
    EXPECT_TRUE(MessageBox::Shown().isEmpty());
    EXPECT_EQ(Doc().db.settings.serviceCount, 7);
}

TEST_F(ListWork, CtrlArrowsMoveTheSelectionAndKeepItSelected)
{
    Load(Rename);
    ClickRow(1016, 1);
    Key(1016, Qt::Key_Down, Qt::ShiftModifier); // BSKYB and Arte
    ASSERT_EQ(Selected(1016), (std::vector<int>{1, 2}));
    struct Step
    {
        int key;
        std::vector<std::string> tv;
        std::vector<int> selected;
    };
    const Step steps[] = {
        {Qt::Key_Down,
         {"Sky One",
          "Sat 19.2\xA1\xC6"
          "E",
          "BSKYB", "Arte", "News"},
         {2, 3}},
        {Qt::Key_Down,
         {"Sky One",
          "Sat 19.2\xA1\xC6"
          "E",
          "News", "BSKYB", "Arte"},
         {3, 4}},
        {Qt::Key_Down,
         {"Sky One",
          "Sat 19.2\xA1\xC6"
          "E",
          "News", "BSKYB", "Arte"},
         {3, 4}}, // at the bottom
        {Qt::Key_Home,
         {"BSKYB", "Arte", "Sky One",
          "Sat 19.2\xA1\xC6"
          "E",
          "News"},
         {0, 1}},
        {Qt::Key_Up,
         {"BSKYB", "Arte", "Sky One",
          "Sat 19.2\xA1\xC6"
          "E",
          "News"},
         {0, 1}}, // at the top
        {Qt::Key_End,
         {"Sky One",
          "Sat 19.2\xA1\xC6"
          "E",
          "News", "BSKYB", "Arte"},
         {3, 4}},
        {Qt::Key_Up,
         {"Sky One",
          "Sat 19.2\xA1\xC6"
          "E",
          "BSKYB", "Arte", "News"},
         {2, 3}},
    };
    for (const Step& s : steps)
    {
        Key(1016, s.key, Qt::ControlModifier);
        EXPECT_EQ(Tv(), s.tv) << s.key;
        EXPECT_EQ(Selected(1016), s.selected) << s.key;
    }
    // The list shows the group with its new numbers.
    EXPECT_EQ(Shown(1016).at(2), QStringLiteral("3 [BSKYB]"));
    EXPECT_TRUE(Doc().IsModified());
}

// Ctrl+Up/Down move each selected row one place and keep the gaps; with a filter a row passes the
// next row shown and stops at the last one shown; Ctrl+Home/End gather the rows into a block. Each
// move is one step of the history. The TV list is Sky One, BSKYB, Arte, Sat 19.2°E, News (S B A T
// N); Astra shows B and N, Hotbird S, A and T.
TEST_F(ListWork, MovesOfSelectionsAndFilters)
{
    struct Case
    {
        const char* what;
        int satellite; // entry of the satellite filter: 0 all, 1 Astra, 2 Hotbird
        std::vector<int> rows;
        int key;
        const char* tv;
        std::vector<int> selected;
    };
    const Case cases[] = {
        {"two apart down", 0, {0, 3}, Qt::Key_Down, "BSANT", {1, 4}},
        {"two apart up, the first at the top", 0, {0, 3}, Qt::Key_Up, "SBTAN", {0, 2}},
        {"two apart up", 0, {1, 4}, Qt::Key_Up, "BSANT", {0, 3}},
        {"down past the hidden rows", 1, {1}, Qt::Key_Down, "SATNB", {4}},
        {"the last row shown stays", 2, {3}, Qt::Key_Down, "SBATN", {3}},
        {"the first row shown stays", 1, {1}, Qt::Key_Up, "SBATN", {1}},
        {"two apart with a filter", 2, {0, 3}, Qt::Key_Down, "BASTN", {2, 3}},
        {"Ctrl+End gathers", 0, {0, 2}, Qt::Key_End, "BTNSA", {3, 4}},
        {"Ctrl+Home gathers", 0, {2, 4}, Qt::Key_Home, "ANSBT", {0, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Load(Rename);
        auto* satellite = Named<QComboBox>("satelliteFilter");
        satellite->setFocus();
        QTest::keyClick(satellite, Qt::Key_Home);
        for (int i = 0; i < c.satellite; ++i)
            QTest::keyClick(satellite, Qt::Key_Down);
        ClickRow(1016, c.rows.front());
        for (std::size_t i = 1; i < c.rows.size(); ++i)
            ClickWith(1016, c.rows[i], Qt::ControlModifier);
        ASSERT_EQ(Selected(1016), c.rows);
        const std::size_t steps = Doc().History().Size();

        Key(1016, c.key, Qt::ControlModifier);
        EXPECT_EQ(TvLetters(), c.tv);
        EXPECT_EQ(Selected(1016), c.selected);
        const bool moved = std::string(c.tv) != "SBATN";
        EXPECT_EQ(Doc().IsModified(), moved);
        ASSERT_EQ(Doc().History().Size(), steps + (moved ? 1 : 0));
        if (moved)
        {
            ASSERT_TRUE(Doc().Undo().has_value());
            EXPECT_EQ(TvLetters(), "SBATN");
        }
    }
}

// A sort from the list's menu orders the group as one step of the history; the row selected stays
// selected and the "Info." box shows the service now on it.
TEST_F(ListWork, ASortOrdersTheGroupAndTheInfoBoxFollowsTheSelectedRow)
{
    struct Case
    {
        CPage2::ListCommand command;
        const char* tv;
        const char* shown;
    };
    const Case cases[] = {
        {CPage2::kSortByName, "ABNTS", "Sky One"},
        {CPage2::kSortScrambledLast, "SANBT", "Sat 19.2\u00B0E"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tv);
        Load(Rename);
        ClickRow(1016, 4);
        ASSERT_EQ(Edit(1005)->text(), QStringLiteral("News"));
        const std::size_t steps = Doc().History().Size();

        Page().ListAction(0, c.command)->trigger();
        EXPECT_EQ(TvLetters(), c.tv);
        EXPECT_EQ(Selected(1016), (std::vector<int>{4}));
        EXPECT_EQ(Edit(1005)->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(Page().ShownService(), Page().ChannelRowMap()[4]);
        EXPECT_TRUE(Doc().IsModified());
        ASSERT_EQ(Doc().History().Size(), steps + 1);
        ASSERT_TRUE(Doc().Undo().has_value());
        EXPECT_EQ(TvLetters(), "SBATN");
    }
}

TEST_F(ListWork, WithAFilterAMoveSkipsTheHiddenRowsAndMovesOnlyTheShownOnes)
{
    Load(Rename);
    // Ctrl+A selects every row; the filter leaves BSKYB and News (Astra) showing.
    List(1016)->setFocus();
    QTest::keyClick(List(1016), Qt::Key_A, Qt::ControlModifier);
    auto* satellite = Named<QComboBox>("satelliteFilter");
    satellite->setFocus();
    QTest::keyClick(satellite, Qt::Key_Down);
    ASSERT_EQ(Shown(1016), (QStringList{"2 [BSKYB]", "5 [News]"}));
    ClickRow(1016, 4);
    // One place up is in front of the shown row above it.
    Key(1016, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Tv(), (std::vector<std::string>{"Sky One", "News", "BSKYB", "Arte",
                                              "Sat 19.2\xA1\xC6"
                                              "E"}));
    EXPECT_EQ(Shown(1016), (QStringList{"2 [News]", "3 [BSKYB]"}));
    // Ctrl+A and Ctrl+Home take the two shown rows to the top, the hidden ones stay in order.
    QTest::keyClick(List(1016), Qt::Key_A, Qt::ControlModifier);
    Key(1016, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Tv(), (std::vector<std::string>{"News", "BSKYB", "Sky One", "Arte",
                                              "Sat 19.2\xA1\xC6"
                                              "E"}));
}

TEST_F(ListWork, MoveToPositionGivesTheFirstRowTheTypedNumber)
{
    Load(Rename);
    ClickRow(1016, 3);
    ClickWith(1016, 4, Qt::ShiftModifier);
    DialogRunner::SetNextDriver(
        [](QDialog& dialog)
        {
            auto* spin = dialog.findChild<QSpinBox*>();
            ASSERT_NE(spin, nullptr);
            EXPECT_EQ(spin->value(), 4);
            spin->selectAll();
            QTest::keyClicks(spin, QStringLiteral("2"));
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
    Key(1016, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(DialogRunner::Opened(), QStringList{QStringLiteral("moveToPosition")});
    EXPECT_EQ(Tv(), (std::vector<std::string>{"Sky One",
                                              "Sat 19.2\xA1\xC6"
                                              "E",
                                              "News", "BSKYB", "Arte"}));
    EXPECT_EQ(Selected(1016), (std::vector<int>{1, 2}));
    EXPECT_EQ(Shown(1016).at(1), QStringLiteral("2 [Sat 19.2°E]"));
}

TEST_F(ListWork, DraggingASetOfRowsMovesThemAsOneBlock)
{
    Load(Rename);
    QListWidget* tv = List(1016);
    ClickRow(1016, 0);
    ClickWith(1016, 2, Qt::ControlModifier); // Sky One and Arte
    // Pressing on a selected row keeps both selected; the drag takes them in front of News.
    const QPoint from = tv->visualItemRect(tv->item(2)).center();
    QTest::mousePress(tv->viewport(), Qt::LeftButton, {}, from);
    EXPECT_EQ(Selected(1016), (std::vector<int>{0, 2}));
    QTest::mouseMove(tv->viewport(), from + QPoint(0, QApplication::startDragDistance() + 2));
    ASSERT_TRUE(Page().Dragging());
    const QPoint onto = tv->visualItemRect(tv->item(4)).center();
    QTest::mouseMove(tv->viewport(), onto);
    EXPECT_TRUE(tv->item(4)->data(Qt::UserRole + 1).toBool()); // the drop highlight
    QTest::mouseRelease(tv->viewport(), Qt::LeftButton, {}, onto);
    EXPECT_FALSE(Page().Dragging());
    EXPECT_EQ(Tv(), (std::vector<std::string>{"BSKYB",
                                              "Sat 19.2\xA1\xC6"
                                              "E",
                                              "Sky One", "Arte", "News"}));
    EXPECT_EQ(Selected(1016), (std::vector<int>{2, 3}));
    EXPECT_FALSE(tv->item(4)->data(Qt::UserRole + 1).toBool());

    // A click on one of several selected rows, without a drag, selects it alone.
    ClickRow(1016, 3);
    EXPECT_EQ(Selected(1016), (std::vector<int>{3}));
}

// With a filter on, rows dropped below the last row shown go behind it, not past the hidden rows
// after it; the drag is one step of the history.
TEST_F(ListWork, DroppedBelowTheRowsShownTheyGoBehindTheLastOneShown)
{
    Load(Rename);
    auto* satellite = Named<QComboBox>("satelliteFilter");
    satellite->setFocus();
    QTest::keyClick(satellite, Qt::Key_Down);
    QTest::keyClick(satellite, Qt::Key_Down); // Hotbird: Sky One, Arte, Sat 19.2°E
    ASSERT_EQ(Shown(1016), (QStringList{"1 [Sky One]", "3 [Arte]", "4 [Sat 19.2°E]"}));
    QListWidget* tv = List(1016);
    ClickRow(1016, 0);
    const QPoint from = tv->visualItemRect(tv->item(0)).center();
    QTest::mousePress(tv->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(tv->viewport(), from + QPoint(0, QApplication::startDragDistance() + 2));
    ASSERT_TRUE(Page().Dragging());
    const QPoint below = tv->visualItemRect(tv->item(3)).bottomLeft() + QPoint(5, 20);
    ASSERT_FALSE(tv->indexAt(below).isValid());
    QTest::mouseMove(tv->viewport(), below);
    QTest::mouseRelease(tv->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(Tv(), (std::vector<std::string>{"BSKYB", "Arte",
                                              "Sat 19.2\xA1\xC6"
                                              "E",
                                              "Sky One", "News"}));
    EXPECT_EQ(Selected(1016), (std::vector<int>{3}));
    EXPECT_EQ(Doc().History().Size(), 1u);
}

// The Edit menu holds the list commands with their keys, and each acts where its key would: on the
// list that has the focus, in a text field on its text. Where it would do nothing it is greyed.
TEST_F(ListWork, TheEditMenuActsOnTheFocusedList)
{
    Load(Rename);
    // Opens the Edit menu with a click; false when `id` is greyed in it (the menu is closed then).
    auto choose = [this](int id)
    {
        QMenuBar* bar = Frame().menuBar();
        QAction* edit = bar->actions().at(1);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit).center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_EQ(menu, edit->menu());
        if (menu == nullptr)
            return false;
        QAction* item = Command(id);
        if (!item->isEnabled())
        {
            menu->hide();
            return false;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        return true;
    };
    namespace Cmd = gui::Cmd;
    ClickRow(1016, 0);
    ClickWith(1016, 3, Qt::ControlModifier);
    List(1016)->setFocus();
    ASSERT_TRUE(choose(Cmd::MoveDown));
    EXPECT_EQ(Selected(1016), (std::vector<int>{1, 4}));
    EXPECT_EQ(Tv()[1], "Sky One");
    ASSERT_TRUE(choose(Cmd::MoveToTop));
    EXPECT_EQ(Selected(1016), (std::vector<int>{0, 1}));
    EXPECT_EQ(Doc().History().Size(), 2u);
    ASSERT_TRUE(choose(Cmd::EditSelectAll));
    EXPECT_EQ(Selected(1016).size(), 5u);

    // Find: the filter of the list with the focus.
    List(1017)->setFocus();
    ASSERT_TRUE(choose(Cmd::EditFind));
    EXPECT_EQ(QApplication::focusWidget(), Filter(1017));
    // In a text field Select All and Delete work on its text; the moves are greyed.
    QTest::keyClicks(Filter(1017), QStringLiteral("xyz"));
    Filter(1017)->home(false);
    EXPECT_FALSE(choose(Cmd::MoveUp));
    ASSERT_TRUE(choose(Cmd::EditClear));
    EXPECT_EQ(Filter(1017)->text(), QStringLiteral("yz"));
    ASSERT_TRUE(choose(Cmd::EditSelectAll));
    EXPECT_EQ(Filter(1017)->selectedText(), QStringLiteral("yz"));

    // Delete on the favourite list removes the entry, after the question.
    Filter(1017)->clear();
    ClickRow(1017, 1);
    List(1017)->setFocus();
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    ASSERT_TRUE(choose(Cmd::EditClear));
    EXPECT_EQ(MemberNames(Doc(), 3), (std::vector<std::string>{"Sky One"}));

    // On "Satellite/Transponder": Delete deletes the satellite; the moves are greyed; Find goes to
    // "Group/Channel".
    auto* sheet = qobject_cast<QTabWidget*>(Page().parentWidget()->parentWidget());
    ASSERT_NE(sheet, nullptr);
    sheet->setCurrentIndex(0);
    auto* satellites = sheet->widget(0)->findChild<QTableWidget*>(QStringLiteral("ctl1003"));
    ASSERT_NE(satellites, nullptr);
    QTest::mouseClick(satellites->viewport(), Qt::LeftButton, {},
                      satellites->visualRect(satellites->model()->index(2, 0)).center());
    satellites->setFocus();
    EXPECT_FALSE(choose(Cmd::MoveDown));
    // Select All takes every satellite, as the list takes many rows; a click takes one again.
    ASSERT_TRUE(choose(Cmd::EditSelectAll));
    EXPECT_EQ(satellites->selectionModel()->selectedRows().size(), satellites->rowCount());
    QTest::mouseClick(satellites->viewport(), Qt::LeftButton, {},
                      satellites->visualRect(satellites->model()->index(2, 0)).center());
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    const int satellitesBefore = Doc().db.settings.satelliteCount;
    ASSERT_TRUE(choose(Cmd::EditClear));
    EXPECT_EQ(Doc().db.settings.satelliteCount, satellitesBefore - 1);
    ASSERT_TRUE(choose(Cmd::EditFind));
    EXPECT_EQ(sheet->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Filter(1016));

    // Save As has its key.
    gui::FileDialog::Reset();
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(gui::FileDialog::ShownCount(), 1);
}

TEST_F(ListWork, KeysRenameAndShow)
{
    Load(Rename);
    ClickRow(1016, 1);
    // F2: the shown service's name, ready to be typed over.
    Key(1016, Qt::Key_F2);
    ASSERT_EQ(QApplication::focusWidget(), Edit(1005));
    EXPECT_EQ(Edit(1005)->selectedText(), QStringLiteral("BSKYB"));

    // Enter on one of several selected rows shows its service, alone selected.
    ClickWith(1016, 3, Qt::ControlModifier);
    ASSERT_EQ(Selected(1016), (std::vector<int>{1, 3}));
    Key(1016, Qt::Key_Return);
    EXPECT_EQ(Selected(1016), (std::vector<int>{3}));
    EXPECT_EQ(Edit(1005)->text(), QStringLiteral("Sat 19.2°E"));

    // F2 on the favourite group's list opens the Name dialog for the group.
    DialogRunner::SetNextDriver(
        [](QDialog& dialog)
        {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("ctl1005"));
            ASSERT_NE(name, nullptr);
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("Sport"));
            QTest::keyClick(name, Qt::Key_Return);
        });
    Combo(1018)->setFocus();
    QTest::keyClick(Combo(1018), Qt::Key_F2);
    EXPECT_EQ(GroupName(Doc(), 3), "Sport");
}

} // namespace
} // namespace velmor2::test
