// The "Program Info" dialog: the satellite-then-transponder choice, the number fields and what
// OK hands on.
#include "database/model/ModelTable.h"
#include "framework/DataExchange.h"
#include "framework/DialogUnits.h"
#include "framework/MessageBox.h"
#include "pages/CProgramInfoDlg.h"
#include "tests/edit/EditFixture.h"
#include "tests/gui/Page2Fixture.h"
#include "tests/support/DialogDriver.h"

#include <QCheckBox>
#include <QComboBox>

namespace velmor2::test
{
namespace
{

using gui::DialogRunner;
using gui::MessageBox;

// Drives the Program Info dialog over a small in-memory document and checks what it lists, what it
// refuses and which values it hands back. SetUp gives each test a fresh document. Most tests go
// through Run, which blocks in DoModal while a driver works the open dialog by control id, and
// then read the result and Values(). Much of the checking concerns two linked lists: 1066 holds
// the satellites, and 1067 holds the transponders of the chosen one. An entry's position in 1067
// is not its index in the document's transponder table, and it is the table index that must come
// out.
class ProgramInfoDlg : public DialogTest
{
  protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        doc_ = MakeDoc();
        // The expected values below rest on this content: satellites 0 to 2 are Astra, Hotbird and
        // Empty; transponders 0 and 2 belong to satellite 1, transponder 1 to satellite 0, and
        // satellite 2 has none.
        FillStandard(*doc_);
    }

    // Runs the dialog as Add Program prepares it, worked by `driver`; the dialog's result.
    int Run(CProgramInfoDlg& dialog, DialogRunner::Driver driver)
    {
        dialog.PrepareForAdd();
        // The driver must be set before DoModal, which does not return until the dialog has ended.
        DialogRunner::SetNextDriver(std::move(driver));
        return dialog.DoModal();
    }

    static QStringList Entries(const QDialog& dialog, int id)
    {
        QStringList entries;
        const auto* combo = Control<QComboBox>(dialog, id);
        for (int i = 0; i < combo->count(); ++i)
            entries.append(combo->itemText(i));
        return entries;
    }

    // Picks by keyboard as a user would: Home goes to the first entry, then one Down for each
    // step, so entry 2 is Home, Down, Down. Lists pass through the entries in between, and picking
    // the first entry when it is already current changes nothing. `entry` must be below the list's
    // count.
    static void Choose(const QDialog& dialog, int id, int entry)
    {
        auto* combo = Control<QComboBox>(dialog, id);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < entry; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }

    std::unique_ptr<CVelmor2Doc> doc_;
};

TEST_F(ProgramInfoDlg, TemplateCaptionAndControls)
{
    CProgramInfoDlg dialog(*doc_);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Program Info"));
    EXPECT_EQ(dialog.objectName(), QStringLiteral("dlg144"));
    // Template coordinates scale with the font, so the expected pixels are computed from the
    // dialog's own font and not written as fixed numbers.
    const gui::DialogUnits units(dialog.font());
    EXPECT_EQ(dialog.size(), units.Size(234, 229));
    struct Place
    {
        int id, x, y, width;
    };
    for (const Place& p : {Place{1054, 65, 65, 45}, Place{1060, 180, 65, 40}, Place{1061, 180, 86, 40},
                           Place{1062, 180, 105, 40}, Place{1063, 180, 126, 40}, Place{1064, 180, 148, 40},
                           Place{1065, 180, 170, 40}})
        EXPECT_EQ(Control<QLineEdit>(dialog, p.id)->geometry(), units.Rect(p.x, p.y, p.width, 12)) << p.id;
    // Only the top left corner is compared; the width 70 and height 1 passed here have no effect.
    EXPECT_EQ(Control<QComboBox>(dialog, 1066)->pos(), units.Rect(65, 10, 70, 1).topLeft());
    EXPECT_EQ(Control<QComboBox>(dialog, 1067)->width(), units.X(155));
    EXPECT_EQ(Control<QPushButton>(dialog, 1)->geometry(), units.Rect(45, 201, 50, 14));
    EXPECT_EQ(Control<QPushButton>(dialog, 2)->geometry(), units.Rect(125, 201, 50, 14));
    EXPECT_TRUE(Control<QPushButton>(dialog, 1)->isDefault());
    // The dialog has not been shown, so isVisible() would be false for any control; isHidden()
    // tells that this one was hidden explicitly.
    EXPECT_TRUE(Control<QComboBox>(dialog, 1057)->isHidden());
    EXPECT_EQ(Entries(dialog, 1055), (QStringList{"UNKNOWN", "TV", "RADIO"}));
    EXPECT_EQ(Entries(dialog, 1056).size(), 21);
    EXPECT_EQ(Entries(dialog, 1056).back(), QStringLiteral("20"));
    // The alignment also carries a vertical flag, so the horizontal one is masked out before
    // comparing.
    EXPECT_EQ(Control<QLineEdit>(dialog, 1060)->alignment() & Qt::AlignRight, Qt::AlignRight);
}

TEST_F(ProgramInfoDlg, OpensWithTheFirstTransponderSatelliteAndHandsOnTransponderZero)
{
    CProgramInfoDlg dialog(*doc_);
    const int result =
        Run(dialog,
            [](QDialog& d)
            {
                EXPECT_EQ(Entries(d, 1066), (QStringList{"Astra", "Hotbird", "Empty"}));
                // The preselected satellite is the owner of transponder 0, which is Hotbird at
                // position 1, and not the first in the list.
                EXPECT_EQ(Control<QComboBox>(d, 1066)->currentIndex(), 1);
                // These are transponders 0 and 2; transponder 1 belongs to Astra and is left out.
                EXPECT_EQ(Entries(d, 1067), (QStringList{"Freq : 11000 Mhz, Sym : 0, Polor : Ver",
                                                         "Freq : 12500 Mhz, Sym : 0, Polor : Ver"}));
                EXPECT_EQ(Control<QComboBox>(d, 1067)->currentIndex(), 0);
                EXPECT_EQ(Control<QComboBox>(d, 1055)->currentText(), QStringLiteral("UNKNOWN"));
                EXPECT_EQ(Control<QComboBox>(d, 1056)->currentText(), QStringLiteral("0"));
                EXPECT_FALSE(Control<QCheckBox>(d, 1058)->isChecked());
                EXPECT_FALSE(Control<QCheckBox>(d, 1059)->isChecked());
                EXPECT_EQ(Control<QLineEdit>(d, 1060)->text(), QStringLiteral("0"));
                ClickOk(d);
            });
    ASSERT_EQ(result, QDialog::Accepted);
    const NewService values = dialog.Values();
    EXPECT_EQ(values.transponder, 0);
    EXPECT_EQ(values.type, 0);
    EXPECT_EQ(values.ageLimit, 0);
    EXPECT_FALSE(values.cas);
    EXPECT_FALSE(values.lock);
}

TEST_F(ProgramInfoDlg, TheTransponderFollowsTheChosenSatelliteAndEntry)
{
    struct Case
    {
        const char* what;
        int satellite;
        int transponderEntry; // -1: the list is not touched
        int expected;
    };
    // Satellite 0 lists transponder 1 alone, so its preselected entry 0 must give table index 1.
    // Satellite 1 lists transponders 0 and 2, so entry 1 gives 2 and entry 0 gives 0. Handing on
    // the list position would fail the first two cases.
    const Case cases[] = {
        {"new satellite, list untouched", 0, -1, 1},
        {"second transponder of the first satellite's", 1, 1, 2},
        {"back to the first entry", 1, 0, 0},
    };
    for (const Case& c : cases)
    {
        CProgramInfoDlg dialog(*doc_);
        const int result =
            Run(dialog,
                [&c](QDialog& d)
                {
                    Choose(d, 1066, c.satellite);
                    if (c.transponderEntry >= 0)
                    {
                        Choose(d, 1067, c.transponderEntry == 0 ? 1 : 0); // move away first, then choose
                        Choose(d, 1067, c.transponderEntry);
                    }
                    ClickOk(d);
                });
        ASSERT_EQ(result, QDialog::Accepted) << c.what;
        EXPECT_EQ(dialog.Values().transponder, c.expected) << c.what;
        EXPECT_EQ(dialog.satelliteChoice, c.satellite) << c.what;
    }
}

// Every transponder of a satellite can be chosen, the 250th too.
TEST_F(ProgramInfoDlg, ASatelliteWith250TranspondersOffersThemAll)
{
    SetCounts(*doc_, 3, 251, 7, 5);
    // Transponder 0 goes to satellite 1, so that satellite 0's entries are shifted by one against
    // the table: entry 249 is transponder 250 at 10000 + 250 MHz.
    PutTransponder(*doc_, 0, 1, 11000);
    for (int t = 1; t <= 250; ++t)
        PutTransponder(*doc_, t, 0, static_cast<std::uint16_t>(10000 + t));
    CProgramInfoDlg dialog(*doc_);
    const int result =
        Run(dialog,
            [](QDialog& d)
            {
                // The dialog opens on satellite 1, the owner of transponder 0, so satellite 0 has
                // to be chosen first.
                Choose(d, 1066, 0);
                auto* list = Control<QComboBox>(d, 1067);
                EXPECT_EQ(list->count(), 250);
                EXPECT_EQ(list->itemText(249), QStringLiteral("Freq : 10250 Mhz, Sym : 0, Polor : Ver"));
                Choose(d, 1067, 249);
                ClickOk(d);
            });
    ASSERT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.transponderListCount, 250);
    EXPECT_EQ(dialog.Values().transponder, 250);
}

// A long satellite name shows whole in the closed satellite list.
TEST_F(ProgramInfoDlg, ALongSatelliteNameShowsWhole)
{
    PutSatellite(*doc_, 1, "Eutelsat 21.5 West A");
    CProgramInfoDlg dialog(*doc_);
    Run(dialog,
        [](QDialog& d)
        {
            auto* satellites = Control<QComboBox>(d, 1066);
            // A failed ASSERT leaves just this lambda, not the test body.
            ASSERT_EQ(satellites->currentIndex(), 1);
            EXPECT_TRUE(ShowsWhole(satellites, satellites->currentText()));
            EXPECT_LT(satellites->geometry().right(), d.width());
            ClickCancel(d);
        });
}

TEST_F(ProgramInfoDlg, PolarisationTexts)
{
    const char* const texts[] = {"Ver", "Hor", "Auto", "Auto"};
    for (std::uint32_t pol = 0; pol < 4; ++pol)
    {
        // Set before the dialog is built, since the entry text is made while the dialog
        // initialises. The values 2 and 3 both read as Auto.
        SetBits(doc_->db.transponders[0].flags, TpFlags::polarisation, pol);
        doc_->db.transponders[0].symbolRate = 27500;
        CProgramInfoDlg dialog(*doc_);
        dialog.OnInitDialog();
        // value(0) gives an empty string when the list is empty, so a missing entry fails the
        // comparison instead of reading out of range.
        EXPECT_EQ(
            Entries(dialog, 1067).value(0),
            QStringLiteral("Freq : 11000 Mhz, Sym : 27500, Polor : %1").arg(QString::fromLatin1(texts[pol])))
            << pol;
    }
}

// A satellite without transponders lists none; OK then says why instead of adding the service
// to a transponder of another satellite.
TEST_F(ProgramInfoDlg, ASatelliteWithoutTranspondersIsRefusedOnOk)
{
    CProgramInfoDlg dialog(*doc_);
    const int result =
        Run(dialog,
            [](QDialog& d)
            {
                Choose(d, 1066, 2);
                EXPECT_EQ(Control<QComboBox>(d, 1067)->count(), 0);
                // Clears earlier messages so that the check below sees those of this OK alone.
                MessageBox::ClearShown();
                ClickOk(d);
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(MessageBox::Shown(), QStringList{CProgramInfoDlg::kNoTransponderMessage});
                // The refused dialog stays usable: satellite 0 brings in transponder 1, and the
                // second OK is accepted.
                Choose(d, 1066, 0);
                ClickOk(d);
            });
    ASSERT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.Values().transponder, 1);
}

TEST_F(ProgramInfoDlg, AnEmptyTransponderTableOffersTheFirstSatelliteAndNoOk)
{
    // With no transponder 0 there is no owner to preselect, so the first satellite is expected.
    SetCounts(*doc_, 3, 0, 0, 5);
    CProgramInfoDlg dialog(*doc_);
    const int result = Run(dialog,
                           [](QDialog& d)
                           {
                               EXPECT_EQ(Control<QComboBox>(d, 1066)->currentIndex(), 0);
                               EXPECT_EQ(Control<QComboBox>(d, 1067)->count(), 0);
                               ClickOk(d);
                               EXPECT_TRUE(d.isVisible());
                           });
    // The driver never cancels: a dialog still open when its driver returns ends as Rejected.
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(MessageBox::Shown(), QStringList{CProgramInfoDlg::kNoTransponderMessage});
}

TEST_F(ProgramInfoDlg, EveryNumberFieldMustHoldAnUnsignedNumber)
{
    for (int id = 1060; id <= 1065; ++id)
    {
        // A new dialog for each field: untouched fields pass OK, so the one cleared below is the
        // sole cause of the refusal.
        CProgramInfoDlg dialog(*doc_);
        MessageBox::ClearShown();
        const int result = Run(dialog,
                               [id](QDialog& d)
                               {
                                   auto* field = Control<QLineEdit>(d, id);
                                   field->clear();
                                   Type(field, QStringLiteral("12x"));
                                   EXPECT_EQ(field->text(), QStringLiteral("12")) << "digits only";
                                   // Typing could not leave a letter in the field, so being empty
                                   // is the bad input that OK has to catch.
                                   field->clear();
                                   ClickOk(d);
                                   EXPECT_TRUE(d.isVisible()) << id;
                                   EXPECT_EQ(d.focusWidget(), field) << id;
                               });
        EXPECT_EQ(result, QDialog::Rejected) << id;
        EXPECT_EQ(MessageBox::Shown(), QStringList{gui::kPositiveIntegerMessage}) << id;
    }
}

TEST_F(ProgramInfoDlg, TakesEveryValueAndNumbersAbove65535)
{
    CProgramInfoDlg dialog(*doc_);
    const int result =
        Run(dialog,
            [](QDialog& d)
            {
                Type(Control<QLineEdit>(d, 1054), QStringLiteral("News 24\u00B0"));
                Choose(d, 1055, 2);
                Choose(d, 1056, 18);
                QTest::mouseClick(Control<QCheckBox>(d, 1058), Qt::LeftButton);
                QTest::mouseClick(Control<QCheckBox>(d, 1059), Qt::LeftButton);
                // The numbers all differ, so two fields swapped on the way to Values() would show.
                const std::pair<int, const char*> numbers[] = {{1060, "70000"}, {1061, "101"}, {1062, "102"},
                                                               {1063, "103"},   {1064, "104"}, {1065, "105"}};
                for (const auto& [id, text] : numbers)
                {
                    Control<QLineEdit>(d, id)->clear();
                    Type(Control<QLineEdit>(d, id), QString::fromLatin1(text));
                }
                ClickOk(d);
            });
    ASSERT_EQ(result, QDialog::Accepted);
    const NewService v = dialog.Values();
    // The degree sign is stored as two bytes, so the eight typed characters become nine bytes.
    EXPECT_EQ(v.name, std::string("News 24\xA1\xC6"));
    EXPECT_EQ(v.type, 2);
    EXPECT_EQ(v.ageLimit, 18);
    EXPECT_TRUE(v.cas);
    EXPECT_TRUE(v.lock);
    // The dialog hands on the whole number; the cut to 16 bits comes later, in the service.
    EXPECT_EQ(v.videoPid, 70000u);
    EXPECT_EQ(v.audioPid, 101u);
    EXPECT_EQ(v.pcrPid, 102u);
    EXPECT_EQ(v.serviceId, 103u);
    EXPECT_EQ(v.teletextPid, 104u);
    EXPECT_EQ(v.pmtPid, 105u);

    // The service keeps the low 16 bits.
    ASSERT_TRUE(doc_->AddService(v));
    // The document held seven services, so the new one is at index 7. 70000 is stored as 70000 -
    // 65536 = 4464.
    EXPECT_EQ(doc_->db.services[7].videoPid, 70000 & 0xFFFF);
}

TEST_F(ProgramInfoDlg, TheNameTakesNoMoreThanAServiceNameHolds)
{
    CProgramInfoDlg dialog(*doc_);
    const int result = Run(dialog,
                           [](QDialog& d)
                           {
                               auto* name = Control<QLineEdit>(d, 1054);
                               // Seventeen letters are typed and the last one must be dropped.
                               Type(name, QStringLiteral("ABCDEFGHIJKLMNOPQ"));
                               EXPECT_EQ(name->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
                               // Text that did not come from typing is checked on OK.
                               name->setText(QStringLiteral("ABCDEFGHIJKLMNO\u00B0"));
                               MessageBox::ClearShown();
                               ClickOk(d);
                               EXPECT_TRUE(d.isVisible());
                               // The text has 16 characters, but the degree sign takes two bytes,
                               // making 17. The limit therefore counts encoded bytes, not
                               // characters.
                               EXPECT_EQ(MessageBox::Shown(), QStringList{gui::MaxCharsMessage(16)});
                           });
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST_F(ProgramInfoDlg, CancelTakesNothing)
{
    CProgramInfoDlg dialog(*doc_);
    const int result = Run(dialog,
                           [](QDialog& d)
                           {
                               // An empty field would make OK refuse; Cancel must close without
                               // checking it, hence no message below.
                               Control<QLineEdit>(d, 1060)->clear();
                               ClickCancel(d);
                           });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(MessageBox::Shown().isEmpty());
    EXPECT_EQ(dialog.videoPid, 0u);
}

} // namespace
} // namespace velmor2::test
