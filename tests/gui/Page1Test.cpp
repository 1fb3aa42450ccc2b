// The "Satellite/Transponder" page on a database built in code: the lists and their row maps,
// the "Sat. Info" controls and Update, and every satellite and transponder command.
#include "app/CSheet.h"
#include "database/model/CVelmor2Doc.h"
#include "database/model/NameCodec.h"
#include "framework/CommandIds.h"
#include "framework/DialogUnits.h"
#include "framework/MessageBox.h"
#include "pages/CPage1.h"
#include "tests/edit/EditFixture.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/Files.h"
#include "tests/support/ImageBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>

#include <functional>
#include <memory>

namespace velmor2::test
{
namespace
{

using gui::DialogRunner;
using gui::MessageBox;

// On screen the degree sign is this one character, while a stored name holds it as the two bytes
// A1 C6. Tests therefore build expected texts with kDegree and expected bytes with the escapes,
// and the two lengths differ by one for each sign.
const QString kDegree = QStringLiteral("\u00B0");

// Values for one satellite's settings, with defaults, so that a test names just the fields it
// cares about: {.high = 11475} keeps type 1 and a low frequency of 9750. Designated initialisers
// must follow the declaration order, so moving a field here breaks the calls that name several.
struct Lnb
{
    std::uint32_t lnbType = 1;
    std::uint32_t diseqcPort = 0;
    std::uint32_t tone22k = 0;
    std::uint32_t lnb12V = 0;
    std::uint32_t motor = 0;
    // Goes to the satellite's flags, not to lnbFlags like the fields above. It is two bits wide,
    // so tests also pass 2 and 3.
    std::uint32_t selected = 0;
    std::uint16_t high = 10600;
    std::uint16_t low = 9750;
};

// Fixture for the page. A test fills the tables of doc_ with AddSat and AddTp, calls Open to build
// a sheet on them, then drives the page by mouse, keyboard or direct command calls. It checks both
// the widgets and doc_, which the page works on itself and not on a copy. Table writes made after
// Open reach the widgets with the next refresh, so the tables are filled first.
class Page1 : public DialogTest
{
  protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // An image built from nothing still decodes to a database with zero satellites and
        // transponders, which is the starting point of each test. A fatal failure here keeps the
        // test body from running on a document without tables.
        ASSERT_TRUE(doc_.DecodeImage(BuildIrd({})).ok);
        ASSERT_TRUE(doc_.hasDatabase);
    }
    void TearDown() override
    {
        // The sheet has to go while the document it shows still exists and before the base class
        // takes down what it set up for dialogs.
        sheet_.reset();
        DialogTest::TearDown();
    }

    // Appends a satellite to the tables as a loaded image would hold it.
    int AddSat(const std::string& nameBytes, const Lnb& lnb = {})
    {
        // The current count is the index of the new entry, and it is returned so that callers can
        // refer to it. The capacity is not checked here: a caller must stay within doc_.limits.
        // The write goes straight into the tables, so it neither sets the modified flag nor adds
        // an undo step.
        const int s = doc_.db.settings.satelliteCount;
        auto& sat = doc_.db.satellites[static_cast<std::size_t>(s)];
        // Several tests set the count back to 0 and fill the same slots again. Without this reset,
        // bits that the previous round stored in the entry would show up in the next one.
        sat = {};
        StoreName(sat.name, nameBytes);
        SetBits(sat.lnbFlags, LnbFlags::lnbType, lnb.lnbType);
        SetBits(sat.lnbFlags, LnbFlags::diseqcPort, lnb.diseqcPort);
        SetBits(sat.lnbFlags, LnbFlags::tone22k, lnb.tone22k);
        SetBits(sat.lnbFlags, LnbFlags::lnb12V, lnb.lnb12V);
        SetBits(sat.lnbFlags, LnbFlags::motor, lnb.motor);
        SetBits(sat.flags, SatFlags::selected, lnb.selected);
        sat.lnbFreqHigh = lnb.high;
        sat.lnbFreqLow = lnb.low;
        doc_.db.settings.satelliteCount = static_cast<std::uint16_t>(s + 1);
        return s;
    }
    // Transponders of all satellites share one table in the order added, and the satellite index
    // in the flags is the sole link to the owner. That index is stored as given, even when no such
    // satellite exists. Polarisation 0 is listed as "Ver".
    int AddTp(int sat, std::uint16_t frequency, std::uint16_t symbolRate = 27500,
              std::uint32_t polarisation = 0)
    {
        const int t = doc_.db.settings.transponderCount;
        auto& tp = doc_.db.transponders[static_cast<std::size_t>(t)];
        tp = {};
        SetBits(tp.flags, TpFlags::satelliteIndex, static_cast<std::uint32_t>(sat));
        SetBits(tp.flags, TpFlags::polarisation, polarisation);
        tp.frequency = frequency;
        tp.symbolRate = symbolRate;
        doc_.db.settings.transponderCount = static_cast<std::uint16_t>(t + 1);
        return t;
    }

    // A sheet on the document as a load builds it: the page initialised, then filled.
    CPage1& Open()
    {
        // The new sheet is built before the assignment deletes the previous one, so calling Open
        // again in a loop works, but widget pointers fetched from the earlier sheet are dangling
        // afterwards and must be looked up again.
        sheet_ = std::make_unique<CSheet>(doc_);
        sheet_->show();
        sheet_->SetActivePage(0);
        // AddSat and AddTp tell nobody about their writes, so the page is asked to read the tables
        // here.
        Page().RefreshSatellites();
        return Page();
    }
    [[nodiscard]] CPage1& Page() const { return sheet_->Page1(); }
    // Both lists are looked up by control id on each call, so they belong to the sheet of the
    // latest Open: 1003 holds the satellites and 1004 the transponders of the satellite shown.
    [[nodiscard]] QTableWidget* Sats() const { return Control<QTableWidget>(Page(), 1003); }
    [[nodiscard]] QTableWidget* Tps() const { return Control<QTableWidget>(Page(), 1004); }
    template <typename T> [[nodiscard]] T* Ctl(int id) const { return Control<T>(Page(), id); }

    // Reads a column from top to bottom, so one comparison checks the row count, the order and the
    // texts together. Each cell must hold an item, since the pointer is used without a check.
    static QStringList Column(const QTableWidget* list, int column)
    {
        QStringList texts;
        for (int row = 0; row < list->rowCount(); ++row)
            texts.append(list->item(row, column)->text());
        return texts;
    }
    // The selected rows, as the user sees them.
    static QList<int> Selected(const QTableWidget* list)
    {
        // selectedRows gives no promise about the order of its rows. The tests here compare with
        // one row or none, so a test that expects several should sort them first.
        QList<int> rows;
        for (const QModelIndex& index : list->selectionModel()->selectedRows())
            rows.append(index.row());
        return rows;
    }
    // Sends a real click to the viewport, which is the widget that receives a table's mouse
    // events. The rectangle is in viewport coordinates, so a row scrolled out of sight cannot be
    // hit: scroll to it first, for example with the End key.
    static void ClickRow(QTableWidget* list, int row)
    {
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    static void DoubleClickRow(QTableWidget* list, int row)
    {
        // A double click is a click followed by the double-click event.
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    [[nodiscard]] const SatelliteEntry& Sat(int s) const
    {
        return doc_.db.satellites[static_cast<std::size_t>(s)];
    }
    [[nodiscard]] const TransponderEntry& Tp(int t) const
    {
        return doc_.db.transponders[static_cast<std::size_t>(t)];
    }

    // Declared before sheet_ and so destroyed after it, which keeps the document alive for as long
    // as a sheet may use it.
    CVelmor2Doc doc_;
    std::unique_ptr<CSheet> sheet_;
};

TEST_F(Page1, ControlsListsAndColumns)
{
    Open();
    EXPECT_EQ(Page().windowTitle(), QStringLiteral("Satellite/Transponder"));
    // Positions are given in dialog units and converted with the page's own font, so the expected
    // pixels follow the font in use instead of being fixed numbers.
    const gui::DialogUnits units(Page().font());
    EXPECT_EQ(Page().size(), units.Size(420, 375));
    EXPECT_EQ(Sats()->geometry(), units.Rect(30, 25, 85, 197));
    EXPECT_EQ(Tps()->geometry(), units.Rect(150, 25, 191, 196));

    struct Column
    {
        QTableWidget* list;
        int column;
        const char* header;
    };
    // The frame takes its width on both sides, and the columns share what is left inside it. The
    // lists are empty here, so no vertical scroll bar takes part of the width.
    const int ws = Sats()->width() - 2 * Sats()->frameWidth();
    // The transponder columns get two, two and one fifth of this, and the last one also takes the
    // rest of the integer division. With 283 pixels a fifth is 56, so the widths are 112, 112 and
    // 283 - 224 = 59, which add up to the whole list.
    const int wt = Tps()->width() - 2 * Tps()->frameWidth();
    const Column columns[] = {
        {Sats(), 0, "Sat Name"}, {Tps(), 0, "Freq "}, {Tps(), 1, "Symbol"}, {Tps(), 2, "Polar"}};
    // The satellites' one column fills its list, with no empty header beside it.
    const int widths[] = {ws, (wt / 5) * 2, (wt / 5) * 2, wt - (wt / 5) * 4};
    EXPECT_EQ(Sats()->columnCount(), 1);
    EXPECT_EQ(Tps()->columnCount(), 3);
    for (std::size_t i = 0; i < std::size(columns); ++i)
    {
        const auto& c = columns[i];
        EXPECT_EQ(c.list->horizontalHeaderItem(c.column)->text(), QString::fromLatin1(c.header));
        EXPECT_EQ(c.list->columnWidth(c.column), widths[i]) << c.header;
    }
    for (QTableWidget* list : {Sats(), Tps()})
    {
        EXPECT_TRUE(list->showGrid());
        EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
        // Many rows at once, for the deletes and the move to another satellite.
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        EXPECT_FALSE(list->horizontalHeader()->sectionsClickable());
        EXPECT_TRUE(list->horizontalHeader()->defaultAlignment() & Qt::AlignLeft);
        EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
        // The selection looks the same whether or not the list has the focus.
        EXPECT_EQ(list->palette().color(QPalette::Inactive, QPalette::Highlight),
                  list->palette().color(QPalette::Active, QPalette::Highlight));
    }

    struct Combo
    {
        int id;
        QStringList items;
    };
    // The order of the entries is part of the stored format, because Update writes the index of
    // the chosen entry into the satellite. In the second list "B" is stored as 2 and "Port 4" as
    // 6, so an entry put in the middle would change what existing values mean.
    const Combo combos[] = {
        {1007, {"Standard", "Universal"}},
        {1008, {"Off", "A", "B", "Port 1", "Port 2", "Port 3", "Port 4"}},
        {1010, {"0 V", "12 V"}},
    };
    for (const auto& c : combos)
    {
        auto* box = Ctl<QComboBox>(c.id);
        // Ends the test at a missing control, since the loop below uses the pointer.
        ASSERT_NE(box, nullptr) << c.id;
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        EXPECT_EQ(items, c.items) << c.id;
    }
    for (int id : {1005, 1011, 1012})
        EXPECT_NE(Ctl<QLineEdit>(id), nullptr) << id;
    EXPECT_TRUE(Ctl<QLineEdit>(1011)->alignment() & Qt::AlignRight);
    EXPECT_EQ(Ctl<QCheckBox>(1009)->text(), QStringLiteral("On"));
    EXPECT_EQ(Ctl<QCheckBox>(1013)->text(), QStringLiteral("On"));
    EXPECT_EQ(Ctl<QCheckBox>(1014)->text(), QStringLiteral("Selected"));
    EXPECT_EQ(Ctl<QPushButton>(1015)->text(), QStringLiteral("Update"));
}

TEST_F(Page1, EmptyDatabaseShowsTheInitialValues)
{
    Open();
    EXPECT_EQ(Sats()->rowCount(), 0);
    EXPECT_EQ(Tps()->rowCount(), 0);
    for (int id : {1007, 1008, 1010})
        EXPECT_EQ(Ctl<QComboBox>(id)->currentIndex(), -1) << id;
    EXPECT_EQ(Ctl<QLineEdit>(1005)->text(), QString());
    EXPECT_EQ(Ctl<QLineEdit>(1011)->text(), QStringLiteral("0"));
    EXPECT_EQ(Ctl<QLineEdit>(1012)->text(), QStringLiteral("0"));
    for (int id : {1009, 1013, 1014})
        EXPECT_FALSE(Ctl<QCheckBox>(id)->isChecked()) << id;

    // Decisions: with nothing listed the fields take no input; Update says why; Add, Edit and
    // Delete Transponder change nothing.
    for (int id : {1005, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014})
        EXPECT_FALSE(Ctl<QWidget>(id)->isEnabled()) << id;
    // Slot 0 lies beyond the count of 0 but exists in the table, and it is where a command that
    // took "no satellite" for index 0 would write. Comparing it afterwards reveals such a write,
    // which the count alone would not.
    const auto before = doc_.db.satellites[0];
    // setText works on a disabled box too, so Update is given a name it could store if it failed
    // to notice that no satellite is shown.
    Ctl<QLineEdit>(1005)->setText(QStringLiteral("Ghost"));
    QTest::mouseClick(Ctl<QPushButton>(1015), Qt::LeftButton);
    Page().OnAddTransponder();
    Page().OnEditTransponder();
    Page().OnDeleteTransponder();
    Page().OnDeleteSatellite();
    EXPECT_EQ(doc_.db.satellites[0], before);
    EXPECT_EQ(doc_.db.settings.transponderCount, 0);
    EXPECT_TRUE(DialogRunner::Opened().isEmpty());
    // Exactly one message after five actions: Update reports that there is no satellite, while the
    // two deletes, Add and Edit return without a question or a dialog.
    EXPECT_EQ(MessageBox::Shown(), QStringList{CPage1::kNoSatelliteMessage});
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(Page1, SatellitesListedAndTheFirstShown)
{
    // The literal is split because a hex escape takes in every hex digit that follows: "\xC6E"
    // would be read as one escape with the value C6E. Names that go on with a letter such as W
    // need no split.
    AddSat("Astra 19.2\xA1\xC6"
           "E",
           {.lnbType = 1,
            .diseqcPort = 2,
            .tone22k = 1,
            .lnb12V = 1,
            .motor = 1,
            .selected = 1,
            .high = 10600,
            .low = 9750});
    AddSat("Hotbird");
    // The owners alternate, so list rows and table indices drift apart: satellite 0 owns entries 0
    // and 2, which become rows 0 and 1. A page that took the row number for the table index would
    // pick the other satellite's transponder for row 1.
    AddTp(0, 11494, 22000, 1);
    AddTp(1, 10719);
    AddTp(0, 11836, 27500, 0);
    Open();
    EXPECT_EQ(Column(Sats(), 0), (QStringList{QStringLiteral("[Astra 19.2") + kDegree + QStringLiteral("E]"),
                                              QStringLiteral("[Hotbird]")}));
    // Row 0 is shown but not selected.
    EXPECT_TRUE(Selected(Sats()).isEmpty());
    EXPECT_EQ(Page().CurrentSatellite(), 0);
    EXPECT_EQ(Column(Tps(), 0), (QStringList{"11494", "11836"}));
    EXPECT_EQ(Column(Tps(), 1), (QStringList{"22000", "27500"}));
    EXPECT_EQ(Column(Tps(), 2), (QStringList{"Hor", "Ver"}));
    EXPECT_EQ(Page().TransponderAt(0), 0);
    EXPECT_EQ(Page().TransponderAt(1), 2);

    EXPECT_EQ(Ctl<QLineEdit>(1005)->text(), QStringLiteral("Astra 19.2") + kDegree + QStringLiteral("E"));
    EXPECT_EQ(Ctl<QComboBox>(1007)->currentIndex(), 1);
    EXPECT_EQ(Ctl<QComboBox>(1008)->currentIndex(), 2);
    EXPECT_EQ(Ctl<QComboBox>(1010)->currentIndex(), 1);
    EXPECT_TRUE(Ctl<QCheckBox>(1009)->isChecked());
    EXPECT_TRUE(Ctl<QCheckBox>(1013)->isChecked());
    EXPECT_TRUE(Ctl<QCheckBox>(1014)->isChecked());
    EXPECT_EQ(Ctl<QLineEdit>(1011)->text(), QStringLiteral("10600"));
    EXPECT_EQ(Ctl<QLineEdit>(1012)->text(), QStringLiteral("9750"));

    // Choosing a satellite shows it and its transponders.
    ClickRow(Sats(), 1);
    EXPECT_EQ(Page().CurrentSatellite(), 1);
    EXPECT_EQ(Column(Tps(), 0), QStringList{"10719"});
    EXPECT_EQ(Ctl<QLineEdit>(1005)->text(), QStringLiteral("Hotbird"));
    // Hotbird has the default tone of 0, so the tick left by the first satellite must be cleared,
    // not kept.
    EXPECT_FALSE(Ctl<QCheckBox>(1009)->isChecked());
}

TEST_F(Page1, PolarisationColumn)
{
    // One transponder for each value the two-bit field can hold. Only 0 reads "Ver"; 1, 2 and 3
    // all read "Hor", so the column does not tell them apart although the stored values differ.
    AddSat("S");
    for (std::uint32_t p = 0; p < 4; ++p)
        AddTp(0, static_cast<std::uint16_t>(11000 + p), 27500, p);
    Open();
    EXPECT_EQ(Column(Tps(), 2), (QStringList{"Ver", "Hor", "Hor", "Hor"}));
}

// Every transponder of a satellite is listed, in table order, and each can be edited and
// deleted: the 250th too.
TEST_F(Page1, TwoHundredFiftyTranspondersAllListedAndTheLastEditable)
{
    AddSat("Many");
    AddSat("Other");
    // Table index of each transponder that belongs to "Many", in the order added, which is the row
    // map the page is expected to build.
    std::vector<int> mine;
    for (int i = 0; i < 250; ++i)
    {
        // An entry of "Other" goes in before every third one, so the offset between row and index
        // keeps growing: row 0 is entry 1, row 3 is entry 5 and row 249 is entry 333.
        if (i % 3 == 0)
            AddTp(1, 12000);
        mine.push_back(AddTp(0, static_cast<std::uint16_t>(10000 + i)));
    }
    Open();
    ASSERT_EQ(Tps()->rowCount(), 250);
    EXPECT_EQ(Page().TransponderRows(), 250);
    for (int row : {0, 1, 117, 199, 200, 249})
    {
        EXPECT_EQ(Page().TransponderAt(row), mine[static_cast<std::size_t>(row)]) << row;
        EXPECT_EQ(Tps()->item(row, 0)->text(), QString::number(10000 + row)) << row;
    }
    // One past the last row gives -1 instead of an index, so callers can tell that no transponder
    // stands there.
    EXPECT_EQ(Page().TransponderAt(250), -1);

    // The last row, reached with the keyboard, opens with a double click and stores.
    ClickRow(Tps(), 0);
    // End also scrolls the last row into view, which the double click below depends on.
    QTest::keyClick(Tps(), Qt::Key_End);
    ASSERT_EQ(Selected(Tps()), QList<int>{249});
    // The driver has to be set before the action that opens the dialog, because the double click
    // returns only after the dialog is closed. The same order holds for the other dialogs in these
    // tests.
    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            EXPECT_EQ(Control<QLineEdit>(d, 1049)->text(), QStringLiteral("10249"));
            Control<QLineEdit>(d, 1049)->setText(QStringLiteral("12345"));
            ClickOk(d);
        });
    DoubleClickRow(Tps(), 249);
    EXPECT_EQ(Tp(mine.back()).frequency, 12345);
    EXPECT_EQ(Tps()->item(249, 0)->text(), QStringLiteral("12345"));

    ClickRow(Sats(), 1);
    // The values of i from 0 to 249 that divide by 3 are 0, 3 and so on up to 249, which makes 84
    // entries for "Other".
    EXPECT_EQ(Tps()->rowCount(), 84);
}

// With a scroll bar for 251 rows the columns still fit the list, and End and Home go to the last
// and first row without scrolling sideways.
TEST_F(Page1, HomeAndEndGoToTheLastAndFirstRowAndNothingScrollsSideways)
{
    AddSat("Many");
    for (int i = 0; i < 251; ++i)
        AddTp(0, static_cast<std::uint16_t>(10000 + i));
    Open();
    QTest::qWait(20); // the header fits its last column to the list once the scroll bar is in
    ASSERT_TRUE(Tps()->verticalScrollBar()->isVisible());
    // A maximum of 0 means there is no range to scroll, so the columns have given up the width
    // that the vertical scroll bar takes.
    EXPECT_EQ(Tps()->horizontalScrollBar()->maximum(), 0) << "the columns fit the list";
    ClickRow(Tps(), 3);
    Tps()->setFocus();
    // A plain QTableWidget moves End and Home along the row, to its last and first column. Here
    // they must change the row and leave the column at 0, as the checks below show.
    QTest::keyClick(Tps(), Qt::Key_End);
    EXPECT_EQ(Selected(Tps()), QList<int>{250});
    EXPECT_EQ(Tps()->currentIndex().column(), 0);
    EXPECT_EQ(Tps()->horizontalScrollBar()->value(), 0);
    QTest::keyClick(Tps(), Qt::Key_Home);
    EXPECT_EQ(Selected(Tps()), QList<int>{0});
    EXPECT_EQ(Tps()->horizontalScrollBar()->value(), 0);
}

// With the last satellite gone nothing is left to show: both lists are empty, "Sat. Info" shows
// the initial values and takes no input, and no command finds a stale row to act on.
TEST_F(Page1, DeletingTheOnlySatelliteLeavesNothingShowing)
{
    AddSat("Only", {.high = 11475});
    AddTp(0, 10700);
    AddTp(5, 11000); // belongs to no satellite of the table
    AddTp(0, 10800);
    Open();
    // Leaves row 1 as the current transponder row, so there is a remembered row that could go
    // stale once the list is empty.
    ClickRow(Tps(), 1);
    // The answer is set before the command, since the question is asked and answered inside it.
    // This holds for each delete in these tests.
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Page().OnDeleteSatellite();
    EXPECT_EQ(doc_.db.settings.satelliteCount, 0);
    // Both transponders of satellite 0 go, while the one with owner 5 stays and moves from entry 1
    // to entry 0. No list shows it, but a command using a stale row would hit it.
    ASSERT_EQ(doc_.db.settings.transponderCount, 1);
    EXPECT_EQ(Sats()->rowCount(), 0);
    EXPECT_EQ(Tps()->rowCount(), 0);
    EXPECT_EQ(Ctl<QLineEdit>(1005)->text(), QString());
    EXPECT_EQ(Ctl<QLineEdit>(1011)->text(), QStringLiteral("0"));
    EXPECT_FALSE(Ctl<QLineEdit>(1005)->isEnabled());
    EXPECT_TRUE(doc_.IsModified());

    // Drops the delete question from the record, so that the last check sees just what the
    // following four actions show.
    MessageBox::ClearShown();
    Page().OnDeleteTransponder();
    Page().OnEditTransponder();
    Page().OnDeleteSatellite();
    QTest::mouseClick(Ctl<QPushButton>(1015), Qt::LeftButton);
    EXPECT_EQ(doc_.db.settings.transponderCount, 1);
    EXPECT_EQ(Tp(0).frequency, 11000);
    EXPECT_TRUE(DialogRunner::Opened().isEmpty());
    EXPECT_EQ(MessageBox::Shown(), QStringList{CPage1::kNoSatelliteMessage});
}

TEST_F(Page1, DeletingTheCurrentSatelliteShowsTheOneInItsPlace)
{
    for (const char* name : {"A", "B", "C"})
        AddSat(name);
    AddTp(2, 12500);
    Open();
    // Row 2 is the last one, so after the delete its number lies past the end of the two rows
    // left, and the page has to fall back to row 1.
    ClickRow(Sats(), 2);
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Page().OnDeleteSatellite();
    EXPECT_EQ(Column(Sats(), 0), (QStringList{"[A]", "[B]"}));
    // The remembered row is clamped to the last one, selected and shown.
    EXPECT_EQ(Page().CurrentSatellite(), 1);
    EXPECT_EQ(Selected(Sats()), QList<int>{1});
    EXPECT_EQ(Ctl<QLineEdit>(1005)->text(), QStringLiteral("B"));
    // The one transponder belonged to C and went with it.
    EXPECT_EQ(doc_.db.settings.transponderCount, 0);
}

TEST_F(Page1, AfterDeletingATransponderTheNextRowIsSelected)
{
    AddSat("S");
    AddSat("T");
    for (std::uint16_t f : {10700, 10800, 10900, 11000})
    {
        AddTp(0, f);
        // Satellite T gets a neighbour for each transponder of S, so the entry to delete is not
        // the one whose index equals the row: row 2 of S is entry 4.
        AddTp(1, static_cast<std::uint16_t>(f + 1));
    }
    Open();
    ClickRow(Tps(), 2);
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Page().OnDeleteTransponder();
    EXPECT_EQ(Column(Tps(), 0), (QStringList{"10700", "10800", "11000"}));
    // The row number is kept, not the transponder: row 2 held 10900 and now holds 11000, which
    // moved up.
    EXPECT_EQ(Page().CurrentTransponderRow(), 2);
    EXPECT_EQ(Selected(Tps()), QList<int>{2});
    EXPECT_EQ(doc_.db.settings.transponderCount, 7);

    // The last row deleted: the row before it.
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    // No click comes before this delete. It acts on the selection that the refill left on row 2,
    // now the last row, and with two rows remaining the selection moves to row 1.
    Page().OnDeleteTransponder();
    EXPECT_EQ(Column(Tps(), 0), (QStringList{"10700", "10800"}));
    EXPECT_EQ(Selected(Tps()), QList<int>{1});

    // Row 0 deleted: the next one moves up but row 0 is never selected by a refill.
    ClickRow(Tps(), 0);
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Page().OnDeleteTransponder();
    EXPECT_EQ(Column(Tps(), 0), QStringList{"10800"});
    // The refill selects a remembered row only when it is above 0, so repeated deletes stop at the
    // top of the list.
    EXPECT_TRUE(Selected(Tps()).isEmpty());
    Page().OnDeleteTransponder(); // nothing selected: nothing happens
    EXPECT_EQ(Column(Tps(), 0), QStringList{"10800"});
    EXPECT_EQ(Column(Sats(), 0), (QStringList{"[S]", "[T]"}));
    EXPECT_TRUE(doc_.IsModified());
}

TEST_F(Page1, TransponderRowKeptWhenAnotherSatelliteIsChosen)
{
    AddSat("Five");
    AddSat("Ten");
    AddSat("Two");
    for (int i = 0; i < 6; ++i)
        AddTp(0, static_cast<std::uint16_t>(11000 + i));
    for (int i = 0; i < 10; ++i)
        AddTp(1, static_cast<std::uint16_t>(12000 + i));
    AddTp(2, 10000);
    AddTp(2, 10001);
    Open();
    ClickRow(Tps(), 3);
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Page().OnDeleteTransponder(); // remembers row 3
    ClickRow(Sats(), 1);
    EXPECT_EQ(Page().CurrentTransponderRow(), 3);
    EXPECT_EQ(Selected(Tps()), QList<int>{3});
    ClickRow(Sats(), 2);
    // "Two" has just two transponders, so the remembered row 3 is clamped to its last row, 1.
    EXPECT_EQ(Page().CurrentTransponderRow(), 1);
    EXPECT_EQ(Selected(Tps()), QList<int>{1});
}

TEST_F(Page1, UpdateRewritesTheListTextOnlyForANewName)
{
    AddSat("Alpha");
    AddSat("Beta");
    Open();
    ClickRow(Sats(), 1);
    // Marks on the rows show which texts Update rewrites.
    Sats()->item(0, 0)->setText(QStringLiteral("mark0"));
    Sats()->item(1, 0)->setText(QStringLiteral("mark1"));
    // The fields still hold what the satellite holds, so this Update must leave the row texts, the
    // data and the modified flag alone.
    QTest::mouseClick(Ctl<QPushButton>(1015), Qt::LeftButton);
    EXPECT_EQ(Column(Sats(), 0), (QStringList{"mark0", "mark1"}));
    EXPECT_FALSE(doc_.IsModified()); // nothing changed

    auto* name = Ctl<QLineEdit>(1005);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Gamma"));
    QTest::mouseClick(Ctl<QPushButton>(1015), Qt::LeftButton);
    // Only the current satellite's row is written, with the brackets that the list puts around a
    // name. Row 0 keeps its mark, which shows that the list was not filled again.
    EXPECT_EQ(Column(Sats(), 0), (QStringList{"mark0", "[Gamma]"}));
    EXPECT_EQ(NameBytes(Sat(1).name), "Gamma");
    EXPECT_EQ(Sat(1).name[5], 0); // no trace of the longer name before
    EXPECT_EQ(NameBytes(Sat(0).name), "Alpha");
    EXPECT_TRUE(doc_.IsModified());
}

// What Update writes from each control into the current satellite.
TEST_F(Page1, UpdateWritesTheControls)
{
    // Every field that Update writes starts at 0, so each value found afterwards must have come
    // from its control.
    AddSat("S", {.lnbType = 0, .diseqcPort = 0, .tone22k = 0, .lnb12V = 0, .motor = 0, .selected = 0});
    Open();
    const auto flagsBefore = Sat(0).flags;
    const auto lnbBefore = Sat(0).lnbFlags;
    Ctl<QComboBox>(1007)->setCurrentIndex(1);
    // Index 6 is the highest entry, "Port 4". It differs from 7, the value that stands for no
    // choice in this three-bit field.
    Ctl<QComboBox>(1008)->setCurrentIndex(6);
    Ctl<QComboBox>(1010)->setCurrentIndex(1);
    QTest::mouseClick(Ctl<QCheckBox>(1009), Qt::LeftButton);
    QTest::mouseClick(Ctl<QCheckBox>(1013), Qt::LeftButton);
    QTest::mouseClick(Ctl<QCheckBox>(1014), Qt::LeftButton);
    QTest::mouseClick(Ctl<QPushButton>(1015), Qt::LeftButton);
    EXPECT_EQ(GetBits(Sat(0).lnbFlags, LnbFlags::lnbType), 1u);
    EXPECT_EQ(GetBits(Sat(0).lnbFlags, LnbFlags::diseqcPort), 6u);
    EXPECT_EQ(GetBits(Sat(0).lnbFlags, LnbFlags::lnb12V), 1u);
    EXPECT_EQ(GetBits(Sat(0).lnbFlags, LnbFlags::tone22k), 1u);
    EXPECT_EQ(GetBits(Sat(0).lnbFlags, LnbFlags::motor), 1u);
    EXPECT_EQ(GetBits(Sat(0).flags, SatFlags::selected), 1u);
    // No other bit moves.
    const std::uint32_t lnbBits = 0x6u | 0x38u | 0x40u | 0x80u | 0x100u;
    // The mask covers bits 1 to 8: two bits for the LNB type, three for the DiSEqC port and one
    // each for the remaining three fields. Bit 0 and everything above bit 8 must come through
    // Update as they were, and so must the flags outside the two bits of "Selected".
    EXPECT_EQ(Sat(0).lnbFlags & ~lnbBits, lnbBefore & ~lnbBits);
    EXPECT_EQ(Sat(0).flags & ~0x18u, flagsBefore & ~0x18u);
}

// A list without a choice stores all ones of its field.
TEST_F(Page1, ComboWithoutAChoiceStoredAsAllOnes)
{
    struct Case
    {
        int id;
        BitGroup field;
        std::uint32_t stored;
    };
    // A list without a choice has index -1, and as much of its all-ones pattern is kept as the
    // field has bits: 3 in two bits, 7 in three, 1 in one. For the last list, 1 is also the index
    // of "12 V".
    const Case cases[] = {
        {1007, LnbFlags::lnbType, 3}, {1008, LnbFlags::diseqcPort, 7}, {1010, LnbFlags::lnb12V, 1}};
    for (const auto& c : cases)
    {
        // Makes AddSat fill slot 0 again, with all three fields at 0, so the ones found below come
        // from this round's Update.
        doc_.db.settings.satelliteCount = 0;
        AddSat("S", {.lnbType = 0, .diseqcPort = 0, .lnb12V = 0});
        Open();
        Ctl<QComboBox>(c.id)->setCurrentIndex(-1);
        QTest::mouseClick(Ctl<QPushButton>(1015), Qt::LeftButton);
        EXPECT_EQ(GetBits(Sat(0).lnbFlags, c.field), c.stored) << c.id;
    }
    // A stored value without an entry opens with no choice.
    doc_.db.settings.satelliteCount = 0;
    // The lists have entries 0 to 1 and 0 to 6, so 3 and 7 match none of them and show as no
    // choice, which Update would store as 3 and 7 again. The one-bit field is left out because
    // both of its values have an entry.
    AddSat("S", {.lnbType = 3, .diseqcPort = 7});
    Open();
    EXPECT_EQ(Ctl<QComboBox>(1007)->currentIndex(), -1);
    EXPECT_EQ(Ctl<QComboBox>(1008)->currentIndex(), -1);
}

TEST_F(Page1, LnbFrequenciesKeepTheirLowSixteenBits)
{
    struct Case
    {
        const char* high;
        const char* low;
        QString message;
        std::uint16_t storedHigh;
        std::uint16_t storedLow;
    };
    const QString positive = QStringLiteral("Please enter a positive integer.");
    // A number that fits an integer is reduced modulo 65536: 65536 becomes 0 and 70000 becomes
    // 70000 - 65536 = 4464. An empty box or a number too large to read is refused, and then
    // neither frequency is stored, so both keep 1111 and 2222 even when the other box is valid.
    const Case cases[] = {
        {"65536", "65535", {}, 0, 65535},           {"70000", "5150", {}, 4464, 5150},
        {"", "9750", positive, 1111, 2222},         {"10600", "", positive, 1111, 2222},
        {"99999999999", "1", positive, 1111, 2222},
    };
    for (const auto& c : cases)
    {
        MessageBox::ClearShown();
        doc_.db.settings.satelliteCount = 0;
        AddSat("S", {.high = 1111, .low = 2222});
        Open();
        Ctl<QLineEdit>(1011)->setText(QString::fromLatin1(c.high));
        Ctl<QLineEdit>(1012)->setText(QString::fromLatin1(c.low));
        QTest::mouseClick(Ctl<QPushButton>(1015), Qt::LeftButton);
        EXPECT_EQ(Sat(0).lnbFreqHigh, c.storedHigh) << c.high;
        EXPECT_EQ(Sat(0).lnbFreqLow, c.storedLow) << c.low;
        EXPECT_EQ(MessageBox::Shown(), c.message.isEmpty() ? QStringList{} : QStringList{c.message})
            << c.high;
    }
    // Digits only, as typed.
    auto* high = Ctl<QLineEdit>(1011);
    // The box was looked up after the loop, because each Open above replaced the sheet and its
    // controls.
    high->clear();
    QTest::keyClicks(high, QStringLiteral("1a0-6 00"));
    EXPECT_EQ(high->text(), QStringLiteral("10600"));
}

// The "Selected" box holds two bits: a value beyond on/off survives Update unless the box is used.
TEST_F(Page1, SelectedKeepsItsTwoBitsUntilTouched)
{
    // Neither 2 nor 3 is a plain off or on, which are 0 and 1. Update has to write them back as
    // they were for as long as the box is not clicked.
    AddSat("S", {.selected = 2});
    AddSat("T", {.selected = 3});
    Open();
    auto* selected = Ctl<QCheckBox>(1014);
    EXPECT_EQ(selected->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(Ctl<QPushButton>(1015), Qt::LeftButton);
    EXPECT_EQ(GetBits(Sat(0).flags, SatFlags::selected), 2u);

    ClickRow(Sats(), 1);
    QTest::mouseClick(Ctl<QPushButton>(1015), Qt::LeftButton);
    EXPECT_EQ(GetBits(Sat(1).flags, SatFlags::selected), 3u);
    // The first click turns the stored 3 into a plain on, 1, and the next into a plain off, 0. The
    // extra bit is lost with the first click.
    QTest::mouseClick(selected, Qt::LeftButton);
    QTest::mouseClick(Ctl<QPushButton>(1015), Qt::LeftButton);
    EXPECT_EQ(GetBits(Sat(1).flags, SatFlags::selected), 1u);
    QTest::mouseClick(selected, Qt::LeftButton);
    QTest::mouseClick(Ctl<QPushButton>(1015), Qt::LeftButton);
    EXPECT_EQ(GetBits(Sat(1).flags, SatFlags::selected), 0u);
}

TEST_F(Page1, DegreeSignShownAndStoredAndNamesNeverCut)
{
    AddSat("Thor 0.8\xA1\xC6W");
    Open();
    auto* name = Ctl<QLineEdit>(1005);
    EXPECT_EQ(name->text(), QStringLiteral("Thor 0.8") + kDegree + QStringLiteral("W"));
    name->selectAll();
    Type(name, QStringLiteral("Eutelsat 36") + kDegree + QStringLiteral("E"));
    QTest::mouseClick(Ctl<QPushButton>(1015), Qt::LeftButton);
    // Twelve characters on screen become thirteen stored bytes here. The literal is split so that
    // the E is not read as part of the hex escape.
    EXPECT_EQ(NameBytes(Sat(0).name), "Eutelsat 36\xA1\xC6"
                                      "E");
    EXPECT_EQ(Sats()->item(0, 0)->text(), QStringLiteral("[Eutelsat 36") + kDegree + QStringLiteral("E]"));

    // The box takes what the 21-byte field holds, "°" counting two, and nothing it cannot store.
    name->clear();
    // Nineteen letters and a degree sign make 19 + 2 = 21 bytes, which fills the field, so the T
    // after them finds no room although the text has just 20 characters.
    Type(name, QStringLiteral("ABCDEFGHIJKLMNOPQRS") + kDegree + QStringLiteral("T\u20AC"));
    EXPECT_EQ(name->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRS") + kDegree);
    QTest::mouseClick(Ctl<QPushButton>(1015), Qt::LeftButton);
    EXPECT_EQ(NameBytes(Sat(0).name), "ABCDEFGHIJKLMNOPQRS\xA1\xC6");
    EXPECT_TRUE(MessageBox::Shown().isEmpty());

    // A name that would take more bytes than the field is refused whole, not cut.
    name->setText(kDegree.repeated(11));
    // Eleven degree signs are 22 bytes, one too many, although 11 characters look well within the
    // limit. setText gets round the check made while typing, so Update has to measure the name
    // again itself.
    QTest::mouseClick(Ctl<QPushButton>(1015), Qt::LeftButton);
    EXPECT_EQ(MessageBox::Shown(),
              QStringList{QStringLiteral(
                  "Please enter no more than 21 characters. The degree sign \u00B0 counts as two.")});
    EXPECT_EQ(NameBytes(Sat(0).name), "ABCDEFGHIJKLMNOPQRS\xA1\xC6");
}

TEST_F(Page1, AddSatelliteThroughTheNameDialog)
{
    AddSat("A");
    AddSat("B");
    Open();
    ClickRow(Sats(), 1);

    // Cancel changes nothing.
    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            // The dialog's edit box has the same id, 1005, as the Name box on the page. The lookup
            // starts from d, so it finds the dialog's one.
            Type(Control<QLineEdit>(d, 1005), QStringLiteral("Nope"));
            ClickCancel(d);
        });
    Page().OnAddSatellite();
    EXPECT_EQ(Sats()->rowCount(), 2);
    EXPECT_FALSE(doc_.IsModified());

    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Name"));
            auto* edit = Control<QLineEdit>(d, 1005);
            EXPECT_TRUE(edit->text().isEmpty());
            Type(edit, QStringLiteral("Astra 23.5") + kDegree + QStringLiteral("E"));
            ClickOk(d);
        });
    Page().OnAddSatellite();
    EXPECT_EQ(Column(Sats(), 0), (QStringList{"[A]", "[B]", QStringLiteral("[Astra 23.5") + kDegree + "E]"}));
    EXPECT_EQ(NameBytes(Sat(2).name), "Astra 23.5\xA1\xC6"
                                      "E");
    EXPECT_TRUE(doc_.IsModified());
    // The page stays on its satellite; the database's own current satellite moved.
    EXPECT_EQ(Page().CurrentSatellite(), 1);
    EXPECT_EQ(Selected(Sats()), QList<int>{1});
    // The new satellite took entry 2, and the database points to it while the page stays on entry
    // 1. The two "current" satellites are separate values, and code must not use one for the
    // other.
    EXPECT_EQ(doc_.db.settings.currentSatellite, 2);
    // The cancelled dialog is on the record as well, so two entries are expected for one satellite
    // added.
    EXPECT_EQ(DialogRunner::Opened(), (QStringList{"dlg140", "dlg140"}));
}

TEST_F(Page1, AddSatelliteToAFullTableEndsSilently)
{
    // Fills the table to its capacity by direct writes, which leave the modified flag clear, so
    // the flag checked at the end speaks for Add alone.
    for (int i = 0; i < doc_.limits.satelliteCapacity; ++i)
        AddSat("S" + std::to_string(i));
    Open();
    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            Type(Control<QLineEdit>(d, 1005), QStringLiteral("One too many"));
            ClickOk(d);
        });
    // The dialog still opens and takes a name. The add fails after OK, leaving the row count as it
    // was and showing no message.
    Page().OnAddSatellite();
    EXPECT_EQ(Sats()->rowCount(), doc_.limits.satelliteCapacity);
    EXPECT_FALSE(doc_.IsModified());
    EXPECT_TRUE(MessageBox::Shown().isEmpty());
}

TEST_F(Page1, AddTransponderThroughTheInfoDialog)
{
    // A satellite in front gives the one under test index 1, so a new transponder stored with the
    // default owner 0 would be noticed.
    AddSat("Other");
    AddSat("Astra 19.2\xA1\xC6"
           "E");
    AddTp(1, 10700);
    Open();
    ClickRow(Sats(), 1);
    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Transponder Info."));
            EXPECT_EQ(Control<QLineEdit>(d, 1052)->text(), QStringLiteral("Astra 19.2\u00B0E"));
            EXPECT_EQ(Control<QComboBox>(d, 1051)->currentIndex(), 0);
            EXPECT_EQ(Control<QLineEdit>(d, 1049)->text(), QStringLiteral("0"));
            EXPECT_EQ(Control<QLineEdit>(d, 1050)->text(), QStringLiteral("0"));
            Control<QLineEdit>(d, 1049)->setText(QStringLiteral("12603"));
            Control<QLineEdit>(d, 1050)->setText(QStringLiteral("22000"));
            // Index 2 is stored as 2 but listed as "Hor", so the stored value is checked as well
            // as the column text.
            Control<QComboBox>(d, 1051)->setCurrentIndex(2);
            ClickOk(d);
        });
    Page().OnAddTransponder();
    ASSERT_EQ(doc_.db.settings.transponderCount, 2);
    EXPECT_EQ(Tp(1).frequency, 12603);
    EXPECT_EQ(Tp(1).symbolRate, 22000);
    EXPECT_EQ(GetBits(Tp(1).flags, TpFlags::polarisation), 2u);
    EXPECT_EQ(GetBits(Tp(1).flags, TpFlags::satelliteIndex), 1u);
    EXPECT_EQ(Column(Tps(), 0), (QStringList{"10700", "12603"}));
    EXPECT_EQ(Column(Tps(), 2), (QStringList{"Ver", "Hor"}));
    EXPECT_TRUE(doc_.IsModified());

    DialogRunner::SetNextDriver([](QDialog& d) { ClickCancel(d); });
    Page().OnAddTransponder();
    EXPECT_EQ(doc_.db.settings.transponderCount, 2);
}

TEST_F(Page1, EditTransponderByDoubleClick)
{
    AddSat("S");
    AddTp(0, 10700, 27500, 0);
    // The middle entry is the one edited, with a neighbour on each side to show that nothing else
    // changes.
    AddTp(0, 11000, 22000, 3);
    AddTp(0, 11200, 22000, 1);
    Open();
    // Polarisation 3 has no entry: the dialog opens without a choice and OK stores 3 again.
    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            EXPECT_EQ(Control<QComboBox>(d, 1051)->currentIndex(), -1);
            EXPECT_EQ(Control<QLineEdit>(d, 1049)->text(), QStringLiteral("11000"));
            EXPECT_EQ(Control<QLineEdit>(d, 1050)->text(), QStringLiteral("22000"));
            auto* frequency = Control<QLineEdit>(d, 1049);
            frequency->setText(QStringLiteral("11001"));
            ClickOk(d);
        });
    DoubleClickRow(Tps(), 1);
    EXPECT_EQ(DialogRunner::Opened(), QStringList{"dlg141"});
    EXPECT_EQ(Page().CurrentTransponderRow(), 1);
    EXPECT_EQ(Tp(1).frequency, 11001);
    EXPECT_EQ(Tp(1).symbolRate, 22000);
    EXPECT_EQ(GetBits(Tp(1).flags, TpFlags::polarisation), 3u);
    EXPECT_EQ(doc_.db.settings.transponderCount, 3);
    EXPECT_EQ(Column(Tps(), 0), (QStringList{"10700", "11001", "11200"}));
    EXPECT_EQ(Selected(Tps()), QList<int>{1});

    // A rejected value keeps the dialog open; Cancel then leaves the transponder as it was.
    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            // 65536 is one above what a 16-bit frequency holds. This dialog refuses it, while the
            // LNB boxes on the page reduce such a number to its low 16 bits.
            Control<QLineEdit>(d, 1049)->setText(QStringLiteral("65536"));
            ClickOk(d);
            EXPECT_TRUE(d.isVisible());
            // The dialog must still be closed by the driver, since OnEditTransponder does not
            // return while it is open.
            ClickCancel(d);
        });
    // No click is needed before this, because the refill after the first edit selected row 1
    // again.
    Page().OnEditTransponder();
    EXPECT_EQ(MessageBox::Shown(),
              QStringList{QStringLiteral("Please enter an integer between 0 and 65535.")});
    EXPECT_EQ(Tp(1).frequency, 11001);

    // Without a selected row, Edit does nothing.
    Tps()->clearSelection();
    Page().OnEditTransponder();
    // Still the two dialogs from before, so Edit returned without opening one.
    EXPECT_EQ(DialogRunner::Opened().size(), 2);
    EXPECT_TRUE(doc_.IsModified());
}

// Every change to the database marks the document, so closing the editor offers to save it;
// what changes nothing leaves the flag alone.
TEST_F(Page1, ModifiedExactlyWhenTheDatabaseChanges)
{
    // Each case performs one action on a freshly filled database and says whether the flag must be
    // set afterwards.
    struct Case
    {
        const char* what;
        std::function<void()> act;
        bool modified;
    };
    const auto ok = [](QDialog& d) { ClickOk(d); };
    const auto cancel = [](QDialog& d) { ClickCancel(d); };
    // Shared by several cases. They capture it, and the two drivers above, by reference, which
    // holds because all of them live until the test ends.
    const auto update = [this] { QTest::mouseClick(Ctl<QPushButton>(1015), Qt::LeftButton); };
    const Case cases[] = {
        {"Update unchanged", update, false},
        {"Update with a new LNB frequency",
         [&]
         {
             Ctl<QLineEdit>(1011)->setText(QStringLiteral("10750"));
             update();
         },
         true},
        {"Update refused",
         [&]
         {
             // An empty frequency box makes Update refuse the fields, so nothing is stored and the
             // flag stays clear.
             Ctl<QLineEdit>(1011)->clear();
             update();
         },
         false},
        {"Edit, OK with the same values",
         [&]
         {
             ClickRow(Tps(), 1);
             DialogRunner::SetNextDriver(ok);
             Page().OnEditTransponder();
         },
         false},
        {"Edit, new frequency",
         [&]
         {
             ClickRow(Tps(), 1);
             DialogRunner::SetNextDriver(
                 [](QDialog& d)
                 {
                     Control<QLineEdit>(d, 1049)->setText(QStringLiteral("12000"));
                     ClickOk(d);
                 });
             Page().OnEditTransponder();
         },
         true},
        {"Add cancelled",
         [&]
         {
             DialogRunner::SetNextDriver(cancel);
             Page().OnAddTransponder();
         },
         false},
        {"Delete with no row selected", [&] { Page().OnDeleteTransponder(); }, false},
        {"Delete Satellite, No", [&] { Page().OnDeleteSatellite(); }, false},
        {"Delete Satellite, Yes",
         [&]
         {
             // The case before this one sets no answer and expects no change, so a delete goes
             // through only when Yes was set beforehand.
             MessageBox::SetNextAnswer(QMessageBox::Yes);
             Page().OnDeleteSatellite();
         },
         true},
    };
    for (const auto& c : cases)
    {
        doc_.db.settings.satelliteCount = 0;
        doc_.db.settings.transponderCount = 0;
        AddSat("S", {.lnbType = 1, .diseqcPort = 1, .lnb12V = 0});
        AddTp(0, 10700);
        AddTp(0, 10800);
        Open();
        // The document is shared by all cases, so the flag may still be set from the one before.
        // It is cleared last, right before the action under test.
        doc_.SetModifiedFlag(false);
        c.act();
        EXPECT_EQ(doc_.IsModified(), c.modified) << c.what;
    }
}

// Fields typed and not stored are never dropped silently: choosing another satellite asks (Yes
// stores, No drops, Cancel stays with the typing kept), and Enter in a field stores at once.
TEST_F(Page1, TypedFieldsAreStoredOrAskedAbout)
{
    AddSat("Astra", {.high = 10600});
    AddSat("Thor");
    AddSat("Hotbird");
    Open();
    auto* name = Ctl<QLineEdit>(1005);
    name->selectAll();
    Type(name, QStringLiteral("Astra 2"));
    // The question uses the stored name, not the one being typed, so it says "Astra" while the box
    // reads "Astra 2".
    const QString question = QStringLiteral("Update satellite Astra with the changed fields?");

    MessageBox::SetNextAnswer(QMessageBox::Cancel);
    ClickRow(Sats(), 1);
    EXPECT_EQ(MessageBox::Shown(), QStringList{question});
    EXPECT_EQ(Page().CurrentSatellite(), 0);
    EXPECT_TRUE(Selected(Sats()).isEmpty()) << "the click is undone";
    EXPECT_EQ(name->text(), QStringLiteral("Astra 2"));
    EXPECT_EQ(NameBytes(Sat(0).name), "Astra");

    // Cancel kept the typing, so the same click asks again. With Yes the fields are stored into
    // satellite 0 first, and only then does the page move on to Thor.
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    ClickRow(Sats(), 1);
    EXPECT_EQ(NameBytes(Sat(0).name), "Astra 2");
    EXPECT_EQ(Sats()->item(0, 0)->text(), QStringLiteral("[Astra 2]"));
    EXPECT_EQ(name->text(), QStringLiteral("Thor"));

    // No: the typing goes.
    auto* high = Ctl<QLineEdit>(1011);
    high->selectAll();
    Type(high, QStringLiteral("11300"));
    MessageBox::SetNextAnswer(QMessageBox::No);
    ClickRow(Sats(), 2);
    // Thor was the satellite left, so it is the one that must not have received 11300.
    EXPECT_NE(Sat(1).lnbFreqHigh, 11300);
    EXPECT_EQ(Page().CurrentSatellite(), 2);

    // Enter in a field stores the fields, as Update does.
    MessageBox::ClearShown();
    high->selectAll();
    Type(high, QStringLiteral("11475"));
    QTest::keyClick(high, Qt::Key_Return);
    EXPECT_EQ(Sat(2).lnbFreqHigh, 11475);
    // The check box is covered too: Enter from the number pad, with the focus on the box, stores
    // the tick just as Return in a text box does.
    QTest::mouseClick(Ctl<QCheckBox>(1009), Qt::LeftButton);
    QTest::keyClick(Ctl<QCheckBox>(1009), Qt::Key_Enter);
    EXPECT_EQ(GetBits(Sat(2).lnbFlags, LnbFlags::tone22k), 1u);
    ClickRow(Sats(), 0);
    EXPECT_TRUE(MessageBox::Shown().isEmpty()) << "nothing left unstored";

    // Switching to the other page asks as well; staying keeps this page.
    name->selectAll();
    Type(name, QStringLiteral("Astra 3"));
    MessageBox::SetNextAnswer(QMessageBox::Cancel);
    QTabBar* tabs = sheet_->tabBar();
    // The click goes to the tab itself, so the page must be able to stop the switch and not merely
    // react after it.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(sheet_->currentIndex(), 0);
    EXPECT_EQ(MessageBox::Shown(),
              QStringList{QStringLiteral("Update satellite Astra 2 with the changed fields?")});
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(sheet_->currentIndex(), 1);
    EXPECT_EQ(NameBytes(Sat(0).name), "Astra 3");
}

// Every delete names what it takes along and asks first; No leaves everything as it was.
TEST_F(Page1, DeletesAskNamingWhatTheyTake)
{
    struct Case
    {
        const char* what;
        int satellite;
        int transponderRow; // -1: delete the satellite
        QString question;
    };
    // The question leaves out what there is nothing of, and uses the singular for one: "its 1
    // transponder", and for Empty just the name. Both services sit on transponder 10700, so
    // deleting it counts 2 and deleting 11200 mentions none.
    const Case cases[] = {
        {"satellite with transponders and services", 0, -1,
         QStringLiteral("Delete satellite Thor 0.8\u00B0W with its 2 transponders and 2 services?")},
        {"satellite with a transponder", 1, -1,
         QStringLiteral("Delete satellite Astra with its 1 transponder?")},
        {"satellite alone", 2, -1, QStringLiteral("Delete satellite Empty?")},
        {"transponder with services", 0, 0,
         QStringLiteral(
             "Delete transponder 10700 27500 Ver of satellite Thor 0.8\u00B0W with its 2 services?")},
        {"transponder alone", 0, 1,
         QStringLiteral("Delete transponder 11200 22000 Hor of satellite Thor 0.8\u00B0W?")},
    };
    for (const Case& c : cases)
    {
        doc_.db.settings.satelliteCount = 0;
        doc_.db.settings.transponderCount = 0;
        AddSat("Thor 0.8\xA1\xC6W");
        AddSat("Astra");
        AddSat("Empty");
        AddTp(0, 10700);
        AddTp(0, 11200, 22000, 1);
        AddTp(1, 12000);
        // The first two counts repeat what AddSat and AddTp have reached, the third makes room for
        // the two services below, and the last leaves the groups at 0. PutService then takes the
        // service's index and the index of its transponder.
        SetCounts(doc_, 3, 3, 2, 0);
        PutService(doc_, 0, 0, "One");
        PutService(doc_, 1, 0, "Two");
        Open();
        // Satellite 0 is shown without a click and its row is not selected. Delete Satellite still
        // acts on it, since without a selection it takes the satellite shown.
        if (c.satellite != 0)
            ClickRow(Sats(), c.satellite);
        if (c.transponderRow >= 0)
            ClickRow(Tps(), c.transponderRow);
        // Forgets the question of the previous case, as the record carries over between rounds.
        MessageBox::ClearShown();
        MessageBox::SetNextAnswer(QMessageBox::No);
        if (c.transponderRow >= 0)
            Page().OnDeleteTransponder();
        else
            Page().OnDeleteSatellite();
        EXPECT_EQ(MessageBox::Shown(), QStringList{c.question}) << c.what;
        EXPECT_EQ(doc_.db.settings.satelliteCount, 3) << c.what;
        EXPECT_EQ(doc_.db.settings.transponderCount, 3) << c.what;
        EXPECT_EQ(doc_.db.settings.serviceCount, 2) << c.what;
        EXPECT_FALSE(doc_.IsModified()) << c.what;
    }
}

// Several rows selected (Ctrl+click, Shift+click, Ctrl+A) are deleted together as one step, the
// question counting what goes along: transponders, services and their favourite-group entries.
TEST_F(Page1, SeveralSelectedRowsAreDeletedAsOneStepCountingWhatGoesAlong)
{
    // One way of selecting rows, the question expected for them and what remains after Yes. In the
    // first case Thor and Hotbird have 3 + 1 transponders and the services One, Two and Four. One
    // is in Fav1 and Fav2 and Four in Fav1, which gives the 3 favourite-group members.
    struct Case
    {
        const char* what;
        bool transponders; // rows of the transponder list (of Thor), or of the satellites
        std::function<void(QTableWidget*)> select;
        QString question;
        int satellites, transponderCount, services; // left after Yes
    };
    // Adds a row to the selection, where ClickRow would replace it. The cases hold it by
    // reference, so it has to outlive them.
    const auto ctrlClick = [](QTableWidget* list, int row)
    {
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
    };
    const Case cases[] = {
        {"two satellites by Ctrl+click", false,
         [&ctrlClick](QTableWidget* list)
         {
             ClickRow(list, 0);
             ctrlClick(list, 2);
         },
         QStringLiteral(
             "Delete 2 satellites with their 4 transponders, 3 services and 3 favourite-group members?"),
         1, 1, 1},
        {"every satellite by Ctrl+A", false,
         [](QTableWidget* list) { QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier); },
         QStringLiteral(
             "Delete 3 satellites with their 5 transponders, 4 services and 3 favourite-group members?"),
         0, 0, 0},
        {"two transponders by Shift+click", true,
         [](QTableWidget* list)
         {
             ClickRow(list, 0);
             const QRect rect = list->visualRect(list->model()->index(1, 0));
             QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, rect.center());
         },
         QStringLiteral(
             "Delete 2 transponders of satellite Thor with their 2 services and 2 favourite-group members?"),
         3, 3, 2},
        {"two transponders, one of them empty", true,
         [&ctrlClick](QTableWidget* list)
         {
             ClickRow(list, 1);
             ctrlClick(list, 2);
         },
         QStringLiteral("Delete 2 transponders of satellite Thor with their 1 service?"), 3, 3, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        doc_.db.settings.satelliteCount = 0;
        doc_.db.settings.transponderCount = 0;
        AddSat("Thor");
        AddSat("Astra");
        AddSat("Hotbird");
        AddTp(0, 10700); // One (in Fav twice over two groups)
        AddTp(0, 11200); // Two
        AddTp(0, 11500); // none
        AddTp(1, 12000); // Three
        AddTp(2, 12500); // Four
        // The six groups are needed before PutGroup fills them. The counts of satellites and
        // transponders match the entries added above.
        SetCounts(doc_, 3, 5, 4, 6);
        PutService(doc_, 0, 0, "One");
        PutService(doc_, 1, 1, "Two");
        PutService(doc_, 2, 3, "Three");
        PutService(doc_, 3, 4, "Four");
        // TV and All list all four services but are not counted in the question. Members count
        // from Fav1 on, so Two and Three, found in no favourite group, add nothing.
        PutGroup(doc_, 0, "TV", {0, 1, 2, 3});
        PutGroup(doc_, 1, "Radio", {});
        PutGroup(doc_, 2, "All", {0, 1, 2, 3});
        PutGroup(doc_, 3, "Fav1", {0, 3});
        PutGroup(doc_, 4, "Fav2", {0});
        PutGroup(doc_, 5, "Fav3", {});
        // Clearing the history and the flag after the tables are filled leaves the delete as the
        // one step that can be undone.
        doc_.ClearHistory();
        doc_.SetModifiedFlag(false);
        // The encoded image is the reference for both answers: equal bytes mean that satellites,
        // transponders, services and groups are all back, not just their counts.
        const std::vector<std::uint8_t> before = doc_.EncodeImage();
        Open();
        if (c.transponders)
            ClickRow(Sats(), 0);
        QTableWidget* list = c.transponders ? Tps() : Sats();
        // Ctrl+A is sent to the list as a key press, so the list gets the focus that a user's list
        // would have.
        list->setFocus();
        c.select(list);

        // No keeps everything.
        MessageBox::ClearShown();
        MessageBox::SetNextAnswer(QMessageBox::No);
        c.transponders ? Page().OnDeleteTransponder() : Page().OnDeleteSatellite();
        EXPECT_EQ(MessageBox::Shown(), QStringList{c.question});
        EXPECT_EQ(doc_.EncodeImage(), before);
        EXPECT_FALSE(doc_.IsModified());

        // After No the rows are still selected, so the same command asks about the same rows
        // again, now with Yes.
        MessageBox::SetNextAnswer(QMessageBox::Yes);
        c.transponders ? Page().OnDeleteTransponder() : Page().OnDeleteSatellite();
        EXPECT_EQ(doc_.db.settings.satelliteCount, c.satellites);
        EXPECT_EQ(doc_.db.settings.transponderCount, c.transponderCount);
        EXPECT_EQ(doc_.db.settings.serviceCount, c.services);
        EXPECT_TRUE(doc_.IsModified());
        // One step gives back the file as it was.
        EXPECT_EQ(doc_.History().Size(), 1u);
        // The services and group members that went along must return with the same single undo, so
        // the whole delete has to be recorded as one step.
        ASSERT_TRUE(doc_.Undo().has_value());
        EXPECT_EQ(doc_.EncodeImage(), before);
        // The next round rewrites the tables directly, so the sheet that showed the old ones is
        // removed first.
        sheet_.reset();
    }
}

// The selected transponders go to the satellite chosen with their services, as one step; the
// dialog offers every satellite but theirs.
TEST_F(Page1, MoveToSatelliteTakesTheSelectedTranspondersWithTheirServices)
{
    AddSat("Thor");
    AddSat("Astra");
    AddSat("Hotbird");
    AddTp(0, 10700);
    AddTp(0, 11200);
    AddTp(0, 11500);
    AddTp(1, 12000);
    SetCounts(doc_, 3, 4, 2, 0);
    PutService(doc_, 0, 0, "One");
    PutService(doc_, 1, 2, "Two");
    const std::vector<std::uint8_t> before = doc_.EncodeImage();
    Open();
    ClickRow(Tps(), 0);
    const QRect third = Tps()->visualRect(Tps()->model()->index(2, 0));
    // Rows 0 and 2 are chosen with row 1 left out, so a move that took a whole range would be
    // noticed. Both chosen transponders carry a service.
    QTest::mouseClick(Tps()->viewport(), Qt::LeftButton, Qt::ControlModifier, third.center());
    QStringList offered;
    QString label;
    DialogRunner::SetNextDriver(
        [&offered, &label](QDialog& d)
        {
            // Found by type and not by id. The captured strings outlive the dialog, since the
            // trigger below returns only when it is closed.
            auto* combo = d.findChild<QComboBox*>();
            ASSERT_NE(combo, nullptr);
            for (int i = 0; i < combo->count(); ++i)
                offered.append(combo->itemText(i));
            label = d.findChild<QLabel*>()->text();
            // Index 1 is Hotbird, which is satellite 2 in the table, because Thor is missing from
            // the list. The index chosen must therefore be mapped back to a satellite and cannot
            // be stored as it is.
            combo->setCurrentIndex(1);
            d.accept();
        });
    // The action is found by its object name, so renaming it on the page breaks this lookup, and
    // the pointer is used without a check.
    Page().findChild<QAction*>(QStringLiteral("moveToSatellite"))->trigger();
    EXPECT_EQ(offered, (QStringList{"Astra", "Hotbird"}));
    EXPECT_EQ(label, QStringLiteral("Satellite for the 2 transponders chosen, with their services:"));
    for (const int t : {0, 2})
        EXPECT_EQ(GetBits(Tp(t).flags, TpFlags::satelliteIndex), 2u) << t;
    EXPECT_EQ(GetBits(Tp(1).flags, TpFlags::satelliteIndex), 0u);
    // Thor lists only the one left.
    EXPECT_EQ(Column(Tps(), 0).size(), 1);
    // Two transponders moved but one step was recorded, and the undo below puts both back.
    EXPECT_EQ(doc_.History().Size(), 1u);
    EXPECT_TRUE(doc_.IsModified());
    ASSERT_TRUE(doc_.Undo().has_value());
    EXPECT_EQ(doc_.EncodeImage(), before);

    // Cancel moves nothing.
    ClickRow(Tps(), 0);
    // The undo brought the three transponders back to Thor, and this time the dialog is closed
    // without accepting.
    DialogRunner::SetNextDriver([](QDialog& d) { d.reject(); });
    Page().findChild<QAction*>(QStringLiteral("moveToSatellite"))->trigger();
    EXPECT_EQ(doc_.EncodeImage(), before);
}

// Tab leaves each list for the next control, the selection staying where it is, so the keyboard
// reaches "Sat. Info" and Update.
TEST_F(Page1, TabLeavesTheListsAndReachesUpdate)
{
    for (const char* name : {"A", "B", "C"})
        AddSat(name);
    // All three belong to B, so the transponder list is filled by the click on row 1 and not by
    // Open.
    for (int i = 0; i < 3; ++i)
        AddTp(1, static_cast<std::uint16_t>(11000 + i));
    Open();
    // A widget gets the keyboard focus only in the active window, and activation may take a
    // moment, which is why the focus is waited for below.
    sheet_->activateWindow();
    ClickRow(Sats(), 1);
    ClickRow(Tps(), 1);
    Sats()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sats()->hasFocus(); }));
    QList<QWidget*> visited;
    // Stops as soon as Update is reached. The limit of 16 keeps a broken tab order from going
    // round for ever.
    for (int i = 0; i < 16 && !visited.contains(Ctl<QWidget>(1015)); ++i)
    {
        // The key goes to whichever widget has the focus at that moment, so the walk follows the
        // real tab order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget());
    }
    // The first Tab must leave the satellite list at once. With QTableWidget's own Tab handling it
    // would go to the next cell instead.
    EXPECT_EQ(visited.value(0), Tps());
    EXPECT_TRUE(visited.contains(Ctl<QWidget>(1005)));
    EXPECT_TRUE(visited.contains(Ctl<QWidget>(1015)));
    EXPECT_EQ(Selected(Sats()), QList<int>{1});
    EXPECT_EQ(Selected(Tps()), QList<int>{1});
    EXPECT_EQ(Page().CurrentSatellite(), 1);
}

// A satellite name of the full 21 bytes shows whole in the Name box.
TEST_F(Page1, TheNameBoxShowsAWholeName)
{
    // Thirteen bytes before the degree sign, two for it and six after it make the full 21, but 20
    // characters on screen. The split again keeps the E out of the hex escape.
    AddSat("Eutelsat 21.5\xA1\xC6"
           "E West");
    Open();
    auto* name = Ctl<QLineEdit>(1005);
    ASSERT_EQ(name->text().size(), 20);
    EXPECT_TRUE(ShowsWhole(name, name->text()));
    // The box is wide enough for a full name, and these two controls must begin to the right of it
    // so that it does not cover them.
    for (int id : {1007, 1011})
        EXPECT_GT(Ctl<QWidget>(id)->x(), name->geometry().right()) << id;
}

} // namespace
} // namespace velmor2::test
