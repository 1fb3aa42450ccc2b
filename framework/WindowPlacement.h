#pragma once
// The main window's size, position and the page it showed, kept in the settings store beside
// the recent-file list ("Window": Placement, Page) and restored at the next start.
#include <optional>

class QRect;
class QWidget;

namespace velmor2::gui
{

// Stores where `window` is (its normal geometry and whether it is maximised or full screen)
// and, when given, the page it shows.
void SaveWindowPlacement(const QWidget& window, std::optional<int> page);
// Puts `window` where it was stored; false when nothing usable is stored. A place on a screen
// that is gone is moved onto one that is there.
bool RestoreWindowPlacement(QWidget& window);
// The page stored, 0 when none.
[[nodiscard]] int StoredPage();
// Moves `window` (a dialog in front of the main window) the least it takes to clear `keep` (a
// place on the screen, in global coordinates) while it stays whole on its screen: beside it,
// above or below it. Where no such place exists it stays.
void MoveClearOf(QWidget& window, const QRect& keep);

inline constexpr const char* kWindowSection = "Window";

} // namespace velmor2::gui
