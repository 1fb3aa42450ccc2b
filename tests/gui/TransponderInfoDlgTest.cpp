// The "Transponder Info." dialog: its template, what OK takes and what it refuses, in which order.
#include "framework/CommandIds.h"
#include "framework/DataExchange.h"
#include "framework/DialogUnits.h"
#include "framework/MessageBox.h"
#include "pages/CTransponderInfoDlg.h"
#include "tests/support/DialogDriver.h"

#include <QComboBox>
#include <QLabel>

namespace velmor2::test
{
namespace
{

using gui::DialogRunner;
using gui::MessageBox;

// Adds nothing to DialogTest; it gives these tests a suite name of their own.
class TransponderInfoDlg : public DialogTest
{
};

// Checks the layout in dialog units and the state of a freshly made dialog, which is never run
// here.
TEST_F(TransponderInfoDlg, TemplateCaptionAndControls)
{
    CTransponderInfoDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Transponder Info."));
    // Dialog units scale with the font, so they are built from the dialog's own font; with another
    // one the expected pixels would be wrong.
    const gui::DialogUnits units(dialog.font());
    EXPECT_EQ(dialog.size(), units.Size(159, 139));
    struct Field
    {
        int id;
        int y;
        const char* label;
    };
    // The four rows are 25 units apart and share the left edge at 95 and the width of 50, so only
    // the top differs from row to row.
    const Field fields[] = {{1052, 10, "Satellite"},
                            {1049, 35, "Frequency(Mhz)"},
                            {1050, 60, "Symbol Rate"},
                            {1051, 85, "Polarization"}};
    for (const auto& f : fields)
    {
        auto* control = Control(dialog, f.id);
        ASSERT_NE(control, nullptr) << f.id;
        // Position and width are compared, but not the height: the 14 passed to Rect has no effect
        // on its top left corner.
        EXPECT_EQ(control->pos(), units.Rect(95, f.y, 50, 14).topLeft()) << f.id;
        EXPECT_EQ(control->width(), units.X(50)) << f.id;
        // Its label, left of it on its line.
        bool labelled = false;
        // A label counts only if everything holds for the same one: the text, the control as its
        // buddy, its right edge before the control, and its top within the control's height. Once
        // one is found, the flag stays true for the remaining labels.
        for (auto* label : dialog.findChildren<QLabel*>())
            labelled = labelled || (label->text() == QLatin1String(f.label) && label->buddy() == control &&
                                    label->geometry().right() < control->x() && label->y() >= control->y() &&
                                    label->y() < control->geometry().bottom());
        EXPECT_TRUE(labelled) << f.label;
    }
    EXPECT_TRUE(Control<QLineEdit>(dialog, 1052)->isReadOnly());
    for (int id : {1052, 1049, 1050})
        EXPECT_TRUE(Control<QLineEdit>(dialog, id)->alignment() & Qt::AlignRight) << id;
    auto* combo = Control<QComboBox>(dialog, 1051);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Vertical"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("Horizontal"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("Auto"));
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(Control(dialog, 1)->geometry(), units.Rect(15, 110, 50, 14));
    EXPECT_TRUE(Control<QPushButton>(dialog, 1)->isDefault());
    EXPECT_EQ(Control(dialog, 2)->geometry(), units.Rect(95, 110, 50, 14));
    // After construction.
    EXPECT_EQ(dialog.polarisation, -1);
    EXPECT_TRUE(dialog.satelliteText.isEmpty());
    EXPECT_EQ(dialog.frequency, 0u);
    EXPECT_EQ(dialog.symbolRate, 0u);
}

// OK checks the frequency, then the symbol rate; the first failure keeps the dialog open with its
// message and the focus on its field.
TEST_F(TransponderInfoDlg, OkChecksTheNumbersInOrder)
{
    const QString positive = QStringLiteral("Please enter a positive integer.");
    const QString range = QStringLiteral("Please enter an integer between 0 and 65535.");
    // One pair of entries and the outcome of OK. The focus is the id of the field that must hold
    // it after a refusal, and it is not looked at when the message is empty.
    struct Case
    {
        const char* frequency;
        const char* symbolRate;
        QString message; // empty: accepted
        int focus;
    };
    // Both ends of the range are accepted, 0 and 65535, and 65536 is the first value refused for
    // its size. 99999999999 gets the other message, as a text that cannot be read as a number
    // does; it is too large for 32 bits. In the last row both fields are bad, and the message
    // about the frequency shows that it is checked first.
    const Case cases[] = {
        {"65535", "27500", {}, 0},        {"0", "0", {}, 0},
        {"65536", "27500", range, 1049},  {"12000", "65536", range, 1050},
        {"12000", "abc", positive, 1050}, {"12000", "27 500", positive, 1050},
        {"", "27500", positive, 1049},    {"12000", "", positive, 1050},
        {"12000", "-1", positive, 1050},  {"99999999999", "27500", positive, 1049},
        {"70000", "abc", range, 1049},
    };
    for (const auto& c : cases)
    {
        MessageBox::ClearShown();
        CTransponderInfoDlg dialog;
        // The presets differ from every value entered below, so a refused entry that still reached
        // the members would show.
        dialog.polarisation = 1;
        dialog.frequency = 11;
        dialog.symbolRate = 22;
        // These live outside the driver because it runs inside DoModal, and the results are
        // checked after that has returned.
        bool stayedOpen = false;
        QWidget* focus = nullptr;
        DialogRunner::SetNextDriver(
            [&](QDialog& d)
            {
                Control<QLineEdit>(d, 1049)->setText(QString::fromLatin1(c.frequency));
                Control<QLineEdit>(d, 1050)->setText(QString::fromLatin1(c.symbolRate));
                ClickOk(d);
                // Visibility and focus are read before Cancel, which closes the dialog. Cancel is
                // needed only after a refusal; without it DoModal would not return.
                stayedOpen = d.isVisible();
                focus = d.focusWidget();
                if (stayedOpen)
                    ClickCancel(d);
            });
        const int result = dialog.DoModal();
        const std::string label = std::string(c.frequency) + " / " + c.symbolRate;
        if (c.message.isEmpty())
        {
            EXPECT_EQ(result, QDialog::Accepted) << label;
            EXPECT_TRUE(MessageBox::Shown().isEmpty()) << label;
            EXPECT_EQ(dialog.frequency, QString::fromLatin1(c.frequency).toUInt()) << label;
            EXPECT_EQ(dialog.symbolRate, QString::fromLatin1(c.symbolRate).toUInt()) << label;
            EXPECT_EQ(dialog.polarisation, 1) << label;
        }
        else
        {
            EXPECT_EQ(result, QDialog::Rejected) << label;
            EXPECT_TRUE(stayedOpen) << label;
            // The list must hold exactly one message, so checking stops at the first bad field.
            EXPECT_EQ(MessageBox::Shown(), QStringList{c.message}) << label;
            ASSERT_NE(focus, nullptr) << label;
            // Widgets are named after their control ids, so comparing names tells which field has
            // the focus.
            EXPECT_EQ(focus->objectName(), gui::ControlName(c.focus)) << label;
            // Cancel takes nothing.
            EXPECT_EQ(dialog.frequency, 11u) << label;
            EXPECT_EQ(dialog.symbolRate, 22u) << label;
        }
    }
}

// The two fields filter differently. The frequency drops unsuitable keys as they are typed, so
// "12a-3 4" becomes 1234. The symbol rate keeps "27x", and only OK refuses it; with the x removed,
// the same dialog is accepted with 27.
TEST_F(TransponderInfoDlg, FrequencyTakesDigitsOnlySymbolRateAnything)
{
    CTransponderInfoDlg dialog;
    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            auto* frequency = Control<QLineEdit>(d, 1049);
            auto* symbolRate = Control<QLineEdit>(d, 1050);
            // Both fields are emptied so that the typed keys make up the whole text.
            frequency->clear();
            symbolRate->clear();
            QTest::keyClicks(frequency, QStringLiteral("12a-3 4"));
            EXPECT_EQ(frequency->text(), QStringLiteral("1234"));
            QTest::keyClicks(symbolRate, QStringLiteral("27x"));
            EXPECT_EQ(symbolRate->text(), QStringLiteral("27x"));
            ClickOk(d);
            EXPECT_EQ(MessageBox::Shown(), QStringList{QStringLiteral("Please enter a positive integer.")});
            EXPECT_EQ(d.focusWidget(), symbolRate);
            // End moves the cursor behind the x and drops any selection; with text selected,
            // Backspace would delete all of it instead of the one character.
            QTest::keyClick(symbolRate, Qt::Key_End);
            QTest::keyClick(symbolRate, Qt::Key_Backspace);
            ClickOk(d);
        });
    ASSERT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.frequency, 1234u);
    EXPECT_EQ(dialog.symbolRate, 27u);
}

// How the members come into the controls, and the polarisation back out.
TEST_F(TransponderInfoDlg, PolarisationShownAndTaken)
{
    struct Case
    {
        int preset;
        int shown;  // chosen entry when the dialog opens
        // The marker for "leave it" is -2 because -1 already means that no entry is chosen.
        int choose; // entry chosen before OK; -2 keeps what is shown
        int taken;
    };
    // The list has entries 0 to 2, so a preset of 3 shows nothing, and OK then takes -1 instead of
    // handing the 3 back. Choosing entry 2 in that state gives 2.
    const Case cases[] = {
        {0, 0, -2, 0},    {1, 1, -2, 1}, {2, 2, -2, 2}, {3, -1, -2, -1},
        {-1, -1, -2, -1}, {3, -1, 2, 2}, {0, 0, 1, 1},
    };
    for (const auto& c : cases)
    {
        CTransponderInfoDlg dialog;
        dialog.polarisation = c.preset;
        dialog.satelliteText = QStringLiteral("Astra 19.2\u00B0E");
        dialog.frequency = 11362;
        dialog.symbolRate = 22000;
        DialogRunner::SetNextDriver(
            [&](QDialog& d)
            {
                auto* combo = Control<QComboBox>(d, 1051);
                EXPECT_EQ(combo->currentIndex(), c.shown) << c.preset;
                EXPECT_EQ(Control<QLineEdit>(d, 1052)->text(), QStringLiteral("Astra 19.2\u00B0E"));
                EXPECT_EQ(Control<QLineEdit>(d, 1049)->text(), QStringLiteral("11362"));
                EXPECT_EQ(Control<QLineEdit>(d, 1050)->text(), QStringLiteral("22000"));
                if (c.choose != -2)
                    combo->setCurrentIndex(c.choose);
                ClickOk(d);
            });
        ASSERT_EQ(dialog.DoModal(), QDialog::Accepted) << c.preset;
        EXPECT_EQ(dialog.polarisation, c.taken) << c.preset;
        EXPECT_EQ(dialog.frequency, 11362u);
        EXPECT_EQ(dialog.symbolRate, 22000u);
    }
}

// The satellite's name shows whole: a long one widens its field and the dialog with it; a short
// one leaves the dialog as it is.
TEST_F(TransponderInfoDlg, TheSatelliteNameShowsWhole)
{
    // Taken once from a temporary dialog, since the dialogs in the loop are made the same way and
    // have the same font.
    const gui::DialogUnits units(CTransponderInfoDlg().font());
    for (const QString& name : {QStringLiteral("Eutelsat 21.5\u00B0E West"), QStringLiteral("Thor")})
    {
        CTransponderInfoDlg dialog;
        dialog.satelliteText = name;
        DialogRunner::SetNextDriver(
            [&](QDialog& d)
            {
                auto* field = Control<QLineEdit>(d, 1052);
                EXPECT_TRUE(ShowsWhole(field, name)) << name.toStdString();
                EXPECT_LT(field->geometry().right(), d.width()) << name.toStdString();
                // The left edge stays where the template puts it, so the field can grow only to
                // the right.
                EXPECT_EQ(field->x(), units.X(95));
                ClickCancel(d);
            });
        dialog.DoModal();
        // The size is read after the dialog has closed, which a widget keeps. The limit of 5 only
        // separates the two names: the long one must widen the dialog beyond 159 units, while
        // "Thor" with 4 characters must not.
        const bool grown = dialog.width() > units.X(159);
        EXPECT_EQ(grown, name.size() > 5) << name.toStdString();
        EXPECT_EQ(dialog.height(), units.Y(139));
    }
}

} // namespace
} // namespace velmor2::test
