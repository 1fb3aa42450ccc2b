/*
 * Sends Home and End to the first and last row of the current column.
 */
#include "pages/ReportList.h"

namespace velmor2::gui
{

QModelIndex ReportList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if ((cursorAction != MoveHome && cursorAction != MoveEnd) || rowCount() == 0)
        return QTableWidget::moveCursor(cursorAction, modifiers);
    // Without a current cell column() is -1, so the first column serves.
    const int column = std::max(currentIndex().column(), 0);
    return model()->index(cursorAction == MoveHome ? 0 : rowCount() - 1, column);
}

} // namespace velmor2::gui
