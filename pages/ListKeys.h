#pragma once
// Keys of the pages' lists: each works while its list has the focus, so in a text field the same
// key stays the field's (Delete deletes a character there, not a satellite).
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace velmor2::gui
{

// Adds to `widget` an action bound to `keys` (e.g. "F2", "Del") that runs `run`.
QAction* AddListKey(QWidget* widget, const QString& keys, std::function<void()> run);

// Runs the main window's command `id` as its menu entry would, when it is enabled.
void RunFrameCommand(const QWidget* inside, int id);

} // namespace velmor2::gui
