/*
 * Makes dialogs and message boxes unattended before each DialogTest and clears them afterwards;
 * TearDown counts the drivers left over before it resets the runner.
 */
#include "tests/gui/DialogDriver.h"

#include "app/MessageBox.h"

namespace velmor2::test
{

void DialogTest::SetUp()
{
    gui::DialogRunner::Reset();
    gui::DialogRunner::SetUnattended(true);
    gui::MessageBox::ClearShown();
    gui::MessageBox::SetUnattended(true);
}

void DialogTest::TearDown()
{
    EXPECT_EQ(gui::DialogRunner::PendingDrivers(), 0) << "a dialog the test expected never opened";
    gui::DialogRunner::Reset();
    gui::MessageBox::ClearShown();
    gui::MessageBox::SetUnattended(false);
}

} // namespace velmor2::test
