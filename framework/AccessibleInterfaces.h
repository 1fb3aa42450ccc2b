#pragma once
// The accessible interfaces of our own that replace Qt's: the page tab bar (which tab is the
// selected one) and the drop-down list (named by its label, with its value as text); and names
// for the controls of Qt's file dialog that have none.

namespace velmor2::gui
{

// Makes every tab bar and drop-down list of the application use them, and names the lists of
// every file dialog. Once is enough; again does nothing.
void InstallAccessibleInterfaces();

} // namespace velmor2::gui
