#pragma once
// A report list of whole rows (the satellite and transponder lists): Home and End go to the first
// and the last row, keeping to the columns in view, where a table would go to the first and the
// last column of the row and scroll sideways.
#include <QTableWidget>

namespace velmor2::gui
{

class ReportList : public QTableWidget
{
  public:
    using QTableWidget::QTableWidget;

  protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
};

} // namespace velmor2::gui
