/*
 * Wraps one column's text and makes the rows tall enough for it. The constructor prepares the
 * tree, initStyleOption settles which cells wrap, and sizeHint works out the height from the
 * column's current width.
 */
#include "pages/WrappedTextDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTreeView>

namespace velmor2::gui
{

WrappedTextDelegate::WrappedTextDelegate(QTreeView* tree, int column)
    : QStyledItemDelegate(tree), tree_(tree), column_(column)
{
    tree->setWordWrap(true);
    tree->setUniformRowHeights(false);
    // The wrapped height depends on this column's width alone, so resizing another one needs no
    // new layout.
    connect(tree->header(), &QHeaderView::sectionResized, this,
            [this](int logical, int, int)
            {
                if (logical == column_)
                    tree_->doItemsLayout();
            });
}

void WrappedTextDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The tree's word wrap applies to every column, so the flag is also cleared for the others.
    if (index.column() == column_)
        option->features |= QStyleOptionViewItem::WrapText;
    else
        option->features &= ~QStyleOptionViewItem::WrapText;
}

QSize WrappedTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The text's height at the column's width, less the cell's margins on both sides.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (index.column() != column_)
        return QStyledItemDelegate::sizeHint(cell, index);
    const QStyle* style = cell.widget != nullptr ? cell.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    const int width = std::max(tree_->columnWidth(column_) - 2 * margin, 1);
    const QRect text = cell.fontMetrics.boundingRect(
        QRect(0, 0, width, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, cell.text);
    // The style's extra height is kept: a hint 20 high with a font 16 high and 48 of wrapped text
    // gives 48 + 20 - 16 = 52.
    const QSize single = QStyledItemDelegate::sizeHint(cell, index);
    return {single.width(),
            std::max(single.height(), text.height() + single.height() - cell.fontMetrics.height())};
}

} // namespace velmor2::gui
