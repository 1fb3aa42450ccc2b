// The "Name" dialog: what can be typed, what OK takes and what it refuses.
#include "database/model/ChannelDatabase.h"
#include "framework/DataExchange.h"
#include "framework/DialogUnits.h"
#include "framework/MessageBox.h"
#include "framework/NameText.h"
#include "pages/CNameDlg.h"
#include "tests/support/DialogDriver.h"

#include <QLabel>

namespace velmor2::test
{
namespace
{

using gui::DialogRunner;
using gui::MessageBox;

// One character on screen but two bytes once stored, so it separates limits counted in characters
// from limits counted in bytes.
const QString kDegree = QStringLiteral("\u00B0");

class NameDlg : public DialogTest
{
};

TEST_F(NameDlg, TemplateCaptionAndControls)
{
    CNameDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Name"));
    // The expected geometry is worked out from the dialog's own font, so the checks hold whatever
    // pixel size that font gives.
    const gui::DialogUnits units(dialog.font());
    EXPECT_EQ(dialog.size(), units.Size(187, 78));
    auto* edit = Control<QLineEdit>(dialog, 1005);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), units.Rect(70, 15, 70, 14));
    EXPECT_EQ(Control<QPushButton>(dialog, 1)->geometry(), units.Rect(15, 55, 50, 14));
    // Being the default button, OK is also what Enter presses.
    EXPECT_TRUE(Control<QPushButton>(dialog, 1)->isDefault());
    EXPECT_EQ(Control<QPushButton>(dialog, 2)->geometry(), units.Rect(125, 55, 50, 14));
    // The label stands left of the box on its line.
    auto* label = dialog.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Name"));
    EXPECT_LT(label->geometry().right(), edit->geometry().left());
    // The strip spans the dialog's full width at the height of the box. Overlap is enough, so the
    // label may differ in height from the box.
    EXPECT_TRUE(label->geometry().intersects(QRect(0, edit->y(), dialog.width(), edit->height())));
    EXPECT_TRUE(dialog.name.isEmpty());
}

// What can be typed into the box, for the field sizes it serves.
TEST_F(NameDlg, TypingStopsAtTheLimitOfTheField)
{
    struct Case
    {
        // Counts stored bytes, not characters.
        int maxBytes;
        QString typed;
        QString kept;
    };
    // Two limits apply and the tighter one wins. For a satellite name, 17 or more letters stop at
    // 16 characters, while eleven degree signs are only 11 characters but 22 bytes, so ten (20
    // bytes) are kept. For a group name, five degree signs already fill the 10 bytes.
    const Case cases[] = {
        {16, QStringLiteral("ABCDEFGHIJKLMNOPQ"), QStringLiteral("ABCDEFGHIJKLMNOP")},
        {kSatelliteNameSize, QStringLiteral("ABCDEFGHIJKLMNOPQRS"), QStringLiteral("ABCDEFGHIJKLMNOP")},
        {kGroupNameSize, QStringLiteral("Favourites A"), QStringLiteral("Favourites")},
        {kGroupNameSize, kDegree.repeated(6), kDegree.repeated(5)},
        {kSatelliteNameSize, QStringLiteral("Astra 19.2") + kDegree + QStringLiteral("E"),
         QStringLiteral("Astra 19.2") + kDegree + QStringLiteral("E")},
        {kSatelliteNameSize, kDegree.repeated(11), kDegree.repeated(10)},
        // The receiver has no euro sign: refused as typed.
        {16, QStringLiteral("A\u20ACB"), QStringLiteral("AB")},
    };
    for (const auto& c : cases)
    {
        CNameDlg dialog(c.maxBytes);
        std::string stored;
        // The driver has to be set before DoModal, which does not return until the dialog is
        // closed. It may capture the case by reference because it runs within the same pass of the
        // loop.
        DialogRunner::SetNextDriver(
            [&](QDialog& d)
            {
                auto* edit = Control<QLineEdit>(d, 1005);
                Type(edit, c.typed);
                // Checked before OK is clicked, so the cut is shown to happen while typing and not
                // on acceptance.
                EXPECT_EQ(edit->text(), c.kept) << c.typed.toStdString();
                ClickOk(d);
            });
        ASSERT_EQ(dialog.DoModal(), QDialog::Accepted) << c.typed.toStdString();
        EXPECT_EQ(dialog.name, c.kept);
        // Not an equality: the character limit or a short name can leave bytes unused.
        EXPECT_LE(static_cast<int>(dialog.nameBytes.size()), c.maxBytes);
        EXPECT_TRUE(MessageBox::Shown().isEmpty()) << MessageBox::Shown().join(u'|').toStdString();
    }
}

TEST_F(NameDlg, DegreeSignIsStoredAsItsBytePair)
{
    CNameDlg dialog(kSatelliteNameSize);
    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            Type(Control<QLineEdit>(d, 1005), QStringLiteral("Hot Bird 13") + QStringLiteral("\u00B0E"));
            ClickOk(d);
        });
    ASSERT_EQ(dialog.DoModal(), QDialog::Accepted);
    // The literal is split because a hex escape takes every hex digit that follows, so the E would
    // otherwise be read as part of \xC6.
    EXPECT_EQ(dialog.nameBytes, std::string("Hot Bird 13\xA1\xC6"
                                            "E"));
}

// A preset name can be longer than what can be typed; OK refuses it with the limit that applies,
// keeps the dialog open with the focus on the box, and the name is not cut.
TEST_F(NameDlg, PresetNameTooLongIsRefusedOnOk)
{
    struct Case
    {
        int maxBytes;
        QString preset;
        QString message;
    };
    // Each preset breaks one rule. Eleven degree signs are within 16 characters but need 22 bytes,
    // so the message gives the byte limit of 21 and explains the double count. The last preset is
    // short enough and is refused only for its euro sign.
    const Case cases[] = {
        {16, QStringLiteral("ABCDEFGHIJKLMNOPQ"), QStringLiteral("Please enter no more than 16 characters.")},
        {kSatelliteNameSize, QStringLiteral("ABCDEFGHIJKLMNOPQ"),
         QStringLiteral("Please enter no more than 16 characters.")},
        {kGroupNameSize, QStringLiteral("ABCDEFGHIJK"),
         QStringLiteral("Please enter no more than 10 characters.")},
        {kSatelliteNameSize, kDegree.repeated(11),
         QStringLiteral("Please enter no more than 21 characters. The degree sign \u00B0 counts as two.")},
        {16, QStringLiteral("Caf\u20AC"), gui::CannotStoreMessage(QStringLiteral("\u20AC"))},
    };
    for (const auto& c : cases)
    {
        // The check below expects exactly one message, so those of the previous case must be gone.
        MessageBox::ClearShown();
        CNameDlg dialog(c.maxBytes);
        // Set directly rather than typed, which is how text beyond the typing limit gets into the
        // box.
        dialog.name = c.preset;
        bool stayedOpen = false;
        DialogRunner::SetNextDriver(
            [&](QDialog& d)
            {
                auto* edit = Control<QLineEdit>(d, 1005);
                EXPECT_EQ(edit->text(), c.preset);
                ClickOk(d);
                // Noted inside the driver and checked after DoModal, so the test also fails if the
                // driver never ran.
                stayedOpen = d.isVisible();
                EXPECT_EQ(d.focusWidget(), edit);
                EXPECT_EQ(edit->text(), c.preset);
                // The refused OK leaves the dialog running; without this DoModal would not return.
                // It is also where the Rejected result comes from.
                ClickCancel(d);
            });
        EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(MessageBox::Shown(), QStringList{c.message});
        EXPECT_EQ(dialog.name, c.preset);
        // The bytes are filled only by an OK that is accepted.
        EXPECT_TRUE(dialog.nameBytes.empty());
    }
}

TEST_F(NameDlg, SixteenCharactersAcceptedUnchangedAndCancelTakesNothing)
{
    CNameDlg dialog;
    // Exactly 16 characters, the longest plain name that passes; the 17-letter preset above is
    // refused.
    dialog.name = QStringLiteral("ABCDEFGHIJKLMNOP");
    DialogRunner::SetNextDriver([](QDialog& d) { ClickOk(d); });
    ASSERT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.nameBytes, "ABCDEFGHIJKLMNOP");

    // A fresh dialog, since the accepted one already holds bytes and could not show that Cancel
    // leaves them empty.
    CNameDlg other;
    other.name = QStringLiteral("Old");
    DialogRunner::SetNextDriver(
        [](QDialog& d)
        {
            Type(Control<QLineEdit>(d, 1005), QStringLiteral("New"));
            ClickCancel(d);
        });
    EXPECT_EQ(other.DoModal(), QDialog::Rejected);
    EXPECT_EQ(other.name, QStringLiteral("Old"));
    EXPECT_TRUE(other.nameBytes.empty());
}

} // namespace
} // namespace velmor2::test
