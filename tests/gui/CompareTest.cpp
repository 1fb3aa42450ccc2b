// File > Compare With... and File > Take Order and Favourites From..., worked as the user works
// them, on the demo database and its rescan.
#include "app/CSheet.h"
#include "framework/CommandIds.h"
#include "framework/FileDialog.h"
#include "framework/Language.h"
#include "framework/MessageBox.h"
#include "pages/CCompareDlg.h"
#include "pages/CPage2.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/FullDatabase.h"
#include "tests/support/Programs.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

namespace velmor2::test
{
namespace
{

namespace Cmd = gui::Cmd;
using gui::DialogRunner;
using gui::FileDialog;
using gui::MessageBox;

// The result also serves as expected text: the compare window prints B's name exactly as this
// returns it.
QString Sample(const char* name)
{
    return QString::fromStdString(SourcePath(std::string("samples/") + name));
}

// Reads column 0 of the direct children, in tree order, so a grandchild's text takes a second call
// on its parent. Rows a filter has hidden are included unless visibleOnly is set.
QStringList Texts(const QTreeWidgetItem* parent, bool visibleOnly = false)
{
    QStringList out;
    for (int i = 0; i < parent->childCount(); ++i)
    {
        if (!visibleOnly || !parent->child(i)->isHidden())
            out.append(parent->child(i)->text(0));
    }
    return out;
}

// The rows that show, depth first, without the parts and the kinds above them.
QStringList VisibleLeaves(const QTreeWidgetItem* item)
{
    QStringList out;
    // The hidden flag is tested on the children, not on the item passed in, so a caller that
    // starts from a hidden item still gets the children that are not hidden themselves.
    for (int i = 0; i < item->childCount(); ++i)
    {
        const QTreeWidgetItem* child = item->child(i);
        if (child->isHidden())
            continue;
        // A row without children counts as a leaf; a heading adds what its subtree yields, which
        // is nothing when all its children are hidden.
        out += child->childCount() == 0 ? QStringList{child->text(0)} : VisibleLeaves(child);
    }
    return out;
}

void DoubleClick(QTreeWidget* tree, QTreeWidgetItem* item)
{
    // Scrolling also expands collapsed parents, and it must come before the rectangle is read:
    // visualItemRect gives viewport coordinates, which change with the scroll position.
    tree->scrollToItem(item);
    QApplication::processEvents(); // the rows are laid out anew after the filter hid some
    // A double-click reaches a widget as a press and release, then the second press as a
    // double-click and its release.
    const QPoint at = tree->visualItemRect(item).center();
    // The clicks go to the viewport, not the tree, because the rectangle is in the viewport's
    // coordinates and item views take their mouse input there.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

class CompareTest : public EditorTest
{
  protected:
    void TearDown() override
    {
        // The expectations of a dialog test sit inside its driver, so a driver that never ran
        // would leave them all unchecked and the test green.
        EXPECT_EQ(DialogRunner::PendingDrivers(), 0) << "a dialog the test expected never opened";
        EditorTest::TearDown();
    }

    // Needs an open sheet: front() has no meaning on an empty list, so call this after a Start
    // with a file or after an open.
    [[nodiscard]] CPage2& Page2() const { return Sheets().front()->Page2(); }
    template <typename T> [[nodiscard]] T* OnPage2(int id) const
    {
        // findChild matches both the object name made from the id and the type T, and gives null
        // if either differs. The helpers and tests here dereference the result directly, so T must
        // be the control's real class.
        return Page2().findChild<T*>(gui::ControlName(id));
    }
    [[nodiscard]] QStringList Rows(int id) const
    {
        QStringList rows;
        const auto* list = OnPage2<QListWidget>(id);
        for (int r = 0; r < list->count(); ++r)
            rows.append(list->item(r)->text());
        return rows;
    }
};

// The open database is A (before), the file chosen B (after): comparing the demo with its rescan
// lists the rescan's new services as added, as velmor2-cli diff demo.ird demo-rescan.ird does.
TEST_F(CompareTest, TheWindowListsWhatTheFileChangesAndADoubleClickShowsTheService)
{
    ASSERT_TRUE(Start({Sample("demo.ird")}));
    bool shown = false;
    // The driver captures locals by reference, so it has to run while this test function is still
    // active, which is during the trigger() below.
    DialogRunner::SetNextDriver(
        [&](QDialog& d)
        {
            shown = true;
            auto* tree = d.findChild<QTreeWidget*>(QStringLiteral("compareTree"));
            ASSERT_NE(tree, nullptr);
            // The two sides are labelled differently: A by its bare file name with "(open)", B by
            // the full path that was chosen.
            EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("compareSides"))->text(),
                      QStringLiteral("A: demo.ird (open)\nB: %1").arg(Sample("demo-rescan.ird")));
            QStringList parts;
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                parts.append(tree->topLevelItem(i)->text(0));
            // A part's number is the sum over its kinds, such as Services 9 = 3 added + 3 removed
            // + 3 changed. The order matters too, since the checks below pick parts by index.
            EXPECT_EQ(parts,
                      (QStringList{"Satellites (1)", "Transponders (3)", "Services (9)", "TV order (5 moved)",
                                   "Radio order (1 moved)", "Favourite groups (2)"}));
            QTreeWidgetItem* services = tree->topLevelItem(2);
            EXPECT_EQ(Texts(services), (QStringList{"Added (3)", "Removed (3)", "Changed (3)"}));
            // Added rows describe the service as B holds it: Smooth Radio stands on 10994, the new
            // frequency of the transponder change checked below.
            EXPECT_EQ(Texts(services->child(0)),
                      (QStringList{"Velmor Two [Astra 19.2\u00B0E 11494 H SID 30]",
                                   "Smooth Radio [Hot Bird 13\u00B0E 10994 V SID 44]",
                                   "Astra Info [Astra 28.2\u00B0E 11426 H SID 6]"}));
            EXPECT_EQ(Texts(services->child(1)),
                      (QStringList{"Music Hits TV [Hotbird 13.0\u00B0E 11034 V SID 91]",
                                   "Nordic Pop [Thor 0.8\u00B0W 11247 H SID 43]",
                                   "Nordic News [Thor 0.8\u00B0W 10874 V SID 12]"}));
            EXPECT_EQ(services->child(2)->child(0)->text(1), "name \"Velmor One\" -> \"Velmor One HD\"");
            EXPECT_EQ(Texts(tree->topLevelItem(5)), QStringList{"Removed (2)"});
            EXPECT_EQ(Texts(tree->topLevelItem(5)->child(0)), (QStringList{"Favourites", "News"}));
            // A kind with no entries gets no heading. Transponders have nothing added, so
            // "Changed" is child 1 here, while under Services it is child 2.
            EXPECT_EQ(tree->topLevelItem(1)->child(1)->child(0)->text(1), "frequency 10992 -> 10994");
            // Jazz FM changed two fields: its tooltip gives one a line.
            QTreeWidgetItem* jazz = services->child(2)->child(2);
            ASSERT_TRUE(jazz->text(0).startsWith("Jazz FM")) << jazz->text(0).toStdString();
            // The changed transponder index is shown as satellite, frequency and polarisation on
            // both sides, not as a bare number.
            EXPECT_EQ(jazz->toolTip(1),
                      "serviceId 41 -> 141\ntransponderIndex Astra 19.2\u00B0E 11836 H -> Astra 19.2\u00B0E "
                      "12188 H");
            EXPECT_EQ(Texts(tree->topLevelItem(1)), (QStringList{"Removed (2)", "Changed (1)"}));
            EXPECT_TRUE(d.findChild<QLabel*>(QStringLiteral("compareSummary"))
                            ->text()
                            .startsWith("Summary: satellites 0 added, 0 removed, 1 changed;"));
            // Its details are wider than their column: they wrap, and the row is as tall as they are.
            QApplication::processEvents();
            // Read from the inside out: Services (row 2), its "Changed" heading (row 2), the third
            // changed service (row 2), then column 1 for the details. The next assertion confirms
            // this is the Jazz FM cell.
            const QModelIndex details =
                tree->model()->index(2, 1, tree->model()->index(2, 0, tree->model()->index(2, 0)));
            ASSERT_EQ(details.data().toString(), jazz->text(1));
            const QRect cell = tree->visualRect(details);
            const QFontMetrics metrics(tree->font());
            // Guards the height check: if the text fitted on one line, a row that did not wrap
            // would pass as well.
            ASSERT_GT(metrics.horizontalAdvance(jazz->text(1)), cell.width());
            // The height needed is measured by wrapping the same text to slightly less than the
            // cell's width.
            EXPECT_GE(
                cell.height(),
                metrics.boundingRect(QRect(0, 0, cell.width() - 4, 1000), Qt::TextWordWrap, jazz->text(1))
                    .height());

            // The filter keeps the rows that hold the text.
            auto* filter = d.findChild<QLineEdit*>(QStringLiteral("compareFilter"));
            // The lower-case text has to find "Jazz FM", so the match ignores case.
            Type(filter, QStringLiteral("jazz"));
            QStringList left;
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                left += VisibleLeaves(tree->topLevelItem(i));
            // The same label comes twice: once as a changed service and once as the move in the
            // radio order.
            EXPECT_EQ(left, (QStringList{"Jazz FM [Astra 19.2\u00B0E: Jazz FM]",
                                         "Jazz FM [Astra 19.2\u00B0E: Jazz FM]"}));

            // A double-click on the radio move shows Jazz FM on the "Group/Channel" page, and the
            // window, put over its row first, steps aside from it.
            const auto* list = OnPage2<QListWidget>(1016);
            // Without this the overlap check below could pass just because the window happened to
            // open elsewhere.
            d.move(list->mapToGlobal(QPoint(0, 0)));
            DoubleClick(tree, tree->topLevelItem(4)->child(0));
            EXPECT_EQ(Sheets().front()->currentIndex(), 1);
            EXPECT_EQ(OnPage2<QComboBox>(1053)->currentIndex(), 1);
            // Stops here if nothing was selected, as the lines below call front() on the
            // selection.
            ASSERT_EQ(list->selectedItems().size(), 1);
            EXPECT_EQ(list->selectedItems().front()->text(), "[Jazz FM]");
            EXPECT_EQ(OnPage2<QLineEdit>(1005)->text(), "Jazz FM");
            // The row's rectangle is relative to the list's viewport, so it is mapped to the
            // screen before it is compared with the window's frame.
            const QRect row = list->visualItemRect(list->selectedItems().front());
            EXPECT_FALSE(d.frameGeometry().intersects(
                QRect(list->viewport()->mapToGlobal(row.topLeft()), row.size())));

            // A service the file adds is not in the open database: nothing is selected for it.
            filter->clear();
            // The filter had to be cleared first, or this row would still be hidden and could not
            // be clicked. The pointer in services dates from before the filtering, so the filter
            // must hide rows and not rebuild them.
            DoubleClick(tree, services->child(0)->child(0));
            // The field still holds the service of the previous double-click, which shows that
            // this one changed nothing.
            EXPECT_EQ(OnPage2<QLineEdit>(1005)->text(), "Jazz FM");
            // One the file removes is: it shows in the TV list.
            DoubleClick(tree, services->child(1)->child(0));
            EXPECT_EQ(OnPage2<QLineEdit>(1005)->text(), "Music Hits TV");
            ClickCancel(d);
        });
    // Both the driver and the file name must be in place before the trigger, because the command
    // asks for the file and opens the window in the same call.
    FileDialog::SetNextFileName(Sample("demo-rescan.ird"));
    Command(Cmd::CompareWith)->trigger();
    EXPECT_TRUE(shown);
    // Neither comparing nor jumping to services from the window may count as an edit.
    EXPECT_FALSE(Session().Doc().IsModified());
}

TEST_F(CompareTest, TakingTheOrderOverIsOneChangeWithAReport)
{
    // The roles are swapped against the test above: the rescan is open and the demo is the
    // reference, so the three services that were "Removed" there are the ones not carried here.
    ASSERT_TRUE(Start({Sample("demo-rescan.ird")}));
    FileDialog::SetNextFileName(Sample("demo.ird"));
    Command(Cmd::TakeOrderFrom)->trigger();

    ASSERT_EQ(MessageBox::Shown().size(), 1);
    // The brackets name each list a service is missing from, including a favourite group. The
    // counts fit the rows below: 8 in the reference's order plus 2 new make 10.
    EXPECT_TRUE(MessageBox::Shown().front().startsWith(
        "Not carried: \"Music Hits TV\" on Hotbird 13.0\u00B0E (TV)\nNot carried: \"Nordic Pop\" on Thor "
        "0.8\u00B0W "
        "(Radio)\nNot carried: \"Nordic News\" on Thor 0.8\u00B0W (TV, Favourites)\nTV: 8 in the reference's "
        "order, 2 new behind them\n"))
        << MessageBox::Shown().front().toStdString();
    EXPECT_TRUE(Session().Doc().IsModified());
    // The two new services, Astra Info and Velmor Two, come last. A name alone does not identify a
    // service: a "Nordic News" row remains although the one on Thor was not carried.
    EXPECT_EQ(Rows(1016), (QStringList{"[News 24]", "[Velmor One HD]", "[Cinema Plus]", "[Sport Live]",
                                       "[Kids Zone]", "[Docu World]", "[Weather Now]", "[Nordic News]",
                                       "[Astra Info]", "[Velmor Two]"}));
    QStringList groups;
    for (int i = 0; i < OnPage2<QComboBox>(1018)->count(); ++i)
        groups.append(OnPage2<QComboBox>(1018)->itemText(i));
    // Both groups come from the reference: the comparison above lists them as removed by the
    // rescan.
    EXPECT_EQ(groups, (QStringList{"Favourites", "News"}));
    EXPECT_EQ(Rows(1017),
              (QStringList{"[Velmor One HD]", "[Sport Live]", "[Radio Classic]", "[Docu World]"}));
}

// A reference with thousands of services the open database lacks: the report names the first 15
// and counts the rest, in a translation as in English.
TEST_F(CompareTest, TheReportNamesTheFirstServicesNotCarriedAndCountsTheRestInAnyLanguage)
{
    const QString reference = PathOf(QStringLiteral("full.ird"));
    const auto image = MakeFullDatabase()->EncodeImage();
    QFile out(reference);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
    // Closing flushes the buffered bytes, so the whole image is on disk before the command reads
    // it.
    out.close();
    ASSERT_TRUE(Start({Sample("demo.ird")}));
    for (const char* language : {"en", "de"})
    {
        ASSERT_TRUE(gui::SetLanguage(QString::fromLatin1(language)));
        // Looked up after the language switch and cut at the first placeholder, which leaves the
        // fixed start of the line: "Not carried: " in English.
        const QString notCarried = QCoreApplication::translate("CarryReport", "Not carried: %1 on %2 (%3)")
                                       .section(QStringLiteral("%1"), 0, 0);
        // Messages pile up across passes; without this the second language would find two.
        MessageBox::ClearShown();
        FileDialog::SetNextFileName(reference);
        Command(Cmd::TakeOrderFrom)->trigger();
        ASSERT_EQ(MessageBox::Shown().size(), 1) << language;
        const QStringList lines = MessageBox::Shown().front().split(QLatin1Char('\n'));
        ASSERT_GT(lines.size(), 16) << language;
        for (int i = 0; i < 15; ++i)
            EXPECT_TRUE(lines[i].startsWith(notCarried)) << language << ": " << lines[i].toStdString();
        // 15 named and 3885 counted make 3900 services not carried.
        EXPECT_EQ(lines[15],
                  QCoreApplication::translate("CompareCommands", "... and %1 more not carried").arg(3885))
            << language;
        EXPECT_FALSE(lines[16].startsWith(notCarried)) << language;
        // Undo puts the order back, so that the next language starts from the same database. One
        // step is enough because taking the order over is a single change.
        Command(Cmd::EditUndo)->trigger();
    }
}

TEST_F(CompareTest, AFileThatCannotBeUsedIsRefusedWithItsReason)
{
    ASSERT_TRUE(Start({Sample("demo.ird")}));
    const QString bad = PathOf(QStringLiteral("bad.ird"));
    // Two bytes cannot hold the 64-byte header, which gives the exact numbers in the expected
    // message.
    WriteBytes(bad.toStdString(), {'n', 'o'});
    for (const int command : {Cmd::CompareWith, Cmd::TakeOrderFrom})
    {
        MessageBox::ClearShown();
        // Set anew for each command, since a name answers one file dialog.
        FileDialog::SetNextFileName(bad);
        Command(command)->trigger();
        EXPECT_EQ(
            MessageBox::Shown(),
            QStringList{bad + ":\nThe file holds 2 bytes, fewer than the 64 bytes of an image header."});
        EXPECT_EQ(MessageBox::ShownIcons(), QList<QMessageBox::Icon>{QMessageBox::Critical});
    }
    // The refusal comes before the compare window would open, and the open database stays as it
    // was.
    EXPECT_TRUE(DialogRunner::Opened().isEmpty());
    EXPECT_FALSE(Session().Doc().IsModified());
    // Cancelling the file dialog does nothing at all.
    MessageBox::ClearShown();
    // No file name was set for this trigger, so the file dialog answers as if cancelled.
    Command(Cmd::TakeOrderFrom)->trigger();
    EXPECT_TRUE(MessageBox::Shown().isEmpty());
}

TEST_F(CompareTest, BothCommandsNeedADatabase)
{
    // Started without a file, so no database is open yet.
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Command(Cmd::CompareWith)->isEnabled());
    EXPECT_FALSE(Command(Cmd::TakeOrderFrom)->isEnabled());
    FileDialog::SetNextFileName(Sample("demo.ird"));
    // Opened within the running session, so the commands have to follow the state of the document
    // and not what held at start.
    ASSERT_TRUE(Session().OnFileOpen());
    EXPECT_TRUE(Command(Cmd::CompareWith)->isEnabled());
    EXPECT_TRUE(Command(Cmd::TakeOrderFrom)->isEnabled());
}

} // namespace
} // namespace velmor2::test
