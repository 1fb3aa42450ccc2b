/*
 * Builds the fixed database and started editor that the page tests run against, and turns control
 * ids into widget lookups, clicks and key presses. A test calls Load first: it sets the page
 * pointer that the lookup helpers search through. Rows, Entries, ClickRow and Choose build on
 * those lookups, so tests read and drive the real widgets rather than the page's internals.
 */
#include "tests/gui/Page2Fixture.h"

#include "app/CSheet.h"
#include "app/CVelmor2View.h"
#include "database/model/ModelTable.h"
#include "framework/CommandIds.h"
#include "framework/DialogRunner.h"
#include "framework/MessageBox.h"
#include "pages/CPage2.h"
#include "tests/edit/EditFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace velmor2::test
{

void FillStandard(CVelmor2Doc& doc)
{
    doc.modelId = 0x00300005;
    doc.limits = FindModel(doc.modelId)->limits;
    doc.hasDatabase = true;
    SetCounts(doc, 3, 3, 7, 5);
    PutSatellite(doc, 0, "Astra");
    PutSatellite(doc, 1, "Hotbird");
    PutSatellite(doc, 2, "Empty");
    PutTransponder(doc, 0, 1, 11000);
    PutTransponder(doc, 1, 0, 12000);
    PutTransponder(doc, 2, 1, 12500);
    const char* const names[] = {"A", "B", "C", "D", "E", "R1", "R2"};
    // Services go round the three transponders: B (1) lands on transponder 1 and so on Astra, D
    // (3) wraps to transponder 0 on Hotbird.
    for (int v = 0; v < 7; ++v)
        PutService(doc, v, v % 3, names[v]);
    PutGroup(doc, 0, "TV", {0, 1, 2, 3, 4});
    PutGroup(doc, 1, "Radio", {5, 6});
    PutGroup(doc, 2, "All", {0, 1, 2, 3, 4, 5, 6});
    PutGroup(doc, 3, "Fav1", {0, 1, 2, 3, 4});
    PutGroup(doc, 4, "Fav2", {2});
}

void Page2Test::SetUp()
{
    EditorTest::SetUp();
    gui::DialogRunner::Reset();
    gui::DialogRunner::SetUnattended(true);
}

void Page2Test::TearDown()
{
    // Counted before the reset below, while drivers set by the test but not used can still be
    // seen.
    EXPECT_EQ(gui::DialogRunner::PendingDrivers(), 0) << "a dialog the test expected never opened";
    gui::DialogRunner::Reset();
    EditorTest::TearDown();
}

CPage2& Page2Test::Load(const std::function<void(CVelmor2Doc&)>& change)
{
    EXPECT_TRUE(Start());
    // Room for the whole form, so every control can be reached by the pointer, and no more: the
    // controls are where the form puts them.
    const CVelmor2View* view = Frame().View();
    // Swaps the view's share of the window for the form's minimum: a 1000-wide frame with a
    // 900-wide view and a 600-wide form becomes 700.
    Frame().resize(Frame().size() - view->size() + view->Form()->minimumSize());
    FillStandard(Doc());
    // Runs after the standard fill, so it can override any entry, and before the refresh, so the
    // lists are built from the changed data.
    if (change)
        change(Doc());
    Doc().RefreshAfterLoad();
    CSheet* sheet = Sheets().value(0);
    EXPECT_NE(sheet, nullptr);
    sheet->SetActivePage(1);
    page_ = &sheet->Page2();
    QApplication::processEvents();
    return *page_;
}

QListWidget* Page2Test::List(int id) const
{
    return page_->findChild<QListWidget*>(gui::ControlName(id));
}

QComboBox* Page2Test::Combo(int id) const
{
    return page_->findChild<QComboBox*>(gui::ControlName(id));
}

QLineEdit* Page2Test::Edit(int id) const
{
    return page_->findChild<QLineEdit*>(gui::ControlName(id));
}

QPushButton* Page2Test::Button(int id) const
{
    return page_->findChild<QPushButton*>(gui::ControlName(id));
}

QStringList Page2Test::Rows(int listId) const
{
    QStringList rows;
    const QListWidget* list = List(listId);
    for (int r = 0; r < list->count(); ++r)
        rows.append(list->item(r)->text());
    return rows;
}

QStringList Page2Test::Entries(int comboId) const
{
    QStringList entries;
    const QComboBox* combo = Combo(comboId);
    for (int i = 0; i < combo->count(); ++i)
        entries.append(combo->itemText(i));
    return entries;
}

void Page2Test::ClickRow(int listId, int row) const
{
    QListWidget* list = List(listId);
    // The rectangle is in viewport coordinates, hence the click on the viewport; a row scrolled
    // out of sight must be scrolled to first.
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

void Page2Test::Choose(int comboId, int entry) const
{
    QComboBox* combo = Combo(comboId);
    combo->setFocus();
    // Home gives a known start, so entry 2 is Home, Down, Down whatever was chosen before.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < entry; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

} // namespace velmor2::test
