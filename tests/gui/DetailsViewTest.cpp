// The details view of the "Group/Channel" page: both lists as tables with columns. The same rows
// as the list view for every list and filter, the view's choice and its columns kept, a header
// sort that leaves the list's order and "Sort" that takes the order shown as one step, drops
// between the lists in both views, cells edited in place with the checks of the "Program Info"
// dialog, and "Move to Transponder...". Mouse events go through the window, as the user's do.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include "app/CSheet.h"
#include "database/model/NameCodec.h"
#include "framework/AppSettings.h"
#include "framework/CommandIds.h"
#include "framework/DialogRunner.h"
#include "framework/MessageBox.h"
#include "pages/CMoveToTransponderDlg.h"
#include "pages/CPage2.h"
#include "pages/CProgramInfoDlg.h"
#include "pages/ServiceTableModel.h"
#include "tests/edit/EditFixture.h"
#include "tests/gui/Page2Fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace velmor2::test
{
namespace
{

using gui::DialogRunner;
using gui::MessageBox;
using Column = gui::ServiceTableModel::Column;
using Names = std::vector<std::string>;

class DetailsView : public Page2Test
{
  protected:
    [[nodiscard]] QTableView* Table(int list) const
    {
        return Page().findChild<QTableView*>(QStringLiteral("table%1").arg(list));
    }
    [[nodiscard]] QAbstractItemView* Shown(int list) const
    {
        return Page().DetailsShown() ? static_cast<QAbstractItemView*>(Table(list))
                                     : static_cast<QAbstractItemView*>(List(list));
    }
    // The names of the rows that show, in the order they show: the list's "[A]" as "A".
    [[nodiscard]] QStringList ShownNames(int list) const
    {
        QStringList names;
        QAbstractItemView* view = Shown(list);
        for (int r = 0; r < view->model()->rowCount(); ++r)
        {
            if (Page().DetailsShown() ? Table(list)->isRowHidden(r) : List(list)->isRowHidden(r))
                continue;
            QString text =
                view->model()->index(r, Page().DetailsShown() ? Column::kName : 0).data().toString();
            if (!Page().DetailsShown())
                text = text.mid(1, text.size() - 2);
            names.append(text);
        }
        return names;
    }
    [[nodiscard]] QString Cell(int list, int viewRow, int column) const
    {
        return Table(list)->model()->index(viewRow, column).data().toString();
    }
    [[nodiscard]] QPoint CellPoint(int list, int viewRow, int column = Column::kName) const
    {
        return Table(list)->visualRect(Table(list)->model()->index(viewRow, column)).center();
    }
    // Row `row` of the view showing (the list's row or the table's, as shown).
    [[nodiscard]] QPoint RowPoint(int list, int row) const
    {
        QAbstractItemView* view = Shown(list);
        return view->visualRect(view->model()->index(row, Page().DetailsShown() ? Column::kName : 0))
            .center();
    }
    void Click(int list, int row, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::mouseClick(Shown(list)->viewport(), Qt::LeftButton, modifiers, RowPoint(list, row));
    }
    // Presses on row `row` of list `from`, drags to `to` of list `onto` and releases there.
    void Drag(int from, int row, int onto, QPoint to) const
    {
        QWidget* source = Shown(from)->viewport();
        const QPoint start = RowPoint(from, row);
        QTest::mousePress(source, Qt::LeftButton, {}, start);
        QTest::mouseMove(source, start + QPoint(QApplication::startDragDistance() + 2, 0));
        ASSERT_TRUE(Page().Dragging());
        QWidget* target = Shown(onto)->viewport();
        QTest::mouseMove(target, to);
        QTest::mouseRelease(target, Qt::LeftButton, {}, to);
        ASSERT_FALSE(Page().Dragging());
    }
    [[nodiscard]] QPoint BelowTheRows(int list) const
    {
        QAbstractItemView* view = Shown(list);
        return {20, view->viewport()->height() - 4};
    }
    [[nodiscard]] QString Status() const
    {
        return qobject_cast<QMainWindow*>(Page().window())->statusBar()->currentMessage();
    }
    // The editor open on a cell, once F2 or a double click opened it.
    [[nodiscard]] QWidget* CellEditor() const
    {
        return Page().findChild<QWidget*>(QStringLiteral("cellEditor"));
    }
    [[nodiscard]] std::vector<std::uint8_t> Image() const { return Doc().EncodeImage(); }
    // An editor commits what was typed once the event loop runs, and the page takes it on the
    // turn after.
    static void Settle()
    {
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    }
};

// --- The same rows, whichever view shows them ------------------------------------------------

TEST_F(DetailsView, ShowsTheSameRowsInTheSameOrderForEveryListAndFilter)
{
    struct Case
    {
        const char* what;
        int list;      // 1016 or 1017
        int entry;     // of combo 1053 (1016) or 1018 (1017)
        QString typed; // into the list's find field
        int satellite; // entry of the satellite filter (1016)
        int scramble;  // entry of the scrambled filter (1016)
        bool noFavourite;
    };
    const Case cases[] = {
        {"TV list", 1016, 0, {}, 0, 0, false},
        {"radio list", 1016, 1, {}, 0, 0, false},
        {"first favourite group", 1017, 0, {}, 0, 0, false},
        {"second favourite group", 1017, 1, {}, 0, 0, false},
        {"TV list found by name", 1016, 0, QStringLiteral("d"), 0, 0, false},
        {"TV list on Hotbird", 1016, 0, {}, 2, 0, false},
        {"TV list scrambled only", 1016, 0, {}, 0, 2, false},
        {"TV list free-to-air on Astra", 1016, 0, {}, 1, 1, false},
        {"TV list in no favourite group", 1016, 0, {}, 0, 0, true},
        {"favourites found by name", 1017, 0, QStringLiteral("b"), 0, 0, false},
        {"nothing found", 1016, 0, QStringLiteral("zz"), 0, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Load(
            [](CVelmor2Doc& doc)
            {
                // B and D scrambled; only A, B and D in a favourite group.
                for (const int v : {1, 3})
                    SetBits(doc.db.services[static_cast<std::size_t>(v)].flags, SvcFlags::scramble,
                            kScrambled);
                PutGroup(doc, 3, "Fav1", {3, 0, 1});
            });
        Choose(c.list == 1016 ? 1053 : 1018, c.entry);
        auto* filter = Page().findChild<QLineEdit*>(QStringLiteral("filter%1").arg(c.list));
        QTest::keyClicks(filter, c.typed);
        if (c.list == 1016)
        {
            Page().findChild<QComboBox*>(QStringLiteral("satelliteFilter"))->setCurrentIndex(c.satellite);
            Page().findChild<QComboBox*>(QStringLiteral("scrambleFilter"))->setCurrentIndex(c.scramble);
            Page().findChild<QCheckBox*>(QStringLiteral("noFavouriteFilter"))->setChecked(c.noFavourite);
        }
        const QStringList asList = ShownNames(c.list);
        const QString count = Page().findChild<QLabel*>(QStringLiteral("count%1").arg(c.list))->text();
        // The last row that shows selected: the other view takes the selection along.
        const int shown = Page().ShownRows(c.list == 1016 ? 0 : 1);
        int last = List(c.list)->count() - 1;
        while (last >= 0 && List(c.list)->isRowHidden(last))
            --last;
        if (last >= 0)
            Click(c.list, last);
        const std::vector<int> selected = Page().SelectedRows(c.list == 1016 ? 0 : 1);

        Page().ChooseDetails(true);
        ASSERT_TRUE(Table(c.list)->isVisible());
        EXPECT_FALSE(List(c.list)->isVisible());
        EXPECT_EQ(ShownNames(c.list), asList);
        EXPECT_EQ(Page().findChild<QLabel*>(QStringLiteral("count%1").arg(c.list))->text(), count);
        EXPECT_EQ(Page().SelectedRows(c.list == 1016 ? 0 : 1), selected);
        // A selected row is one row, whatever its columns.
        EXPECT_EQ(Page().ShownRows(c.list == 1016 ? 0 : 1), shown);

        Page().ChooseDetails(false);
        EXPECT_EQ(ShownNames(c.list), asList);
        EXPECT_EQ(Page().SelectedRows(c.list == 1016 ? 0 : 1), selected);
        TearDown();
        SetUp();
    }
}

TEST_F(DetailsView, TheColumnsShowWhatTheServiceHolds)
{
    Load(
        [](CVelmor2Doc& doc)
        {
            auto& c = doc.db.services[2];
            c.videoPid = 301;
            c.audioPids[0] = 302;
            SetBits(c.flags, SvcFlags::serviceType, kServiceTypeTv);
            SetBits(c.flags, SvcFlags::scramble, kScrambled);
            SetBits(c.flags, SvcFlags::locked, 1);
            SetBits(c.flags, SvcFlags::ageLimit, 12);
            doc.db.transponders[2].symbolRate = 27500;
            SetBits(doc.db.transponders[2].flags, TpFlags::polarisation, 1);
        });
    Page().ChooseDetails(true);
    QStringList row;
    for (int column = 0; column < Column::kColumns; ++column)
        row.append(Cell(1016, 2, column));
    EXPECT_EQ(row, (QStringList{"3", "C", "Hotbird", "12500 H", "27500", "1002", "301", "302", "TV", "", "",
                                "12", "Fav1, Fav2"}));
    const QModelIndex scrambled = Table(1016)->model()->index(2, Column::kScrambled);
    EXPECT_EQ(scrambled.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(scrambled.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Yes"));
    EXPECT_EQ(Table(1016)->model()->index(1, Column::kLocked).data(Qt::CheckStateRole).toInt(),
              Qt::Unchecked);
    // The channel number is the row's place in the favourite group too.
    EXPECT_EQ(Cell(1017, 2, Column::kNumber), QStringLiteral("3"));
    EXPECT_EQ(Cell(1017, 2, Column::kName), QStringLiteral("C"));

    // "- >" adds B to "Fav2": the TV table names the group beside B at once.
    Choose(1018, 1);
    Click(1016, 1);
    QTest::mouseClick(Button(1019), Qt::LeftButton);
    EXPECT_EQ(Cell(1016, 1, Column::kFavourites), QStringLiteral("Fav1, Fav2"));
}

// --- The choice of view and the columns, kept --------------------------------------------------

TEST_F(DetailsView, TheChoiceAndTheColumnsAreKept)
{
    Load();
    QAction* command = Command(gui::Cmd::ViewDetails);
    ASSERT_NE(command, nullptr);
    EXPECT_FALSE(command->isChecked());
    EXPECT_FALSE(Page().DetailsShown());
    // The toggle above the lists and View > Details are one choice.
    QTest::mouseClick(Page().findChild<QToolButton*>(QStringLiteral("detailsView")), Qt::LeftButton);
    EXPECT_TRUE(Page().DetailsShown());
    EXPECT_TRUE(command->isChecked());
    command->trigger();
    EXPECT_FALSE(Page().DetailsShown());
    command->trigger();
    EXPECT_TRUE(Page().DetailsShown());

    // Hidden, moved and sized columns.
    QHeaderView* header = Table(1017)->horizontalHeader();
    header->setSectionHidden(Column::kSymbolRate, true);
    header->moveSection(header->visualIndex(Column::kServiceId), 0);
    header->resizeSection(Column::kSatellite, 123);
    // The settings take them after a moment; a new database shows the same.
    QTest::qWait(600);
    Doc().RefreshAfterLoad();
    Sheets().value(0)->SetActivePage(1);
    Settle();
    CPage2& again = Sheets().value(0)->Page2();
    EXPECT_TRUE(again.DetailsShown());
    header = again.findChild<QTableView*>(QStringLiteral("table1017"))->horizontalHeader();
    EXPECT_TRUE(header->isSectionHidden(Column::kSymbolRate));
    EXPECT_EQ(header->visualIndex(Column::kServiceId), 0);
    EXPECT_EQ(header->sectionSize(Column::kSatellite), 123);
    // The other list keeps its own columns.
    EXPECT_FALSE(again.findChild<QTableView*>(QStringLiteral("table1016"))
                     ->horizontalHeader()
                     ->isSectionHidden(Column::kSymbolRate));
    EXPECT_TRUE(gui::OpenSettings()->value(QString::fromLatin1(gui::kDetailsViewKey)).toBool());
}

// The header's menu shows and hides the columns; the name always shows.
TEST_F(DetailsView, TheHeaderMenuShowsAndHidesColumns)
{
    Load();
    Page().ChooseDetails(true);
    QHeaderView* header = Table(1016)->horizontalHeader();
    QStringList entries;
    QTimer::singleShot(0, header,
                       [&entries]
                       {
                           auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                           ASSERT_NE(menu, nullptr);
                           for (QAction* action : menu->actions())
                               entries.append(action->text() + (action->isEnabled() ? "" : " (fixed)"));
                           // Hide the satellite.
                           menu->actions().at(Column::kSatellite)->trigger();
                           menu->close();
                       });
    emit header->customContextMenuRequested({5, 5});
    EXPECT_EQ(entries.size(), Column::kColumns);
    EXPECT_EQ(entries.value(Column::kName), QStringLiteral("Name (fixed)"));
    EXPECT_TRUE(header->isSectionHidden(Column::kSatellite));
    // A row's place on the screen is still its first column showing: the number.
    EXPECT_TRUE(Table(1016)->visualRect(Table(1016)->model()->index(0, Column::kNumber)).isValid());
}

// --- Sorting the view, and taking the order shown ----------------------------------------------

TEST_F(DetailsView, AHeaderSortsTheViewOnlyAndSortAppliesItAsOneStep)
{
    Load(
        [](CVelmor2Doc& doc)
        {
            const char* const names[] = {"Delta", "alpha", "Echo", "Bravo", "charlie"};
            for (int v = 0; v < 5; ++v)
                StoreName(doc.db.services[static_cast<std::size_t>(v)].name, names[v]);
        });
    const std::vector<std::uint8_t> original = Image();
    Page().ChooseDetails(true);
    QHeaderView* header = Table(1016)->horizontalHeader();
    auto clickHeader = [header](int column)
    {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          {header->sectionViewportPosition(column) + 5, header->height() / 2});
    };
    auto* sort = Page().findChild<QPushButton*>(QStringLiteral("sortAsShown1016"));
    ASSERT_NE(sort, nullptr);
    EXPECT_TRUE(sort->isVisible());
    EXPECT_FALSE(sort->isEnabled());

    // Up, down, and back to the list's order; the group never changes.
    clickHeader(Column::kName);
    EXPECT_EQ(ShownNames(1016), (QStringList{"alpha", "Bravo", "charlie", "Delta", "Echo"}));
    EXPECT_EQ(header->sortIndicatorSection(), Column::kName);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_TRUE(sort->isEnabled());
    clickHeader(Column::kName);
    EXPECT_EQ(ShownNames(1016), (QStringList{"Echo", "Delta", "charlie", "Bravo", "alpha"}));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // The channel numbers stay the rows' places in the list.
    EXPECT_EQ(Cell(1016, 0, Column::kNumber), QStringLiteral("3"));
    clickHeader(Column::kName);
    EXPECT_EQ(ShownNames(1016), (QStringList{"Delta", "alpha", "Echo", "Bravo", "charlie"}));
    EXPECT_EQ(header->sortIndicatorSection(), -1);
    EXPECT_FALSE(sort->isEnabled());
    EXPECT_EQ(Image(), original);
    EXPECT_EQ(Doc().History().Size(), 0u);

    // Sorted, the moves are off, by keys, the menu and dragging, and each says why.
    clickHeader(Column::kName);
    Click(1016, 1); // Bravo, row 3 of the list
    Table(1016)->setFocus();
    QTest::keyClick(Table(1016), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Image(), original);
    EXPECT_TRUE(Status().contains(QStringLiteral("sorted by Name"))) << Status().toStdString();
    Page().ListAction(0, CPage2::kMoveToTop)->trigger();
    EXPECT_EQ(Image(), original);
    Qt::CursorShape pointer = Qt::BitmapCursor;
    {
        QWidget* viewport = Table(1016)->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, CellPoint(1016, 1));
        QTest::mouseMove(viewport, CellPoint(1016, 1) + QPoint(QApplication::startDragDistance() + 2, 0));
        QTest::mouseMove(viewport, CellPoint(1016, 3));
        pointer = QGuiApplication::overrideCursor() != nullptr ? QGuiApplication::overrideCursor()->shape()
                                                               : Qt::BitmapCursor;
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, CellPoint(1016, 3));
    }
    EXPECT_EQ(pointer, Qt::ForbiddenCursor);
    EXPECT_EQ(Image(), original);

    // "Sort" takes the order shown, as one step; the same service stays selected.
    QTest::mouseClick(sort, Qt::LeftButton);
    EXPECT_EQ(MemberNames(Doc(), 0), (Names{"alpha", "Bravo", "charlie", "Delta", "Echo"}));
    EXPECT_EQ(header->sortIndicatorSection(), -1);
    EXPECT_FALSE(sort->isEnabled());
    EXPECT_EQ(ShownNames(1016), (QStringList{"alpha", "Bravo", "charlie", "Delta", "Echo"}));
    EXPECT_EQ(Page().SelectedRows(0), std::vector<int>{1});
    EXPECT_EQ(Edit(1005)->text(), QStringLiteral("Bravo"));
    EXPECT_EQ(Doc().History().Size(), 1u);
    EXPECT_EQ(Command(gui::Cmd::EditUndo)->text(), QStringLiteral("&Undo Sort"));
    // The word on why moves were off goes with the sort.
    EXPECT_FALSE(Status().contains(QStringLiteral("moves are off"))) << Status().toStdString();
    // Now the moves work again.
    Table(1016)->setFocus();
    QTest::keyClick(Table(1016), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(MemberNames(Doc(), 0), (Names{"alpha", "charlie", "Bravo", "Delta", "Echo"}));

    // Undone, the file is as it was.
    Command(gui::Cmd::EditUndo)->trigger();
    Command(gui::Cmd::EditUndo)->trigger();
    EXPECT_EQ(Image(), original);
    EXPECT_FALSE(Doc().IsModified());

    // "Sort" > "As Shown" in the context menu does the same. Up by the channel number is the
    // list's order itself; down is another.
    clickHeader(Column::kNumber);
    EXPECT_FALSE(sort->isEnabled());
    clickHeader(Column::kNumber);
    EXPECT_TRUE(sort->isEnabled());
    Page().ListAction(0, CPage2::kSortAsShown)->trigger();
    EXPECT_EQ(Members(Doc(), 0), (std::vector<int>{4, 3, 2, 1, 0}));
}

// --- Dropping between the lists, in both views ---------------------------------------------------

TEST_F(DetailsView, RowsDroppedOntoTheFavouritesAreAddedThereAndBackLeaveTheGroup)
{
    struct Case
    {
        const char* what;
        bool details;
        int onto; // row of "Fav2" [C A]; -1 below the rows
        Names members;
    };
    // B and E dragged from the TV list; C is listed already, so it would be skipped.
    const Case cases[] = {
        {"list view, onto the first row", false, 0, {"B", "E", "C", "A"}},
        {"list view, onto the second row", false, 1, {"C", "B", "E", "A"}},
        {"list view, below the rows", false, -1, {"C", "A", "B", "E"}},
        {"details view, onto the second row", true, 1, {"C", "B", "E", "A"}},
        {"details view, below the rows", true, -1, {"C", "A", "B", "E"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Load([](CVelmor2Doc& doc) { PutGroup(doc, 4, "Fav2", {2, 0}); });
        Page().ChooseDetails(c.details);
        Choose(1018, 1);
        const std::vector<std::uint8_t> before = Image();
        Click(1016, 1);
        Click(1016, 4, Qt::ControlModifier);
        Click(1016, 2, Qt::ControlModifier); // C, already in "Fav2"
        ASSERT_EQ(Page().SelectedRows(0), (std::vector<int>{1, 2, 4}));
        Drag(1016, 1, 1017, c.onto < 0 ? BelowTheRows(1017) : RowPoint(1017, c.onto));
        EXPECT_EQ(MemberNames(Doc(), 4), c.members);
        EXPECT_EQ(Doc().History().Size(), 1u);
        EXPECT_EQ(Command(gui::Cmd::EditUndo)->text(), QStringLiteral("&Undo Add to Favourites"));
        EXPECT_TRUE(Status().contains(QStringLiteral("Added 2 programs"))) << Status().toStdString();
        EXPECT_TRUE(Status().contains(QStringLiteral("skipped 1 already in it"))) << Status().toStdString();
        // The TV list stays as it was.
        EXPECT_EQ(MemberNames(Doc(), 0), (Names{"A", "B", "C", "D", "E"}));

        // Back from the favourites onto the TV list: they leave the group, and stay services.
        const std::vector<std::uint8_t> added = Image();
        const auto& members = c.members;
        const int b = static_cast<int>(std::find(members.begin(), members.end(), "B") - members.begin());
        const int a = static_cast<int>(std::find(members.begin(), members.end(), "A") - members.begin());
        Click(1017, b);
        Click(1017, a, Qt::ControlModifier);
        Drag(1017, b, 1016, RowPoint(1016, 3));
        Names left;
        for (const std::string& name : members)
            if (name != "A" && name != "B")
                left.push_back(name);
        EXPECT_EQ(MemberNames(Doc(), 4), left);
        EXPECT_EQ(Doc().db.settings.serviceCount, 7);
        EXPECT_EQ(Doc().History().Size(), 2u);
        EXPECT_EQ(Command(gui::Cmd::EditUndo)->text(), QStringLiteral("&Undo Remove from Favourites"));

        // Each drop is one step of Undo.
        Command(gui::Cmd::EditUndo)->trigger();
        EXPECT_EQ(Image(), added);
        Command(gui::Cmd::EditUndo)->trigger();
        EXPECT_EQ(Image(), before);
        TearDown();
        SetUp();
    }
}

TEST_F(DetailsView, ADropWithoutAPlaceGoesToTheEndOrIsRefusedWithAWord)
{
    // Onto a favourite view sorted by a column the rows go at the end: a place there means nothing.
    Load([](CVelmor2Doc& doc) { PutGroup(doc, 4, "Fav2", {2, 0}); });
    Page().ChooseDetails(true);
    Choose(1018, 1);
    QHeaderView* header = Table(1017)->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      {header->sectionViewportPosition(Column::kName) + 5, header->height() / 2});
    Click(1016, 3);
    Drag(1016, 3, 1017, RowPoint(1017, 0));
    EXPECT_EQ(MemberNames(Doc(), 4), (Names{"C", "A", "D"}));
    EXPECT_EQ(ShownNames(1017), (QStringList{"A", "C", "D"}));

    // With no favourite group the other list takes nothing, and says why.
    TearDown();
    SetUp();
    Load([](CVelmor2Doc& doc) { doc.db.settings.groupCount = 3; });
    Page().ChooseDetails(false);
    Click(1016, 0);
    QWidget* source = List(1016)->viewport();
    QTest::mousePress(source, Qt::LeftButton, {}, RowPoint(1016, 0));
    QTest::mouseMove(source, RowPoint(1016, 0) + QPoint(QApplication::startDragDistance() + 2, 0));
    QTest::mouseMove(List(1017)->viewport(), {20, 20});
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(Status(), CPage2::kNoFavouriteGroupMessage);
    QTest::mouseRelease(List(1017)->viewport(), Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(Doc().History().Size(), 0u);
}

TEST_F(DetailsView, TheDragImageSaysHowManyRowsGo)
{
    for (const bool details : {false, true})
    {
        SCOPED_TRACE(details ? "details view" : "list view");
        Load();
        Page().ChooseDetails(details);
        Click(1016, 0);
        QWidget* viewport = Shown(1016)->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, RowPoint(1016, 0));
        QTest::mouseMove(viewport, RowPoint(1016, 0) + QPoint(QApplication::startDragDistance() + 2, 0));
        const QSize one = Page().findChild<QLabel*>(QStringLiteral("dragImage"))->size();
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, RowPoint(1016, 0));

        Click(1016, 2, Qt::ControlModifier);
        Click(1016, 3, Qt::ControlModifier);
        QTest::mousePress(viewport, Qt::LeftButton, {}, RowPoint(1016, 2));
        QTest::mouseMove(viewport, RowPoint(1016, 2) + QPoint(QApplication::startDragDistance() + 2, 0));
        auto* image = Page().findChild<QLabel*>(QStringLiteral("dragImage"));
        ASSERT_NE(image, nullptr);
        // A line of its own below the row: "3 programs".
        EXPECT_GT(image->height(), one.height());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, RowPoint(1016, 2));
        TearDown();
        SetUp();
    }
}

// --- Editing in place ----------------------------------------------------------------------------

// What "Program Info" does with the same text in the same field: accepted with the value it hands
// on, or refused with its message.
struct DialogAnswer
{
    bool accepted = false;
    std::uint32_t value = 0;
    QString message;
};

DialogAnswer ProgramInfoWith(CVelmor2Doc& doc, int field, const QString& text)
{
    DialogAnswer answer;
    CProgramInfoDlg dialog(doc);
    dialog.PrepareForAdd();
    DialogRunner::SetNextDriver(
        [&](QDialog& d)
        {
            auto* edit = d.findChild<QLineEdit*>(gui::ControlName(field));
            edit->setText(text);
            MessageBox::ClearShown();
            d.findChild<QPushButton*>(gui::ControlName(gui::Ctl::IdOk))->click();
            answer.message = MessageBox::Shown().value(0);
        });
    answer.accepted = dialog.DoModal() == QDialog::Accepted;
    const NewService values = dialog.Values();
    answer.value = field == 1060 ? values.videoPid : field == 1061 ? values.audioPid : values.serviceId;
    return answer;
}

TEST_F(DetailsView, ANumberEditedInPlaceIsTakenOrRefusedAsProgramInfoWould)
{
    struct Case
    {
        const char* what;
        int column;
        int dialogField;
        QString typed;
    };
    const Case cases[] = {
        {"a video PID", Column::kVideoPid, 1060, QStringLiteral("512")},
        {"a video PID past 16 bits keeps its low 16", Column::kVideoPid, 1060, QStringLiteral("70000")},
        {"an empty audio PID", Column::kAudioPid, 1061, QString()},
        {"a service ID past 32 bits", Column::kServiceId, 1063, QStringLiteral("99999999999")},
        {"a service ID of 0", Column::kServiceId, 1063, QStringLiteral("0")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Load();
        const DialogAnswer dialog = ProgramInfoWith(Doc(), c.dialogField, c.typed);
        // The dialog closed, the window takes the keys again.
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        Page().ChooseDetails(true);
        Click(1016, 1);
        Table(1016)->setCurrentIndex(Table(1016)->model()->index(1, c.column));
        const QString before = Cell(1016, 1, c.column);
        QTest::keyClick(Table(1016), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(CellEditor());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), before);
        editor->selectAll();
        editor->del();
        QTest::keyClicks(editor, c.typed);
        MessageBox::ClearShown();
        QTest::keyClick(editor, Qt::Key_Return);
        Settle();
        if (dialog.accepted)
        {
            EXPECT_EQ(Cell(1016, 1, c.column), QString::number(dialog.value & 0xFFFFu));
            EXPECT_EQ(MessageBox::Shown(), QStringList());
            EXPECT_EQ(Doc().History().Size(), before == QString::number(dialog.value & 0xFFFFu) ? 0u : 1u);
        }
        else
        {
            EXPECT_EQ(Cell(1016, 1, c.column), before);
            EXPECT_EQ(MessageBox::Shown(), QStringList{dialog.message});
            EXPECT_EQ(Doc().History().Size(), 0u);
        }
        // The "Info." box shows what is stored.
        EXPECT_EQ(Page().ShownService(), 1);
        TearDown();
        SetUp();
    }
}

TEST_F(DetailsView, EveryOtherEditInPlaceIsOneStepAndTheInfoBoxFollows)
{
    struct Case
    {
        const char* what;
        int column;
        std::function<void(QTableView*, QWidget* editor)> edit;
        std::function<void(const CVelmor2Doc&)> check;
    };
    auto field = [](const CVelmor2Doc& doc, BitGroup group)
    { return GetBits(doc.db.services[1].flags, group); };
    const Case cases[] = {
        {"the name, no longer than a service name holds", Column::kName,
         [](QTableView*, QWidget* editor)
         {
             auto* line = qobject_cast<QLineEdit*>(editor);
             line->selectAll();
             QTest::keyClicks(line, QStringLiteral("A name far too long for the field"));
             QTest::keyClick(line, Qt::Key_Return);
         },
         [](const CVelmor2Doc& doc) { EXPECT_EQ(NameBytes(doc.db.services[1].name), "A name far too l"); }},
        {"the age limit from its list", Column::kAgeLimit,
         [](QTableView*, QWidget* editor)
         {
             auto* box = qobject_cast<QComboBox*>(editor);
             box->setCurrentIndex(18);
             QTest::keyClick(box, Qt::Key_Return);
         },
         [field](const CVelmor2Doc& doc) { EXPECT_EQ(field(doc, SvcFlags::ageLimit), 18u); }},
        {"scrambled, turned over by F2",
         Column::kScrambled,
         {},
         [field](const CVelmor2Doc& doc) { EXPECT_EQ(field(doc, SvcFlags::scramble), kScrambled); }},
        {"locked, turned over by a double click", Column::kLocked,
         [](QTableView* table, QWidget*)
         {
             const QRect cell = table->visualRect(table->model()->index(1, Column::kLocked));
             // A real double click: a click, then the second press that Qt delivers as a double
             // click (QTest's double click alone sends the press first in some builds only).
             QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
             QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
         },
         [field](const CVelmor2Doc& doc) { EXPECT_EQ(field(doc, SvcFlags::locked), 1u); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Load();
        Page().ChooseDetails(true);
        const std::vector<std::uint8_t> before = Image();
        Click(1016, 1);
        Table(1016)->setCurrentIndex(Table(1016)->model()->index(1, c.column));
        if (c.column != Column::kLocked)
            QTest::keyClick(Table(1016), Qt::Key_F2);
        if (c.edit)
            c.edit(Table(1016), CellEditor());
        Settle();
        c.check(Doc());
        EXPECT_EQ(Doc().History().Size(), 1u);
        EXPECT_EQ(Command(gui::Cmd::EditUndo)->text(), QStringLiteral("&Undo Update Program"));
        EXPECT_TRUE(Doc().IsModified());
        // The "Info." box shows it, and has nothing unstored.
        EXPECT_FALSE(Page().HasUnstoredFields());
        EXPECT_EQ(Page().findChild<QCheckBox*>(gui::ControlName(1023))->isChecked(),
                  c.column == Column::kScrambled);
        Command(gui::Cmd::EditUndo)->trigger();
        EXPECT_EQ(Image(), before);
        TearDown();
        SetUp();
    }
}

TEST_F(DetailsView, ATypeChangedInPlaceTakesTheServiceToItsList)
{
    Load([](CVelmor2Doc& doc) { SetBits(doc.db.services[1].flags, SvcFlags::serviceType, kServiceTypeTv); });
    Page().ChooseDetails(true);
    const std::vector<std::uint8_t> before = Image();
    Click(1016, 1);
    Table(1016)->setCurrentIndex(Table(1016)->model()->index(1, Column::kType));
    QTest::keyClick(Table(1016), Qt::Key_F2);
    auto* box = qobject_cast<QComboBox*>(CellEditor());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText(), QStringLiteral("TV"));
    box->setCurrentIndex(static_cast<int>(kServiceTypeRadio));
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
    EXPECT_EQ(MemberNames(Doc(), 0), (Names{"A", "C", "D", "E"}));
    EXPECT_EQ(MemberNames(Doc(), 1), (Names{"R1", "R2", "B"}));
    EXPECT_EQ(ShownNames(1016), (QStringList{"A", "C", "D", "E"}));
    EXPECT_EQ(Doc().History().Size(), 1u);
    EXPECT_EQ(Command(gui::Cmd::EditUndo)->text(), QStringLiteral("&Undo Change Type"));
    Command(gui::Cmd::EditUndo)->trigger();
    EXPECT_EQ(Image(), before);
}

// A cell edited while "Info." holds unstored fields of that service: the page asks first, and
// staying keeps both.
TEST_F(DetailsView, AnEditInPlaceSettlesTheInfoBoxFirst)
{
    Load();
    Page().ChooseDetails(true);
    Click(1016, 1);
    Edit(1028)->selectAll();
    QTest::keyClicks(Edit(1028), QStringLiteral("777"));
    ASSERT_TRUE(Page().HasUnstoredFields());
    Table(1016)->setFocus();
    Table(1016)->setCurrentIndex(Table(1016)->model()->index(1, Column::kLocked));
    MessageBox::ClearShown();
    MessageBox::SetNextAnswer(QMessageBox::Cancel);
    QTest::keyClick(Table(1016), Qt::Key_F2);
    Settle();
    EXPECT_EQ(MessageBox::Shown().size(), 1);
    EXPECT_EQ(GetBits(Doc().db.services[1].flags, SvcFlags::locked), 0u);
    EXPECT_EQ(Doc().History().Size(), 0u);
    EXPECT_EQ(Edit(1028)->text(), QStringLiteral("777"));
}

// --- Move to Transponder -------------------------------------------------------------------------

TEST_F(DetailsView, MoveToTransponderTakesTheSelectedProgramsAsOneStep)
{
    Load();
    Page().ChooseDetails(true);
    const std::vector<std::uint8_t> before = Image();
    // A (on transponder 0, Hotbird) and C (2, Hotbird) onto Astra's transponder 1.
    Click(1016, 0);
    Click(1016, 2, Qt::ControlModifier);
    QStringList offered;
    DialogRunner::SetNextDriver(
        [&offered](QDialog& d)
        {
            auto& dialog = static_cast<CMoveToTransponderDlg&>(d);
            // The first program's satellite and transponder come first.
            EXPECT_EQ(dialog.Satellites()->currentText(), QStringLiteral("Hotbird"));
            EXPECT_EQ(dialog.Transponders()->currentRow(), 0);
            dialog.Satellites()->setCurrentIndex(0);
            emit dialog.Satellites()->activated(0);
            for (int r = 0; r < dialog.Transponders()->count(); ++r)
                offered.append(dialog.Transponders()->item(r)->text());
            dialog.Transponders()->setCurrentRow(0);
            d.findChild<QPushButton*>(gui::ControlName(gui::Ctl::IdOk))->click();
        });
    Page().ListAction(0, CPage2::kMoveToTransponder)->trigger();
    EXPECT_EQ(offered, QStringList{QStringLiteral("Freq : 12000 Mhz, Sym : 0, Polor : Ver")});
    EXPECT_EQ(TransponderOf(Doc(), 0), 1);
    EXPECT_EQ(TransponderOf(Doc(), 2), 1);
    EXPECT_EQ(Cell(1016, 0, Column::kSatellite), QStringLiteral("Astra"));
    EXPECT_EQ(Cell(1016, 2, Column::kFrequency), QStringLiteral("12000 V"));
    EXPECT_EQ(Status(), QStringLiteral("Moved 2 programs to 12000 V of Astra."));
    EXPECT_EQ(Doc().History().Size(), 1u);
    EXPECT_EQ(Command(gui::Cmd::EditUndo)->text(), QStringLiteral("&Undo Move to Transponder"));
    Command(gui::Cmd::EditUndo)->trigger();
    EXPECT_EQ(Image(), before);

    // Cancel moves nothing.
    Click(1016, 0);
    DialogRunner::SetNextDriver([](QDialog& d) { d.reject(); });
    Page().ListAction(0, CPage2::kMoveToTransponder)->trigger();
    EXPECT_EQ(Image(), before);
}

// --- The same keys, selection and menu in both views --------------------------------------------

TEST_F(DetailsView, KeysSelectionAndMenuWorkAsInTheListView)
{
    Load();
    Page().ChooseDetails(true);
    QTableView* table = Table(1016);
    table->setFocus();
    // Ctrl+A selects the rows, each counted once.
    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Page().SelectedRows(0), (std::vector<int>{0, 1, 2, 3, 4}));
    Click(1016, 1);
    Click(1016, 3, Qt::ShiftModifier);
    EXPECT_EQ(Page().SelectedRows(0), (std::vector<int>{1, 2, 3}));
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(MemberNames(Doc(), 0), (Names{"B", "C", "D", "A", "E"}));
    EXPECT_EQ(Page().SelectedRows(0), (std::vector<int>{0, 1, 2}));
    // Delete asks, then deletes them.
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(ServiceNames(Doc()), (Names{"A", "E", "R1", "R2"}));
    EXPECT_EQ(ShownNames(1016), (QStringList{"A", "E"}));
    // Enter shows the current row's service alone.
    Click(1016, 1);
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(Edit(1005)->text(), QStringLiteral("E"));

    // The menu holds the list view's entries and "Move to Transponder...", "Sort" > "As Shown".
    QStringList entries;
    QTimer::singleShot(0, table,
                       [&entries]
                       {
                           auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                           ASSERT_NE(menu, nullptr);
                           for (QAction* action : menu->actions())
                               if (!action->isSeparator())
                                   entries.append(action->text());
                           menu->close();
                       });
    emit table->customContextMenuRequested(CellPoint(1016, 0));
    EXPECT_EQ(entries, (QStringList{"Add Program", "Delete Program", "Rename Program",
                                    "Move to Transponder...", "Move Up", "Move Down", "Move to Top",
                                    "Move to Bottom", "Move to Position...", "Sort"}));
}

} // namespace
} // namespace velmor2::test
