// Edit > Find Duplicates..., Remove Unused Transponders... and Rename Many..., worked as the user
// works them on the demo database: each change is one step of the history, and both pages show it.
#include "app/CSheet.h"
#include "framework/CommandIds.h"
#include "pages/CDuplicatesDlg.h"
#include "pages/CPage2.h"
#include "pages/CRemoveUnusedDlg.h"
#include "pages/CRenameManyDlg.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/Programs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTreeWidget>

namespace velmor2::test
{
namespace
{

namespace Cmd = gui::Cmd;
using gui::DialogRunner;

// Each test gets its own start on the demo file, so the exact counts and row positions used below
// depend on that sample. An edit to samples/demo.ird can break them with no change in the code.
class TidyTest : public EditorTest
{
  protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // A failed start is fatal here, and GoogleTest then skips the test body, which would
        // otherwise reach for a sheet that does not exist.
        ASSERT_TRUE(Start({QString::fromStdString(SourcePath("samples/demo.ird"))}));
    }
    void TearDown() override
    {
        // A driver still waiting means that its lambda, with all the expectations in it, never
        // ran. This check turns such a silent pass into a failure.
        EXPECT_EQ(DialogRunner::PendingDrivers(), 0) << "a dialog the test expected never opened";
        EditorTest::TearDown();
    }

    // Reads the texts of a list on the second page by its control number. A list that is not found
    // gives no rows instead of a crash, so callers see a wrong count. The sheet is fetched anew at
    // each call and never kept.
    [[nodiscard]] QStringList Rows(int id) const
    {
        QStringList rows;
        const auto* list = Sheets().front()->Page2().findChild<QListWidget*>(gui::ControlName(id));
        for (int r = 0; list != nullptr && r < list->count(); ++r)
            rows.append(list->item(r)->text());
        return rows;
    }
    void ShowPage2() const { Sheets().front()->SetActivePage(1); }
    // Undo, as the menu does it; the menu's text names the step.
    void UndoStep(const char* title)
    {
        // The text is checked before the trigger, because afterwards it would name a different
        // step or none. For "Remove Duplicates" it must read "&Undo Remove Duplicates", where the
        // ampersand marks the shortcut letter.
        EXPECT_EQ(Command(Cmd::EditUndo)->text(), QStringLiteral("&Undo %1").arg(QLatin1String(title)));
        Command(Cmd::EditUndo)->trigger();
    }
};

// The TV list's rows and their channel numbers, without the numbers.
QStringList Names(const QStringList& rows)
{
    // Cuts each row at its first bracket, so a row ending in "[News 24]" gives just that part.
    // Lists can then be compared by name and order even where the numbers in front differ.
    QStringList out;
    for (const QString& r : rows)
        out.append(r.mid(r.indexOf(QLatin1Char('['))));
    return out;
}

TEST_F(TidyTest, FindDuplicatesKeepsTheTickedMemberAndUndoesInOneStep)
{
    ShowPage2();
    const QStringList tvBefore = Rows(1016);
    ASSERT_EQ(tvBefore.size(), 10);
    // Only registers the work to be done in the dialog; it runs when the command is triggered
    // further down.
    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            auto* tree = d.findChild<QTreeWidget*>(QStringLiteral("duplicatesTree"));
            ASSERT_NE(tree, nullptr);
            ASSERT_EQ(tree->topLevelItemCount(), 2);
            EXPECT_EQ(tree->topLevelItem(0)->text(0), "The same service (1)");
            EXPECT_EQ(tree->topLevelItem(1)->text(0), "Likely the same service (0)");
            // The tree has three levels: the kind of match, the group, and its members. The number
            // in brackets on the top level counts groups, here one certain and none likely.
            QTreeWidgetItem* group = tree->topLevelItem(0)->child(0);
            ASSERT_EQ(group->childCount(), 2);
            EXPECT_EQ(group->checkState(0), Qt::Checked);
            QTreeWidgetItem* first = group->child(0);
            QTreeWidgetItem* copy = group->child(1);
            EXPECT_EQ(first->text(0), "8 Nordic News");
            EXPECT_EQ(first->checkState(0), Qt::Checked) << "the one in News, earlier in TV";
            EXPECT_EQ(copy->text(1), "Thor 0.8\u00B0W 10874 V");
            EXPECT_EQ(copy->text(3), "10");
            EXPECT_EQ(copy->text(5), "Favourites");
            // The user keeps the copy: Space on its row ticks it, and the first loses its tick.
            tree->setCurrentItem(copy);
            // The key acts on the current item, so the line above must select the copy first. The
            // ticks of a group's members exclude each other: ticking one unticks the other.
            QTest::keyClick(tree, Qt::Key_Space);
            EXPECT_EQ(copy->checkState(0), Qt::Checked);
            EXPECT_EQ(first->checkState(0), Qt::Unchecked);
            // Unticking the kept one keeps it: a group always keeps one.
            QTest::keyClick(tree, Qt::Key_Space);
            EXPECT_EQ(copy->checkState(0), Qt::Checked);
            // One group of two members with one kept leaves one service to remove.
            EXPECT_EQ(
                d.findChild<QLabel*>(QStringLiteral("duplicatesSummary"))->text(),
                "1 of 1 group ticked: 1 service will be removed, their places in the lists and favourite "
                "groups taken by the kept ones.");
            ClickOk(d);
        });
    Command(Cmd::FindDuplicates)->trigger();
    EXPECT_EQ(Doc().NumServices(), 13);
    EXPECT_TRUE(Doc().IsModified());
    // The copy stays where it stood, last in TV; the first Nordic News is gone from its place.
    QStringList expected = Names(tvBefore);
    // Index 8 is the ninth of ten rows. Taking it out moves the copy from index 9 to index 8,
    // still last.
    expected.removeAt(8);
    EXPECT_EQ(Names(Rows(1016)), expected);

    UndoStep("Remove Duplicates");
    EXPECT_EQ(Doc().NumServices(), 14);
    // The removal was the only step since the file was opened, so undoing it also clears the
    // modified state.
    EXPECT_FALSE(Doc().IsModified());
    ShowPage2();
    // Whole rows are compared this time, so the undo must bring back the channel numbers as well
    // as the names.
    EXPECT_EQ(Rows(1016), tvBefore);
}

TEST_F(TidyTest, RemoveUnusedListsWhatGoesBeforeItGoes)
{
    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            auto* list = d.findChild<QListWidget*>(QStringLiteral("unusedList"));
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->count(), 1);
            EXPECT_EQ(list->item(0)->text(), "Transponder Hotbird 13.0\u00B0E 11200 H");
            EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("unusedSummary"))->text(),
                      "1 transponder and 0 satellites will be removed.");
            auto* satellites = d.findChild<QCheckBox*>(QStringLiteral("unusedSatellites"));
            EXPECT_EQ(satellites->text(), "Also the &satellites left with no transponder (0)");
            // The box announces 0 satellites, so ticking it must leave the list at its single
            // transponder.
            QTest::mouseClick(satellites, Qt::LeftButton);
            EXPECT_EQ(list->count(), 1);
            ClickOk(d);
        });
    Command(Cmd::RemoveUnused)->trigger();
    EXPECT_EQ(Doc().NumTransponders(), 9);
    UndoStep("Remove Unused Transponders");
    EXPECT_EQ(Doc().NumTransponders(), 10);

    // Cancelled, nothing changes; with nothing unused there is nothing to take.
    DialogRunner::SetNextDriver([](QDialog& d) { ClickCancel(d); });
    Command(Cmd::RemoveUnused)->trigger();
    EXPECT_EQ(Doc().NumTransponders(), 10);
    // The first removal has been undone and the cancelled dialog must not record a step, so the
    // history has nothing left to undo.
    EXPECT_FALSE(Doc().History().CanUndo());
}

TEST_F(TidyTest, RenameManyPreviewsEveryKeyAndRefusesWhatCannotBeStored)
{
    ShowPage2();
    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            auto* find = d.findChild<QLineEdit*>(QStringLiteral("renameFind"));
            auto* replace = d.findChild<QLineEdit*>(QStringLiteral("renameReplace"));
            auto* names = d.findChild<QComboBox*>(QStringLiteral("renameNames"));
            auto* preview = d.findChild<QTableView*>(QStringLiteral("renamePreview"));
            auto* summary = d.findChild<QLabel*>(QStringLiteral("renameSummary"));
            auto* ok = Control<QPushButton>(d, 1);
            ASSERT_TRUE(find && replace && names && preview && summary && ok);
            EXPECT_FALSE(ok->isEnabled());
            // One change is said in the singular.
            Type(find, QStringLiteral("Weather"));
            EXPECT_EQ(preview->model()->rowCount(), 1);
            EXPECT_EQ(summary->text(), "1 service name changes.");
            find->clear();
            // Type() adds to what the field holds, which is why the field is cleared first. "New"
            // and then "s" make "News", and replacing that with "Info" turns "News 24" into "Info
            // 24".
            Type(find, QStringLiteral("New"));
            EXPECT_EQ(preview->model()->rowCount(), 3) << "News 24 and both Nordic News";
            Type(find, QStringLiteral("s"));
            Type(replace, QStringLiteral("Info"));
            EXPECT_EQ(preview->model()->index(0, 1).data().toString(), "Info 24");
            EXPECT_EQ(summary->text(), "3 service names change.");
            EXPECT_TRUE(ok->isEnabled());

            // The lists and the satellites are offered; the radio list holds no News.
            QStringList offered;
            for (int i = 0; i < names->count(); ++i)
                offered.append(names->itemText(i));
            EXPECT_EQ(offered, (QStringList{"All services", "TV list \"TV\"", "Radio list \"Radio\"",
                                            "Group 2 \"All\"", "Group 3 \"Favourites\"", "Group 4 \"News\"",
                                            "Satellites"}));
            // Index 2 in the list of offers is the radio list. Index 5, chosen below, is Group 4
            // "News", which holds only one of the two Nordic News.
            names->setCurrentIndex(2);
            EXPECT_EQ(preview->model()->rowCount(), 0);
            EXPECT_FALSE(ok->isEnabled());
            names->setCurrentIndex(5);
            EXPECT_EQ(preview->model()->rowCount(), 2) << "News 24 and the first Nordic News";

            // A new name longer than its field: listed in the preview, and nothing can be renamed.
            Type(replace, QStringLiteral(" of the world"));
            EXPECT_EQ(preview->model()->index(1, 2).data().toString(),
                      "the new name is longer than its 16-byte field");
            EXPECT_FALSE(ok->isEnabled());
            EXPECT_TRUE(summary->text().contains("cannot be stored")) << summary->text().toStdString();
            // setText() replaces the whole text, unlike Type(), and so brings back a name that
            // fits.
            replace->setText(QStringLiteral("Info"));

            // A regular expression that does not compile says why.
            d.findChild<QCheckBox*>(QStringLiteral("renameRegex"))->setChecked(true);
            // The pattern has five characters. The missing parenthesis is noticed at its end,
            // which the message, counting from one, calls character 6.
            find->setText(QStringLiteral("(News"));
            EXPECT_EQ(
                summary->text(),
                "the regular expression does not compile: missing closing parenthesis (at character 6)");
            EXPECT_FALSE(ok->isEnabled());
            // Group 4 is still the chosen scope, and both News 24 and the first Nordic News are in
            // it. Only the anchor keeps the second of these from being renamed.
            find->setText(QStringLiteral("^News"));
            ClickOk(d);
        });
    Command(Cmd::RenameMany)->trigger();
    // The names were chosen through Group 4, yet the TV list shows the change too: it is the
    // service that is renamed, not its entry in one list.
    EXPECT_EQ(Names(Rows(1016)).front(), "[Info 24]");
    EXPECT_EQ(Names(Rows(1016))[8], "[Nordic News]") << "the regular expression is anchored";
    UndoStep("Rename Many");
    ShowPage2();
    EXPECT_EQ(Names(Rows(1016)).front(), "[News 24]");
}

} // namespace
} // namespace velmor2::test
