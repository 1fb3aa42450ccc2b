#pragma once
// Draws the cells of one column of a tree with their text wrapped at the column's width, each row
// as tall as its wrapped text, so a long text shows whole. A tree sizes its rows without knowing
// the columns' widths; this delegate asks the tree, and lays the rows out again when the column
// is resized.
#include <QStyledItemDelegate>

class QTreeView;

namespace velmor2::gui
{

class WrappedTextDelegate : public QStyledItemDelegate
{
  public:
    WrappedTextDelegate(QTreeView* tree, int column);

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  private:
    QTreeView* tree_;
    int column_;
};

} // namespace velmor2::gui
