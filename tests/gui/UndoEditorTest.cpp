// Edit > Undo and Redo in the running editor, on a copy of the demo database: a deleted satellite
// comes back with its transponders, services and favourite entries, shown and selected; an updated
// service gets its fields back; the modified flag follows the history; the menu names the step.
#include "app/CSheet.h"
#include "app/CVelmor2View.h"
#include "framework/CommandIds.h"
#include "framework/MessageBox.h"
#include "pages/CPage1.h"
#include "pages/CPage2.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/Programs.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include <functional>

namespace velmor2::test
{
namespace
{

namespace Cmd = gui::Cmd;
using gui::MessageBox;

// Each test calls StartWithDemo first, because Sheet, Page1 and Page2 follow pointers from the
// running frame. The Rows and Items helpers flatten widgets into string lists, so that one
// EXPECT_EQ compares a whole screen before and after a step.
class UndoInEditor : public EditorTest
{
  protected:
    void StartWithDemo()
    {
        // One test saves the document, so the editor is given a copy and the sample itself stays
        // as it is. NewAndOpenStartAnEmptyHistory opens the same path a second time.
        const QString path = PathOf(QStringLiteral("demo.ird"));
        // QFile::copy does not overwrite, so this also fails when the target already exists.
        ASSERT_TRUE(QFile::copy(QString::fromStdString(SourcePath("samples/demo.ird")), path));
        ASSERT_TRUE(Start({path}));
    }
    [[nodiscard]] CSheet& Sheet() const { return *Frame().View()->Sheet(); }
    [[nodiscard]] CPage1& Page1() const { return Sheet().Page1(); }
    [[nodiscard]] CPage2& Page2() const { return Sheet().Page2(); }

    // Gives one string per row, with the cells joined by '|'.
    static QStringList Rows(const QTableWidget* list)
    {
        QStringList rows;
        for (int r = 0; r < list->rowCount(); ++r)
        {
            QStringList cells;
            // A cell without an item counts as an empty text and keeps its place: "A", no item,
            // "C" becomes "A||C".
            for (int c = 0; c < list->columnCount(); ++c)
                cells << (list->item(r, c) != nullptr ? list->item(r, c)->text() : QString());
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    static QStringList Rows(const QListWidget* list)
    {
        QStringList rows;
        for (int r = 0; r < list->count(); ++r)
            rows << list->item(r)->text();
        return rows;
    }
    static QStringList Items(const QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }

    // Every list and combo of both pages, with each favourite group's members.
    QStringList Everything()
    {
        // The "/" entries mark where one list ends. Without them a row that moved from the end of
        // one list to the start of the next would compare equal.
        QStringList all;
        all << Rows(Control<QTableWidget>(Page1(), 1003)) << "/" << Rows(Control<QTableWidget>(Page1(), 1004))
            << "/" << Items(Control<QComboBox>(Page2(), 1053)) << "/"
            << Rows(Control<QListWidget>(Page2(), 1016)) << "/";
        auto* groups = Control<QComboBox>(Page2(), 1018);
        all << Items(groups);
        // The member list shows one group at a time, so each group is selected in turn and the
        // list read after it.
        for (int entry = 0; entry < groups->count(); ++entry)
        {
            groups->setCurrentIndex(entry);
            all << "/" << Rows(Control<QListWidget>(Page2(), 1017));
        }
        // Leaves the combo on its first entry, so that every call starts and ends alike. A group
        // chosen by a test before the call does not stay chosen.
        groups->setCurrentIndex(0);
        return all;
    }

    // Sends a real click instead of setting the current row, so the selection takes the user's
    // path. Item views take mouse events on their viewport, and visualRect is in the same
    // coordinates; the row must be scrolled into view.
    void ClickRow(QTableWidget* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }
    void ClickRow(QListWidget* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
};

TEST_F(UndoInEditor, DeletedSatelliteComesBackWithEverythingAndSelected)
{
    StartWithDemo();
    auto* satellites = Control<QTableWidget>(Page1(), 1003);
    ASSERT_EQ(satellites->rowCount(), 4);
    EXPECT_EQ(Command(Cmd::EditUndo)->text(), "&Undo");
    // Nothing has been done since loading, so the menu shows the bare name and both commands are
    // off.
    EXPECT_FALSE(Command(Cmd::EditUndo)->isEnabled());
    EXPECT_FALSE(Command(Cmd::EditRedo)->isEnabled());

    // Thor (satellite 3) owns transponders, services and a member of the favourites.
    ClickRow(satellites, 3);
    ASSERT_EQ(Page1().CurrentSatellite(), 3);
    // Taken after the click, so whatever follows the selection is captured with satellite 3
    // chosen.
    const QStringList before = Everything();
    // The answer must be set before trigger(), because the question comes up while the command
    // runs.
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Command(Cmd::DeleteSatellite)->trigger();
    ASSERT_EQ(satellites->rowCount(), 3);
    const QStringList deleted = Everything();
    // If the deletion changed nothing on screen, the comparisons after undo would prove nothing.
    ASSERT_NE(deleted, before);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Command(Cmd::EditUndo)->text(), "&Undo Delete Satellite");
    EXPECT_EQ(Command(Cmd::EditUndo)->toolTip(), "Undo Delete Satellite");

    satellites->setFocus();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Everything(), before);
    EXPECT_EQ(Page1().CurrentSatellite(), 3);
    EXPECT_EQ(satellites->currentRow(), 3);
    // In a table the current row and the selected items are separate states, so undo has to bring
    // back both.
    ASSERT_EQ(satellites->selectedItems().size(), 1);
    EXPECT_EQ(satellites->selectedItems().front()->row(), 3);
    EXPECT_FALSE(Doc().IsModified()) << "back to the state as loaded";
    EXPECT_EQ(Command(Cmd::EditRedo)->text(), "&Redo Delete Satellite");
    EXPECT_FALSE(Command(Cmd::EditUndo)->isEnabled());

    // Both redo keys take the step again.
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Everything(), deleted);
    EXPECT_TRUE(Doc().IsModified());
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Everything(), before);
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Everything(), deleted);

    // Undone to the state as loaded, closing asks nothing.
    Press(Qt::Key_Backspace, Qt::AltModifier);
    // Clears what was recorded so far, so that the empty list below speaks for SaveModified alone.
    MessageBox::ClearShown();
    EXPECT_TRUE(Session().SaveModified());
    EXPECT_TRUE(MessageBox::Shown().isEmpty());
}

TEST_F(UndoInEditor, UpdatedServiceGetsItsFieldsBack)
{
    StartWithDemo();
    Sheet().SetActivePage(1);
    auto* channels = Control<QListWidget>(Page2(), 1016);
    ASSERT_GT(channels->count(), 2);
    ClickRow(channels, 2);
    const int service = Page2().ShownService();
    // The value is used as an index into db.services, so a negative one must end the test here.
    ASSERT_GE(service, 0);
    // A copy and not a reference: the entry in the document is changed below, and the old fields
    // are needed to compare with.
    const ServiceEntry stored = Doc().db.services[static_cast<std::size_t>(service)];
    const QString row = channels->item(2)->text();
    auto* name = Control<QLineEdit>(Page2(), 1005);
    auto* video = Control<QLineEdit>(Page2(), 1028);
    const QString shownName = name->text();
    const QString shownVideo = video->text();

    name->setText(QStringLiteral("Changed"));
    video->setText(QStringLiteral("4321"));
    ClickButton(Page2(), 1015);
    ASSERT_EQ(Doc().db.services[static_cast<std::size_t>(service)].videoPid, 4321);
    EXPECT_EQ(channels->item(2)->text(), "[Changed]");
    EXPECT_EQ(Command(Cmd::EditUndo)->text(), "&Undo Update Program");

    Command(Cmd::EditUndo)->trigger();
    // Compares the whole entry, so a field that the page does not show would be noticed too.
    EXPECT_TRUE(Doc().db.services[static_cast<std::size_t>(service)] == stored);
    EXPECT_EQ(channels->item(2)->text(), row);
    EXPECT_EQ(channels->currentRow(), 2);
    EXPECT_EQ(Page2().ShownService(), service);
    EXPECT_EQ(name->text(), shownName);
    EXPECT_EQ(video->text(), shownVideo);
    EXPECT_FALSE(Doc().IsModified());

    // Saved after the update: undoing it makes the document modified again.
    Command(Cmd::EditRedo)->trigger();
    EXPECT_EQ(video->text(), "4321");
    ASSERT_TRUE(Session().OnFileSave());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(Command(Cmd::EditUndo)->isEnabled()) << "saving keeps the history";
    // Modified means different from the last saved state, not that there is something to undo. The
    // save came after the redo, so stepping back now leaves the saved state.
    Command(Cmd::EditUndo)->trigger();
    EXPECT_TRUE(Doc().IsModified());
}

// The title marks a modified document, in step with the history's saved state: an edit sets the
// mark, undoing back to the state loaded or saved clears it, saving clears it.
TEST_F(UndoInEditor, TheTitleMarksAModifiedDocument)
{
    StartWithDemo();
    const QString clean = QStringLiteral("demo.ird - Velmor2Orvane");
    const QString marked = QStringLiteral("demo.ird* - Velmor2Orvane");
    EXPECT_EQ(Title(), clean);
    struct Step
    {
        const char* what;
        std::function<void()> act;
        const QString& title;
    };
    const Step steps[] = {
        {"delete a satellite",
         [&]
         {
             MessageBox::SetNextAnswer(QMessageBox::Yes);
             Command(Cmd::DeleteSatellite)->trigger();
         },
         marked},
        {"undo to the state loaded", [&] { Command(Cmd::EditUndo)->trigger(); }, clean},
        {"redo", [&] { Command(Cmd::EditRedo)->trigger(); }, marked},
        {"save", [&] { ASSERT_TRUE(Session().OnFileSave()); }, clean},
        {"undo past the state saved", [&] { Command(Cmd::EditUndo)->trigger(); }, marked},
        {"redo to the state saved", [&] { Command(Cmd::EditRedo)->trigger(); }, clean},
    };
    for (const Step& s : steps)
    {
        s.act();
        EXPECT_EQ(Title(), s.title) << s.what;
        EXPECT_EQ(Frame().isWindowModified(), Doc().IsModified()) << s.what;
    }
}

TEST_F(UndoInEditor, NewAndOpenStartAnEmptyHistory)
{
    StartWithDemo();
    // No row is clicked here; the command works on the satellite that is current after the start.
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Command(Cmd::DeleteSatellite)->trigger();
    ASSERT_TRUE(Command(Cmd::EditUndo)->isEnabled());
    MessageBox::SetNextAnswer(QMessageBox::No); // do not save the change
    Command(Cmd::FileNew)->trigger();
    EXPECT_FALSE(Command(Cmd::EditUndo)->isEnabled());
    EXPECT_FALSE(Doc().History().CanUndo());

    // The history of the new document is filled again, so that opening a file has something to
    // clear.
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Command(Cmd::DeleteSatellite)->trigger();
    ASSERT_TRUE(Doc().History().CanUndo());
    MessageBox::SetNextAnswer(QMessageBox::No);
    ASSERT_TRUE(Session().OpenDocumentFile(PathOf(QStringLiteral("demo.ird"))));
    EXPECT_FALSE(Doc().History().CanUndo());
    EXPECT_FALSE(Command(Cmd::EditUndo)->isEnabled());
    // All four satellites are back, so the deletion answered with No was never written to the
    // file.
    EXPECT_EQ(Control<QTableWidget>(Page1(), 1003)->rowCount(), 4);
}

} // namespace
} // namespace velmor2::test
