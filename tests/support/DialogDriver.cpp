/*
 * Measures whether a text fits a control, and resets the state the dialog tests share. Both
 * overloads ask the control's own style for the space left to text and compare it with the text's
 * width in the control's font.
 */
#include "tests/support/DialogDriver.h"

#include "framework/MessageBox.h"

#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace velmor2::test
{

bool ShowsWhole(const QLineEdit* edit, const QString& text)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QMargins margins = edit->textMargins();
    // With contents 100 wide and text margins of 3 and 5, room is 100 - 3 - 5 - 4 = 88; a text
    // exactly 88 wide still fits.
    const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
                     margins.left() - margins.right() - 2 * 2; // the edit's own side margins
    return edit->fontMetrics().horizontalAdvance(text) <= room;
}

bool ShowsWhole(const QComboBox* combo, const QString& text)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = combo->rect();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    return combo->fontMetrics().horizontalAdvance(text) <= field.width();
}

void DialogTest::SetUp()
{
    gui::DialogRunner::Reset();
    gui::DialogRunner::SetUnattended(true);
    gui::MessageBox::ClearShown();
    gui::MessageBox::SetUnattended(true);
}

void DialogTest::TearDown()
{
    // Counted before the Reset below; EXPECT, unlike ASSERT, lets the cleanup run after a failure.
    EXPECT_EQ(gui::DialogRunner::PendingDrivers(), 0) << "a dialog the test expected never opened";
    gui::DialogRunner::Reset();
    gui::MessageBox::ClearShown();
    gui::MessageBox::SetUnattended(false);
}

} // namespace velmor2::test
